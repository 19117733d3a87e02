#pragma once

#include <cstdint>
#include <utility>

#include "math/VylRect2F.h"
#include "math/VylSize2F.h"
#include "ui/controls/VylUIControl.h"

class VylDrawStyle;
class VylDrawTextStyle;
class VylFont;
class VylTexture;
class VylUIButton;
class VylUIScrollView;

// The UI kit's ready-made composites.
namespace VylUIKit {

// A button of that size whose action runs on click, with its background,
// and, by its parts, a clipping label showing the text in the text style and
// font, and an image of the texture stretching both ways. The caller owns
// the one reference; null without memory.
VylUIButton* createButton(const char* text, uint32_t entityFlags, VylTexture* texture, const VylSize2F& size,
                          uint16_t parts, uint32_t viewFlags, VylObject* target, VylUIControl::Action action,
                          VylDrawStyle* drawStyle, VylDrawTextStyle* textStyle, VylFont* font);

// The same with a member function of the target's class as the action.
template <class T>
VylUIButton* createButton(const char* text, uint32_t entityFlags, VylTexture* texture, const VylSize2F& size,
                          uint16_t parts, uint32_t viewFlags, T* target,
                          int32_t (T::*method)(VylUIControl*, uint16_t, void*), VylDrawStyle* drawStyle,
                          VylDrawTextStyle* textStyle, VylFont* font)
{
    VylUIControl::Action action = [method](VylObject* object, VylUIControl* control, uint16_t event, void* data) {
        return (static_cast<T*>(object)->*method)(control, event, data);
    };
    return createButton(text, entityFlags, texture, size, parts, viewFlags, target, std::move(action), drawStyle,
                        textStyle, font);
}

// A scroll view over a column (view flags with Column) or a row of
// children, its content filling the cross direction and fitting the other;
// `fitCrossSize` lets the scroll view fit its own cross size to the content.
// The caller owns the one reference; null without memory.
VylUIScrollView* createScrollList(const VylRect2F& frame, uint32_t viewFlags, bool fitCrossSize);

}  // namespace VylUIKit
