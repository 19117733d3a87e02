#pragma once

#include <cstdint>

#include "graphics3d/objects/VylObject3D.h"

class FogConfig;
class VylColor4F;
class VylTexture;

// A 3D object that fades into the fog by its distance from the camera.
// Texture fog draws the object's own texture over a silhouette of it in the
// fog colour and fades the texture out; alpha fog fades the whole object
// and disables it once it is gone.
class FoggableObject3D : public VylObject3D {
public:
    enum Mode : int8_t { TextureFog = 0, AlphaFog = 1 };

    // Retains the configuration (null: none yet).
    FoggableObject3D(FogConfig* config, int8_t mode);
    ~FoggableObject3D() override;

    // The base update, then the fog factor of this frame applied (skipped
    // without a configuration).
    int32_t updateTree(VylObject* context, VylLightingManager* lightingManager,
                       VylObjectRenderingManager* renderingManager, double time) override;

    void setFogConfig(FogConfig* config);
    FogConfig* fogConfig() const { return config_; }
    int8_t mode() const { return mode_; }
    // The factor last applied; -1 before the first.
    float fogFactor() const { return fogFactor_; }

    // Alpha fog: the object takes the colour. Texture fog: the mesh becomes
    // two layers, the fog mask in the colour under the object's own texture.
    // A mesh with more than one layer, or whose texture holds no pixels any
    // more, is left as it is.
    void buildFogLayers(const VylColor4F* color);
    void setFogColor(const VylColor4F* color);
    void setFogFactor(float factor);

    // The mask byte of one pixel: opaque pixels are fully fog, others fog by
    // their brightness times their alpha.
    static uint8_t maskValue(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    // The mask of a texture's pixels by their real format, into `mask`
    // (width x height bytes): false when the texture holds no pixels or has
    // a size other than the mask's.
    static bool computeMask(const VylTexture& texture, VylTexture* mask);

private:
    FogConfig* config_ = nullptr;
    float fogFactor_ = -1.0f;
    int8_t mode_;
};
