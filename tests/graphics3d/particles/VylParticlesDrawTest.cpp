/*
 * Renders particle pools into a small offscreen GL context and reads single pixels back to check
 * each draw: quad size and colour from a layer's keys at each particle's age, which record ends on
 * top under each sorting mode, how texture frames are picked, which plane each shape faces, and
 * the GL state left by one pool's draw and by the system's drawAll. Most tests bring records to
 * life with place instead of emitting. The last test loads a pool from a file and lets an emitter
 * and system updates fill it. Every expected pixel follows from a particle's position and size in
 * the fixture's fixed orthographic view.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "graphics3d/VylCamera.h"
#include "graphics3d/VylCamera3D.h"
#include "graphics3d/particles/VylParticlesEmiter.h"
#include "graphics3d/particles/VylParticlesLayer.h"
#include "graphics3d/particles/VylParticlesPool.h"
#include "graphics3d/particles/VylParticlesSystem.h"
#include "graphics3d/textures/VylTexture.h"
#include "math/VylColor4F.h"
#include "math/VylFrustum.h"
#include "support/GLContext.h"
#include "support/TempFolder.h"
#include "tests/graphics3d/particles/ParticleFixtures.h"

using particlefixtures::place;

namespace {

// A 32 x 32 context looking at x and y from -4 to 4: 4 pixels a unit, the
// origin between pixels 15 and 16.
class VylParticlesDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        VYL_REQUIRE_GL(gl);
        // No current camera, and none made on demand.
        VylCamera::createDefault(VylCamera::KindNone, 0);
        // The depth range of -10 to 10 keeps the z values used here (from -1 to +1) inside the
        // view, so no quad is clipped.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-4, 4, -4, 4, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        clear();
    }
    void TearDown() override
    {
        // Runs again after each test so a camera set by one test cannot reach the next.
        VylCamera::createDefault(VylCamera::KindNone, 0);
        // The sort buffers are shared across pools. Freeing them lets
        // SortBuffersTooSmallDrawUnsorted see a capacity set only by its own update.
        VylParticlesSystem::destroyBuffers();
    }

    static void clear()
    {
        glClearColor(0, 0, 0, 1);
        // glClear only clears depth where the depth mask allows writes. A test that left the mask
        // off would otherwise keep stale depth values.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    std::vector<int> rgb(int x, int y) const
    {
        unsigned char rgba[4] = {};
        // Alpha is read but dropped, because the clear colour and every expected colour are
        // opaque.
        gl.pixel(x, y, rgba);
        return {rgba[0], rgba[1], rgba[2]};
    }

    // A registered pool of life 2 s with one layer that has no keys.
    static VylParticlesPool* makePool(int32_t records)
    {
        // The constructor's last two arguments give one layer and registration with the system,
        // which drawAll relies on in DrawAllDrawsEveryPoolAndRestoresDepthAndArrays.
        VylParticlesPool* pool = new VylParticlesPool(records, 1, true);
        pool->setLifeTime(false, 2.0f);
        pool->setShape(VylParticlesPool::ShapePlaneXY);
        return pool;
    }

    // Two colour keys: red at age 0, blue at age 2 (the pool's life).
    static void redToBlue(VylParticlesLayer* layer)
    {
        layer->setColorComponents(3);
        // An ASSERT inside a void helper returns only from this helper. The caller's test goes on.
        ASSERT_EQ(layer->setColorKeyCount(2), 0);
        // Three floats per key: key 0 is pure red and key 1 pure blue, so age 0 draws red and age
        // 2 draws blue.
        const float values[] = {1, 0, 0, 0, 0, 1};
        std::copy(values, values + 6, layer->colorValues());
    }

    GLContext gl{32, 32};
};

const std::vector<int> kBlack = {0, 0, 0};
const std::vector<int> kParticleWhite = {255, 255, 255};
const std::vector<int> kParticleRed = {255, 0, 0};
const std::vector<int> kParticleGreen = {0, 255, 0};
const std::vector<int> kParticleBlue = {0, 0, 255};

}  // namespace

TEST_F(VylParticlesDraw, ASingleSizeKeySetsTheQuadAndTheCurrentColourIsKept)
{
    VylRef<VylParticlesPool> pool(makePool(4));
    place(pool.get(), 2, 0, 0, 0);
    VylParticlesLayer* layer = pool->layer(0);
    // Size 2 spans x from -1 to 1, which is 8 pixels: columns 12 to 19. The probes check both
    // inside edges and the black columns just outside them.
    ASSERT_EQ(layer->setSizeKeyCount(1), 0);
    layer->sizeValues()[0] = 2.0f;
    // The layer has no colour keys, so the quad takes this current GL colour.
    glColor4f(0, 1, 0, 1);
    pool->draw();
    EXPECT_EQ(rgb(12, 16), kParticleGreen);
    EXPECT_EQ(rgb(19, 19), kParticleGreen);
    EXPECT_EQ(rgb(11, 16), kBlack);
    EXPECT_EQ(rgb(20, 16), kBlack);

    clear();
    // Without size keys the quad has side 1, from -0.5 to 0.5, so columns 14 to 17. The expected
    // colour is white, not the green set before the first draw.
    layer->clearSizeKeys();
    pool->draw();
    EXPECT_EQ(rgb(14, 16), kParticleWhite) << "no size key: side 1 in opaque white";
    EXPECT_EQ(rgb(17, 15), kParticleWhite);
    EXPECT_EQ(rgb(13, 16), kBlack);
    EXPECT_EQ(rgb(18, 16), kBlack);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VylParticlesDraw, ColourAndSizeKeysFollowEachParticlesAge)
{
    VylRef<VylParticlesPool> pool(makePool(4));
    VylParticlesLayer* layer = pool->layer(0);
    layer->setColorComponents(3);
    ASSERT_EQ(layer->setColorKeyCount(2), 0);  // black at 0 s, white at 2 s
    // Only key 0's three components are zeroed. Key 1 keeps its initial values, which the test
    // reads as white.
    std::fill(layer->colorValues(), layer->colorValues() + 3, 0.0f);
    ASSERT_EQ(layer->setSizeKeyCount(2), 0);  // side 1 at 0 s, 3 at 2 s
    // Size key 0 keeps its initial side of 1, as the comment on setSizeKeyCount expects.
    layer->sizeValues()[1] = 3.0f;
    // At age 1 the particle is halfway between the keys: grey 0.5 (about 128) and side 2. Centred
    // at x = -2 it covers x from -3 to -1, which is columns 4 to 11.
    place(pool.get(), 0, -2, 0, 0, 1.0f);  // grey 0.5, side 2
    // Age 3 is past the last key at 2 s, so it holds the last values: white, side 3. That covers x
    // from 0.5 to 3.5, which is columns 18 to 29.
    place(pool.get(), 1, 2, 0, 0, 3.0f);   // past the last key: white, side 3
    pool->draw();
    const std::vector<int> grey = rgb(8, 16);
    for (int c : grey) {
        EXPECT_NEAR(c, 128, 2);
    }
    // The quad's left edge pixel must match the centre pixel exactly, which shows one colour
    // across the whole quad.
    EXPECT_EQ(rgb(4, 16), grey);
    EXPECT_EQ(rgb(3, 16), kBlack);
    EXPECT_EQ(rgb(22, 16), kParticleWhite);
    EXPECT_EQ(rgb(29, 16), kParticleWhite);
    EXPECT_EQ(rgb(30, 16), kBlack);
}

TEST_F(VylParticlesDraw, SortingDecidesWhichParticleIsDrawnLast)
{
    // Record 0 is red at z = -1, record 1 blue at z = +1, both over the same
    // pixels, drawn opaque without depth test: the one drawn last shows.
    const double projection[16] = {0.25, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, -0.1, 0, 0, 0, 0, 1};
    // This view matrix negates x and z, so the camera looks toward +z. From z = -5, red at z = -1
    // is 4 away and blue at z = +1 is 6 away. The farther blue is drawn first and red ends on top.
    const double facingBack[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    struct Case {
        const char* what;
        uint8_t sorting;
        int camera;  // 0 none, 1 a 2D camera, 2 a 3D camera at z = -5 looking toward +z
        bool bothAtZero;
        std::vector<int> shown;
    } cases[] = {
        {"no sorting draws in record order", VylParticlesPool::SortDisabled, 0, false, kParticleBlue},
        {"largest z first", VylParticlesPool::SortAxisZ, 0, false, kParticleRed},
        {"equal keys keep record order", VylParticlesPool::SortAxisZ, 0, true, kParticleBlue},
        {"camera distance without a camera", VylParticlesPool::SortCameraDistance, 0, false, kParticleBlue},
        {"camera distance under a 2D camera", VylParticlesPool::SortCameraDistance, 1, false, kParticleBlue},
        {"distance to the near plane", VylParticlesPool::SortCameraDistance, 2, false, kParticleRed},
        {"distance to the camera on z", VylParticlesPool::SortCameraDistanceZ, 2, false, kParticleRed},
    };
    VylRef<VylParticlesPool> pool(makePool(2));
    VylParticlesLayer* layer = pool->layer(0);
    redToBlue(layer);
    // With the depth test off and no blending, draw order alone decides the pixel.
    layer->setDepthTest(false);
    layer->setBlending(VylBlending::None);
    VylParticlesSystem system;
    for (const Case& c : cases) {
        clear();
        // The ages pick the colour through redToBlue: record 0 at age 0 is red and record 1 at age
        // 2 is blue.
        place(pool.get(), 0, 0, 0, c.bothAtZero ? 0.0f : -1.0f, 0.0f);
        place(pool.get(), 1, 0, 0, c.bothAtZero ? 0.0f : 1.0f, 2.0f);
        pool->setSortingType(c.sorting);
        if (c.camera == 1) {
            // The VylRef temporary is released at the end of this statement. The case then runs on
            // whatever hold setCurrent keeps.
            VylCamera::setCurrent(VylRef<VylCamera>(new VylCamera()).get());
        } else if (c.camera == 2) {
            VylRef<VylCamera3D> camera(new VylCamera3D(VylCamera3D::ViewFrustum));
            camera->setPositionZ(-5.0f);
            camera->viewFrustum()->updateFromMatrices(projection, facingBack);
            VylCamera::setCurrent(camera.get());
        }
        // The sort is expected to take effect through this update before drawing. A zero time step
        // leaves ages and positions where place put them.
        system.update(nullptr, 0.0);
        pool->draw();
        EXPECT_EQ(rgb(16, 16), c.shown) << c.what;
        // Leaves the next case with no current camera, which the cases with camera 0 require.
        VylCamera::releaseCurrent();
    }
}

TEST_F(VylParticlesDraw, SortBuffersTooSmallDrawUnsorted)
{
    VylParticlesSystem system;
    VylRef<VylParticlesPool> pool(makePool(2));
    VylParticlesLayer* layer = pool->layer(0);
    redToBlue(layer);
    layer->setBlending(VylBlending::None);
    layer->setDepthTest(false);
    pool->setSortingType(VylParticlesPool::SortAxisZ);
    system.update(nullptr, 0.0);
    // This update sized the shared sort buffers to the pool's 2 records.
    ASSERT_EQ(VylParticlesSystem::sortCapacity(), 2);
    // The capacity grows and the pool draws before any update resized the buffers.
    pool->setMaxParticles(400);
    for (int32_t i = 0; i < 400; ++i) {
        // Record 0 sits alone at z = 1. Only record 399 has age 2, so it is the only blue one. In
        // record order it is drawn last.
        place(pool.get(), i, 0, 0, i == 0 ? 1.0f : -1.0f, i == 399 ? 2.0f : 0.0f);
    }
    // The pool now holds 400 records but the buffers still hold 2, so this draw must not sort with
    // them and must raise no GL error.
    pool->draw();
    EXPECT_EQ(rgb(16, 16), kParticleBlue) << "record order: the last record shows";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VylParticlesDraw, OnlyTheParticlesWrittenAreDrawn)
{
    VylRef<VylParticlesPool> pool(makePool(8));
    place(pool.get(), 5, 0, 0, 0);
    // Together with place's increment the count becomes 7 while only record 5 is alive. The draw
    // must skip the dead records, and the far corner pixel stays black.
    pool->addLiveCount(6);  // a count that says more than the records that live
    pool->draw();
    EXPECT_EQ(rgb(16, 16), kParticleWhite);
    EXPECT_EQ(rgb(2, 2), kBlack);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VylParticlesDraw, TextureKeysPickFramesAndWithoutAGridTheWholeTexture)
{
    // An 8 x 8 texture: red on the left half, blue on the right.
    VylTexture* texture = nullptr;
    ASSERT_EQ(VylTexture::createBlank("particles-halves", &texture, 0, 0, 8, 8, VylTexture::FormatRGBA), 0);
    const VylColor4F red(1, 0, 0, 1);
    const VylColor4F blue(0, 0, 1, 1);
    for (uint32_t y = 0; y < 8; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            // Columns 0 to 3 are red and columns 4 to 7 are blue, so each half of the texture is
            // one colour.
            texture->setPixelColor(x, y, x < 4 ? &red : &blue);
        }
    }
    VylRef<VylParticlesPool> pool(makePool(1));
    pool->setTexture(texture);
    // This drops the test's own hold on the texture. The draws below rely on the pool's hold.
    VylObject::releaseObject(texture);
    VylParticlesLayer* layer = pool->layer(0);
    ASSERT_EQ(layer->setSizeKeyCount(1), 0);
    // At 2 pixels a texel, the quad spans columns 8 to 23 and the two halves meet between columns
    // 15 and 16. Column 11 samples the left half and column 20 the right half.
    layer->sizeValues()[0] = 4.0f;  // 16 pixels, 2 a texel
    ASSERT_EQ(layer->setTextureKeyCount(1), 0);
    place(pool.get(), 0, 0, 0, 0);
    glColor4f(1, 1, 1, 1);

    struct Case {
        const char* what;
        uint16_t columns;  // 0: no grid
        uint16_t key;
        std::vector<int> left, right;
    } cases[] = {
        {"no grid: the whole texture", 0, 3, kParticleRed, kParticleBlue},
        {"first frame of two", 2, 0, kParticleRed, kParticleRed},
        {"second frame of two", 2, 1, kParticleBlue, kParticleBlue},
        {"a key past the frames: the last frame", 2, 7, kParticleBlue, kParticleBlue},
    };
    for (const Case& c : cases) {
        clear();
        if (c.columns > 0) {
            // A grid of two columns and one row makes frame 0 the red half and frame 1 the blue
            // half. With no grid, the key value is ignored.
            ASSERT_EQ(pool->setTextureFramesMatrix(c.columns, 1), 0);
        } else {
            pool->clearTextureFrames();
        }
        // Key 7 is past both frames and is expected to clamp to the last frame, blue.
        layer->textureValues()[0] = c.key;
        pool->draw();
        EXPECT_EQ(rgb(11, 16), c.left) << c.what;
        EXPECT_EQ(rgb(20, 16), c.right) << c.what;
    }
    // Textured draws leave GL_TEXTURE_2D enabled. The untextured draw below must turn it off
    // again.
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

    // Without texture keys the layer draws untextured.
    clear();
    layer->clearTextureKeys();
    pool->draw();
    EXPECT_EQ(rgb(11, 16), kParticleWhite);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VylParticlesDraw, ShapesFaceTheirPlanesOrTheCamera)
{
    struct Case {
        uint8_t shape;
        bool visible;
    } cases[] = {
        {VylParticlesPool::ShapePlaneBillboard, true}, {VylParticlesPool::ShapePlaneXY, false},
        {VylParticlesPool::ShapePlaneZY, true},        {VylParticlesPool::ShapePlaneXZ, false},
        {VylParticlesPool::ShapePoint, false},         {VylParticlesPool::ShapeObject3D, false},
    };
    VylRef<VylParticlesPool> pool(makePool(1));
    place(pool.get(), 0, 0, 0, 0);
    // The view turned a quarter round y: the z-y plane faces the camera.
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    for (const Case& c : cases) {
        clear();
        pool->setShape(c.shape);
        // The x-y and x-z planes are seen edge-on, so they must leave the centre pixel black.
        // Point and object shapes also leave it black.
        pool->draw();
        EXPECT_EQ(rgb(16, 16), c.visible ? kParticleWhite : kBlack) << VylParticlesPool::shapeName(c.shape);
    }
}

TEST_F(VylParticlesDraw, ADisabledLayerDrawsNothingAndTouchesNoState)
{
    VylRef<VylParticlesPool> pool(makePool(1));
    place(pool.get(), 0, 0, 0, 0);
    pool->layer(0)->setDisabled(true);
    // Each state set here is the opposite of a value a normal draw would leave, so any change by
    // the disabled layer shows up in the checks.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glEnableClientState(GL_COLOR_ARRAY);
    pool->draw();
    EXPECT_EQ(rgb(16, 16), kBlack);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_FALSE);
    // Restores the client state this test turned on so the GL context is left as the fixture found
    // it.
    glDisableClientState(GL_COLOR_ARRAY);
}

TEST_F(VylParticlesDraw, DrawAllDrawsEveryPoolAndRestoresDepthAndArrays)
{
    VylRef<VylParticlesPool> left(makePool(1));
    VylRef<VylParticlesPool> right(makePool(1));
    place(left.get(), 0, -2, 0, 0);
    place(right.get(), 0, 2, 0, 0);
    // The right pool is drawn at age 0 of redToBlue, so it is red. The left pool has no colour
    // keys and shows white.
    redToBlue(right->layer(0));  // per-vertex colours leave the colour array on
    right->layer(0)->setDepthTest(false);
    // Both pools come from makePool and are registered, so drawAll reaches both without any
    // explicit call on either pool.
    VylParticlesSystem::drawAll();
    EXPECT_EQ(rgb(8, 16), kParticleWhite);
    EXPECT_EQ(rgb(24, 16), kParticleRed);
    // Whatever each layer turned on or off while drawing, drawAll must leave the depth test on,
    // depth writes on, and the colour and texture coordinate arrays off.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

TEST_F(VylParticlesDraw, ALoadedPoolEmitsSimulatesAndDrawsUntilItsParticlesDie)
{
    TempFolder folder;
    ASSERT_TRUE(folder.write("puff.vpa", R"({"max_num_particles": 20, "life_time": 0.5, "particles_per_sec": 8,
        "spread": 0, "shape_type": "plane_xy", "update_freq": 8,
        "layer_1": {"size_keys": [2], "size_key_times": [0], "color_keys_rgb": [0, 1, 0], "color_key_times": [0]}})"));
    VylParticlesSystem system;
    VylRef<VylParticlesPool> pool(new VylParticlesPool());
    // With update_freq 8 the pool steps every 0.125 s. At 8 particles a second, each step adds
    // exactly one particle.
    ASSERT_EQ(pool->loadFromFile(folder.file("puff.vpa").c_str()), 0);
    VylRef<VylParticlesEmiterPoint> emitter(new VylParticlesEmiterPoint());
    emitter->setPool(pool.get());
    emitter->setPosition(VylPoint3F(-2, 0, 0));
    // Emission starts only after start. The emitter is attached and placed before it.
    pool->start();
    // Ten frames of 0.0625 s: a step of 0.125 s every second frame, one
    // particle a step; a particle lives four steps.
    for (int frame = 0; frame < 10; ++frame) {
        system.update(nullptr, 0.0625);
    }
    // After 10 frames there have been 5 steps and 5 particles born. The first has lived the four
    // steps of 0.5 s and died, which leaves 4.
    EXPECT_EQ(pool->liveCount(), 4);
    VylParticlesSystem::drawAll();
    // The particles are not moved from the emitter at x = -2, so column 8 is green and the mirror
    // point at +2 stays black.
    EXPECT_EQ(rgb(8, 16), kParticleGreen);
    EXPECT_EQ(rgb(24, 16), kBlack);

    pool->stop();
    // Six frames give three more steps with no new particles. The three oldest die and the one
    // born last lives on.
    for (int frame = 0; frame < 6; ++frame) {
        system.update(nullptr, 0.0625);
    }
    EXPECT_EQ(pool->liveCount(), 1) << "the youngest particle lives on for a step";
    system.update(nullptr, 0.0625);
    // The second of these two frames completes a step, which ends the last particle's life.
    system.update(nullptr, 0.0625);
    EXPECT_EQ(pool->liveCount(), 0);
    clear();
    VylParticlesSystem::drawAll();
    EXPECT_EQ(rgb(8, 16), kBlack);
}
