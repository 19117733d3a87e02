/*
 * Declares the vector image view. It keeps its data and a natural size taken from the data's
 * bounds, and its default constructor keeps the aspect ratio.
 */
#pragma once

#include "math/VylSize2F.h"
#include "ui/views/VylUIImage.h"

// An image view showing vertex-array data whose coordinates run from (0, 0)
// to its natural size, y downward.
class VylUIVectorImage : public VylUIImage {
public:
    static constexpr uint8_t KindVectorImage = 4;

    explicit VylUIVectorImage(uint8_t imageFlags = KeepAspect, uint32_t viewFlags = 0);
    VylUIVectorImage(const VylRect2F& frame, uint32_t viewFlags);
    VylUIVectorImage(const VylRect2F& frame, uint8_t imageFlags, uint32_t viewFlags);
    ~VylUIVectorImage() override;

    void layoutSubviews() override;
    bool sizeToFit() override;
    void drawContent(uint8_t state) override;
    uint8_t kind() override { return KindVectorImage; }
    void setVectorData(VylVertexArrayData* data) override;
    VylVertexArrayData* vectorData() const override { return data_; }

    const VylSize2F& naturalSize() const { return naturalSize_; }

private:
    // The natural size keeps its last value when the data is cleared or its bounds cannot be read.
    VylSize2F naturalSize_;
    VylVertexArrayData* data_ = nullptr;
};
