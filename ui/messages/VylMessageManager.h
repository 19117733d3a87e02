#pragma once

#include <cstdint>
#include <vector>

#include "core/VylObject.h"

class VylMessage;
class VylUIView;

// Queues messages, starts them one per update up to their factory's
// maximum shown at once, shows their views in a column and lets each go
// when it reports that it is finished. A message whose factory no longer
// exists is let go, whether it was showing or waiting.
class VylMessageManager : public VylObject {
public:
    static constexpr uint16_t DefaultQueueCapacity = 256;

    VylMessageManager();
    explicit VylMessageManager(uint16_t queueCapacity);
    ~VylMessageManager() override;

    // Always 1.
    int32_t update(VylObject* owner, double dt) override;

    // Queues the message with a reference: 0, or -1 for null or a full queue.
    int32_t add(VylMessage* message);
    // 1 when it was showing, 2 when it was queued, 0 when not found.
    int32_t removeMessage(VylMessage* message);
    void removeMessagesWithId(uint32_t id);
    void clearActive();
    void clearQueue();
    void clear();
    // The showing messages (when asked) then the queued ones (when asked),
    // each with a reference the caller releases.
    std::vector<VylMessage*> messages(bool active, bool queued) const;
    uint32_t activeCount() const { return static_cast<uint32_t>(active_.size()); }
    uint32_t queuedCount() const { return static_cast<uint32_t>(queue_.size()); }

    // Adds the column to the parent: 0, or -1 without either.
    int32_t attachTo(VylUIView* parent);
    void detach();
    void setContainer(VylUIView* view);
    VylUIView* container() const { return column_; }

private:
    using List = std::vector<VylMessage*>;
    static void releaseAll(List& list);
    static bool removeFrom(List& list, const VylMessage* message);
    static void removeIdFrom(List& list, uint32_t id);
    // Runs the showing messages; true when one of them holds back the queue.
    bool runActive(double dt);
    void startNext();

    List queue_;
    List active_;
    uint16_t capacity_ = DefaultQueueCapacity;
    VylUIView* column_ = nullptr;
};
