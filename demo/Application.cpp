#include "demo/Application.h"

#include <GL/gl.h>
#include <new>

#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "core/VylUtils.h"
#include "demo/AppPreferences.h"
#include "platform/host/EndFrame.h"

int32_t Application::start(const std::vector<std::string>& arguments)
{
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    VylPointerInput* pointer = new (std::nothrow) VylPointerInput();
    if (pointer) {
        pointer->init(2);
        setPointerInput(pointer);
    }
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
    int32_t result = VylApplication::frame();
    if (result == 1 && state() == Show) {
        glClearColor(0.05f, 0.02f, 0.10f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        result = 0;
    }
    if (result == 0) {
        host::endFrame();
    }
    return result;
}

int32_t Application::keyDown(VylKeyState* key)
{
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    if (key->code() == 27 || key->code() == 13) {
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
