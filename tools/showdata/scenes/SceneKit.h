#pragma once

#include <functional>
#include <string>

#include "tools/showdata/FileMaker.h"
#include "tools/showdata/meshes/MeshFile.h"
#include "tools/showdata/meshes/Primitives.h"
#include "tools/showdata/meshes/ShapeOps.h"
#include "tools/showdata/scenes/SceneBuilder.h"

namespace showdata::scenes {

using namespace showdata::meshes;

// The maker of "data/meshes/<name>.vms" from a shape function, dressed in
// the texture (empty: none) with its wrap modes.
FileMaker meshMaker(const std::string& name, std::function<Shape()> shape, const std::string& texture,
                    uint8_t wrap = 0, bool vertexColors = true);
// The maker of the scene file of that name: the build function fills the builder.
FileMaker sceneMaker(const char* sceneName, std::function<void(SceneBuilder&)> build);
// A flat quad in x, y facing +z, of the given size, texture over it once.
Shape quad(float width, float height);
// Ease in and out over [0, 1].
double ease(double t);

}  // namespace showdata::scenes
