/*
 * Graphic data that reports the Data kind and owns an optional heap-allocated name.
 */
#include "graphics3d/images/VylGraphicData.h"

#include <new>

VylGraphicData::~VylGraphicData()
{
    delete name_;
}

int32_t VylGraphicData::graphicKind() const
{
    return VylGraphicKind::Data;
}

void VylGraphicData::setName(const char* text)
{
    // A null text deletes the name and leaves it null.
    if (!text) {
        delete name_;
        name_ = nullptr;
    } else if (name_) {
        // An existing string is reused instead of being reallocated.
        name_->assign(text);
    } else {
        // Without memory the name stays null.
        name_ = new (std::nothrow) std::string(text);
    }
}
