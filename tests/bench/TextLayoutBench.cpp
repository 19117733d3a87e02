/*
 * Times the text path for a seeded 2,000-word paragraph in a test font. One benchmark wraps it to
 * a 600-pixel column and measures it, one builds the quads of an already wrapped paragraph, and
 * one does both each iteration. Fixture loads the font from the build's test font folder and owns
 * the text, style and vertex data the three share. Each benchmark skips with an error when no font
 * was loaded.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "ui/text/VylDrawTextStyle.h"
#include "ui/text/VylFont.h"
#include "ui/text/VylSplitStringU16.h"

namespace {

constexpr int kWords = 2000;
// A column of a 1280-pixel screen.
constexpr double kWrapWidth = 600.0;

// 2,000 words of 1 to 12 letters (Latin-1 included) with punctuation.
std::string makeParagraph()
{
    static const char* const words[] = {"the", "end", "of", "a", "long", "scroller", "shows", "every", "name",
                                        "caf\xe9", "na\xefve", "pixel", "with", "shadow", "and", "outline",
                                        "morvandyle", "W", "wrapped", "text,", "lines.", "quickly"};
    // A fixed seed of 11 makes every run build the same paragraph, so timings compare across runs.
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> pick(0, sizeof(words) / sizeof(words[0]) - 1);
    std::string text;
    for (int i = 0; i < kWords; ++i) {
        // One space between words and none at either end: 2,000 words and 1,999 spaces.
        if (i > 0) {
            text += ' ';
        }
        text += words[pick(random)];
    }
    return text;
}

// The test font made by the font maker at build time.
struct Fixture {
    Fixture()
    {
        const std::string path = std::string(VYL_TEST_FONT_DIR) + "/sans16.vft";
        // The benchmarks take a font still null after this as a failed load and skip.
        VylFont::createFromFile(path.c_str(), &font);
        style->setKerning(0.05f);
        style->setInterline(0.25f);
    }
    ~Fixture()
    {
        VylObject::releaseObject(font);
        VylObject::releaseObject(text);
        VylObject::releaseObject(style);
        VylObject::releaseObject(data);
    }
    VylFont* font = nullptr;
    // Default member initialisers run before the constructor body, so style already exists when
    // the body sets its kerning and interline.
    VylSplitStringU16* text = new VylSplitStringU16(makeParagraph().c_str(), 0);
    VylDrawTextStyle* style = new VylDrawTextStyle();
    VylVertexArrayData* data = new VylVertexArrayData();
};

// Word wrap of the paragraph to the width, then its measures.
void BM_TextWrapAndMeasure(benchmark::State& state)
{
    Fixture f;
    if (!f.font) {
        state.SkipWithError("no test font");
        return;
    }
    for (auto _ : state) {
        f.text->wrap(f.font, f.style, kWrapWidth);
        benchmark::DoNotOptimize(f.font->textWidth(f.text, f.style, false));
        benchmark::DoNotOptimize(f.font->textHeight(f.text, f.style, false));
    }
    // The line count after the last wrap, reported beside the time.
    state.counters["lines"] = f.text->lineCount();
}
BENCHMARK(BM_TextWrapAndMeasure)->Unit(benchmark::kMicrosecond);

// The quads of the wrapped paragraph.
void BM_TextGeometry(benchmark::State& state)
{
    Fixture f;
    if (!f.font) {
        state.SkipWithError("no test font");
        return;
    }
    // Wrapped once before the loop, so the loop times only the geometry build.
    f.text->wrap(f.font, f.style, kWrapWidth);
    for (auto _ : state) {
        f.font->buildGeometry(f.text, VylFont::AlignCenter | VylFont::AlignMiddle, f.style, f.data);
        benchmark::DoNotOptimize(f.data->layerData(VylVertexArrayData::SlotVertices));
    }
}
BENCHMARK(BM_TextGeometry)->Unit(benchmark::kMicrosecond);

// The goal: layout and geometry together, under 1 ms.
void BM_TextLayoutAndGeometry(benchmark::State& state)
{
    Fixture f;
    if (!f.font) {
        state.SkipWithError("no test font");
        return;
    }
    for (auto _ : state) {
        f.text->wrap(f.font, f.style, kWrapWidth);
        benchmark::DoNotOptimize(f.font->textWidth(f.text, f.style, false));
        benchmark::DoNotOptimize(f.font->textHeight(f.text, f.style, false));
        f.font->buildGeometry(f.text, VylFont::AlignCenter | VylFont::AlignMiddle, f.style, f.data);
        benchmark::DoNotOptimize(f.data->layerData(VylVertexArrayData::SlotVertices));
    }
    state.counters["units"] = f.text->unitCount();
}
BENCHMARK(BM_TextLayoutAndGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace
