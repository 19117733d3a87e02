/*
 * Lays out the label's text and drives its ticker. Layout rewraps split text, marks cached
 * geometry and decides whether a ticker record is needed: one is made when the text's extent
 * passes the available length or TickerAlways is set. Otherwise it is freed, unless a speed, pause
 * or TickerAlways keeps it. Each tick advances position by speed after any pause, and the linear
 * or eased step turns position into drawOffset, which drawing subtracts from the anchor.
 * TickerIsNew marks a record that layout has yet to set up.
 */
#include <cmath>
#include <new>
#include <numbers>

#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"

// The base layout runs before the text is wrapped to contentWidth and before availableLength is
// read.
void VylUILabel::layoutSubviews()
{
    VylUIView::layoutSubviews();
    if (!text_) {
        return;
    }
    // Only split text keeps lines, and they are rebuilt only when stale. With NoWordWrap, or a
    // label sized to its width, the text breaks only at its own line ends; otherwise it is wrapped
    // to the content width in the label's font and style.
    if (text_->isSplit() && text_->linesDirty()) {
        auto* split = static_cast<VylSplitStringU16*>(text_);
        if ((labelFlags_ & NoWordWrap) || hasAnyFlag(SizeWidthToFit)) {
            split->splitLines();
        } else {
            split->wrap(font_, textStyle_, contentWidth());
        }
    }
    if (geometry_) {
        geometry_->setDirty();
    }
    // NoTicker leaves any record as it is; disableTicker is what frees it.
    if (labelFlags_ & NoTicker) {
        return;
    }
    const bool vertical = (labelFlags_ & VerticalTicker) != 0;
    float extent = 0.0f;
    float available = availableLength();
    // Without a font the extent stays 0, and unless the label sizes itself along the ticker axis
    // an idle record is dropped.
    if (font_) {
        extent = measureExtent();
    } else if (!hasAnyFlag(vertical ? SizeHeightToFit : SizeWidthToFit)) {
        dropIdleTicker();
        return;
    }
    // Text that fits needs no ticker unless TickerAlways is set; dropIdleTicker still keeps a
    // record that carries a set speed or pause.
    if (!(labelFlags_ & TickerAlways) && extent <= available) {
        dropIdleTicker();
        return;
    }
    Ticker* ticker = ensureTicker();
    if (!ticker) {
        return;
    }
    // A running record is rescaled rather than restarted: position 150 of an extent of 300 becomes
    // 300 when the text grows to 600.
    if (!(labelFlags_ & TickerIsNew)) {
        // Keeps its place relative to the text; a text that measured
        // nothing gives no place to keep.
        ticker->position = ticker->extent > 0.0f ? extent * ticker->position / ticker->extent : 0.0f;
        ticker->extent = extent;
        return;
    }
    setupTicker(extent, available);
}

// By default the text starts at home (position = available, drawOffset 0); with TickerStartsBeyond
// it starts one available length past the far edge (drawOffset -available) and must scroll in.
// Clearing TickerIsNew makes later layouts only rescale.
void VylUILabel::setupTicker(float extent, float available)
{
    if (labelFlags_ & TickerStartsBeyond) {
        ticker_->position = 0.0f;
        ticker_->drawOffset = -available;
    } else {
        ticker_->position = available;
        ticker_->drawOffset = 0.0f;
    }
    if (!(labelFlags_ & TickerSpeedSet)) {
        resetScrollSpeed();
    }
    if (!(labelFlags_ & TickerPauseSet)) {
        ticker_->pause = kDefaultTickerPause;
    }
    // The first pause runs before any movement.
    ticker_->pauseLeft = ticker_->pause;
    labelFlags_ = static_cast<uint16_t>(labelFlags_ & ~TickerIsNew);
    ticker_->extent = extent;
}

// A non-positive step, a missing record or NoTicker changes nothing. Text that fitted at the last
// layout also stays put unless TickerAlways is set.
void VylUILabel::tick(double dt)
{
    if (dt <= 0.0 || !ticker_ || (labelFlags_ & NoTicker)) {
        return;
    }
    const float available = availableLength();
    if (!(labelFlags_ & TickerAlways) && ticker_->extent <= available) {
        return;
    }
    const float step = static_cast<float>(dt);
    // The whole step goes to the pause; the time left over in the step that ends it is not turned
    // into movement.
    if (ticker_->pauseLeft > 0.0f) {
        ticker_->pauseLeft -= step;
        return;
    }
    const float old = ticker_->position;
    ticker_->position = old + ticker_->speed * step;
    if (labelFlags_ & TickerEased) {
        tickEased(old, available);
    } else {
        tickLinear(old, available);
    }
}

// drawOffset is position minus available. Example: available 100, extent 300, speed 50; from home
// the offset passes 300 after about 6 s of movement. The ticker then restarts at position 0,
// offset -100, and pauses at home 2 s later.
void VylUILabel::tickLinear(float old, float available)
{
    Ticker& t = *ticker_;
    // Crossing available from below means the text is back home: it is snapped there and the pause
    // restarts.
    if (t.pause > 0.0f && old < available && t.position >= available) {
        t.pauseLeft = t.pause;
        t.position = available;
    }
    // Once the text has run fully out, it restarts past the far edge, or with TickerStopsAtEnd it
    // keeps going and hides the view if TickerHidesAtEnd is set.
    if (t.drawOffset > t.extent) {
        if (!(labelFlags_ & TickerStopsAtEnd)) {
            t.position = 0.0f;
            t.drawOffset = -available;
        } else if (labelFlags_ & TickerHidesAtEnd) {
            setHidden(1);
        }
    }
    t.drawOffset = t.position - available;
}

