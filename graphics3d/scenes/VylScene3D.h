#pragma once

#include <cjson/cJSON.h>
#include <cstdint>
#include <vector>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "graphics3d/meshes/VylOptionalName.h"

class VylCamera;
class VylFrameAnim;
class VylLightingManager;
class VylObject3D;
class VylObjectRenderingManager;
class VylProgress;
class VylPropertyDictionary;
class VylScene3DAction;
class VylScene3DDelegate;

// One 3D scene: its cameras, its object trees in update and draw order, its
// timed actions and the time progress that plays them. Each frame `update`
// advances the time and runs the actions; the owner then runs the object
// passes. Scenes are read from scene files ("VYLSCN"); a delegate given at
// creation may replace each camera and object as it is added.
class VylScene3D : public VylObject {
public:
    // Results of createFromFile.
    enum : int32_t { Created = 0, BadArguments = -1, NoMemory = -2, LoadFailed = -3 };
    // Results of loadFile (fromJSON answers 0 or NotParsed).
    enum : int8_t { NotParsed = -1, FileNotRead = -2, NoText = -3 };
    // Results of save.
    enum : int8_t { SaveNotOpened = -2, SaveWriteFailed = -3 };
    // Results of readFrameAnimValue.
    enum : int32_t {
        ValueRead = 0,
        NoItem = -1,
        BadOutput = -2,
        AnimationNotParsed = -3,
        AnimationFileNotRead = -4,
        ArrayTooShort = -5,
        BadAnimation = -6,
        NotOneValue = -7,
    };
    // Results of createProperties.
    enum : int32_t { PropertiesCreated = 0, PropertiesPresent = 1, PropertiesNoMemory = -1 };
    // Indices into materialKeys.
    enum : uint8_t { KeyDiffuseRGBA = 0, KeyMaterial = 1, KeyDiffuseRGB = 2, KeyAlpha = 3, MaterialKeyCount = 4 };

    VylScene3D();
    // An empty scene that loads the file, left empty when the load fails.
    explicit VylScene3D(const char* path);
    ~VylScene3D() override;

    // The frame step of the time and the actions; always 1.
    int32_t update(VylObject* context, double dt) override;
    int32_t typeId() const override;
    const char* description() const override;

    VylScene3D* retain() { VylObject::retain(); return this; }
    // Forgets the delegate and releases everything the scene holds.
    void clear();

    // Null changes nothing.
    void setName(const char* name);
    const char* name() const { return name_.get(); }
    void setFileName(const char* name);
    const char* fileName() const { return fileName_.get(); }

    void setDelegate(VylScene3DDelegate* delegate) { delegate_ = delegate; }
    VylScene3DDelegate* delegate() const { return delegate_; }

    // Time. The flags are those of VylProgress.
    VylProgress* setTimeProgress(uint16_t loopLimit, uint8_t flags, float length);
    void removeTimeProgress();
    VylProgress* timeProgress() const { return time_; }
    // Time back to 0 (paused when `pause` is above 0), every action waiting.
    void rewind(int32_t pause);
    void resetActions();

    // Objects, each retained (a delegate's replacement is taken over).
    void addObject(VylObject3D* object);
    // Nothing unless `index` is below the count.
    void insertObject(VylObject3D* object, uint32_t index);
    void removeObject(VylObject3D* object);
    void removeObjectAt(uint32_t index);
    void removeAllObjects();
    void removeObjectsWithNamePrefix(const char* prefix);
    void removeObjectsWithTag(uint32_t tag);
    const VylPointerArray<VylObject3D>& objects() const { return objects_; }
    VylObject3D* objectAt(uint32_t index) const { return objects_.at(index); }
    uint32_t objectCount() const { return objects_.count(); }
    uint32_t visibleObjectCount() const;
    VylObject3D* objectByName(const char* name) const;
    VylObject3D* objectByTag(uint32_t tag) const;
    // Ascending by draw order; not stable.
    void sortObjectsByOrder();
    void applyObjectProperties();
    void configureAdditiveObjects(bool depthWrites, bool depthTest, bool moveToEnd);

