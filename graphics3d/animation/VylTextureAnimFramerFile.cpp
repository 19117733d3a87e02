/*
 * Reads and writes the texture-frame file for VylTextureAnimFramer. On reading, each element's
 * frame id makes sure the slot has a frame; then the texture is loaded, the corners are read and
 * the pivot is read, in that order, because pixel corners need the texture's size. On writing,
 * every filled slot gives one element, and default corners and a zero pivot are left out.
 */
#include <string>

#include "core/VylDataFile.h"
#include "core/VylFileUtils.h"
#include "graphics3d/animation/VylTextureAnimFrame.h"
#include "graphics3d/animation/VylTextureAnimFramer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylValueArith.h"

namespace {

constexpr const char* kTextureFramesDataType = "VYLTFR";
constexpr const char* kTextureFramesVersion = "2.0";
constexpr const char* kTextureFramesMember = "texture_anim_frames";
constexpr const char* kTextureExtension = "tga";
// Written as the texture name of a frame that has no texture.
constexpr const char* kNoTexture = "-";
// Four corners times two values each.
constexpr int kCornerValues = 8;

// The number of element `index` of an array, or false.
bool numberAt(const cJSON* array, int index, double* value)
{
    const cJSON* item = cJSON_GetArrayItem(array, index);
    if (!cJSON_IsNumber(item)) {
        return false;
    }
    *value = item->valuedouble;
    return true;
}

// The corners of a frame: as fractions with v counted from the top, or in
// pixels with y from the top (then only on a texture with a size). Pairs in
// corner order, ending with the elements. A pixel rectangle includes its
// last row and column, so the right corners (1, 2) take x + 1 and the
// bottom ones (2, 3) y + 1.
void readCorners(VylTextureAnimFrame* frame, const cJSON* values, bool pixels)
{
    const VylTexture* texture = frame->texture();
    // Pixel corners need a texture with a size, so after a failed texture load every corner keeps
    // its value.
    if (pixels && (!texture || texture->width() == 0 || texture->height() == 0)) {
        return;
    }
    const float width = pixels ? float(texture->width()) : 1.0f;
    const float height = pixels ? float(texture->height()) : 1.0f;
    // Reading stops at the first missing element, while an element that is not a number is skipped
    // and leaves its value unchanged.
    for (int i = 0; i < kCornerValues && cJSON_GetArrayItem(values, i); ++i) {
        double value = 0.0;
        if (!numberAt(values, i, &value)) {
            continue;
        }
        const int8_t corner = int8_t(i / 2);
        if (i % 2 == 0) {
            // For example, a pixel rectangle with x from 0 to 31 on a 64-wide texture puts the
            // right corners at 32, which gives u = 0.5.
            const float x = float(value) + ((pixels && (corner == 1 || corner == 2)) ? 1.0f : 0.0f);
            frame->setCornerU(corner, x / width);
        } else {
            const float y = float(value) + ((pixels && (corner == 2 || corner == 3)) ? 1.0f : 0.0f);
            // The file counts y from the top, but v = 1 is the top: with height 64, a bottom row
            // of 31 becomes 32, which gives (64 - 32) / 64 = 0.5. With fractions, the height of 1
            // makes this 1 - y.
            frame->setCornerV(corner, (height - y) / height);
        }
    }
}

void readPivot(VylTextureAnimFrame* frame, const cJSON* element)
{
    double value = 0.0;
    const cJSON* pivot = cJSON_GetObjectItem(element, "pivot_point");
    // A fractional pivot takes precedence: the pixel pivot is read only when "pivot_point" is
    // absent.
    if (pivot) {
        if (numberAt(pivot, 0, &value)) {
            frame->setPivotX(float(value));
        }
        if (numberAt(pivot, 1, &value)) {
            frame->setPivotY(float(value));
        }
        return;
    }
    const cJSON* pixels = cJSON_GetObjectItem(element, "pixel_pivot_point");
    if (numberAt(pixels, 0, &value)) {
        // Saturated to int32 here; setPixelPivotX then clamps it to the signed 16-bit range.
        frame->setPixelPivotX(vylarith::saturateToInt32(float(value)));
    }
    if (numberAt(pixels, 1, &value)) {
        frame->setPixelPivotY(vylarith::saturateToInt32(float(value)));
    }
}

void readFrame(VylTextureAnimFrame* frame, const cJSON* element, const std::string& folder)
{
    const cJSON* name = cJSON_GetObjectItem(element, "tex_name");
    if (cJSON_IsString(name)) {
        // When the texture fails to load, the frame is left without one, since loadTexture drops
        // the old texture first.
        frame->loadTexture(VylFileUtils::makePath(kTextureExtension, folder, name->valuestring).c_str());
    }
    const cJSON* corners = cJSON_GetObjectItem(element, "tex_coords_uv");
    // A present "tex_coords_uv" that is not an array reads no corners and still hides
    // "pixel_tex_coords_uv".
    if (corners) {
        if (cJSON_IsArray(corners)) {
            readCorners(frame, corners, false);
        }
    } else {
        const cJSON* pixels = cJSON_GetObjectItem(element, "pixel_tex_coords_uv");
        if (cJSON_IsArray(pixels)) {
            readCorners(frame, pixels, true);
        }
    }
    readPivot(frame, element);
}

}  // namespace

