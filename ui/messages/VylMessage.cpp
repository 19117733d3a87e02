/*
 * Holds a message's id, duration, its own copy of the text, a weak reference to the factory that
 * made it and the view a kind creates later. The base never finishes and makes no view.
 * Destruction detaches the view from its parent before releasing it.
 */
#include "ui/messages/VylMessage.h"

#include <new>

#include "core/VylUpdateResult.h"
#include "ui/VylUIView.h"
#include "ui/messages/VylMessageFactory.h"
#include "ui/text/VylStringU16.h"

VylMessage::VylMessage(const char* text, uint32_t entityFlags, uint32_t id, float duration,
                       VylMessageFactory* owner)
    : id_(id), text_(new (std::nothrow) VylStringU16(text, entityFlags)), duration_(duration),
      owner_(owner ? VylWeakRef::hold(owner->weakRef()) : nullptr)
{
}

VylMessage::~VylMessage()
{
    if (view_) {
        view_->removeFromParent();
        VylObject::releaseObject(view_);
    }
    VylWeakRef::drop(owner_);
    VylObject::releaseObject(text_);
}

int32_t VylMessage::update(VylObject*, double)
{
    return VylUpdateResult::GoOn;
}

VylUIView* VylMessage::createView(const VylSize2F*)
{
    return nullptr;
}

VylMessageFactory* VylMessage::owner() const
{
    return static_cast<VylMessageFactory*>(VylWeakRef::target(owner_));
}

void VylMessage::setView(VylUIView* view)
{
    VylObject::releaseObject(view_);
    view_ = view;
}
