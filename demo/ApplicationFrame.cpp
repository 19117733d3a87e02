/*
 * Draws each frame's overlays and handles the show's keys and display changes. frame runs the base
 * frame, then draws the screen fade and the frame counter over the scene in pixel projection, then
 * ends the frame. layoutOverlays sizes the counter text and the fader from the device's screen,
 * both at start and on every resize. keyDown finishes the show on Escape or Return, entering
 * fullscreen or a window hides or shows the pointer, and reportText collects device, camera,
 * reporter, fullscreen and sound mode for ReportText.
 */
#include "demo/Application.h"

#include <GL/gl.h>

#include <cstdio>

#include "core/VylDeviceInfo.h"
#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/ShowSettings.h"
#include "demo/report/ReportText.h"
#include "demo/timeline/ScreenFader.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "platform/host/EndFrame.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringU16.h"

namespace {

// The counter text is this share of the smaller screen side high.
constexpr float kCounterHeight = 0.035f;
// Left and top alignment of the counter text.
constexpr uint32_t kCounterAlignment = 1 | 8;
constexpr uint8_t kFrameKeyEscape = 27;
constexpr uint8_t kFrameKeyReturn = 13;

}  // namespace

void Application::updateCounterTextScale()
{
    const VylDeviceInfo* device = VylDeviceInfo::instance();
    // The negated test also rejects a zero or NaN font height, which would break the division
    // below.
    if (!counterStyle_ || !counterFont_ || !device || !(counterFont_->height() > 0.0f)) {
        return;
    }
    // For a 1920 by 1080 screen the side is 1080 and the text should be 37.8 px high; a font 24
    // high gets scale 1.575.
    const float side = device->screenWidth() < device->screenHeight() ? device->screenWidth() : device->screenHeight();
    counterStyle_->setScale(side * kCounterHeight / counterFont_->height());
}

void Application::layoutOverlays()
{
    if (ShowSettings::counterOn()) {
        updateCounterTextScale();
    }
    const VylDeviceInfo* device = VylDeviceInfo::instance();
    if (fader_ && device) {
        fader_->resize(device->screenWidth(), device->screenHeight());
    }
}

void Application::screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                                float newScale)
{
    VylApplication::screenResized(oldWidth, oldHeight, oldScale, newWidth, newHeight, newScale);
    layoutOverlays();
}

std::string Application::reportText(bool withSystem, bool withPerformance, bool withBlankLines) const
{
    ReportText::Inputs inputs;
    inputs.device = VylDeviceInfo::instance();
    inputs.camera = VylCamera::current();
    inputs.reporter = reporter_;
    const AppPreferences* preferences = AppPreferences::shared();
    inputs.fullscreen = preferences && preferences->isFullscreen();
    inputs.soundMode = ShowSettings::soundMode();
    return ReportText::compose(inputs, withSystem, withPerformance, withBlankLines);
}

int32_t Application::frame()
{
    const int32_t result = VylApplication::frame();
    // A nonzero base result skips the overlays and the end of the frame.
    if (result != 0) {
        return result;
    }
    drawOverlays();
    host::endFrame();
    return result;
}

void Application::drawOverlays()
{
    VylCamera* camera = VylCamera::current();
    // Depth writes and depth tests are off while the fader draws, so it covers the whole scene;
    // both are turned back on after.
    if (fader_ && !fader_->isHidden() && camera) {
        camera->applyPixelProjection();
        VylDrawStyle::applyBlending(VylBlending::Alpha);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        fader_->draw();
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }
    // The counter is drawn only when the reporter's update returns a positive value and it has an
    // fps counter, which only the counter option turns on.
    if (reporter_ && reporter_->update(this, frameDelta()) > 0 && reporter_->fpsCounter()) {
        drawCounter();
    }
}

void Application::drawCounter()
{
    VylCamera* camera = VylCamera::current();
    if (!camera || !counterFont_ || !counterText_ || !counterStyle_) {
        return;
    }
    camera->applyPixelProjection();
    glDisable(GL_DEPTH_TEST);
    VylDrawStyle::applyBlending(VylBlending::Alpha);
    // 15 bytes hold "9999.9 fps" with room to spare; snprintf cuts longer values instead of
    // writing past the buffer.
    char text[15];
    std::snprintf(text, sizeof text, "%.1f fps", double(reporter_->fpsCounter()->fps));
    counterText_->setText(text, 0);
    // Aligned left and top, 2 px in from the corner.
    counterFont_->drawTextAt(counterText_, kCounterAlignment, counterStyle_, nullptr, 2.0f, 2.0f);
    glEnable(GL_DEPTH_TEST);
}

int32_t Application::keyDown(VylKeyState* key)
{
    // A key the base class handles is not seen here.
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    // Only a press finishes the show: the repeats of Return held down since
    // the launcher started it would finish it at once.
    if ((key->code() == kFrameKeyEscape || key->code() == kFrameKeyReturn) && !key->isRepeat()) {
        finishShow();
        return 1;
    }
    return 0;
}

int32_t Application::didEnterFullscreen()
{
    // When the base reports it handled the change, the cursor is left as it is.
    if (VylApplication::didEnterFullscreen() > 0) {
        return 1;
    }
    VylPointerInput::hideCursor();
    return 0;
}

int32_t Application::didEnterWindow()
{
    if (VylApplication::didEnterWindow() > 0) {
        return 1;
    }
    VylPointerInput::showCursor();
    return 0;
}
