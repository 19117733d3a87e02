/*
 * Exercises VylVertexArrayData from four sides: loading vertex-array JSON files written into a
 * temporary folder, rejecting bad files while keeping what was loaded before, dropping single
 * layers the GL could not draw, and writing to JSON and reading back. It also draws into a small
 * offscreen GL context. Layers are read back through layerValues, which views a layer's raw buffer
 * as values of the type the test names, so that type has to match the layer's GL data type. Each
 * object is filled by setLayer or by loading before layerData, indices or bind is used, and the GL
 * test binds before each draw.
 */
#include <GL/gl.h>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "core/VylParseUtils.h"
#include "core/VylUtils.h"
#include "graphics3d/vertexarrays/VylVertexArrayData.h"
#include "math/VylPoint2F.h"
#include "support/GLContext.h"
#include "support/JsonText.h"
#include "support/TempFolder.h"

namespace {

// A 2 by 3 rectangle split into two triangles, with one colour per corner. The upper-case VERTICES
// key is expected to fill the vertex slot. The last colour holds out-of-range and fractional
// values: 300, -5 and 7.9 are expected to load as 255, 0 and 7.
const char* const kSquare = R"({
  "indices": {"primitive_type": "GL_TRIANGLES", "data": [0, 1, 2, 0, 2, 3]},
  "VERTICES": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 2, 0, 2, 3, 0, 3]},
  "vertex_colors_0": {"num_coords": 4, "data_type": "GL_UNSIGNED_BYTE",
                      "data": [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 300, -5, 7.9, 1]}
})";

// Returns an empty vector when the slot has no layer or the layer has no buffer. Otherwise it
// copies coordinates times vertexCount values; for the colours of kSquare that is 4 times 4 = 16
// bytes.
template <class T>
std::vector<T> layerValues(const VylVertexArrayData& data, uint32_t slot)
{
    const VylVertexArrayLayer* layer = data.layer(slot);
    if (!layer || !layer->data) {
        return {};
    }
    const T* values = static_cast<const T*>(layer->data);
    return std::vector<T>(values, values + size_t(layer->coordinates) * layer->vertexCount);
}

class VylVertexArrayDataFiles : public ::testing::Test {
protected:
    // A failed folder stops the test here, before any file is written, because a fatal failure in
    // SetUp skips the test body.
    void SetUp() override { ASSERT_TRUE(folder.ok()); }

    // Writes text under name and returns the full path. A failed write is recorded but the path is
    // still returned, so the later load reports the failure too.
    std::string put(const std::string& name, const std::string& text)
    {
        EXPECT_TRUE(folder.write(name, text));
        return folder.file(name);
    }

    TempFolder folder;
};

