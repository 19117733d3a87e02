#pragma once

#include <new>

class VylRect2F;

// Four floats, one per side of a rectangle: what the margins and the insets
// share. `Self` is the record built on it; each record takes the sides in
// its own order in its constructors and `set`.
template <class Self>
class VylSides4F {
public:
    // Null changes nothing.
    void assign(const Self* other)
    {
        if (other) {
            self() = *other;
        }
    }
    void assign(const Self& other) { self() = other; }
    void setLeft(float v) { left_ = v; }
    void setRight(float v) { right_ = v; }
    void setTop(float v) { top_ = v; }
    void setBottom(float v) { bottom_ = v; }

    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }

    // A heap copy, or null when memory is exhausted.
    Self* clone() const { return new (std::nothrow) Self(static_cast<const Self&>(*this)); }

protected:
    VylSides4F() = default;
    VylSides4F(float left, float right, float top, float bottom)
        : left_(left), right_(right), top_(top), bottom_(bottom) {}

    void setSides(float left, float right, float top, float bottom)
    {
        left_ = left;
        right_ = right;
        top_ = top;
        bottom_ = bottom;
    }
    // The space between an inner rectangle and the outer one around it,
    // side by side; either rectangle null gives zeros.
    void setGapsBetween(const VylRect2F* inner, const VylRect2F* outer);

private:
    Self& self() { return static_cast<Self&>(*this); }

    float left_ = 0.0f;
    float right_ = 0.0f;
    float top_ = 0.0f;
    float bottom_ = 0.0f;
};
