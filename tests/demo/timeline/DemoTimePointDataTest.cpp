/*
 * Checks that DemoTimePointData owns the object it holds: setting a new object deletes the one
 * held before, setting the same pointer again keeps it, and releasing the payload deletes the held
 * object. Counted reports each destruction through a shared counter.
 */
#include <gtest/gtest.h>

#include "demo/timeline/DemoTimePointData.h"

namespace {

// Counts its own destructions.
class Counted : public VylObject {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

}  // namespace

TEST(DemoTimePointDataTest, TheHeldObjectIsDeletedWithThePayload)
{
    int destroyed = 0;
    // Releasing a payload that holds no object must also work.
    VylObject::releaseObject(new DemoTimePointData());

    DemoTimePointData* data = new DemoTimePointData();
    EXPECT_EQ(data->object(), nullptr);
    Counted* first = new Counted(&destroyed);
    data->setObject(first);
    data->setObject(first);
    EXPECT_EQ(destroyed, 0) << "the same object again changes nothing";
    data->setObject(new Counted(&destroyed));
    EXPECT_EQ(destroyed, 1) << "the object held before is deleted";
    VylObject::releaseObject(data);
    EXPECT_EQ(destroyed, 2);
}
