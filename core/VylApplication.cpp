/*
 * Drives the application's part of each frame and routes input to the current activity or the
 * focused view. A frame measures elapsed time, handles pending quit, zero-time, blank-frame and
 * state requests held in one flag byte, runs the activity's frame, then the application's own
 * update manager. Pointer events reach the activity only after the owned pointer state accepts
 * them.
 */
#include "core/VylApplication.h"

#include <GL/gl.h>

#include <new>

#include "core/VylActivity.h"
#include "core/VylFrameClock.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylPointerInput.h"
#include "platform/host/EndFrame.h"
#include "ui/VylUIKit.h"
#include "ui/VylUIView.h"

namespace {

// Set by every constructor and cleared only by the destructor of that same object.
VylApplication* sharedApplication = nullptr;

// Window and platform notifications go on to the current activity; the
// application itself always answers 0.
int32_t forwardToActivity(int32_t (VylActivity::*notification)())
{
    if (VylActivity* activity = VylActivity::current()) {
        (activity->*notification)();
    }
    return 0;
}

// Offers a key event to the focused view, held for the event: its action
// may take it out of its tree, or let go of its last reference.
template <class Offer>
int32_t offerToFocusedView(Offer offer)
{
    // Without a focused view the event counts as unhandled, so the caller falls through to the
    // activity.
    auto focused = VylRef<VylUIView>::retained(VylUIView::focusedView());
    return focused ? offer(focused.get()) : 0;
}

}  // namespace

VylApplication::VylApplication()
{
    sharedApplication = this;
}

VylApplication::~VylApplication()
{
    // These steps run before the shared pointer is cleared, so they still find this object as the
    // instance.
    VylUIKit::releaseFocusHolder();
    setPointerInput(nullptr);
    releaseUpdateManager();
    if (sharedApplication == this) {
        sharedApplication = nullptr;
    }
}

VylApplication* VylApplication::instance()
{
    return sharedApplication;
}

int32_t VylApplication::frame()
{
    double now = VylFrameClock::seconds();
    // The first frame has no earlier frame to measure from: it takes no time,
    // rather than the whole of the clock.
    frameDelta_ = hadFrame_ ? now - previousFrameTime_ : 0.0;
    // Example: readings 10.0 then 10.016 give deltas 0 and 0.016. Times are stored even on a
    // quitting frame.
    hadFrame_ = true;
    previousFrameTime_ = now;
    frameTime_ = now;

    if (requestFlags_ & Quit) {
        requestFlags_ &= static_cast<uint8_t>(~Quit);
        // A quit skips the activity frame, any state change and the update manager; the bit is
        // cleared so a later frame runs normally.
        return 2;
    }
    if (requestFlags_ & ZeroElapsedTime) {
        requestFlags_ &= static_cast<uint8_t>(~ZeroElapsedTime);
        frameDelta_ = 0.0;
    }
    int32_t result;
    if (requestFlags_ & BlankFrame) {
        // A blank frame replaces the activity's frame and postpones any pending state change; it
        // answers 0 because it drew.
        drawBlankFrame();
        requestFlags_ &= static_cast<uint8_t>(~BlankFrame);
        result = 0;
    } else {
        result = 1;
        applyPendingState();
        if (VylActivity* activity = VylActivity::current()) {
            result = activity->frame(frameDelta_);
        }
    }
    // Runs after the activity, also on blank frames, with the same possibly zeroed delta.
    if (updateManager_) {
        updateManager_->update(this, frameDelta_);
    }
    return result;
}

void VylApplication::applyPendingState()
{
    // 0 means no request, so state 0 can't be requested. A request for the current state is
    // ignored and stays stored.
    if (requestedState_ == 0 || requestedState_ == state_) {
        return;
    }
    int32_t oldState = state_;
    state_ = requestedState_;
    requestedState_ = 0;
    bool leaveOld = (requestFlags_ & LeaveOldState) != 0;
    // Example: state 3, requested 5 with LeaveOldState, runs exitState(3) then enterState(5).
    requestFlags_ &= static_cast<uint8_t>(~(LeaveOldState | BlankFrame));
    if (leaveOld) {
        exitState(oldState);
    }
    enterState(state_);
}

int32_t VylApplication::mouseMoved(const VylPoint2I& position)
{
    // A negative answer from the pointer state stops the event before the activity; with no
    // activity it counts as unhandled (0).
    if (!pointerInput_ || pointerInput_->pointerMoved(position) < 0) {
        return -1;
    }
    VylActivity* activity = VylActivity::current();
    return activity ? activity->mouseMoved(pointerInput_) : 0;
}

