#pragma once

#include <cstdint>
#include <functional>

#include "core/VylWeakRef.h"
#include "ui/VylUIView.h"

// The interactive view: a state byte that drawing hands to the draw style
// (normal, pressed, focused, disabled), presses, drags and releases inside
// its rectangle turned into state changes, and chosen events reported to a
// weakly held target through an action.
class VylUIControl : public VylUIView {
public:
    // Event bits; the same value is passed to the action as the event.
    enum Event : uint16_t {
        EventPress = 1,
        EventClick = 2,
        EventDrag = 4,
        EventFocusGained = 8,
        EventFocusLost = 16,
        EventInsertText = 32,
        EventTextChanged = 64,
        EventEditingEnded = 128,
        EventKeyDown = 256,
        EventKeyUp = 512,
    };
    enum State : uint8_t {
        StateDisabled = 0,
        StatePressed = 1,
        StateFocused = 2,
    };
    static constexpr uint8_t KindControl = 6;

    // Called with the live target, the control, the event bit and its data.
    using Action = std::function<int32_t(VylObject* target, VylUIControl* control, uint16_t event, void* data)>;

    explicit VylUIControl(uint32_t flags = 0);
    VylUIControl(const VylRect2F& frame, uint32_t flags = 0);
    ~VylUIControl() override;

    int32_t onFocusGained() override;
    int32_t onFocusLost() override;
    bool isEnabled() override;
    void setState(uint8_t state) override;
    uint8_t state() override { return state_; }
    bool isDisabled() override { return state_ == StateDisabled; }
    uint8_t kind() override { return KindControl; }
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override;
    int32_t mouseUp(uint8_t button, VylPointerInput* pointer) override;
    int32_t mouseDragged(uint8_t button, VylPointerInput* pointer) override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t keyUp(VylKeyState* key) override;

    // Hooks of the pointer handling, empty here.
    virtual void onPress();
    virtual void onDrag();
    virtual void onRelease();

    // The target is held weakly: a destroyed target silences the control.
    void setTarget(VylObject* target, Action action, uint16_t eventMask);
    // The usual form: a member function of the target's class.
    template <class T>
    void setTarget(T* target, int32_t (T::*method)(VylUIControl*, uint16_t, void*), uint16_t eventMask)
    {
        setTarget(target,
                  [method](VylObject* object, VylUIControl* control, uint16_t event, void* data) {
                      return (static_cast<T*>(object)->*method)(control, event, data);
                  },
                  eventMask);
    }
    void clearTarget();
    VylObject* target() const { return VylWeakRef::target(target_); }
    uint16_t eventMask() const { return eventMask_; }
    // 0 without a live target or action, else the action's answer.
    int32_t sendAction(uint16_t event, void* data);

    void disable() { setState(StateDisabled); }
    void enable();

    // The pointer at (x, y) in display coordinates; above 0 means handled.
    int32_t handlePress(float x, float y);
    int32_t handleDrag(float x, float y);
    int32_t handleRelease(float x, float y);

private:
    bool hits(float x, float y) const;

    uint8_t state_ = StateNormal;
    VylWeakRef* target_ = nullptr;
    Action action_;
    uint16_t eventMask_ = 0;
};
