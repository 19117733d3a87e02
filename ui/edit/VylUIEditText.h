#pragma once

#include <cstdint>
#include <string>

#include "math/VylPoint2I.h"
#include "math/VylRect2F.h"
#include "ui/controls/VylUIControl.h"

class VylCharFilter;
class VylDrawTextStyle;
class VylFont;
class VylStringU16;
class VylVertexArrayData;

// The text entry control: a single-line or multi-line text with a cursor,
// edited by keys while it holds the keyboard focus, held to a maximum length
// and an optional character filter, and scrolled so that the cursor stays in
// view. Insertions and the end of editing go to the target as events.
class VylUIEditText : public VylUIControl {
public:
    enum EditFlags : uint8_t {
        CachesGeometry = 0x1,
        MultiLine = 0x2,
        NoWordWrap = 0x4,
    };
    // Key codes the edit text acts on, as the platform numbers them.
    enum KeyCode : uint32_t {
        KeyBackspace = 8,
        KeyReturn = 13,
        KeyDelete = 127,
        KeyUp = 273,
        KeyDown = 274,
        KeyRight = 275,
        KeyLeft = 276,
        KeyHome = 278,
        KeyEnd = 279,
    };
    static constexpr uint8_t KindEditText = 8;
    static constexpr float CursorWidth = 2.0f;

    explicit VylUIEditText(uint8_t editFlags = 0, uint32_t viewFlags = 0);
    explicit VylUIEditText(const VylRect2F& frame, uint8_t editFlags = 0, uint32_t viewFlags = 0);
    ~VylUIEditText() override;

    void layoutSubviews() override;
    bool canBecomeFocused() override;
    int32_t onFocusGained() override;
    int32_t onFocusLost() override;
    bool focusesOnClick() override;
    bool sizeToFit() override;
    void drawContent(uint8_t state) override;
    bool setNeedsUpdate(bool needsUpdate) override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindEditText; }
    int32_t keyDown(VylKeyState* key) override;
    int32_t keyUp(VylKeyState* key) override;

    // Null or empty removes the text. A single-line edit text turns CR and LF
    // into spaces; the filter and the maximum length apply; the cursor goes
    // to the start.
    void setText(const char* text, uint32_t entityFlags);
    void setString(const VylStringU16* string);
    VylStringU16* text() const { return text_; }
    // Marks the edit text and answers the text for changing in place.
    VylStringU16* textForChange();
    // The text as 8-bit text, empty without a text.
    std::string textAsText8(uint32_t entityFlags) const;

    void setTextStyle(VylDrawTextStyle* style);
    VylDrawTextStyle* textStyle() const { return textStyle_; }
    VylDrawTextStyle* textStyleForChange();
    void setFont(VylFont* font);
    VylFont* font() const { return font_; }
    void setAlignment(uint8_t alignment);
    uint8_t alignment() const { return alignment_; }

    // Cuts a longer text; the cursor stays inside what is left.
    void setMaxLength(uint32_t count);
    uint32_t maxLength() const { return maxLength_; }
    // Holds the filter and runs it over the text: 1 when it dropped
    // anything, else 0. The cursor stays inside what is left.
    int32_t setFilter(VylCharFilter* filter);
    VylCharFilter* filter() const { return filter_; }

    void setCursorIndex(uint32_t index);
    // The position is clamped to the text's lines.
    void setCursorPosition(int32_t column, int32_t line);
    uint32_t cursorIndex() const { return cursorIndex_; }
    // x the column, y the line.
    const VylPoint2I& cursorPosition() const { return cursorPosition_; }
    // Relative to the text's origin; empty until computed.
    const VylRect2F& cursorRect() const { return cursorRect_; }
    // Origin: the scroll offset; size: the text's size.
    const VylRect2F& textRect() const { return textRect_; }

    void setNoGeometryCache(bool noCache);
    bool cachesGeometry() const { return (editFlags_ & CachesGeometry) != 0; }
    VylVertexArrayData* geometry() const { return geometry_; }
    uint8_t editFlags() const { return editFlags_; }
    bool isMultiLine() const { return (editFlags_ & MultiLine) != 0; }

private:
    void replaceText(VylStringU16* text);
    // Cuts to the maximum length and runs the filter after a text is set.
    void restrictText();
    // Re-splits or re-wraps dirty lines, then derives the cursor position.
    void updateLines();
    void derivePosition();
    void clampPosition();
    void indexFromPosition();
    // The unit index where the line starts (its lines brought up to date).
    uint32_t lineStart(uint32_t line) const;
    void markCursor() { cursorRect_.setSize(0.0f, 0.0f); }
    void computeCursorRect();
    void keepCursorVisible();
    void computeTextRect();
    // Keeps the cursor inside the text after it shrank, and redoes lines.
    void textShrank();
    // The character the key types, 0 for none.
    uint16_t typedCharacter(const VylKeyState* key) const;
    // 1 when the character went in or was taken by the target, 0 when the
    // key is left to the editing keys.
    int32_t insertCharacter(uint16_t character);
    int32_t editingKey(uint32_t code);
    void changedText();

    VylStringU16* text_ = nullptr;
    uint32_t maxLength_ = 0;
    VylDrawTextStyle* textStyle_ = nullptr;
    uint8_t alignment_ = 0;
    VylFont* font_ = nullptr;
    VylVertexArrayData* geometry_ = nullptr;
    uint8_t editFlags_ = 0;
    uint32_t cursorIndex_ = 0;
    VylPoint2I cursorPosition_;
    VylRect2F cursorRect_;
    VylRect2F textRect_;
    VylCharFilter* filter_ = nullptr;
};
