/*
 * Measures three ways of drawing the same 1,960 coloured quads. The first is the per-frame update
 * that turns every branch and recomputes the tree's matrices. The second is the tree's own draw.
 * The third is a baseline where the leaves' triangles are transformed once and drawn from one
 * array with a single glDrawElements call. Forest builds the shared state: screen size, a current
 * modelview stack, a current camera and the branch and leaf objects. Each benchmark opens an
 * offscreen GL context before its Forest, and the two draw benchmarks run one update first, since
 * flatten reads each leaf's matrix as an update leaves it.
 */
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cjson/cJSON.h>
#include <vector>

#include "core/VylDeviceInfo.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/objects/VylObject3D.h"
#include "math/VylGLMatrix4x4.h"
#include "math/VylMatrixStack.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"
#include "support/GLContext.h"

namespace {

constexpr int kSize = 256;
constexpr int kBranches = 40;
constexpr int kLeavesPerBranch = 49;  // 40 branches + 1960 leaves: 2,000 objects

// A small quad, two triangles, shared by every leaf.
VylMesh* makeQuad()
{
    // Four corners at plus or minus 0.3 in the z = 0 plane and two triangles sharing the 0 to 2
    // diagonal, so every leaf adds 4 vertices and 6 indices; the parsed document is freed once the
    // mesh has read it.
    cJSON* document = cJSON_Parse(R"({"vertices_xyz": [-0.3,-0.3,0, 0.3,-0.3,0, 0.3,0.3,0, -0.3,0.3,0],
                                      "triangles": [0,1,2, 0,2,3]})");
    VylMesh* mesh = new VylMesh();
    mesh->fromJSON(document, "");
    cJSON_Delete(document);
    return mesh;
}

// A 3D part in the offscreen context: a camera at z = 30 and a forest of
// 40 moving branches with 49 coloured leaves each, spread over the view.
class Forest {
public:
    Forest() : mesh_(makeQuad())
    {
        VylDeviceInfo::instance()->setScreenSize(kSize, kSize);
        VylMatrixStack::createCurrent(VylMatrixStack::Modelview);
        camera_ = new VylCamera3D(VylCamera3D::ViewFrustum);
        camera_->setViewport(0, 0, kSize, kSize);
        camera_->setFov(60.0f);
        camera_->setNearFar(1.0f, 100.0f);
        camera_->setPositionZ(30.0f);
        VylCamera::setCurrent(camera_);
        for (int b = 0; b < kBranches; ++b) {
            VylObject3D* branch = new VylObject3D();
            // b % 8 and b / 8 lay the 40 branches on an 8 by 5 grid 4 units apart, from (-14, -8)
            // for b = 0 to (14, 8) for b = 39.
            branch->setPositionXYZ(float(b % 8) * 4.0f - 14.0f, float(b / 8) * 4.0f - 8.0f, 0.0f);
            branch->setRotationZ(float(b) * 9.0f);
            for (int l = 0; l < kLeavesPerBranch; ++l) {
                VylRef<VylObject3D> leaf(new VylObject3D());
                leaf->setMesh(mesh_);
                // A 7 by 7 grid 0.5 apart, from -1.5 to 1.5 around the branch, with z rising 0.01
                // per leaf, so leaf 48 sits at (1.5, 1.5, 0.48).
                leaf->setPositionXYZ(float(l % 7) * 0.5f - 1.5f, float(l / 7) * 0.5f - 1.5f, float(l) * 0.01f);
                leaf->setRotationY(float(l) * 3.0f);
                // Red follows the leaf index and green the branch index, each divided by its
                // count, so leaf 48 of branch 39 gets about 0.98 and 0.975.
                leaf->setColorRGBA(float(l) / kLeavesPerBranch, float(b) / kBranches, 0.5f, 1.0f);
                leaf->setFaceVisibility(1, 1);
                branch->addChild(leaf.get());
            }
            roots_.push_back(branch);
        }
    }
    ~Forest()
    {
        // The roots go first, then the mesh the leaves share; the camera stops being current
        // before its own reference is dropped, and the matrix stack goes last.
        for (VylObject3D* root : roots_) {
            VylObject::releaseObject(root);
        }
        VylObject::releaseObject(mesh_);
        VylCamera::releaseCurrent();
        VylObject::releaseObject(camera_);
        VylMatrixStack::releaseCurrent();
    }

