#pragma once

#include "ui/views/VylUIImage.h"

// An image view showing a texture, optionally a part of it.
class VylUIBitmapImage : public VylUIImage {
public:
    static constexpr uint8_t KindBitmapImage = 3;

    VylUIBitmapImage() = default;
    explicit VylUIBitmapImage(uint8_t imageFlags, uint32_t viewFlags = 0);
    explicit VylUIBitmapImage(const VylRect2F& frame, uint32_t viewFlags = 0);
    ~VylUIBitmapImage() override;

    void layoutSubviews() override;
    bool sizeToFit() override;
    void drawContent(uint8_t state) override;
    uint8_t kind() override { return KindBitmapImage; }
    void setTexture(VylTexture* texture) override;
    VylTexture* texture() const override { return texture_; }

    // Corners (left, bottom), (right, bottom), (right, top), (left, top).
    void setTexCoords(float left, float right, float top, float bottom);
    // Null frees the coordinates.
    void setTexCoordsFromRect(const VylRect2F* rect);
    void setTexCoordArray(const float* coords);
    const float* texCoords() const { return hasTexCoords_ ? texCoords_ : nullptr; }

private:
    VylTexture* texture_ = nullptr;
    float texCoords_[8] = {};
    bool hasTexCoords_ = false;
};
