#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

// Plays the four short sounds of the game on request.
class SoundsManager : public engine::Behaviour {
    ENGINE_CLONEABLE(SoundsManager)
public:
    engine::Ref<engine::AudioSource> MenuButtonAudioSource;
    engine::Ref<engine::AudioSource> Pickup;
    engine::Ref<engine::AudioSource> Point;
    engine::Ref<engine::AudioSource> GameOver;
    // Kept for compatibility; no operation reads it.
    static inline bool audioEnabled = true;
    static inline engine::Ref<SoundsManager> instance;
    // While true, the play operations do nothing.
    bool cannotExecuteSound = false;
    // Length of the silence of CanExecuteCountDown.
    float timeToBePaused = 0.1f;
    // The last value given to setSoundOn.
    bool mIsSoundOn = true;

    SoundsManager() = default;
    SoundsManager(const SoundsManager& other) = default;

    void PlayMenuButtonSound();
    void PlayPickupSound();
    void PlayPointSound();
    void PlayGameOverSound();
    // Plays the source without the cannotExecuteSound test.
    void PlayAudioSource(engine::AudioSource* audioSource);
    // Mutes all four sources when false, unmutes them when true.
    void setSoundOn(bool pIsSoundOn);
    // cannotExecuteSound for timeToBePaused seconds.
    engine::Routine CanExecuteCountDown();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onCreate() override;

private:
    void playIfAllowed(const engine::Ref<engine::AudioSource>& pSource);
};