    // Cameras, each retained (a delegate's replacement is taken over).
    void addCamera(VylCamera* camera);
    void insertCamera(VylCamera* camera, uint32_t index);
    void removeCamera(VylCamera* camera);
    void removeCameraAt(uint32_t index);
    void removeAllCameras();
    // A copy of the list; the copy holds no references.
    std::vector<VylCamera*> cameras() const;
    VylCamera* cameraAt(uint32_t index) const { return cameras_.at(index); }
    uint32_t cameraCount() const { return cameras_.count(); }
    VylCamera* cameraByName(const char* name) const;

    // Actions, each retained.
    void addAction(VylScene3DAction* action);
    void insertAction(VylScene3DAction* action, uint32_t index);
    void removeAction(VylScene3DAction* action);
    void removeActionAt(uint32_t index);
    void removeAllActions();
    // A copy of the list; the copy holds no references.
    std::vector<VylScene3DAction*> actions() const;
    VylScene3DAction* actionAt(uint32_t index) const { return actions_.at(index); }
    uint32_t actionCount() const { return actions_.count(); }
    VylScene3DAction* actionByName(const char* name, uint16_t propertyId) const;
    VylScene3DAction* actionByName(const char* name) const;
    VylScene3DAction* actionByTarget(const VylObject* target, uint16_t propertyId) const;
    VylScene3DAction* actionByTarget(const VylObject* target) const;

    int32_t createProperties();
    VylPropertyDictionary* properties() const { return properties_; }
    void removeProperties();

    // The passes: every object's update (an object answering 2 is released
    // and removed) and every object's drawing, in list order.
    int32_t updateObjects(VylObject* context, VylLightingManager* lightingManager,
                          VylObjectRenderingManager* renderingManager, double dt);
    void drawObjects();
    // Objects of draw order within [lowest, highest] of a list sorted by order.
    void drawObjectsInOrderRange(int16_t lowest, int16_t highest);

    // The scene file. createFromFile: a new scene (the caller's reference)
    // in `*out` that loaded the file with the delegate; see the results.
    static int32_t createFromFile(const char* path, VylScene3D** out, VylScene3DDelegate* delegate);
    static int32_t createFromFile(const char* path, VylScene3D** out);
    int8_t loadFile(const char* path);
    int8_t fromJSON(const cJSON* document);
    // The scene file of this scene, with the "vyl_info" header (null
    // without memory); save writes it (indented when `formatted`): 0, -1
    // without a path, or one of the save results. The old file stays on
    // failure.
    cJSON* toJSON() const;
    int8_t save(const char* path, bool formatted) const;
    // An action's value: an array gives `count` floats (new[], the caller's),
    // a number one float, an object its "frame_anim" (inline or a file in
    // data/anims/). See the results.
    static int32_t readFrameAnimValue(const cJSON* item, uint32_t count, float** values, VylFrameAnim** animation);
    // "diffuse_color_rgba", "material", "diffuse_color_rgb", "alpha".
    static const char* const materialKeys[MaterialKeyCount];

private:
    // Each answers the thing to store: a delegate's replacement, else the
    // given one retained.
    VylObject3D* takeObject(VylObject3D* object);
    VylCamera* takeCamera(VylCamera* camera);
    template <class Pick>
    void removeObjectsWhere(Pick pick);
    template <class Pick>
    VylScene3DAction* findAction(Pick pick) const;
    void readCameras(const cJSON* items);
    void readObjects(const cJSON* items, bool* sort);
    void readTime(const cJSON* document);
    void readActions(const cJSON* items);
    VylObject* listenerNamed(const char* name) const;

    VylOptionalName fileName_;
    VylOptionalName name_;
    VylPointerArray<VylCamera> cameras_;
    VylPointerArray<VylObject3D> objects_;
    VylPropertyDictionary* properties_ = nullptr;
    VylPointerArray<VylScene3DAction> actions_;
    VylProgress* time_ = nullptr;
    VylScene3DDelegate* delegate_ = nullptr;
};
