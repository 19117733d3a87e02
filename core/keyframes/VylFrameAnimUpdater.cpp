#include "core/keyframes/VylFrameAnimUpdater.h"

VylFrameAnimUpdater::VylFrameAnimUpdater() {}
VylFrameAnimUpdater::VylFrameAnimUpdater(uint16_t propertyId) : VylUpdater(propertyId) {}
VylFrameAnimUpdater::VylFrameAnimUpdater(uint16_t propertyId, uint32_t tag) : VylUpdater(propertyId, tag) {}
VylFrameAnimUpdater::~VylFrameAnimUpdater() { VylObject::releaseObject(controller_); }
int8_t VylFrameAnimUpdater::advance(float) { return VylStep::Running; }
void VylFrameAnimUpdater::rewind() {}
void VylFrameAnimUpdater::setPaused(bool) {}
bool VylFrameAnimUpdater::isPaused() const { return false; }
void VylFrameAnimUpdater::applyKey(uint32_t) {}
int32_t VylFrameAnimUpdater::setController(VylFrameAnimController*) { return 0; }
int32_t VylFrameAnimUpdater::createController() { return -1; }
void VylFrameAnimUpdater::setFrameAnim(VylFrameAnim*) {}
VylFrameAnim* VylFrameAnimUpdater::frameAnim() const { return nullptr; }
bool VylFrameAnimUpdater::readKeyFloats(const VylFrameAnimKey*, uint16_t, uint16_t, float*) { return false; }
int8_t VylFrameAnimUpdater::evaluateFloatKeys(int8_t step, float*, uint16_t, bool) const { return step; }
