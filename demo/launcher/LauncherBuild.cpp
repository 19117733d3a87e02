/*
 * Builds the launcher screen from a static table of rows, each giving a parent and a factory.
 * build first makes the list text style. It then holds a LauncherViewKit of fonts, the picture
 * texture and text styles, and calls every factory in table order. Each non-null view is added to
 * its parent, but only when the root, the top area and the panel all exist. Last, build drops its
 * own reference on every view. Factories for views the launcher uses later also store them in its
 * fields through held, so those views outlive the build. Table order is creation order, so the top
 * area and panel rows come before their children.
 */
#include "demo/launcher/Launcher.h"

#include <cstdio>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "core/VylHeld.h"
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

// What the views are made with: the launcher's fonts and pictures and the
// labels' text styles, held for the length of the build.
struct LauncherViewKit {
    LauncherViewKit();
    ~LauncherViewKit();
    // Copying is deleted so that the destructor's releases happen only once.
    LauncherViewKit(const LauncherViewKit&) = delete;
    LauncherViewKit& operator=(const LauncherViewKit&) = delete;

    // The fonts and the texture are fetched by resource id in the constructor, and the destructor
    // releases them.
    VylFont* controlFont;
    VylFont* listFont;
    VylFont* versionFont;
    VylTexture* pictures;
    // White text, labels with a black outline and controls with a black shadow at 0.75 alpha.
    VylDrawTextStyle* labelStyle;
    VylDrawTextStyle* controlStyle;
    // Half-transparent black drawn behind the labels.
    VylDrawStyle* labelBackground;
};

// One view of the screen: the view it goes in and what makes it. `make`
// answers a new reference (or null) that the build gives up once the view
// is placed; the launcher holds the views it works with itself.
struct Launcher::ViewRow {
    // The values index the parents array in build: Root 0, TopArea 1, Panel 2, so this order must
    // match that array.
    enum Parent : uint8_t { Root, TopArea, Panel };
    Parent parent;
    // A plain function pointer, so the table's capture-less lambdas convert to it.
    VylUIView* (*make)(Launcher& launcher, const LauncherViewKit& kit);
};

// The screen's views, made once at the first start.
namespace {

using ViewFlags = VylUIView::Flags;

constexpr uint32_t kPictureFlags =
    ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kTitleFlags =
    ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit;
constexpr uint32_t kCreditsFlags =
    ViewFlags::SelfLeft | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit | ViewFlags::ClipsChildren;
// Like the credits ticker, but pinned to the bottom of its parent.
constexpr uint32_t kVersionFlags = kCreditsFlags | ViewFlags::SelfBottom;
constexpr uint32_t kTopAreaFlags = ViewFlags::NeedsUpdate | ViewFlags::FillParentHeight | ViewFlags::SelfLeft;
// The top area sits on the left and the panel on the right, both at full height.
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
// Speed of the credits ticker, in lines per second.
constexpr float kTickerLinesPerSecond = 4.0f;
const VylColor4F kWhite(1.0f, 1.0f, 1.0f, 1.0f);

using Action = int32_t (Launcher::*)(VylUIControl*, uint16_t, void*);

// The theme's main background with another main colour, for a view of its
// own; nothing when the theme has none.
void setMainBackground(VylUIView* view, const VylColor4F& color)
{
    const VylUITheme* theme = VylUITheme::current();
    const VylDrawStyle* main = theme ? theme->style(VylUITheme::MainBackground) : nullptr;
    // The theme's style is cloned so that setColor below changes only this view's copy. Without a
    // theme, a flat fill in the wanted colour is made instead.
    VylDrawStyle* copy = main ? main->clone() : new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, color);
    if (copy) {
        copy->setColor(VylDrawStyle::ColorMain, color);
        view->setDrawStyle(copy);
        // The local reference is dropped once the style has been handed to the view.
        VylObject::releaseObject(copy);
    }
}

