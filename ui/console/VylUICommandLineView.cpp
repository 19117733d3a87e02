/*
 * Builds the console from a scroll view and an edit field below it. The scroll view's content view
 * stacks one label per line in a column, and the field's editing-ended and key-down events come
 * back to keyAction. Submitting echoes the field as a command line and keeps a non-empty entry at
 * the front of the history. It then passes the text to the handler through a weak reference to its
 * target, clears the field and scrolls. The output and command text styles are held by the console
 * and shared by the line labels, so replacing one moves the lines that showed it.
 */
#include "ui/console/VylUICommandLineView.h"

#include <new>
#include <utility>

#include "core/VylHeld.h"
#include "core/VylKeyState.h"
#include "core/console/VylCommandLineController.h"
#include "math/VylMargins4F.h"
#include "ui/controls/VylUISlider.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUIThemeFallback.h"
#include "ui/views/VylUIScrollView.h"

namespace {

// The lines view stacks lines top down in a column as wide as the scroll view and grows in height
// with them; it starts marked for update.
constexpr uint32_t LinesViewFlags = VylUIView::ChildrenTop | VylUIView::Column | VylUIView::FillParentWidth |
                                    VylUIView::SizeHeightToFit | VylUIView::NeedsUpdate;
constexpr uint32_t ScrollViewFlags =
    VylUIView::SelfLeft | VylUIView::SelfTop | VylUIView::FillParentWidth | VylUIView::ClipsChildren;
constexpr uint32_t InputViewFlags =
    VylUIView::SelfBottom | VylUIView::StretchHeight | VylUIView::FillParentWidth | VylUIView::ClipsChildren;
constexpr uint8_t InputEditFlags = VylUIEditText::CachesGeometry | VylUIEditText::NoWordWrap;
constexpr uint16_t LineLabelFlags = VylUILabel::CachesGeometry | VylUILabel::NoTicker;
constexpr uint32_t LineViewFlags =
    VylUIView::SelfLeft | VylUIView::SelfTop | VylUIView::FillParentWidth | VylUIView::SizeHeightToFit;
constexpr uint8_t LineAlignment = 0x1;
constexpr uint16_t InputEvents = VylUIControl::EventKeyDown | VylUIControl::EventEditingEnded;
// Padding of the input field and the lines, in line heights.
constexpr float SidePadding = 0.32f;
constexpr float InputVerticalPadding = 0.12f;

}  // namespace

VylUICommandLineView::VylUICommandLineView()
{
    // The content view is held locally only until the scroll view takes it; the local reference
    // ends with the constructor.
    VylRef<VylUIView> content(new (std::nothrow) VylUIView(LinesViewFlags));
    scrollView_ = new (std::nothrow) VylUIScrollView(ScrollViewFlags);
    if (scrollView_) {
        scrollView_->setContentView(content.get());
        scrollView_->setHorizontalScrolling(false);
        scrollView_->setVerticalScrolling(true);
        scrollView_->setBarsWanted(true);
        addSubview(scrollView_);
    }
    // A failed allocation leaves that member null, and the methods below check for it before use.
    inputField_ = new (std::nothrow) VylUIEditText(InputEditFlags, InputViewFlags);
    if (inputField_) {
        inputField_->setMaxLength(InputMaxLength);
        addSubview(inputField_);
        inputField_->setTarget(this, &VylUICommandLineView::keyAction, InputEvents);
    }
}

// History entries were retained by rememberLine and are released here one by one.
VylUICommandLineView::~VylUICommandLineView()
{
    for (VylStringU16* entry : history_) {
        VylObject::releaseObject(entry);
    }
    history_.clear();
    VylWeakRef::drop(handlerTarget_);
    VylObject::releaseObject(scrollView_);
    VylObject::releaseObject(inputField_);
    VylObject::releaseObject(outputStyle_);
    VylObject::releaseObject(commandStyle_);
}

VylUIView* VylUICommandLineView::lines() const
{
    return scrollView_ ? scrollView_->contentView() : nullptr;
}

uint32_t VylUICommandLineView::lineCount() const
{
    return lines() ? lines()->subviewCount() : 0;
}

// A child that isn't a label gives null, so callers skip it.
VylUILabel* VylUICommandLineView::lineAt(uint32_t index) const
{
    VylUIView* view = lines() ? lines()->subviewAt(index) : nullptr;
    return view && view->kind() == VylUILabel::KindLabel ? static_cast<VylUILabel*>(view) : nullptr;
}

const VylStringU16* VylUICommandLineView::historyAt(uint32_t index) const
{
    return index < history_.size() ? history_[index] : nullptr;
}

void VylUICommandLineView::addLine(const char* text, uint32_t entityFlags)
{
    addLineText(text, entityFlags, false);
}

void VylUICommandLineView::addLineText(const char* text, uint32_t entityFlags, bool command)
{
    // A failed allocation gives null, which addLineString ignores.
    VylRef<VylStringU16> string(new (std::nothrow) VylStringU16(text, entityFlags));
    addLineString(string.get(), command);
}

