#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "demo/launcher/LauncherModeLists.h"
#include "demo/parts/BaseActivity.h"

class AppPreferences;
struct LauncherViewKit;
class VylDrawTextStyle;
class VylUIBitmapImage;
class VylUIButton;
class VylUICheckBox;
class VylUIControl;
class VylUICycleButton;
class VylUIScrollView;
class VylUIView;
class VylUpdater;

// The options screen before the show. The left half shows two pictures
// taking turns, the title, a credits ticker and the version; the right half
// holds the controls that edit the preferences: the screen mode or window
// size, full screen or window, how the music plays, the frame counter, the
// report, the looped end scroller and whether the settings are saved, and
// START and QUIT. Every control writes its preference at once; only START
// and QUIT (and the launcher application's states) write the file.
class Launcher : public BaseActivity {
public:
    // Tags of the background timers: what the next fade does.
    enum TimerTag : uint32_t { FadeInNext = 100, FadeOutNext = 101 };
    // Tags the layout finds the title and the credits line by.
    enum ViewTag : uint32_t { TitleTag = 200, CreditsTag = 201 };
    // Resource ids of the launcher's fonts and pictures.
    enum ResourceId : uint32_t { VersionFont = 1, ListFont = 2, ControlFont = 3, PicturesTexture = 4 };

    static constexpr const char* kTitle = "M O R V A N D Y L E";
    static constexpr const char* kKeyHelp = "RCMD+F - toggle fullscreen    ESC/RETURN - quit the demo";

    Launcher();
    ~Launcher() override;

    int32_t frame(double dt) override;
    void willUpdateViews() override;
    void didUpdateViews() override;
    int32_t start(bool firstTime) override;

    void buildModeLists();
    void fillModeLists();
    int32_t updateControls();
    // The three above, once the screen has been built.
    int32_t refreshModeLists();
    void selectScreenMode(uint32_t index);
    void selectWindowSize(uint32_t index);

    // The controls' click actions; each answers 1.
    int32_t toggleModeList(VylUIControl* control, uint16_t event, void* data);
    int32_t displayKindChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t musicModeChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t fpsCounterChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t reportChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t loopedEndScrollerChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t saveSettingsChanged(VylUIControl* control, uint16_t event, void* data);
    int32_t startClicked(VylUIControl* control, uint16_t event, void* data);
    int32_t quitClicked(VylUIControl* control, uint16_t event, void* data);
    int32_t screenModeClicked(VylUIControl* control, uint16_t event, void* data);
    int32_t windowSizeClicked(VylUIControl* control, uint16_t event, void* data);

    // The background cycle: 6 s of one picture, a 3 s cross-fade, and again.
    void backgroundTimerFired(void* data, VylUpdater* timer);
    void fadeInSecondPicture();
    void fadeOutSecondPicture();
    void secondPictureShown(void* data, VylUpdater* updater);
    void secondPictureHidden(void* data, VylUpdater* updater);

    // The credits line before the key help: sections between separators.
    static const char* creditsText();

    const LauncherModeLists& lists() const { return lists_; }
    VylUIView* topArea() const { return topArea_; }
    VylUIView* panel() const { return panel_; }
    VylUIScrollView* screenModeList() const { return screenModeList_; }
    VylUIScrollView* windowSizeList() const { return windowSizeList_; }
    VylUIButton* modeButton() const { return modeButton_; }
    VylUICycleButton* displayButton() const { return displayButton_; }
    VylUICycleButton* musicButton() const { return musicButton_; }
    VylUICheckBox* fpsCounterBox() const { return fpsCounterBox_; }
    VylUICheckBox* reportBox() const { return reportBox_; }
    VylUICheckBox* loopedEndScrollerBox() const { return loopedBox_; }
    VylUICheckBox* saveSettingsBox() const { return saveBox_; }
    VylUIBitmapImage* firstPicture() const { return firstPicture_; }
    VylUIBitmapImage* secondPicture() const { return secondPicture_; }
    VylUIButton* startButton() const { return startButton_; }
    VylUIButton* quitButton() const { return quitButton_; }

private:
    struct ViewRow;

    static AppPreferences* preferences();
    // Makes the views of the table and places them.
    void build();
    static const std::vector<ViewRow>& viewRows();
    // The open list of the display kind, or null when both are closed.
    VylUIScrollView* currentList() const;
    void closeList(VylUIScrollView* list);
    // A check box's click: its state to the preferences, then the controls.
    int32_t boxChanged(const VylUICheckBox* box, const std::function<void(AppPreferences*, bool)>& apply);

    VylUIView* topArea_ = nullptr;
    VylUIView* panel_ = nullptr;
    VylUIScrollView* screenModeList_ = nullptr;
    VylUIScrollView* windowSizeList_ = nullptr;
    VylDrawTextStyle* listTextStyle_ = nullptr;
    VylUIButton* modeButton_ = nullptr;
    VylUICycleButton* displayButton_ = nullptr;
    VylUICycleButton* musicButton_ = nullptr;
    VylUICheckBox* fpsCounterBox_ = nullptr;
    VylUICheckBox* loopedBox_ = nullptr;
    VylUICheckBox* reportBox_ = nullptr;
    VylUICheckBox* saveBox_ = nullptr;
    VylUIBitmapImage* firstPicture_ = nullptr;
    VylUIBitmapImage* secondPicture_ = nullptr;
    VylUIButton* startButton_ = nullptr;
    VylUIButton* quitButton_ = nullptr;
    LauncherModeLists lists_;
};
