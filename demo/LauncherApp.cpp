#include "demo/LauncherApp.h"

#include <GL/gl.h>
#include <new>

#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "demo/AppPreferences.h"
#include "platform/host/EndFrame.h"

int32_t LauncherApp::start(const std::vector<std::string>& arguments)
{
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    VylPointerInput* pointer = new (std::nothrow) VylPointerInput();
    if (pointer) {
        pointer->init(2);
        setPointerInput(pointer);
    }
    requestState(Preload, LeaveOldState | BlankFrame);
    return 0;
}

int32_t LauncherApp::frame()
{
    int32_t result = VylApplication::frame();
    if (result == 1 && state() == Screen) {
        glClearColor(0.10f, 0.12f, 0.20f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        result = 0;
    }
    if (result == 0) {
        host::endFrame();
    }
    return result;
}

int32_t LauncherApp::keyDown(VylKeyState* key)
{
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    if (key->code() == 13) {
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->saveIfModified();
        }
        requestState(StartShow, LeaveOldState);
        return 1;
    }
    if (key->code() == 27) {
        requestState(QuitProgram, LeaveOldState);
        return 1;
    }
    return 0;
}

void LauncherApp::enterState(int32_t state)
{
    switch (state) {
    case Preload:
        requestState(Screen, LeaveOldState | ZeroElapsedTime);
        break;
    case StartShow:
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->save();
        }
        quit();
        break;
    case QuitProgram:
        quit();
        if (AppPreferences* preferences = AppPreferences::shared()) {
            preferences->save();
        }
        AppPreferences::releaseShared();
        break;
    default:
        break;
    }
}
