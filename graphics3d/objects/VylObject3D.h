#pragma once

#include <cstdint>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "graphics3d/styles/VylBlending.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"

class VylAxisRotation;
class VylBoundingSpheres;
class VylColor3F;
class VylColor4F;
class VylGLMatrix4x4;
class VylHashedString;
class VylLightingManager;
class VylMesh;
class VylMeshVertexColorsLayer;
class VylObject3DDelegate;
class VylObjectRenderingManager;
class VylPropertyDictionary;
class VylSavedTransform;
class VylSegment3F;
class VylSphereF;

// The node of the 3D scene graph: an optional shared mesh placed in space
// by an optional position, Euler rotation (degrees), axis rotation and
// scale, tinted by a colour and an alpha, with its blending, culling and
// depth state, optional look-at, and an ordered list of retained children.
// Each frame an update pass captures the world matrices, colours and
// visibility, and a draw pass draws the visible objects under the view.
class VylObject3D : public VylObject {
public:
    enum Flags : uint16_t {
        Disabled = 0x0001,
        DepthMaskOff = 0x0002,
        DepthTestOff = 0x0004,
        VisibleOutsideFrustum = 0x0008,
        GoesOnOutsideFrustum = 0x0010,
        ObjectColorOff = 0x0020,
        CullFront = 0x0040,
        CullBack = 0x0080,
        Hidden = 0x0100,
        TexturesOff = 0x0200,
        StaticTransform = 0x0400,
        LookAt = 0x0800,
        LookAtCamera = 0x1000,
        Lit = 0x2000,
        NormalsOff = 0x4000,
        SharedVertexColors = 0x8000,
    };
    enum State : uint8_t { Visible = 0x01, ColorsDirty = 0x02, TransformDirty = 0x04 };
    // Entries of the depth-function table (GL_NEVER + index).
    enum : uint8_t { DepthNever = 0, DepthLess, DepthEqual, DepthLessEqual, DepthGreater, DepthNotEqual,
                     DepthGreaterEqual, DepthAlways, DepthFunctionCount };
    // Results of the record and dictionary creators.
    enum : int32_t { Created = 0, Present = 1, NoMemory = -1 };
    // Result of loadMesh when the file gives no mesh.
    static constexpr int32_t kMeshNotLoaded = -2;
    // The mesh parts mask of the shaped mesh that blend-shape weights make.
    static constexpr uint16_t kShapedMeshParts = 0x1FFF;

    VylObject3D();
    ~VylObject3D() override;

    // updateTree with no managers.
    int32_t update(VylObject* context, double time) override;
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    int32_t typeId() const override;

    virtual void setSortDepth(float depth) { sortDepth_ = depth; }
    // Copies (made when absent); null deletes the position.
    virtual void setPosition(const VylPoint3F* position);
    virtual void setPositionValue(const VylPoint3F& position);
    virtual void setPositionXYZ(float x, float y, float z);
    virtual void setPositionArray(const float* xyz);
    // One component; a new position has 0 in the others.
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    virtual void setPositionZ(float z);
    virtual void setPositionXY(float x, float y);
    // A new position is the vector (or its negation).
    virtual void addPosition(const VylPoint3F& vector);
    virtual void subtractPosition(const VylPoint3F& vector);
    virtual VylColor4F* color() const { return color_; }
    virtual bool collides(const VylObject3D* other) const;
    virtual bool intersectsSphere(const VylSphereF* sphere) const;
    virtual bool intersectsLine(const VylSegment3F* segment) const;
    virtual bool containsPoint(const VylPoint3F* point) const;
    virtual void disable() { flags_ |= Disabled; }
    virtual void enable() { flags_ &= uint16_t(~Disabled); }
    virtual void setDisabled(int32_t disabled);
    virtual void hide() { flags_ |= Hidden; }
    virtual void show() { flags_ &= uint16_t(~Hidden); }
    // 0 hides, positive shows, negative changes nothing.
    virtual void setVisible(int32_t visible);
    // The object's transform onto the current GL matrix.
    virtual void applyTransform();
    // The GL state of the object around its mesh's drawing; restores the
    // depth state afterwards.
    virtual void render();
    virtual int32_t updateTreeNoLights(VylObject* context, VylObjectRenderingManager* renderingManager, double time);
    // 0 disabled or culled (without GoesOnOutsideFrustum), else 1.
    virtual int32_t updateTree(VylObject* context, VylLightingManager* lightingManager,
                               VylObjectRenderingManager* renderingManager, double time);
    // 1 when drawn.
    virtual int32_t draw();
    // 1 when this object was drawn; its children only then.
    virtual int32_t drawTree();

