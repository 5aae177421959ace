#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "RunFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StoredSettings.h"

namespace {

// A police car followed from its spawn: when the player first could see it (on the screen, or its
// marker at the screen's edge), and how near the car it was last frame.
struct Watched {
    engine::Ref<engine::SceneNode> police;
    double seenAt = -1.0;
    float distance = 1e9f;
};

// Nearer than this when it vanished together with a life: the police car rammed the car.
constexpr float kRamDistance = 3.0f;
// What each ram must leave the player at least: the seconds from first sight to the hit.
constexpr double kLeastWarning = 1.0;
// Seeded runs in the suite; RLR_POLICE_SEEDS asks for more, for the figure:
//   RLR_POLICE_SEEDS=200 build/default/tests/game_run_tests --gtest_filter='*PoliceAreSeen*'
constexpr int kSeeds = 8;
constexpr double kLongestRun = 90.0;

class PoliceWarningTest : public RunFixture {
protected:
    // Whether the player sees pPolice now: its body drawn by a camera, or its marker shown.
    static bool isSeen(const engine::SceneNode& pPolice) {
        const auto* body = pPolice.getComponentInChildren<engine::SpriteRenderer>();
        if (body != nullptr && body->isVisible()) {
            return true;
        }
        const FollowIcons* markers = FollowIcons::instance.get();
        if (markers == nullptr) {
            return false;
        }
        // The markers follow the police list in order, each police car by its first sprite.
        for (std::size_t i = 0; i < markers->SpawnedPolice.size() && i < markers->mListPoliceIcon.size();
             ++i) {
            const engine::SpriteRenderer* marker = markers->mListPoliceIcon[i].get();
            if (markers->SpawnedPolice[i].get() == body && marker != nullptr &&
                marker->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // One seeded run in pVehicle played to its end with a player's left and right keys, held for
    // a random while each; the warning of every ram is added to pWarnings. Returns the run's
    // length in seconds.
    double playSeededRun(std::uint32_t pSeed, const char* pVehicle, std::vector<double>& pWarnings) {
        close();
        seed = pSeed;
        open();
        engine::StoredSettings::setString("SHOPITEMTOUSE", pVehicle);
        close();
        open();
        startRun();
        const float speed = CarMovementManager::instance ? CarMovementManager::instance->speed : 0.0f;
        EXPECT_EQ(speed, std::string_view(pVehicle) == "Purple Racer" ? 1.4f : 1.0f) << pVehicle;
        std::mt19937 steering(pSeed);
        std::vector<Watched> watched;
        double now = 0.0;
        double steerUntil = 0.0;
        engine::KeyCode held = engine::KeyCode::None;
        while (car() != nullptr && now < kLongestRun) {
            if (now >= steerUntil) {
                if (held != engine::KeyCode::None) {
                    input->releaseKey(held);
                }
                const int choice = std::uniform_int_distribution<int>(0, 2)(steering);
                held = choice == 0   ? engine::KeyCode::LeftArrow
                       : choice == 1 ? engine::KeyCode::RightArrow
                                     : engine::KeyCode::None;
                if (held != engine::KeyCode::None) {
                    input->pressKey(held);
                }
                steerUntil = now + std::uniform_real_distribution<double>(0.2, 1.5)(steering);
            }
            const int lives = car()->getLifeCount();
            runtime->step();
            now += kFrame;
            // New police, then what the player sees of each.
            const auto& police = SpawnerManager::instance->policeSpawner->mCListPolice;
            for (int i = 0; i < police.size(); ++i) {
                engine::SceneNode* node = police.get(i).get();
                const bool known = std::any_of(watched.begin(), watched.end(),
                                               [node](const Watched& w) { return w.police.get() == node; });
                if (node != nullptr && !known) {
                    watched.push_back({engine::Ref<engine::SceneNode>(node)});
                }
            }
            const int livesNow = car() != nullptr ? car()->getLifeCount() : 0;
            const Watched* rammer = nullptr;
            for (Watched& w : watched) {
                if (w.police) {
                    if (w.seenAt < 0.0 && isSeen(*w.police)) {
                        w.seenAt = now;
                    }
                    if (car() != nullptr) {
                        w.distance =
                            (w.police->transform().position() - car()->transform().position()).magnitude();
                    }
                } else if (livesNow < lives && w.distance < kRamDistance &&
                           (rammer == nullptr || w.distance < rammer->distance)) {
                    rammer = &w;
                }
            }
            if (rammer != nullptr) {
                pWarnings.push_back(rammer->seenAt < 0.0 ? 0.0 : now - rammer->seenAt);
            }
            std::erase_if(watched, [](const Watched& w) { return !w.police; });
        }
        if (held != engine::KeyCode::None) {
            input->releaseKey(held);
        }
        return now;
    }
};

TEST_F(PoliceWarningTest, PoliceAreSeenForASecondBeforeTheyRamTheCar) {
    int seeds = kSeeds;
    if (const char* asked = std::getenv("RLR_POLICE_SEEDS")) {
        seeds = std::max(1, std::atoi(asked));
    }
    std::vector<double> warnings;
    std::vector<double> lengths;
    // The default car and the fastest one, in turn.
    for (int s = 1; s <= seeds; ++s) {
        lengths.push_back(playSeededRun(static_cast<std::uint32_t>(s),
                                        s % 2 == 0 ? "Red Racer" : "Purple Racer", warnings));
    }
    std::sort(lengths.begin(), lengths.end());
    ASSERT_FALSE(warnings.empty()) << "no police rammed the car in " << seeds << " runs";
    std::sort(warnings.begin(), warnings.end());
    std::printf("%d runs (median %.1f s), %zu rams by police: warning least %.2f s, median %.2f s\n", seeds,
                lengths[lengths.size() / 2], warnings.size(), warnings.front(),
                warnings[warnings.size() / 2]);
    EXPECT_GE(warnings.front(), kLeastWarning);
}

}  // namespace
