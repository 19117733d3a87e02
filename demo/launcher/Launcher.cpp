#include "demo/launcher/Launcher.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>

#include "core/VylApplication.h"
#include "core/VylDeviceInfo.h"
#include "core/VylMessageIds.h"
#include "core/VylUtils.h"
#include "core/timing/VylTimeUpdater.h"
#include "demo/AppPreferences.h"
#include "demo/LauncherApp.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/resources/VylResourceManager.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/animators/VylColor1FUpdater.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/controls/VylUIKitFactory.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"

namespace {

using ViewFlags = VylUIView::Flags;

// Resource ids of the launcher's fonts and pictures.
enum : uint32_t { VersionFont = 1, ListFont = 2, ControlFont = 3, PicturesTexture = 4 };

constexpr uint32_t kRootFlags = ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kPictureFlags = ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kTitleFlags = ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit;
constexpr uint32_t kCreditsFlags =
    ViewFlags::SelfLeft | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit | ViewFlags::ClipsChildren;
constexpr uint32_t kVersionFlags = kCreditsFlags | ViewFlags::SelfBottom;
constexpr uint32_t kTopAreaFlags = ViewFlags::NeedsUpdate | ViewFlags::FillParentHeight | ViewFlags::SelfLeft;
constexpr uint32_t kPanelFlags = ViewFlags::NeedsUpdate | ViewFlags::FillParentHeight | ViewFlags::SelfRight;
constexpr uint32_t kModeButtonFlags = ViewFlags::ClipsChildren | ViewFlags::SizeWidthToFit | ViewFlags::SizeHeightToFit;
constexpr uint32_t kCycleButtonFlags = ViewFlags::SizeWidthToFit | ViewFlags::StretchHeight;
constexpr uint32_t kCheckBoxFlags = ViewFlags::SizeWidthToFit | ViewFlags::SizeHeightToFit | ViewFlags::Row | ViewFlags::ChildrenCenterY;
constexpr uint32_t kStartFlags = ViewFlags::SelfLeft | ViewFlags::SizeHeightToFit;
constexpr uint32_t kQuitFlags = ViewFlags::SelfRight | ViewFlags::SizeHeightToFit;
constexpr uint32_t kListContentFlags = ViewFlags::NeedsUpdate | ViewFlags::ClipsChildren | ViewFlags::SizeHeightToFit |
                                       ViewFlags::FillParentWidth | ViewFlags::Column | ViewFlags::ChildrenLeft;
constexpr uint32_t kListEntryFlags = ViewFlags::SizeHeightToFit | ViewFlags::FillParentWidth | ViewFlags::Row;

constexpr uint8_t kAlignLeft = 1;
constexpr uint8_t kAlignCenter = 4;
constexpr float kControlHeight = 30.0f;
constexpr float kCheckImageSide = 24.0f;
// START and QUIT share a row, each this share of the panel's width.
constexpr float kBottomButtonShare = 0.47f;
constexpr float kPictureSeconds = 6.0f;
constexpr float kFadeSeconds = 3.0f;
constexpr float kTickerLinesPerSecond = 4.0f;

VylTexture* fetchTexture(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(id) : nullptr;
    VylTexture* texture = dynamic_cast<VylTexture*>(object);
    if (!texture) {
        VylObject::releaseObject(object);
    }
    return texture;
}

VylFont* fetchFont(uint32_t id)
{
    VylResourceManager* manager = VylResourceManager::shared();
    VylObject* object = manager ? manager->getPrepared(id) : nullptr;
    VylFont* font = dynamic_cast<VylFont*>(object);
    if (!font) {
        VylObject::releaseObject(object);
    }
    return font;
}

// The theme's main background with another main colour, for a view of its
// own; nothing when the theme has none.
void setMainBackground(VylUIView* view, const VylColor4F& color)
{
    const VylUITheme* theme = VylUITheme::current();
    const VylDrawStyle* main = theme ? theme->style(VylUITheme::MainBackground) : nullptr;
    VylDrawStyle* copy = main ? main->clone() : new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, color);
    if (copy) {
        copy->setColor(VylDrawStyle::ColorMain, color);
        view->setDrawStyle(copy);
        VylObject::releaseObject(copy);
    }
}

void styleLabel(VylUILabel* label, VylFont* font, VylDrawTextStyle* style)
{
    if (label) {
        label->setFont(font);
        label->setTextStyle(style);
    }
}

