#include "demo/launcher/Launcher.h"

#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>

#include "core/VylDeviceInfo.h"
#include "core/VylUtils.h"
#include "demo/resources/SharedResources.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/theme/VylUITheme.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"

// The screen's views, made once at the first start.
namespace {

using ViewFlags = VylUIView::Flags;

constexpr uint32_t kPictureFlags =
    ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kTitleFlags =
    ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit;
constexpr uint32_t kCreditsFlags =
    ViewFlags::SelfLeft | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit | ViewFlags::ClipsChildren;
constexpr uint32_t kVersionFlags = kCreditsFlags | ViewFlags::SelfBottom;
constexpr uint32_t kTopAreaFlags = ViewFlags::NeedsUpdate | ViewFlags::FillParentHeight | ViewFlags::SelfLeft;
constexpr uint32_t kPanelFlags = ViewFlags::NeedsUpdate | ViewFlags::FillParentHeight | ViewFlags::SelfRight;
constexpr uint32_t kModeButtonFlags =
    ViewFlags::ClipsChildren | ViewFlags::SizeWidthToFit | ViewFlags::SizeHeightToFit;
constexpr uint32_t kCycleButtonFlags = ViewFlags::SizeWidthToFit | ViewFlags::StretchHeight;
constexpr uint32_t kCheckBoxFlags =
    ViewFlags::SizeWidthToFit | ViewFlags::SizeHeightToFit | ViewFlags::Row | ViewFlags::ChildrenCenterY;
constexpr uint32_t kStartFlags = ViewFlags::SelfLeft | ViewFlags::SizeHeightToFit;
constexpr uint32_t kQuitFlags = ViewFlags::SelfRight | ViewFlags::SizeHeightToFit;
constexpr uint32_t kListContentFlags = ViewFlags::NeedsUpdate | ViewFlags::ClipsChildren |
                                       ViewFlags::SizeHeightToFit | ViewFlags::FillParentWidth | ViewFlags::Column |
                                       ViewFlags::ChildrenLeft;

constexpr uint8_t kAlignLeft = 1;
constexpr uint8_t kAlignCenter = 4;
constexpr float kControlHeight = 30.0f;
constexpr float kCheckImageSide = 24.0f;
constexpr float kTickerLinesPerSecond = 4.0f;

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

}  // namespace

const char* Launcher::creditsText()
{
    return "2002-2022 Vylane and Orlith    ***    code and engine: Tav    ***    "
           "graphics: the Orlith gfx-group    ***    music: Oskar Dremm    ***    "
           "contact: tav@vylane.example.org    ***    @vylane_demos    ***    "
           "The first version of this demo was shown at a demo competition in 2002; "
           "this is its remaster, made in 2022 for this platform.    ***    ";
}

void Launcher::build()
{
    VylFont* controlFont = SharedResources::fetch<VylFont>(ControlFont);
    VylFont* listFont = SharedResources::fetch<VylFont>(ListFont);
    VylFont* versionFont = SharedResources::fetch<VylFont>(VersionFont);
    VylTexture* pictures = SharedResources::fetch<VylTexture>(PicturesTexture);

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
