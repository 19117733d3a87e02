#pragma once

#include <cstdint>

// The ids of the engine's one message channel (`VylObject::handleMessage`).
// The same numbers are the property ids of updaters and the actions of scene
// files, so they are stored in data and never change. Each says what the
// data pointer carries; 2/20, 3/21 and 9/13 are pairs with one meaning.
namespace VylMessageId {

enum : uint16_t {
    Float = 1,             // float
    Position2D = 2,        // VylPoint2F
    Position3D = 3,        // VylPoint3F
    Size2D = 4,            // VylSize2F
    Size3D = 5,            // VylSize3F
    Width = 6,             // float
    Height = 7,            // float
    Grey = 9,              // float; parameter: colour index
    ColorRGB = 10,         // VylColor3F; parameter: colour index
    ColorRGBA = 11,        // VylColor4F; parameter: colour index
    ColorMulti = 12,       // VylColorMulti4F; parameter: colour index
    GreyAlt = 13,          // as Grey
    Alpha = 14,            // float; parameter: colour index
    Timer = 15,            // float: remaining seconds
    Mesh = 16,             // VylMesh
    X = 17,                // float
    Y = 18,                // float
    Z = 19,                // float
    Position2DAlt = 20,    // as Position2D
    Position3DAlt = 21,    // as Position3D
    RotationX = 22,        // float, degrees
    RotationY = 23,        // float, degrees
    RotationZ = 24,        // float, degrees
    Rotation = 25,         // VylPoint3F, three angles
    RotationAxis = 26,     // VylPoint3F
    RotationAngle = 27,    // float
    Quaternion = 28,       // VylQuaternion4F
    ScaleX = 29,           // float
    ScaleY = 30,           // float
    ScaleZ = 31,           // float
    ScaleXY = 32,          // VylPoint2F
    ScaleXYZ = 33,         // VylPoint3F
    ScaleXEqualsY = 34,    // float
    UniformScale = 35,     // float
    FieldOfViewY = 36,     // float, degrees
    ShapeWeight = 37,      // float; parameter: hash of the shape's name
    Texture = 38,          // VylTexture
    TextureFrame = 39,     // VylTextureAnimFrame
    TimePointReached = 40, // the time point; parameter: its tag
    Hide = 41,             // signed byte
    FloatProperty = 44,    // float
    IntProperty = 45,      // signed 32-bit
    SliderHorizontal = 46, // float, 0 to 1
    SliderVertical = 47,   // float, 0 to 1
    PixelX = 48,           // float
    PixelY = 49,           // float
    PixelPosition = 50,    // VylPoint2F
    PreferencesChanged = 51, // no data
    TexCoordOffset = 52,   // VylPoint2F; parameter: texture layer index
    TexCoordOffsetU = 53,  // float; parameter: texture layer index
    TexCoordOffsetV = 54,  // float; parameter: texture layer index
};

// The first id of each pair (20 gives 2, 21 gives 3, 13 gives 9); any other
// id is answered unchanged, so receivers switch on one of each pair.
constexpr uint16_t canonical(uint16_t id)
{
    switch (id) {
    case Position2DAlt:
        return Position2D;
    case Position3DAlt:
        return Position3D;
    case GreyAlt:
        return Grey;
    default:
        return id;
    }
}

// The id a scene file's action key names ("position_xyz" 21, "hide" 41 ...),
// matched exactly; 0 for a key that names none.
uint16_t fromActionKey(const char* key);

}  // namespace VylMessageId
