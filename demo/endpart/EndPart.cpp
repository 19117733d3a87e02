/*
 * Shows the end part: two sets of three background pictures cross-fade in an endless cycle while a
 * text column scrolls up through the window, after which the show finishes. start builds the
 * backgrounds, text styles and column once, lays them out, starts the fade timer and arms the
 * scroller behind a delay. layoutViews runs again before each views update to fit the window.
 * didUpdateViews then refits the scroller's range and duration to the heights that layout
 * produced. The scroller's Y messages move the column through handleMessage, and Space or the left
 * button pauses or resumes the scroll.
 */
#include "demo/endpart/EndPart.h"

#include <GL/gl.h>

#include <new>

#include "core/VylHeld.h"
#include "core/VylKeyState.h"
#include "core/VylMessageIds.h"
#include "core/VylObjectUpdateManager.h"
#include "core/VylProgress.h"
#include "core/timing/VylTimeUpdater.h"
#include "demo/AppPreferences.h"
#include "demo/Application.h"
#include "demo/endpart/EndPartTexts.h"
#include "demo/parts/FadeCycle.h"
#include "demo/parts/ShowCamera.h"
#include "demo/resources/SharedResources.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/animators/VylPoint1FUpdater.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylEntityFlags.h"
#include "ui/text/VylFont.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"

