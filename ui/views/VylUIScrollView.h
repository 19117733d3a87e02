#pragma once

#include <cstdint>

#include "ui/VylUIView.h"

class VylUISlider;

// Shows a part of one larger content view: keeps its position within
// limits, scrolls by offset or fraction, makes slider bars for the
// scrollable directions and follows them, and may scroll by dragging.
class VylUIScrollView : public VylUIView {
public:
    enum ScrollFlags : uint8_t {
        HorizontalOff = 1,
        VerticalOff = 2,
        PressedInContent = 4,
        DragScrolling = 8,
        BarsWanted = 16,
        DragAllowed = 32,
    };
    static constexpr uint8_t KindScrollView = 5;
    static constexpr float BarThickness = 14.0f;

    explicit VylUIScrollView(uint32_t flags = 0);
    VylUIScrollView(const VylRect2F& frame, uint32_t flags = 0);
    ~VylUIScrollView() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    void layoutSubviews() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindScrollView; }
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override;
    int32_t mouseUp(uint8_t button, VylPointerInput* pointer) override;
    int32_t mouseDragged(uint8_t button, VylPointerInput* pointer) override;

    // The old content and both bars go; bars are made anew for the new content.
    void setContentView(VylUIView* content);
    VylUIView* contentView() const { return content_; }
    VylUIView* setContentNeedsUpdate();

    void setHorizontalScrolling(bool on);
    void setVerticalScrolling(bool on);
    bool isHorizontalScrollingEnabled() const { return (scrollFlags_ & HorizontalOff) == 0; }
    bool isVerticalScrollingEnabled() const { return (scrollFlags_ & VerticalOff) == 0; }
    void setBarsWanted(bool wanted);
    bool barsWanted() const { return (scrollFlags_ & BarsWanted) != 0; }
    void setDragScrolling(bool allowed);
    bool isDragScrolling() const { return (scrollFlags_ & DragAllowed) != 0; }
    VylUISlider* horizontalBar() const { return bars_[0]; }
    VylUISlider* verticalBar() const { return bars_[1]; }

    // With `fraction` the value is a fraction of the range, else an offset.
    void scrollHorizontally(bool fraction, float value);
    void scrollVertically(bool fraction, float value);
    float horizontalScroll(bool fraction) const;
    float verticalScroll(bool fraction) const;

    // 1 when the position lies in the visible part of the content.
    int32_t hitTestContent(float x, float y);
    int32_t dragScroll(const VylPoint2F& delta, const VylPoint2F& total);

private:
    void createBars(bool replace);
    // Takes the bar out of the view and releases it.
    void removeBar(int axis);
    void scrollAxis(int axis, bool fraction, float value);
    float scrollOf(int axis, bool fraction) const;
    float rangeOf(int axis) const;
    bool axisEnabled(int axis) const { return (scrollFlags_ & (axis == 0 ? HorizontalOff : VerticalOff)) == 0; }
    void layoutBar(int axis, bool alone);

    VylUIView* content_ = nullptr;
    uint8_t scrollFlags_ = BarsWanted;
    VylUISlider* bars_[2] = {};
};
