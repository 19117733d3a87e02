/*
 * Plays the temple scene with a scrolling texture and fog objects that switch off once passed.
 * prepareScene shares the fog config whenever the scene is prepared. setUpPart keeps the mesh of
 * the object tagged TagScrolled. Each frame shifts that mesh's first texture layer by speed times
 * dt, disables fog objects the camera has passed and then draws the 3D pass.
 */
#include "demo/parts/Temple.h"

#include "demo/fog/FogConfig.h"
#include "demo/parts/FogParts.h"
#include "demo/parts/SceneDelegates.h"
#include "demo/resources/ShowResources.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "graphics3d/objects/VylObject3D.h"
#include "graphics3d/scenes/VylScene3D.h"

namespace {

// Scroll speed per second: a 0.5 s frame shifts u by 0.03 and v by -0.015.
constexpr double kTempleScrollU = 0.06;
constexpr double kTempleScrollV = -0.03;

}  // namespace

Temple::Temple() : ScenePart(ShowResources::TempleScene) {}

Temple::~Temple()
{
    VylObject::releaseObject(scrolling_);
}

void Temple::prepareScene(VylScene3D* scene)
{
    // Only the config's sharing is needed, so the returned reference is released at once.
    VylObject::releaseObject(FogParts::shareConfig(scene, 0.33f, 1.0f, 0.0f, 0.91f));
}

void Temple::setUpPart()
{
    VylObject3D* scrolled = scene() ? scene()->objectByTag(SceneDelegates::TagScrolled) : nullptr;
    if (scrolled && scrolled->mesh()) {
        scrolling_ = scrolled->mesh();
        // The destructor releases the mesh, so this reference keeps it alive for as long as the
        // part holds it.
        scrolling_->retain();
    }
}

void Temple::drawPasses(double dt)
{
    if (VylMeshTextureLayer* layer = scrolling_ ? scrolling_->textureLayer(0) : nullptr) {
        // The offset accumulates every frame before the scene is drawn.
        layer->offsetTexCoords(float(kTempleScrollU * dt), float(kTempleScrollV * dt));
    }
    FogParts::disablePassedObjects(scene(), SceneDelegates::TagFirstFogged);
    draw3DPass(dt);
}
