#pragma once

#include <cstdint>
#include <memory>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "graphics3d/particles/VylParticle.h"
#include "math/VylPoint2F.h"
#include "math/VylSize2US.h"

struct cJSON;
class VylParticlesAffector;
class VylParticlesEmiter;
class VylParticlesLayer;
class VylTexture;

// One particle system: a fixed set of particle records that live for a set
// time, move with their velocity, are pushed by affectors and are created by
// the emitters attached to the pool. It steps at its own rate, independent of
// the frame rate, and is drawn by up to two layers. Every pool is listed in
// the particles system, which updates and draws all of them once per frame.
class VylParticlesPool : public VylObject {
public:
    enum : uint8_t { StateStopped = 0, StateRunning = 2 };
    // Sorting types: the key each living particle is drawn in order of, largest first.
    enum : uint8_t {
        SortDisabled = 0,
        SortCameraDistance = 1,
        SortCameraDistanceX = 2,
        SortCameraDistanceY = 3,
        SortCameraDistanceZ = 4,
        SortAxisX = 5,
        SortAxisY = 6,
        SortAxisZ = 7,
    };
    enum : uint8_t {
        ShapePoint = 0,
        ShapePlaneBillboard = 1,
        ShapePlaneXY = 2,
        ShapePlaneZY = 3,
        ShapePlaneXZ = 4,
        ShapeObject3D = 5,
    };
    enum : int8_t { AxisNone = -1, AxisX = 0, AxisY = 1, AxisZ = 2 };
    // The most records a pool takes. Every living record is stepped and
    // drawn each frame, so the bound is a count one frame can handle
    // (65536 quad corners) and a file cannot stall the program with more.
    static constexpr int32_t kMaxRecords = 16384;
    // The most frames of a texture grid.
    static constexpr uint32_t kMaxFrames = 65535;
    // Results of loadFromFile and fromJSON.
    enum : int32_t { Read = 0, BadArguments = -1, NotRead = -2, NoData = -3, NotParsed = -1 };

    // The texture coordinates of one frame's corners: bottom-left,
    // bottom-right, top-right, top-left.
    struct TextureFrame {
        VylPoint2F corners[4];
    };
    struct LockedDirection {
        float spread;
        float lockTime;
    };

    // 300 records, one layer, registered.
    VylParticlesPool() { init(300, 1, true); }
    explicit VylParticlesPool(bool registered) { init(300, 1, registered); }
    VylParticlesPool(int32_t maxParticles, int32_t layerCount, bool registered)
    {
        init(maxParticles, layerCount, registered);
    }
    ~VylParticlesPool() override;

    // The simulation step; answers 1.
    int32_t update(VylObject* owner, double dt) override;
    // Message 41 with a data byte: non-zero stops a running pool, zero starts a stopped one.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    // Every particle dead and freed, emitters emptied and disabled, layers,
    // frames, texture and locked direction removed, every default restored.
    void reset();
    VylParticlesPool* start()
    {
        state_ = StateRunning;
        return this;
    }
    void stop() { state_ = StateStopped; }
    uint8_t state() const { return state_; }

    // -1 below 0; 1 for the current count (particles kept); -2 when the
    // records cannot be allocated (or above kMaxRecords: no records); else
    // 0 with every record dead, no live particle and the search cursor at 0.
    int32_t setMaxParticles(int32_t count);
    int32_t maxParticles() const { return maxParticles_; }
    int32_t liveCount() const { return liveCount_; }
    void addLiveCount(int32_t n) { liveCount_ += n; }
    // A record by index, null outside.
    VylParticle* particleAt(int32_t index) const
    {
        return index >= 0 && index < maxParticles_ ? &particles_[index] : nullptr;
    }
    // The first dead record from the cursor on, wrapping; the cursor moves
    // past it. Null (cursor kept) when every record lives.
    VylParticle* obtainFreeParticle();
    int32_t nextFree() const { return nextFree_; }
    // Every living record dies; with resetEmitters the emitters are emptied and disabled.
    void killAll(bool resetEmitters);

    float lifeTime() const { return lifeTime_; }
    // Stores the life. With rescaleKeys the layers' key times are spread
    // over it again (-2, -3, -4 when colour, size or texture keys fail);
    // without, keys later than it are removed. 0.
    int32_t setLifeTime(bool rescaleKeys, float seconds);
    int32_t createMultiplier() const { return createMultiplier_; }
    void setCreateMultiplier(int32_t n) { createMultiplier_ = n; }
    float particlesPerSecond() const { return particlesPerSecond_; }
    void setParticlesPerSecond(float rate) { particlesPerSecond_ = rate; }
    uint16_t updateFrequency() const { return updateFrequency_; }
    float updateInterval() const { return updateInterval_; }
    // The interval becomes 1 / hz (0 never steps).
    void setUpdateFrequency(uint16_t hz);
    double accumulatedTime() const { return accumulatedTime_; }
    uint8_t sortingType() const { return sortingType_; }
    // A change between 0 and non-zero has the shared sort buffers rebuilt.
    void setSortingType(uint8_t type);
    uint8_t shape() const { return shape_; }
    void setShape(uint8_t shape) { shape_ = shape; }
    float spread() const { return spread_; }
    void setSpread(float spread) { spread_ = spread; }
    int8_t lockedPositionAxis() const { return lockedPositionAxis_; }
    void setLockedPositionAxis(int8_t axis) { lockedPositionAxis_ = axis; }

    const LockedDirection* lockedDirection() const { return lockedDirection_; }
    // Creates the record (values not above 0 become 0) or stores both
    // values; every attached emitter gets its locked-direction state.
    void setLockedDirection(float spread, float lockTime);
    void clearLockedDirection();

