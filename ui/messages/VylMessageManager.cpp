/*
 * Keeps two lists of retained message pointers, a queue of waiting messages and the active ones
 * being shown, plus a column view that takes the active messages' views. add retains a message
 * into the queue, and every path that drops one from either list releases it. Each update first
 * runs the active messages and drops the finished ones, then moves at most the front queued
 * message into the active list and adds its new view to the column.
 */
#include "ui/messages/VylMessageManager.h"

#include <algorithm>
#include <new>

#include "core/VylUpdateResult.h"
#include "ui/VylUIView.h"
#include "ui/messages/VylMessage.h"
#include "ui/messages/VylMessageFactory.h"

namespace {

// Messages stack from the top left, across the parent's width.
constexpr uint32_t ColumnViewFlags = VylUIView::Column | VylUIView::ChildrenTop | VylUIView::ChildrenLeft |
                                     VylUIView::FillParentWidth | VylUIView::SizeHeightToFit;

}  // namespace

VylMessageManager::VylMessageManager() : VylMessageManager(DefaultQueueCapacity) {}

VylMessageManager::VylMessageManager(uint16_t queueCapacity)
    : capacity_(queueCapacity), column_(new (std::nothrow) VylUIView(ColumnViewFlags))
{
}

VylMessageManager::~VylMessageManager()
{
    clear();
    if (column_) {
        column_->removeFromParent();
        VylObject::releaseObject(column_);
    }
}

void VylMessageManager::releaseAll(List& list)
{
    // The list is emptied before any message is released, so the member never holds a released
    // pointer while the loop runs.
    List gone;
    gone.swap(list);
    for (VylMessage* message : gone) {
        VylObject::releaseObject(message);
    }
}

bool VylMessageManager::removeFrom(List& list, const VylMessage* message)
{
    auto found = std::find(list.begin(), list.end(), message);
    if (found == list.end()) {
        return false;
    }
    VylMessage* gone = *found;
    list.erase(found);
    VylObject::releaseObject(gone);
    return true;
}

void VylMessageManager::removeIdFrom(List& list, uint32_t id)
{
    List kept;
    List gone;
    for (VylMessage* message : list) {
        (message->id() == id ? gone : kept).push_back(message);
    }
    list.swap(kept);
    releaseAll(gone);
}

int32_t VylMessageManager::add(VylMessage* message)
{
    // The capacity bounds only the queue; a capacity of 0 refuses every message.
    if (!message || queue_.size() >= capacity_) {
        return -1;
    }
    queue_.push_back(message);
    message->retain();
    return 0;
}

int32_t VylMessageManager::removeMessage(VylMessage* message)
{
    if (!message) {
        return 0;
    }
    // The active list is searched first and only the first matching pointer is removed, so a
    // message added twice needs a call per reference.
    if (removeFrom(active_, message)) {
        return 1;
    }
    return removeFrom(queue_, message) ? 2 : 0;
}

void VylMessageManager::removeMessagesWithId(uint32_t id)
{
    removeIdFrom(active_, id);
    removeIdFrom(queue_, id);
}

void VylMessageManager::clearActive()
{
    releaseAll(active_);
}

void VylMessageManager::clearQueue()
{
    releaseAll(queue_);
}

void VylMessageManager::clear()
{
    clearActive();
    clearQueue();
}

std::vector<VylMessage*> VylMessageManager::messages(bool active, bool queued) const
{
    std::vector<VylMessage*> list;
    if (active) {
        list.insert(list.end(), active_.begin(), active_.end());
    }
    if (queued) {
        list.insert(list.end(), queue_.begin(), queue_.end());
    }
    for (VylMessage* message : list) {
        message->retain();
    }
    return list;
}

int32_t VylMessageManager::attachTo(VylUIView* parent)
{
    if (!column_ || !parent) {
        return -1;
    }
    parent->addSubview(column_);
    return 0;
}

void VylMessageManager::detach()
{
    if (column_) {
        column_->removeFromParent();
    }
}

void VylMessageManager::setContainer(VylUIView* view)
{
    if (view == column_) {
        return;
    }
    // The new view is retained before the old one is released; a null view leaves the manager
    // without a column, so attachTo then returns -1.
    if (view) {
        view->retain();
    }
    if (column_) {
        column_->removeFromParent();
        VylObject::releaseObject(column_);
    }
    column_ = view;
}

bool VylMessageManager::runActive(double dt)
{
    // With a factory limit of 2 and two active messages, the first one checked sets blocked even
    // if it finishes this update, so the queue waits until the next update.
    bool blocked = false;
    size_t i = 0;
    while (i < active_.size()) {
        VylMessage* message = active_[i];
        const VylMessageFactory* factory = message->owner();
        if (!factory) {
            // No increment after a removal, since the erase moves the next message into index i.
            removeFrom(active_, message);
            continue;
        }
        if (!blocked && factory->maximumShown() != 0) {
            blocked = active_.size() >= factory->maximumShown();
        }
        if (message->update(this, dt) == VylUpdateResult::Finished) {
            removeFrom(active_, message);
            continue;
        }
        ++i;
    }
    return blocked;
}

void VylMessageManager::startNext()
{
    VylMessage* next = queue_.front();
    const VylMessageFactory* factory = next->owner();
    if (!factory) {
        removeFrom(queue_, next);
        return;
    }
    // Only the front message is considered. A limit of 0 is at most any count, so a message whose
    // factory has limit 0 stays queued and holds the ones behind it.
    if (factory->maximumShown() <= active_.size()) {
        return;
    }
    // The queue's reference moves to the active list without a retain or release.
    queue_.erase(queue_.begin());
    active_.push_back(next);
    const VylSize2F area = column_ ? column_->contentSize() : VylSize2F();
    VylUIView* view = next->createView(&area);
    if (view && column_) {
        column_->addSubview(view);
    }
}

int32_t VylMessageManager::update(VylObject*, double dt)
{
    const bool blocked = runActive(dt);
    if (!queue_.empty() && !blocked) {
        startNext();
    }
    return VylUpdateResult::GoOn;
}
