#pragma once

#include "core/VylObject.h"

// A payload for a show time point: one object that the payload owns
// outright, whatever its reference count. Nothing in the show makes one.
class DemoTimePointData : public VylObject {
public:
    DemoTimePointData() = default;
    // Deletes the object.
    ~DemoTimePointData() override;

    // Takes the object over; the one held before is deleted.
    void setObject(VylObject* object);
    VylObject* object() const { return object_; }

private:
    VylObject* object_ = nullptr;
};