namespace {

using ViewFlags = VylUIView::Flags;

constexpr uint32_t kEndRootFlags = ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kBackgroundFlags = ViewFlags::FillParentHeight | ViewFlags::StretchWidth | ViewFlags::SelfTop;
constexpr uint32_t kEndColumnFlags = ViewFlags::NeedsUpdate | ViewFlags::SizeHeightToFit | ViewFlags::FillParentWidth |
                                  ViewFlags::Column | ViewFlags::ChildrenCenterY;
constexpr uint32_t kScrollFlags = ViewFlags::ClipsChildren | ViewFlags::FillParentWidth | ViewFlags::FillParentHeight;
constexpr uint32_t kLabelFlags =
    ViewFlags::SelfLeft | ViewFlags::SelfTop | ViewFlags::FillParentWidth | ViewFlags::SizeHeightToFit;

constexpr float kOutlineSize = 0.06f;
// Text heights against the window's diagonal, by label size.
constexpr float kTextScales[4] = {0.024f, 0.032f, 0.04f, 0.055f};
// The column's side padding against the window's width.
constexpr float kColumnPadding = 0.08f;

// One picture of the background: a part of the texture, or a coloured area
// without a texture.
struct Background {
    uint32_t tag;
    uint32_t resource;  // 0: a white area
    float left, right, top, bottom;
    // 1 for the first set, shown from the start; 0 for the second set, which starts hidden and is
    // faded in.
    float alpha;
};

// The first three entries form the first set and the last three the second. Each set is a half of
// image A, a half of image B and a white area, which together fill the window once laid out.
constexpr Background kBackgrounds[6] = {
    {EndPart::LeftHalfA, ShowResources::EndPartImageA, 0.0f, 0.5f, 0.0f, 1.0f, 1.0f},
    {EndPart::TopHalfB, ShowResources::EndPartImageB, 0.0f, 1.0f, 0.0f, 0.5f, 1.0f},
    {EndPart::WhiteFirst, 0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
    {EndPart::RightHalfA, ShowResources::EndPartImageA, 0.5f, 1.0f, 0.0f, 1.0f, 0.0f},
    {EndPart::BottomHalfB, ShowResources::EndPartImageB, 0.0f, 1.0f, 0.5f, 1.0f, 0.0f},
    {EndPart::WhiteSecond, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
};

VylUIView* makeBackground(const Background& entry, VylTexture* texture)
{
    const VylColor4F color(1.0f, 1.0f, 1.0f, entry.alpha);
    // A white area carries its alpha in the background colour; an image gets an image colour only
    // when it starts transparent.
    if (entry.resource == 0) {
        VylUIView* area = new (std::nothrow) VylUIView(kBackgroundFlags);
        if (area) {
            area->setBackgroundColor(&color);
        }
        return area;
    }
    VylUIBitmapImage* image = new (std::nothrow) VylUIBitmapImage(0, kBackgroundFlags);
    if (image) {
        image->setTexture(texture);
        image->setTexCoords(entry.left, entry.right, entry.top, entry.bottom);
        if (entry.alpha < 1.0f) {
            image->setImageColor(&color);
        }
    }
    return image;
}

// The style the fades animate on a background view.
VylDrawStyle* fadedStyle(VylUIView* view)
{
    // Images fade through their image style, plain areas through their draw style.
    if (VylUIImage* image = dynamic_cast<VylUIImage*>(view)) {
        return image->imageStyleForChange();
    }
    return view ? view->drawStyle() : nullptr;
}

}  // namespace

EndPart::EndPart()
{
    VylUIView* root = new (std::nothrow) VylUIView(kEndRootFlags);
    setRootView(root);
    // Only the local reference is dropped, once the activity has been given the view.
    VylObject::releaseObject(root);
    setClearFlags(ClearColor | ClearDepth);
}

EndPart::~EndPart()
{
    VylHeld::clear(scrollView_);
    VylHeld::clear(scroller_);
    for (VylDrawTextStyle*& style : styles_) {
        VylHeld::clear(style);
    }
    VylHeld::clear(font_);
}

VylUIView* EndPart::textColumn() const
{
    return scrollView_ ? scrollView_->contentView() : nullptr;
}

VylUIView* EndPart::createTextLabel(const char* text, VylDrawTextStyle* style, VylFont* font, uint8_t alignment)
{
    VylUILabel* label = new (std::nothrow) VylUILabel(VylUILabel::CachesGeometry | VylUILabel::NoTicker, kLabelFlags);
    if (!label) {
        return nullptr;
    }
    // Zero lines with word wrap lets a text take as many lines as it needs.
    label->setMaxLines(0);
    label->setWordWrap(true);
    label->setClipsChildren(false);
    label->setTextStyle(style);
    label->setFont(font);
    label->setText(text, VylEntityFlags::Escapes);
    label->setAlignment(alignment);
    return label;
}

void EndPart::addTextLabel(VylUIView* parent, const char* text, VylDrawTextStyle* style, VylFont* font,
                           uint8_t alignment)
{
    VylUIView* label = createTextLabel(text, style, font, alignment);
    if (label && parent) {
        parent->addSubview(label);
    }
    // The local reference is released in both cases, so a label with no parent is simply dropped.
    VylObject::releaseObject(label);
}

int32_t EndPart::start(bool firstTime)
{
    if (VylActivity::start(firstTime) > 0) {
        return 1;
    }
    // Views are built only on the first start; a restart keeps them.
    if (!firstTime) {
        return 0;
    }
    VylUIView* root = rootView();
    if (!root) {
        return 0;
    }
    ShowCamera::letterbox();
    VylTexture* imageA = SharedResources::fetch<VylTexture>(ShowResources::EndPartImageA);
    VylTexture* imageB = SharedResources::fetch<VylTexture>(ShowResources::EndPartImageB);
    for (const Background& entry : kBackgrounds) {
        // White entries get imageB passed too, but makeBackground ignores the texture when
        // resource is 0.
        VylUIView* view = makeBackground(entry, entry.resource == ShowResources::EndPartImageA ? imageA : imageB);
        if (!view) {
            continue;
        }
        view->setTag(entry.tag);
        if (entry.alpha < 1.0f) {
            view->setHidden(1);
        }
        root->addSubview(view);
        VylObject::releaseObject(view);
    }
    // The fetch references are released after every background has been made.
    VylObject::releaseObject(imageA);
    VylObject::releaseObject(imageB);

    font_ = SharedResources::fetch<VylFont>(ShowResources::EndPartFont);
    // Black text with a white outline; layoutViews sets the scale of each size.
    for (VylDrawTextStyle*& style : styles_) {
        style = new (std::nothrow) VylDrawTextStyle(VylDrawStyle::FillFlat, nullptr, VylDrawStyle::FlagOutline);
        if (style) {
            style->setColor(VylDrawStyle::ColorMain, VylColor4F(0.0f, 0.0f, 0.0f, 1.0f));
            style->setColor(VylDrawStyle::ColorOutline, VylColor4F(1.0f, 1.0f, 1.0f, 1.0f));
            style->setOutlineSize(kOutlineSize);
        }
    }

    VylUIView* column = new (std::nothrow) VylUIView(kEndColumnFlags);
    scrollView_ = new (std::nothrow) VylUIScrollView(kScrollFlags);
    // Labels are added only when both the column and the scroll view exist. The column moves only
    // through setY, so the scroll view's own scrolling is off.
    if (scrollView_ && column) {
        scrollView_->setContentView(column);
        scrollView_->setHorizontalScrolling(false);
        scrollView_->setVerticalScrolling(false);
        for (uint32_t i = 0; i < EndPartTexts::kCount; ++i) {
            const EndPartTexts::Label* entry = EndPartTexts::label(i);
            // entry->size picks one of the four styles, so it must be below 4.
            addTextLabel(column, EndPartTexts::text(i).c_str(), styles_[entry->size], font_, entry->alignment);
        }
        column->setContentY(scrollView_->outerHeight());
        root->addSubview(scrollView_);
    }
    VylObject::releaseObject(column);

    // Laid out before the scroller so its first range uses these sizes; didUpdateViews corrects
    // them after the real layout.
    layoutViews();
    // The cycle opens with the second set fading in.
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&EndPart::backgroundTimerFired), FadeInNext);
    startScroller();
    return 0;
}

