/*
 * Lays out a dialog from up to three parts stacked top to bottom: a message label, a content view
 * from the caller, and a row of buttons. The label and the row are made on first use. Each of the
 * three is added as a subview, and the field's own reference is released in the destructor. Its
 * width limits are shares of the display's logical size, taken once in the constructor. sizeToFit
 * applies the minimum width and widens the dialog for a tall message. The theme is applied to the
 * dialog's own parts, and the recursive pass goes only to the other children.
 */
#include "ui/dialogs/VylUIDialog.h"

#include <new>
#include <utility>

#include "core/VylDeviceInfo.h"
#include "math/VylMargins4F.h"
#include "ui/controls/VylUIButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUIThemeFallback.h"

namespace {

// The message label caches its geometry.
constexpr uint16_t MessageLabelFlags = VylUILabel::CachesGeometry;
// The message fills the dialog's width and fits its height to the wrapped text.
constexpr uint32_t MessageViewFlags =
    VylUIView::FillParentWidth | VylUIView::SizeHeightToFit | VylUIView::ClipsChildren;
// The button row lays its buttons out in a row and fits itself to them.
constexpr uint32_t ButtonRowFlags =
    VylUIView::Row | VylUIView::SizeWidthToFit | VylUIView::SizeHeightToFit | VylUIView::ClipsChildren;
constexpr uint32_t ButtonFlags = VylUIView::SizeWidthToFit | VylUIView::SizeHeightToFit | VylUIView::ClipsChildren;
constexpr float Padding = 4.0f;

}  // namespace

VylUIDialog::VylUIDialog(uint8_t dialogFlags, uint32_t viewFlags)
    : VylUIView(viewFlags), dialogFlags_(dialogFlags)
{
    // The dialog flags are added on top of whatever view flags the caller gave.
    setFlags(DialogViewFlags);
    setPadding(VylMargins4F(Padding, Padding, Padding, Padding));
    const VylDeviceInfo* device = VylDeviceInfo::instance();
    // On a display 1000 units wide, the minimum width is 400 and the maximum width is 600. The
    // maximum height is 0.9 of the display height.
    minimumWidth_ = MinimumWidthShare * device->logicalWidth();
    setMaximumWidth(MaximumWidthShare * device->logicalWidth());
    setMaximumHeight(MaximumHeightShare * device->logicalHeight());
}

VylUIDialog::~VylUIDialog()
{
    // These balance the creation references of the label and the row, and the retain taken in
    // setContentView.
    VylObject::releaseObject(buttonRow_);
    VylObject::releaseObject(messageLabel_);
    VylObject::releaseObject(contentView_);
}

VylUILabel* VylUIDialog::ensureMessageLabel()
{
    if (!messageLabel_) {
        messageLabel_ = new (std::nothrow) VylUILabel(MessageLabelFlags, MessageViewFlags);
        if (messageLabel_) {
            messageLabel_->setMaxLines(0);
            // The field keeps the creation reference, and the label is also added as a subview.
            addSubview(messageLabel_);
        }
    }
    return messageLabel_;
}

void VylUIDialog::setMessage(const char* text, uint32_t entityFlags)
{
    if (VylUILabel* label = ensureMessageLabel()) {
        label->setText(text, entityFlags);
    }
    // The dialog is marked even when the label could not be made.
    setNeedsUpdate(true);
}

void VylUIDialog::setMessageString(const VylStringU16* string)
{
    if (VylUILabel* label = ensureMessageLabel()) {
        label->setString(string);
    }
    setNeedsUpdate(true);
}

VylUILabel* VylUIDialog::messageLabelForChange()
{
    // Null until setMessage or setMessageString has made the label.
    if (messageLabel_) {
        messageLabel_->setNeedsUpdate(true);
    }
    setNeedsUpdate(true);
    return messageLabel_;
}

void VylUIDialog::setContentView(VylUIView* view)
{
    // Setting the same view again is a no-op, which keeps the retains and releases balanced.
    if (view == contentView_) {
        return;
    }
    // The old content leaves the tree, and the retain taken for the field is released.
    if (contentView_) {
        removeSubview(contentView_);
        VylObject::releaseObject(contentView_);
    }
    contentView_ = view;
    if (view) {
        // This retain is undone when the view is replaced and in the destructor.
        view->retain();
        addSubview(view);
    }
    setNeedsUpdate(true);
}

VylUIButton* VylUIDialog::makeButton(uint32_t tag, VylObject* target, VylUIControl::Action action)
{
    // The row is made when the first button is added.
    if (!buttonRow_) {
        buttonRow_ = new (std::nothrow) VylUIView(ButtonRowFlags);
        if (!buttonRow_) {
            return nullptr;
        }
        addSubview(buttonRow_);
    }
    VylRef<VylUIButton> button(new (std::nothrow) VylUIButton(VylUIButton::PartLabel, ButtonFlags));
    if (!button) {
        return nullptr;
    }
    button->setMargins(VylMargins4F(8, 8, 2, 2));
    button->setPadding(VylMargins4F(12, 12, 6, 6));
    button->setTag(tag);
    // Without both a target and an action, the button is still added to the row but reports its
    // clicks nowhere.
    if (target && action) {
        button->setTarget(target, std::move(action), VylUIControl::EventClick);
    }
    buttonRow_->addSubview(button.get());
    return button.get();
}

void VylUIDialog::addButton(const char* text, uint32_t entityFlags, uint32_t tag, VylObject* target,
                            VylUIControl::Action action)
{
    VylUIButton* button = makeButton(tag, target, std::move(action));
    if (button && button->labelForChange()) {
        button->labelForChange()->setText(text, entityFlags);
    }
}