TEST_F(VylVertexArrayDataFiles, AFileGivesLayersIndicesNameAndHash)
{
    const std::string path = put("square.vad", kSquare);
    VylVertexArrayData data;
    // A new object starts dirty, before anything is loaded into it.
    EXPECT_TRUE(data.isDirty());
    ASSERT_EQ(data.loadFromFile(path.c_str()), VylVertexArrayData::Read);
    EXPECT_EQ(data.vertexCount(), 4u);
    EXPECT_EQ(data.primitiveType(), uint32_t(GL_TRIANGLES));
    EXPECT_EQ(data.indexCount(), 6u);
    // Loaded indices are expected as GL_UNSIGNED_INT, however small the numbers in the file.
    EXPECT_EQ(data.indexType(), uint32_t(GL_UNSIGNED_INT));
    const uint32_t* indices = static_cast<const uint32_t*>(data.indices());
    EXPECT_EQ(std::vector<uint32_t>(indices, indices + 6), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(layerValues<float>(data, VylVertexArrayData::SlotVertices),
              (std::vector<float>{0, 0, 2, 0, 2, 3, 0, 3}));
    const std::vector<uint8_t> colors = layerValues<uint8_t>(data, VylVertexArrayData::SlotColors);
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(std::vector<uint8_t>(colors.begin() + 12, colors.end()), (std::vector<uint8_t>{255, 0, 7, 1}))
        << "values saturate to the type";
    EXPECT_EQ(data.layer(VylVertexArrayData::SlotNormals), nullptr);
    // The name is the last part of the path, while the hash is taken over the whole path as given.
    EXPECT_STREQ(data.name(), "square.vad");
    EXPECT_EQ(data.hash(), VylUtils::hashString(path));
    EXPECT_EQ(data.graphicKind(), VylGraphicKind::VertexArray);

    // Starting both points at 9 shows that bounds writes them: the rectangle's x runs from 0 to 2
    // and its y from 0 to 3.
    VylPoint2F min(9, 9);
    VylPoint2F max(9, 9);
    EXPECT_EQ(data.bounds(&min, &max), 0);
    EXPECT_EQ(min.x(), 0.0f);
    EXPECT_EQ(min.y(), 0.0f);
    EXPECT_EQ(max.x(), 2.0f);
    EXPECT_EQ(max.y(), 3.0f);
    // A null min with a non-null max still succeeds; only when both are null does bounds answer
    // -1.
    EXPECT_EQ(data.bounds(nullptr, &max), 0);
    EXPECT_EQ(data.bounds(nullptr, nullptr), -1);
}

TEST_F(VylVertexArrayDataFiles, BadFilesAnswerTheirCodesAndKeepTheOldContent)
{
    // A directory in the same folder gives a path that exists but cannot be read as a file.
    ASSERT_EQ(mkdir(folder.file("folder").c_str(), 0700), 0);
    // Each case pairs file text with the code loadFromFile should return. Four floats at two
    // coordinates make two vertices, so index 2 is past the end. The texture layer's six numbers
    // make three vertices against the two positions.
    struct Case {
        const char* what;
        std::string text;
        int32_t result;
    } cases[] = {
        {"empty file", "", VylVertexArrayData::NotParsed},
        {"not JSON", "{\"indices\": [", VylVertexArrayData::NotParsed},
        {"index past the vertices",
         R"({"indices": {"primitive_type": "GL_LINES", "data": [0, 2]},
             "vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 1, 1]}})",
         VylVertexArrayData::NotParsed},
        {"negative index",
         R"({"indices": {"primitive_type": "GL_LINES", "data": [0, -1]},
             "vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 1, 1]}})",
         VylVertexArrayData::NotParsed},
        {"index that is no number",
         R"({"indices": {"primitive_type": "GL_LINES", "data": [0, "1"]},
             "vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 1, 1]}})",
         VylVertexArrayData::NotParsed},
        {"indices without vertices", R"({"indices": {"primitive_type": "GL_POINTS", "data": [0]}})",
         VylVertexArrayData::NotParsed},
        {"layers of different lengths",
         R"({"vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 1, 1]},
             "texture_coords_0": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [0, 0, 1, 1, 1, 0]}})",
         VylVertexArrayData::NotParsed},
    };
    // The good rectangle is loaded first, so each bad case can show that the previous content
    // survives: four vertices, six indices and the name good.vad.
    const std::string good = put("good.vad", kSquare);
    VylVertexArrayData data;
    // Compared with 0 here and with Read elsewhere, so these tests rely on Read being 0.
    ASSERT_EQ(data.loadFromFile(good.c_str()), 0);
    for (const Case& c : cases) {
        // Every case writes over the same bad.vad, so each load reads only its own text.
        EXPECT_EQ(data.loadFromFile(put("bad.vad", c.text).c_str()), c.result) << c.what;
        EXPECT_EQ(data.vertexCount(), 4u) << c.what;
        EXPECT_EQ(data.indexCount(), 6u) << c.what;
        EXPECT_STREQ(data.name(), "good.vad") << c.what;
    }
    // A null path and null JSON answer BadArguments, while a missing file and a directory both
    // answer NotRead. None of these touch the loaded vertices.
    EXPECT_EQ(data.loadFromFile(nullptr), VylVertexArrayData::BadArguments);
    EXPECT_EQ(data.loadFromFile(folder.file("missing.vad").c_str()), VylVertexArrayData::NotRead);
    EXPECT_EQ(data.loadFromFile(folder.file("folder").c_str()), VylVertexArrayData::NotRead);
    EXPECT_EQ(data.vertexCount(), 4u);
    EXPECT_EQ(data.fromJSON(nullptr), VylVertexArrayData::BadArguments);
}

