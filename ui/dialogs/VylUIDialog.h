#pragma once

#include <cstdint>

#include "ui/VylUIView.h"
#include "ui/controls/VylUIControl.h"

class VylStringU16;
class VylUIButton;
class VylUILabel;

// A self-sizing box: a message on top, an optional content view below it
// and a row of buttons at the bottom, each reporting its click to a target.
// It centres itself inside its parent's content.
class VylUIDialog : public VylUIView {
public:
    static constexpr uint8_t KindDialog = 9;
    // Room between the message, the content and the buttons.
    static constexpr float Spacing = 6.0f;
    static constexpr uint32_t DialogViewFlags =
        AlignToDisplay | SelfCenterX | SelfCenterY | SizeWidthToFit | SizeHeightToFit | ClipsChildren;
    // Shares of the display's logical size.
    static constexpr float MinimumWidthShare = 0.4f;
    static constexpr float MaximumWidthShare = 0.6f;
    static constexpr float MaximumHeightShare = 0.9f;
    // A message taller than this share of its width widens the dialog.
    static constexpr float TallMessageShare = 0.75f;

    explicit VylUIDialog(uint8_t dialogFlags = 0, uint32_t viewFlags = 0);
    ~VylUIDialog() override;

    void layoutSubviews() override;
    bool sizeToFit() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindDialog; }

    void setMessage(const char* text, uint32_t entityFlags);
    void setMessageString(const VylStringU16* string);
    VylUILabel* messageLabel() const { return messageLabel_; }
    // Marks the label and the dialog; null before the first message.
    VylUILabel* messageLabelForChange();

    void setContentView(VylUIView* view);
    VylUIView* contentView() const { return contentView_; }

    // A button with the text and tag; with a target and an action it
    // reports its clicks there.
    void addButton(const char* text, uint32_t entityFlags, uint32_t tag, VylObject* target,
                   VylUIControl::Action action);
    void addButtonString(const VylStringU16* string, uint32_t tag, VylObject* target, VylUIControl::Action action);
    template <class T>
    void addButton(const char* text, uint32_t entityFlags, uint32_t tag, T* target,
                   int32_t (T::*method)(VylUIControl*, uint16_t, void*))
    {
        addButton(text, entityFlags, tag, target, memberAction(method));
    }
    uint32_t buttonCount() const;
    // Null past the row or for a view that is not a button.
    VylUIButton* buttonAt(uint32_t index) const;
    VylUIView* buttonRow() const { return buttonRow_; }

    float minimumWidth() const { return minimumWidth_; }
    uint8_t dialogFlags() const { return dialogFlags_; }

    // Closes the dialog at or above the view: 1 taken out of its parent, 0
    // released (it had no parent), -1 when there is no dialog.
    static int32_t close(VylUIView* view);

protected:
    // The dialog's own looks; the recursive flag reaches the other children.
    void applyDialogTheme(VylUITheme* theme, bool recursive);
    // True for the views the dialog makes itself.
    bool isOwnPart(const VylUIView* view) const;

    template <class T>
    static VylUIControl::Action memberAction(int32_t (T::*method)(VylUIControl*, uint16_t, void*))
    {
        return [method](VylObject* object, VylUIControl* control, uint16_t event, void* data) {
            return (static_cast<T*>(object)->*method)(control, event, data);
        };
    }

private:
    // The label, made and added when missing; null without memory.
    VylUILabel* ensureMessageLabel();
    // The new button in the row, or null without memory.
    VylUIButton* makeButton(uint32_t tag, VylObject* target, VylUIControl::Action action);

    VylUILabel* messageLabel_ = nullptr;
    VylUIView* contentView_ = nullptr;
    VylUIView* buttonRow_ = nullptr;
    float minimumWidth_ = 0.0f;
    uint8_t dialogFlags_ = 0;
};
