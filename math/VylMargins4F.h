#pragma once

class VylRect2F;

// Space around a rectangle: four floats in the order left, right, top, bottom.
class VylMargins4F {
public:
    VylMargins4F() = default;
    VylMargins4F(float left, float right, float top, float bottom)
        : left_(left), right_(right), top_(top), bottom_(bottom) {}
    // Null gives zeros.
    explicit VylMargins4F(const VylMargins4F* other);
    VylMargins4F(const VylMargins4F&) = default;
    VylMargins4F& operator=(const VylMargins4F&) = default;

    void set(float left, float right, float top, float bottom);
    // Null changes nothing.
    void assign(const VylMargins4F* other);
    void assign(const VylMargins4F& other) { *this = other; }
    void setLeft(float v) { left_ = v; }
    void setRight(float v) { right_ = v; }
    void setTop(float v) { top_ = v; }
    void setBottom(float v) { bottom_ = v; }

    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }

    // A heap copy, or null when memory is exhausted.
    VylMargins4F* clone() const;
    // Becomes the space between an inner rectangle and the outer one around
    // it, side by side; either rectangle null gives zeros.
    void marginsBetween(const VylRect2F* inner, const VylRect2F* outer);

private:
    float left_ = 0.0f;
    float right_ = 0.0f;
    float top_ = 0.0f;
    float bottom_ = 0.0f;
};
