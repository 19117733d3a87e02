#include "demo/Application.h"

#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "core/VylUtils.h"
#include "demo/AppPreferences.h"
#include "demo/PlaceholderFrame.h"

int32_t Application::start(const std::vector<std::string>& arguments)
{
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    PlaceholderFrame::attachPointer(*this);
    if (AppPreferences* preferences = AppPreferences::shared()) {
        preferences->setLastVersion(VylUtils::appVersion(true).c_str());
        preferences->setFirstStart(0);
        preferences->saveIfModified();
    }
    requestState(Preload, LeaveOldState | BlankFrame);
    return 0;
}

int32_t Application::frame()
{
    // The base applies state requests, so the state is read after it.
    const int32_t result = VylApplication::frame();
    return PlaceholderFrame::finish(result, state() == Show, 0.05f, 0.02f, 0.10f);
}

int32_t Application::keyDown(VylKeyState* key)
{
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    // Only a press ends the show: the repeats of Return held down since the
    // launcher started it would end it at once.
    if ((key->code() == 27 || key->code() == 13) && !key->isRepeat()) {
        requestState(QuitProgram, LeaveOldState);
        return 1;
    }
    return 0;
}

int32_t Application::didEnterFullscreen()
{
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

void Application::enterState(int32_t state)
{
    switch (state) {
    case Preload:
        requestState(Show, LeaveOldState | ZeroElapsedTime);
        break;
    case QuitProgram:
        quit();
        break;
    default:
        break;
    }
}