AppPreferences* preferences()
{
    return AppPreferences::shared();
}

VylUILabel* makeLabel(uint16_t labelFlags, uint32_t viewFlags, VylFont* font, VylDrawTextStyle* style,
                      VylDrawStyle* background)
{
    VylUILabel* label = new (std::nothrow) VylUILabel(labelFlags, viewFlags);
    if (label) {
        label->applyCurrentTheme(true);
        label->setFont(font);
        label->setTextStyle(style);
        label->setDrawStyle(background);
    }
    return label;
}

VylUIScrollView* makeList()
{
    VylUIView* content = new (std::nothrow) VylUIView(kListContentFlags);
    VylUIScrollView* list = new (std::nothrow) VylUIScrollView();
    if (!list || !content) {
        VylObject::releaseObject(content);
        VylObject::releaseObject(list);
        return nullptr;
    }
    list->setContentView(content);
    list->setHorizontalScrolling(false);
    list->setVerticalScrolling(true);
    list->setClipsChildren(true);
    list->applyCurrentTheme(true);
    list->setHidden(1);
    const VylUITheme* theme = VylUITheme::current();
    list->setDrawStyle(theme ? theme->style(VylUITheme::MainBackground) : nullptr);
    list->setMargins(VylMargins4F(12.0f, 12.0f, 2.0f, 4.0f));
    content->setDrawStyle(nullptr);
    VylObject::releaseObject(content);
    return list;
}

void releaseField(auto*& field)
{
    VylObject::releaseObject(field);
    field = nullptr;
}

}  // namespace

Launcher::Launcher()
{
    VylUIView* root = new (std::nothrow) VylUIView(kRootFlags);
    setRootView(root);
    VylObject::releaseObject(root);
    setClearFlags(ClearColor | ClearDepth);
}

Launcher::~Launcher()
{
    releaseField(topArea_);
    releaseField(panel_);
    releaseField(screenModeList_);
    releaseField(windowSizeList_);
    releaseField(listTextStyle_);
    releaseField(modeButton_);
    releaseField(displayButton_);
    releaseField(musicButton_);
    releaseField(fpsCounterBox_);
    releaseField(loopedBox_);
    releaseField(reportBox_);
    releaseField(saveBox_);
    releaseField(firstPicture_);
    releaseField(secondPicture_);
    releaseField(startButton_);
    releaseField(quitButton_);
}

const char* Launcher::creditsText()
{
    return "2002-2022 Vylane and Orlith    ***    code and engine: Tav    ***    "
           "graphics: the Orlith gfx-group    ***    music: Oskar Dremm    ***    "
           "contact: tav@vylane.example.org    ***    @vylane_demos    ***    "
           "The first version of this demo was shown at a demo competition in 2002; "
           "this is its remaster, made in 2022 for this platform.    ***    ";
}

int32_t Launcher::start(bool firstTime)
{
    if (VylActivity::start(firstTime) > 0) {
        return 1;
    }
    if (!firstTime) {
        return 0;
    }
    if (VylCamera* camera = VylCamera::current()) {
        camera->setAutoApply(true);
        camera->applyToDevice();
    }
    buildModeLists();
    setClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    build();
    fillModeLists();
    updateControls();
    startBackgroundTimer(FadeInNext);
    return 0;
}