void VylUICommandLineView::addLineString(const VylStringU16* string, bool command)
{
    VylUIView* content = lines();
    if (!string || !content) {
        return;
    }
    VylRef<VylUILabel> label(new (std::nothrow) VylUILabel(LineLabelFlags, LineViewFlags));
    if (!label) {
        return;
    }
    label->setMaxLines(0);
    label->setWordWrap(true);
    label->setClipsChildren(false);
    label->setAlignment(LineAlignment);
    label->setTextStyle(command ? commandStyle_ : outputStyle_);
    label->setFont(inputField_ ? inputField_->font() : nullptr);
    label->setString(string);
    content->addSubview(label.get());
    // Example: with the default limit of 32, adding the 33rd line removes the oldest, at index 0.
    if (content->subviewCount() > outputLineLimit_) {
        content->removeSubviewAt(0);
    }
    content->setNeedsUpdate(true);
    // scrollView_ isn't null here, since lines() returns a content view only through it.
    scrollView_->setNeedsUpdate(true);
}

void VylUICommandLineView::clear()
{
    if (lines()) {
        lines()->removeAllSubviews();
    }
}

void VylUICommandLineView::setCommandHandler(VylObject* target, CommandAction action)
{
    // The target is kept only through a weak reference block, taken before the old one is dropped.
    // A null target also clears the action, so no handler remains.
    VylWeakRef* block = target ? VylWeakRef::hold(target->weakRef()) : nullptr;
    VylWeakRef::drop(handlerTarget_);
    handlerTarget_ = block;
    handlerAction_ = target ? std::move(action) : CommandAction();
}

void VylUICommandLineView::setController(VylCommandLineController* controller)
{
    if (controller) {
        controller->setView(this);
    }
    // The lambda casts the live target back to the controller. A null controller leaves no
    // handler, since setCommandHandler drops the action with a null target.
    setCommandHandler(controller, [](VylObject* target, VylUICommandLineView*, const char* text) {
        static_cast<VylCommandLineController*>(target)->execute(text);
    });
}

// Returns 1 when the event was used. Up steps to an older entry and Down to a newer one, since the
// history is newest first.
int32_t VylUICommandLineView::keyAction(VylUIControl*, uint16_t event, void* data)
{
    if (event == VylUIControl::EventEditingEnded) {
        return submit();
    }
    if (event != VylUIControl::EventKeyDown || !data) {
        return 0;
    }
    switch (static_cast<const VylKeyState*>(data)->code()) {
    case VylUIEditText::KeyUp:
        return stepHistory(1);
    case VylUIEditText::KeyDown:
        return stepHistory(-1);
    default:
        return 0;
    }
}

void VylUICommandLineView::rememberLine(VylStringU16* text)
{
    // The history retains the caller's string and puts the newest entry at the front. Example:
    // with a limit of 32, the 32nd entry pushes the oldest out and 31 remain.
    text->retain();
    history_.insert(history_.begin(), text);
    // The limit counts the new entry, so the history keeps one fewer.
    if (history_.size() >= historyLimit_) {
        VylObject::releaseObject(history_.back());
        history_.pop_back();
    }
}

int32_t VylUICommandLineView::submit()
{
    // The handler may take this console out of its tree, which may hold its
    // last reference; the rest of the submission still needs it.
    auto self = VylRef<VylUICommandLineView>::retained(this);
    // Resetting to -1 makes the next Up step land on index 0, the newest entry.
    historyIndex_ = -1;
    if (!inputField_) {
        return 0;
    }
    // Held across the handler, which may change the field.
    auto text = VylRef<VylStringU16>::retained(inputField_->text());
    if (text) {
        // An empty line is echoed but not kept in the history.
        if (text->unitCount() > 0) {
            rememberLine(text.get());
        }
        addLineString(text.get(), true);
    }
    if (VylObject* target = VylWeakRef::target(handlerTarget_); target && handlerAction_) {
        // The handler's text is read from the field again, before the field is cleared.
        const std::string line = inputField_->textAsText8(VylEntityFlags::Escapes);
        handlerAction_(target, this, line.c_str());
    }
    inputField_->setString(nullptr);
    if (VylUIView* content = lines()) {
        content->setNeedsUpdate(true);
        // Updating the tree now gives the scroll view the new content height before it scrolls.
        content->updateTree();
        scrollView_->scrollVertically(true, 1.0f);
    }
    setFocusedView(inputField_);
    return 1;
}

int32_t VylUICommandLineView::stepHistory(int32_t step)
{
    if (history_.empty() || !inputField_) {
        return 0;
    }
    // The index is clamped to the entries. Example: with 3 entries and index -1, Up gives 0. Up at
    // 2 stays at 2 and Down at 0 stays at 0, so the field never returns to empty this way.
    int32_t index = historyIndex_ + step;
    const auto last = static_cast<int32_t>(history_.size()) - 1;
    index = index < 0 ? 0 : (index > last ? last : index);
    historyIndex_ = index;
    const VylStringU16* entry = history_[static_cast<size_t>(index)];
    inputField_->setString(entry);
    // The cursor goes after the last unit, so typing continues the recalled line.
    inputField_->setCursorIndex(entry->unitCount());
    return 1;
}