TEST(VylVertexArrayData, LayersTheGLCouldNotDrawAreSkipped)
{
    // Each case is one layer whose shape or type the GL could not take. fromJSON still answers
    // Read, but no slot may end up holding a layer. Positions need at least two coordinates and a
    // type other than GL_BYTE, normals need three, colours reject the two- and three-byte types,
    // and a layer needs at least one whole vertex of data: one number against four coordinates
    // gives none.
    struct Case {
        const char* what;
        const char* key;
        const char* layer;
    } cases[] = {
        {"no coordinates", "vertices", R"({"num_coords": 0, "data_type": "GL_FLOAT", "data": [1, 2]})"},
        {"negative coordinates", "vertices", R"({"num_coords": -2, "data_type": "GL_FLOAT", "data": [1, 2]})"},
        {"one coordinate per vertex", "vertices", R"({"num_coords": 1, "data_type": "GL_FLOAT", "data": [1, 2]})"},
        {"unknown type", "vertices", R"({"num_coords": 2, "data_type": "GL_HALF", "data": [1, 2]})"},
        {"two-byte type", "vertex_colors_0", R"({"num_coords": 3, "data_type": "GL_2_BYTES", "data": [1, 2, 3]})"},
        {"three-byte type", "vertex_colors_0", R"({"num_coords": 3, "data_type": "GL_3_BYTES", "data": [1, 2, 3]})"},
        {"two-value normals", "normals", R"({"num_coords": 2, "data_type": "GL_FLOAT", "data": [1, 2]})"},
        {"byte positions", "vertices", R"({"num_coords": 2, "data_type": "GL_BYTE", "data": [1, 2]})"},
        {"fewer numbers than a vertex", "texture_coords_0", R"({"num_coords": 4, "data_type": "GL_FLOAT", "data": [1]})"},
        {"no data", "vertices", R"({"num_coords": 2, "data_type": "GL_FLOAT"})"},
    };
    for (const Case& c : cases) {
        // Wraps the layer as the only key of an object, for example {"vertices": {...}}.
        const std::string text = std::string("{\"") + c.key + "\": " + c.layer + "}";
        cJSON* json = jsontext::parse(text.c_str());
        VylVertexArrayData data;
        EXPECT_EQ(data.fromJSON(json), VylVertexArrayData::Read) << c.what;
        // Every slot is checked, not only the case's own, so a layer landing in the wrong slot
        // also fails.
        for (uint32_t slot = 0; slot < VylVertexArrayData::SlotCount; ++slot) {
            EXPECT_EQ(data.layer(slot), nullptr) << c.what;
        }
        cJSON_Delete(json);
    }
}

