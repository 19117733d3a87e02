/*
 * Runs the settings screen shown before the show. A half-width area on one side sits beside a
 * panel of controls bound to AppPreferences. On the first start it builds the mode lists, the
 * views, the list entries and the control states, in that order, and then starts a background
 * cross-fade of two pictures driven by FadeCycle timers. Each frame draws the views in pixel
 * coordinates with depth testing off. willUpdateViews sets widths before layout, and
 * didUpdateViews then spreads the panel's controls evenly down its height.
 */
#include "demo/launcher/Launcher.h"

#include <GL/gl.h>

#include <cmath>
#include <new>
#include <string>

#include "core/VylHeld.h"
#include "demo/AppPreferences.h"
#include "demo/parts/FadeCycle.h"
#include "demo/resources/SharedResources.h"
#include "graphics3d/VylCamera.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUICheckBox.h"
#include "ui/controls/VylUICycleButton.h"
#include "ui/controls/VylUIKitFactory.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"

namespace {

using ViewFlags = VylUIView::Flags;

constexpr uint32_t kLauncherRootFlags = ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kListEntryFlags = ViewFlags::SizeHeightToFit | ViewFlags::FillParentWidth | ViewFlags::Row;
// START and QUIT share a row, each this share of the panel's width.
constexpr float kBottomButtonShare = 0.47f;

}  // namespace

Launcher::Launcher()
{
    // A new(std::nothrow) allocation may yield null instead of throwing.
    VylUIView* root = new (std::nothrow) VylUIView(kLauncherRootFlags);
    setRootView(root);
    // The local reference from new is given up once the root has been handed to setRootView.
    VylObject::releaseObject(root);
    setClearFlags(ClearColor | ClearDepth);
}

Launcher::~Launcher()
{
    // Each held view, style and control is released and its member cleared.
    VylHeld::clear(topArea_);
    VylHeld::clear(panel_);
    VylHeld::clear(screenModeList_);
    VylHeld::clear(windowSizeList_);
    VylHeld::clear(listTextStyle_);
    VylHeld::clear(modeButton_);
    VylHeld::clear(displayButton_);
    VylHeld::clear(musicButton_);
    VylHeld::clear(fpsCounterBox_);
    VylHeld::clear(loopedBox_);
    VylHeld::clear(reportBox_);
    VylHeld::clear(saveBox_);
    VylHeld::clear(firstPicture_);
    VylHeld::clear(secondPicture_);
    VylHeld::clear(startButton_);
    VylHeld::clear(quitButton_);
}

AppPreferences* Launcher::preferences()
{
    return AppPreferences::shared();
}

int32_t Launcher::start(bool firstTime)
{
    if (VylActivity::start(firstTime) > 0) {
        // When the base start returns a positive value, it is passed on as 1 and nothing is built.
        return 1;
    }
    if (!firstTime) {
        // Later starts keep the views built the first time.
        return 0;
    }
    if (VylCamera* camera = VylCamera::current()) {
        camera->setAutoApply(true);
        camera->applyToDevice();
    }
    buildModeLists();
    setClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    build();
    // Filled after build(), because build() creates the list views that the entries go into.
    // updateControls comes last, so that every control exists when it is set.
    fillModeLists();
    updateControls();
    // Opens the cycle with the second picture's fade-in; each fade's callback arms the timer for
    // the next step.
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&Launcher::backgroundTimerFired), FadeInNext);
    return 0;
}

int32_t Launcher::frame(double dt)
{
    const int32_t result = VylActivity::frame(dt);
    if (isFirstFrame()) {
        // The first-frame mark is cleared once that frame has run.
        clearFirstFrame();
    }
    if (VylCamera* camera = VylCamera::current()) {
        camera->applyPixelProjection();
    }
    // The views are flat, so depth testing and depth writes are off while they draw. Both are
    // switched back on afterwards for any drawing that needs depth.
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
    // Pairs each list view with its entry count, its text getter and its click handler, so one
    // loop fills both lists.
    struct ListFill {
        VylUIScrollView* list;
        size_t count;
        std::string (LauncherModeLists::*text)(uint32_t) const;
        int32_t (Launcher::*action)(VylUIControl*, uint16_t, void*);
    } fills[] = {
        {screenModeList_, lists_.modes().size(), &LauncherModeLists::modeText, &Launcher::screenModeClicked},
        {windowSizeList_, lists_.sizes().size(), &LauncherModeLists::sizeText, &Launcher::windowSizeClicked},
    };
    VylFont* font = SharedResources::fetch<VylFont>(ListFont);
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
                    // The captured member pointer sends the click to this launcher's handler for
                    // that list.
                    return (static_cast<Launcher*>(target)->*action)(control, event, data);
                },
                nullptr, listTextStyle_, font);
            if (!entry) {
                continue;
            }
            entry->setPadding(VylMargins4F(8.0f, 8.0f, 1.0f, 1.0f));
            // The tag is the entry's index in its mode list, so the click handler can tell which
            // entry was picked.
            entry->setTag(i);
            content->addSubview(entry);
            // The button is given up once the content view has it as a subview.
            VylObject::releaseObject(entry);
        }
        // The entries were replaced, so the scroll view is told to lay out its content again.
        fill.list->setContentNeedsUpdate();
    }
    // The font reference from fetch is released after both lists are filled.
    VylObject::releaseObject(font);
}

