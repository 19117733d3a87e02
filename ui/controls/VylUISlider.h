#pragma once

#include <cstdint>
#include <vector>

#include "core/VylWeakRef.h"
#include "ui/VylUIView.h"

class VylUIControl;

// A value from 0 at the start of a track to 1 at its end, shown by a handle
// child (tag 1). Listeners hear of changes through message 46 (horizontal)
// or 47 (vertical) with the value; the same messages set it.
class VylUISlider : public VylUIView {
public:
    enum SliderFlags : uint8_t {
        Horizontal = 1,
        Draggable = 2,
    };
    static constexpr uint8_t KindSlider = 11;
    static constexpr uint32_t HandleTag = 1;
    static constexpr uint16_t MessageHorizontalValue = 46;
    static constexpr uint16_t MessageVerticalValue = 47;
    // View flags of the handle in each orientation.
    static constexpr uint32_t HorizontalHandleFlags = SelfTop | FillParentHeight;
    static constexpr uint32_t VerticalHandleFlags = SelfLeft | FillParentWidth;

    explicit VylUISlider(uint32_t flags = 0);
    VylUISlider(const VylRect2F& frame, uint32_t flags = 0);
    ~VylUISlider() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindSlider; }
    int32_t mouseDragged(uint8_t button, VylPointerInput* pointer) override;

    // 1 when the value changed (tree marked, listeners told), else 0.
    int32_t setValue(float value);
    int32_t setValueMarking(bool mark, float value);
    float value() const { return value_; }
    int32_t setProportion(float proportion);
    float proportion() const { return proportion_; }
    void setHorizontal(bool horizontal);
    bool isHorizontal() const { return (flags_ & Horizontal) != 0; }
    void setDraggable(bool draggable);
    bool isDraggable() const { return (flags_ & Draggable) != 0; }
    VylUIControl* handle() const;

    void addListener(VylObject* listener);
    // -1 for null, 0 when not listed, 1 removed.
    int32_t removeListener(VylObject* listener);
    int32_t indexOfListener(VylObject* listener) const;
    int32_t removeAllListeners();

    // Moves the handle by `delta` once the drag since the press reaches a UI unit.
    void handleDrag(const VylPoint2F& delta, const VylPoint2F& total);

private:
    void buildHandle();
    void tellListeners();
    uint16_t valueMessage() const { return isHorizontal() ? MessageHorizontalValue : MessageVerticalValue; }

    uint8_t flags_ = Draggable;
    float value_ = 0.0f;
    float proportion_ = 0.0f;
    std::vector<VylWeakRef*> listeners_;
};
