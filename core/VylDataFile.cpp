/*
 * Reads and writes JSON documents as whole files, mapping each failed step to its own result code.
 */
#include "core/VylDataFile.h"

#include <cstdlib>
#include <cstring>

#include "core/VylFileUtils.h"
#include "platform/host/Paths.h"

namespace VylDataFile {

int32_t readDocument(const char* path, cJSON** document)
{
    if (!path || !document) {
        return -1;
    }
    char* text = nullptr;
    uint32_t length = 0;
    if (VylFileUtils::readTextFile(path, &text, &length) < 0) {
        return -2;
    }
    if (!text) {
        return -3;
    }
    cJSON* parsed = cJSON_Parse(text);
    // The text is freed right after parsing, since the parsed tree keeps its own copies of
    // strings.
    delete[] text;
    if (!parsed) {
        return -4;
    }
    *document = parsed;
    return 0;
}

int32_t writeDocument(const char* path, const cJSON* document, bool formatted, SaveCodes codes, bool createFolder)
{
    if (!path || !document) {
        return codes.notOpened;
    }
    char* text = formatted ? cJSON_Print(document) : cJSON_PrintUnformatted(document);
    if (!text) {
        return codes.writeFailed;
    }
    host::WriteResult result = host::writeFileAtomically(path, text, strlen(text), createFolder);
    // The printed text is freed whatever the write answered; an unlisted WriteResult also ends as
    // writeFailed.
    cJSON_free(text);
    switch (result) {
    case host::WriteResult::Written:
        return 0;
    case host::WriteResult::NotOpened:
        return codes.notOpened;
    case host::WriteResult::WriteFailed:
        break;
    }
    return codes.writeFailed;
}

}  // namespace VylDataFile