TEST(VylVertexArrayData, WhatIsWrittenReadsBackTheSame)
{
    // Each layer gets its own coordinate count and GL type, so the round trip has to keep all of
    // them.
    VylVertexArrayData data;
    data.setLayer(VylVertexArrayData::SlotVertices, 3, GL_SHORT, 3);
    data.setLayer(VylVertexArrayData::SlotNormals, 3, GL_FLOAT, 3);
    data.setLayer(VylVertexArrayData::SlotColors, 4, GL_UNSIGNED_BYTE, 3);
    data.setLayer(VylVertexArrayData::SlotTexCoords, 2, GL_DOUBLE, 3);
    // Both ends of int16, -32768 and 32767, are included so that any narrowing on the way through
    // JSON would show.
    const int16_t positions[9] = {-32768, 0, 32767, 1, 2, 3, -4, -5, -6};
    // layerData takes raw slot numbers. Slot 0 is written as the shorts given to the vertex slot,
    // 1 as floats, 2 as bytes and 3 as doubles, matching the layers set above.
    memcpy(data.layerData(0), positions, sizeof positions);
    static_cast<float*>(data.layerData(1))[4] = 0.5f;
    static_cast<uint8_t*>(data.layerData(2))[11] = 255;
    static_cast<double*>(data.layerData(3))[5] = 0.125;
    data.setIndices(GL_TRIANGLE_STRIP, 3, GL_UNSIGNED_INT);
    uint32_t* indices = static_cast<uint32_t*>(data.indices());
    indices[0] = 2;
    indices[2] = 1;

    // Passing true asks for the header, whose data type is expected to read back as VYLVAD.
    cJSON* written = data.toJSON(true);
    ASSERT_NE(written, nullptr);
    char type[16] = {};
    EXPECT_EQ(VylParseUtils::getDataType(written, type, sizeof type), 0);
    EXPECT_STREQ(type, "VYLVAD");
    VylVertexArrayData read;
    ASSERT_EQ(read.fromJSON(written), VylVertexArrayData::Read);
    cJSON* again = read.toJSON(true);
    // Writing the read copy again and comparing the printed text shows that nothing was lost,
    // changed or reordered.
    EXPECT_EQ(jsontext::print(again), jsontext::print(written));
    EXPECT_EQ(read.primitiveType(), uint32_t(GL_TRIANGLE_STRIP));
    EXPECT_EQ(layerValues<int16_t>(read, 0), std::vector<int16_t>(positions, positions + 9));
    cJSON_Delete(again);
    cJSON_Delete(written);

    // Without the header, and with a layer made for fewer vertices than the
    // object now has: each layer is written at its own length.
    VylVertexArrayData mixed;
    // The vertex layer sets two vertices; the colour layer is then set for five.
    mixed.setLayer(VylVertexArrayData::SlotVertices, 2, GL_FLOAT, 2);
    mixed.setLayer(VylVertexArrayData::SlotColors, 3, GL_4_BYTES, 5);
    cJSON* json = mixed.toJSON(false);
    // Without the header flag, no vyl_info object is written.
    EXPECT_EQ(cJSON_GetObjectItem(json, "vyl_info"), nullptr);
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(cJSON_GetObjectItem(json, "vertices"), "data")), 4);
    // Three coordinates times five vertices times four bytes gives 60 numbers, while the vertex
    // layer keeps its 2 times 2 = 4.
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(cJSON_GetObjectItem(json, "vertex_colors_0"), "data")), 60)
        << "every byte of a four-byte value is its own number";
    cJSON_Delete(json);
}

TEST(VylVertexArrayData, EdgesOfTheObject)
{
    VylVertexArrayData data;
    // A new object reports dirty until clearDirty is called.
    EXPECT_TRUE(data.isDirty());
    data.clearDirty();
    EXPECT_FALSE(data.isDirty());
    // Out-of-range slots are accepted: layer answers null, and removeLayer of slot 7 is expected
    // to do nothing.
    EXPECT_EQ(data.layer(4), nullptr);
    data.removeLayer(7);

    data.setLayer(VylVertexArrayData::SlotVertices, 3, GL_FLOAT, 2);
    VylPoint2F min(5, 5);
    VylPoint2F max(5, 5);
    // bounds works only on two-coordinate vertices. With three it answers -1 and still zeroes the
    // points it was given, so 5 becomes 0.
    EXPECT_EQ(data.bounds(&min, &max), -1) << "three coordinates";
    EXPECT_EQ(min.x(), 0.0f);
    EXPECT_EQ(max.y(), 0.0f);

    cJSON* json = jsontext::parse(R"({"indices": {"primitive_type": "GL_LINES"}})");
    // Indices without data give Read but no index buffer, and the earlier two-vertex layer no
    // longer counts. Loading therefore replaces the object's content rather than adding to it.
    EXPECT_EQ(data.fromJSON(json), VylVertexArrayData::Read);
    EXPECT_EQ(data.indices(), nullptr);
    EXPECT_EQ(data.vertexCount(), 0u) << "until a layer sets it";
    cJSON_Delete(json);

    data.setLayer(VylVertexArrayData::SlotTexCoords, 2, GL_FLOAT, 1);
    // clearLayers keeps the vertex count that the last layer set (1); only clearIndices brings it
    // back to 0.
    data.clearLayers();
    EXPECT_EQ(data.vertexCount(), 1u);
    data.clearIndices();
    EXPECT_EQ(data.vertexCount(), 0u);

    // 1e40 is past the float range, so each number is expected to clamp to plus or minus FLT_MAX.
    cJSON* huge = jsontext::parse(R"({"vertices": {"num_coords": 2, "data_type": "GL_FLOAT", "data": [1e40, -1e40]}})");
    ASSERT_EQ(data.fromJSON(huge), VylVertexArrayData::Read);
    EXPECT_EQ(layerValues<float>(data, 0), (std::vector<float>{FLT_MAX, -FLT_MAX}));
    cJSON_Delete(huge);
}

