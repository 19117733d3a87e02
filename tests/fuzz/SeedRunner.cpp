// Runs a fuzz target's entry over its seed corpus without libFuzzer, for the
// ordinary test build: every seed file whole, every shorter prefix of it
// (truncated files) and the empty input. A failed requirement aborts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (struct dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                files.push_back(folder + "/" + entry->d_name);
            }
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool readFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    uint8_t buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes->insert(bytes->end(), buffer, buffer + count);
    }
    fclose(file);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    size_t seeds = 0;
    LLVMFuzzerTestOneInput(nullptr, 0);
    for (int i = 1; i < argc; ++i) {
        for (const std::string& path : filesIn(argv[i])) {
            std::vector<uint8_t> bytes;
            if (!readFile(path, &bytes)) {
                fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            for (size_t length = 1; length <= bytes.size(); ++length) {
                LLVMFuzzerTestOneInput(bytes.data(), length);
            }
            ++seeds;
        }
    }
    if (seeds == 0) {
        fprintf(stderr, "no seed files found\n");
        return 1;
    }
    return 0;
}