void Launcher::build()
{
    VylFont* controlFont = fetchFont(ControlFont);
    VylFont* listFont = fetchFont(ListFont);
    VylFont* versionFont = fetchFont(VersionFont);
    VylTexture* pictures = fetchTexture(PicturesTexture);

    const VylColor4F white(1.0f, 1.0f, 1.0f, 1.0f);
    VylDrawTextStyle* labelStyle =
        new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, white, VylDrawStyle::FlagOutline);
    if (labelStyle) {
        labelStyle->setColor(VylDrawStyle::ColorOutline, VylColor4F(0.0f, 0.0f, 0.0f, 1.0f));
    }
    VylDrawTextStyle* controlStyle =
        new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, white, VylDrawStyle::FlagShadow);
    if (controlStyle) {
        controlStyle->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.0f, 0.0f, 0.0f, 0.75f));
    }
    VylDrawStyle* labelBackground =
        new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0.0f, 0.0f, 0.0f, 0.5f));
    listTextStyle_ = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, white, 0);
    if (listTextStyle_) {
        if (VylDrawStyle* pressed = listTextStyle_->stateStyleCreate(VylDrawStyle::StatePressed)) {
            pressed->setFillMode(VylDrawStyle::FillFlat);
            pressed->setColor(VylDrawStyle::ColorMain, VylColor4F(1.0f, 1.0f, 0.5f, 1.0f));
        }
    }

    auto makePicture = [pictures](float left, float right) {
        VylUIBitmapImage* picture = new (std::nothrow) VylUIBitmapImage(0, kPictureFlags);
        if (picture) {
            picture->setTexture(pictures);
            picture->setTexCoords(left, right, 0.0f, 1.0f);
        }
        return picture;
    };
    firstPicture_ = makePicture(0.0f, 0.5f);
    secondPicture_ = makePicture(0.5f, 1.0f);
    if (secondPicture_) {
        const VylColor4F clear(1.0f, 1.0f, 1.0f, 0.0f);
        secondPicture_->setImageColor(&clear);
        secondPicture_->setHidden(1);
    }

    VylUILabel* title = makeLabel(VylUILabel::NoTicker, kTitleFlags, controlFont, labelStyle, labelBackground);
    if (title) {
        title->setMaxLines(1);
        title->setAlignment(kAlignCenter);
        title->setText(kTitle, VylEntityFlags::Escapes);
        title->setPadding(VylMargins4F(0.0f, 0.0f, 5.0f, 0.0f));
        title->setTag(TitleTag);
    }
    VylUILabel* credits =
        makeLabel(VylUILabel::CachesGeometry | VylUILabel::TickerStartsBeyond | VylUILabel::NoWordWrap,
                  kCreditsFlags, listFont, labelStyle, labelBackground);
    if (credits) {
        credits->setScrollPause(0.0f);
        credits->setText((std::string(creditsText()) + kKeyHelp).c_str(), VylEntityFlags::Escapes);
        credits->setTag(CreditsTag);
        credits->setScrollSpeedInLines(kTickerLinesPerSecond);
        credits->setPaddingBottom(2.0f);
    }
    VylUILabel* version = makeLabel(VylUILabel::CachesGeometry | VylUILabel::NoWordWrap, kVersionFlags, versionFont,
                                    labelStyle, labelBackground);
    if (version) {
        const VylDeviceInfo* device = VylDeviceInfo::instance();
        const char* system = device ? device->systemName() : nullptr;
        const std::string suffix = system && system[0] ? std::string(" for ") + system : std::string();
        char text[1024];
        std::snprintf(text, sizeof text, "ver. %s (Sep 15 2023)%s", VylUtils::appVersion(true).c_str(),
                      suffix.c_str());
        version->setText(text, VylEntityFlags::Escapes);
        version->setPadding(VylMargins4F(6.0f, 6.0f, 2.0f, 2.0f));
    }

    topArea_ = new (std::nothrow) VylUIView(kTopAreaFlags);
    if (topArea_) {
        topArea_->applyCurrentTheme(true);
        setMainBackground(topArea_, white);
    }
    panel_ = new (std::nothrow) VylUIView(kPanelFlags);
    if (panel_) {
        panel_->applyCurrentTheme(true);
        setMainBackground(panel_, VylColor4F(0.15f, 0.2f, 0.25f, 1.0f));
        panel_->setPadding(VylMargins4F(8.0f, 8.0f, 16.0f, 4.0f));
    }

    auto themed = [&](VylUIView* view, VylUILabel* label) {
        if (view) {
            view->applyCurrentTheme(true);
        }
        styleLabel(label, controlFont, controlStyle);
    };
    modeButton_ = new (std::nothrow) VylUIButton(VylUIButton::PartLabel, kModeButtonFlags);
    if (modeButton_) {
        if (VylUILabel* label = modeButton_->labelForChange()) {
            label->setText("...", VylEntityFlags::Escapes);
            label->setAlignment(kAlignLeft);
        }
        themed(modeButton_, modeButton_->labelForChange());
        modeButton_->frameForChange().setHeight(kControlHeight);
        modeButton_->setPadding(VylMargins4F(8.0f, 8.0f, 0.0f, 0.0f));
        modeButton_->setTarget(this, &Launcher::toggleModeList, VylUIControl::EventClick);
    }
    auto makeCycle = [&](std::initializer_list<const char*> items,
                         int32_t (Launcher::*action)(VylUIControl*, uint16_t, void*)) {
        VylUICycleButton* button = new (std::nothrow) VylUICycleButton(kCycleButtonFlags);
        if (button) {
            for (const char* item : items) {
                button->addItem(item, VylEntityFlags::Escapes);
            }
            themed(button, button->labelForChange());
            button->setTarget(this, action, VylUIControl::EventClick);
            button->frameForChange().setHeight(kControlHeight);
            button->setPadding(VylMargins4F(7.0f, 8.0f, 0.0f, 0.0f));
        }
        return button;
    };
    displayButton_ = makeCycle({"fullscreen", "window"}, &Launcher::displayKindChanged);
    musicButton_ =
        makeCycle({"music disabled", "music from memory", "music from file"}, &Launcher::musicModeChanged);
    auto makeBox = [&](const char* text, int32_t (Launcher::*action)(VylUIControl*, uint16_t, void*)) {
        VylUICheckBox* box =
            new (std::nothrow) VylUICheckBox(VylUICheckBox::HasLabel | VylUICheckBox::HasImages, kCheckBoxFlags);
        if (box) {
            if (VylUILabel* label = box->labelForChange()) {
                label->setText(text, VylEntityFlags::Escapes);
            }
            themed(box, box->labelForChange());
            box->setTarget(this, action, VylUIControl::EventClick);
            box->setImagesSize(VylSize2F(kCheckImageSide, kCheckImageSide));
        }
        return box;
    };
    fpsCounterBox_ = makeBox("fps counter", &Launcher::fpsCounterChanged);
    reportBox_ = makeBox("report", &Launcher::reportChanged);
    loopedBox_ = makeBox("looped end scroller", &Launcher::loopedEndScrollerChanged);
    saveBox_ = makeBox("save settings", &Launcher::saveSettingsChanged);
    auto makeBottomButton = [&](const char* text, uint32_t flags,
                                int32_t (Launcher::*action)(VylUIControl*, uint16_t, void*)) {
        VylUIButton* button = new (std::nothrow) VylUIButton(VylUIButton::PartLabel, flags);
        if (button) {
            if (VylUILabel* label = button->labelForChange()) {
                label->setText(text, VylEntityFlags::Escapes);
                label->setAlignment(kAlignCenter);
            }
            themed(button, button->labelForChange());
            button->setTarget(this, action, VylUIControl::EventClick);
            button->setMargins(VylMargins4F(0.0f, 0.0f, 6.0f, 0.0f));
        }
        return button;
    };
    startButton_ = makeBottomButton("START", kStartFlags, &Launcher::startClicked);
    quitButton_ = makeBottomButton("QUIT", kQuitFlags, &Launcher::quitClicked);
    screenModeList_ = makeList();
    windowSizeList_ = makeList();

    VylUIView* root = rootView();
    if (root && topArea_ && panel_) {
        root->addSubview(topArea_);
        root->addSubview(panel_);
        for (VylUIView* view : std::initializer_list<VylUIView*>{firstPicture_, secondPicture_, title, credits,
                                                                 version}) {
            if (view) {
                topArea_->addSubview(view);
            }
        }
        for (VylUIView* view : std::initializer_list<VylUIView*>{
                 modeButton_, displayButton_, musicButton_, fpsCounterBox_, reportBox_, loopedBox_, saveBox_,
                 startButton_, quitButton_, screenModeList_, windowSizeList_}) {
            if (view) {
                panel_->addSubview(view);
            }
        }
    }
    for (VylObject* object : std::initializer_list<VylObject*>{title, credits, version, labelStyle, controlStyle,
                                                               labelBackground, controlFont, listFont, versionFont,
                                                               pictures}) {
        VylObject::releaseObject(object);
    }
}

