#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, AddInvokeRemove) {
    Event<int> event;
    std::vector<std::string> calls;
    const auto a = event.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.invoke(1);
    EXPECT_TRUE(event.remove(a));
    EXPECT_FALSE(event.remove(a));
    event(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2"));
    EXPECT_EQ(event.size(), 1u);
    EXPECT_EQ(event.add(nullptr), 0u);
}

// Changes during an invoke: a listener added then is called from the next invoke on, a listener
// removed then is not called any more, and a listener may remove itself.
TEST(EventTest, ChangesDuringInvoke) {
    Event<> event;
    std::vector<std::string> calls;
    Event<>::Id self = 0;
    Event<>::Id later = 0;
    self = event.add([&] {
        calls.push_back("self");
        event.remove(self);
        event.remove(later);
        event.add([&] { calls.push_back("added"); });
    });
    later = event.add([&] { calls.push_back("later"); });
    event.invoke();
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("self", "added"));
    event.clear();
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ClearDuringInvokeAndNestedInvoke) {
    Event<int> event;
    std::vector<int> calls;
    event.add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            event.invoke(1);
            event.clear();
        }
    });
    event.add([&](int depth) { calls.push_back(10 + depth); });
    event.invoke(0);
    EXPECT_THAT(calls, ElementsAre(0, 1, 11));
    EXPECT_TRUE(event.empty());
}

}  // namespace
}  // namespace engine
