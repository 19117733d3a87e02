#include "demo/Application.h"

#include <GL/gl.h>

#include <cstdio>
#include <ctime>
#include <new>

#include "core/VylActivity.h"
#include "core/VylDeviceInfo.h"
#include "core/VylFileUtils.h"
#include "core/VylKeyNames.h"
#include "core/VylKeyState.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylPointerInput.h"
#include "core/VylUtils.h"
#include "core/timing/VylAppReporter.h"
#include "demo/AppPreferences.h"
#include "demo/PlaceholderFrame.h"
#include "demo/ShowActivities.h"
#include "demo/parts/BaseActivity.h"
#include "demo/report/ReportText.h"
#include "demo/resources/ResourcesManager.h"
#include "demo/resources/ShowResources.h"
#include "demo/timeline/DemoTimeLine.h"
#include "demo/timeline/ScreenFader.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/resources/VylResourceEntry.h"
#include "graphics3d/styles/VylBlending.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "math/VylRandomizer.h"
#include "platform/VylAudioManager.h"
#include "platform/VylSound.h"
#include "platform/host/EndFrame.h"
#include "platform/host/Paths.h"
#include "ui/VylUIKit.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylStringManager.h"
#include "ui/text/VylStringU16.h"
#include "ui/theme/VylUITheme.h"

namespace {

constexpr int32_t kSoundOff = 0;
constexpr float kShowAspectRatio = 1.7777778f;
// The counter text is this share of the smaller screen side high.
constexpr float kCounterHeight = 0.035f;
// Left and top alignment of the counter text.
constexpr uint32_t kCounterAlignment = 1 | 8;
constexpr uint8_t kKeyEscape = 27;
constexpr uint8_t kKeyReturn = 13;
// GL_MODELVIEW's matrix stack.
constexpr uint8_t kModelviewStack = 2;

std::string startFailureText;

int32_t soundMode()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences ? preferences->soundMode() : kSoundOff;
}

bool reportOn()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isReportEnabled();
}

bool counterOn()
{
    const AppPreferences* preferences = AppPreferences::shared();
    return preferences && preferences->isFpsCounterEnabled();
}

std::string resourceFile(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    const VylResourceEntry* entry = manager ? manager->entry(id) : nullptr;
    if (!entry) {
        return "entry " + std::to_string(id) + " of the resources list";
    }
    return host::resolvePath(VylResourceManager::resourcePath(*entry).c_str());
}

}  // namespace

Application::Application()
{
    VylUIKit::updateUnit();
}

Application::~Application() = default;

Application* Application::current()
{
    return dynamic_cast<Application*>(VylApplication::instance());
}

const std::string& Application::startFailure()
{
    return startFailureText;
}

void Application::clearStartFailure()
{
    startFailureText.clear();
}

void Application::fail(const std::string& reason)
{
    if (startFailureText.empty()) {
        startFailureText = reason;
    }
    requestState(QuitProgram, LeaveOldState);
}

BaseActivity* Application::activity(int32_t state) const
{
    return state >= FirstPart && state <= ReportScreen ? activities_[state - FirstPart] : nullptr;
}

int32_t Application::start(const std::vector<std::string>& arguments)
{
    if (VylApplication::start(arguments) < 0) {
        return -1;
    }
    clearStartFailure();
    ShowActivities::registerSceneHooks();
    if (!VylResourceManager::shared()) {
        ResourcesManager* manager = new (std::nothrow) ResourcesManager();
        if (manager) {
            VylResourceManager::setShared(manager);
            if (manager->loadList() < 0) {
                VylResourceManager::setShared(nullptr);
                delete manager;
            }
        }
    }
    VylResourceManager* resources = VylResourceManager::shared();
    if (!resources) {
        fail("cannot use the resources list " +
             host::resolvePath(VylFileUtils::makePath("vrs", VylFileUtils::dataDirectory(), "data/", "res").c_str()));
    }
    VylKeyNames::create();
    const AppPreferences* preferences = AppPreferences::shared();
    VylStringManager::createInstance(preferences ? preferences->language() : nullptr);
    if (soundMode() > kSoundOff && VylAudioManager::create() >= 0 && VylAudioManager::instance()) {
        VylAudioManager::instance()->setDelegate(this);
        audioDelegate_ = true;
    }
    VylCamera::createDefault(VylCamera::Kind2D, 0);
    VylRandomizer::createShared(true, static_cast<uint32_t>(std::time(nullptr)));
    VylMatrixStack::createCurrent(kModelviewStack);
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
    if (AppPreferences* prefs = AppPreferences::shared()) {
        prefs->setLastVersion(VylUtils::appVersion(true).c_str());
        if (prefs->isFirstStart()) {
            prefs->setFirstStart(0);
        }
        prefs->saveIfModified();
    }
    if (resources && (counterOn() || reportOn())) {
        VylObject* font = resources->getPrepared(ShowResources::CounterFont);
        counterFont_ = dynamic_cast<VylFont*>(font);
        if (counterFont_) {
            reporter_ = new (std::nothrow) VylAppReporter();
        } else {
            VylObject::releaseObject(font);
            fail("cannot load the font " + resourceFile(ShowResources::CounterFont));
        }
    }
    if (counterOn() && reporter_) {
        const VylColor4F white(1.0f, 1.0f, 1.0f, 1.0f);
        counterStyle_ = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, white, VylDrawStyle::FlagShadow);
        if (counterStyle_) {
            counterStyle_->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.0f, 0.0f, 0.0f, 0.6f));
        }
        counterText_ = new (std::nothrow) VylStringU16();
        reporter_->enable(VylAppReporter::FpsCounter, true);
    }
    layoutOverlays();
    if (!startFailure().empty()) {
        return -1;
    }
    requestState(Preload, LeaveOldState | BlankFrame);
    return 0;
}