// Two triangles over the left half of a 16 x 16 view.
void leftHalf(VylVertexArrayData& data, bool withColors)
{
    // With the default identity matrices the corners span x from -1 to 0 over the whole height.
    // That covers pixel column 3 but not column 12 of the 16-pixel view.
    data.setLayer(VylVertexArrayData::SlotVertices, 2, GL_FLOAT, 4);
    const float corners[8] = {-1, -1, 0, -1, 0, 1, -1, 1};
    memcpy(data.layerData(0), corners, sizeof corners);
    if (withColors) {
        data.setLayer(VylVertexArrayData::SlotColors, 4, GL_UNSIGNED_BYTE, 4);
        uint8_t* colors = static_cast<uint8_t*>(data.layerData(2));
        // Red and alpha are set to 255. Green and blue are left as setLayer made them, which the
        // draw test expects to be 0.
        for (int i = 0; i < 4; ++i) {
            colors[i * 4] = 255;
            colors[i * 4 + 3] = 255;
        }
    }
    // Short indices here, unlike the unsigned ints that loading makes.
    data.setIndices(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT);
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    memcpy(data.indices(), indices, sizeof indices);
}

TEST(VylVertexArrayDataGL, DrawsItsTrianglesWithOnlyItsOwnArrays)
{
    GLContext gl(16, 16);
    VYL_REQUIRE_GL(gl);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    VylVertexArrayData colored;
    leftHalf(colored, true);
    colored.bind();
    colored.draw();
    unsigned char left[4] = {};
    unsigned char right[4] = {};
    // Pixel (3, 8) lies in the drawn left half and (12, 8) in the empty right half.
    gl.pixel(3, 8, left);
    gl.pixel(12, 8, right);
    EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(std::vector<int>(right, right + 3), (std::vector<int>{0, 0, 0}));

    // The next object has no colours: its bind turns the colour array off, so
    // the current colour is used, not the previous object's array.
    VylVertexArrayData plain;
    leftHalf(plain, false);
    glColor4f(0, 1, 0, 1);
    plain.bind();
    plain.draw();
    gl.pixel(3, 8, left);
    EXPECT_EQ(std::vector<int>(left, left + 3), (std::vector<int>{0, 255, 0}));
    // The bind of an object without colours or texture coordinates is expected to leave both the
    // colour array and texturing off.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    // A layer made for fewer vertices than the object now names is not handed to the GL.
    colored.setLayer(VylVertexArrayData::SlotNormals, 3, GL_FLOAT, 8);
    // The normals layer makes the object name eight vertices while the position layer holds four,
    // so bind is expected to leave the vertex array off.
    colored.bind();
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    // MaskAll turns off every array that bind may have enabled, so the normal array is off and no
    // GL error is left behind.
    colored.disableArrays(VylVertexArrayData::MaskAll);
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