float EndPart::scrollSeconds(float columnHeight) const
{
    const VylUIView* root = rootView();
    const float height = root ? root->frame().height() : 0.0f;
    // Before the first layout the window has no height yet; the layout
    // gives the scroll its real length.
    if (!(height > 0.0f)) {
        return kSecondsPerHeight;
    }
    // kSecondsPerHeight is the time for one window height, and the column travels the window
    // height plus its own. For example, a 500-pixel window and a 1500-pixel column take 2000 / 500
    // = 4 times kSecondsPerHeight.
    return (height + columnHeight) * kSecondsPerHeight / height;
}

void EndPart::startScroller()
{
    VylUIView* column = textColumn();
    // Only one scroller is made, and only with a column inside a scroll view.
    if (scroller_ || !column || !scrollView_) {
        return;
    }
    const float visible = scrollView_->outerHeight();
    const float content = column->outerHeight();
    const AppPreferences* preferences = AppPreferences::shared();
    const bool looped = preferences && preferences->isLoopedEndScroller();
    // The column's Y runs from the visible height, just below the window, to minus its own height,
    // just above it: for example 450 down to -1200. With the looped preference the progress is
    // endless.
    scroller_ = new (std::nothrow)
        VylPoint1FUpdater(0, looped ? VylProgress::Endless : 0, scrollSeconds(content), visible, -content);
    if (!scroller_) {
        return;
    }
    // Its values reach handleMessage as Y messages tagged kScrollerTag.
    scroller_->setPropertyId(VylMessageId::Y);
    scroller_->addTarget(this);
    scroller_->setTag(kScrollerTag);
    scroller_->setCallback(this, static_cast<VylUpdaterCallback>(&EndPart::scrollerDidFinish));
    // The column starts below the window so it is not seen during the delay.
    column->setY(visible);
    // The scroller runs as a child of a timer that first waits kScrollDelay.
    VylTimeUpdater* delay = VylTimeUpdater::create(updateManager(true), 1, 0, nullptr, nullptr, nullptr, kScrollDelay);
    if (delay) {
        delay->addChild(scroller_);
    }
}

