/*
 * Starts and stops the show. start brings up, in order, the base application, the resources list,
 * the strings, the audio (only with sound on), the camera, the theme, the fader and the counter's
 * font and reporter. It then records the version in the preferences and asks for the Preload
 * state. Each missing piece goes through fail, which keeps the first reason in a file-wide text
 * and requests QuitProgram, and start returns -1 when a reason is kept. stop releases the resource
 * groups and the music before the base stop, then clears the held objects and the shared objects
 * that start created.
 */
#include "demo/Application.h"

#include <ctime>
#include <new>

#include "core/VylActivity.h"
#include "core/VylFileUtils.h"
#include "core/VylHeld.h"
#include "core/VylKeyNames.h"
#include "core/VylUtils.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/PlaceholderFrame.h"
#include "demo/ShowActivities.h"
#include "demo/ShowSettings.h"
#include "demo/parts/BaseActivity.h"
#include "demo/resources/SharedResources.h"
#include "demo/resources/ShowResources.h"
#include "demo/timeline/DemoTimeLine.h"
#include "demo/timeline/ScreenFader.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "math/VylRandomizer.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/Paths.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringManager.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr float kShowAspectRatio = 1.7777778f;
// GL_MODELVIEW's matrix stack.
constexpr uint8_t kShowModelviewStack = 2;

// File-wide, so startFailure can still be read after start has returned -1; fail fills it only
// while it is empty.
std::string showFailureText;

// The file a resource is read from; for an entry that names none (no entry,
// no file name, an unknown kind) the entry and the list it stands in.
std::string resourceFile(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    const VylResourceEntry* entry = manager ? manager->entry(id) : nullptr;
    const std::string path = entry ? VylResourceManager::resourcePath(*entry) : std::string();
    // An empty path names the entry instead: for id 7 the text reads "named by entry 7 of the
    // resources list " followed by the list path, so a failure reads "cannot load the font named
    // by entry 7 ...".
    if (path.empty()) {
        return "named by entry " + std::to_string(id) + " of the resources list " + SharedResources::listPath();
    }
    return host::resolvePath(path.c_str());
}

}  // namespace

Application::Application() = default;

Application::~Application() = default;

Application* Application::current()
{
    // dynamic_cast gives null when there is no instance or when it is not an Application.
    return dynamic_cast<Application*>(VylApplication::instance());
}

const std::string& Application::startFailure()
{
    return showFailureText;
}

void Application::clearStartFailure()
{
    showFailureText.clear();
}

void Application::fail(const std::string& reason)
{
    // Only the first reason is kept: if the resources list fails and then the font fails, the text
    // still names the list.
    if (showFailureText.empty()) {
        showFailureText = reason;
    }
    // The quit is only requested, so the caller goes on with its remaining steps and the program
    // ends at the next frame.
    requestState(QuitProgram, LeaveOldState);
}

BaseActivity* Application::activity(int32_t state) const
{
    // Maps states 4 to 16 onto slots 0 to 12: ReportScreen (16) gives activities_[12], and Preload
    // (1) gives null.
    return state >= FirstPart && state <= ReportScreen ? activities_[state - FirstPart] : nullptr;
}

