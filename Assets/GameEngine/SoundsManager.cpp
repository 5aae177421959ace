/*
 * Plays the game's short sounds through a shared instance, set on creation. The named play methods
 * go through playIfAllowed, which drops the request while cannotExecuteSound is set. Missing
 * sources are skipped.
 */
#include "Assets/GameEngine/SoundsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/WaitSeconds.h"

void SoundsManager::remapReferences(const engine::CloneMap& map) {
    map.remap(MenuButtonAudioSource);
    map.remap(Pickup);
    map.remap(Point);
    map.remap(GameOver);
}

void SoundsManager::onCreate() {
    instance = this;
}

void SoundsManager::playIfAllowed(const engine::Ref<engine::AudioSource>& pSource) {
    if (cannotExecuteSound) {
        return;
    }
    PlayAudioSource(pSource.get());
}

void SoundsManager::PlayMenuButtonSound() {
    playIfAllowed(MenuButtonAudioSource);
}

void SoundsManager::PlayPickupSound() {
    playIfAllowed(Pickup);
}

void SoundsManager::PlayPointSound() {
    playIfAllowed(Point);
}

void SoundsManager::PlayGameOverSound() {
    playIfAllowed(GameOver);
}

void SoundsManager::PlayAudioSource(engine::AudioSource* audioSource) {
    if (audioSource != nullptr) {
        audioSource->play();
    }
}

// Muting is separate from cannotExecuteSound: the play methods do not test mIsSoundOn and still
// call play on a muted source.
void SoundsManager::setSoundOn(bool pIsSoundOn) {
    mIsSoundOn = pIsSoundOn;
    // The loop runs over the addresses of the members, so the references are not copied.
    for (const auto* source : {&MenuButtonAudioSource, &Pickup, &Point, &GameOver}) {
        if (auto* s = source->get()) {
            s->setMute(!pIsSoundOn);
        }
    }
}

engine::Routine SoundsManager::CanExecuteCountDown() {
    cannotExecuteSound = true;
    co_await engine::waitSeconds(timeToBePaused);
    cannotExecuteSound = false;
}
