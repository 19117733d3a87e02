/*
 * Runs one screen's frame and passes pointer input to its root view. A frame clears the buffers
 * chosen by the clear flags, ticks the view tree, then runs the activity's update manager. A
 * file-scope pointer holds the current activity, which setCurrent retains, starts, stops and
 * releases. One flag byte holds the clear bits, the started mark and the one-shot frame skip.
 */
#include "core/VylActivity.h"

#include <GL/gl.h>

#include <new>

#include "core/VylDeviceInfo.h"
#include "core/VylHeld.h"
#include "core/VylObjectUpdateManager.h"
#include "graphics3d/VylCamera.h"
#include "math/VylColor4F.h"
#include "ui/VylUIView.h"

namespace {

VylActivity* currentActivity = nullptr;

// Offers a pointer event to the root view. The root is held for the event:
// an action it runs may replace it or close it.
template <class Offer>
int32_t offerToRoot(VylUIView* rootView, Offer offer)
{
    // The extra reference keeps the view alive while the offer runs; only a positive answer
    // counts, so negative results become 0.
    auto root = VylRef<VylUIView>::retained(rootView);
    return root && root->isInteractionEnabled() && offer(root.get()) > 0 ? 1 : 0;
}

}  // namespace

VylActivity::~VylActivity()
{
    VylObject::releaseObject(rootView_);
    VylObject::releaseObject(updateManager_);
    delete clearColor_;
}

int32_t VylActivity::frame(double dt)
{
    // New activities start with this bit set, so their first frame only clears it and answers 1,
    // drawing nothing.
    if (flags_ & SkipNextFrame) {
        flags_ &= static_cast<uint8_t>(~SkipNextFrame);
        return 1;
    }
    // With neither clear bit set nothing is cleared; without a stored colour the clear is opaque
    // black.
    if (clearMask_ != 0) {
        if (clearColor_) {
            glClearColor(clearColor_->red(), clearColor_->green(), clearColor_->blue(), clearColor_->alpha());
        } else {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        }
        GLboolean depthWrites = GL_TRUE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        // A depth clear needs depth writes; they stay on afterwards.
        if ((clearMask_ & GL_DEPTH_BUFFER_BIT) && !depthWrites) {
            glDepthMask(GL_TRUE);
        }
        glClear(clearMask_);
    }
    if (rootView_) {
        rootView_->tickTree(dt);
    }
    if (updateManager_) {
        updateManager_->update(this, dt);
    }
    return 0;
}

void VylActivity::willUpdateViews()
{
}

void VylActivity::didUpdateViews()
{
}

int32_t VylActivity::mouseMoved(VylPointerInput* pointer)
{
    return offerToRoot(rootView_, [&](VylUIView* root) { return root->mouseMoved(pointer); });
}

int32_t VylActivity::mouseDown(uint8_t button, VylPointerInput* pointer)
{
    return offerToRoot(rootView_, [&](VylUIView* root) { return root->mouseDown(button, pointer); });
}

int32_t VylActivity::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    return offerToRoot(rootView_, [&](VylUIView* root) { return root->mouseDragged(button, pointer); });
}

int32_t VylActivity::mouseUp(uint8_t button, VylPointerInput* pointer)
{
    return offerToRoot(rootView_, [&](VylUIView* root) { return root->mouseUp(button, pointer); });
}

int32_t VylActivity::keyDown(VylKeyState*)
{
    return 0;
}

int32_t VylActivity::keyUp(VylKeyState*)
{
    return 0;
}

int32_t VylActivity::keyOther(VylKeyState*)
{
    return 0;
}

int32_t VylActivity::platformNotification1()
{
    return 0;
}

int32_t VylActivity::platformNotification2()
{
    return 0;
}

int32_t VylActivity::windowActivated()
{
    return 0;
}

int32_t VylActivity::windowDeactivated()
{
    return 0;
}