int32_t Application::stop()
{
    releaseResourceGroups();
    if (soundMode() > kSoundOff && music_) {
        music_->stopAll();
    }
    if (VylApplication::stop() < 0) {
        return -1;
    }
    VylActivity::setCurrent(nullptr);
    for (BaseActivity*& activity : activities_) {
        VylObject::releaseObject(activity);
        activity = nullptr;
    }
    VylObject::releaseObject(music_);
    music_ = nullptr;
    VylObject::releaseObject(reporter_);
    reporter_ = nullptr;
    VylObject::releaseObject(counterFont_);
    counterFont_ = nullptr;
    VylObject::releaseObject(counterStyle_);
    counterStyle_ = nullptr;
    VylObject::releaseObject(counterText_);
    counterText_ = nullptr;
    VylObject::releaseObject(timeLine_);
    timeLine_ = nullptr;
    VylObject::releaseObject(fader_);
    fader_ = nullptr;
    VylObject::releaseObject(camera_);
    camera_ = nullptr;
    delete particles_;
    particles_ = nullptr;
    VylUITheme::releaseCurrent();
    VylMatrixStack::releaseCurrent();
    VylCamera::releaseCurrent();
    if (audioDelegate_ && VylAudioManager::instance()) {
        VylAudioManager::instance()->setDelegate(nullptr);
        VylAudioManager::destroy();
    }
    audioDelegate_ = false;
    VylRandomizer::destroyShared();
    VylStringManager::destroyInstance();
    VylKeyNames::destroy();
    VylUIKit::releaseFocusHolder();
    VylResourceManager* manager = VylResourceManager::shared();
    VylResourceManager::setShared(nullptr);
    delete manager;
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
    if (soundMode() == kSoundOff || !audioDelegate_) {
        return true;
    }
    const VylResourceManager* manager = VylResourceManager::shared();
    const VylResourceEntry* entry = manager ? manager->entry(ShowResources::Music) : nullptr;
    if (entry && entry->object()) {
        return true;
    }
    fail("cannot load the music " + resourceFile(ShowResources::Music));
    return false;
}

void Application::enterState(int32_t state)
{
    if (state >= FirstPart && state <= LastPart) {
        BaseActivity*& slot = activities_[state - FirstPart];
        if (!slot) {
            slot = ShowActivities::create(state);
        }
        if (slot) {
            VylActivity::setCurrent(slot);
        }
        if (reportOn() && reporter_) {
            reporter_->enable(VylAppReporter::Records, true);
        }
        return;
    }
    switch (state) {
    case Preload:
        preloadResourceGroups();
        if (checkMusic()) {
            requestState(ShowStart, LeaveOldState | ZeroElapsedTime);
        }
        break;
    case QuitProgram:
        VylActivity::setCurrent(nullptr);
        quit();
        break;
    case ShowStart:
        startTimeLine();
        if (fader_) {
            fader_->setFade(0);
            fader_->fadeTo();
        }
        if (soundMode() > kSoundOff) {
            playMusic(ShowResources::Music, false, true);
        }
        if (timeLine_) {
            timeLine_->resume();
        }
        break;
    case ReportScreen: {
        if (soundMode() > kSoundOff) {
            stopMusic(true);
        }
        if (reportOn() && reporter_) {
            reporter_->disable(VylAppReporter::FpsCounter | VylAppReporter::Records, false);
        }
        BaseActivity*& slot = activities_[ReportScreen - FirstPart];
        if (!slot) {
            slot = ShowActivities::create(ReportScreen);
        }
        if (slot) {
            VylActivity::setCurrent(slot);
        }
        break;
    }
    default:
        VylActivity::setCurrent(nullptr);
        break;
    }
}