// One eased run spans total = available + extent; the pause falls at the midpoint, and past total
// the run restarts unless TickerStopsAtEnd is set.
void VylUILabel::tickEased(float old, float available)
{
    Ticker& t = *ticker_;
    const float total = available + t.extent;
    const float half = total * 0.5f;
    if (t.pause > 0.0f && old < half && t.position >= half) {
        t.pauseLeft = t.pause;
        t.position = half;
    } else if (t.position > total) {
        if (!(labelFlags_ & TickerStopsAtEnd)) {
            t.position = 0.0f;
        } else if (labelFlags_ & TickerHidesAtEnd) {
            setHidden(1);
        }
    }
    if (total <= 0.0f) {
        // Nothing to run along: the ticker stays at its start.
        t.position = 0.0f;
    }
    // k is 0 at the start, 1 at half and 2 at total; it changes slowest near both ends.
    const float k = total > 0.0f ? 1.0f - std::cos(t.position * std::numbers::pi_v<float> / total) : 0.0f;
    const float sum = (t.extent + available) * 0.5f;
    const float difference = (t.extent - available) * 0.5f;
    t.drawOffset = t.position >= half ? sum * k + difference : difference - sum * k;
}

// On failed allocation ticker_ stays null and TickerIsNew unset, so callers must check the answer.
VylUILabel::Ticker* VylUILabel::ensureTicker()
{
    if (!ticker_) {
        ticker_ = new (std::nothrow) Ticker();
        if (ticker_) {
            labelFlags_ = static_cast<uint16_t>(labelFlags_ | TickerIsNew);
        }
    }
    return ticker_;
}

void VylUILabel::freeTicker()
{
    delete ticker_;
    ticker_ = nullptr;
}

// Both values clear NoTicker, so even false re-enables a disabled ticker.
void VylUILabel::setTickerAlways(bool always)
{
    labelFlags_ = static_cast<uint16_t>(labelFlags_ & ~(NoTicker | TickerAlways));
    if (always) {
        labelFlags_ = static_cast<uint16_t>(labelFlags_ | TickerAlways);
    }
}

void VylUILabel::disableTicker()
{
    labelFlags_ = static_cast<uint16_t>((labelFlags_ | NoTicker) & ~TickerAlways);
    freeTicker();
}

// Making the record here lets a speed be set before the text overflows; TickerSpeedSet keeps value
// and record through layout.
void VylUILabel::setScrollSpeed(float pixelsPerSecond)
{
    if (Ticker* ticker = ensureTicker()) {
        ticker->speed = pixelsPerSecond;
        labelFlags_ = static_cast<uint16_t>(labelFlags_ | TickerSpeedSet);
    }
}

// Line height 20 and 2.5 lines give 50 pixels per second. A record that cannot be made still
// answers 0.
int32_t VylUILabel::setScrollSpeedInLines(float lines)
{
    if (!font_) {
        return -1;
    }
    if (Ticker* ticker = ensureTicker()) {
        ticker->speed = font_->lineHeight(textStyle_, false) * lines;
        labelFlags_ = static_cast<uint16_t>(labelFlags_ | TickerSpeedSet);
    }
    return 0;
}

// Example: line height 20 gives 20 pixels per second vertically and 50 horizontally.
void VylUILabel::resetScrollSpeed()
{
    labelFlags_ = static_cast<uint16_t>(labelFlags_ & ~TickerSpeedSet);
    if (!ticker_) {
        return;
    }
    if (!font_) {
        ticker_->speed = kDefaultTickerSpeed;
        return;
    }
    const float line = font_->lineHeight(textStyle_, false);
    ticker_->speed = (labelFlags_ & VerticalTicker) ? line : line * kLinesPerSecondHorizontal;
}

void VylUILabel::setScrollPause(float seconds)
{
    if (Ticker* ticker = ensureTicker()) {
        ticker->pause = seconds;
        labelFlags_ = static_cast<uint16_t>(labelFlags_ | TickerPauseSet);
    }
}

void VylUILabel::resetScrollPause()
{
    labelFlags_ = static_cast<uint16_t>(labelFlags_ & ~TickerPauseSet);
    if (ticker_) {
        ticker_->pause = kDefaultTickerPause;
    }
}

int32_t VylUILabel::hasScrolledOut() const
{
    if (!ticker_) {
        return -1;
    }
    return ticker_->drawOffset > ticker_->extent ? 1 : 0;
}

// TickerAlways, a set speed or a set pause keeps the record even when the text fits.
int32_t VylUILabel::dropIdleTicker()
{
    if (labelFlags_ & TickerKeptBits) {
        return 1;
    }
    freeTicker();
    return 0;
}

float VylUILabel::availableLength() const
{
    return (labelFlags_ & VerticalTicker) ? contentHeight() : contentWidth();
}

float VylUILabel::measureExtent() const
{
    if (!font_) {
        return 0.0f;
    }
    return (labelFlags_ & VerticalTicker) ? font_->textHeight(text_, textStyle_, false, maxLines_)
                                          : font_->textWidth(text_, textStyle_, false, maxLines_);
}

// With a ticker, this is the extent stored at the last layout, not a new measurement.
float VylUILabel::textExtent() const
{
    return ticker_ ? ticker_->extent : measureExtent();
}
