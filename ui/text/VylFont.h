#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <string>
#include <vector>

#include "core/VylObject.h"
#include "ui/text/VylCharMeasurer.h"
#include "ui/text/VylFontChar.h"

class VylDrawTextStyle;
class VylFontInfo;
class VylRect2F;
class VylStringU16;
class VylTexture;
class VylTriangle3F;
class VylVertexArrayData;

// A bitmap font: character rectangles on one atlas texture with their pixel
// advances, the cell height, baseline and monospace width, and style bits.
// Fonts are read from font files ("VYLFNT" 3.0) whose atlas is a TGA image
// beside them, and shared through a process-wide registry keyed by the path
// they were loaded from. The registry holds no references: a font enters it
// at construction and leaves it at destruction.
//
// Text is measured in font pixels (the cell is `height` tall, a character
// advances by its width, or the font's width when monospace); with `apply`
// a measure is multiplied by the font scale, so the cell is 1 unit tall.
// Drawing builds one textured quad per character into a vertex array,
// aligned around the origin with the y axis up, and draws it with the text
// style's colours, gradient, shadow and outline.
class VylFont : public VylObject, public VylCharMeasurer {
public:
    // Text alignment bits: three horizontal, five vertical.
    enum Alignment : uint32_t {
        AlignLeft = 1,
        AlignRight = 2,
        AlignCenter = 4,
        AlignTop = 8,
        AlignBottom = 16,
        AlignMiddle = 32,
        AlignBaseline = 64,
        AlignHalfAscent = 128,
    };
    // Style bits, as `VylParseUtils::fontStyleFromJSON` reads them.
    enum Attribute : uint8_t {
        AttributePlain = 1,
        AttributeBold = 2,
        AttributeItalic = 4,
        AttributeUnderline = 8,
        AttributeMonospace = 16,
        AttributeProportional = 32,
    };
    // Results of `load`; after a bad character the load goes on and the last
    // failure is answered.
    enum LoadResult : int32_t {
        Loaded = 0,
        NotRead = -2,
        NotParsed = -3,
        BadCharacter = -5,
        BadCharacterList = -6,
        AtlasNotLoaded = -7,
        NoMemory = -8,
    };
    // Results of `createFromFile` besides the negative results of `load`.
    enum CreateResult : int32_t {
        CreateShared = 1,
        CreateNew = 0,
        CreateBadArguments = -1,
        CreateNoMemory = -2,
    };
    // Results of `save`.
    enum SaveResult : int32_t {
        Saved = 0,
        SaveBadArguments = -1,
        SaveNotOpened = -2,
        SaveWriteFailed = -3,
    };
    // The lookup's mark of an unmapped code; also the one code a font cannot hold.
    static constexpr uint16_t kNoChar = 65535;

    // Empty (attributes 1, scale 1) and registered.
    VylFont();
    ~VylFont() override;

    // The registered font loaded from exactly this path (one more reference,
    // 1), else a new font loaded from it (0). -1 for a null path, a null out
    // or an out that already holds a font, -2 without memory, else the
    // negative answer of `load` (no font is kept).
    static int32_t createFromFile(const char* path, VylFont** out);
    // The font of the info's path: -1 for a null info or one without path,
    // else as createFromFile.
    static int32_t createFromFontInfo(const VylFontInfo* info, VylFont** out);
    // The live fonts in creation order.
    static const std::vector<VylFont*>& registry();

    // Reads a font file into this font: see LoadResult.
    int32_t load(const char* path);
    // Writes the font file: see SaveResult. The old file stays on failure.
    int32_t save(const char* path, bool formatted) const;
    // Releases the atlas, frees characters, lookup and names, empties the own
    // vertex data; height 0, attributes 1. Width, baseline and scale stay.
    void clear();