void VylActivity::screenResized(float, float, float, float, float, float)
{
    // The sizes are unused here. Marking the root makes the next drawViews lay the tree out again.
    VylCamera* camera = VylCamera::current();
    if (camera && camera->autoApply()) {
        camera->applyToDevice();
    }
    if (rootView_) {
        rootView_->setNeedsUpdateTree(true);
    }
}

int32_t VylActivity::start(bool)
{
    return 0;
}

int32_t VylActivity::stop()
{
    return 0;
}

VylActivity* VylActivity::current()
{
    return currentActivity;
}

void VylActivity::setCurrent(VylActivity* activity)
{
    if (activity == currentActivity) {
        return;
    }
    // Retained first: the old activity may hold the only other reference.
    if (activity) {
        activity->retain();
    }
    if (VylActivity* old = currentActivity) {
        // The old activity is stopped while still current, and the pointer is nulled before its
        // release.
        old->stop();
        currentActivity = nullptr;
        VylObject::releaseObject(old);
    }
    if (!activity) {
        return;
    }
    currentActivity = activity;
    // An activity started earlier, replaced and made current again gets start(false); only a first
    // start that leaves it current sets Started.
    if (activity->flags_ & Started) {
        activity->start(false);
        return;
    }
    activity->start(true);
    // A start that made another activity current may have released this one.
    if (currentActivity == activity) {
        activity->flags_ |= Started;
    }
}

void VylActivity::setRootView(VylUIView* view)
{
    VylHeld::replace(rootView_, view);
}

VylObjectUpdateManager* VylActivity::updateManager(bool create)
{
    if (!updateManager_ && create) {
        updateManager_ = new (std::nothrow) VylObjectUpdateManager();
    }
    return updateManager_;
}

void VylActivity::setUpdateManager(VylObjectUpdateManager* manager)
{
    VylHeld::replace(updateManager_, manager);
}

void VylActivity::setClearColor(float red, float green, float blue, float alpha)
{
    if (!clearColor_) {
        clearColor_ = new (std::nothrow) VylColor4F(red, green, blue, alpha);
    } else {
        clearColor_->set(red, green, blue, alpha);
    }
}

void VylActivity::setClearFlags(uint8_t flags)
{
    // An unchanged byte keeps the cached mask. Example: 0x3 gives colour and depth bits, while 0x4
    // alone gives mask 0 and marks the activity started.
    if (flags == flags_) {
        return;
    }
    flags_ = flags;
    clearMask_ = 0;
    if (flags & ClearColor) {
        clearMask_ |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & ClearDepth) {
        clearMask_ |= GL_DEPTH_BUFFER_BIT;
    }
}

void VylActivity::drawViews()
{
    if (!rootView_) {
        return;
    }
    // A hidden root is not stretched and skips the hook. The hook may drop the root, so it is
    // checked again.
    if (!rootView_->isHidden() && rootView_->needsUpdate()) {
        rootView_->fillParent();
        willUpdateViews();
        if (!rootView_) {
            return;
        }
    }
    bool changed = false;
    // Layout repeats while updateTree reports a change, capped at MaxUpdatePasses so a restless
    // tree still draws.
    for (int pass = 0; pass < VylUIView::MaxUpdatePasses && rootView_->updateTree(); ++pass) {
        changed = true;
    }
    if (changed) {
        didUpdateViews();
        if (!rootView_) {
            return;
        }
    }

    VylDeviceInfo* info = VylDeviceInfo::instance();
    float scale = info ? info->pixelScale() : 1.0f;
    // Scaled drawing shifts by the root's full pixel height first; e.g. scale 2, outer height 300
    // and y 20 shift by -640.
    if (VylCamera::currentIs2D() && scale != 1.0f) {
        glPushMatrix();
        glTranslatef(0.0f, -(rootView_->outerHeight() + rootView_->y()) * scale, 0.0f);
        glScalef(scale, scale, 1.0f);
        rootView_->drawTree(nullptr, nullptr, 255);
        glPopMatrix();
    } else {
        rootView_->drawTree(nullptr, nullptr, 255);
    }
}