int32_t Launcher::frame(double dt)
{
    const int32_t result = VylActivity::frame(dt);
    if (isFirstFrame()) {
        clearFirstFrame();
    }
    if (VylCamera* camera = VylCamera::current()) {
        camera->applyPixelProjection();
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    drawViews();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    return result;
}

void Launcher::buildModeLists()
{
    lists_.build(preferences());
}

void Launcher::fillModeLists()
{
    struct ListFill {
        VylUIScrollView* list;
        size_t count;
        std::string (LauncherModeLists::*text)(uint32_t) const;
        int32_t (Launcher::*action)(VylUIControl*, uint16_t, void*);
    } fills[] = {
        {screenModeList_, lists_.modes().size(), &LauncherModeLists::modeText, &Launcher::screenModeClicked},
        {windowSizeList_, lists_.sizes().size(), &LauncherModeLists::sizeText, &Launcher::windowSizeClicked},
    };
    VylFont* font = fetchFont(ListFont);
    for (const ListFill& fill : fills) {
        VylUIView* content = fill.list ? fill.list->contentView() : nullptr;
        if (!content) {
            continue;
        }
        content->removeAllSubviews();
        const auto action = fill.action;
        for (uint32_t i = 0; i < fill.count; ++i) {
            VylUIButton* entry = VylUIKit::createButton(
                (lists_.*fill.text)(i).c_str(), 0, nullptr, VylSize2F(0.0f, 0.0f), VylUIButton::PartLabel,
                kListEntryFlags, this,
                [action](VylObject* target, VylUIControl* control, uint16_t event, void* data) {
                    return (static_cast<Launcher*>(target)->*action)(control, event, data);
                },
                nullptr, listTextStyle_, font);
            if (!entry) {
                continue;
            }
            entry->setPadding(VylMargins4F(8.0f, 8.0f, 1.0f, 1.0f));
            entry->setTag(i);
            content->addSubview(entry);
            VylObject::releaseObject(entry);
        }
        fill.list->setContentNeedsUpdate();
    }
    VylObject::releaseObject(font);
}

int32_t Launcher::updateControls()
{
    const AppPreferences* prefs = preferences();
    if (!prefs) {
        return -1;
    }
    if (modeButton_) {
        if (VylUILabel* label = modeButton_->labelForChange()) {
            const std::string text =
                prefs->isFullscreen() ? prefs->screenMode().toString(" x ") : prefs->windowSize().toString(" x ");
            label->setText(text.c_str(), VylEntityFlags::Escapes);
        }
    }
    if (displayButton_) {
        displayButton_->select(prefs->isFullscreen() ? 0 : 1);
    }
    if (musicButton_) {
        musicButton_->select(prefs->soundMode());
    }
    struct BoxFlag {
        VylUICheckBox* box;
        bool checked;
    } boxes[] = {
        {fpsCounterBox_, prefs->isFpsCounterEnabled()},
        {reportBox_, prefs->isReportEnabled()},
        {loopedBox_, prefs->isLoopedEndScroller()},
        {saveBox_, !prefs->isReadOnly()},
    };
    for (const BoxFlag& entry : boxes) {
        if (entry.box) {
            entry.box->setChecked(entry.checked ? 1 : 0);
        }
    }
    return 0;
}

int32_t Launcher::refreshModeLists()
{
    if (!isStarted()) {
        return 0;
    }
    buildModeLists();
    fillModeLists();
    return updateControls();
}

void Launcher::selectScreenMode(uint32_t index)
{
    if (lists_.selectScreenMode(preferences(), index)) {
        updateControls();
    }
}

void Launcher::selectWindowSize(uint32_t index)
{
    if (lists_.selectWindowSize(preferences(), index)) {
        updateControls();
    }
}

VylUIScrollView* Launcher::currentList() const
{
    const AppPreferences* prefs = preferences();
    return prefs && prefs->isFullscreen() ? screenModeList_ : windowSizeList_;
}

void Launcher::closeList(VylUIScrollView* list)
{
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
        prefs->setFullscreen(displayButton_->selectedIndex() == 0);
    }
    updateControls();
    return 1;
}

