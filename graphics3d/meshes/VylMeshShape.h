#pragma once

#include <cstdint>

#include "graphics3d/images/VylHashedString.h"

class VylPoint3F;

// A named blend shape of a mesh: target positions and normals with the
// mesh's own counts (a shape carries none). A plain record owned by its mesh.
class VylMeshShape {
public:
    VylMeshShape() = default;
    VylMeshShape(const VylMeshShape&) = delete;
    VylMeshShape& operator=(const VylMeshShape&) = delete;
    ~VylMeshShape() { clear(); }

    // Null or empty text deletes the name; the cached hash goes only when
    // the text changes.
    void setName(const char* text);
    const char* name() const { return name_ ? name_->string().c_str() : nullptr; }
    // The name's hash (computed once per name), 0 without a name.
    uint32_t nameHash() const;

    VylPoint3F* vertices() const { return vertices_; }
    VylPoint3F* vertexNormals() const { return vertexNormals_; }
    VylPoint3F* faceNormals() const { return faceNormals_; }
    // The arrays are handed over to the shape, which deletes them.
    void setVertices(VylPoint3F* points);
    void setVertexNormals(VylPoint3F* points);
    void setFaceNormals(VylPoint3F* points);

    // Frees the name and the three arrays.
    void clear();
    // A copy of the name and of the arrays, each with the given count
    // (an array whose copy cannot be made stays empty).
    void copyFrom(const VylMeshShape& other, uint32_t vertexCount, uint32_t vertexNormalCount,
                  uint32_t faceNormalCount);

private:
    VylHashedString* name_ = nullptr;
    VylPoint3F* vertices_ = nullptr;
    VylPoint3F* vertexNormals_ = nullptr;
    VylPoint3F* faceNormals_ = nullptr;
};