void EndPart::scrollerDidFinish(void*, VylUpdater*)
{
    // The finished scroll ends the whole show through the current Application.
    if (Application* app = Application::current()) {
        app->finishShow();
    }
}

void EndPart::handleMessage(VylObject*, uint16_t message, uint32_t param, void* data)
{
    // Only the scroller's Y values that come with data are applied; data points at the new float
    // Y.
    if (param != kScrollerTag || message != VylMessageId::Y || !data) {
        return;
    }
    if (VylUIView* column = textColumn()) {
        column->setY(*static_cast<const float*>(data));
    }
}

void EndPart::togglePause()
{
    VylPoint1FTrans* transition = scroller_ ? scroller_->transition() : nullptr;
    VylProgress* progress = transition ? transition->progress() : nullptr;
    // Before the scroller's transition exists there is nothing to pause.
    if (!progress) {
        return;
    }
    if (progress->isPaused()) {
        progress->resume();
    } else {
        progress->pause();
    }
}

int32_t EndPart::mouseDown(uint8_t button, VylPointerInput*)
{
    if (button == 0) {
        togglePause();
    }
    // Every button is consumed, but only the left one toggles the pause.
    return 1;
}

int32_t EndPart::keyDown(VylKeyState* key)
{
    if (key && key->code() == kKeySpace) {
        togglePause();
    }
    // Answers 0 even for Space, unlike mouseDown, which answers 1 for every button.
    return 0;
}

void EndPart::willUpdateViews()
{
    BaseActivity::willUpdateViews();
    // Laying out before each views update keeps the sizes in step with the window.
    layoutViews();
}

void EndPart::layoutViews()
{
    VylUIView* root = rootView();
    if (!root) {
        return;
    }
    const float width = root->frame().width();
    const float height = root->frame().height();
    const float diagonal = root->frame().size()->diagonal();
    auto view = [root](uint32_t tag) { return root->viewWithTag(tag); };
    VylUIView* leftA = view(LeftHalfA);
    VylUIView* rightA = view(RightHalfA);
    VylUIView* topB = view(TopHalfB);
    VylUIView* bottomB = view(BottomHalfB);
    VylUIView* whiteFirst = view(WhiteFirst);
    VylUIView* whiteSecond = view(WhiteSecond);
    // The positions need all six views. For example, a 1600 × 900 window gives the first set leftA
    // 0–900, topB 900–1350 and whiteFirst 1350–1600. It gives the second set whiteSecond 0–250,
    // bottomB 250–700 and rightA 700–1600, so each set fills the width.
    if (leftA && rightA && topB && bottomB && whiteFirst && whiteSecond) {
        leftA->frameForChange().setWidth(height);
        rightA->frameForChange().setWidth(height);
        topB->frameForChange().setWidth(height * 0.5f);
        bottomB->frameForChange().setWidth(height * 0.5f);
        leftA->frameForChange().setX(0.0f);
        rightA->frameForChange().setX(width - rightA->frame().width());
        topB->frameForChange().setX(leftA->frame().maxX());
        bottomB->frameForChange().setX(rightA->frame().x() - bottomB->frame().width());
        whiteFirst->frameForChange().setX(topB->frame().maxX());
        whiteSecond->frameForChange().setX(0.0f);
        whiteFirst->frameForChange().setWidth(width - leftA->frame().width() - topB->frame().width());
        whiteSecond->frameForChange().setWidth(width - rightA->frame().width() - bottomB->frame().width());
    }
    // Without the font there is no text to size.
    const float fontHeight = font_ ? font_->height() : 0.0f;
    // A style's scale is its target height over the font height: diagonal 1000, size 0 and a
    // 48-pixel font give 1000 × 0.024 / 48 = 0.5.
    if (fontHeight > 0.0f) {
        for (uint32_t i = 0; i < 4; ++i) {
            if (styles_[i]) {
                styles_[i]->setScale(diagonal * kTextScales[i] / fontHeight);
            }
        }
    }
    if (VylUIView* column = textColumn()) {
        column->setPadding(VylMargins4F(width * kColumnPadding, width * kColumnPadding, 0.0f, 0.0f));
    }
    root->setNeedsUpdateTree(true);
}

