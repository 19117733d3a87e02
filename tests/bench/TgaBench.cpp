#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/VylFileUtils.h"
#include "graphics3d/images/VylTgaFile.h"
#include "graphics3d/textures/VylTexture.h"

namespace {

constexpr uint32_t kSide = 2048;

// A 2048 x 2048 32-bit TGA of noise, written once for the whole run and
// removed at exit.
class NoiseImage {
public:
    static const NoiseImage& instance()
    {
        static NoiseImage image;
        return image;
    }

    const std::string& path(bool topFirst) const { return topFirst ? topFirst_ : bottomFirst_; }

private:
    NoiseImage()
    {
        char folder[] = "/tmp/vyltgabench-XXXXXX";
        if (!mkdtemp(folder)) {
            return;
        }
        folder_ = folder;
        std::vector<uint8_t> pixels(size_t(kSide) * kSide * 4);
        std::mt19937 random(11);
        for (uint8_t& byte : pixels) {
            byte = uint8_t(random());
        }
        bottomFirst_ = folder_ + "/bottom.tga";
        topFirst_ = folder_ + "/top.tga";
        VylTgaFile::writeImage(bottomFirst_.c_str(), kSide, kSide, 4, pixels.data(), 0);
        VylTgaFile::writeImage(topFirst_.c_str(), kSide, kSide, 4, pixels.data(), VylTgaFile::WriteTopFirst);
    }

    ~NoiseImage()
    {
        remove(bottomFirst_.c_str());
        remove(topFirst_.c_str());
        rmdir(folder_.c_str());
    }

    std::string folder_;
    std::string bottomFirst_;
    std::string topFirst_;
};

// The floor: the file's bytes read into a new block, nothing else.
void BM_TgaBareRead(benchmark::State& state)
{
    const std::string& path = NoiseImage::instance().path(false);
    for (auto _ : state) {
        uint8_t* bytes = nullptr;
        uint32_t size = 0;
        if (VylFileUtils::readFile(path.c_str(), &bytes, &size) != 0) {
            state.SkipWithError("the image was not written");
            break;
        }
        benchmark::DoNotOptimize(bytes);
        delete[] bytes;
    }
}
BENCHMARK(BM_TgaBareRead)->Unit(benchmark::kMillisecond);

// A texture's load: the reader with the bottom row first, channels put in
// red, green, blue, alpha order; range(0) 1 stores the top row first, so the
// rows are also reversed.
void BM_TgaTextureLoad(benchmark::State& state)
{
    const std::string& path = NoiseImage::instance().path(state.range(0) != 0);
    for (auto _ : state) {
        VylTexture* texture = new VylTexture;
        if (texture->loadFile(path) != VylTexture::Loaded) {
            state.SkipWithError("the image did not load");
            VylObject::releaseObject(texture);
            break;
        }
        benchmark::DoNotOptimize(texture->pixels());
        VylObject::releaseObject(texture);
    }
}
BENCHMARK(BM_TgaTextureLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