// The launcher keeps the view in `slot` (one reference of its own); the view
// is answered for the build to place.
template <class T>
VylUIView* held(T*& slot, T* view)
{
    VylHeld::replace(slot, view);
    // The same pointer is returned, so build still has the reference from `new` and releases it
    // after placing the view.
    return view;
}

VylUIView* makeArea(uint32_t flags, const VylColor4F& color)
{
    VylUIView* area = new (std::nothrow) VylUIView(flags);
    if (area) {
        area->applyCurrentTheme(true);
        // The background is set after the theme is applied, so it is the style set last.
        setMainBackground(area, color);
    }
    return area;
}

VylUIView* makePanel()
{
    VylUIView* panel = makeArea(kPanelFlags, VylColor4F(0.15f, 0.2f, 0.25f, 1.0f));
    if (panel) {
        panel->setPadding(VylMargins4F(8.0f, 8.0f, 16.0f, 4.0f));
    }
    return panel;
}

VylUIBitmapImage* makePicture(const LauncherViewKit& kit, float left, float right)
{
    VylUIBitmapImage* picture = new (std::nothrow) VylUIBitmapImage(0, kPictureFlags);
    if (picture) {
        picture->setTexture(kit.pictures);
        // The texture holds both pictures side by side: the first uses u 0 to 0.5, the second 0.5
        // to 1, over the full height.
        picture->setTexCoords(left, right, 0.0f, 1.0f);
    }
    return picture;
}

// The picture that fades in over the first one: clear and hidden until then.
VylUIBitmapImage* makeSecondPicture(const LauncherViewKit& kit)
{
    VylUIBitmapImage* picture = makePicture(kit, 0.5f, 1.0f);
    if (picture) {
        const VylColor4F clear(1.0f, 1.0f, 1.0f, 0.0f);
        // Alpha 0 keeps the picture invisible even once it is unhidden, so a fade can start from
        // nothing.
        picture->setImageColor(&clear);
        picture->setHidden(1);
    }
    return picture;
}

VylUILabel* makeLabel(uint16_t labelFlags, uint32_t viewFlags, VylFont* font, const LauncherViewKit& kit)
{
    VylUILabel* label = new (std::nothrow) VylUILabel(labelFlags, viewFlags);
    if (label) {
        label->applyCurrentTheme(true);
        label->setFont(font);
        label->setTextStyle(kit.labelStyle);
        label->setDrawStyle(kit.labelBackground);
    }
    return label;
}

VylUIView* makeTitle(const LauncherViewKit& kit)
{
    // The title does not tick, keeps to one line and is tagged so the layout can find it.
    VylUILabel* title = makeLabel(VylUILabel::NoTicker, kTitleFlags, kit.controlFont, kit);
    if (title) {
        title->setMaxLines(1);
        title->setAlignment(kAlignCenter);
        title->setText(Launcher::kTitle, VylEntityFlags::Escapes);
        title->setPadding(VylMargins4F(0.0f, 0.0f, 5.0f, 0.0f));
        title->setTag(Launcher::TitleTag);
    }
    return title;
}

VylUIView* makeCredits(const LauncherViewKit& kit)
{
    // The ticker starts beyond the visible edge and does not wrap, so the whole credits text
    // scrolls as one line.
    VylUILabel* credits =
        makeLabel(VylUILabel::CachesGeometry | VylUILabel::TickerStartsBeyond | VylUILabel::NoWordWrap,
                  kCreditsFlags, kit.listFont, kit);
    if (credits) {
        // A zero pause means the ticker does not stop between passes.
        credits->setScrollPause(0.0f);
        // The temporary string lives until the end of the full expression, so c_str stays valid
        // for the whole setText call.
        credits->setText((std::string(Launcher::creditsText()) + Launcher::kKeyHelp).c_str(),
                         VylEntityFlags::Escapes);
        credits->setTag(Launcher::CreditsTag);
        credits->setScrollSpeedInLines(kTickerLinesPerSecond);
        credits->setPaddingBottom(2.0f);
    }
    return credits;
}