    VylObject3D* retain() { VylObject::retain(); return this; }

    // Identity.
    void setTag(uint32_t tag) { tag_ = tag; }
    uint32_t tag() const { return tag_; }
    void setOrder(int16_t order) { order_ = order; }
    int16_t order() const { return order_; }
    // -1 below the range, 1 above, 0 within.
    int32_t compareOrderToRange(int16_t low, int16_t high) const;
    void setLayer(uint8_t layer) { layer_ = layer; }
    void setLayerRecursive(uint8_t layer);
    uint8_t layer() const { return layer_; }
    float sortDepth() const { return sortDepth_; }
    // Null or empty text deletes the name.
    void setName(const char* text);
    const char* name() const;
    uint32_t nameHash() const;

    // Flags.
    uint16_t flags() const { return flags_; }
    // All behaviour bits at once, as a scene reader or a test sets them.
    void setFlags(uint16_t flags) { flags_ = flags; }
    uint8_t state() const { return state_; }
    bool isDisabled() const { return flags_ & Disabled; }
    bool isHidden() const { return flags_ & Hidden; }
    bool isDisabledOrHidden() const { return flags_ & (Disabled | Hidden); }
    void setBlending(uint8_t blending) { blending_ = blending; }
    uint8_t blending() const { return blending_; }
    void setDepthFunction(uint8_t index) { depthFunction_ = index; }
    uint8_t depthFunction() const { return depthFunction_; }
    void disableDepthTest() { setFlag(DepthTestOff, true); }
    void enableDepthTest() { setFlag(DepthTestOff, false); }
    bool isDepthTestDisabled() const { return flags_ & DepthTestOff; }
    void disableDepthMask() { setFlag(DepthMaskOff, true); }
    void enableDepthMask() { setFlag(DepthMaskOff, false); }
    bool isDepthMaskDisabled() const { return flags_ & DepthMaskOff; }
    void setLookAt(bool enabled, bool atCamera);
    bool isLookingAt(bool atCamera) const;
    void disableObjectColor() { setFlag(ObjectColorOff, true); }
    void enableObjectColor() { setFlag(ObjectColorOff, false); }
    bool isObjectColorDisabled() const { return flags_ & ObjectColorOff; }
    void setTexturesDisabled(bool disabled) { setFlag(TexturesOff, disabled); }
    bool texturesDisabled() const { return flags_ & TexturesOff; }
    void setNormalsDisabled(bool disabled) { setFlag(NormalsOff, disabled); }
    bool normalsDisabled() const { return flags_ & NormalsOff; }
    void setStaticTransform(bool isStatic) { setFlag(StaticTransform, isStatic); }
    bool staticTransform() const { return flags_ & StaticTransform; }
    void setTransformDirty(bool dirty) { setState(TransformDirty, dirty); }
    bool transformDirty() const { return state_ & TransformDirty; }
    // A zero argument culls that side.
    void setFaceVisibility(int32_t front, int32_t back);
    void setFaceVisibility(int32_t front, int32_t back, int32_t recursive);
    bool frontFaceVisible() const { return !(flags_ & CullFront); }
    bool backFaceVisible() const { return !(flags_ & CullBack); }
    // A change releases the object's vertex colours and marks them dirty.
    void setSharedVertexColors(bool shared);
    bool sharedVertexColors() const { return flags_ & SharedVertexColors; }
    bool isLightingDisabled() const { return !(flags_ & Lit); }
    void enableLighting();
    void disableLighting();
    void enableLightingWhereNormals(int32_t vertexNormals, int32_t faceNormals);

    // Position.
    const VylPoint3F* position() const { return position_; }
    float positionX() const { return position_ ? position_->x() : 0.0f; }
    float positionY() const { return position_ ? position_->y() : 0.0f; }
    float positionZ() const { return position_ ? position_->z() : 0.0f; }
    VylPoint2F positionXY() const;
    VylPoint2F positionXZ() const;
    // The captured world translation, else the position, else zero.
    VylPoint3F worldPosition() const;

