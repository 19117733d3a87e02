#pragma once

#include <cjson/cJSON.h>
#include <cstdint>

#include "core/VylObject.h"
#include "graphics3d/styles/VylBlending.h"

class VylColor4F;
class VylColorMulti4F;
class VylTexture;

// How something is filled: nothing, one flat colour, a two-colour gradient or
// a texture, with a blending mode, the shadow and outline switches of text,
// and up to three sub-styles for the states of a control. Styles are read
// from draw-style files ("VYLDST") and from the theme.
//
// The colour record is owned: a plain VylColor4F (only index 255) or a
// VylColorMulti4F (the base, index 255, plus colours by index). The style
// holds one reference on its texture and on each sub-style.
class VylDrawStyle : public VylObject {
public:
    enum Flag : uint8_t {
        FlagShadow = 1,
        FlagOutline = 2,
        // The state sub-style table is wanted (made at construction).
        FlagStateStyles = 4,
    };
    // Tested as bits by the drawing code; the file reader sets single values.
    enum FillMode : uint8_t {
        FillNone = 0,
        FillFlat = 1,
        FillHorizontalGradient = 2,
        FillVerticalGradient = 4,
        FillTexture = 8,
    };
    // Colour indices the engine uses.
    enum ColorIndex : uint8_t {
        ColorSecond = 0,
        ColorShadow = 1,
        ColorOutline = 2,
        ColorMain = 255,
    };
    // Control states: the sub-style table's entries, and 255 for the style itself.
    enum State : uint8_t {
        StateDisabled = 0,
        StatePressed = 1,
        StateMarked = 2,
        StateNormal = 255,
    };
    static constexpr int32_t kStateCount = 3;
    // What `kind` answers.
    enum Kind : int32_t {
        KindStyle = 1,
        KindText = 2,
    };

    VylDrawStyle();
    // The colours are a copy made by the record's own clone (null: none).
    VylDrawStyle(uint8_t fillMode, const VylColor4F* colors);
    // The colours are a plain copy of the colour.
    VylDrawStyle(uint8_t fillMode, const VylColor4F& color);
    // With FlagStateStyles the empty sub-style table is made.
    VylDrawStyle(uint8_t fillMode, const VylColor4F* colors, VylTexture* texture, uint8_t flags);
    ~VylDrawStyle() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    virtual int32_t kind() const;
    // A new style with this one's fill, colours, texture and flags; null when
    // memory is exhausted.
    virtual VylDrawStyle* clone() const;
    // Flags OR-ed in; fill mode, colours and texture replaced. The blending and
    // the sub-styles stay. Null does nothing.
    virtual void copyFrom(const VylDrawStyle* other);
    // 255 the style itself; else the table's entry, null without a table.
    virtual VylDrawStyle* stateStyle(uint8_t state);
    virtual VylDrawStyle* stateStyleOrSelf(uint8_t state);
    // As stateStyle, making the table and a missing entry from this style's
    // fill, colours, texture and flags. Null when it cannot be made.
    virtual VylDrawStyle* stateStyleCreate(uint8_t state);
    // A new object the caller deletes; null when memory is exhausted.
    virtual cJSON* toJSON(bool withHeader) const;
    // 0, or -1 for a null document.
    virtual int32_t fromJSON(const cJSON* document);

    // Null without colours, else the record's colour at the index (255 the base).
    const VylColor4F* colorAt(uint8_t index) const;
    // Copies only the components.
    void setColor(uint8_t index, const VylColor4F& color);
    // Null removes a colour (see the source); a record is copied by its own clone.
    void setColor(uint8_t index, const VylColor4F* color);
    void setAlpha(uint8_t index, float alpha);
    void setGrey(uint8_t index, float grey);
    // Replaces the whole record by a clone of the given one; null: no colours.
    void setColors(const VylColor4F* colors);
    const VylColor4F* colors() const { return colors_; }

    void setFillMode(uint8_t fillMode) { fillMode_ = fillMode; }
    uint8_t fillMode() const { return fillMode_; }
    void setBlending(uint8_t blending) { blending_ = blending; }
    uint8_t blending() const { return blending_; }
    uint8_t flags() const { return flags_; }
    void addFlags(uint8_t bits) { flags_ = static_cast<uint8_t>(flags_ | bits); }
    void clearFlags(uint8_t bits) { flags_ = static_cast<uint8_t>(flags_ & ~bits); }
    bool hasFlags(uint8_t bits) const { return (flags_ & bits) == bits; }

    // Retains the new texture and releases the old one.
    void setTexture(VylTexture* texture);
    VylTexture* texture() const { return texture_; }
    VylDrawStyle* retain() { VylObject::retain(); return this; }

    void ensureStateStyles();
    void releaseStateStyles();
    bool hasStateStyles() const { return stateStyles_ != nullptr; }
    // Deletes the colours and releases the sub-styles; the texture stays.
    void clear();

    // -1 null path or a text that does not parse, -2 file not read, -3 no
    // text; else what fromJSON answers. The style is unchanged on failure.
    int32_t load(const char* path);
    // -1 null path or no document, -2 not opened, -3 write failed, 0. The old
    // file stays on failure.
    int32_t save(const char* path, bool formatted) const;

    // The theme's form: "state_normal" and one entry per existing sub-style.
    cJSON* stateStylesToJSON() const;
    // -1 null object; 1 when one of the four entries was read, else -2.
    int32_t stateStylesFromJSON(const cJSON* object);

    // The GL blending of a mode; 1 and unknown modes leave the state alone.
    static void applyBlending(uint8_t mode);
    // "alpha" 2, "additive" 3, "multiply" 4, "custom" 1, case-sensitive;
    // null and any other text 0.
    static uint8_t blendingFromName(const char* name);

protected:
    // Fills a missing sub-style entry with the style `make` answers.
    template <class Make>
    VylDrawStyle* stateStyleCreateWith(uint8_t state, Make&& make);

private:
    void writeStyleKeys(cJSON* object) const;
    // The one-colour record turned into a per-index one; null when memory is exhausted.
    VylColorMulti4F* toMulti();
    void readColorFromFile(const cJSON* item, uint8_t index);

    uint8_t flags_ = 0;
    uint8_t fillMode_ = FillNone;
    VylColor4F* colors_ = nullptr;
    VylTexture* texture_ = nullptr;
    uint8_t blending_ = VylBlending::Alpha;
    VylDrawStyle** stateStyles_ = nullptr;
};

template <class Make>
VylDrawStyle* VylDrawStyle::stateStyleCreateWith(uint8_t state, Make&& make)
{
    if (state == StateNormal) {
        return this;
    }
    if (state >= kStateCount) {
        return nullptr;
    }
    ensureStateStyles();
    if (!stateStyles_) {
        return nullptr;
    }
    if (!stateStyles_[state]) {
        stateStyles_[state] = make();
    }
    return stateStyles_[state];
}
