/*
 * Reads the command line into vylfontmaker::Options, checks the pixel height and runs makeFont,
 * answering 2 for bad arguments, 1 when the font could not be made and 0 on success.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "VylFontMaker.h"

// vyl_fontmaker TYPEFACE PIXEL_HEIGHT OUTPUT_FOLDER BASE_NAME [DISPLAY_NAME]
int main(int argc, char** argv)
{
    if (argc < 5 || argc > 6) {
        std::fprintf(stderr, "usage: %s TYPEFACE PIXEL_HEIGHT OUTPUT_FOLDER BASE_NAME [DISPLAY_NAME]\n", argv[0]);
        return 2;
    }
    vylfontmaker::Options options;
    options.source = argv[1];
    char* end = nullptr;
    const long height = std::strtol(argv[2], &end, 10);
    // strtol must consume the whole argument: "12px" stops at 'p'. An empty argument parses as 0,
    // which the range check rejects.
    if (!end || *end != '\0' || height < 1 || height > 1024) {
        std::fprintf(stderr, "%s: the pixel height must be a whole number from 1 to 1024\n", argv[0]);
        return 2;
    }
    options.pixelHeight = static_cast<uint32_t>(height);
    options.outputFolder = argv[3];
    options.baseName = argv[4];
    if (argc == 6) {
        options.displayName = argv[5];
    }
    const int32_t result = vylfontmaker::makeFont(options);
    // describe turns the failure code into the message printed with the typeface path.
    if (result != vylfontmaker::Made) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], options.source.c_str(), vylfontmaker::describe(result));
        return 1;
    }
    return 0;
}
