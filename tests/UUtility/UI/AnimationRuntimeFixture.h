/*
 * Gives animation tests a runtime whose time moves in fixed steps, sprites that can be told apart,
 * and a record of what was logged. A test makes a list of sprites, steps the runtime, and uses
 * indexOf to turn the sprite on show into a frame number.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

namespace Assets::Scripts::UUtility::test {

// A headless runtime with frames of 0.1 s, the engine log collected, and numbered test sprites.
class AnimationRuntimeFixture : public ::testing::Test {
protected:
    struct LoggedLine {
        std::string message;
        engine::LogType type;
    };

    // The listener is added in the body, when mLog already exists; lines logged while the runtime
    // itself is built are not collected.
    AnimationRuntimeFixture() : mRuntime(makeOptions()) {
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                mLog.push_back({message, type});
            });
    }

    static engine::RuntimeOptions makeOptions() {
        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = 0.1;
        return options;
    }

    // pCount distinct sprites named pName + index.
    static std::vector<std::shared_ptr<engine::Sprite>> sprites(const std::string& pName, int pCount) {
        std::vector<std::shared_ptr<engine::Sprite>> list;
        for (int i = 0; i < pCount; ++i) {
            // For example, a name of "run" and a count of 2 give "run0" and "run1"; a count of 0
            // gives an empty list.
            list.push_back(engine::Sprite::create(pName + std::to_string(i), engine::Rect(0, 0, 8, 8)));
        }
        return list;
    }

    // The position of pShown in pList; -1 when it is not there (or null).
    static int indexOf(const std::vector<std::shared_ptr<engine::Sprite>>& pList,
                       const std::shared_ptr<engine::Sprite>& pShown) {
        // Compares pointers, not names, so a different sprite with the same name is not found.
        const auto found = std::find(pList.begin(), pList.end(), pShown);
        return pShown != nullptr && found != pList.end() ? static_cast<int>(found - pList.begin()) : -1;
    }

    // Counts exact matches of both the whole message and its type; part of a message does not
    // count.
    std::size_t countLog(const std::string& pMessage, engine::LogType pType) const {
        return static_cast<std::size_t>(std::count_if(mLog.begin(), mLog.end(), [&](const LoggedLine& line) {
            return line.message == pMessage && line.type == pType;
        }));
    }

    engine::Runtime mRuntime;
    std::vector<LoggedLine> mLog;
};

}  // namespace Assets::Scripts::UUtility::test
