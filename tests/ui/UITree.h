#pragma once

#include "ui/VylUIView.h"

namespace uitree {

// Adds the child and gives up the creator's reference: the parent holds it.
template <class T>
T* adopt(VylUIView* parent, T* child)
{
    parent->addSubview(child);
    VylObject::releaseObject(child);
    return child;
}

// The owning activity's update: fill the root, then passes until stable.
// Answers the passes that changed something.
inline int settle(VylUIView* root)
{
    root->fillParent();
    int passes = 0;
    while (passes < VylUIView::MaxUpdatePasses && root->updateTree()) {
        ++passes;
    }
    return passes;
}

}  // namespace uitree