    // Rotation in degrees; a new rotation has 0 in the other components.
    void setRotation(const VylPoint3F* rotation);
    void setRotationArray(const float* xyz);
    void setRotationXYZ(float x, float y, float z);
    void setRotationX(float x);
    void setRotationY(float y);
    void setRotationZ(float z);
    void addRotation(const VylPoint3F& angles);
    void addRotationX(float x);
    void addRotationY(float y);
    void addRotationZ(float z);
    void subtractRotation(const VylPoint3F& angles);
    const VylPoint3F* rotation() const { return rotation_; }
    float rotationX() const { return rotation_ ? rotation_->x() : 0.0f; }
    float rotationY() const { return rotation_ ? rotation_->y() : 0.0f; }
    float rotationZ() const { return rotation_ ? rotation_->z() : 0.0f; }

    // Scale; a new scale has 1 in the other components; null deletes.
    void setScale(const VylPoint3F* scale);
    void setScaleXYZ(float x, float y, float z);
    void setScaleArray(const float* xyz);
    void setScaleX(float x);
    void setScaleY(float y);
    void setScaleZ(float z);
    void setScaleUniform(float v) { setScaleXYZ(v, v, v); }
    const VylPoint3F* scale() const { return scale_; }
    float scaleX() const { return scale_ ? scale_->x() : 1.0f; }
    float scaleY() const { return scale_ ? scale_->y() : 1.0f; }
    float scaleZ() const { return scale_ ? scale_->z() : 1.0f; }
    // The largest component, 1 without scale.
    float scaleFactor() const;

    void setAxisRotationEnabled(bool enabled);
    VylAxisRotation* axisRotation() const { return axisRotation_; }

    // Removes position, scale and axis rotation; the Euler rotation stays.
    void clearTransform();
    int32_t createSavedTransform();
    // Mask bits of VylSavedTransform: 1 position, 2 rotation, 4 scale.
    void saveTransform(uint8_t mask);
    void restoreTransform(uint8_t mask);
    void clearSavedTransform(uint8_t mask);
    void deleteSavedTransform();
    VylSavedTransform* savedTransform() const { return savedTransform_; }

    // Mesh: 1 already the mesh, else 0.
    VylMesh* mesh() const { return mesh_; }
    int32_t setMesh(VylMesh* mesh);
    void removeMesh() { setMesh(nullptr); }
    // 0, or kMeshNotLoaded.
    int32_t loadMesh(const char* path);
    // The prepared mesh of resource `id` of the shared resource manager:
    // -1 when there is none or the resource is no mesh, else as setMesh.
    int32_t setMeshFromResource(uint32_t id);

    // Colour. The comparing setters leave the colours clean when nothing changes.
    void setColor(const VylColor4F* color);
    void setColorValue(const VylColor4F& color) { setColor(&color); }
    void setColorRGBA(float r, float g, float b, float a);
    void setColorRGB(float r, float g, float b) { setColorRGBA(r, g, b, 1.0f); }
    void setColorGrey(float grey);
    void setColor3F(const VylColor3F* color);
    void setColor3FValue(const VylColor3F& color) { setColor3F(&color); }
    void setColorFromArray(const float* rgba);
    // Makes an opaque white colour when absent.
    void setColorAlpha(float alpha);
    void removeColor();
    VylColor4F* effectiveColor() const;
    float colorAlpha() const;
    void setAlpha(float alpha);
    float alpha() const { return alpha_; }
    void setColorMode(uint8_t mode);
    uint8_t colorMode() const { return colorMode_; }
    void setColorsDirty(bool dirty) { setState(ColorsDirty, dirty); }
    bool colorsDirty() const { return state_ & ColorsDirty; }
    void setVertexColorsLayerIndex(uint16_t index);
    uint16_t vertexColorsLayerIndex() const { return vertexColorsLayerIndex_; }
    VylMeshVertexColorsLayer* vertexColors() const { return vertexColors_; }
    void setColorGreyRecursive(uint16_t depth, float grey);
    void setColor3FRecursive(const VylColor3F* color, uint16_t depth);

    // Bounds: flag 1 a collision sphere, 2 a bounding sphere; 0 deletes.
    void setBoundingSpheres(uint8_t flags);
    void removeBoundingSpheres() { setBoundingSpheres(0); }
    VylBoundingSpheres* boundingSpheres() const { return boundingSpheres_; }
    VylGLMatrix4x4* matrix() const { return matrix_; }

    // Properties of the scene file.
    int32_t createProperties();
    VylPropertyDictionary* properties() const { return properties_; }
    void deleteProperties();
    void applyProperties();

