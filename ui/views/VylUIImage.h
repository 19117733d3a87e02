#pragma once

#include <cstdint>

#include "ui/VylUIView.h"

class VylColor4F;
class VylDrawStyle;
class VylTexture;
class VylVertexArrayData;

// What the image views share: whether the picture keeps its aspect ratio,
// the picture's rectangle (set by the layout, in frame coordinates) and a
// style that colours the picture per control state.
class VylUIImage : public VylUIView {
public:
    enum ImageFlags : uint8_t {
        KeepAspect = 1,
    };
    static constexpr uint8_t KindImage = 2;

    VylUIImage();
    explicit VylUIImage(uint8_t imageFlags, uint32_t viewFlags = 0);
    explicit VylUIImage(const VylRect2F& frame, uint32_t viewFlags = 0);
    VylUIImage(const VylRect2F& frame, uint8_t imageFlags, uint32_t viewFlags);
    ~VylUIImage() override;

    bool sizeToFit() override;
    void applyTheme(VylUITheme* theme, bool recursive) override;
    uint8_t kind() override { return KindImage; }

    virtual void setTexture(VylTexture* texture);
    virtual VylTexture* texture() const;
    virtual void setVectorData(VylVertexArrayData* data);
    virtual VylVertexArrayData* vectorData() const;

    bool keepsAspect() const { return (imageFlags_ & KeepAspect) != 0; }
    const VylRect2F& imageRect() const { return imageRect_; }
    void setImageStyle(VylDrawStyle* style);
    VylDrawStyle* imageStyle() const { return imageStyle_; }
    VylDrawStyle* imageStyleForChange();
    // Recolours the image style, or makes a flat one of that colour. Does not mark.
    void setImageColor(const VylColor4F* color);

protected:
    // The image rectangle for a picture of natural size (width, height):
    // the content rectangle, or the picture fitted into it and centred.
    void layoutImage(float width, float height);
    // Size-to-fit to the natural size; answers whether the frame changed.
    bool fitToNaturalSize(float width, float height);

private:
    uint8_t imageFlags_ = KeepAspect;
    VylRect2F imageRect_;
    VylDrawStyle* imageStyle_ = nullptr;
};
