#pragma once

#include <string>

#include "ui/dialogs/VylUIDialog.h"

class VylUIEditText;

// A dialog whose content is a single-line edit text. Its edit text starts
// with a maximum length of 0: the owner sets one before text can be typed.
class VylUIInputDialog : public VylUIDialog {
public:
    explicit VylUIInputDialog(uint8_t dialogFlags = 0, uint32_t viewFlags = 0);
    ~VylUIInputDialog() override;

    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;

    // The content view when it is an edit text, else null.
    VylUIEditText* editText() const;

    // The text of the edit text of the dialog at or above the view, or null.
    static VylStringU16* textOf(VylUIView* view);
    // That text as 8-bit text with escapes, empty without one.
    static std::string text8Of(VylUIView* view);
};