void VylUIDialog::addButtonString(const VylStringU16* string, uint32_t tag, VylObject* target,
                                  VylUIControl::Action action)
{
    VylUIButton* button = makeButton(tag, target, std::move(action));
    if (button && button->labelForChange()) {
        button->labelForChange()->setString(string);
    }
}

uint32_t VylUIDialog::buttonCount() const
{
    // Counts every subview of the row, including any that is not a button.
    return buttonRow_ ? buttonRow_->subviewCount() : 0;
}

VylUIButton* VylUIDialog::buttonAt(uint32_t index) const
{
    VylUIView* view = buttonRow_ ? buttonRow_->subviewAt(index) : nullptr;
    // The kind check makes any non-button view in the row give null.
    return view && view->kind() == VylUIButton::KindButton ? static_cast<VylUIButton*>(view) : nullptr;
}

int32_t VylUIDialog::close(VylUIView* view)
{
    // The dialog is found at the view itself or at any ancestor, so a button inside it can close
    // it.
    VylUIView* dialog = view ? view->ancestorOfKind(KindDialog) : nullptr;
    if (!dialog) {
        return -1;
    }
    if (dialog->parent()) {
        dialog->removeFromParent();
        return 1;
    }
    // A dialog with no parent is released directly, and the result is 0.
    VylObject::releaseObject(dialog);
    return 0;
}

void VylUIDialog::layoutSubviews()
{
    VylUIView::layoutSubviews();
    // The dialog sizes itself after its children filled its width, so a
    // new width has to reach them again (a message then wraps anew).
    for (VylUIView* part : {static_cast<VylUIView*>(messageLabel_), contentView_, buttonRow_}) {
        if (part && part->fillParent()) {
            part->setNeedsUpdate(true);
        }
    }
    // The parts stack downward with Spacing between them. A message whose outer bottom is 40 puts
    // the content at 46; content ending at 100 puts the button row at 106.
    float y = 0.0f;
    if (messageLabel_) {
        messageLabel_->setX(0.0f);
        y = messageLabel_->outerMaxY() + Spacing;
    }
    if (contentView_) {
        contentView_->setY(y);
        y = contentView_->outerMaxY() + Spacing;
    }
    if (buttonRow_) {
        buttonRow_->setY(y);
    }
}

bool VylUIDialog::sizeToFit()
{
    bool changed = VylUIView::sizeToFit();
    // The minimum and maximum widths apply only while a size-to-fit flag is set.
    if (!hasAnyFlag(SizeToFitBits)) {
        return changed;
    }
    if (minimumWidth_ > 0.0f && minimumWidth_ > frame().width()) {
        frameForChange().setWidth(minimumWidth_);
        changed = true;
    }
    // A message 200 wide and 160 tall is taller than 0.75 * 200 = 150, so the dialog jumps to its
    // maximum width and the message wraps into fewer lines.
    if (messageLabel_ && messageLabel_->outerWidth() > 0.0f && maximumWidth() > 0.0f &&
        maximumWidth() > frame().width() &&
        messageLabel_->outerHeight() > TallMessageShare * messageLabel_->outerWidth()) {
        frameForChange().setWidth(maximumWidth());
        return true;
    }
    return changed;
}

bool VylUIDialog::isOwnPart(const VylUIView* view) const
{
    // The content view is not counted, so the recursive theme pass still reaches it.
    return view == messageLabel_ || view == buttonRow_;
}

void VylUIDialog::applyDialogTheme(VylUITheme* theme, bool recursive)
{
    using VylUIThemeFallback::style;
    using VylUIThemeFallback::textStyle;
    // The fallback helpers get the dialog's own theme entry first and the general entry second.
    setDrawStyle(style(theme, VylUITheme::DialogBackground, VylUITheme::MainBackground));
    // The same font serves the message and every button label.
    VylFont* font = theme->font(VylUITheme::ProportionalMedium);
    if (messageLabel_) {
        messageLabel_->setTextStyle(theme->textStyle(VylUITheme::DialogMessageText));
        messageLabel_->setFont(font);
    }
    if (buttonRow_) {
        // The row is themed recursively first. Its background is then cleared, and each button is
        // restyled, so the dialog's button looks override what the recursive pass set.
        buttonRow_->applyTheme(theme, true);
        buttonRow_->setDrawStyle(nullptr);
        for (uint32_t i = 0; i < buttonRow_->subviewCount(); ++i) {
            VylUIView* view = buttonRow_->subviewAt(i);
            view->setDrawStyle(style(theme, VylUITheme::DialogButtonBackground, VylUITheme::ButtonBackground));
            // A non-button in the row still gets the button background above, but it has no label
            // to style.
            VylUIButton* button = buttonAt(i);
            VylUILabel* label = button ? button->labelForChange() : nullptr;
            if (label) {
                label->setTextStyle(textStyle(theme, VylUITheme::DialogButtonText, VylUITheme::ButtonText));
                label->setFont(font);
            }
        }
    }
    // The recursive pass reaches only children the dialog did not make itself, such as the content
    // view.
    if (recursive) {
        for (uint32_t i = 0; i < subviewCount(); ++i) {
            VylUIView* child = subviewAt(i);
            if (!isOwnPart(child)) {
                child->applyTheme(theme, true);
            }
        }
    }
    setNeedsUpdate(true);
}

void VylUIDialog::applyTheme(VylUITheme* theme, bool recursive)
{
    // A null theme leaves every style as it was.
    if (theme) {
        applyDialogTheme(theme, recursive);
    }
}