    VylTexture* texture() const { return texture_; }
    void setTexture(VylTexture* texture);
    // -1 null path; the file, else "data/textures/" with its file-name part
    // under the data root: 0 or 1 on success, -2 with no texture.
    int32_t setTextureFromFile(const char* path);
    void releaseTexture();
    // -1 when either side is 0 or the grid has more than kMaxFrames frames;
    // -3 without memory; else 0 with one frame per cell, row by row from the
    // top of the image.
    int32_t setTextureFramesMatrix(uint16_t columns, uint16_t rows);
    const VylSize2US& textureFramesMatrix() const { return framesMatrix_; }
    // Bottom and top are fractions from the image's top edge: -1 for an
    // index not below the frame count, else 0.
    int32_t setTextureFrame(uint16_t index, float bottom, float top, float left, float right);
    void clearTextureFrames();
    uint16_t textureFrameCount() const { return frameCount_; }
    const TextureFrame* textureFrame(uint16_t index) const
    {
        return index < frameCount_ ? &frames_[index] : nullptr;
    }

    // Retains and appends; null does nothing.
    void addAffector(VylParticlesAffector* affector);
    void removeAffector(VylParticlesAffector* affector);
    void removeAffectorAt(uint32_t index);
    void removeAllAffectors();
    uint32_t affectorCount() const { return affectors_.count(); }

    // The emitters attached with `VylParticlesEmiter::setPool`, in attach order.
    uint32_t emitterCount() const { return emitters_.count(); }
    VylParticlesEmiter* emitterAt(uint32_t index) const;

    // -1 for a slot above 1 or no memory; else 0 with a new layer there.
    int32_t createLayer(uint32_t slot);
    void removeLayer(uint32_t slot);
    VylParticlesLayer* layer(uint32_t slot) const { return slot < 2 ? layers_[slot] : nullptr; }

    // One glDrawElements per drawn layer, with the camera's view in the
    // modelview matrix.
    void draw();

    // The registry of the particles system: 1 appended, 0 already listed.
    static int32_t registerPool(VylParticlesPool* pool);
    static void unregisterPool(VylParticlesPool* pool);

    // -1 null path, -2 not read, -3 no data, -1 a text that does not parse
    // or asks for more than kMaxRecords records (the pool is then as it
    // was); else fromJSON's answer.
    int32_t loadFromFile(const char* path);
    // Resets the pool and applies the document's keys: -1 for null, else 0.
    // `path` is the file's own, for the texture beside it.
    int32_t fromJSON(const cJSON* json, const char* path);
    // A new document the caller deletes.
    cJSON* toJSON(bool withHeader) const;
    // -1 null path, -2 not opened, -3 the write failed, 0.
    int32_t saveToFile(const char* path, bool formatted) const;

    // The file's names: sorting type and shape; unknown names 0, unknown values the first name.
    static uint8_t sortingTypeFromName(const char* name);
    static const char* sortingTypeName(uint8_t type);
    static uint8_t shapeFromName(const char* name);
    static const char* shapeName(uint8_t shape);

    VylParticlesPool* retain()
    {
        VylObject::retain();
        return this;
    }

private:
    friend class VylParticlesEmiter;

    void init(int32_t maxParticles, int32_t layerCount, bool registered);
    void setDefaults();
    void freeRecords();
    void deleteLayers();
    // The emitter list: the emitter's weak block gets one hold per entry.
    void attachEmitter(VylParticlesEmiter* emitter);
    void detachEmitter(VylParticlesEmiter* emitter);
    void releaseEmitters();
    void step(double s, double dt);
    void emitAll(double s, double dt);
    // Puts the living particles of a sorting pool in drawing order into the
    // shared sort buffers and answers how many; -1 when they cannot be
    // sorted now (no sorting, no camera or frustum for the key, buffers too
    // small), so the pool draws in record order.
    int32_t sortLiving(int32_t living) const;
    void applyTexture(const char* name, const char* filePath);

    // The client arrays of the draw, made for every record by the first
    // draw that needs each and kept, so a running pool draws without
    // allocating.
    struct DrawArrays {
        size_t quads = 0;
        std::unique_ptr<float[]> vertices;
        std::unique_ptr<float[]> texCoords;
        std::unique_ptr<float[]> colors;
        std::unique_ptr<uint32_t[]> indices;
    };

    uint8_t state_ = StateStopped;
    DrawArrays drawArrays_;
    VylParticlesLayer* layers_[2] = {};
    float lifeTime_ = 3.0f;
    int32_t maxParticles_ = 0;
    int32_t liveCount_ = 0;
    int32_t createMultiplier_ = 1;
    uint8_t sortingType_ = SortDisabled;
    uint8_t shape_ = ShapePlaneBillboard;
    float particlesPerSecond_ = 10.0f;
    uint16_t updateFrequency_ = 25;
    float updateInterval_ = 0.04f;
    int8_t lockedPositionAxis_ = AxisNone;
    VylTexture* texture_ = nullptr;
    float spread_ = 1.0f;
    VylSize2US framesMatrix_{1, 1};
    double accumulatedTime_ = 0.0;
    TextureFrame* frames_ = nullptr;
    uint16_t frameCount_ = 0;
    LockedDirection* lockedDirection_ = nullptr;
    VylParticle* particles_ = nullptr;
    int32_t nextFree_ = 0;
    VylPointerArray<VylParticlesAffector> affectors_;
    VylPointerArray<VylWeakRef> emitters_;
};