int32_t Launcher::updateControls()
{
    const AppPreferences* prefs = preferences();
    if (!prefs) {
        // Without preferences no control is touched, and -1 is returned.
        return -1;
    }
    if (modeButton_) {
        if (VylUILabel* label = modeButton_->labelForChange()) {
            // Shows the screen mode when full-screen and the window size otherwise, each as its
            // two sizes joined by " x ".
            const std::string text =
                prefs->isFullscreen() ? prefs->screenMode().toString(" x ") : prefs->windowSize().toString(" x ");
            label->setText(text.c_str(), VylEntityFlags::Escapes);
        }
    }
    if (displayButton_) {
        // Entry 0 means full-screen and entry 1 a window.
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
        // Before the first start there are no views to refill, so the call does nothing and
        // returns 0.
        return 0;
    }
    buildModeLists();
    fillModeLists();
    return updateControls();
}

void Launcher::selectScreenMode(uint32_t index)
{
    // Controls are refreshed only when the lists report that the selection was taken.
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

void Launcher::willUpdateViews()
{
    BaseActivity::willUpdateViews();
    VylUIView* root = rootView();
    if (!root || !topArea_ || !panel_) {
        return;
    }
    // The top area takes half the root's width and the panel the rest, so a root 800 wide gives
    // each 400.
    topArea_->frameForChange().setWidth(root->frame().width() * 0.5f);
    panel_->frameForChange().setWidth(root->frame().width() - topArea_->frame().width());
    for (VylUIButton* button : {startButton_, quitButton_}) {
        if (button) {
            // START and QUIT share one row; with 400 of panel content width, each becomes 188
            // wide.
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
        // The credits are placed directly below the title.
        credits->setY(title->outerMaxY());
    }
    panel_->setY(0.0f);
    // The panel runs from the top of the root down to its bottom padding.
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
    // The seven column views plus the button row make eight items and so seven gaps; without a
    // START button there are six.
    const float gaps = startButton_ ? 7.0f : 6.0f;
    // With 600 of content height and 390 of view heights, the gap is floor(210 / 7) = 30.
    const float gap = std::floor((panel_->contentHeight() - total) / gaps);
    // The column is centred horizontally on its widest view.
    const float x = (panel_->contentWidth() - widest) * 0.5f;
    float y = 0.0f;
    for (VylUIView* view : column) {
        view->setPosition(x, y);
        y = view->outerMaxY() + gap;
    }
    for (VylUIButton* button : {startButton_, quitButton_}) {
        if (button) {
            // The button row sits one gap below the last view of the column.
            button->setY(y);
        }
    }
    for (VylUIScrollView* list : {screenModeList_, windowSizeList_}) {
        if (list) {
            list->setPosition(0.0f, modeButton_->outerMaxY());
            // Each list covers the panel from below the mode button down to the panel's bottom,
            // lying over the controls there.
            list->setOuterSize(panel_->contentWidth(), panel_->contentHeight() - modeButton_->outerMaxY());
        }
    }
}

void Launcher::backgroundTimerFired(void*, VylUpdater* timer)
{
    if (!timer) {
        return;
    }
    // The timer's tag picks the step: FadeInNext fades the second picture in, and FadeOutNext
    // fades it out.
    if (timer->tag() == FadeInNext) {
        fadeInSecondPicture();
    } else if (timer->tag() == FadeOutNext) {
        fadeOutSecondPicture();
    }
}

void Launcher::fadeInSecondPicture()
{
    // The second picture is unhidden before its fade from alpha 0 to 1 begins.
    FadeCycle::setHidden({secondPicture_}, 0);
    FadeCycle::fade(this, {secondPicture_ ? secondPicture_->imageStyleForChange() : nullptr}, 0.0f, 1.0f,
                    static_cast<VylUpdaterCallback>(&Launcher::secondPictureShown));
}

void Launcher::fadeOutSecondPicture()
{
    // The first picture is shown again before the second fades out, so the first is what remains
    // visible underneath.
    FadeCycle::setHidden({firstPicture_}, 0);
    FadeCycle::fade(this, {secondPicture_ ? secondPicture_->imageStyleForChange() : nullptr}, 1.0f, 0.0f,
                    static_cast<VylUpdaterCallback>(&Launcher::secondPictureHidden));
}

void Launcher::secondPictureShown(void*, VylUpdater*)
{
    // While the second picture is fully shown, the first is hidden beneath it.
    FadeCycle::setHidden({firstPicture_}, 1);
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&Launcher::backgroundTimerFired), FadeOutNext);
}

void Launcher::secondPictureHidden(void*, VylUpdater*)
{
    FadeCycle::setHidden({secondPicture_}, 1);
    // Hiding the second picture completes the cycle, and the timer for the next fade-in is armed.
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&Launcher::backgroundTimerFired), FadeInNext);
}
