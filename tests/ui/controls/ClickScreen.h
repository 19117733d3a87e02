#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/VylPointerInput.h"
#include "ui/UITree.h"
#include "ui/VylUIKit.h"
#include "ui/VylUIView.h"
#include "ui/controls/VylUIControl.h"
#include "ui/theme/VylUITheme.h"

// A 200 x 200 root view with the pointer that clicks on it, a target that
// notes what its controls report, and no theme left current afterwards.
class ClickScreen : public ::testing::Test {
protected:
    struct Report {
        uint16_t event;
        // What the reporting control answered to `probe` at that moment.
        int32_t probed;
    };

    void TearDown() override
    {
        VylObject::releaseObject(root);
        VylUIKit::releaseFocusHolder();
        VylUITheme::releaseCurrent();
    }

    // Adds a child the root then holds alone.
    template <class T>
    T* add(T* child)
    {
        return uitree::adopt(root, child);
    }
    // Press and release at one point: the release's answer.
    int32_t click(int x, int y)
    {
        pointer.pointerDown(0, VylPoint2I(x, y));
        root->mouseDown(0, &pointer);
        pointer.pointerUp(0, VylPoint2I(x, y));
        return root->mouseUp(0, &pointer);
    }
    // Runs update passes until the tree is stable (a few at most).
    void layout()
    {
        for (int pass = 0; pass < VylUIView::MaxUpdatePasses && root->updateTree(); ++pass) {
        }
    }
    // Reports clicks of the control to `reports`, answering 5.
    template <class T>
    void listen(T* control, int32_t (*probe)(T*))
    {
        control->setTarget(
            target.get(),
            [this, probe](VylObject*, VylUIControl* sender, uint16_t event, void*) {
                reports.push_back({event, probe(static_cast<T*>(sender))});
                return 5;
            },
            VylUIControl::EventClick);
    }

    VylPointerInput pointer;
    VylUIView* root = new VylUIView(VylRect2F(0, 0, 200, 200));
    VylRef<VylObject> target{new VylObject()};
    std::vector<Report> reports;
};
