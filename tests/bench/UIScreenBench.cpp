/*
 * Times one frame of a screen whose root fills its parent and holds a scroll list of 500 content
 * views. It measures the layout loop when nothing changed, the layout loop after every view is
 * marked, and the draw of the laid-out tree in an offscreen GL context. Screen builds the tree,
 * and layout() runs the update passes each frame. The steady layout and draw benchmarks count
 * allocations with vylbench::allocationCount across the timed loop and report an error if any
 * frame allocated.
 */
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "AllocationCount.h"
#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylMatrixStack.h"
#include "support/GLContext.h"
#include "ui/VylUIView.h"
#include "ui/controls/VylUIButton.h"
#include "ui/controls/VylUIKitFactory.h"
#include "ui/labels/VylUILabel.h"
#include "ui/text/BlockFont.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/views/VylUIBitmapImage.h"
#include "ui/views/VylUIScrollView.h"

// One frame of a 640 x 480 screen whose scroll view lists 500 views: labels,
// buttons with a label and an image, and images, a third of each.
namespace {

constexpr int kViews = 500;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Screen {
    Screen()
    {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        info->setPixelScale(1.0f);
        info->setScreenSize(kWidth, kHeight);
        // Member initialisers run first, so font, text style, background, root and list exist
        // before this body; texture starts null and is filled here with an 8 by 8 RGBA blank that
        // every button and image shares.
        VylTexture::createBlank("bench-picture", &texture, VylTexture::ShareNonShareable, 0, 8, 8,
                                VylTexture::FormatRGBA);
        root->addSubview(list);
        VylUIView* content = list->contentView();
        for (int i = 0; i < kViews; ++i) {
            VylUIView* view = nullptr;
            const std::string text = "abc ab " + std::to_string(i);
            // i % 3 picks label, button and image in turn: 167 labels, 167 buttons and 166 images;
            // view 7 is a button reading "abc ab 7".
            switch (i % 3) {
            case 0: {
                auto* label = new VylUILabel(VylRect2F(0, 0, 200, 16), VylUILabel::CachesGeometry,
                                             VylUIView::SizeToFitBits);
                label->setFont(font);
                label->setTextStyle(textStyle);
                label->setText(text.c_str(), 0);
                view = label;
                break;
            }
            case 1: {
                auto* button = new VylUIButton(VylRect2F(0, 0, 240, 24), VylUIButton::PartLabel | VylUIButton::PartImage,
                                               VylUIView::Row);
                button->setDrawStyle(background);
                button->setImageTexture(texture);
                button->labelForChange()->setFont(font);
                button->labelForChange()->setTextStyle(textStyle);
                button->labelForChange()->setText(text.c_str(), 0);
                view = button;
                break;
            }
            default: {
                auto* image = new VylUIBitmapImage(VylUIImage::KeepAspect);
                const VylRect2F frame(0, 0, 24, 24);
                image->setFrame(&frame);
                image->setTexture(texture);
                view = image;
                break;
            }
            }
            content->addSubview(view);
            // The loop lets go of its own reference right after adding, so each view's lifetime
            // follows the content view's.
            VylObject::releaseObject(view);
        }
    }
    ~Screen()
    {
        VylObject::releaseObject(root);
        VylObject::releaseObject(list);
        VylObject::releaseObject(font);
        VylObject::releaseObject(textStyle);
        VylObject::releaseObject(background);
        VylObject::releaseObject(texture);
    }

    // What the activity runs before it draws; answers the passes run.
    int layout()
    {
        if (root->needsUpdate()) {
            root->fillParent();
        }
        int passes = 0;
        // Calls updateTree until it returns false or MaxUpdatePasses is reached, so a tree that
        // never settles still ends; passes counts the calls that returned true, 0 when the first
        // call returns false.
        while (passes < VylUIView::MaxUpdatePasses && root->updateTree()) {
            ++passes;
        }
        return passes;
    }

    VylFont* font = blockfont::make();
    VylDrawTextStyle* textStyle = new VylDrawTextStyle(VylDrawStyle::FillFlat, VylColor4F(1, 1, 1, 1), 0);
    VylDrawStyle* background = new VylDrawStyle(VylDrawStyle::FillFlat, VylColor4F(0, 0.4f, 0, 1));
    VylTexture* texture = nullptr;
    VylUIView* root = new VylUIView(VylUIView::FillParentBits);
    VylUIScrollView* list = VylUIKit::createScrollList(VylRect2F(0, 0, kWidth, kHeight), VylUIView::Column, false);
};

// Nothing changed since the last frame: the pass walks the tree and stops.
void BM_UIScreenLayoutSteady(benchmark::State& state)
{
    Screen screen;
    // One layout before the count is read, so building the tree and the first layout stay out of
    // the figure.
    screen.layout();
    uint64_t frames = 0;
    const uint64_t before = vylbench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.layout());
        ++frames;
    }
    const uint64_t allocated = vylbench::allocationCount() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    // Any allocation over the whole loop errors the benchmark, while the per-frame average is
    // still reported.
    if (allocated > 0) {
        state.SkipWithError("a frame where nothing changed allocated");
    }
}
BENCHMARK(BM_UIScreenLayoutSteady)->Unit(benchmark::kMicrosecond);

// Every view marked, as after a theme change: the whole tree laid out again.
void BM_UIScreenLayoutFull(benchmark::State& state)
{
    Screen screen;
    screen.layout();
    int passes = 0;
    for (auto _ : state) {
        // Every view is marked each iteration, so each layout starts from a fully marked tree;
        // passes keeps the last iteration's count.
        screen.root->setNeedsUpdateTree(true);
        passes = screen.layout();
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_UIScreenLayoutFull)->Unit(benchmark::kMicrosecond);

// The laid-out screen drawn in an offscreen context, finished by GL.
void BM_UIScreenDraw(benchmark::State& state)
{
    // The final 0 leaves an existing SDL_VIDEODRIVER value in place and only sets it when unset.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Declared before Screen, so the screen's views are released while the context still exists.
    GLContext gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Screen screen;
    VylCamera* camera = new VylCamera();
    camera->setViewport(0, 0, kWidth, kHeight);
    VylCamera::setCurrent(camera);
    // The creator's reference is dropped once the camera is current; VylCamera::releaseCurrent at
    // the end is the step that matches setCurrent.
    VylObject::releaseObject(camera);
    camera->applyPixelProjection();
    VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
    screen.layout();
    // Scrolled and laid out again before drawing, so the timed frames draw the list at its
    // scrolled position.
    screen.list->scrollVertically(true, 0.5f);
    screen.layout();
    // The first frame uploads the textures and builds the text geometry.
    screen.root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
    uint64_t frames = 0;
    const uint64_t before = vylbench::allocationCount();
    for (auto _ : state) {
        // Only colour is cleared before each timed draw.
        glClear(GL_COLOR_BUFFER_BIT);
        screen.root->drawTree(nullptr, nullptr, VylUIView::StateNormal);
        glFinish();
        ++frames;
    }
    const uint64_t allocated = vylbench::allocationCount() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    if (allocated > 0) {
        state.SkipWithError("a frame where nothing changed allocated");
    }
    // The stack and the current camera are released in reverse order of their setup.
    VylMatrixStack::releaseCurrent();
    VylCamera::releaseCurrent();
}
BENCHMARK(BM_UIScreenDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
