#include "core/keyframes/VylFrameAnim.h"

VylFrameAnim::~VylFrameAnim() { clear(); }
void VylFrameAnim::setName(const char*) {}
int32_t VylFrameAnim::setKeyCount(uint32_t) { return -1; }
int32_t VylFrameAnim::setKeyAt(uint32_t, VylFrameAnimKey* key) { delete key; return -1; }
float VylFrameAnim::durationAt(uint32_t) const { return 0.0f; }
uint8_t VylFrameAnim::interpolationAt(uint32_t) const { return 0; }
uint32_t VylFrameAnim::frameIdAt(uint32_t) const { return 0; }
float VylFrameAnim::firstFloatAt(uint32_t) const { return 0.0f; }
const float* VylFrameAnim::floatValuesAt(uint32_t) const { return nullptr; }
float VylFrameAnim::floatAt(uint32_t, uint16_t) const { return 0.0f; }
uint8_t VylFrameAnim::firstByteAt(uint32_t) const { return 0; }
uint8_t VylFrameAnim::byteAt(uint32_t, uint16_t) const { return 0; }
int32_t VylFrameAnim::firstIntAt(uint32_t) const { return 0; }
int32_t VylFrameAnim::intAt(uint32_t, uint16_t) const { return 0; }
double VylFrameAnim::totalDuration() const { return 0.0; }
void VylFrameAnim::clear() {}
cJSON* VylFrameAnim::toJSON(bool) const { return nullptr; }
int32_t VylFrameAnim::fromJSON(const cJSON*) { return -4; }
int32_t VylFrameAnim::saveFile(const char*, bool) const { return -1; }
int32_t VylFrameAnim::load(const char*) { return -1; }
int32_t VylFrameAnim::createFromFile(const char*, VylFrameAnim**) { return -1; }
void VylFrameAnim::destroyKeys() {}
