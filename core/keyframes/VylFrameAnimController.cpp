#include "core/keyframes/VylFrameAnimController.h"

VylFrameAnimController::VylFrameAnimController(VylFrameAnim* animation) { setFrameAnim(animation); }
VylFrameAnimController::~VylFrameAnimController() { VylObject::releaseObject(animation_); }
void VylFrameAnimController::setFrameAnim(VylFrameAnim*) {}
int8_t VylFrameAnimController::advance(float) { return VylStep::None; }
void VylFrameAnimController::play() {}
void VylFrameAnimController::playForward() {}
void VylFrameAnimController::playReversed() {}
void VylFrameAnimController::stop() {}
void VylFrameAnimController::rewind() {}
void VylFrameAnimController::toEnd() {}
void VylFrameAnimController::moveToStart() {}
void VylFrameAnimController::moveToEnd() {}
void VylFrameAnimController::setPingPong(bool) {}
void VylFrameAnimController::setNumLoops(uint32_t) {}
void VylFrameAnimController::setEndless() {}
bool VylFrameAnimController::isFinished() const { return false; }
int32_t VylFrameAnimController::setFirstKeyIndex(uint32_t) { return -1; }
int32_t VylFrameAnimController::setLastKeyIndex(uint32_t) { return -1; }
uint32_t VylFrameAnimController::keyCount() const { return 0; }
VylFrameAnimKey* VylFrameAnimController::currentKey() const { return nullptr; }
VylFrameAnimKey* VylFrameAnimController::nextKey() const { return nullptr; }
uint32_t VylFrameAnimController::nextKeyIndex() const { return 0; }
void VylFrameAnimController::setCurrentKeyIndex(uint32_t) {}
VylFrameAnimKey* VylFrameAnimController::keyAt(uint32_t) const { return nullptr; }
void VylFrameAnimController::enableProgress() {}
uint32_t VylFrameAnimController::currentFrameId() const { return 0; }
const float* VylFrameAnimController::currentFloatValues() const { return nullptr; }
float VylFrameAnimController::currentFloatValue() const { return 0.0f; }
float VylFrameAnimController::currentFloatValue(uint16_t) const { return 0.0f; }
uint8_t VylFrameAnimController::currentUint8Value() const { return 0; }
uint8_t VylFrameAnimController::currentUint8Value(uint16_t) const { return 0; }
int32_t VylFrameAnimController::currentInt32Value() const { return 0; }
int32_t VylFrameAnimController::currentInt32Value(uint16_t) const { return 0; }
uint8_t VylFrameAnimController::currentInterpolation() const { return 0; }
float VylFrameAnimController::currentDuration() const { return 0.0f; }
uint32_t VylFrameAnimController::frameIdAt(uint32_t) const { return 0; }
const float* VylFrameAnimController::floatValuesAt(uint32_t) const { return nullptr; }
float VylFrameAnimController::floatValueAt(uint32_t) const { return 0.0f; }
float VylFrameAnimController::floatValueAt(uint32_t, uint16_t) const { return 0.0f; }
uint8_t VylFrameAnimController::uint8ValueAt(uint32_t) const { return 0; }
uint8_t VylFrameAnimController::uint8ValueAt(uint32_t, uint16_t) const { return 0; }
int32_t VylFrameAnimController::int32ValueAt(uint32_t) const { return 0; }
int32_t VylFrameAnimController::int32ValueAt(uint32_t, uint16_t) const { return 0; }
uint8_t VylFrameAnimController::interpolationAt(uint32_t) const { return 0; }
float VylFrameAnimController::durationAt(uint32_t) const { return 0.0f; }
int8_t VylFrameAnimController::passEnd() { return VylStep::None; }
void VylFrameAnimController::trackProgress() {}