    float height() const { return height_; }
    float baseline() const { return baseline_; }
    // The advance of every character of a monospace font, in pixels.
    float width() const { return width_; }
    // 1 / height once a height is set: the factor that makes the cell 1 unit tall.
    float scale() const { return scale_; }
    // Sets the height (and the scale) when it is at least 1; answers false otherwise.
    bool setHeight(uint16_t height);
    void setBaseline(uint16_t baseline) { baseline_ = baseline; }
    void setWidth(uint16_t width) { width_ = width; }

    // The atlas, one reference held; the resource manager uploads it.
    VylTexture* texture() const { return atlas_; }
    // Retains the new atlas and releases the old one.
    void setTexture(VylTexture* atlas);
    // The font's own vertex data, used by drawing when the caller brings none.
    VylVertexArrayData* geometry() const { return geometry_; }

    const char* name() const { return hasName_ ? name_.c_str() : nullptr; }
    const char* familyName() const { return hasFamilyName_ ? familyName_.c_str() : nullptr; }
    // Null frees the text.
    void setName(const char* name);
    void setFamilyName(const char* name);
    const std::string& fileName() const { return fileName_; }
    void setFileName(const char* name) { fileName_ = name ? name : ""; }
    uint8_t attributes() const { return attributes_; }
    void setAttributes(uint8_t attributes) { attributes_ = attributes; }
    bool hasAttributes(uint8_t bits) const { return (attributes_ & bits) == bits; }
    VylFont* retain()
    {
        VylObject::retain();
        return this;
    }

    // Null when the code is beyond the lookup, unmapped or its index past the table.
    const VylFontChar* charRecord(uint16_t code) const;
    // -1 at or beyond the lookup size, 1 mapped, 0 otherwise.
    int8_t hasChar(uint16_t code) const;
    // Replaces the characters with copies of the records (rectangles in the
    // units the font keeps: atlas fractions) and rebuilds the lookup. A record
    // of code 65535 is refused. 0; -1 for a null table with a count, or more
    // than 65535 records; -8 without memory (the font then has no characters).
    int32_t setCharacters(const VylFontChar* records, uint32_t count);
    uint16_t characterCount() const { return count_; }
    // The record at a table index; null for an empty entry or a bad index.
    const VylFontChar* characterAt(uint32_t index) const;
    uint16_t lookupSize() const { return lookupSize_; }

    // Measuring. A null style measures with the defaults (no spacing, scale 1).
    // The advance of one code, times the style's horizontal scale, times the
    // font scale with `applyScale`.
    float charWidth(uint16_t code, const VylDrawTextStyle* style, bool applyScale) const override;
    // A run of units as one line: 0 for null units or none.
    float unitsWidth(const uint16_t* units, uint32_t count, const VylDrawTextStyle* style, bool apply) const;
    // The widest of the first `maxLines` lines (0 or too many: all of them);
    // 0 for a null or empty string.
    float textWidth(VylStringU16* string, const VylDrawTextStyle* style, bool apply, uint32_t maxLines = 0) const;
    // The height of the first `maxLines` lines with the interline gaps
    // between them; a plain string is one line.
    float textHeight(VylStringU16* string, const VylDrawTextStyle* style, bool apply, uint32_t maxLines = 0) const;
    float lineHeight(const VylDrawTextStyle* style, bool apply) const;
    float scaledBaseline(const VylDrawTextStyle* style, bool apply) const;
    // The box the text occupies around the origin, y down: 0. The checked
    // form answers 1 (a zeroed rectangle when given) for a null or empty
    // string or without rectangle.
    int32_t textBounds(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style, VylRect2F* rect,
                       bool apply) const;
    int32_t checkedTextBounds(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                              VylRect2F* rect, bool apply) const;
    // The box as two triangles in the z = 0 plane into `pair[0]` and
    // `pair[1]`: 0, or -1 without the pair.
    int32_t textTriangles(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                          VylTriangle3F* pair, bool apply) const;
    // target / text height (or width); 0 when that measure is 0.
    float scaleToHeight(VylStringU16* string, const VylDrawTextStyle* style, bool apply, float target) const;
    float scaleToWidth(VylStringU16* string, const VylDrawTextStyle* style, bool apply, float target) const;
    // The largest scale at which the text's box fits the target's size.
    float fitScale(VylStringU16* string, const VylDrawTextStyle* style, const VylRect2F& target, bool apply) const;

