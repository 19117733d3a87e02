#pragma once

#include <cstdint>

#include "core/VylObject.h"

class VylDrawTextStyle;
class VylFont;
class VylMessage;
class VylMessageManager;

// The look of one kind of message (font, text style, label settings and a
// default duration) and the maker of messages of that kind.
class VylMessageFactory : public VylObject {
public:
    static constexpr uint16_t DefaultMaximumShown = 3;
    static constexpr uint32_t DefaultMaximumLines = 5;
    static constexpr float DefaultDuration = 2.0f;

    VylMessageFactory();
    VylMessageFactory(VylFont* font, VylDrawTextStyle* textStyle);
    ~VylMessageFactory() override;

    // The same object changes nothing; else the old one is let go.
    void setFont(VylFont* font);
    VylFont* font() const { return font_; }
    void setTextStyle(VylDrawTextStyle* style);
    VylDrawTextStyle* textStyle() const { return textStyle_; }

    // A message of the factory's kind queued in the manager: the manager's
    // answer to add, -1 without a manager, -2 without memory (or from a
    // factory that makes no messages).
    int32_t createMessage(const char* text, uint32_t entityFlags, uint32_t id, VylMessageManager* manager,
                          float duration);
    int32_t createMessage(const char* text, uint32_t entityFlags, uint32_t id, VylMessageManager* manager)
    {
        return createMessage(text, entityFlags, id, manager, defaultDuration_);
    }
    int32_t createMessage(const char* text, uint32_t entityFlags, VylMessageManager* manager, float duration)
    {
        return createMessage(text, entityFlags, 0, manager, duration);
    }
    int32_t createMessage(const char* text, uint32_t entityFlags, VylMessageManager* manager)
    {
        return createMessage(text, entityFlags, 0, manager, defaultDuration_);
    }

    uint16_t labelFlags() const { return labelFlags_; }
    void setLabelFlags(uint16_t flags) { labelFlags_ = flags; }
    uint32_t viewFlags() const { return viewFlags_; }
    void setViewFlags(uint32_t flags) { viewFlags_ = flags; }
    uint8_t alignment() const { return alignment_; }
    void setAlignment(uint8_t alignment) { alignment_ = alignment; }
    uint32_t maximumLines() const { return maximumLines_; }
    void setMaximumLines(uint32_t lines) { maximumLines_ = lines; }
    // How many of the factory's messages show at once; 0 lets none start.
    uint16_t maximumShown() const { return maximumShown_; }
    void setMaximumShown(uint16_t count) { maximumShown_ = count; }
    float defaultDuration() const { return defaultDuration_; }
    void setDefaultDuration(float seconds) { defaultDuration_ = seconds; }

protected:
    // A new message of the factory's kind with the caller's reference; the
    // base makes none.
    virtual VylMessage* newMessage(const char* text, uint32_t entityFlags, uint32_t id, float duration);

private:
    VylDrawTextStyle* textStyle_ = nullptr;
    VylFont* font_ = nullptr;
    uint16_t labelFlags_ = 0;
    uint32_t viewFlags_ = 0;
    uint8_t alignment_ = 0;
    uint32_t maximumLines_ = DefaultMaximumLines;
    uint16_t maximumShown_ = DefaultMaximumShown;
    float defaultDuration_ = DefaultDuration;
};
