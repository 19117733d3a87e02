#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

// The frame every JSON data file is read and written through. A loader reads
// the whole file, parses it and hands the document to its class's reader; a
// saver prints its class's document and replaces the file atomically.
namespace VylDataFile {

// The loader's steps before the reader: 0 with `*document` set (the caller
// deletes it with cJSON_Delete); -1 for a null path or out pointer, -2 when
// the file is not read, -3 when no text came back, -4 when the text does not
// parse (an empty file does not).
int32_t readDocument(const char* path, cJSON** document);

// The whole loader: `read` (a callable taking the document) answers the
// result, and the document is deleted after it.
template <class Reader>
int32_t loadFile(const char* path, Reader&& read)
{
    cJSON* document = nullptr;
    int32_t result = readDocument(path, &document);
    if (result < 0) {
        return result;
    }
    result = read(static_cast<const cJSON*>(document));
    cJSON_Delete(document);
    return result;
}

// What a saver answers for its failed steps; classes differ.
struct SaveCodes {
    int32_t notOpened;
    int32_t writeFailed;
};

// Prints the document (indented when `formatted`, else without white space)
// and writes it: 0, or the code for the step that failed. On failure the old
// file stays as it was. `createFolder` makes a missing folder first. The
// document is not deleted.
int32_t writeDocument(const char* path, const cJSON* document, bool formatted, SaveCodes codes,
                      bool createFolder = false);

// The whole saver: -1 without a path, `noDocument` when `build` (a callable
// answering a new document) gives none, else writeDocument's answer. The
// document is deleted after it.
template <class Builder>
int32_t saveFile(const char* path, bool formatted, Builder&& build, int32_t noDocument, SaveCodes codes)
{
    if (!path) {
        return -1;
    }
    cJSON* document = build();
    if (!document) {
        return noDocument;
    }
    int32_t result = writeDocument(path, document, formatted, codes);
    cJSON_Delete(document);
    return result;
}

}  // namespace VylDataFile
