/*
 * Tests the room part (state 6). Its scene must gain a mirrored copy of each object tagged above
 * 99, ordered -5 and sorted to the front of the object list. A credit integer action routed to the
 * part shows ten credit sprites cut from one texture, each sliding across the screen and fading
 * before it hides. The second test also calls showCredit with out-of-range values and expects
 * nothing to appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "GeneratedShow.h"
#include "core/VylMessageIds.h"
#include "demo/parts/Room.h"
#include "graphics3d/objects/VylObject3D.h"
#include "ui/sprites/VylSprite2D.h"

namespace {

using RoomTest = GeneratedShowTest;

TEST_F(RoomTest, MainObjectsGetMirroredCopiesDrawnFirst)
{
    Room* room = startPart<Room>(6);
    ASSERT_NE(room, nullptr);
    VylScene3D* scene = room->scene();
    ASSERT_NE(scene, nullptr);
    uint32_t mains = 0;
    uint32_t copies = 0;
    for (uint32_t i = 0; i < scene->objectCount(); ++i) {
        const VylObject3D* object = scene->objectAt(i);
        // Objects not ordered -5 are originals, and those tagged above 99 count as mains.
        if (object->order() != -5) {
            mains += object->tag() > 99;
            continue;
        }
        // Each copy's index must equal the number of copies seen so far, so all copies form one
        // unbroken run starting at index 0.
        EXPECT_EQ(i, copies) << "the copies are sorted to the front";
        ++copies;
        EXPECT_FLOAT_EQ(object->scaleY(), -1.0f) << "mirrored in y";
        EXPECT_GT(object->tag(), 99u);
        bool original = false;
        for (uint32_t j = 0; j < scene->objectCount(); ++j) {
            const VylObject3D* other = scene->objectAt(j);
            // An original matches when its order is 0 and its tag and its exact x position are the
            // same as the copy's.
            original = original || (other->order() == 0 && other->tag() == object->tag() &&
                                    other->positionX() == object->positionX());
        }
        EXPECT_TRUE(original) << "a copy of the object tagged " << object->tag();
        // Unnamed copies skip the name check.
        if (object->name()) {
            const std::string name = object->name();
            // Requiring more than five characters leaves text before the five-character " copy"
            // suffix that substr takes.
            ASSERT_GT(name.size(), 5u);
            EXPECT_EQ(name.substr(name.size() - 5), " copy");
        }
    }
    EXPECT_GT(mains, 0u);
    EXPECT_EQ(copies, mains) << "one copy per object tagged above 99";
}

TEST_F(RoomTest, CreditsSlideAndFadeAsTheSceneCallsThem)
{
    Room* room = startPart<Room>(6);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(routedToPart(room, room->scene(), "credit", VylMessageId::IntProperty));
    VylSprite2D* first = room->credit(0);
    VylSprite2D* last = room->credit(9);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // Index 9 is valid and 10 is not, so credits run from 0 to 9.
    EXPECT_EQ(room->credit(10), nullptr);
    ASSERT_NE(first->texture(), nullptr);
    // Areas by pixels of the loaded credits texture, y up from its bottom row.
    const float w = float(first->texture()->width());
    const float h = float(first->texture()->height());
    EXPECT_FLOAT_EQ(first->texCoordU(VylSprite::TopLeft), 0.0f);
    // Pixel positions are divided by the texture's size to get coordinates; on a texture 1024
    // pixels high, 512 gives 0.5. The first credit spans u 0 to 384 pixels and v 384 to 512.
    EXPECT_FLOAT_EQ(first->texCoordV(VylSprite::TopLeft), 512.0f / h);
    EXPECT_FLOAT_EQ(first->texCoordU(VylSprite::BottomRight), 384.0f / w);
    EXPECT_FLOAT_EQ(first->texCoordV(VylSprite::BottomRight), 384.0f / h);
    // The last one is a vertical strip shown turned.
    EXPECT_FLOAT_EQ(last->texCoordU(VylSprite::TopLeft), 1024.0f / w);
    EXPECT_FLOAT_EQ(last->texCoordV(VylSprite::TopRight), 128.0f / h);
    // The top-left u of 1024 pixels lies above the bottom-right u of 896, so u runs backwards
    // across the sprite.
    EXPECT_FLOAT_EQ(last->texCoordU(VylSprite::BottomRight), 896.0f / w);
    for (int32_t i = 0; i < Room::kCreditCount; ++i) {
        EXPECT_TRUE(room->credit(i)->isHidden()) << i;
    }

    // The scene's first key (-1) shows nothing; credit 0 comes at 0.8 s.
    run(0.5, 0.05);
    EXPECT_TRUE(first->isHidden());
    run(0.4, 0.05);
    EXPECT_FALSE(first->isHidden());
    EXPECT_NEAR(first->x(), 0.04f, 0.02f) << "credit 0 slides from the left";
    // At 2.55 s alpha peaks near 1.15, above 1, and x sits midway along the slide from 0.04 to
    // 0.55.
    run(1.65, 0.05);
    EXPECT_NEAR(first->colorAt(0)->alpha(), 1.15f, 0.05f) << "the peak half way";
    EXPECT_NEAR(first->x(), (0.04f + 0.55f) / 2.0f, 0.02f);
    // At 4.35 s the first credit's slide has ended. Credit 1 has started at the right-hand end,
    // 0.55.
    run(1.8, 0.05);
    EXPECT_TRUE(first->isHidden()) << "hidden when its slide ends";
    EXPECT_NEAR(first->colorAt(0)->alpha(), 0.0f, 0.03f);
    EXPECT_FALSE(room->credit(1)->isHidden());
    EXPECT_NEAR(room->credit(1)->x(), 0.55f, 0.02f) << "credit 1 slides from the right";

    for (int32_t value : {-1, 10, 1000}) {
        // Called directly, without the scene, with values below 0, equal to the credit count, and
        // far beyond it.
        room->showCredit(value);
    }
    for (int32_t i = 2; i < Room::kCreditCount; ++i) {
        EXPECT_TRUE(room->credit(i)->isHidden()) << i;
    }
}

}  // namespace