void VylUICommandLineView::restyleLines(const VylDrawTextStyle* from, VylDrawTextStyle* to, bool all)
{
    for (uint32_t i = 0; i < lineCount(); ++i) {
        VylUILabel* label = lineAt(i);
        if (label && (all || label->textStyle() == from)) {
            label->setTextStyle(to);
        }
    }
}

void VylUICommandLineView::setFont(VylFont* font)
{
    // The same font does nothing, and without an input field the lines keep their font too.
    if (!inputField_ || inputField_->font() == font) {
        return;
    }
    inputField_->setFont(font);
    // Padding follows the line height: with h 20 the field gets 6.4 on each side and 2.4 above and
    // below, and the lines get 6.4 on each side only. A null font gives zero padding.
    const float h = font ? font->lineHeight(inputField_->textStyle(), false) : 0.0f;
    inputField_->setPadding(VylMargins4F(SidePadding * h, SidePadding * h, InputVerticalPadding * h,
                                         InputVerticalPadding * h));
    if (lines()) {
        lines()->setPadding(VylMargins4F(SidePadding * h, SidePadding * h, 0.0f, 0.0f));
    }
    for (uint32_t i = 0; i < lineCount(); ++i) {
        if (VylUILabel* label = lineAt(i)) {
            label->setFont(font);
        }
    }
    setNeedsUpdate(true);
}

void VylUICommandLineView::replaceLineStyle(VylDrawTextStyle*& slot, VylDrawTextStyle* style)
{
    // A null style is ignored, so a slot can't be emptied here.
    if (!style || style == slot) {
        return;
    }
    // Held until the lines have moved off it.
    VylRef<VylDrawTextStyle> old(slot);
    // The slot takes its own reference to the new style, and the lines showing the old one move to
    // it.
    slot = style;
    style->retain();
    restyleLines(old.get(), style, false);
    setNeedsUpdate(true);
}

void VylUICommandLineView::setOutputTextStyle(VylDrawTextStyle* style)
{
    replaceLineStyle(outputStyle_, style);
}

void VylUICommandLineView::setCommandTextStyle(VylDrawTextStyle* style)
{
    replaceLineStyle(commandStyle_, style);
}

// Changes each existing style object in place rather than replacing it; a missing style is
// skipped.
void VylUICommandLineView::setTextScale(bool output, bool command, bool input, float scale)
{
    if (output && outputStyle_) {
        outputStyle_->setScale(scale);
    }
    if (command && commandStyle_) {
        commandStyle_->setScale(scale);
    }
    if (input && inputField_ && inputField_->textStyle()) {
        inputField_->textStyle()->setScale(scale);
    }
    setNeedsUpdate(true);
}

// The input field is one line high and the scroll view takes the rest: a content height of 300
// with a 30-high field leaves 270.
void VylUICommandLineView::layoutSubviews()
{
    VylUIView::layoutSubviews();
    if (!inputField_ || !scrollView_) {
        return;
    }
    if (VylFont* font = inputField_->font()) {
        inputField_->setContentHeight(font->lineHeight(inputField_->textStyle(), false));
    }
    scrollView_->setOuterHeight(contentHeight() - inputField_->outerHeight());
}

// Showing the console focuses its input field; hiding it drops focus only when the field has it.
void VylUICommandLineView::setHidden(int32_t mode)
{
    VylUIView::setHidden(mode);
    if (!inputField_) {
        return;
    }
    if (!isHidden()) {
        setFocusedView(inputField_);
    } else if (focusedView() == inputField_) {
        setFocusedView(nullptr);
    }
}

// The recursive flag is ignored, and each part is styled here. The slider track gets no style, and
// only its handle is drawn from the theme. Command and input text fall back to the output style.
void VylUICommandLineView::applyTheme(VylUITheme* theme, bool)
{
    if (!theme) {
        return;
    }
    using VylUIThemeFallback::style;
    using VylUIThemeFallback::textStyle;
    setDrawStyle(style(theme, VylUITheme::CommandLineBackground, VylUITheme::MainBackground));
    if (VylUISlider* bar = scrollView_ ? scrollView_->verticalBar() : nullptr) {
        bar->setDrawStyle(nullptr);
        if (VylUIControl* handle = bar->handle()) {
            handle->setDrawStyle(theme->style(VylUITheme::CommandLineSlider));
        }
    }
    VylHeld::replace(outputStyle_, textStyle(theme, VylUITheme::CommandLineText, VylUITheme::LabelText));
    VylDrawTextStyle* command = theme->textStyle(VylUITheme::CommandLineCommandText);
    VylHeld::replace(commandStyle_, command ? command : outputStyle_);
    if (inputField_) {
        VylDrawTextStyle* input = theme->textStyle(VylUITheme::CommandLineInputFieldText);
        inputField_->setTextStyle(input ? input : outputStyle_);
        inputField_->setDrawStyle(
            style(theme, VylUITheme::CommandLineInputFieldBackground, VylUITheme::MainBackground));
    }
    // Every line, command echoes included, takes the output style.
    restyleLines(nullptr, outputStyle_, true);
    setNeedsUpdate(true);
}
