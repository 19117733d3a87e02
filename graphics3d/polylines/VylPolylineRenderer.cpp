/*
 * The base draws nothing: setPolyline refuses with -1, while buildRange and setCapacity answer 0
 * and change nothing.
 */
#include "graphics3d/polylines/VylPolylineRenderer.h"

int32_t VylPolylineRenderer::setPolyline(VylPath*)
{
    return -1;
}

int32_t VylPolylineRenderer::buildRange(uint32_t, uint32_t)
{
    return 0;
}

int32_t VylPolylineRenderer::setCapacity(uint32_t)
{
    return 0;
}
