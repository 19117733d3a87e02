/*
 * Edits a UTF-16 text with a cursor that is kept in two forms: the unit index cursorIndex_ and the
 * column/line position cursorPosition_. Each form is derived from the other (derivePosition,
 * indexFromPosition) only after updateLines has redone dirty line splits. keyDown sends a key
 * first to the base control, then through typedCharacter and insertCharacter, and last to
 * editingKey. Edits call changedText, which invalidates lines and marks the view for update.
 * markCursor empties cursorRect_, and the next layout or draw recomputes it and scrolls textRect_
 * so the cursor stays inside the content frame.
 */
#include "ui/edit/VylUIEditText.h"

#include <cmath>
#include <new>

#include "core/VylHeld.h"
#include "core/VylKeyState.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/drawing/VylPrimitiveDraw.h"
#include "ui/drawing/VylTextAnchor.h"
#include "ui/text/VylCharFilter.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"
#include "ui/text/VylStringU16.h"
#include "ui/text/VylTextViewParts.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr uint16_t LineFeed = 10;
constexpr uint16_t CarriageReturn = 13;
constexpr uint16_t Space = 32;
constexpr uint16_t DeleteCharacter = 127;

// Both CR and LF count as line breaks.
bool isEditLineBreak(uint16_t unit)
{
    return unit == LineFeed || unit == CarriageReturn;
}

// Units below 32 and DEL are not printable; every other unit, including those above 127, counts as
// printable.
bool isPrintable(uint16_t unit)
{
    return unit >= Space && unit != DeleteCharacter;
}

}  // namespace

VylUIEditText::VylUIEditText(uint8_t editFlags, uint32_t viewFlags) : VylUIControl(viewFlags), editFlags_(editFlags)
{
}

VylUIEditText::VylUIEditText(const VylRect2F& frame, uint8_t editFlags, uint32_t viewFlags)
    : VylUIControl(frame, viewFlags), editFlags_(editFlags)
{
}

VylUIEditText::~VylUIEditText()
{
    VylObject::releaseObject(geometry_);
    VylObject::releaseObject(font_);
    VylObject::releaseObject(textStyle_);
    VylObject::releaseObject(text_);
    VylObject::releaseObject(filter_);
}

// Adopts the given string without retaining it and releases the old one, so callers pass either
// null or a string different from text_.
void VylUIEditText::replaceText(VylStringU16* text)
{
    VylObject::releaseObject(text_);
    text_ = text;
}

void VylUIEditText::setText(const char* text, uint32_t entityFlags)
{
    // Null and empty both go through setString, so the cursor is still reset and the view marked.
    if (!text || !*text) {
        setString(nullptr);
        return;
    }
    VylRef<VylStringU16> decoded(new (std::nothrow) VylStringU16(text, entityFlags));
    // If allocation fails, the text is left unchanged.
    if (decoded) {
        setString(decoded.get());
    }
}

void VylUIEditText::setString(const VylStringU16* string)
{
    if (!string || string->isEmpty()) {
        replaceText(nullptr);
    } else {
        // takeString may update text_ in place and return it; only a different string is swapped
        // in.
        VylStringU16* next = VylTextViewParts::takeString(text_, string, isMultiLine());
        if (next != text_) {
            replaceText(next);
        }
    }
    // The text is cut and filtered before the cursor is derived, so the position is computed on
    // the final text.
    restrictText();
    setNeedsUpdate(true);
    cursorIndex_ = 0;
    derivePosition();
    markCursor();
}

// The filter runs before the cut, so characters it drops free room under the maximum. A text left
// empty becomes null, as setString does for empty input.
void VylUIEditText::restrictText()
{
    if (!text_) {
        return;
    }
    if (filter_) {
        text_->filter(filter_);
    }
    // With maxLength_ 5 and 8 units, units 5 to 7 are removed. With the default maximum of 0 every
    // unit is cut, so no text survives until setMaxLength raises the limit.
    if (text_->unitCount() > maxLength_) {
        text_->removeRange(maxLength_, text_->unitCount() - maxLength_);
    }
    if (text_->isEmpty()) {
        replaceText(nullptr);
    }
}

// The caller edits the text in place; the cursor is not adjusted here.
VylStringU16* VylUIEditText::textForChange()
{
    setNeedsUpdate(true);
    return text_;
}

std::string VylUIEditText::textAsText8(uint32_t entityFlags) const
{
    return text_ ? text_->toText8(entityFlags) : std::string();
}

