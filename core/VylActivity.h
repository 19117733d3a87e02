#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylColor4F;
class VylKeyState;
class VylObjectUpdateManager;
class VylPointerInput;
class VylUIView;

// One screen of the application. At most one activity is current; the
// application runs its frame once per frame and forwards input and window
// notifications to it. The base frame clears the buffers, ticks the root
// view and runs the activity's update manager; subclasses draw after it.
class VylActivity : public VylObject {
public:
    enum Flags : uint8_t {
        ClearColor = 0x1,
        ClearDepth = 0x2,
        Started = 0x4,
        SkipNextFrame = 0x8,
    };

    VylActivity() = default;
    ~VylActivity() override;

    // Answers 0 when it drew, 1 when it skipped the frame.
    virtual int32_t frame(double dt);
    virtual void willUpdateViews();
    virtual void didUpdateViews();
    // Pointer events go to the root view while its interaction is enabled;
    // 1 when it handled them.
    virtual int32_t mouseMoved(VylPointerInput* pointer);
    virtual int32_t mouseDown(uint8_t button, VylPointerInput* pointer);
    virtual int32_t mouseDragged(uint8_t button, VylPointerInput* pointer);
    virtual int32_t mouseUp(uint8_t button, VylPointerInput* pointer);
    virtual int32_t keyDown(VylKeyState* key);
    virtual int32_t keyUp(VylKeyState* key);
    virtual int32_t keyOther(VylKeyState* key);
    virtual int32_t platformNotification1();
    virtual int32_t platformNotification2();
    virtual int32_t windowActivated();
    virtual int32_t windowDeactivated();
    // Re-applies a display-following camera and marks the views for layout.
    virtual void screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                               float newScale);
    virtual int32_t start(bool firstTime);
    virtual int32_t stop();

    // The current activity, held with one reference.
    static VylActivity* current();
    // Stops and releases the old activity, then starts the new one (null
    // leaves none). The same activity changes nothing.
    static void setCurrent(VylActivity* activity);
    void makeCurrent() { setCurrent(this); }

    VylUIView* rootView() const { return rootView_; }
    // Retains the new root view and releases the old one.
    void setRootView(VylUIView* view);
    // The activity's update manager, made when missing and `create` is set.
    VylObjectUpdateManager* updateManager(bool create);
    void setUpdateManager(VylObjectUpdateManager* manager);

    void setClearColor(float red, float green, float blue, float alpha);
    const VylColor4F* clearColor() const { return clearColor_; }
    // Replaces the whole flag byte (started and skip bits too) and derives
    // the clear mask from bits 1 and 2.
    void setClearFlags(uint8_t flags);
    uint8_t flags() const { return flags_; }
    uint32_t clearMask() const { return clearMask_; }
    bool isStarted() const { return (flags_ & Started) != 0; }
    void skipNextFrame() { flags_ |= SkipNextFrame; }

    // Lays the root view out until it is stable, then draws it.
    void drawViews();

private:
    VylUIView* rootView_ = nullptr;
    VylObjectUpdateManager* updateManager_ = nullptr;
    VylColor4F* clearColor_ = nullptr;
    uint32_t clearMask_ = 0;
    uint8_t flags_ = SkipNextFrame;
};
