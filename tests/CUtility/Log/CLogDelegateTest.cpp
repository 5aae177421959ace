/*
 * Checks the set of listeners that receives each logged text: order of calls, removal by id,
 * changes made during a notification, and use from several threads. The set is static and shared
 * by the tests, and the listeners refer to locals of a test body. The fixture therefore clears it
 * before and after each test, or a later log call could reach a listener whose locals are gone.
 */
#include "Assets/Scripts/CUtility/Log/CLogDelegate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Assets::Scripts::CUtility::Log::CLogDelegate;

namespace {

class CLogDelegateTest : public testing::Test {
protected:
    void SetUp() override { CLogDelegate::S_OnEventLog.clear(); }
    void TearDown() override { CLogDelegate::S_OnEventLog.clear(); }
};

}  // namespace

TEST_F(CLogDelegateTest, NoListenerDoesNothing) {
    EXPECT_EQ(CLogDelegate::S_OnEventLog.count(), 0u);
    EXPECT_NO_THROW(CLogDelegate::log("nobody"));
}

TEST_F(CLogDelegateTest, ListenersReceiveTheTextInTheOrderAdded) {
    std::vector<std::string> calls;
    // The += gives back the listener's id, which must be kept to remove it later, since lambdas
    // cannot be compared.
    const auto first = CLogDelegate::S_OnEventLog +=
        [&](std::string_view p) { calls.push_back("1:" + std::string(p)); };
    CLogDelegate::S_OnEventLog += [&](std::string_view p) { calls.push_back("2:" + std::string(p)); };
    CLogDelegate::log("hello");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:hello", "2:hello"}));

    EXPECT_TRUE(CLogDelegate::S_OnEventLog -= first);
    EXPECT_FALSE(CLogDelegate::S_OnEventLog.remove(first));
    calls.clear();
    CLogDelegate::log("again");
    EXPECT_EQ(calls, (std::vector<std::string>{"2:again"}));

    // An empty listener is not stored and gets the id 0, so the count stays at 1.
    EXPECT_EQ(CLogDelegate::S_OnEventLog.add({}), 0u);
    EXPECT_EQ(CLogDelegate::S_OnEventLog.count(), 1u);
}

TEST_F(CLogDelegateTest, ListenersMayChangeTheSetDuringANotification) {
    std::vector<std::string> calls;
    // Declared before the listener that captures it by reference. The id is only known once add
    // returns, which is early enough because the listener first runs at the log call below.
    CLogDelegate::ListenerId self = 0;
    // The listener goes on using its captures after removing itself, so it has to stay alive until
    // it returns. During "a" the new listener is not called yet; for "b" it comes after "other"
    // because it was added later.
    self = CLogDelegate::S_OnEventLog.add([&](std::string_view p) {
        calls.push_back("self:" + std::string(p));
        CLogDelegate::S_OnEventLog.remove(self);
        CLogDelegate::S_OnEventLog.add(
            [&](std::string_view q) { calls.push_back("late:" + std::string(q)); });
    });
    CLogDelegate::S_OnEventLog.add([&](std::string_view p) { calls.push_back("other:" + std::string(p)); });

    CLogDelegate::log("a");  // runs over the set as it was when it began
    CLogDelegate::log("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"self:a", "other:a", "other:b", "late:b"}));
}

// Four threads add and remove their own listeners while a fifth logs 500 times. The stable
// listener must get each text exactly once, and it alone must remain at the end.
TEST_F(CLogDelegateTest, ConcurrentAddsRemovesAndLogsKeepTheSetWhole) {
    std::atomic<int> received{0};
    const auto stable = CLogDelegate::S_OnEventLog.add([&](std::string_view) { ++received; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                const auto id = CLogDelegate::S_OnEventLog.add([](std::string_view) {});
                CLogDelegate::S_OnEventLog.remove(id);
            }
        });
    }
    threads.emplace_back([] {
        for (int i = 0; i < 500; ++i) {
            CLogDelegate::log("x");
        }
    });
    // Joining comes before the count is read, and a std::thread destroyed without it would end the
    // program.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(received.load(), 500);
    EXPECT_EQ(CLogDelegate::S_OnEventLog.count(), 1u);
    EXPECT_TRUE(CLogDelegate::S_OnEventLog.remove(stable));
}