int32_t VylTextureAnimFramer::fromJSON(const cJSON* document, const char* path)
{
    if (!document) {
        return kNoDocument;
    }
    const cJSON* elements = beginReading(document, kTextureFramesMember);
    const std::string folder = path ? VylFileUtils::directory(path) : std::string();
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, elements)
    {
        uint32_t id = 0;
        // ensureFrame answers 0 or 1 for a usable slot, and a negative value for an id beyond the
        // list or a lack of memory. A repeated id reads into the same frame again.
        if (readFrameId(element, &id) && ensureFrame(id) >= 0) {
            readFrame(frame(id), element, folder);
        }
    }
    // Any non-null document answers 0, even if it holds no usable element.
    return 0;
}

int8_t VylTextureAnimFramer::load(const char* path)
{
    const auto read = [this, path](const cJSON* document) { return fromJSON(document, path); };
    return int8_t(VylDataFile::loadFile(path, read));
}

cJSON* VylTextureAnimFramer::toJSON() const
{
    cJSON* frames = nullptr;
    cJSON* document = beginWriting(kTextureFramesDataType, kTextureFramesVersion, kTextureFramesMember, &frames);
    // Without a frames array no element is written.
    for (uint32_t i = 0; frames && i < count(); ++i) {
        const VylTextureAnimFrame* slot = frame(i);
        if (!slot) {
            continue;
        }
        cJSON* element = cJSON_CreateObject();
        // The slot index is the frame id, so reading back puts each frame into the same slot.
        cJSON_AddNumberToObject(element, "frame_id", i);
        const VylTexture* texture = slot->texture();
        cJSON_AddStringToObject(element, "tex_name",
                                texture ? withoutExtension(texture->name(), kTextureExtension).c_str() : kNoTexture);
        // New frames start with the default corners, so leaving them out still reads back the
        // same.
        if (!slot->isDefaultCorners()) {
            cJSON* corners = cJSON_AddArrayToObject(element, "tex_coords_uv");
            for (int8_t c = 0; corners && c < 4; ++c) {
                cJSON_AddItemToArray(corners, cJSON_CreateNumber(slot->cornerU(c)));
                // Written as 1 - v because reading fractions applies 1 - y, which restores v.
                cJSON_AddItemToArray(corners, cJSON_CreateNumber(1.0f - slot->cornerV(c)));
            }
        }
        // Only the fractional pivot is written; reading it back re-derives the pixel pivot.
        if (slot->pivotX() != 0.0f || slot->pivotY() != 0.0f) {
            cJSON* pivot = cJSON_AddArrayToObject(element, "pivot_point");
            cJSON_AddItemToArray(pivot, cJSON_CreateNumber(slot->pivotX()));
            cJSON_AddItemToArray(pivot, cJSON_CreateNumber(slot->pivotY()));
        }
        cJSON_AddItemToArray(frames, element);
    }
    return document;
}

int8_t VylTextureAnimFramer::save(const char* path, bool formatted) const
{
    return int8_t(VylDataFile::saveFile(path, formatted, [this] { return toJSON(); }, -3, {-2, -3}));
}