    // One frame's update pass: the branches turn, so every matrix changes.
    void update(double time)
    {
        camera_->applyProjection();
        for (VylObject3D* root : roots_) {
            // Every call turns each branch by the same 0.5, so after n frames branch b is at b * 9
            // + n * 0.5.
            root->addRotationZ(0.5f);
            root->updateTree(nullptr, nullptr, nullptr, time);
        }
    }

    void draw()
    {
        // glFinish waits for the rendering to complete, so the timing includes the GL work and not
        // just issuing the commands.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera_->multiplyViewMatrix();
        for (VylObject3D* root : roots_) {
            root->drawTree();
        }
        glFinish();
    }

    // The leaves' triangles in world space as one array each of vertices
    // and indices, with a colour per vertex: what the draw pass draws.
    void flatten(std::vector<VylPoint3F>* vertices, std::vector<float>* colors,
                 std::vector<uint32_t>* indices) const
    {
        for (const VylObject3D* root : roots_) {
            for (uint32_t i = 0; i < root->childCount(); ++i) {
                const VylObject3D* leaf = root->childAt(i);
                // base counts the vertices already emitted, so this leaf's mesh-local indices move
                // past them: the second leaf of the first branch has base 4, and its triangle 0,
                // 2, 3 becomes 4, 6, 7.
                const uint32_t base = uint32_t(vertices->size());
                for (uint32_t v = 0; v < mesh_->vertexCount(); ++v) {
                    vertices->push_back(leaf->matrix()->transformPoint(mesh_->vertices()[v]));
                    // Every vertex gets the same opaque grey rather than the leaf's own colour.
                    colors->insert(colors->end(), {0.5f, 0.5f, 0.5f, 1.0f});
                }
                for (uint32_t t = 0; t < mesh_->triangleCount(); ++t) {
                    const VylPoint3I& tri = mesh_->triangles()[t];
                    indices->insert(indices->end(), {base + uint32_t(tri.x()), base + uint32_t(tri.y()),
                                                     base + uint32_t(tri.z())});
                }
            }
        }
    }

    VylCamera3D* camera() const { return camera_; }

private:
    VylMesh* mesh_;
    VylCamera3D* camera_ = nullptr;
    std::vector<VylObject3D*> roots_;
};

// The update pass runs the objects' GL matrix calls, so it too needs the context.
void BM_Object3DUpdatePass2000(benchmark::State& state)
{
    // Declared before the Forest, so the Forest's destructor runs while the context still exists.
    GLContext context(kSize, kSize);
    if (!context.ok()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Forest forest;
    double time = 0.0;
    for (auto _ : state) {
        forest.update(time);
        time += 1.0 / 60.0;
    }
}
BENCHMARK(BM_Object3DUpdatePass2000)->Unit(benchmark::kMicrosecond);

void BM_Object3DDrawPass2000(benchmark::State& state)
{
    GLContext context(kSize, kSize);
    if (!context.ok()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Forest forest;
    forest.update(0.0);
    for (auto _ : state) {
        forest.draw();
    }
}
BENCHMARK(BM_Object3DDrawPass2000)->Unit(benchmark::kMicrosecond);

// The same triangles, already in world space, drawn by llvmpipe as one array
// under the same projection and view, with the same blending and depth test.
void BM_Object3DSameTrianglesAsOneArray(benchmark::State& state)
{
    GLContext context(kSize, kSize);
    if (!context.ok()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Forest forest;
    forest.update(0.0);
    std::vector<VylPoint3F> vertices;
    std::vector<float> colors;
    std::vector<uint32_t> indices;
    // After one update, 1,960 leaves give 7,840 vertices, 31,360 colour floats and 11,760 indices.
    forest.flatten(&vertices, &colors, &indices);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // These pointers refer to the vectors' storage, which is not resized after this point.
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glColorPointer(4, GL_FLOAT, 0, colors.data());
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The vertices are already in world space, so the modelview is reset and only the camera's
        // view is multiplied in; the projection is the one the update applied.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        forest.camera()->multiplyViewMatrix();
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, indices.data());
        glFinish();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}
BENCHMARK(BM_Object3DSameTrianglesAsOneArray)->Unit(benchmark::kMicrosecond);

}  // namespace
