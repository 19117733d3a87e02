/*
 * Builds a small on-disk data tree for the show inside a temporary folder. It always writes the
 * resources list, and can also write the counter font's description with its grey atlas, a 2 x 2
 * colour image for each chosen texture id, and a short WAV file. The list, the font and the atlas
 * all draw on the same constants: kResourceCount fixes the list's length, and kFontCharacters with
 * kCell fixes both the glyph rectangles and the atlas width, so the three stay consistent. write
 * creates the folders first and then the files, and each later write is skipped once one fails.
 */
#include "ShowDataFixture.h"

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace showfixture {
namespace {

// Ids run from 0 to 30; ids that kindOf does not list are labelled "texture".
constexpr uint32_t kResourceCount = 31;
// 15 characters: ten digits, ".", " ", "f", "p" and "s".
constexpr const char* kFontCharacters = "0123456789. fps";
constexpr int kCell = 4;

// An uncompressed TGA: type 2 (32-bit colour) or 3 (8-bit grey), bottom row first.
std::string tga(int type, int width, int height, const std::string& pixels)
{
    // The 18 header bytes start at zero, so the ID length, colour map and origin fields stay zero.
    std::string bytes(18, '\0');
    bytes[2] = char(type);
    // Width and height are stored little-endian in two bytes each, so 60 is written as 60, 0;
    // anything above 65535 would be cut short.
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    // Colour images get 32 bits per pixel with 8 alpha bits, and grey images get 8 bits with no
    // alpha. Descriptor bit 5 stays clear, which keeps the origin at the bottom-left.
    bytes[16] = char(type == 2 ? 32 : 8);
    bytes[17] = char(type == 2 ? 8 : 0);
    // Pixels are appended without a size check, so the caller must pass width × height × bytes per
    // pixel: 2 × 2 × 4 = 16, or 60 × 16 = 960.
    return bytes + pixels;
}

std::string fontFile()
{
    cJSON* document = cJSON_CreateObject();
    cJSON* info = cJSON_AddObjectToObject(document, "vyl_info");
    cJSON_AddStringToObject(info, "data_type", "VYLFNT");
    cJSON_AddStringToObject(info, "version", "3.0");
    cJSON_AddStringToObject(document, "texture_file_name", "counter");
    cJSON_AddStringToObject(document, "texture_pixel_format", "alpha");
    cJSON_AddNumberToObject(document, "height", 16);
    cJSON_AddNumberToObject(document, "baseline", 12);
    cJSON* list = cJSON_AddArrayToObject(document, "characters");
    int x = 0;
    // Glyphs sit left to right in 4-pixel cells: '0' covers 0–4, '.' covers 40–44 and 's' covers
    // 56–60.
    for (const char* c = kFontCharacters; *c; ++c, x += kCell) {
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddNumberToObject(entry, "char_code", *c);
        // Each rectangle spans the atlas's full 16-pixel height.
        const int rect[4] = {x, 0, x + kCell, 16};
        cJSON_AddItemToObject(entry, "tex_coords", cJSON_CreateIntArray(rect, 4));
        cJSON_AddItemToArray(list, entry);
    }
    // If cJSON_Print fails it returns null, and the function then returns an empty string. The
    // text belongs to cJSON, so it is released with cJSON_free.
    char* text = cJSON_Print(document);
    std::string result = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(document);
    return result;
}

std::string resourcesList(const Options& options)
{
    cJSON* document = cJSON_CreateObject();
    cJSON* list = cJSON_AddArrayToObject(document, "resources");
    for (uint32_t id = 0; id < kResourceCount; ++id) {
        cJSON* entry = cJSON_CreateObject();
        cJSON_AddStringToObject(entry, "type", kindOf(id));
        std::string name = "res_" + std::to_string(id);
        // Id 0 points at the counter font only when the font is written; otherwise it stays
        // "res_0". Id 6 always names music.wav, even when options.music is off and the file is
        // never written.
        if (id == 0 && options.font) {
            name = "counter";
        } else if (id == 6) {
            name = "music.wav";
        }
        cJSON_AddStringToObject(entry, "file_name", name.c_str());
        cJSON_AddItemToArray(list, entry);
    }
    char* text = cJSON_Print(document);
    std::string result = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(document);
    return result;
}

}  // namespace

const char* kindOf(uint32_t id)
{
    switch (id) {
    case 0: case 1: case 2: case 3: case 5:
        return "font";
    case 6:
        return "music";
    case 7: case 8: case 10: case 11: case 13: case 15: case 17: case 22: case 23: case 25: case 26: case 28:
        return "scene";
    case 19:
        return "particles";
    default:
        return "texture";
    }
}

bool write(const TempFolder& program, const Options& options)
{
    // Parents are listed before children so that each mkdir finds its parent folder. mkdir
    // results, including "already exists", are ignored.
    for (const char* folder : {"data", "data/fonts", "data/textures", "data/sounds", "data/scenes"}) {
        mkdir(program.file(folder).c_str(), 0755);
    }
    bool ok = program.write("data/res.vrs", resourcesList(options));
    if (options.font) {
        // 15 characters × 4 = 60 pixels wide. The atlas is filled with 0xFF, so every glyph block
        // is fully set.
        const int width = int(std::string(kFontCharacters).size()) * kCell;
        ok = ok && program.write("data/fonts/counter.vft", fontFile()) &&
             program.write("data/fonts/counter.tga", tga(3, width, 16, std::string(size_t(width) * 16, '\xff')));
    }
    // Images are written for any chosen id, whatever kindOf says about it.
    for (uint32_t id : options.textures) {
        ok = ok && program.write("data/textures/res_" + std::to_string(id) + ".tga",
                                 tga(2, 2, 2, std::string(16, '\x80')));
    }
    if (options.music) {
        // A mono 16-bit PCM WAV at 22050 Hz, using libsndfile's format flags.
        const std::string wav = soundfiles::encode(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1,
                                                   soundfiles::sine(22050, 22050, 440.0, 0.2f));
        // An empty encoding counts as a failure.
        ok = ok && !wav.empty() && program.write("data/sounds/music.wav", wav);
    }
    return ok;
}

}  // namespace showfixture
