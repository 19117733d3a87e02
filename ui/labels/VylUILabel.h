#pragma once

#include <cstdint>

#include "ui/VylUIView.h"

class VylColor4F;
class VylDrawTextStyle;
class VylFont;
class VylStringU16;
class VylVertexArrayData;

// The text view: one line or several in one font with an optional text
// style, aligned in the content rectangle, word-wrapped to its width when it
// may hold several lines, sized to its text when the view flags ask for it,
// and scrolled as a ticker when the text is longer than the space.
class VylUILabel : public VylUIView {
public:
    enum LabelFlags : uint16_t {
        CachesGeometry = 0x1,
        VerticalTicker = 0x2,
        NoTicker = 0x4,
        TickerAlways = 0x8,
        TickerStartsBeyond = 0x10,
        TickerStopsAtEnd = 0x20,
        NoWordWrap = 0x40,
        TickerSpeedSet = 0x80,
        TickerIsNew = 0x100,
        TickerPauseSet = 0x200,
        TickerEased = 0x400,
        TickerHidesAtEnd = 0x800,

        // A ticker record with one of these stays when the text fits.
        TickerKeptBits = TickerAlways | TickerSpeedSet | TickerPauseSet,
    };
    static constexpr uint8_t KindLabel = 1;
    static constexpr float kDefaultTickerSpeed = 50.0f;
    static constexpr float kDefaultTickerPause = 1.0f;
    // Lines per second of a horizontal ticker whose speed follows the font.
    static constexpr float kLinesPerSecondHorizontal = 2.5f;

    // Where the ticker is; lengths in pixels along its axis.
    struct Ticker {
        float position = 0.0f;
        // Subtracted from the anchor's x (y for a vertical ticker).
        float drawOffset = 0.0f;
        float speed = kDefaultTickerSpeed;
        // The text's width (or height) at the last layout.
        float extent = 0.0f;
        float pause = kDefaultTickerPause;
        float pauseLeft = 0.0f;
    };

    VylUILabel();
    explicit VylUILabel(uint16_t labelFlags, uint32_t viewFlags = 0);
    explicit VylUILabel(const VylRect2F& frame, uint16_t labelFlags = 0, uint32_t viewFlags = 0);
    ~VylUILabel() override;

    void layoutSubviews() override;
    bool sizeToFit() override;
    void drawContent(uint8_t state) override;
    void tick(double dt) override;
    // Setting also renews or drops the text geometry and the text's lines.
    bool setNeedsUpdate(bool needsUpdate) override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindLabel; }

    // Null or empty removes the text. A single-line label turns CR and LF
    // into spaces.
    void setText(const char* text, uint32_t entityFlags);
    void setString(const VylStringU16* string);
    VylStringU16* text() const { return text_; }
    // Marks the label and answers the text for changing in place.
    VylStringU16* textForChange();

    void setTextStyle(VylDrawTextStyle* style);
    VylDrawTextStyle* textStyle() const { return textStyle_; }
    VylDrawTextStyle* textStyleForChange();
    // Recolours the text style, or makes a flat one of that colour. Does not mark.
    void setTextColor(const VylColor4F* color);
    void setFont(VylFont* font);
    VylFont* font() const { return font_; }
    void setAlignment(uint8_t alignment);
    uint8_t alignment() const { return alignment_; }
    // 1 a single line, 0 no limit, else the most lines drawn.
    void setMaxLines(uint32_t count);
    uint32_t maxLines() const { return maxLines_; }

    uint16_t labelFlags() const { return labelFlags_; }
    void setWordWrap(bool wrap) { changeLabelFlag(NoWordWrap, !wrap); }
    bool wordWrap() const { return (labelFlags_ & NoWordWrap) == 0; }
    void setCachesGeometry(bool caches) { changeLabelFlag(CachesGeometry, caches); }
    bool cachesGeometry() const { return (labelFlags_ & CachesGeometry) != 0; }
    void setVerticalTicker(bool vertical) { changeLabelFlag(VerticalTicker, vertical); }
    bool isVerticalTicker() const { return (labelFlags_ & VerticalTicker) != 0; }
    VylVertexArrayData* geometry() const { return geometry_; }

    // Ticker.
    void setTickerAlways(bool always);
    void disableTicker();
    void setScrollSpeed(float pixelsPerSecond);
    // -1 without a font, else 0.
    int32_t setScrollSpeedInLines(float lines);
    void resetScrollSpeed();
    void setScrollPause(float seconds);
    void resetScrollPause();
    // -1 without a ticker, 1 when the text has run out, else 0.
    int32_t hasScrolledOut() const;
    const Ticker* ticker() const { return ticker_; }
    // 1 when the caller asked for a ticker; otherwise frees it and answers 0.
    int32_t dropIdleTicker();
    // The content width (height for a vertical ticker).
    float availableLength() const;
    float textExtent() const;

private:
    void changeLabelFlag(uint16_t bit, bool on);
    // The record, made (and flagged new) when missing; null without memory.
    Ticker* ensureTicker();
    void freeTicker();
    // The text's width (height for a vertical ticker), unscaled; 0 without a font.
    float measureExtent() const;
    void setupTicker(float extent, float available);
    void tickLinear(float old, float available);
    void tickEased(float old, float available);
    void replaceText(VylStringU16* text);

    VylStringU16* text_ = nullptr;
    uint32_t maxLines_ = 1;
    VylDrawTextStyle* textStyle_ = nullptr;
    uint8_t alignment_ = 0;
    VylFont* font_ = nullptr;
    VylVertexArrayData* geometry_ = nullptr;
    uint16_t labelFlags_ = 0;
    Ticker* ticker_ = nullptr;
};
