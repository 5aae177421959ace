#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

RuntimeOptions quiet() {
    RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

// Each runtime has its own screen: what one set goes with it.
TEST(ScreenTest, EachRuntimeStartsAtTheDefaults) {
    for (int round = 0; round < 3; ++round) {
        Runtime runtime(quiet());
        EXPECT_EQ(Screen::width(), Screen::kDefaultWidth) << round;
        EXPECT_EQ(Screen::height(), Screen::kDefaultHeight) << round;
        Screen::setResolution(1080 + round, 1920);
        Screen::setDpi(320.0f);
        EXPECT_EQ(Screen::width(), 1080 + round);
        EXPECT_FLOAT_EQ(Screen::dpi(), 320.0f);
    }
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth) << "no runtime";
}

}  // namespace
}  // namespace engine
