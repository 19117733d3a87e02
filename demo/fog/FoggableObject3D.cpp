/*
 * Fades a 3D object into the fog each frame, in one of two modes fixed at construction. After the
 * base update, updateTree gets the factor from the shared FogConfig through FogDistance and hands
 * it to setFogFactor. Texture fog needs buildFogLayers first: it splits the mesh into a mask layer
 * in the fog colour with the original texture over it, and setFogFactor lowers that texture's
 * alpha as the factor rises. Alpha fog instead sets the whole object's colour alpha to the factor
 * and disables the object at or below zero.
 */
#include "demo/fog/FoggableObject3D.h"

#include "core/VylFileUtils.h"
#include "demo/fog/FogConfigHolder.h"
#include "demo/fog/FogDistance.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"

namespace {

// Layers and texture slots of a mesh converted to texture fog.
constexpr uint32_t kMaskLayer = 0;
// Slot 1, in both the layers and the textures, holds the original texture; slot 0 holds the mask.
constexpr uint32_t kTextureLayer = 1;
constexpr uint16_t kFogLayerCount = 2;

}  // namespace

FoggableObject3D::FoggableObject3D(FogConfig* config, int8_t mode) : mode_(mode)
{
    // A null configuration leaves the slot empty, so updateTree skips the fog step until
    // setFogConfig supplies one.
    FogConfigHolder::assign(&config_, config);
}

FoggableObject3D::~FoggableObject3D()
{
    // Assigning null releases the held configuration.
    FogConfigHolder::assign(&config_, nullptr);
}

int32_t FoggableObject3D::updateTree(VylObject* context, VylLightingManager* lightingManager,
                                     VylObjectRenderingManager* renderingManager, double time)
{
    const int32_t result = VylObject3D::updateTree(context, lightingManager, renderingManager, time);
    float factor = 0.0f;
    // Without a configuration the factor is left alone, and fogFactor_ keeps its last value.
    if (FogDistance::objectFogFactor(config_, *this, &factor)) {
        setFogFactor(factor);
    }
    return result;
}

void FoggableObject3D::setFogConfig(FogConfig* config)
{
    FogConfigHolder::assign(&config_, config);
}

void FoggableObject3D::setFogColor(const VylColor4F* color)
{
    // Alpha fog has no mask layer, so the colour goes on the whole object.
    if (mode_ != TextureFog) {
        setColor(color);
        return;
    }
    // Before buildFogLayers has split the mesh, layer 0 is still the original layer, so that layer
    // takes the colour.
    if (VylMeshTextureLayer* layer = mesh() ? mesh()->textureLayer(kMaskLayer) : nullptr) {
        layer->setColor(color);
    }
}

void FoggableObject3D::setFogFactor(float factor)
{
    // fogFactor_ starts at -1, so the first real factor differs from it and is applied.
    if (factor == fogFactor_) {
        return;
    }
    if (mode_ != TextureFog) {
        // The stored factor stays, so this repeats every frame and keeps the
        // object's visibility in step with its alpha.
        setColorAlpha(factor);
        setDisabled(factor <= 0.0f ? 1 : 0);
        return;
    }
    // If the two fog layers are missing, or the texture layer has no colour, nothing changes and
    // the factor is not stored.
    VylMeshTextureLayer* layer = mesh() ? mesh()->textureLayer(kTextureLayer) : nullptr;
    if (!layer || !layer->color()) {
        return;
    }
    // Tested before the clamp below. At 1 or more the texture layer is switched off, and only the
    // mask in the fog colour is drawn.
    layer->setEnabled(factor < 1.0f);
    if (factor < 0.0f) {
        factor = 0.0f;
    } else if (factor > 1.0f) {
        factor = 1.0f;
    }
    fogFactor_ = factor;
    // A factor of 0.3, for example, leaves the texture at alpha 0.7 over the mask.
    layer->color()->setAlpha(1.0f - factor);
}

uint8_t FoggableObject3D::maskValue(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    if (alpha == 255) {
        return 255;
    }
    const uint32_t brightness = (uint32_t(red) + green + blue) / 3;
    // For red 200, green 100, blue 0 and alpha 128: the brightness is 100, and 100 * 128 / 255
    // gives 50.
    return uint8_t(brightness * alpha / 255);
}

