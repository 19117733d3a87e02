#include "graphics3d/textures/VylTexture.h"

VylSharedContainer<VylTexture>& VylTexture::container()
{
    static VylSharedContainer<VylTexture> textures;
    return textures;
}

VylTexture::VylTexture() { container().add(this); }
VylTexture::~VylTexture() { container().remove(this); }
int32_t VylTexture::graphicKind() const { return VylGraphicKind::Texture; }
int32_t VylTexture::loadFile(const char*) { return NotLoaded; }
int32_t VylTexture::allocatePixels(int32_t, int32_t) { return -1; }
int8_t VylTexture::upload(int32_t) { return NoPixels; }
int32_t VylTexture::bind() { return BindFailed; }
int32_t VylTexture::flipVertical() { return -1; }
int32_t VylTexture::pixelPointerAt(uint8_t**, float, float) const { return -1; }
int32_t VylTexture::pixelColor(uint32_t, uint32_t, VylColor4F*) const { return -1; }
int32_t VylTexture::pixelColorAt(VylColor4F*, float, float) const { return -1; }
int32_t VylTexture::copyPixel(uint32_t, uint32_t, uint8_t*) const { return -1; }
int32_t VylTexture::copyPixelAt(float, float, uint8_t*) const { return -1; }
int32_t VylTexture::setPixelColor(uint32_t, uint32_t, const VylColor4F*) { return -1; }
int32_t VylTexture::setPixelColorAt(float, float, const VylColor4F*) { return -1; }
int32_t VylTexture::fillChannels(uint32_t, const uint8_t*, uint32_t) { return -1; }
int32_t VylTexture::freePixels() { return 0; }
int32_t VylTexture::deleteGLTexture() { return 2; }
VylTexture* VylTexture::find(uint32_t hash, uint8_t shareMode) { return container().find(hash, shareMode); }
int32_t VylTexture::getOrCreate(uint32_t, VylTexture**, uint8_t, uint8_t, uint8_t) { return BadArguments; }
int32_t VylTexture::getOrCreate(uint32_t, VylTexture**, uint8_t, uint8_t) { return BadArguments; }
int32_t VylTexture::getOrCreate(uint32_t, VylTexture**, uint8_t) { return BadArguments; }
int32_t VylTexture::getOrCreate(uint32_t, VylTexture**) { return BadArguments; }
int32_t VylTexture::createFromFile(const char*, VylTexture**, uint8_t, uint8_t, uint8_t) { return BadArguments; }
int32_t VylTexture::createFromFile(const char*, VylTexture**, uint8_t, uint8_t) { return BadArguments; }
int32_t VylTexture::createFromFile(const char*, VylTexture**, uint8_t) { return BadArguments; }
int32_t VylTexture::createFromFile(const std::string&, VylTexture**, uint8_t, uint8_t, uint8_t) { return BadArguments; }
int32_t VylTexture::createFromFileDefault(const char*, VylTexture**) { return BadArguments; }
int32_t VylTexture::createFromFileDefault(const std::string&, VylTexture**) { return BadArguments; }
int32_t VylTexture::createBlank(const char*, VylTexture**, uint8_t, uint8_t, int32_t, int32_t, uint8_t) { return BadArguments; }
void VylTexture::printAll(FILE*) {}
uint8_t VylTexture::defaultShareMode() { return 5; }
void VylTexture::setDefaultShareMode(uint8_t) {}
uint8_t VylTexture::defaultFlags() { return 5; }
void VylTexture::setDefaultFlags(uint8_t) {}
uint8_t VylTexture::defaultFormat() { return 0; }
void VylTexture::setDefaultFormat(uint8_t) {}
int32_t VylTexture::wrapModeFromName(const char*) { return WrapRepeat; }
const char* VylTexture::wrapModeName(int32_t) { return nullptr; }
