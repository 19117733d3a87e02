#include "demo/LauncherApp.h"

#include "core/VylKeyState.h"
#include "demo/AppPreferences.h"
#include "demo/PlaceholderFrame.h"

int32_t LauncherApp::start(const std::vector<std::string>& arguments)
{
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    PlaceholderFrame::attachPointer(*this);
    requestState(Preload, LeaveOldState | BlankFrame);
    return 0;
}

int32_t LauncherApp::frame()
{
    // The base applies state requests, so the state is read after it.
    const int32_t result = VylApplication::frame();
    return PlaceholderFrame::finish(result, state() == Screen, 0.10f, 0.12f, 0.20f);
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
