/*
 * Writes a generated grid mesh once to a temporary file, then times loading it through VylMesh
 * against parsing the same bytes with cJSON alone, so the gap shows what the load costs beyond
 * parsing. MeshFile is one lazily built instance shared by both benchmarks. An empty path or text
 * marks a failed setup, and the benchmark then skips with an error. At program exit the instance
 * removes the file and its folder.
 */
#include <benchmark/benchmark.h>

#include <cjson/cJSON.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/VylObject.h"
#include "graphics3d/meshes/VylMesh.h"
#include "graphics3d/meshes/VylMeshTextureLayer.h"
#include "math/VylPoint2F.h"
#include "math/VylPoint3F.h"
#include "math/VylPoint3I.h"

namespace {

// A grid of 224 x 224 quads: 100,352 triangles over 50,625 vertices, with
// vertex normals and one layer of texture coordinates, written compact.
class MeshFile {
public:
    // Built on first use, so the file is written only when a benchmark asks for it.
    static MeshFile& instance()
    {
        static MeshFile file;
        return file;
    }

    const std::string& path() const { return path_; }
    const std::string& text() const { return text_; }

private:
    static constexpr uint32_t kSide = 224;

    MeshFile()
    {
        // mkdtemp fills in the X's in place and creates the folder; if it fails, path_ stays
        // empty.
        char folder[] = "/tmp/vylbench-XXXXXX";
        if (!mkdtemp(folder)) {
            return;
        }
        folder_ = folder;
        path_ = folder_ + "/grid.vms";
        VylRef<VylMesh> mesh(new VylMesh());
        // One more vertex than quads along each side: 225 * 225 = 50,625 vertices.
        const uint32_t row = kSide + 1;
        mesh->allocVertices(row * row);
        mesh->allocVertexNormals(row * row);
        mesh->allocTextureLayers(1);
        VylMeshTextureLayer* layer = mesh->textureLayer(0);
        layer->allocTexCoords(row * row);
        for (uint32_t y = 0; y < row; ++y) {
            for (uint32_t x = 0; x < row; ++x) {
                const uint32_t i = y * row + x;
                mesh->vertices()[i].set(float(x) * 0.37f, float(y) * 0.41f, float((x * y) % 17) * 0.013f);
                mesh->vertexNormals()[i].set(0.0f, 0.0f, 1.0f);
                layer->texCoords()[i].set(float(x) / float(kSide), float(y) / float(kSide));
            }
        }
        // Two triangles per quad: 224 * 224 * 2 = 100,352.
        mesh->allocTriangles(kSide * kSide * 2);
        for (uint32_t y = 0; y < kSide; ++y) {
            for (uint32_t x = 0; x < kSide; ++x) {
                // a is at (x, y), b at (x+1, y), c at (x, y+1) and d at (x+1, y+1). For x = 0, y =
                // 0 this gives 0, 1, 225 and 226, and the two triangles share the a-d diagonal.
                const int32_t a = int32_t(y * row + x);
                const int32_t b = a + 1;
                const int32_t c = a + int32_t(row);
                const int32_t d = c + 1;
                const uint32_t t = (y * kSide + x) * 2;
                mesh->triangles()[t].set(a, b, d);
                mesh->triangles()[t + 1].set(a, d, c);
            }
        }
        // A nonzero result is taken as failure, and the cleared path makes the load benchmark
        // skip.
        if (mesh->saveFile(path_.c_str(), false) != 0) {
            path_.clear();
            return;
        }
        // Reads the saved bytes back, so the parse-only benchmark parses exactly what the loader
        // reads.
        std::ifstream in(path_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        text_ = bytes.str();
    }

    ~MeshFile()
    {
        // The file goes first, because rmdir removes only an empty folder.
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }

    std::string folder_;
    std::string path_;
    std::string text_;
};

// The whole load of the mesh from its file: read, parse, checks, arrays.
void BM_MeshLoadFile(benchmark::State& state)
{
    const MeshFile& file = MeshFile::instance();
    if (file.path().empty()) {
        state.SkipWithError("the mesh file could not be written");
        return;
    }
    for (auto _ : state) {
        VylRef<VylMesh> mesh(new VylMesh());
        // The grid has 100,352 triangles, so fewer means the load did not complete.
        if (mesh->loadFile(file.path().c_str()) != 0 || mesh->triangleCount() < 100000) {
            state.SkipWithError("the mesh did not load");
            return;
        }
        benchmark::DoNotOptimize(mesh->vertices());
    }
    // Counts file bytes, so both benchmarks report comparable throughput.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.text().size()));
}
BENCHMARK(BM_MeshLoadFile)->Unit(benchmark::kMillisecond);

// The floor of the same work: parsing the same text with cJSON alone.
void BM_MeshJSONParseOnly(benchmark::State& state)
{
    const MeshFile& file = MeshFile::instance();
    // Checks the text, which is also empty when the file was written but could not be read back.
    if (file.text().empty()) {
        state.SkipWithError("the mesh file could not be written");
        return;
    }
    for (auto _ : state) {
        cJSON* document = cJSON_Parse(file.text().c_str());
        benchmark::DoNotOptimize(document);
        cJSON_Delete(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.text().size()));
}
BENCHMARK(BM_MeshJSONParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
