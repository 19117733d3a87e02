/*
 * Shared helpers for the scene files: makers that pair an output path with a writing lambda for
 * meshes and scenes, the rule that names scene files, a centred quad shape, and a smoothstep
 * easing curve that the scenes use to shape their camera paths.
 */
#include "tools/showdata/scenes/SceneKit.h"

#include <algorithm>

#include "tools/showdata/scenes/SceneFiles.h"

namespace showdata::scenes {

FileMaker meshMaker(const std::string& name, std::function<Shape()> shape, const std::string& texture, uint8_t wrap,
                    bool vertexColors)
{
    // The lambda captures the name, the shape function, the texture and the flags by value, so the
    // maker outlives this call; the shape is only built when the file is written.
    return {"data/meshes/" + name + ".vms", [=](const std::string& path) {
                MeshLook look;
                look.texture = texture;
                look.wrapS = look.wrapT = wrap;
                look.vertexColors = vertexColors;
                return writeMesh(shape(), look, path);
            }};
}

std::string sceneFile(const char* name)
{
    return std::string("data/scenes/") + name + ".vsc";
}

FileMaker sceneMaker(const char* sceneName, std::function<void(SceneBuilder&)> build)
{
    // Each write gets a fresh builder, so a maker can run more than once; the save result is the
    // maker's result.
    return {sceneFile(sceneName), [=](const std::string& path) {
                SceneBuilder builder(sceneName);
                build(builder);
                return builder.save(path);
            }};
}

Shape quad(float width, float height)
{
    // One segment each way: s and t in [0, 1] map x to [-width/2, width/2] and y to [-height/2,
    // height/2], with z = 0.
    return surface(
        1, 1, [=](float s, float t) { return Vec3{(s - 0.5f) * width, (t - 0.5f) * height, 0.0f}; }, 1.0f, 1.0f);
}

double ease(double t)
{
    // Clamping makes times past the span hold the end value. For example, ease(0.25) = 0.0625 ×
    // 2.5 = 0.15625 and ease(0.5) = 0.5; the slope is zero at both ends.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace showdata::scenes
