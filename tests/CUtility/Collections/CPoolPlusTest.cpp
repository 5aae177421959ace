/*
 * Checks a pool that keeps idle objects of several classes under one base and hands them out by
 * std::type_index. A request takes the earliest returned object whose dynamic type is exactly the
 * one asked for, and falls back on the getNewObject override when there is none. ShotPool records
 * each creation in mMade, so its length tells reuse from construction.
 */
#include "Assets/Scripts/CUtility/Collections/CPoolPlus.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

using Assets::Scripts::CUtility::Collections::CPoolPlus;

namespace {

struct Shot {
    // A virtual function makes Shot polymorphic; without one, typeid on a Shot reference would
    // give Shot instead of the derived class.
    virtual ~Shot() = default;
    int mSerial = 0;
};
struct Laser : Shot {};
struct Missile : Shot {};
struct HomingMissile : Missile {};

class ShotPool : public CPoolPlus<Shot> {
public:
    std::vector<std::type_index> mMade;

protected:
    std::shared_ptr<Shot> getNewObject(std::type_index pType) override {
        mMade.push_back(pType);
        std::shared_ptr<Shot> shot;
        if (pType == typeid(Laser)) {
            shot = std::make_shared<Laser>();
        } else if (pType == typeid(HomingMissile)) {
            shot = std::make_shared<HomingMissile>();
        } else {
            shot = std::make_shared<Missile>();
        }
        // The type was pushed above, so serials start at 1.
        shot->mSerial = static_cast<int>(mMade.size());
        return shot;
    }
};

}  // namespace

TEST(CPoolPlus, TakesTheFirstIdleObjectOfExactlyTheClass) {
    ShotPool pool;
    const auto laser = pool.getFromPool(typeid(Laser));
    const auto homing = pool.getFromPool(typeid(HomingMissile));
    const auto missile1 = pool.getFromPool(typeid(Missile));
    const auto missile2 = pool.getFromPool(typeid(Missile));
    pool.backToPool(laser);
    // Returned ahead of missile1, so a match that accepted derived classes would hand out this one
    // first.
    pool.backToPool(homing);
    pool.backToPool(missile1);
    pool.backToPool(missile2);
    ASSERT_EQ(pool.mMade.size(), 4u);

    EXPECT_EQ(pool.getFromPool(typeid(Missile)), missile1);  // a derived class does not count
    EXPECT_EQ(pool.getFromPool(typeid(Missile)), missile2);
    EXPECT_EQ(pool.getFromPool(typeid(Laser)), laser);
    EXPECT_EQ(pool.mMade.size(), 4u);

    // The only laser is already out and just homing is idle, so a fifth object has to be made.
    const auto fresh = pool.getFromPool(typeid(Laser));
    EXPECT_EQ(pool.mMade.size(), 5u);
    EXPECT_EQ(std::type_index(typeid(*fresh)), std::type_index(typeid(Laser)));
    EXPECT_EQ(pool.getFromPool(typeid(HomingMissile)), homing);
}

TEST(CPoolPlus, NoPoolBypassesIdleObjectsAndAbsentObjectsAreNotKept) {
    ShotPool pool;
    const auto laser = pool.getFromPool(typeid(Laser));
    pool.backToPool(laser);
    const auto extra = pool.getNewObject_NoPool(typeid(Laser));
    EXPECT_NE(extra, laser);
    EXPECT_EQ(pool.mMade.size(), 2u);

    testing::internal::CaptureStderr();
    pool.backToPool(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "object cannot be null.\n");
    EXPECT_EQ(pool.getFromPool(typeid(Laser)), laser);
    EXPECT_NE(pool.getFromPool(typeid(Laser)), nullptr);

    pool.backToPool(laser);
    pool.clear();
    // This test still owns laser, so its address cannot be reused and a different pointer proves a
    // new object.
    EXPECT_NE(pool.getFromPool(typeid(Laser)), laser);
}