void Application::exitState(int32_t state)
{
    if (state >= FirstPart && state <= LastPart) {
        if (reportOn() && reporter_) {
            reporter_->disable(VylAppReporter::Records, false);
            if (VylAppReporter::Record* record = reporter_->currentRecord()) {
                record->id = state;
            }
            reporter_->commitRecord();
        }
        VylActivity::setCurrent(nullptr);
        BaseActivity*& slot = activities_[state - FirstPart];
        VylObject::releaseObject(slot);
        slot = nullptr;
        ShowResources::releasePart(state);
    } else if (state == ReportScreen) {
        VylActivity::setCurrent(nullptr);
        BaseActivity*& slot = activities_[ReportScreen - FirstPart];
        VylObject::releaseObject(slot);
        slot = nullptr;
    }
}

void Application::handleMessage(VylObject*, uint16_t, uint32_t param, void*)
{
    if (const int32_t state = DemoTimeLine::stateOfPartEvent(param)) {
        requestState(state, LeaveOldState);
        return;
    }
    int32_t mode = 0;
    bool to = false;
    if (fader_ && DemoTimeLine::fadeOfEvent(param, &mode, &to)) {
        fader_->setFade(mode);
        if (to) {
            fader_->fadeTo();
        } else {
            fader_->fadeFrom();
        }
    }
}

void Application::finishShow()
{
    if (timeLine_) {
        timeLine_->stop();
    }
    requestState(state() == ReportScreen || !reportOn() ? QuitProgram : ReportScreen, LeaveOldState);
}

int32_t Application::playMusic(uint32_t resourceId, bool loop, bool notifyAtEnd)
{
    VylObject::releaseObject(music_);
    music_ = nullptr;
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(resourceId) : nullptr;
    music_ = dynamic_cast<VylSound*>(object);
    if (!music_) {
        VylObject::releaseObject(object);
        return -1;
    }
    music_->play(loop, notifyAtEnd, 0.0f);
    const AppPreferences* preferences = AppPreferences::shared();
    music_->setVolumeAll(preferences ? preferences->musicVolumeFactor() : 1.0f);
    return 0;
}

void Application::stopMusic(bool release)
{
    if (!music_) {
        return;
    }
    music_->stopAll();
    if (release) {
        VylObject::releaseObject(music_);
        music_ = nullptr;
    }
}

void Application::startTimeLine()
{
    if (timeLine_) {
        return;
    }
    timeLine_ = new (std::nothrow) DemoTimeLine();
    if (!timeLine_) {
        return;
    }
    timeLine_->setListener(this);
    if (VylObjectUpdateManager* manager = updateManager(true)) {
        manager->add(timeLine_, true);
    }
}

void Application::updateCounterTextScale()
{
    const VylDeviceInfo* device = VylDeviceInfo::instance();
    if (!counterStyle_ || !counterFont_ || !device || !(counterFont_->height() > 0.0f)) {
        return;
    }
    const float side = device->screenWidth() < device->screenHeight() ? device->screenWidth() : device->screenHeight();
    counterStyle_->setScale(side * kCounterHeight / counterFont_->height());
}

void Application::layoutOverlays()
{
    if (counterOn()) {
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
    inputs.soundMode = soundMode();
    return ReportText::compose(inputs, withSystem, withPerformance, withBlankLines);
}

int32_t Application::frame()
{
    const int32_t result = VylApplication::frame();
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
    if (fader_ && !fader_->isHidden() && camera) {
        camera->applyPixelProjection();
        VylDrawStyle::applyBlending(VylBlending::Alpha);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        fader_->draw();
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }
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
    char text[15];
    std::snprintf(text, sizeof text, "%.1f fps", double(reporter_->fpsCounter()->fps));
    counterText_->setText(text, 0);
    counterFont_->drawTextAt(counterText_, kCounterAlignment, counterStyle_, nullptr, 2.0f, 2.0f);
    glEnable(GL_DEPTH_TEST);
}

int32_t Application::keyDown(VylKeyState* key)
{
    if (VylApplication::keyDown(key) != 0) {
        return 1;
    }
    // Only a press finishes the show: the repeats of Return held down since
    // the launcher started it would finish it at once.
    if ((key->code() == kKeyEscape || key->code() == kKeyReturn) && !key->isRepeat()) {
        finishShow();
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