void VylUIEditText::setTextStyle(VylDrawTextStyle* style)
{
    // Lines are invalidated only when replace reports that the held style changed.
    if (VylHeld::replace(textStyle_, style)) {
        changedText();
    }
}

VylDrawTextStyle* VylUIEditText::textStyleForChange()
{
    setNeedsUpdate(true);
    return textStyle_;
}

void VylUIEditText::setFont(VylFont* font)
{
    if (VylHeld::replace(font_, font)) {
        changedText();
    }
}

void VylUIEditText::setAlignment(uint8_t alignment)
{
    if (alignment != alignment_) {
        alignment_ = alignment;
        changedText();
    }
}

// Invalidating lines makes the next updateLines re-split or re-wrap the text; setNeedsUpdate then
// renews the geometry.
void VylUIEditText::changedText()
{
    if (text_) {
        text_->invalidateLines();
    }
    setNeedsUpdate(true);
}

// Called after units were removed elsewhere. An emptied text becomes null, and the index is
// clamped before the position is derived from it; for example, with length 3 and index 7 the index
// becomes 3.
void VylUIEditText::textShrank()
{
    if (text_ && text_->isEmpty()) {
        replaceText(nullptr);
    }
    const uint32_t length = text_ ? text_->unitCount() : 0;
    if (cursorIndex_ > length) {
        cursorIndex_ = length;
    }
    changedText();
    derivePosition();
    markCursor();
}

// For example, lowering the maximum to 4 on a 6-unit text removes units 4 and 5, and the cursor is
// clamped.
void VylUIEditText::setMaxLength(uint32_t count)
{
    maxLength_ = count;
    if (text_ && text_->unitCount() > count) {
        text_->removeRange(count, text_->unitCount() - count);
        textShrank();
    }
}

// Answers the filter's own result unchanged, or 0 when there is no filter or no text. textShrank
// runs only when that result is above zero.
int32_t VylUIEditText::setFilter(VylCharFilter* filter)
{
    VylHeld::replace(filter_, filter);
    if (!filter_ || !text_) {
        return 0;
    }
    const int32_t dropped = text_->filter(filter_);
    if (dropped > 0) {
        textShrank();
    }
    return dropped;
}

void VylUIEditText::setNoGeometryCache(bool noCache)
{
    const uint8_t flags = noCache ? static_cast<uint8_t>(editFlags_ & ~CachesGeometry)
                                  : static_cast<uint8_t>(editFlags_ | CachesGeometry);
    if (flags != editFlags_) {
        editFlags_ = flags;
        setNeedsUpdate(true);
    }
}

// Marking answers true whatever the base reports; clearing answers the base's result. Marking
// renews the vertex geometry according to CachesGeometry and invalidates the lines.
bool VylUIEditText::setNeedsUpdate(bool needsUpdate)
{
    const bool changed = VylUIView::setNeedsUpdate(needsUpdate);
    if (!needsUpdate) {
        return changed;
    }
    VylTextViewParts::renewGeometry(geometry_, (editFlags_ & CachesGeometry) != 0);
    if (text_) {
        text_->invalidateLines();
    }
    return true;
}

// Only a split string has lines to redo, and only when they are dirty. Without a font, or with
// NoWordWrap, the text is split at its line breaks only; otherwise it is wrapped to the content
// width.
void VylUIEditText::updateLines()
{
    if (text_ && text_->isSplit() && text_->linesDirty()) {
        auto* split = static_cast<VylSplitStringU16*>(text_);
        if ((editFlags_ & NoWordWrap) || !font_) {
            split->splitLines();
        } else {
            split->wrap(font_, textStyle_, contentWidth());
        }
    }
}

void VylUIEditText::derivePosition()
{
    if (!text_) {
        cursorIndex_ = 0;
        cursorPosition_.set(0, 0);
        return;
    }
    updateLines();
    uint32_t column = 0;
    uint32_t line = 0;
    // positionOfIndex may correct the index, so its result is stored back before the column and
    // line become x and y.
    cursorIndex_ = text_->positionOfIndex(cursorIndex_, &column, &line);
    cursorPosition_.set(static_cast<int32_t>(column), static_cast<int32_t>(line));
}

