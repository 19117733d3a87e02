#pragma once

#include <cstdint>

// The completion event an updater sends its targets: the type goes out as
// the message id, the value as the parameter and the payload as the data.
class VylEvent {
public:
    VylEvent(uint16_t type, uint32_t value) : type_(type), value_(value) {}
    VylEvent(const VylEvent&) = delete;
    VylEvent& operator=(const VylEvent&) = delete;
    virtual ~VylEvent();

    uint16_t type() const { return type_; }
    uint32_t value() const { return value_; }
    void* payload() const { return payload_; }
    // Takes over a block from std::malloc (freed with the event or the next block).
    void setPayload(void* block);

private:
    uint16_t type_;
    uint32_t value_;
    void* payload_ = nullptr;
};
