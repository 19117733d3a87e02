#pragma once

// The wireframe shared by the two box types: eight corners in the order
// bottom face (0-3) then top face (4-7), each face going round.
namespace VylBoxWire {

// Draws the twelve edges once each: one line strip and three separate lines.
void draw(const float corners[24]);

}  // namespace VylBoxWire
