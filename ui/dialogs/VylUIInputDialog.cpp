/*
 * Turns the dialog into one that asks for a line of text. Its content view is an edit text made in
 * the constructor. The edit text is found again by checking the content view's kind, since the
 * content can be replaced. Layout makes the edit text one text line tall before the base stacking
 * runs. The theme gives the edit text its own input-dialog styles. Static helpers read the typed
 * text from the dialog at or above any view.
 */
#include "ui/dialogs/VylUIInputDialog.h"

#include <new>

#include "math/VylMargins4F.h"
#include "ui/edit/VylUIEditText.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUIThemeFallback.h"

namespace {

constexpr uint32_t EditViewFlags = VylUIView::StretchHeight | VylUIView::FillParentWidth | VylUIView::ClipsChildren;
constexpr float EditPadding = 4.0f;

}  // namespace

VylUIInputDialog::VylUIInputDialog(uint8_t dialogFlags, uint32_t viewFlags) : VylUIDialog(dialogFlags, viewFlags)
{
    // The local reference drops its creation reference when the constructor ends. The retain taken
    // in setContentView then keeps the edit text.
    VylRef<VylUIEditText> edit(new (std::nothrow) VylUIEditText(VylUIEditText::CachesGeometry, EditViewFlags));
    if (edit) {
        edit->setMargins(VylMargins4F(0, 0, Spacing, Spacing));
        edit->setPadding(VylMargins4F(EditPadding, EditPadding, EditPadding, EditPadding));
        setContentView(edit.get());
    }
}

VylUIInputDialog::~VylUIInputDialog() = default;

VylUIEditText* VylUIInputDialog::editText() const
{
    VylUIView* content = contentView();
    // setContentView can replace the edit text with any view, so the kind is checked before the
    // cast.
    return content && content->kind() == VylUIEditText::KindEditText ? static_cast<VylUIEditText*>(content)
                                                                       : nullptr;
}

void VylUIInputDialog::layoutSubviews()
{
    VylUIEditText* edit = editText();
    if (edit && edit->font()) {
        // The height is set to one line of the current font and text style before the base layout
        // stacks the parts, so the buttons go below a line of the right height.
        edit->setContentHeight(edit->font()->lineHeight(edit->textStyle(), false));
    }
    VylUIDialog::layoutSubviews();
}

void VylUIInputDialog::applyTheme(VylUITheme* theme, bool recursive)
{
    if (!theme) {
        return;
    }
    // The non-recursive call styles only the message and the buttons. The loop below reaches the
    // other children and skips the edit text, so its own styles are not overwritten.
    applyDialogTheme(theme, false);
    VylUIEditText* edit = editText();
    if (edit) {
        using VylUIThemeFallback::style;
        using VylUIThemeFallback::textStyle;
        edit->setFont(theme->font(VylUITheme::ProportionalMedium));
        edit->setTextStyle(textStyle(theme, VylUITheme::InputDialogEditTextText, VylUITheme::EditTextText));
        edit->setDrawStyle(style(theme, VylUITheme::InputDialogEditTextBackground, VylUITheme::EditTextBackground));
    }
    if (recursive) {
        for (uint32_t i = 0; i < subviewCount(); ++i) {
            VylUIView* child = subviewAt(i);
            if (!isOwnPart(child) && child != edit) {
                child->applyTheme(theme, true);
            }
        }
    }
    setNeedsUpdate(true);
}

VylStringU16* VylUIInputDialog::textOf(VylUIView* view)
{
    // Works from any view inside the dialog, such as the button passed to a click action.
    VylUIView* dialog = view ? view->ancestorOfKind(KindDialog) : nullptr;
    VylUIView* content = dialog ? static_cast<VylUIDialog*>(dialog)->contentView() : nullptr;
    // Any dialog whose content is an edit text qualifies, not only an input dialog.
    if (!content || content->kind() != VylUIEditText::KindEditText) {
        return nullptr;
    }
    return static_cast<VylUIEditText*>(content)->text();
}

std::string VylUIInputDialog::text8Of(VylUIView* view)
{
    const VylStringU16* text = textOf(view);
    // Converts with escapes, and gives an empty string when there is no text.
    return text ? text->toText8(VylEntityFlags::Escapes) : std::string();
}