    void setDelegate(VylObject3DDelegate* delegate) { delegate_ = delegate; }
    VylObject3DDelegate* delegate() const { return delegate_; }

    // Children, each retained.
    void addChild(VylObject3D* child);
    void insertChild(VylObject3D* child, uint32_t index);
    void attachChild(VylObject3D* child, int32_t keepPosition, int32_t keepRotation);
    void removeChild(VylObject3D* child);
    void removeChildAt(uint32_t index);
    void removeChildrenWithTag(uint32_t tag);
    void removeAllChildren();
    VylObject3D* childAt(uint32_t index) const { return children_ ? children_->at(index) : nullptr; }
    uint32_t childCount() const { return children_ ? children_->count() : 0; }
    const VylPointerArray<VylObject3D>* children() const { return children_; }
    VylObject3D* childWithTag(uint32_t tag) const;
    VylObject3D* lastChild() const;
    // -1 for null, -2 when not a child.
    int32_t indexOfChild(const VylObject3D* child) const;
    void clearVisible(int32_t recursive);

    static bool compareOrderAscending(const VylObject3D* a, const VylObject3D* b);
    static bool compareOrderDescending(const VylObject3D* a, const VylObject3D* b);
    static bool compareSortDepthAscending(const VylObject3D* a, const VylObject3D* b);
    static bool compareSortDepthDescending(const VylObject3D* a, const VylObject3D* b);

    // A copy into the target (null does nothing): mask 0 shares the mesh,
    // another mask copies those parts; children cloned or shared.
    void cloneInto(uint16_t meshCopyMask, int32_t keepName, int32_t withChildren, VylObject3D* target) const;
    // A new object (the caller's reference) named "<name> copy"; null without memory.
    VylObject3D* clone(uint16_t meshCopyMask, int32_t withChildren) const;

    // The mesh's drawing with this object's colours and switches.
    void renderMesh(VylMesh* mesh);
    // Turns the -Z axis along the unit direction; skipped when the
    // direction or the side vector is zero.
    void multiplyLookAt(const VylPoint3F& direction, const VylPoint3F* up);
    void updateColors(VylLightingManager* lightingManager);

private:
    void setFlag(uint16_t bit, bool on) { flags_ = on ? uint16_t(flags_ | bit) : uint16_t(flags_ & ~bit); }
    void setState(uint8_t bit, bool on) { state_ = on ? uint8_t(state_ | bit) : uint8_t(state_ & ~bit); }
    void markColorsDirty() { state_ |= ColorsDirty; }
    // The part, made with the fill value when absent; null without memory.
    VylPoint3F* ensurePoint(VylPoint3F** part, float fill);
    static void deletePoint(VylPoint3F** part);
    VylAxisRotation* ensureAxisRotation();
    VylPoint3F** transformPart(uint8_t bit);
    void releaseVertexColors();
    void setShapeWeight(uint32_t hash, float weight);
    void applyLookAt();
    bool insideFrustum() const;
    // The child vector, made when absent; false without memory.
    bool ensureChildren();

    uint16_t flags_ = CullBack;
    uint8_t state_ = Visible | ColorsDirty | TransformDirty;
    VylHashedString* name_ = nullptr;
    uint32_t tag_ = 0;
    int16_t order_ = 0;
    uint8_t layer_ = 0;
    float sortDepth_ = 0.0f;
    VylPoint3F* position_ = nullptr;
    VylPoint3F* rotation_ = nullptr;
    VylPoint3F* scale_ = nullptr;
    VylAxisRotation* axisRotation_ = nullptr;
    VylMesh* mesh_ = nullptr;
    uint8_t blending_ = VylBlending::Alpha;
    uint8_t depthFunction_ = DepthLess;
    float alpha_ = 1.0f;
    VylColor4F* color_ = nullptr;
    // VylMeshVertexColorsLayer::ColorBlendOver.
    uint8_t colorMode_ = 2;
    VylMeshVertexColorsLayer* vertexColors_ = nullptr;
    uint16_t vertexColorsLayerIndex_ = 0;
    VylPropertyDictionary* properties_ = nullptr;
    VylBoundingSpheres* boundingSpheres_ = nullptr;
    VylSavedTransform* savedTransform_ = nullptr;
    VylGLMatrix4x4* matrix_ = nullptr;
    VylObject3DDelegate* delegate_ = nullptr;
    VylPointerArray<VylObject3D>* children_ = nullptr;
};
