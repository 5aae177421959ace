#include "Assets/Scenes/GameRecording.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/input/InputRecorder.h"

using Assets::Scripts::CUtility::Util::CRandomUtil;

namespace GameRecording {

void install() {
    engine::InputRecorder* recorder = engine::InputRecorder::instance();
    if (recorder == nullptr) {
        return;
    }
    recorder->setSeedHooks(
        [isFirst = true]() mutable {
            if (isFirst) {
                isFirst = false;
                return CRandomUtil::getSeed();
            }
            const auto high = static_cast<std::uint32_t>(CRandomUtil::next());
            const auto low = static_cast<std::uint32_t>(CRandomUtil::next());
            return (static_cast<std::uint64_t>(high) << 32) | low;
        },
        [](std::uint64_t pSeed) { CRandomUtil::setSeed(pSeed); });
    // The requests as three lines: the run's state, the boss fight's stage and the screen's name,
    // each empty when none is asked for.
    recorder->setStateHooks(
        [] {
            const RunStarter::Requests asked = RunStarter::requests();
            return (asked.run ? std::to_string(static_cast<int>(*asked.run)) : "") + "\n" +
                   (asked.bossFight ? std::to_string(*asked.bossFight) : "") + "\n" +
                   asked.screen.value_or("");
        },
        [](const std::string& pState) {
            std::istringstream lines(pState);
            std::string run;
            std::string boss;
            RunStarter::Requests asked;
            if (std::getline(lines, run) && !run.empty()) {
                asked.run = static_cast<GameState>(std::stoi(run));
            }
            if (std::getline(lines, boss) && !boss.empty()) {
                asked.bossFight = std::stoi(boss);
            }
            std::string screen;
            if (std::getline(lines, screen) && !screen.empty()) {
                asked.screen = screen;
            }
            RunStarter::setRequests(asked);
        });
}

}  // namespace GameRecording
