/*
 * Checks the pool for a single class: idle objects wait in a list, the one returned earliest goes
 * out first, and getNewObject runs when the list is empty. BulletPool numbers its creations, which
 * lets the tests tell a reused object from a new one. The last test shares one pool between four
 * threads and relies on the pool's own locking.
 */
#include "Assets/Scripts/CUtility/Collections/CPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

using Assets::Scripts::CUtility::Collections::CList;
using Assets::Scripts::CUtility::Collections::CPool;
using Assets::Scripts::CUtility::Log::CDebugMode;

namespace {

struct Bullet {
    int mSerial = 0;
};

class BulletPool : public CPool<Bullet> {
public:
    int mMade = 0;
    std::size_t mIdleSeenWhenMaking = 0;
    using CPool<Bullet>::ListUseable;

protected:
    std::shared_ptr<Bullet> getNewObject() override {
        mIdleSeenWhenMaking = ListUseable().size();  // the pool's lock is held here
        auto bullet = std::make_shared<Bullet>();
        // A plain int is enough because the pool's lock covers this call; the threaded test would
        // otherwise race on it.
        bullet->mSerial = ++mMade;
        return bullet;
    }
};

}  // namespace

TEST(CPool, MakesNewObjectsUntilOneComesBack) {
    BulletPool pool;
    const auto a = pool.getFromPool();
    const auto b = pool.getFromPool();
    EXPECT_EQ(pool.mMade, 2);
    EXPECT_NE(a, b);

    pool.backToPool(b);
    pool.backToPool(a);
    EXPECT_EQ(pool.ListUseable(), (CList<std::shared_ptr<Bullet>>{b, a}));
    EXPECT_EQ(pool.getFromPool(), b);  // the first idle object
    EXPECT_EQ(pool.getFromPool(), a);
    EXPECT_EQ(pool.mMade, 2);
    EXPECT_EQ(pool.getFromPool()->mSerial, 3);

    pool.backToPool(a);
    pool.clear();
    EXPECT_TRUE(pool.ListUseable().empty());
    // clear dropped the idle a, and bullet 3 was never returned, so a fourth object is made.
    EXPECT_EQ(pool.getFromPool()->mSerial, 4);
}

TEST(CPool, AnAbsentObjectIsReportedAndNeverHandedOut) {
    BulletPool pool;
    testing::internal::CaptureStderr();
    pool.backToPool(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "object cannot be null.\n");
    EXPECT_TRUE(pool.ListUseable().empty());
    EXPECT_NE(pool.getFromPool(), nullptr);

    CDebugMode::setIsThrowDevelopNewError(true);
    testing::internal::CaptureStderr();
    EXPECT_THROW(pool.backToPool(nullptr), std::logic_error);
    testing::internal::GetCapturedStderr();
    CDebugMode::setIsThrowDevelopNewError(false);
    EXPECT_TRUE(pool.ListUseable().empty());
}

// Each thread holds at most two objects at a time, so four threads need at most 8. All of them are
// returned in the end, so the idle list must hold every object made, each exactly once.
TEST(CPool, SharedBetweenThreadsNoObjectIsHandedOutTwice) {
    BulletPool pool;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one appends to its own inner vector and the outer
    // one is not resized under them.
    std::vector<std::vector<Bullet*>> held(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&pool, &held, t] {
            for (int i = 0; i < 300; ++i) {
                auto first = pool.getFromPool();
                auto second = pool.getFromPool();
                // Read before the move below, which leaves first empty.
                held[static_cast<std::size_t>(t)].push_back(first.get());
                pool.backToPool(std::move(first));
                pool.backToPool(std::move(second));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto idle = pool.ListUseable();
    EXPECT_EQ(idle.getCount(), pool.mMade);
    EXPECT_LE(pool.mMade, 8);
    for (const auto& object : idle) {
        EXPECT_EQ(std::count(idle.begin(), idle.end(), object), 1);
    }
}