VylUIView* makeVersion(const LauncherViewKit& kit)
{
    VylUILabel* version =
        makeLabel(VylUILabel::CachesGeometry | VylUILabel::NoWordWrap, kVersionFlags, kit.versionFont, kit);
    if (version) {
        const VylDeviceInfo* device = VylDeviceInfo::instance();
        const char* system = device ? device->systemName() : nullptr;
        // Adds " for " and the system name only when the name is non-empty; otherwise nothing is
        // appended.
        const std::string suffix = system && system[0] ? std::string(" for ") + system : std::string();
        char text[1024];
        // snprintf cuts the text to fit 1024 bytes, with room for the terminator.
        std::snprintf(text, sizeof text, "ver. %s (Sep 15 2023)%s", VylUtils::appVersion(true).c_str(),
                      suffix.c_str());
        version->setText(text, VylEntityFlags::Escapes);
        version->setPadding(VylMargins4F(6.0f, 6.0f, 2.0f, 2.0f));
    }
    return version;
}

// A control in the theme, its label in the controls' font and style, its
// clicks sent to the launcher.
void themeControl(VylUIControl* control, VylUILabel* label, Launcher& launcher, Action action,
                  const LauncherViewKit& kit)
{
    // The theme is applied first, then the label's font and style are set over it. Clicks go to
    // the given member function of the launcher.
    control->applyCurrentTheme(true);
    if (label) {
        label->setFont(kit.controlFont);
        label->setTextStyle(kit.controlStyle);
    }
    control->setTarget(&launcher, action, VylUIControl::EventClick);
}

VylUIButton* makeModeButton(Launcher& launcher, const LauncherViewKit& kit)
{
    VylUIButton* button = new (std::nothrow) VylUIButton(VylUIButton::PartLabel, kModeButtonFlags);
    if (button) {
        if (VylUILabel* label = button->labelForChange()) {
            label->setText("...", VylEntityFlags::Escapes);
            label->setAlignment(kAlignLeft);
        }
        themeControl(button, button->labelForChange(), launcher, &Launcher::toggleModeList, kit);
        // A fixed height, the same kControlHeight the cycle buttons use.
        button->frameForChange().setHeight(kControlHeight);
        button->setPadding(VylMargins4F(8.0f, 8.0f, 0.0f, 0.0f));
    }
    return button;
}

VylUICycleButton* makeCycle(Launcher& launcher, const LauncherViewKit& kit,
                            std::initializer_list<const char*> items, Action action)
{
    VylUICycleButton* button = new (std::nothrow) VylUICycleButton(kCycleButtonFlags);
    if (button) {
        // Item order sets selectedIndex: the first item is index 0, which the change handlers rely
        // on.
        for (const char* item : items) {
            button->addItem(item, VylEntityFlags::Escapes);
        }
        themeControl(button, button->labelForChange(), launcher, action, kit);
        button->frameForChange().setHeight(kControlHeight);
        button->setPadding(VylMargins4F(7.0f, 8.0f, 0.0f, 0.0f));
    }
    return button;
}

VylUICheckBox* makeBox(Launcher& launcher, const LauncherViewKit& kit, const char* text, Action action)
{
    VylUICheckBox* box =
        new (std::nothrow) VylUICheckBox(VylUICheckBox::HasLabel | VylUICheckBox::HasImages, kCheckBoxFlags);
    if (box) {
        if (VylUILabel* label = box->labelForChange()) {
            label->setText(text, VylEntityFlags::Escapes);
        }
        themeControl(box, box->labelForChange(), launcher, action, kit);
        // Both check images are 24 by 24.
        box->setImagesSize(VylSize2F(kCheckImageSide, kCheckImageSide));
    }
    return box;
}

VylUIButton* makeBottomButton(Launcher& launcher, const LauncherViewKit& kit, const char* text, uint32_t flags,
                              Action action)
{
    VylUIButton* button = new (std::nothrow) VylUIButton(VylUIButton::PartLabel, flags);
    if (button) {
        if (VylUILabel* label = button->labelForChange()) {
            label->setText(text, VylEntityFlags::Escapes);
            label->setAlignment(kAlignCenter);
        }
        themeControl(button, button->labelForChange(), launcher, action, kit);
        button->setMargins(VylMargins4F(0.0f, 0.0f, 6.0f, 0.0f));
    }
    return button;
}