// Clamps the line into 0 to lineCount-1 (0 when there are no lines), then the column into 0 to
// that line's length. For example, with 3 lines, (12, 5) on a final line of length 4 becomes (4,
// 2).
void VylUIEditText::clampPosition()
{
    if (!text_) {
        cursorPosition_.set(0, 0);
        return;
    }
    updateLines();
    const uint32_t lines = text_->lineCount();
    int32_t line = cursorPosition_.y();
    if (lines == 0 || line < 0) {
        line = 0;
    } else if (static_cast<uint32_t>(line) >= lines) {
        line = static_cast<int32_t>(lines - 1);
    }
    const uint32_t length = text_->lineLength(static_cast<uint32_t>(line));
    int32_t column = cursorPosition_.x();
    if (column < 0) {
        column = 0;
    } else if (static_cast<uint32_t>(column) > length) {
        column = static_cast<int32_t>(length);
    }
    cursorPosition_.set(column, line);
}

// A text that is not split has one line starting at 0. The line is not range-checked here;
// indexFromPosition clamps it first.
uint32_t VylUIEditText::lineStart(uint32_t line) const
{
    if (!text_ || !text_->isSplit()) {
        return 0;
    }
    const VylSplitStringU16::Line* lines = static_cast<const VylSplitStringU16*>(text_)->lines();
    return lines ? lines[line].start : 0;
}

void VylUIEditText::indexFromPosition()
{
    clampPosition();
    cursorIndex_ = lineStart(static_cast<uint32_t>(cursorPosition_.y())) + static_cast<uint32_t>(cursorPosition_.x());
    markCursor();
}

void VylUIEditText::setCursorIndex(uint32_t index)
{
    cursorIndex_ = index;
    derivePosition();
    markCursor();
}

void VylUIEditText::setCursorPosition(int32_t column, int32_t line)
{
    cursorPosition_.set(column, line);
    indexFromPosition();
}

void VylUIEditText::computeCursorRect()
{
    if (!font_) {
        cursorRect_.setZero();
        return;
    }
    const float height = font_->lineHeight(textStyle_, false);
    cursorRect_.set(0.0f, 0.0f, CursorWidth, height);
    if (!text_) {
        return;
    }
    updateLines();
    const auto line = static_cast<uint32_t>(cursorPosition_.y());
    uint32_t length = 0;
    const uint16_t* units = text_->line(line, &length);
    const auto column = static_cast<uint32_t>(cursorPosition_.x());
    const float x = units ? font_->unitsWidth(units, column < length ? column : length, textStyle_, false) : 0.0f;
    const float y = font_->textHeight(text_, textStyle_, false, line + 1) - height;
    cursorRect_.setOrigin(x, y);
}

// Moves the scroll offset in textRect_ by the least amount that brings the cursor inside the
// content. The right or bottom overflow is tested before the left or top. For example, a content
// maxX of 200 and a cursor maxX of 230 give dx -30.
void VylUIEditText::keepCursorVisible()
{
    const VylRect2F content = contentFrame();
    VylRect2F cursor = cursorRect_;
    // cursorRect_ is relative to the text, so it is moved into view coordinates with the content
    // origin and the scroll offset.
    cursor.setOrigin(cursor.x() + content.x() + textRect_.x(), cursor.y() + content.y() + textRect_.y());
    if (content.containsRect(&cursor)) {
        return;
    }
    float dx = 0.0f;
    if (cursor.maxX() > content.maxX()) {
        dx = content.maxX() - cursor.maxX();
    } else if (cursor.x() < content.x()) {
        dx = content.x() - cursor.x();
    }
    float dy = 0.0f;
    if (cursor.maxY() > content.maxY()) {
        dy = content.maxY() - cursor.maxY();
    } else if (cursor.y() < content.y()) {
        dy = content.y() - cursor.y();
    }
    textRect_.setOrigin(textRect_.x() + dx, textRect_.y() + dy);
}

// Callers ensure font_ is set. On an axis where the text fits, the offset resets to 0, so a short
// text is never left scrolled.
void VylUIEditText::computeTextRect()
{
    const float width = font_->textWidth(text_, textStyle_, false);
    const float height = font_->textHeight(text_, textStyle_, false);
    textRect_.setSize(width, height);
    if (width <= contentWidth()) {
        textRect_.setX(0.0f);
    }
    if (height <= contentHeight()) {
        textRect_.setY(0.0f);
    }
}

void VylUIEditText::layoutSubviews()
{
    VylUIView::layoutSubviews();
    if (!text_) {
        return;
    }
    updateLines();
    derivePosition();
    if (font_) {
        computeTextRect();
    }
    // The cursor rect is recomputed only after markCursor emptied it, so scrolling happens once
    // per cursor move rather than on every layout.
    if (cursorRect_.size()->isEmpty()) {
        computeCursorRect();
        keepCursorVisible();
    }
    // Marks the cached vertices dirty so the next draw rebuilds them for the new layout.
    if (geometry_) {
        geometry_->setDirty();
    }
}

