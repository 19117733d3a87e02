#pragma once

#include <cstdint>
#include <string>

#include "core/VylApplication.h"
#include "platform/VylAudioDelegate.h"

class BaseActivity;
class DemoTimeLine;
class ScreenFader;
class VylAppReporter;
class VylCamera;
class VylDrawTextStyle;
class VylFont;
class VylParticlesSystem;
class VylSound;
class VylStringU16;

// The show. After a blank first frame it preloads every resource, then
// starts its time line and the music; the time line's points switch the
// twelve parts and run the screen fades. Escape or Return (or the end part)
// finishes the show: to the report screen when the report is on, else the
// program ends. It counts the frames of each part for the report and can
// show a frame counter.
//
// Missing data stops the show before it starts: a resources list that
// cannot be used, a counter font that does not load, or music that does not
// load while sound is on. The reason is kept (startFailure) and the program
// ends at the next frame.
class Application : public VylApplication, public VylAudioDelegate {
public:
    enum State : int32_t {
        Nothing = 0,
        Preload = 1,
        QuitProgram = 2,
        ShowStart = 3,
        FirstPart = 4,
        LastPart = 15,
        ReportScreen = 16,
    };
    static constexpr int32_t kActivityCount = ReportScreen - FirstPart + 1;

    Application();
    ~Application() override;

    int32_t start(const std::vector<std::string>& arguments) override;
    int32_t stop() override;
    int32_t frame() override;
    int32_t keyDown(VylKeyState* key) override;
    int32_t didEnterFullscreen() override;
    int32_t didEnterWindow() override;
    void screenResized(float oldWidth, float oldHeight, float oldScale, float newWidth, float newHeight,
                       float newScale) override;
    void enterState(int32_t state) override;
    void exitState(int32_t state) override;
    // The time line's points: by parameter only (1 to 12 parts, 13 to 24 fades).
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    void channelFinished(VylAudioChannel* channel) override;

    // The running application, or null.
    static Application* current();

    // Stops the time line; then the report, or the end when the report is
    // off or already shown.
    void finishShow();
    // Plays a music resource (released first when one plays): 0, or -1
    // when the resource gives no sound.
    int32_t playMusic(uint32_t resourceId, bool loop, bool notifyAtEnd);
    void stopMusic(bool release);
    // Creates the time line (once), listens to it and runs it in the
    // application's update manager.
    void startTimeLine();
    void layoutOverlays();
    void updateCounterTextScale();
    std::string reportText(bool withSystem, bool withPerformance, bool withBlankLines) const;
    void preloadResourceGroups();
    void releaseResourceGroups();

    DemoTimeLine* showTimeLine() const { return timeLine_; }
    ScreenFader* fader() const { return fader_; }
    VylAppReporter* reporter() const { return reporter_; }
    BaseActivity* activity(int32_t state) const;
    VylSound* music() const { return music_; }

    // Why the last start failed; empty when it did not.
    static const std::string& startFailure();
    static void clearStartFailure();

private:
    void fail(const std::string& reason);
    void drawOverlays();
    void drawCounter();
    bool checkMusic();

    BaseActivity* activities_[kActivityCount] = {};
    VylCamera* camera_ = nullptr;
    DemoTimeLine* timeLine_ = nullptr;
    VylParticlesSystem* particles_ = nullptr;
    VylAppReporter* reporter_ = nullptr;
    VylFont* counterFont_ = nullptr;
    VylDrawTextStyle* counterStyle_ = nullptr;
    VylStringU16* counterText_ = nullptr;
    ScreenFader* fader_ = nullptr;
    VylSound* music_ = nullptr;
    bool audioDelegate_ = false;
};