VylUIScrollView* makeList()
{
    VylUIView* content = new (std::nothrow) VylUIView(kListContentFlags);
    VylUIScrollView* list = new (std::nothrow) VylUIScrollView();
    // If either allocation fails, both are released (one of them may be null) and no list is made.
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
    // Lists start hidden; toggleModeList shows the one for the current display kind.
    list->setHidden(1);
    const VylUITheme* theme = VylUITheme::current();
    // The list uses the theme's shared main background directly, not a copy. Its content view has
    // no draw style of its own.
    list->setDrawStyle(theme ? theme->style(VylUITheme::MainBackground) : nullptr);
    list->setMargins(VylMargins4F(12.0f, 12.0f, 2.0f, 4.0f));
    content->setDrawStyle(nullptr);
    // The content's local reference is dropped after setContentView. The list goes back with its
    // new reference for the build to release.
    VylObject::releaseObject(content);
    return list;
}

}  // namespace

// Credit sections are separated by "***" with wide gaps, and the text ends with a separator so the
// key help follows cleanly.
const char* Launcher::creditsText()
{
    return "2002-2022 Vylane and Orlith    ***    code and engine: Tav    ***    "
           "graphics: the Orlith gfx-group    ***    music: Oskar Dremm    ***    "
           "contact: tav@vylane.example.org    ***    @vylane_demos    ***    "
           "The first version of this demo was shown at a demo competition in 2002; "
           "this is its remaster, made in 2022 for this platform.    ***    ";
}

LauncherViewKit::LauncherViewKit()
    : controlFont(SharedResources::fetch<VylFont>(Launcher::ControlFont)),
      listFont(SharedResources::fetch<VylFont>(Launcher::ListFont)),
      versionFont(SharedResources::fetch<VylFont>(Launcher::VersionFont)),
      pictures(SharedResources::fetch<VylTexture>(Launcher::PicturesTexture))
{
    // Each style may fail to allocate; its colour is only set when it exists.
    labelStyle = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, kWhite, VylDrawStyle::FlagOutline);
    if (labelStyle) {
        labelStyle->setColor(VylDrawStyle::ColorOutline, VylColor4F(0.0f, 0.0f, 0.0f, 1.0f));
    }
    controlStyle = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, kWhite, VylDrawStyle::FlagShadow);
    if (controlStyle) {
        controlStyle->setColor(VylDrawStyle::ColorShadow, VylColor4F(0.0f, 0.0f, 0.0f, 0.75f));
    }
    labelBackground = new (std::nothrow) VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0.0f, 0.0f, 0.0f, 0.5f));
}

LauncherViewKit::~LauncherViewKit()
{
    // All seven are released, fetched resources included, so the kit holds them only while views
    // are built.
    for (VylObject* object : std::initializer_list<VylObject*>{labelStyle, controlStyle, labelBackground,
                                                               controlFont, listFont, versionFont, pictures}) {
        VylObject::releaseObject(object);
    }
}

