#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenManager.h"

// A fresh manager installed as the current one, and a float target that records every write.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::TweenManager::setCurrent(&mManager); }
    void TearDown() override { engine::TweenManager::setCurrent(nullptr); }

    engine::Tween floatTo(float end, float duration) {
        return engine::Tween::to([this] { return mValue; },
                                 [this](float v) {
                                     mValue = v;
                                     mWrites.push_back(v);
                                 },
                                 end, duration);
    }

    engine::TweenManager mManager;
    float mValue = 0.0f;
    std::vector<float> mWrites;
};
