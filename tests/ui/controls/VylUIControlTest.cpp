/*
 * Tests VylUIControl's pointer and keyboard handling against a 100 x 100 root, without
 * ClickScreen. Listener records each event as "tag:event" and answers 7; press, drag and release
 * move the shared pointer and then pass it to the root; control() adds a tagged control whose
 * target is the listener for the given event mask. Field takes the focus on click, Modal swallows
 * every pointer event and Form moves the focus on Tab. Together they cover presses, clicks, drags,
 * disabling, a modal view, a released target and focus changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VylKeyState.h"
#include "core/VylPointerInput.h"
#include "ui/VylUIKit.h"
#include "ui/UITree.h"
#include "ui/VylUIView.h"
#include "ui/controls/VylUIControl.h"

namespace {

using uitree::adopt;

// Notes every event it is sent and answers `answer`.
class Listener : public VylObject {
public:
    int32_t onEvent(VylUIControl* control, uint16_t event, void*)
    {
        // The step table below expects event 1 for a press, 2 for a click and 4 for a drag.
        events.push_back(std::to_string(control->tag()) + ":" + std::to_string(event));
        return answer;
    }
    std::vector<std::string> events;
    int32_t answer = 7;
};

// A control that takes the keyboard focus and keeps it after a click.
class Field : public VylUIControl {
public:
    using VylUIControl::VylUIControl;
    bool canBecomeFocused() override { return true; }
    bool focusesOnClick() override { return true; }
};

// Takes every pointer event, so nothing under it gets one.
class Modal : public VylUIView {
public:
    using VylUIView::VylUIView;
    int32_t mouseDown(uint8_t, VylPointerInput*) override { return 1; }
    int32_t mouseUp(uint8_t, VylPointerInput*) override { return 1; }
    int32_t mouseDragged(uint8_t, VylPointerInput*) override { return 1; }
};

class Controls : public ::testing::Test {
public:
    void TearDown() override
    {
        VylObject::releaseObject(root);
        VylObject::releaseObject(listener);
        VylUIKit::releaseFocusHolder();
    }
    int32_t press(int x, int y)
    {
        pointer.pointerDown(0, VylPoint2I(x, y));
        return root->mouseDown(0, &pointer);
    }
    int32_t drag(int x, int y)
    {
        pointer.pointerDragged(0, VylPoint2I(x, y));
        return root->mouseDragged(0, &pointer);
    }
    int32_t release(int x, int y)
    {
        pointer.pointerUp(0, VylPoint2I(x, y));
        return root->mouseUp(0, &pointer);
    }
    // The mask picks which events reach the listener; as WhatStopsAPress shows, a control still
    // changes state for events outside it.
    VylUIControl* control(const VylRect2F& frame, uint32_t tag, uint16_t mask)
    {
        VylUIControl* made = adopt(root, new VylUIControl(frame));
        made->setTag(tag);
        made->setTarget(listener, &Listener::onEvent, mask);
        return made;
    }

    VylPointerInput pointer;
    VylUIView* root = new VylUIView(VylRect2F(0, 0, 100, 100));
    Listener* listener = new Listener();
};

TEST_F(Controls, PressDragAndRelease)
{
    using C = VylUIControl;
    struct Step {
        const char* what;
        int32_t (Controls::*event)(int, int);
        int x, y;
        int32_t answer;
        uint8_t state;
        std::vector<std::string> reported;
    };
    // The frame (10, 10, 20, 20) covers 10 to 30, and the press at (30, 30) counts as inside, so
    // the far edge is included.
    VylUIControl* button = control(VylRect2F(10, 10, 20, 20), 1, C::EventPress | C::EventClick | C::EventDrag);
    const Step steps[] = {
        {"press inside on the edge", &Controls::press, 30, 30, 7, C::StatePressed, {"1:1"}},
        {"a second press changes nothing", &Controls::press, 15, 15, 0, C::StatePressed, {}},
        {"a drag is reported wherever it goes", &Controls::drag, 90, 90, 7, C::StatePressed, {"1:4"}},
        {"release inside: a click", &Controls::release, 12, 12, 7, VylUIView::StateNormal, {"1:2"}},
        {"a drag when not pressed", &Controls::drag, 12, 12, 0, VylUIView::StateNormal, {}},
        {"press outside", &Controls::press, 50, 50, 0, VylUIView::StateNormal, {}},
        {"press inside again", &Controls::press, 10, 10, 7, C::StatePressed, {"1:1"}},
        {"release outside: no click", &Controls::release, 50, 50, 0, VylUIView::StateNormal, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        listener->events.clear();
        // Each handler answers 1 when the action answered a positive value and 0 otherwise, so the
        // listener's 7 becomes 1.
        EXPECT_EQ((this->*step.event)(step.x, step.y), step.answer > 0 ? 1 : 0);
        EXPECT_EQ(button->state(), step.state);
        EXPECT_EQ(listener->events, step.reported);
    }
    // The handlers answer the action's own answer.
    button->setState(C::StatePressed);
    EXPECT_EQ(button->handleRelease(11, 11), 7);
}

TEST_F(Controls, WhatStopsAPress)
{
    using C = VylUIControl;
    // Added first, so the silent control added next lies over it.
    VylUIControl* under = control(VylRect2F(0, 0, 50, 50), 1, C::EventPress);
    // Over it, a control that reports no presses: pressed, but the press goes on.
    VylUIControl* silent = control(VylRect2F(0, 0, 50, 50), 2, C::EventClick);
    // Both end up pressed, but only under reports, since silent's mask lacks EventPress and the
    // press goes on down.
    EXPECT_EQ(press(5, 5), 1);
    EXPECT_EQ(silent->state(), C::StatePressed);
    EXPECT_EQ(under->state(), C::StatePressed);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"1:1"}));
    release(5, 5);

    // A disabled control ignores presses; enabling a focused one changes nothing.
    silent->disable();
    under->disable();
    // With both disabled the press answers 0 and neither is pressed.
    EXPECT_EQ(press(5, 5), 0);
    EXPECT_EQ(under->state(), C::StateDisabled);
    under->enable();
    // enable on a focused control leaves StateFocused in place.
    under->setState(C::StateFocused);
    under->enable();
    EXPECT_EQ(under->state(), C::StateFocused);
    under->setState(VylUIView::StateNormal);

    // A modal view over the rest takes every press; without it they pass again.
    listener->events.clear();
    // Added last and covering the whole root, so it is above every control.
    Modal* modal = adopt(root, new Modal(VylRect2F(0, 0, 100, 100)));
    EXPECT_EQ(press(5, 5), 1);
    EXPECT_EQ(release(5, 5), 1);
    EXPECT_EQ(under->state(), VylUIView::StateNormal);
    EXPECT_TRUE(listener->events.empty());
    // Once interaction is off the modal no longer catches presses, and under's listener answers
    // the press again.
    modal->disableInteraction();
    EXPECT_EQ(press(5, 5), 1);
    EXPECT_EQ(under->state(), C::StatePressed);
    release(5, 5);

    // After the target is gone a click still changes the state, silently.
    VylObject::releaseObject(listener);
    listener = nullptr;
    // With no target the press answers 0, though the state still goes to pressed and back.
    EXPECT_EQ(press(5, 5), 0);
    EXPECT_EQ(under->state(), C::StatePressed);
    EXPECT_EQ(release(5, 5), 0);
    EXPECT_EQ(under->state(), VylUIView::StateNormal);
}

// Tab moves the focus to the next field; keys reach only the focused one.
class Form : public VylObject {
public:
    int32_t onKey(VylUIControl* control, uint16_t, void* data)
    {
        keys.push_back(control->tag());
        if (static_cast<VylKeyState*>(data)->code() != Tab) {
            return 0;
        }
        VylUIView* parent = control->parent();
        int32_t index = parent->indexOfSubview(control);
        // The modulo wraps from the last field to the first: with three fields, index 2 gives (2 +
        // 1) % 3 = 0.
        parent->subviewAt(static_cast<uint32_t>(index + 1) % parent->subviewCount())->becomeFocused();
        return 1;
    }
    static constexpr uint32_t Tab = 9;
    std::vector<uint32_t> keys;
};

TEST_F(Controls, FocusMovesWithKeys)
{
    VylRef<Form> form(new Form());
    Field* fields[3];
    for (uint32_t i = 0; i < 3; ++i) {
        // Fields are 10 high at y 0, 20 and 40, so (5, 25) hits the second and (5, 5) the first.
        fields[i] = adopt(root, new Field(VylRect2F(0, 20.0f * i, 50, 10)));
        fields[i]->setTag(i + 1);
        fields[i]->setTarget(form.get(), &Form::onKey, VylUIControl::EventKeyDown);
    }
    // A click focuses the field it lands on.
    press(5, 25);
    EXPECT_EQ(release(5, 25), 1);
    EXPECT_EQ(VylUIView::focusedView(), fields[1]);
    EXPECT_EQ(fields[1]->state(), VylUIControl::StateFocused);

    // Sends the key only to the focused view, and answers 0 when there is none.
    auto key = [](uint32_t code) {
        VylKeyState state(code, 0, 0, false);
        VylUIView* focused = VylUIView::focusedView();
        return focused ? focused->keyDown(&state) : 0;
    };
    EXPECT_EQ(key(Form::Tab), 1);
    EXPECT_EQ(VylUIView::focusedView(), fields[2]);
    EXPECT_EQ(fields[1]->state(), VylUIView::StateNormal);
    EXPECT_EQ(fields[2]->state(), VylUIControl::StateFocused);
    EXPECT_EQ(key('a'), 0);
    EXPECT_EQ(key(Form::Tab), 1);
    EXPECT_EQ(VylUIView::focusedView(), fields[0]);
    // Tab came from field 2, then 'a' and Tab from field 3; the last Tab wrapped to field 1.
    EXPECT_EQ(form->keys, (std::vector<uint32_t>{2, 3, 3}));

    // Pressing a focused field gives the focus up; removing one takes it away.
    press(5, 5);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
    release(5, 5);
    // The focus dropped on the press comes back on the release of the same click.
    EXPECT_EQ(VylUIView::focusedView(), fields[0]);
    // Index 0 is the focused field, so removing it clears the focus.
    root->removeSubviewAt(0);
    EXPECT_EQ(VylUIView::focusedView(), nullptr);
}

}  // namespace