bool VylUIEditText::canBecomeFocused()
{
    return !isDisabled();
}

bool VylUIEditText::focusesOnClick()
{
    return isEnabled();
}

int32_t VylUIEditText::onFocusGained()
{
    VylUIControl::onFocusGained();
    // The event goes out only when the target's mask asks for it, and sendAction's result becomes
    // this method's result.
    return (eventMask() & EventFocusGained) ? sendAction(EventFocusGained, nullptr) : 0;
}

int32_t VylUIEditText::onFocusLost()
{
    VylUIControl::onFocusLost();
    return (eventMask() & EventFocusLost) ? sendAction(EventFocusLost, nullptr) : 0;
}

bool VylUIEditText::sizeToFit()
{
    if (!font_ || !text_ || !hasAnyFlag(SizeToFitBits)) {
        return false;
    }
    const VylRect2F content = contentFrame();
    VylRect2F fitted = content;
    if (hasAnyFlag(SizeWidthToFit)) {
        fitted.setWidth(font_->textWidth(text_, textStyle_, false));
    }
    if (hasAnyFlag(SizeHeightToFit)) {
        fitted.setHeight(font_->textHeight(text_, textStyle_, false));
    }
    // Answers true only when the rounded frame really changes.
    if (fitted.equalsRounded(&content)) {
        return false;
    }
    setContentFrame(&fitted);
    return true;
}

void VylUIEditText::drawContent(uint8_t state)
{
    // This runs before the null checks; computeCursorRect zeroes the rect when there is no font.
    if (cursorRect_.size()->isEmpty()) {
        computeCursorRect();
        keepCursorVisible();
    }
    if (!text_ || !font_) {
        return;
    }
    VylDrawTextStyle* style = vylStateTextStyle(textStyle_, state);
    const VylRect2F content = contentFrame();
    uint8_t bits = 0;
    const VylPoint2F anchor = vylTextAnchor(content, alignment_, &bits);
    // The cursor is drawn only while this view holds the focus, filled with the state's text
    // style; rectangles are flipped under a 2D camera.
    if (focusedView() == this) {
        VylRect2F cursor = cursorRect_;
        cursor.setOrigin(cursor.x() + content.x() + textRect_.x(), cursor.y() + content.y() + textRect_.y());
        VylPrimitiveDraw::drawRectWithStyle(&cursor, style, VylCamera::currentIs2D() != 0);
    }
    updateLines();
    VylSplitStringU16* split = text_->isSplit() ? static_cast<VylSplitStringU16*>(text_) : nullptr;
    // A single-line split text draws only its first line; restoreLines after the draw undoes the
    // limit.
    if (split && !isMultiLine()) {
        split->limitLines(1);
    }
    font_->drawTextScaled(text_, bits, style, geometry_, anchor.x() + textRect_.x(), anchor.y() + textRect_.y(),
                          1.0f, 1.0f);
    if (split) {
        split->restoreLines();
    }
}

void VylUIEditText::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    setDrawStyle(theme->style(VylUITheme::EditTextBackground));
    VylDrawTextStyle* style = theme->textStyle(VylUITheme::EditTextText);
    // Falls back to the label text style when the theme has no edit-text style.
    setTextStyle(style ? style : theme->textStyle(VylUITheme::LabelText));
    setFont(theme->font(VylUITheme::ProportionalMedium));
    if (recursive) {
        applyThemeToSubviews(theme);
    }
    setNeedsUpdate(true);
}

// Navigation and deletion keys never type. Return types only in a multi-line text, and only when
// its character is a line break or printable. Any other key types its character when it is
// printable, or when it is CR or LF in a multi-line text.
uint16_t VylUIEditText::typedCharacter(const VylKeyState* key) const
{
    const uint16_t c = key->character();
    switch (key->code()) {
    case KeyBackspace:
    case KeyDelete:
    case KeyUp:
    case KeyDown:
    case KeyRight:
    case KeyLeft:
    case KeyHome:
    case KeyEnd:
        return 0;
    case KeyReturn:
        return isMultiLine() && (isEditLineBreak(c) || isPrintable(c)) ? c : 0;
    default:
        return (isMultiLine() && isEditLineBreak(c)) || isPrintable(c) ? c : 0;
    }
}

