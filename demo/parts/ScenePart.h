#pragma once

#include <cstdint>

#include "demo/parts/BaseActivity.h"

class VylCamera;
class VylScene3D;

// A part that plays one 3D scene of the resources list with 2D images over
// or under it. On its first start it takes its prepared scene, makes the
// scene's camera "camera_1" current and routes the scene's named actions to
// itself; each frame it puts the scene where the music is (first frame
// only), advances it and draws its passes. A missing scene or camera skips
// what needs it: the screen is still cleared and the overlays drawn.
class ScenePart : public BaseActivity {
public:
    // The part that plays the scene of this resource id.
    explicit ScenePart(uint32_t sceneId);
    ~ScenePart() override;

    int32_t start(bool firstTime) override;
    int32_t frame(double dt) override;

    uint32_t sceneId() const { return sceneId_; }
    VylScene3D* scene() const { return scene_; }

    // Gives the scene's camera the show's set-up and makes it current: 16:9,
    // no frustum culling, following the display, y up. Null when the scene
    // has none.
    static VylCamera* setUpCamera(VylScene3D* scene);
    // The first half of that set-up, without making the camera current.
    static void followDisplay(VylCamera* camera);
    // The prepared scene of a resource id, with the caller's reference; null
    // when it cannot be fetched or is no scene.
    static VylScene3D* fetchScene(uint32_t id);
    // The seconds since the show's last time point (0 without a show).
    static double timeSinceShowPoint();
    // The overlay pass around the part's sprites: the unit projection (or
    // the pixel one), no depth, and the blending mode when one is given.
    static void beginOverlayPass(bool pixelProjection, int32_t blending);
    static void endOverlayPass();
    static constexpr int32_t kKeepBlending = -1;

protected:
    // The part's own set-up, after the camera and before the scene is set
    // playing forward; routed actions are made here.
    virtual void setUpPart() {}
    // The passes after the scene's update; the default is the 3D pass.
    virtual void drawPasses(double dt);

    // Re-addresses the updater of the named action (a float or integer
    // property) from the scene to this part, with the tag the part's
    // messages carry: false when the scene has no such action.
    bool routeAction(const char* name, uint16_t propertyId, uint32_t tag);
    // Projection, the objects' update, the view and the objects' drawing;
    // the hooks run between them.
    void draw3DPass(double dt);
    // Lets the scene go before the part ends: the frame then has no 3D pass.
    void releaseScene();
    virtual void afterProjection() {}
    virtual void afterObjectUpdate() {}

private:
    uint32_t sceneId_;
    VylScene3D* scene_ = nullptr;
};
