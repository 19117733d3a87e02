/*
 * Draws a wire sphere of the radius at the centre inside a pushed GL matrix, then restores the
 * matrix.
 */
#include <GL/gl.h>

#include "math/VylGLDraw.h"
#include "math/VylSphereF.h"

void VylSphereF::draw() const
{
    glPushMatrix();
    glTranslatef(center_.x(), center_.y(), center_.z());
    VylGLDraw::drawWireSphere(radius_);
    glPopMatrix();
}