    // Drawing: nothing for a null or empty string. Under a 2D camera the
    // position is measured from the top and the text is in pixels; under any
    // other the font scale makes the cell 1 unit tall. The vertex data (or
    // the font's own without it) holds the quads; dirty data is rebuilt.
    void drawTextTransformed(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                             VylVertexArrayData* data, float x, float y, float z, float rotationX, float rotationY,
                             float rotationZ, float scaleX, float scaleY, float scaleZ);
    void drawTextRotated3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                           VylVertexArrayData* data, float x, float y, float z, float rotationX, float rotationY,
                           float rotationZ);
    void drawTextScaled3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                          VylVertexArrayData* data, float x, float y, float z, float scaleX, float scaleY,
                          float scaleZ);
    void drawTextAt3D(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                      VylVertexArrayData* data, float x, float y, float z);
    void drawTextRotatedScaled(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                               VylVertexArrayData* data, float x, float y, float rotationZ, float scaleX,
                               float scaleY);
    void drawTextRotated(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                         VylVertexArrayData* data, float x, float y, float rotationZ);
    void drawTextScaled(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                        VylVertexArrayData* data, float x, float y, float scaleX, float scaleY);
    void drawTextAt(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                    VylVertexArrayData* data, float x, float y);
    // The quads of the text into the vertex data (6 indices and 4 vertices
    // per unit; units without a character or blank ones leave their slots
    // zero); a null or empty string empties it. Each quad covers only its
    // character's ink for draws that sample the atlas's mipmap levels 0 to
    // `inkLevel` (the whole cell beyond the levels characters keep ink of).
    // The dirty flag is cleared; the build key is the level.
    void buildGeometry(VylStringU16* string, uint32_t alignment, const VylDrawTextStyle* style,
                       VylVertexArrayData* data, uint32_t inkLevel = VylFontChar::kInkLevels);
    // Draws the quads at the current transform: shadow, outline, then the
    // text. A font without atlas draws nothing.
    void drawGeometry(VylStringU16* string, bool in2D, uint32_t alignment, const VylDrawTextStyle* style,
                      VylVertexArrayData* data);

private:
    // The advance of a code in pixels, without style.
    float advance(uint16_t code) const;
    // The advance sum of a run plus the kerning gaps between its units.
    float runWidth(const uint16_t* units, uint32_t count, float kerning) const;
    // How many of the string's lines a measure covers.
    static uint32_t measuredLines(VylStringU16* string, uint32_t maxLines);

    // Steps of `load` after the document is read. The atlas is read first
    // (into `*atlas`, one reference for the caller; null without one, with
    // AtlasNotLoaded when the named image was not read), so that a file whose
    // characters lie outside it is refused before the font changes.
    static int32_t loadAtlas(const char* path, const cJSON* document, VylTexture** atlas);
    int32_t readDocument(const cJSON* document, const char* path, VylTexture* atlas, int32_t atlasResult);
    int32_t readCharacters(const cJSON* list);
    // Makes an empty table of `count` entries; false without memory.
    bool allocateCharacters(uint32_t count);
    // Fills the lookup from the characters; false without memory.
    bool buildLookup();
    void freeCharacters();
    cJSON* toJSON() const;

    std::string name_;
    bool hasName_ = false;
    std::string familyName_;
    bool hasFamilyName_ = false;
    std::string fileName_;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint16_t baseline_ = 0;
    uint8_t attributes_ = AttributePlain;
    float scale_ = 1.0f;
    VylTexture* atlas_ = nullptr;
    // Owned records in file order; an entry may be null.
    VylFontChar** characters_ = nullptr;
    uint16_t count_ = 0;
    // Table index by character code; kNoChar for an unmapped code.
    uint16_t* lookup_ = nullptr;
    uint16_t lookupSize_ = 0;
    VylVertexArrayData* geometry_ = nullptr;
};