// Answers 0 when allocation fails, the filter drops the character, the text is already full, or
// the target empties it; keyDown then tries editingKey.
int32_t VylUIEditText::insertCharacter(uint16_t character)
{
    VylRef<VylStringU16> typed(new (std::nothrow) VylStringU16(&character, 1));
    if (!typed) {
        return 0;
    }
    if (filter_) {
        typed->filter(filter_);
    }
    const uint32_t length = text_ ? text_->unitCount() : 0;
    if (typed->isEmpty() || length >= maxLength_) {
        return 0;
    }
    // The target may change the typed string, so it is checked again below.
    if (eventMask() & EventInsertText) {
        sendAction(EventInsertText, typed.get());
    }
    if (typed->isEmpty()) {
        return 0;
    }
    // A target that lengthened the text still stays within the maximum.
    const uint32_t room = maxLength_ - length;
    // For example, with maxLength_ 10, length 8, and a target that turned one unit into three,
    // room is 2 and one unit is cut.
    if (typed->unitCount() > room) {
        typed->removeRange(room, typed->unitCount() - room);
    }
    const uint32_t inserted = typed->unitCount();
    // The first character creates the text; a multi-line edit text gets a split string so that it
    // has lines.
    if (!text_) {
        replaceText(isMultiLine() ? new (std::nothrow) VylSplitStringU16(typed.get())
                                  : new (std::nothrow) VylStringU16(typed.get()));
        cursorIndex_ = 0;
    } else {
        text_->insertString(cursorIndex_, typed.get());
    }
    // Only an allocation failure of the new text leaves text_ null here.
    if (!text_) {
        return 0;
    }
    cursorIndex_ += inserted;
    changedText();
    derivePosition();
    markCursor();
    if (eventMask() & EventTextChanged) {
        sendAction(EventTextChanged, text_);
    }
    return 1;
}

// Every listed key answers 1 even when it changes nothing (Left at index 0, for example), so it
// counts as handled; other codes answer 0.
int32_t VylUIEditText::editingKey(uint32_t code)
{
    updateLines();
    const uint32_t length = text_ ? text_->unitCount() : 0;
    switch (code) {
    case KeyBackspace:
        if (cursorIndex_ > 0 && text_) {
            text_->removeRange(cursorIndex_ - 1, 1);
            --cursorIndex_;
            changedText();
            derivePosition();
            markCursor();
        }
        return 1;
    case KeyReturn:
        // In a single-line text, Return ends editing: it drops the focus and tells the target.
        if (!isMultiLine()) {
            changedText();
            setFocusedView(nullptr);
            if (eventMask() & EventEditingEnded) {
                sendAction(EventEditingEnded, nullptr);
            }
        }
        return 1;
    case KeyDelete:
        // The length is 0 without a text, so this check also guarantees text_ is set. The cursor
        // index stays, because the following units move into place.
        if (cursorIndex_ < length) {
            text_->removeRange(cursorIndex_, 1);
            changedText();
        }
        return 1;
    case KeyUp:
        if (cursorPosition_.y() > 0) {
            setCursorPosition(cursorPosition_.x(), cursorPosition_.y() - 1);
        }
        return 1;
    case KeyDown:
        // setCursorPosition clamps line+1 back to the last line when the cursor is already on it.
        if (text_ && static_cast<uint32_t>(cursorPosition_.y()) < text_->lineCount()) {
            setCursorPosition(cursorPosition_.x(), cursorPosition_.y() + 1);
        }
        return 1;
    case KeyRight:
        if (cursorIndex_ < length) {
            setCursorIndex(cursorIndex_ + 1);
        }
        return 1;
    case KeyLeft:
        if (cursorIndex_ > 0) {
            setCursorIndex(cursorIndex_ - 1);
        }
        return 1;
    case KeyHome:
        if (text_) {
            setCursorPosition(0, cursorPosition_.y());
        }
        return 1;
    case KeyEnd:
        if (text_) {
            // End puts the column at the current line's length, after its last unit.
            setCursorPosition(static_cast<int32_t>(text_->lineLength(static_cast<uint32_t>(cursorPosition_.y()))),
                              cursorPosition_.y());
        }
        return 1;
    default:
        return 0;
    }
}

int32_t VylUIEditText::keyDown(VylKeyState* key)
{
    if (!key) {
        return 0;
    }
    // The base control gets the key first; anything it handles is not typed or edited.
    if (VylUIControl::keyDown(key) > 0) {
        return 1;
    }
    const uint16_t character = typedCharacter(key);
    if (character != 0 && insertCharacter(character) > 0) {
        return 1;
    }
    return editingKey(key->code());
}

int32_t VylUIEditText::keyUp(VylKeyState* key)
{
    // Key releases are passed to the base control only; 1 when it handled them.
    return VylUIControl::keyUp(key) > 0 ? 1 : 0;
}
