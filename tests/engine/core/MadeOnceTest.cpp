/*
 * Checks a store that holds a generator for each name, runs it when the value is needed and then
 * hands out the same pointer again. set installs or replaces a generator, prepare starts work on
 * names ahead of time, and get returns the value, or null when there is none. Counters inside the
 * generators show how often they ran.
 */
#include "engine/core/MadeOnce.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

TEST(MadeOnceTest, EachValueIsMadeOnceAndKeptUntilItsGeneratorIsReplaced) {
    MadeOnce<int> made;
    int calls = 0;
    made.set("a", [&calls] { return ++calls; });
    std::string error;
    const auto first = made.get("a", error);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(made.get("a", error), first) << "kept, not made again";
    // calls is 1 here, so the new generator gives 10 * 2 = 20, while a value kept from before
    // would still be 1.
    made.set("a", [&calls] { return 10 * ++calls; });
    EXPECT_EQ(*made.get("a", error), 20) << "a new generator makes it anew";
    EXPECT_EQ(made.get("none", error), nullptr);
    // A null generator removes the name.
    made.set("a", nullptr);
    EXPECT_FALSE(made.has("a"));
}

TEST(MadeOnceTest, PreparedValuesAreMadeOnWorkersAndWaitedFor) {
    MadeOnce<std::vector<int>> made;
    std::atomic<int> calls{0};
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("n" + std::to_string(i));
        // i is captured by value, as a worker may run this after the loop has moved on.
        made.set(names.back(), [&calls, i] {
            ++calls;
            return std::vector<int>(1000, i);
        });
    }
    made.prepare(names);
    std::string error;
    for (int i = 39; i >= 0; --i) {
        const auto value = made.get(names[static_cast<std::size_t>(i)], error);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->back(), i);
    }
    EXPECT_EQ(calls.load(), 40) << "each made once, by a worker or on asking";
}

TEST(MadeOnceTest, AGeneratorThatThrowsKeepsNothingAndRunsAgain) {
    MadeOnce<int> made;
    std::atomic<int> calls{0};
    made.set("bad", [&calls]() -> int {
        ++calls;
        throw std::runtime_error("no paint");
    });
    made.prepare({"bad"});
    std::string error;
    EXPECT_EQ(made.get("bad", error), nullptr);
    EXPECT_EQ(error, "no paint");
    EXPECT_EQ(made.get("bad", error), nullptr);
    // Only the lower bound is fixed, since a run on a worker may add to those made by the two get
    // calls.
    EXPECT_GE(calls.load(), 2);
}

TEST(MadeOnceTest, OnOneProcessorTheAskingThreadMakesWhatItNeeds) {
    // Run on one processor, as under taskset -c N: workers would only take turns with this thread.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usableProcessors(), 1u);
    MadeOnce<std::thread::id> made;
    made.set("a", [] { return std::this_thread::get_id(); });
    made.prepare({"a"});
    std::string error;
    const auto maker = made.get("a", error);
    // The old mask goes back before the checks, because a failing ASSERT leaves the test at once
    // and would keep later tests on one processor.
    sched_setaffinity(0, sizeof all, &all);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(*maker, std::this_thread::get_id());
}

}  // namespace
}  // namespace engine::test