int32_t Application::start(const std::vector<std::string>& arguments)
{
    // Nothing of the show is created when the base start fails.
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    // Cleared so that a reason left from an earlier start does not make this start return -1.
    clearStartFailure();
    VylUIKit::updateUnit();
    ShowActivities::registerSceneHooks();
    SharedResources::ensureManager();
    VylResourceManager* resources = VylResourceManager::shared();
    // Start goes on after this failure so that stop finds the usual objects; each later use of the
    // list checks resources first.
    if (!resources) {
        fail("cannot use the resources list " + SharedResources::listPath());
    }
    VylKeyNames::create();
    const AppPreferences* preferences = AppPreferences::shared();
    VylStringManager::createInstance(preferences ? preferences->language() : nullptr);
    const bool soundOn = ShowSettings::soundMode() > ShowSettings::SoundOff;
    // The audio manager is created only with sound on; audioDelegate_ records that this object
    // registered as its delegate, so stop destroys only a manager set up here.
    if (soundOn && VylAudioManager::create() >= 0 && VylAudioManager::instance()) {
        VylAudioManager::instance()->setDelegate(this);
        audioDelegate_ = true;
    }
    VylCamera::createDefault(VylCamera::Kind2D, 0);
    VylRandomizer::createShared(true, static_cast<uint32_t>(std::time(nullptr)));
    VylMatrixStack::createCurrent(kShowModelviewStack);
    particles_ = new (std::nothrow) VylParticlesSystem();
    PlaceholderFrame::attachPointer(*this);

    camera_ = new (std::nothrow) VylCamera(0);
    if (camera_) {
        VylCamera::setCurrent(camera_);
        camera_->setAspectRatio(kShowAspectRatio);
        camera_->setAutoApply(true);
        camera_->applyToDevice();
    }
    VylUITheme::loadCurrent(
        VylFileUtils::makePath("vth", VylFileUtils::dataDirectory(), "data/themes/", "default_theme").c_str());

    fader_ = new (std::nothrow) ScreenFader();
    if (fader_) {
        fader_->setHidden(1);
        fader_->setColor(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // The setters mark the preferences modified only on a change, so a repeated start with the
    // same version and first start already cleared leaves nothing for saveIfModified.
    if (AppPreferences* prefs = AppPreferences::shared()) {
        prefs->setLastVersion(VylUtils::appVersion(true).c_str());
        if (prefs->isFirstStart()) {
            prefs->setFirstStart(0);
        }
        prefs->saveIfModified();
    }
    // The counter font serves both the frame counter and the report; the reporter exists only when
    // that font loads, and a loaded object that is not a font is released before the show fails.
    if (resources && (ShowSettings::counterOn() || ShowSettings::reportOn())) {
        VylObject* font = resources->getPrepared(ShowResources::CounterFont);
        counterFont_ = dynamic_cast<VylFont*>(font);
        if (counterFont_) {
            reporter_ = new (std::nothrow) VylAppReporter();
        } else {
            VylObject::releaseObject(font);
            fail("cannot load the font " + resourceFile(ShowResources::CounterFont));
        }
    }
    if (ShowSettings::counterOn() && reporter_) {
        const VylColor4F white(1.0f, 1.0f, 1.0f, 1.0f);
        // White flat text with a 60% black shadow, so the counter stays readable over light and
        // dark frames.
        counterStyle_ = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, white, VylDrawStyle::FlagShadow);
        if (counterStyle_) {
            counterStyle_->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.0f, 0.0f, 0.0f, 0.6f));
        }
        counterText_ = new (std::nothrow) VylStringU16();
        // Only the counter option turns on the fps counter; with the report alone, the reporter
        // runs without it.
        reporter_->enable(VylAppReporter::FpsCounter, true);
    }
    // Sizes the counter and the fader for the current screen before the first frame draws.
    layoutOverlays();
    // Collects every failure above; a kept reason stops the start here, before Preload is
    // requested.
    if (!startFailure().empty()) {
        return -1;
    }
    // The first frame is blank before the preloading starts.
    requestState(Preload, LeaveOldState | BlankFrame);
    return 0;
}

int32_t Application::stop()
{
    // The resource groups and the music are stopped before the base stop; the held objects are
    // cleared only afterwards.
    releaseResourceGroups();
    if (ShowSettings::soundMode() > ShowSettings::SoundOff && music_) {
        music_->stopAll();
    }
    if (VylApplication::stop() < 0) {
        return -1;
    }
    // No activity is left current once the activities are released just below.
    VylActivity::setCurrent(nullptr);
    for (BaseActivity*& activity : activities_) {
        VylHeld::clear(activity);
    }
    VylHeld::clear(music_);
    VylHeld::clear(reporter_);
    VylHeld::clear(counterFont_);
    VylHeld::clear(counterStyle_);
    VylHeld::clear(counterText_);
    VylHeld::clear(timeLine_);
    VylHeld::clear(fader_);
    VylHeld::clear(camera_);
    // The particles system was made with plain new, so it is deleted directly instead of being
    // cleared like the held objects.
    delete particles_;
    particles_ = nullptr;
    VylUITheme::releaseCurrent();
    VylMatrixStack::releaseCurrent();
    VylCamera::releaseCurrent();
    // Only a manager that this object registered with is detached and destroyed.
    if (audioDelegate_ && VylAudioManager::instance()) {
        VylAudioManager::instance()->setDelegate(nullptr);
        VylAudioManager::destroy();
    }
    audioDelegate_ = false;
    SharedResources::releaseShared();
    releaseUpdateManager();
    return 0;
}

void Application::channelFinished(VylAudioChannel*)
{
}

void Application::preloadResourceGroups()
{
    ShowResources::preloadAll();
}

void Application::releaseResourceGroups()
{
    ShowResources::releaseAll();
}

bool Application::checkMusic()
{
    // With sound off, music is never needed and the check passes.
    if (ShowSettings::soundMode() == ShowSettings::SoundOff) {
        return true;
    }
    // Streamed music is only opened when it plays, and music read into memory
    // may be no sound at all: both are decoded here, device or not, so that
    // a show with sound on never plays silent for want of its music.
    const VylResourceManager* manager = VylResourceManager::shared();
    const VylResourceEntry* entry = manager ? manager->entry(ShowResources::Music) : nullptr;
    // A missing entry, an object that is not a sound, or a sound that does not decode all fail the
    // show, naming the music's file.
    const VylSound* music = entry ? dynamic_cast<const VylSound*>(entry->object()) : nullptr;
    if (music && music->decodes()) {
        return true;
    }
    fail("cannot play the music " + resourceFile(ShowResources::Music));
    return false;
}
