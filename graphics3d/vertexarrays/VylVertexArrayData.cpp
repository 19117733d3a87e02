#include "graphics3d/vertexarrays/VylVertexArrayData.h"

VylVertexArrayData::~VylVertexArrayData() {}
int32_t VylVertexArrayData::graphicKind() const { return VylGraphicKind::VertexArray; }
int32_t VylVertexArrayData::setLayer(uint32_t, int32_t, uint32_t, uint32_t) { return 0; }
VylVertexArrayLayer* VylVertexArrayData::layer(uint32_t) const { return nullptr; }
void* VylVertexArrayData::layerData(uint32_t) const { return nullptr; }
void VylVertexArrayData::removeLayer(uint32_t) {}
void VylVertexArrayData::clearLayers() {}
int32_t VylVertexArrayData::setIndices(uint32_t, uint32_t, uint32_t) { return 0; }
void VylVertexArrayData::clearIndices() {}
void VylVertexArrayData::enableArrays(uint32_t) {}
void VylVertexArrayData::disableArrays(uint32_t) {}
void VylVertexArrayData::bind() {}
void VylVertexArrayData::draw() {}
int32_t VylVertexArrayData::bounds(VylPoint2F*, VylPoint2F*) const { return -1; }
cJSON* VylVertexArrayData::toJSON(bool) const { return nullptr; }
int32_t VylVertexArrayData::fromJSON(const cJSON*) { return BadArguments; }
int32_t VylVertexArrayData::loadFromFile(const char*) { return BadArguments; }
bool VylVertexArrayData::isDrawable(uint32_t, int32_t, uint32_t) { return false; }
void VylVertexArrayData::freeIndices() {}
