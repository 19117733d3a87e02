#pragma once

#include <cstdint>
#include <vector>

#include "ui/controls/VylUIControl.h"

class VylFont;
class VylGraphicData;
class VylStringU16;
class VylUIImage;
class VylUILabel;

// A control that shows one item of a list of texts beside an image and
// moves to the next item on each click, back to the first after the last.
// Its image comes from the theme current when it is built.
class VylUICycleButton : public VylUIControl {
public:
    enum Tag : uint32_t {
        TagImage = 1,
        TagLabel = 2,
    };
    static constexpr uint8_t KindCycleButton = 12;
    // A row of left-aligned, vertically centred parts.
    static constexpr uint32_t kOwnFlags = Row | ChildrenLeft | ChildrenCenterY;
    // The image stretches both ways, centred vertically.
    static constexpr uint32_t kImageFlags = StretchWidth | StretchHeight | SelfCenterY;
    // The image's side against the label's line height.
    static constexpr float kImageScale = 0.8f;

    explicit VylUICycleButton(uint32_t flags = 0);
    ~VylUICycleButton() override;

    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindCycleButton; }
    // A click selects the next item.
    void onRelease() override;

    // -1 for null, 1 when the image exists, else 0.
    int32_t setImage(VylGraphicData* image, uint8_t imageFlags);
    void addLabel(VylFont* font, uint16_t labelFlags);
    // Appends the text as an item and answers select(selected index), so the
    // first item added is selected.
    int32_t addItem(const char* text, uint32_t entityFlags);
    // Clamps the index to the items (-1 when there are none) and shows it.
    int32_t select(int32_t index);
    int16_t selectedIndex() const { return selected_; }
    uint32_t itemCount() const { return static_cast<uint32_t>(items_.size()); }
    VylStringU16* itemAt(uint32_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    void releaseItems();

    VylUILabel* label() const;
    VylUIImage* image() const;
    VylUILabel* labelForChange();
    VylUIImage* imageForChange();

private:
    void setup();

    int16_t selected_ = -1;
    std::vector<VylStringU16*> items_;
};
