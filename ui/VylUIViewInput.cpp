#include "ui/VylUIView.h"

#include "core/VylPointerInput.h"
#include "math/VylRect2F.h"
#include "ui/VylUIKit.h"

bool VylUIView::canBecomeFocused()
{
    return false;
}

bool VylUIView::isFocused()
{
    return focusedView() == this;
}

void VylUIView::becomeFocused()
{
    setFocusedView(this);
}

int32_t VylUIView::onFocusGained()
{
    return 0;
}

int32_t VylUIView::onFocusLost()
{
    return 0;
}

bool VylUIView::isEnabled()
{
    return false;
}

bool VylUIView::focusesOnClick()
{
    return false;
}

void VylUIView::setState(uint8_t)
{
}

uint8_t VylUIView::state()
{
    return StateNormal;
}

bool VylUIView::isDisabled()
{
    return true;
}

int32_t VylUIView::mouseMoved(VylPointerInput*)
{
    return 0;
}

int32_t VylUIView::mouseDown(uint8_t button, VylPointerInput* pointer)
{
    if (!children_) {
        return 0;
    }
    if (clipsChildren()) {
        if (!pointer) {
            return 0;
        }
        VylPoint2F origin = absoluteOrigin();
        VylRect2F area(origin.x(), origin.y(), frame_.width(), frame_.height());
        if (!area.containsPoint(static_cast<float>(pointer->positionX()), static_cast<float>(pointer->positionY()))) {
            return 0;
        }
    }
    return offerToChildren(&VylUIView::mouseDown, button, pointer);
}

int32_t VylUIView::mouseUp(uint8_t button, VylPointerInput* pointer)
{
    return offerToChildren(&VylUIView::mouseUp, button, pointer);
}

int32_t VylUIView::mouseDragged(uint8_t button, VylPointerInput* pointer)
{
    return offerToChildren(&VylUIView::mouseDragged, button, pointer);
}

int32_t VylUIView::offerToChildren(PointerHandler handler, uint8_t button, VylPointerInput* pointer)
{
    // The last child is drawn on top, so it is asked first. A handler may
    // change the list, hence the bounds-checked reads, and may take the
    // child or this view out of the tree: each child is held for its turn,
    // as this view is held by whoever offered it the event.
    for (uint32_t i = subviewCount(); i-- > 0;) {
        auto child = VylRef<VylUIView>::retained(subviewAt(i));
        if (child && !child->isHidden() && child->isInteractionEnabled() &&
            (child.get()->*handler)(button, pointer) > 0) {
            return 1;
        }
    }
    return 0;
}

int32_t VylUIView::keyDown(VylKeyState*)
{
    return 0;
}

int32_t VylUIView::keyUp(VylKeyState*)
{
    return 0;
}

int32_t VylUIView::keyChar(VylKeyState*)
{
    return 0;
}

VylUIView* VylUIView::focusedView()
{
    return static_cast<VylUIView*>(VylWeakRef::target(VylUIKit::focusHolder()));
}

void VylUIView::setFocusedView(VylUIView* view)
{
    if (VylUIKit::focusHolder()) {
        VylUIView* focused = focusedView();
        if (focused == view && focused) {
            return;
        }
        // The holder is emptied before the old view hears of it (a holder
        // whose view is gone is let go too), so a handler that answers the
        // loss by focusing another view finds no focus left to take away.
        // The view it chose keeps the focus.
        VylUIKit::releaseFocusHolder();
        if (focused) {
            focused->onFocusLost();
            if (VylUIKit::focusHolder()) {
                return;
            }
        }
    }
    if (!view || !view->canBecomeFocused()) {
        return;
    }
    VylUIKit::setFocusHolder(VylWeakRef::hold(view->weakRef()));
    view->onFocusGained();
}

void VylUIView::releasePressedSubviews()
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        VylUIView* child = subviewAt(i);
        if (child && child->state() == 1) {
            child->setState(StateNormal);
        }
    }
}

void VylUIView::setSubviewsState(uint8_t state)
{
    for (uint32_t i = 0; i < subviewCount(); ++i) {
        if (VylUIView* child = subviewAt(i)) {
            child->setState(state);
        }
    }
}
