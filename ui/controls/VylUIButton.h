#pragma once

#include <cstdint>

#include "math/VylSize2F.h"
#include "ui/controls/VylUIControl.h"

class VylFont;
class VylTexture;
class VylUIImage;
class VylUILabel;

// A control with an optional label and an optional image, laid out side by
// side in a row, stacked in a column, or filling the button alone.
class VylUIButton : public VylUIControl {
public:
    enum Parts : uint16_t {
        PartLabel = 1,
        PartImage = 2,
    };
    enum Tag : uint32_t {
        TagImage = 1,
        TagLabel = 2,
    };
    static constexpr uint8_t KindButton = 7;

    VylUIButton();
    explicit VylUIButton(const VylRect2F& frame);
    VylUIButton(uint16_t parts, uint32_t flags);
    VylUIButton(const VylRect2F& frame, uint16_t parts, uint32_t flags);
    ~VylUIButton() override;

    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindButton; }

    uint16_t parts() const { return parts_; }
    VylUILabel* label() const;
    VylUIImage* image() const;
    // The part after marking it and the button; null (nothing marked) when missing.
    VylUILabel* labelForChange();
    VylUIImage* imageForChange();

    // 1 when the part exists, else 0 once it is made.
    int32_t addImage(VylTexture* texture, uint8_t imageFlags);
    int32_t addLabel(VylFont* font, uint16_t labelFlags);
    // The image before the label: laid out first in a row, drawn under it.
    void orderParts();
    // On a bitmap image part; any other image part is replaced by one.
    void setImageTexture(VylTexture* texture);
    // The image part stops sizing itself and takes the size; nothing
    // without an image part.
    void setImageSize(const VylSize2F& size);

private:
    void addParts(uint16_t parts);

    uint16_t parts_ = 0;
};