int32_t Launcher::musicModeChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && musicButton_) {
        prefs->setSoundMode(musicButton_->selectedIndex());
    }
    updateControls();
    return 1;
}

int32_t Launcher::fpsCounterChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && fpsCounterBox_) {
        prefs->setFpsCounterEnabled(fpsCounterBox_->isChecked());
    }
    updateControls();
    return 1;
}

int32_t Launcher::reportChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && reportBox_) {
        prefs->setReportEnabled(reportBox_->isChecked());
    }
    updateControls();
    return 1;
}

int32_t Launcher::loopedEndScrollerChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && loopedBox_) {
        prefs->setLoopedEndScroller(loopedBox_->isChecked());
    }
    updateControls();
    return 1;
}

int32_t Launcher::saveSettingsChanged(VylUIControl*, uint16_t, void*)
{
    if (AppPreferences* prefs = preferences(); prefs && saveBox_) {
        prefs->setReadOnly(!saveBox_->isChecked());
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
        selectScreenMode(control->tag());
    }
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

void Launcher::willUpdateViews()
{
    BaseActivity::willUpdateViews();
    VylUIView* root = rootView();
    if (!root || !topArea_ || !panel_) {
        return;
    }
    topArea_->frameForChange().setWidth(root->frame().width() * 0.5f);
    panel_->frameForChange().setWidth(root->frame().width() - topArea_->frame().width());
    for (VylUIButton* button : {startButton_, quitButton_}) {
        if (button) {
            button->frameForChange().setWidth(panel_->contentWidth() * kBottomButtonShare);
        }
    }
}

void Launcher::didUpdateViews()
{
    BaseActivity::didUpdateViews();
    VylUIView* root = rootView();
    if (!root || !topArea_ || !panel_) {
        return;
    }
    VylUIView* title = topArea_->viewWithTag(TitleTag);
    VylUIView* credits = topArea_->viewWithTag(CreditsTag);
    if (title && credits) {
        credits->setY(title->outerMaxY());
    }
    panel_->setY(0.0f);
    panel_->setOuterHeight(root->frame().maxY() - root->paddingBottom());

    VylUIView* column[] = {modeButton_, displayButton_, musicButton_, fpsCounterBox_,
                           reportBox_,  loopedBox_,     saveBox_};
    float widest = 0.0f;
    float total = startButton_ ? startButton_->outerHeight() : 0.0f;
    for (VylUIView* view : column) {
        if (!view) {
            return;
        }
        widest = view->outerWidth() > widest ? view->outerWidth() : widest;
        total += view->outerHeight();
    }
    const float gaps = startButton_ ? 7.0f : 6.0f;
    const float gap = std::floor((panel_->contentHeight() - total) / gaps);
    const float x = (panel_->contentWidth() - widest) * 0.5f;
    float y = 0.0f;
    for (VylUIView* view : column) {
        view->setPosition(x, y);
        y = view->outerMaxY() + gap;
    }
    for (VylUIButton* button : {startButton_, quitButton_}) {
        if (button) {
            button->setY(y);
        }
    }
    for (VylUIScrollView* list : {screenModeList_, windowSizeList_}) {
        if (list) {
            list->setPosition(0.0f, modeButton_->outerMaxY());
            list->setOuterSize(panel_->contentWidth(), panel_->contentHeight() - modeButton_->outerMaxY());
        }
    }
}

void Launcher::startBackgroundTimer(uint32_t tag)
{
    VylTimeUpdater* timer = VylTimeUpdater::create(updateManager(true), 1, 0, nullptr, this,
                                                   static_cast<VylUpdaterCallback>(&Launcher::backgroundTimerFired),
                                                   kPictureSeconds);
    if (timer) {
        timer->setTag(tag);
    }
}

void Launcher::backgroundTimerFired(void*, VylUpdater* timer)
{
    if (!timer) {
        return;
    }
    if (timer->tag() == FadeInNext) {
        fadeInSecondPicture();
    } else if (timer->tag() == FadeOutNext) {
        fadeOutSecondPicture();
    }
}

void Launcher::fadeInSecondPicture()
{
    if (!secondPicture_) {
        return;
    }
    secondPicture_->setHidden(0);
    VylColor1FUpdater::animate(VylMessageId::Alpha, VylDrawStyle::ColorMain, secondPicture_->imageStyleForChange(),
                               this, static_cast<VylUpdaterCallback>(&Launcher::secondPictureShown), kFadeSeconds,
                               0.0f, 1.0f);
}

void Launcher::fadeOutSecondPicture()
{
    if (!secondPicture_) {
        return;
    }
    if (firstPicture_) {
        firstPicture_->setHidden(0);
    }
    VylColor1FUpdater::animate(VylMessageId::Alpha, VylDrawStyle::ColorMain, secondPicture_->imageStyleForChange(),
                               this, static_cast<VylUpdaterCallback>(&Launcher::secondPictureHidden), kFadeSeconds,
                               1.0f, 0.0f);
}

void Launcher::secondPictureShown(void*, VylUpdater*)
{
    if (firstPicture_) {
        firstPicture_->setHidden(1);
    }
    startBackgroundTimer(FadeOutNext);
}

void Launcher::secondPictureHidden(void*, VylUpdater*)
{
    if (secondPicture_) {
        secondPicture_->setHidden(1);
    }
    startBackgroundTimer(FadeInNext);
}
