#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylWeakRef.h"

class VylMessageFactory;
class VylSize2F;
class VylStringU16;
class VylUIView;

// A short on-screen notice: its text, how long it holds, the view it shows
// once started and the factory that made it (held weakly).
class VylMessage : public VylObject {
public:
    VylMessage(const char* text, uint32_t entityFlags, uint32_t id, float duration, VylMessageFactory* owner);
    // Takes its view out of the column.
    ~VylMessage() override;

    // The base runs on and on; the kinds answer 2 once done.
    int32_t update(VylObject* owner, double dt) override;
    // Makes (once) and answers the view for an area of that size; the base has none.
    virtual VylUIView* createView(const VylSize2F* area);

    uint32_t id() const { return id_; }
    VylStringU16* text() const { return text_; }
    float duration() const { return duration_; }
    VylUIView* view() const { return view_; }
    // The factory, or null when it no longer exists.
    VylMessageFactory* owner() const;

protected:
    // Holds the view made by createView (the caller's reference is taken over).
    void setView(VylUIView* view);

private:
    uint32_t id_;
    VylStringU16* text_ = nullptr;
    float duration_;
    VylUIView* view_ = nullptr;
    VylWeakRef* owner_ = nullptr;
};