// In the order the views are placed in their parents.
const std::vector<Launcher::ViewRow>& Launcher::viewRows()
{
    using Kit = LauncherViewKit;
    using L = Launcher;
    // Short names keep each table row on as few lines as possible.
    constexpr ViewRow::Parent Root = ViewRow::Root, Top = ViewRow::TopArea, Panel = ViewRow::Panel;
    // Built on the first call and reused. Rows without a launcher field (title, credits, version)
    // are reached later only through their tags, where set.
    static const std::vector<ViewRow> table = {
        {Root, [](L& l, const Kit&) { return held(l.topArea_, makeArea(kTopAreaFlags, kWhite)); }},
        {Root, [](L& l, const Kit&) { return held(l.panel_, makePanel()); }},
        {Top, [](L& l, const Kit& k) { return held(l.firstPicture_, makePicture(k, 0.0f, 0.5f)); }},
        {Top, [](L& l, const Kit& k) { return held(l.secondPicture_, makeSecondPicture(k)); }},
        {Top, [](L&, const Kit& k) { return makeTitle(k); }},
        {Top, [](L&, const Kit& k) { return makeCredits(k); }},
        {Top, [](L&, const Kit& k) { return makeVersion(k); }},
        {Panel, [](L& l, const Kit& k) { return held(l.modeButton_, makeModeButton(l, k)); }},
        {Panel,
         [](L& l, const Kit& k) {
             // "fullscreen" is index 0, the value displayKindChanged treats as fullscreen.
             return held(l.displayButton_, makeCycle(l, k, {"fullscreen", "window"}, &L::displayKindChanged));
         }},
        {Panel,
         [](L& l, const Kit& k) {
             // Indices 0 to 2 go to setSoundMode unchanged.
             return held(l.musicButton_, makeCycle(l, k, {"music disabled", "music from memory", "music from file"},
                                                   &L::musicModeChanged));
         }},
        {Panel,
         [](L& l, const Kit& k) {
             return held(l.fpsCounterBox_, makeBox(l, k, "fps counter", &L::fpsCounterChanged));
         }},
        {Panel, [](L& l, const Kit& k) { return held(l.reportBox_, makeBox(l, k, "report", &L::reportChanged)); }},
        {Panel,
         [](L& l, const Kit& k) {
             return held(l.loopedBox_, makeBox(l, k, "looped end scroller", &L::loopedEndScrollerChanged));
         }},
        {Panel,
         [](L& l, const Kit& k) {
             return held(l.saveBox_, makeBox(l, k, "save settings", &L::saveSettingsChanged));
         }},
        {Panel,
         [](L& l, const Kit& k) {
             return held(l.startButton_, makeBottomButton(l, k, "START", kStartFlags, &L::startClicked));
         }},
        {Panel,
         [](L& l, const Kit& k) {
             return held(l.quitButton_, makeBottomButton(l, k, "QUIT", kQuitFlags, &L::quitClicked));
         }},
        {Panel, [](L& l, const Kit&) { return held(l.screenModeList_, makeList()); }},
        {Panel, [](L& l, const Kit&) { return held(l.windowSizeList_, makeList()); }},
    };
    return table;
}

void Launcher::build()
{
    // One text style for the list rows, with a pressed state that changes the main colour while a
    // row is pressed.
    listTextStyle_ = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, kWhite, 0);
    if (listTextStyle_) {
        if (VylDrawStyle* pressed = listTextStyle_->stateStyleCreate(VylDrawStyle::StatePressed)) {
            pressed->setFillMode(VylDrawStyle::FillFlat);
            pressed->setColor(VylDrawStyle::ColorMain, VylColor4F(1.0f, 1.0f, 0.5f, 1.0f));
        }
    }

    // The kit lives until build returns, so the fonts and styles stay held while every factory
    // uses them.
    const LauncherViewKit kit;
    std::vector<VylUIView*> views;
    for (const ViewRow& row : viewRows()) {
        // Null results are kept so that views[i] still matches table row i.
        views.push_back(row.make(*this, kit));
    }
    // Indexed by ViewRow::Parent, so the parents are the root, the top area and the panel, in that
    // order.
    VylUIView* const parents[] = {rootView(), topArea_, panel_};
    // If a parent is missing, nothing is placed, but the held fields still keep their views.
    if (parents[ViewRow::Root] && topArea_ && panel_) {
        for (size_t i = 0; i < views.size(); ++i) {
            if (views[i]) {
                // viewRows answers the same static table each time, so index i is the row that
                // made views[i].
                parents[viewRows()[i].parent]->addSubview(views[i]);
            }
        }
    }
    for (VylUIView* view : views) {
        // Drops the build's reference on every view, null entries included. Views kept through
        // held stay alive.
        VylObject::releaseObject(view);
    }
}
