#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/host/Paths.h"

// Stops the run with a report when a property of the readers does not hold;
// the fuzzer (or the seed test) counts it as a crash.
#define FUZZ_REQUIRE(condition)                                                         \
    do {                                                                                \
        if (!(condition)) {                                                             \
            fprintf(stderr, "%s:%d: requirement failed: %s\n", __FILE__, __LINE__, #condition); \
            abort();                                                                    \
        }                                                                               \
    } while (0)

// The document as unformatted text, "" when it cannot be printed.
inline std::string printedJSON(const cJSON* document)
{
    char* text = cJSON_PrintUnformatted(document);
    std::string result = text ? text : "";
    cJSON_free(text);
    return result;
}

// The same for a document made for the printing alone: it is deleted.
inline std::string printedAndDeleted(cJSON* document)
{
    std::string result = printedJSON(document);
    cJSON_Delete(document);
    return result;
}

// One private folder per fuzzing process, on a memory file system when
// there is one (saves sync their files). Both host roots point at it, so the
// targets read and write "PROGDIR:" and "ENVARC:" paths and never the real ones.
class FuzzFolder {
public:
    static FuzzFolder& instance()
    {
        static FuzzFolder folder;
        return folder;
    }

    bool ok() const { return !path_.empty(); }

    bool write(const char* name, const uint8_t* data, size_t size) const
    {
        FILE* file = fopen((path_ + name).c_str(), "wb");
        if (!file) {
            return false;
        }
        bool written = size == 0 || fwrite(data, 1, size, file) == size;
        return fclose(file) == 0 && written;
    }

    std::string read(const char* name) const
    {
        std::string bytes;
        if (FILE* file = fopen((path_ + name).c_str(), "rb")) {
            char buffer[4096];
            size_t count;
            while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) {
                bytes.append(buffer, count);
            }
            fclose(file);
        }
        return bytes;
    }

private:
    FuzzFolder()
    {
        const char* tmp = getenv("TMPDIR");
        std::vector<std::string> bases = {"/dev/shm", tmp && tmp[0] ? tmp : "/tmp"};
        for (const std::string& base : bases) {
            std::string pattern = base + "/vylfuzz-XXXXXX";
            std::vector<char> buffer(pattern.begin(), pattern.end());
            buffer.push_back('\0');
            if (mkdtemp(buffer.data())) {
                path_ = std::string(buffer.data()) + "/";
                break;
            }
        }
        host::setProgramRoot(path_.c_str());
        host::setPreferencesRoot(path_.c_str());
    }

    ~FuzzFolder()
    {
        if (!path_.empty()) {
            nftw(path_.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
        }
    }

    static int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

    std::string path_;
};
