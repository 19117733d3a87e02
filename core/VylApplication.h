#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VylObject.h"
#include "math/VylPoint2I.h"

class VylKeyState;
class VylObjectUpdateManager;
class VylPointerInput;

// The one application object. The platform calls its frame once per tick,
// its input operations as messages arrive and its window notifications
// around display changes. It computes the frame's elapsed time, applies
// requested state changes at the start of a later frame, keeps the pointer
// state and runs its own update manager after the current activity.
class VylApplication : public VylObject {
public:
    enum RequestFlags : uint8_t {
        LeaveOldState = 0x1,
        BlankFrame = 0x2,
        ZeroElapsedTime = 0x4,
        Quit = 0x8,
    };

    VylApplication();
    ~VylApplication() override;

    // 0 something to present, 1 nothing to present, 2 finished.
    virtual int32_t frame();
    // Pointer events update the pointer state, then reach the current
    // activity; -1 when the button has no pointer record.
    virtual int32_t mouseMoved(const VylPoint2I& position);
    virtual int32_t mouseDown(uint8_t button, const VylPoint2I& position);
    virtual int32_t mouseUp(uint8_t button, const VylPoint2I& position);
    virtual int32_t mouseDragged(uint8_t button, const VylPoint2I& position);
    // Key events go to the focused view first, then to the current
    // activity; 1 when handled.
    virtual int32_t keyDown(VylKeyState* key);
    virtual int32_t keyUp(VylKeyState* key);
    virtual int32_t keyOther(VylKeyState* key);
    virtual int32_t start(const std::vector<std::string>& arguments);
    virtual int32_t stop();
    virtual int32_t platformNotification1();
    virtual int32_t platformNotification2();
    virtual int32_t windowActivated();
    virtual int32_t windowDeactivated();
    virtual int32_t willEnterFullscreen();
    virtual int32_t didEnterFullscreen();
    virtual int32_t willEnterWindow();
    virtual int32_t didEnterWindow();
    virtual void screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                               float newScale);
    // The next frame answers 2.
    virtual void quit();
    // Clears to opaque black and ends the frame.
    virtual void drawBlankFrame();
    virtual void enterState(int32_t state);
    virtual void exitState(int32_t state);

    static VylApplication* instance();

    // Takes effect at the start of a later frame; flags are combined.
    void requestState(int32_t state, uint8_t flags);
    int32_t state() const { return state_; }
    int32_t requestedState() const { return requestedState_; }
    uint8_t requestFlags() const { return requestFlags_; }
    void setBlankFrameFlag() { requestFlags_ |= BlankFrame; }
    void clearBlankFrameFlag() { requestFlags_ &= static_cast<uint8_t>(~BlankFrame); }
    bool isBlankFrameFlagClear() const { return (requestFlags_ & BlankFrame) == 0; }
    void setZeroElapsedTime(bool zero);

    double previousFrameTime() const { return previousFrameTime_; }
    double frameTime() const { return frameTime_; }
    double frameDelta() const { return frameDelta_; }
    uint16_t applicationId() const { return applicationId_; }
    void setApplicationId(uint16_t id) { applicationId_ = id; }

    // The application's update manager, made when missing and `create` is set.
    VylObjectUpdateManager* updateManager(bool create);
    void releaseUpdateManager();

    VylPointerInput* pointerInput() const { return pointerInput_; }
    // Takes ownership; an earlier pointer state is cleared and deleted.
    void setPointerInput(VylPointerInput* input);

private:
    void applyPendingState();

    double previousFrameTime_ = 0.0;
    double frameTime_ = 0.0;
    double frameDelta_ = 0.0;
    bool hadFrame_ = false;
    uint16_t applicationId_ = 0;
    uint8_t requestFlags_ = 0;
    int32_t state_ = 0;
    int32_t requestedState_ = 0;
    VylPointerInput* pointerInput_ = nullptr;
    VylObjectUpdateManager* updateManager_ = nullptr;
};