bool FoggableObject3D::computeMask(const VylTexture& texture, VylTexture* mask)
{
    const uint8_t* source = texture.pixels();
    uint8_t* target = mask ? mask->pixels() : nullptr;
    // The mask must be one byte per pixel and exactly the texture's size, because both are indexed
    // by the same pixel number.
    if (!source || !target || mask->bytesPerPixel() != 1 || texture.width() != mask->width() ||
        texture.height() != mask->height()) {
        return false;
    }
    // Uses 64 bits so that width times height, and the byte offset below, cannot overflow.
    const uint64_t count = uint64_t(texture.width()) * texture.height();
    const int8_t bytes = texture.bytesPerPixel();
    const bool alphaOnly = texture.pixelFormat() == VylTexture::FormatAlpha;
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* p = source + i * uint64_t(bytes);
        switch (bytes) {
        case 4:
            target[i] = maskValue(p[0], p[1], p[2], p[3]);
            break;
        case 3:
            // Three-byte pixels carry no alpha, so each one is opaque.
            target[i] = 255;
            break;
        case 2:
            // For two-byte pixels the first byte serves as grey for all three channels and the
            // second as alpha.
            target[i] = maskValue(p[0], p[0], p[0], p[1]);
            break;
        case 1:
            // An alpha-only pixel counts as white with that alpha, so its mask byte equals the
            // alpha. A one-byte texture in any other format counts as opaque.
            target[i] = alphaOnly ? maskValue(255, 255, 255, p[0]) : 255;
            break;
        // Every pixel has the same size, so an unknown size rejects the texture on its first
        // pixel, before any mask byte is written.
        default:
            return false;
        }
    }
    return true;
}

void FoggableObject3D::buildFogLayers(const VylColor4F* color)
{
    if (mode_ != TextureFog) {
        setColor(color);
        return;
    }
    VylMesh* m = mesh();
    // More than one layer: a mesh converted before (meshes are shared by
    // path, so one conversion serves every object showing it).
    if (!m || m->textureLayerCount() > 1 || !m->textureLayer(0) || !m->texture(0)) {
        return;
    }
    // Kept held so the texture outlives clearTextures below and can be put back as slot 1.
    VylRef<VylTexture> texture(m->texture(0)->retain());
    // The mask is made from the texture's pixels; once they are gone
    // (uploaded and freed) the object keeps its plain texture.
    if (!texture->pixels()) {
        return;
    }
    // The original layer is held as well, because its settings are copied into both new layers
    // after the mesh's layers are cleared.
    VylRef<VylMeshTextureLayer> original(m->textureLayer(0)->retain());
    m->clearTextureLayers();
    // If the allocation fails, the mesh is left with no texture layers.
    if (m->allocTextureLayers(kFogLayerCount) < 0) {
        return;
    }
    VylMeshTextureLayer* maskLayer = m->textureLayer(kMaskLayer);
    VylMeshTextureLayer* textureLayer = m->textureLayer(kTextureLayer);
    // Both layers start as copies of the original and then differ. The mask gets slot 0 and the
    // fog colour; the texture gets slot 1 and opaque white, so it shows unchanged until
    // setFogFactor lowers its alpha.
    original->copyTo(maskLayer);
    original->copyTo(textureLayer);
    maskLayer->setTexIndex(0);
    maskLayer->setColor(color);
    textureLayer->setTexIndex(1);
    textureLayer->assignColor(VylColor4F(1.0f, 1.0f, 1.0f, 1.0f));

    const char* name = texture->name();
    // The mask is named after the texture with _fog added, so a texture named wall gives wall_fog,
    // as a tga path in the data directory.
    const std::string path =
        VylFileUtils::makePath("tga", VylFileUtils::dataDirectory(), "data/", std::string(name ? name : "") + "_fog");
    VylTexture* mask = nullptr;
    const int32_t made = VylTexture::createBlank(path.c_str(), &mask, VylTexture::ShareNonShareable,
                                                 VylTexture::FlagMipmaps, int32_t(texture->width()),
                                                 int32_t(texture->height()), VylTexture::FormatAlpha);
    // Only a successful create is held; on failure the mask slot receives null.
    VylRef<VylTexture> maskHolder(made >= 0 ? mask : nullptr);
    if (maskHolder) {
        computeMask(*texture.get(), maskHolder.get());
    }
    m->clearTextures();
    if (m->allocTextures(kFogLayerCount) < 0) {
        return;
    }
    // The texture slots match the layers' indexes set above: the mask in 0, the texture in 1.
    m->setTexture(0, maskHolder.get());
    m->setTexture(1, texture.get());
}
