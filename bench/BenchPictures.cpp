// Making every generated picture of the game once (what the start-up and the first screens draw),
// in a release build, and the shop's share of them; the aim is under 1 s for all of them on this
// project's build machine. The titles and the music, which start-up makes, each made again.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "Assets/Art/ArtNames.h"
#include "Assets/Art/GameArt.h"
#include "Assets/Art/GameMusic.h"
#include "Assets/Art/TitlePictures.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "tests/game/Art/ArtTable.h"

namespace {

// Every picture of the table whose name starts with pPrefix.
void makePictures(benchmark::State& state, std::string_view pPrefix) {
    GameArt::registerAll();
    engine::RuntimeOptions options;
    options.logToConsole = false;
    // The titles draw their words with the runtime's fonts.
    engine::Runtime runtime(options);
    std::size_t pixels = 0;
    for (auto _ : state) {
        // Pictures are made once per process and kept: registered again, each is made anew.
        state.PauseTiming();
        GameArt::registerAgain();
        state.ResumeTiming();
        pixels = 0;
        for (const PictureCase& c : pictureCases()) {
            if (!std::string_view(c.name).starts_with(pPrefix)) {
                continue;
            }
            const engine::Picture picture = engine::Pictures::make(c.name);
            pixels += picture.pixels().size() / 4;
            benchmark::DoNotOptimize(picture.pixels().data());
        }
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}

void BM_MakeEveryPicture(benchmark::State& state) {
    makePictures(state, "");
}
BENCHMARK(BM_MakeEveryPicture)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The showroom's vehicles, floor, turntable and lock and the shop screen's buttons and icons.
void BM_MakeTheShopsPictures(benchmark::State& state) {
    makePictures(state, "ThisGame/Shop/");
}
BENCHMARK(BM_MakeTheShopsPictures)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The main menu's titles in the four languages, drawn with the fonts on the main thread at start-up.
// Registered again before each round, which drops the kept pictures.
void BM_MakeTheTitles(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.logToConsole = false;
    engine::Runtime runtime(options);
    const char* const names[] = {ArtNames::kTitleEnglish, ArtNames::kTitleChineseTraditional,
                                 ArtNames::kTitleChineseSimplified, ArtNames::kTitleJapanese};
    for (auto _ : state) {
        TitlePictures::registerAll();
        for (const char* name : names) {
            const engine::Picture picture = engine::Pictures::make(name);
            benchmark::DoNotOptimize(picture.pixels().data());
        }
    }
}
BENCHMARK(BM_MakeTheTitles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The chase music's loop, synthesised on a worker thread at start-up; the menu's scene waits for it.
void BM_MakeTheMusic(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        const std::vector<float> loop = GameMusic::chaseLoop();
        samples = loop.size();
        benchmark::DoNotOptimize(loop.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_MakeTheMusic)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
