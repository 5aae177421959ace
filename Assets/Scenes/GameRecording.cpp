/*
 * Gives the input recorder two pairs of callbacks, one for the random seed and one for the state
 * kept with a log. The seed pair reads or sets the shared random source. The state pair writes the
 * banner's visibility and RunStarter's requests as text and puts them back from it, so both sides
 * must keep the same order of lines.
 */
#include "Assets/Scenes/GameRecording.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/input/InputRecorder.h"
#include "engine/services/AdBannerService.h"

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
            // Separate statements fix the order of the two draws, and the first becomes the upper
            // half: draws of 1 and 2 give 4294967298. The unsigned casts stop a negative low draw
            // from filling the upper half with sign bits.
            const auto high = static_cast<std::uint32_t>(CRandomUtil::next());
            const auto low = static_cast<std::uint32_t>(CRandomUtil::next());
            return (static_cast<std::uint64_t>(high) << 32) | low;
        },
        [](std::uint64_t pSeed) { CRandomUtil::setSeed(pSeed); });
    // Four lines: whether the banner shows (the banner strip's messages follow it), the run's
    // state, the boss fight's stage and the screen's name asked for, each empty when none is.
    recorder->setStateHooks(
        [] {
            const engine::AdBannerService* ads = engine::AdBannerService::existing();
            const RunStarter::Requests asked = RunStarter::requests();
            return std::string(ads != nullptr && ads->isVisible() ? "shown" : "") + "\n" +
                   (asked.run ? std::to_string(static_cast<int>(*asked.run)) : "") + "\n" +
                   (asked.bossFight ? std::to_string(*asked.bossFight) : "") + "\n" +
                   asked.screen.value_or("");
        },
        [](const std::string& pState) {
            std::istringstream lines(pState);
            std::string banner;
            std::string run;
            std::string boss;
            std::string screen;
            // A line that is not there leaves its string empty, which reads as nothing asked for.
            std::getline(lines, banner);
            std::getline(lines, run);
            std::getline(lines, boss);
            std::getline(lines, screen);
            if (engine::AdBannerService* ads = engine::AdBannerService::existing()) {
                if (banner.empty()) {
                    ads->hide();
                } else {
                    ads->show();
                }
            }
            // Every request starts unset, so an empty line is passed on as no request.
            RunStarter::Requests asked;
            if (!run.empty()) {
                asked.run = static_cast<GameState>(std::stoi(run));
            }
            if (!boss.empty()) {
                asked.bossFight = std::stoi(boss);
            }
            if (!screen.empty()) {
                asked.screen = screen;
            }
            RunStarter::setRequests(asked);
        });
}

}  // namespace GameRecording