int32_t VylApplication::mouseDown(uint8_t button, const VylPoint2I& position)
{
    if (!pointerInput_ || pointerInput_->pointerDown(button, position) < 0) {
        return -1;
    }
    VylActivity* activity = VylActivity::current();
    return activity ? activity->mouseDown(button, pointerInput_) : 0;
}

int32_t VylApplication::mouseUp(uint8_t button, const VylPoint2I& position)
{
    if (!pointerInput_ || pointerInput_->pointerUp(button, position) < 0) {
        return -1;
    }
    VylActivity* activity = VylActivity::current();
    return activity ? activity->mouseUp(button, pointerInput_) : 0;
}

int32_t VylApplication::mouseDragged(uint8_t button, const VylPoint2I& position)
{
    if (!pointerInput_ || pointerInput_->pointerDragged(button, position) < 0) {
        return -1;
    }
    VylActivity* activity = VylActivity::current();
    return activity ? activity->mouseDragged(button, pointerInput_) : 0;
}

int32_t VylApplication::keyDown(VylKeyState* key)
{
    // A focused view answering above 0 consumes the key; otherwise the activity gets it.
    if (offerToFocusedView([key](VylUIView* focused) { return focused->keyDown(key); }) > 0) {
        return 1;
    }
    VylActivity* activity = VylActivity::current();
    return activity && activity->keyDown(key) > 0 ? 1 : 0;
}

int32_t VylApplication::keyUp(VylKeyState* key)
{
    if (offerToFocusedView([key](VylUIView* focused) { return focused->keyUp(key); }) > 0) {
        return 1;
    }
    VylActivity* activity = VylActivity::current();
    return activity && activity->keyUp(key) > 0 ? 1 : 0;
}

int32_t VylApplication::keyOther(VylKeyState* key)
{
    if (offerToFocusedView([key](VylUIView* focused) { return focused->keyChar(key); }) > 0) {
        return 1;
    }
    VylActivity* activity = VylActivity::current();
    return activity && activity->keyOther(key) > 0 ? 1 : 0;
}

int32_t VylApplication::start(const std::vector<std::string>&)
{
    return 0;
}

int32_t VylApplication::stop()
{
    return 0;
}

int32_t VylApplication::platformNotification1()
{
    return forwardToActivity(&VylActivity::platformNotification1);
}

int32_t VylApplication::platformNotification2()
{
    return forwardToActivity(&VylActivity::platformNotification2);
}

int32_t VylApplication::windowActivated()
{
    return forwardToActivity(&VylActivity::windowActivated);
}

int32_t VylApplication::windowDeactivated()
{
    return forwardToActivity(&VylActivity::windowDeactivated);
}

int32_t VylApplication::willEnterFullscreen()
{
    return 0;
}

int32_t VylApplication::didEnterFullscreen()
{
    return 0;
}

int32_t VylApplication::willEnterWindow()
{
    return 0;
}

int32_t VylApplication::didEnterWindow()
{
    return 0;
}

void VylApplication::screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                                   float newScale)
{
    if (VylActivity* activity = VylActivity::current()) {
        activity->screenResized(oldWidth, oldHeight, oldScale, newWidth, newHeight, newScale);
    }
}

void VylApplication::quit()
{
    requestFlags_ |= Quit;
}

void VylApplication::drawBlankFrame()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    host::endFrame();
}

void VylApplication::enterState(int32_t)
{
}

void VylApplication::exitState(int32_t)
{
}

void VylApplication::requestState(int32_t state, uint8_t flags)
{
    requestedState_ = state;
    // Flags are ORed into pending ones while the state replaces any earlier request, so an earlier
    // BlankFrame survives.
    requestFlags_ |= flags;
}

void VylApplication::setZeroElapsedTime(bool zero)
{
    if (zero) {
        requestFlags_ |= ZeroElapsedTime;
    } else {
        requestFlags_ &= static_cast<uint8_t>(~ZeroElapsedTime);
    }
}

VylObjectUpdateManager* VylApplication::updateManager(bool create)
{
    if (!updateManager_ && create) {
        updateManager_ = new (std::nothrow) VylObjectUpdateManager();
    }
    return updateManager_;
}

void VylApplication::releaseUpdateManager()
{
    VylObjectUpdateManager* manager = updateManager_;
    // Cleared before the release so code run during destruction finds no manager here.
    updateManager_ = nullptr;
    VylObject::releaseObject(manager);
}

void VylApplication::setPointerInput(VylPointerInput* input)
{
    // Setting the same object again must stop here, or it would be deleted while still stored.
    if (input == pointerInput_) {
        return;
    }
    if (pointerInput_) {
        pointerInput_->clear();
        delete pointerInput_;
    }
    pointerInput_ = input;
}
