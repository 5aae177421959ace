#include "Assets/Art/GameArt.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Assets/Art/BossPictures.h"
#include "Assets/Art/BossSounds.h"
#include "Assets/Art/CarPictures.h"
#include "Assets/Art/ControlPictures.h"
#include "Assets/Art/EffectPictures.h"
#include "Assets/Art/EndingSounds.h"
#include "Assets/Art/GameMusic.h"
#include "Assets/Art/GameSounds.h"
#include "Assets/Art/GroundPictures.h"
#include "Assets/Art/HudPictures.h"
#include "Assets/Art/ItemPictures.h"
#include "Assets/Art/MenuPictures.h"
#include "Assets/Art/PromptPictures.h"
#include "Assets/Art/ScreenPictures.h"
#include "Assets/Art/ShopPictures.h"
#include "Assets/Art/ShopSounds.h"
#include "Assets/Art/SkyPictures.h"
#include "Assets/Art/StageHudPictures.h"
#include "Assets/Art/SurvivalBossPictures.h"
#include "Assets/Art/SurvivalBossSounds.h"
#include "Assets/Art/TankPictures.h"
#include "Assets/Art/TitlePictures.h"
#include "engine/picture/Pictures.h"
#include "engine/sdl/audio/AudioClips.h"

namespace {

// What registerAll registered for the worker threads, in the order to make them.
struct Registered {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
};

// The names in after that are not in before (both sorted).
std::vector<std::string> added(const std::vector<std::string>& before,
                               const std::vector<std::string>& after) {
    std::vector<std::string> out;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(out));
    return out;
}

// Runs one module's registration and appends the names it added.
void take(void (*registerModule)(), Registered& registered) {
    const std::vector<std::string> pictures = engine::Pictures::generatorNames();
    const std::vector<std::string> sounds = engine::AudioClips::generatorNames();
    registerModule();
    for (std::string& name : added(pictures, engine::Pictures::generatorNames())) {
        registered.pictures.push_back(std::move(name));
    }
    for (std::string& name : added(sounds, engine::AudioClips::generatorNames())) {
        registered.sounds.push_back(std::move(name));
    }
}

// Every module but the titles, in the order to make their values: what the first screen shows and
// plays first.
constexpr void (*kModules[])() = {
    &GameMusic::registerAll,          &GroundPictures::registerAll,       &MenuPictures::registerAll,
    &CarPictures::registerAll,        &EffectPictures::registerAll,       &HudPictures::registerAll,
    &ControlPictures::registerAll,    &GameSounds::registerAll,           &ItemPictures::registerAll,
    &SkyPictures::registerAll,        &StageHudPictures::registerAll,     &PromptPictures::registerAll,
    &ShopPictures::registerAll,       &ScreenPictures::registerAll,       &BossPictures::registerAll,
    &TankPictures::registerAll,       &SurvivalBossPictures::registerAll, &BossSounds::registerAll,
    &SurvivalBossSounds::registerAll, &ShopSounds::registerAll,           &EndingSounds::registerAll,
};

Registered registerOnce() {
    Registered registered;
    for (void (*registerModule)() : kModules) {
        take(registerModule, registered);
    }
    // Drawn with the fonts: on the main thread only (so is any module that uses the fonts or
    // another service of the runtime).
    TitlePictures::registerAll();
    return registered;
}

const Registered& registered() {
    static const Registered sRegistered = registerOnce();
    return sRegistered;
}

}  // namespace

void GameArt::registerAll() {
    registered();
}

void GameArt::registerAgain() {
    registered();
    for (void (*registerModule)() : kModules) {
        registerModule();
    }
    TitlePictures::registerAll();
}

void GameArt::prepareInBackground() {
    const Registered& art = registered();
    engine::AudioClips::prepare(art.sounds);
    engine::Pictures::prepare(art.pictures);
}

void GameArt::keepCopiesIn(const std::filesystem::path& folder) {
    registered();
    TitlePictures::keepCopiesIn(folder);
}
