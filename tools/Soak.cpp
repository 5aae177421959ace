// Plays N runs of the real game headless in one process, steering from a seeded random pattern of the
// player's controls (arrow keys, the left and right buttons, drags over the wheel), each run until the
// game is over or a time limit, then the next one through the game's own scene reload. After each
// run it prints the process's resident memory, so that a growth shows (halfway and at the end: under
// AddressSanitizer, the first runs fill its quarantine of freed memory); its data folder is left as
// a finished game's (--data-dir).
//   soak [--runs N] [--seed S] [--data-dir DIR] [--max-seconds T] [--buy]
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Options {
    int runs = 10;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    double maxSeconds = 240.0;
    bool buy = false;
};

bool parse(int pArgc, char** pArgv, Options& pOut) {
    for (int i = 1; i < pArgc; ++i) {
        const std::string_view name = pArgv[i];
        const bool hasValue = i + 1 < pArgc;
        if (name == "--runs" && hasValue) {
            pOut.runs = std::atoi(pArgv[++i]);
        } else if (name == "--seed" && hasValue) {
            pOut.seed = std::strtoull(pArgv[++i], nullptr, 10);
        } else if (name == "--data-dir" && hasValue) {
            pOut.dataDir = pArgv[++i];
        } else if (name == "--max-seconds" && hasValue) {
            pOut.maxSeconds = std::atof(pArgv[++i]);
        } else if (name == "--buy") {
            pOut.buy = true;
        } else {
            return false;
        }
    }
    return pOut.runs > 0 && pOut.maxSeconds > 0;
}

// The process's resident memory now, in KiB (VmRSS).
long residentKiB() {
    long kib = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, "VmRSS:", 6) == 0) {
                kib = std::atol(line + 6);
            }
        }
        std::fclose(status);
    }
    return kib;
}

// The centre of a control of the interface, if the scene has it.
bool centreOf(const char* pPath, engine::Vector2& pOut) {
    engine::SceneNode* node = engine::SceneNode::find(pPath);
    const auto* rect = node != nullptr ? node->getComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return false;
    }
    const std::array<engine::Vector3, 4> c = rect->getWorldCorners();
    pOut = engine::Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    return true;
}

// One stretch of steering: a control held (or the wheel dragged) for some frames, then let go.
void steer(engine::Runtime& pRuntime, engine::InputState& pInput, std::mt19937_64& pRandom) {
    const int frames = std::uniform_int_distribution<int>(6, 90)(pRandom);
    engine::Vector2 at;
    switch (std::uniform_int_distribution<int>(0, 5)(pRandom)) {
        case 0:
            pRuntime.step(frames);
            break;
        case 1:
        case 2: {
            const engine::KeyCode key =
                pRandom() % 2 == 0 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow;
            pInput.pressKey(key);
            pRuntime.step(frames);
            pInput.releaseKey(key);
            break;
        }
        case 3:
        case 4: {
            const char* button = pRandom() % 2 == 0 ? "Canvas/GameWheelControl/ButtonPanel/ImageLeft"
                                                    : "Canvas/GameWheelControl/ButtonPanel/ImageRight";
            if (centreOf(button, at)) {
                pInput.pointerDown(at.x, at.y);
                pRuntime.step(frames);
                pInput.pointerUp(at.x, at.y);
            } else {
                pRuntime.step(frames);
            }
            break;
        }
        default: {
            if (!centreOf("Canvas/GameWheelControl/SteeringWheel", at)) {
                pRuntime.step(frames);
                break;
            }
            // Over the top of the wheel, from one side to the other.
            const float direction = pRandom() % 2 == 0 ? 1.0f : -1.0f;
            const float from = at.x - 80.0f * direction;
            pInput.pointerDown(from, at.y + 60.0f);
            for (int i = 1; i <= frames; ++i) {
                pInput.pointerMove(
                    from + direction * 160.0f * static_cast<float>(i) / static_cast<float>(frames),
                    at.y + 60.0f);
                pRuntime.step();
            }
            pInput.pointerUp(from + direction * 160.0f, at.y + 60.0f);
            break;
        }
    }
}

// Buys the last two vehicles of the shop and drives the last one, as the shop's buttons do, with
// enough currency given first.
void buyVehicles() {
    ShopHandler* shop = ShopHandler::instance.get();
    if (shop == nullptr) {
        std::fprintf(stderr, "soak: no shop to buy from\n");
        return;
    }
    auto items = shop->GetShopItems();
    for (std::size_t i = items.size() >= 2 ? items.size() - 2 : 0; i < items.size(); ++i) {
        const ScoreHandler* score = ScoreHandler::instance.get();
        if (score != nullptr && score->specialPoints < items[i]->price) {
            ScoreHandler::instance->increaseSpecialPoints(items[i]->price - score->specialPoints);
        }
        shop->UnlockShopItem(*items[i]);
        shop->SetShopItemToUse(*items[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: soak [--runs N] [--seed S] [--data-dir DIR] [--max-seconds T] [--buy]\n");
        return 2;
    }
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.logToConsole = false;
    runtimeOptions.frameTime = kFrame;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.seed = options.seed;
    auto runtime = std::make_unique<engine::Runtime>(runtimeOptions);
    engine::Screen::setResolution(540, 960);
    engine::InputState* input = engine::Input::script();
    GameScene::registerContent();

    long firstKiB = -1;
    long halfwayKiB = -1;
    long peakKiB = 0;
    int ended = 0;
    for (int run = 0; run < options.runs; ++run) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(run);
        Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(seed);
        std::mt19937_64 random(seed);
        RunStarter::requestRun(GameState::game);
        GameScene::loadScene();
        runtime->step(2);
        const int limit = static_cast<int>(options.maxSeconds / kFrame);
        int frames = 0;
        const auto over = [] {
            const VeltraGameManager* game = VeltraGameManager::instance.get();
            return game != nullptr && game->gameState == GameState::gameover;
        };
        const auto now = [] { return static_cast<int>(engine::Time::frameCount()); };
        const int start = now();
        while (!over() && frames < limit) {
            steer(*runtime, *input, random);
            frames = now() - start;
        }
        ended += over() ? 1 : 0;
        runtime->step(static_cast<int>(3.0 / kFrame));  // the game-over screen
        const ScoreHandler* score = ScoreHandler::instance.get();
        const long kib = residentKiB();
        firstKiB = firstKiB < 0 ? kib : firstKiB;
        halfwayKiB = run == options.runs / 2 ? kib : halfwayKiB;
        peakKiB = std::max(peakKiB, kib);
        std::printf("run %d (seed %llu): %s after %.1f s, score %d, best %d, resident %ld KiB\n", run + 1,
                    static_cast<unsigned long long>(seed), over() ? "game over" : "time limit",
                    frames * kFrame, score != nullptr ? static_cast<int>(score->score) : -1,
                    score != nullptr ? static_cast<int>(score->highScore) : -1, kib);
        std::fflush(stdout);
    }
    if (options.buy) {
        buyVehicles();
    }
    const long lastKiB = residentKiB();
    runtime.reset();
    std::printf(
        "soak: %d runs, %d ended by the game, resident after the first %ld KiB, after run %d %ld KiB, after "
        "the last %ld KiB, most %ld KiB\n",
        options.runs, ended, firstKiB, options.runs / 2 + 1, halfwayKiB, lastKiB, peakKiB);
    return 0;
}