void EndPart::didUpdateViews()
{
    BaseActivity::didUpdateViews();
    VylUIView* column = textColumn();
    VylPoint1FTrans* transition = scroller_ ? scroller_->transition() : nullptr;
    if (!transition || !column || !scrollView_) {
        return;
    }
    // After the real layout the range runs from the new visible height to minus the new column
    // height, and the duration follows scrollSeconds. The column is then put at the value for the
    // current progress.
    const float visible = scrollView_->outerHeight();
    const float end = -column->outerHeight();
    transition->setRange(&visible, &end);
    scroller_->setDuration(scrollSeconds(column->outerHeight()));
    scroller_->updateValue();
    column->setY(transition->value());
}

int32_t EndPart::frame(double dt)
{
    const int32_t result = VylActivity::frame(dt);
    // Views are drawn in pixel projection with depth writes and the depth test off; both are
    // turned back on for whatever draws next.
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    if (VylCamera* camera = VylCamera::current()) {
        camera->applyPixelProjection();
    }
    drawViews();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    return result;
}

void EndPart::backgroundTimerFired(void*, VylUpdater* timer)
{
    if (!timer) {
        return;
    }
    // The timer's tag says which half of the cycle comes next.
    if (timer->tag() == FadeInNext) {
        fadeInSecondSet();
    } else if (timer->tag() == FadeOutNext) {
        fadeOutSecondSet();
    }
}

VylUIView* EndPart::backgroundView(uint32_t tag) const
{
    return rootView() ? rootView()->viewWithTag(tag) : nullptr;
}

void EndPart::fadeSecondSet(float from, float to, void (EndPart::*done)(void*, VylUpdater*))
{
    // Only the second set's styles are animated; the first set is shown or hidden around the fades
    // instead.
    FadeCycle::fade(this,
                    {fadedStyle(backgroundView(RightHalfA)), fadedStyle(backgroundView(BottomHalfB)),
                     fadedStyle(backgroundView(WhiteSecond))},
                    from, to, static_cast<VylUpdaterCallback>(done));
}

void EndPart::setFirstSetHidden(int32_t mode)
{
    FadeCycle::setHidden({backgroundView(LeftHalfA), backgroundView(TopHalfB), backgroundView(WhiteFirst)}, mode);
}

void EndPart::setSecondSetHidden(int32_t mode)
{
    FadeCycle::setHidden({backgroundView(RightHalfA), backgroundView(BottomHalfB), backgroundView(WhiteSecond)},
                         mode);
}

void EndPart::fadeInSecondSet()
{
    // Fade in: the second set is shown and faded from 0 to 1, then hideFirstSet hides the first
    // set and schedules FadeOutNext.
    setSecondSetHidden(0);
    fadeSecondSet(0.0f, 1.0f, &EndPart::hideFirstSet);
}

void EndPart::hideFirstSet(void*, VylUpdater*)
{
    setFirstSetHidden(1);
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&EndPart::backgroundTimerFired), FadeOutNext);
}

void EndPart::fadeOutSecondSet()
{
    // Fade out: the first set is shown again and the second is faded from 1 to 0, then
    // hideSecondSet hides it and schedules FadeInNext, closing the loop.
    setFirstSetHidden(0);
    fadeSecondSet(1.0f, 0.0f, &EndPart::hideSecondSet);
}

void EndPart::hideSecondSet(void*, VylUpdater*)
{
    setSecondSetHidden(1);
    FadeCycle::startTimer(this, static_cast<VylUpdaterCallback>(&EndPart::backgroundTimerFired), FadeInNext);
}
