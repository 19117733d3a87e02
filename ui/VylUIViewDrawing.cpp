/*
 * Draws a view subtree: each view settles its control state, draws its background and content,
 * then recurses into its visible children under a translated matrix. In a 2D camera a clip
 * rectangle in display UI units travels down the tree and becomes a GL scissor in window pixels,
 * and views that clip their children narrow it to their content rectangle. Under any other camera
 * nothing is scissored. absoluteOrigin rebuilds the same display position by walking parent links
 * upward instead.
 */
#include "ui/VylUIView.h"

#include <GL/gl.h>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera.h"
#include "graphics3d/styles/VylDrawStyle.h"
#include "math/VylMatrixStack.h"
#include "math/VylValueArith.h"
#include "ui/drawing/VylPrimitiveDraw.h"

namespace {

// glScissor rejects negative sizes, so a width or height that saturates below zero becomes an
// empty scissor side instead.
GLsizei toWindowSize(float value)
{
    GLint size = vylarith::saturateToInt32(value);
    return size < 0 ? 0 : size;
}

}  // namespace

void VylUIView::drawBackground(uint8_t state)
{
    if (!drawStyle_) {
        return;
    }
    VylDrawStyle* style = drawStyle_->stateStyleOrSelf(state);
    VylPrimitiveDraw::drawRectWithStyle(&frame_, style, VylCamera::currentIs2D() != 0);
}

void VylUIView::drawContent(uint8_t)
{
}

void VylUIView::setScissor(const VylRect2F& clip)
{
    VylDeviceInfo* info = VylDeviceInfo::instance();
    VylCamera* camera = VylCamera::current();
    float viewportX = camera ? camera->x() : 0.0f;
    float viewportY = camera ? camera->y() : 0.0f;
    float screenHeight = info ? info->screenHeight() : 0.0f;
    // GL scissor boxes count from the window's bottom-left in pixels while clips count from the
    // top in UI units, so the clip's bottom edge is converted and subtracted from the screen
    // height. Example: screen height 600, clip y 10 and height 20, toPixels doubling, viewport y 0
    // gives 600 - 60 = 540.
    auto pixels = [info](float value) { return info ? info->toPixels(value) : value; };
    glScissor(vylarith::saturateToInt32(pixels(clip.x()) + viewportX),
              vylarith::saturateToInt32(screenHeight - (pixels(clip.y() + clip.height()) + viewportY)),
              toWindowSize(pixels(clip.width())), toWindowSize(pixels(clip.height())));
}

void VylUIView::drawTree(const VylPoint2F* parentOrigin, const VylRect2F* clip, uint8_t drawState)
{
    if (isHidden()) {
        return;
    }
    if (drawState == StateNormal) {
        drawState = state();
    }
    VylRect2F content = contentFrame();
    VylPoint2F origin(content.x(), content.y());
    if (parentOrigin) {
        origin = VylPoint2F(parentOrigin->x() + content.x(), parentOrigin->y() + content.y());
    }
    VylRect2F absoluteContent(origin.x(), origin.y(), content.width(), content.height());

    VylRect2F childClip;
    bool hasChildClip = false;
    if (!VylCamera::currentIs2D()) {
        drawBackground(drawState);
        drawContent(drawState);
    } else {
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            setScissor(*clip);
        }
        VylRect2F area(origin.x(), origin.y(), frame_.width(), frame_.height());
        // A view lying outside the clip skips its own background and content, but its children are
        // still visited, with the clip narrowed to this content rectangle when the view clips.
        if (clip && !area.intersects(clip)) {
            hasChildClip = true;
            if (clipsChildren()) {
                childClip.setIntersection(clip, &absoluteContent);
                setScissor(childClip);
            } else {
                childClip = *clip;
            }
        } else {
            drawBackground(drawState);
            if (clipsChildren()) {
                hasChildClip = true;
                if (clip) {
                    childClip.setIntersection(clip, &absoluteContent);
                } else {
                    childClip = absoluteContent;
                }
                // Content is drawn under the narrowed scissor, while the background above used
                // only the parent's clip.
                glEnable(GL_SCISSOR_TEST);
                setScissor(childClip);
            } else if (clip) {
                hasChildClip = true;
                childClip = *clip;
            }
            drawContent(drawState);
        }
    }

    // Each child sets its own scissor from the clip it is handed, so the state is dropped here
    // rather than carried into siblings or later drawing.
    glDisable(GL_SCISSOR_TEST);
    if (!children_) {
        return;
    }
    VylMatrixStack::pushCurrent();
    // UI y grows downward and GL y upward, hence the negated offset; children then draw relative
    // to this content origin.
    glTranslatef(content.x(), -content.y(), 0.0f);
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && !child->isHidden()) {
            child->drawTree(&origin, hasChildClip ? &childClip : nullptr, drawState);
        }
    }
    VylMatrixStack::popCurrent();
}

VylPoint2F VylUIView::absoluteOrigin() const
{
    if (parent_) {
        VylPoint2F base = parent_->absoluteOrigin();
        return VylPoint2F(base.x() + parent_->paddingLeft() + frame_.x(), base.y() + parent_->paddingTop() + frame_.y());
    }
    VylPoint2F origin(frame_.x(), frame_.y());
    // Only the root adds the camera viewport, taken back from pixels to UI units: viewport x 40
    // pixels at a scale of 2 adds 20.
    if (VylCamera* camera = VylCamera::current()) {
        VylDeviceInfo* info = VylDeviceInfo::instance();
        VylPoint2F viewport(camera->x(), camera->y());
        if (info) {
            viewport = info->pointFromPixels(viewport);
        }
        origin = VylPoint2F(origin.x() + viewport.x(), origin.y() + viewport.y());
    }
    return origin;
}
