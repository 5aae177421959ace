#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "Assets/Art/GameArt.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/RunStarter.h"
#include "Assets/Scripts/AView/Autoplay/AutoplayBot.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Version.h"
#include "app/DemoScene.h"
#include "app/RunSummaryFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlBackend.h"

namespace {

// With RLR_LAUNCH_NS set to the launcher's CLOCK_REALTIME in nanoseconds (`date +%s%N`), the time
// from launch to the end of the first frame (its present included) goes to stderr.
void reportFirstFrame() {
    const char* launch = std::getenv("RLR_LAUNCH_NS");
    if (launch == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec -
                         std::strtoll(launch, nullptr, 10);
    std::fprintf(stderr, "redlightrun: first frame presented %.1f ms after launch\n",
                 static_cast<double>(ns) * 1e-6);
}

}  // namespace

int main(int argc, char** argv) {
    const engine::CommandLine line = engine::CommandLine::parse(argc, argv);
    if (line.isHelp()) {
        std::printf("%s\n", engine::CommandLine::help());
        return 0;
    }
    if (line.isVersion()) {
        std::printf("%s %s\n", RLR_NAME, RLR_VERSION);
        return 0;
    }
    if (!line.ok()) {
        for (const std::string& error : line.errors()) {
            std::fprintf(stderr, "redlightrun: %s\n", error.c_str());
        }
        std::fprintf(stderr, "%s\n", engine::CommandLine::usage());
        return 2;
    }
    // One game per data folder, found out before any window opens; the runtime's services share
    // this lock while it lives.
    engine::ApplicationOptions folderOptions;
    folderOptions.dataFolder = line.dataDir();
    std::shared_ptr<engine::DataFolderLock> folderLock;
    const std::optional<std::filesystem::path> folder =
        engine::ApplicationServices::resolveDataFolder(folderOptions);
    std::error_code folderError;
    if (folder && engine::ApplicationServices::makeDataFolder(*folder, folderError)) {
        std::string error;
        bool isBusy = false;
        folderLock = engine::DataFolderLock::acquire(*folder, error, isBusy);
        if (isBusy) {
            std::fprintf(
                stderr,
                "redlightrun: the data folder %s is in use by another instance of the game; close it, or "
                "choose another folder with --data-dir\n",
                engine::CommandLine::shown(folder->native()).c_str());
            return 1;
        }
    }
    if (!line.isDemo()) {
        // Drawn and synthesised while the window opens.
        GameArt::prepareInBackground();
        if (folderLock) {
            GameArt::keepCopiesIn(*folder / "pictures");
        }
    }
    const int frames = line.frames().value_or(1);
    const bool counted = line.frames().has_value() || line.screenshot().has_value();

    engine::RuntimeOptions options;
    if (line.dataDir()) {
        options.dataDir = *line.dataDir();
    }
    options.seed = line.seed();
    options.consoleDebugLines = line.isVerbose();
    if (folderLock) {
        options.logFile = *folder / "redlightrun.log";
    }
    engine::SdlBackend* sdl = nullptr;
    if (!line.isHeadless()) {
        engine::SdlOptions window;
        window.fullscreen = line.isFullscreen();
        if (line.isAutoplay()) {
            // The bot's game goes as it goes headless, whatever the frame rate.
            window.frameTime = 1.0 / 60.0;
        }
        if (!line.isDemo()) {
            window.narrowestAspect = GameScene::kNarrowestAspect;
            window.widestAspect = GameScene::kWidestAspect;
        }
        window.windowed = line.isWindowed();
        window.icon = "Icon/redlightrun.png";
        // The player's own controller mappings, kept in the data folder.
        if (folder) {
            window.controllerMappings.push_back(*folder / engine::SdlBackend::kControllerMappingsFile);
        }
        // A counted run (a screenshot, a test) neither takes the kept window nor changes it.
        window.rememberWindow = !counted;
        if (line.size()) {
            window.windowWidth = line.size()->first;
            window.windowHeight = line.size()->second;
        }
        options.backend = engine::Backend::SDL;
        options.backendFactory = [window, &sdl] {
            auto backend = std::make_unique<engine::SdlBackend>(window);
            sdl = backend.get();
            return std::unique_ptr<engine::IBackend>(std::move(backend));
        };
    }
    engine::Runtime runtime(options);
    engine::Debug::log(std::string(RLR_NAME) + " " + RLR_VERSION);
    runtime.setTargetFrameRate(60);
    if (sdl == nullptr && line.size()) {
        engine::Screen::setResolution(line.size()->first, line.size()->second);
    }
    if (line.isDemo()) {
        buildDemoScene();
    } else {
        // The game draws from the core library's random source: --seed makes it repeatable too.
        if (line.seed()) {
            Assets::Scripts::CUtility::Util::CRandomUtil::setSeed(*line.seed());
        }
        Assets::Scripts::AView::Autoplay::AutoplayBot::setEnabled(line.isAutoplay());
        GameScene::registerContent();
        if (line.isPlay()) {
            RunStarter::requestRun(GameState::game);
        }
        if (line.screen()) {
            RunStarter::requestScreen(*line.screen());
        }
        if (line.boss()) {
            RunStarter::requestBossFight(*line.boss());
        }
        GameScene::loadScene();
    }

    const RunSummaryFile summaries(line.summary(), line.runs());

    if (sdl != nullptr && line.screenshot()) {
        runtime.step(frames - 1);
        sdl->requestScreenshot(*line.screenshot());
        runtime.step(1);
        return sdl->screenshotWritten() ? 0 : 1;
    } else if (counted || line.isHeadless()) {
        // --runs without --frames: as many frames as the runs take.
        const bool isUntilRuns = line.runs() && !line.frames();
        for (int frame = 0; (isUntilRuns || frame < frames) && !runtime.isQuitRequested(); ++frame) {
            runtime.step(1);
            if (frame == 0) {
                reportFirstFrame();
            }
        }
        if (line.screenshot() && !engine::renderSceneToPng(*line.screenshot(), engine::Screen::width(),
                                                           engine::Screen::height())) {
            return 1;
        }
    } else {
        const int status = runtime.run();
        return status != 0 ? status : summaries.isWritten() ? 0 : 1;
    }
    // Summaries asked for and not written end with status 1, after the game.
    return summaries.isWritten() ? 0 : 1;
}
