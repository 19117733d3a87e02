/*
 * Keeps the font and text style shared by one kind of message and turns text into a queued
 * message. createMessage asks the virtual newMessage for the object and hands it to the manager,
 * so a kind overrides only newMessage.
 */
#include "ui/messages/VylMessageFactory.h"

#include "core/VylHeld.h"
#include "ui/messages/VylMessage.h"
#include "ui/messages/VylMessageManager.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"

VylMessageFactory::VylMessageFactory() = default;

VylMessageFactory::VylMessageFactory(VylFont* font, VylDrawTextStyle* textStyle)
{
    setFont(font);
    setTextStyle(textStyle);
}

VylMessageFactory::~VylMessageFactory()
{
    VylObject::releaseObject(textStyle_);
    VylObject::releaseObject(font_);
}

void VylMessageFactory::setFont(VylFont* font)
{
    VylHeld::replace(font_, font);
}

void VylMessageFactory::setTextStyle(VylDrawTextStyle* style)
{
    VylHeld::replace(textStyle_, style);
}

VylMessage* VylMessageFactory::newMessage(const char*, uint32_t, uint32_t, float)
{
    return nullptr;
}

int32_t VylMessageFactory::createMessage(const char* text, uint32_t entityFlags, uint32_t id,
                                         VylMessageManager* manager, float duration)
{
    if (!manager) {
        return -1;
    }
    // The VylRef takes over the reference newMessage answers and lets it go when the function
    // returns.
    VylRef<VylMessage> message(newMessage(text, entityFlags, id, duration));
    if (!message) {
        return -2;
    }
    return manager->add(message.get());
}
