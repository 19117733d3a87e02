/*
 * Handles the launcher's control clicks. Each handler writes the control's state into the
 * preferences right away and then calls updateControls so the other controls follow. START and
 * QUIT write the file only if something changed, then ask the application for a new state. The two
 * mode lists are hidden scroll views, one for each display kind; currentList picks one by the
 * fullscreen preference. While a list is open, only it and the mode button take input in the
 * panel.
 */
#include "demo/launcher/Launcher.h"

#include "core/VylApplication.h"
#include "demo/AppPreferences.h"
#include "demo/LauncherApp.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/views/VylUIScrollView.h"

// What the controls do: each click goes to the preferences at once.
VylUIScrollView* Launcher::currentList() const
{
    const AppPreferences* prefs = preferences();
    // `&&` binds tighter than `?:`, so without preferences this picks the window size list.
    return prefs && prefs->isFullscreen() ? screenModeList_ : windowSizeList_;
}

void Launcher::closeList(VylUIScrollView* list)
{
    // A null list is allowed, and the panel's children are still re-enabled.
    if (list) {
        list->disableInteraction();
        list->setHidden(1);
    }
    if (panel_) {
        panel_->enableChildrenInteraction();
    }
}

int32_t Launcher::toggleModeList(VylUIControl*, uint16_t, void*)
{
    VylUIScrollView* list = currentList();
    if (!list || !panel_) {
        return 1;
    }
    if (list->isHidden()) {
        // The panel's children are turned off first, then the mode button is turned back on so a
        // second click can close the list.
        panel_->disableChildrenInteraction();
        if (modeButton_) {
            modeButton_->enableInteraction();
        }
        list->enableInteraction();
        list->setHidden(0);
    } else {
        closeList(list);
    }
    return 1;
}

int32_t Launcher::displayKindChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && displayButton_) {
        // Item 0 of the display cycle is "fullscreen" in the build table, so any other index means
        // window.
        prefs->setFullscreen(displayButton_->selectedIndex() == 0);
    }
    updateControls();
    return 1;
}

int32_t Launcher::musicModeChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && musicButton_) {
        // The cycle index is passed on unchanged: 0, 1 and 2 for the three music items in build
        // order.
        prefs->setSoundMode(musicButton_->selectedIndex());
    }
    updateControls();
    return 1;
}

int32_t Launcher::fpsCounterChanged(VylUIControl*, uint16_t, void*)
{
    return boxChanged(fpsCounterBox_, &AppPreferences::setFpsCounterEnabled);
}

int32_t Launcher::reportChanged(VylUIControl*, uint16_t, void*)
{
    return boxChanged(reportBox_, &AppPreferences::setReportEnabled);
}

int32_t Launcher::loopedEndScrollerChanged(VylUIControl*, uint16_t, void*)
{
    return boxChanged(loopedBox_, &AppPreferences::setLoopedEndScroller);
}

int32_t Launcher::saveSettingsChanged(VylUIControl*, uint16_t, void*)
{
    // A checked box means saving, so read-only is set to its negation.
    return boxChanged(saveBox_, [](AppPreferences* prefs, bool checked) { prefs->setReadOnly(!checked); });
}

int32_t Launcher::boxChanged(const VylUICheckBox* box, const std::function<void(AppPreferences*, bool)>& apply)
{
    if (AppPreferences* prefs = preferences(); prefs && box) {
        // Without preferences nothing is written, but the controls are still updated.
        apply(prefs, box->isChecked());
    }
    updateControls();
    return 1;
}

int32_t Launcher::startClicked(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences()) {
        prefs->saveIfModified();
    }
    if (VylApplication* app = VylApplication::instance()) {
        // The state is requested even when there are no preferences to save.
        app->requestState(LauncherApp::StartShow, VylApplication::LeaveOldState);
    }
    return 1;
}

int32_t Launcher::quitClicked(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences()) {
        prefs->saveIfModified();
    }
    if (VylApplication* app = VylApplication::instance()) {
        app->requestState(LauncherApp::QuitProgram, VylApplication::LeaveOldState);
    }
    return 1;
}

int32_t Launcher::screenModeClicked(VylUIControl* control, uint16_t, void*)
{
    if (control) {
        // The clicked row's tag is taken as the mode's index.
        selectScreenMode(control->tag());
    }
    // The list closes even when no control is given.
    closeList(screenModeList_);
    return 1;
}

int32_t Launcher::windowSizeClicked(VylUIControl* control, uint16_t, void*)
{
    if (control) {
        selectWindowSize(control->tag());
    }
    closeList(windowSizeList_);
    return 1;
}
