#pragma once

#include <cstdint>

#include "math/VylSize2F.h"
#include "ui/controls/VylUIControl.h"

class VylFont;
class VylGraphicData;
class VylUILabel;

// A control with a label and one image per checked state that toggles on
// each click. Its images come from the theme current when it is built.
class VylUICheckBox : public VylUIControl {
public:
    enum Bits : uint8_t {
        HasLabel = 1,
        HasImages = 2,
        Checked = 4,
    };
    enum Tag : uint32_t {
        TagCheckedImage = 1,
        TagUncheckedImage = 2,
        TagLabel = 3,
    };
    // What setChecked answers.
    enum CheckResult : int32_t {
        Unchanged = 0,
        BecameUnchecked = 1,
        BecameChecked = 2,
    };
    static constexpr uint8_t KindCheckBox = 10;
    // The gap beside the image when the label has no font.
    static constexpr float kDefaultGap = 4.0f;

    explicit VylUICheckBox(const VylRect2F& frame);
    explicit VylUICheckBox(uint8_t parts, uint32_t flags = 0);
    ~VylUICheckBox() override;

    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindCheckBox; }
    // A click toggles the box before the click action runs.
    void onRelease() override;

    void setup(uint8_t parts);
    bool isChecked() const { return (bits_ & Checked) != 0; }
    // 1 checks an unchecked box (2), 0 unchecks a checked one (1); anything
    // else changes nothing (0).
    int32_t setChecked(int32_t value);
    // Shows the image of the current state and hides the other.
    void updateImages();

    // -1 for a null image or a tag other than the two image tags, 1 when the
    // part exists, else 0.
    int32_t addImage(VylGraphicData* image, uint32_t tag, uint8_t imageFlags);
    int32_t addLabel(VylFont* font, uint16_t labelFlags);
    // Both images before the label.
    void orderParts();

    VylUILabel* label() const;
    VylUILabel* labelForChange();
    VylUIView* partForChange(uint32_t tag);
    // The image part stops sizing itself and takes the size; nothing
    // without that part.
    void setImageSize(uint32_t tag, const VylSize2F& size);
    void setImagesSize(const VylSize2F& size);

private:
    uint8_t bits_ = 0;
};
