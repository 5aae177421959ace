#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

// The looping music player; the first one made survives scene loads, later copies remove themselves.
class BackgroundMusic : public engine::Behaviour {
    ENGINE_CLONEABLE(BackgroundMusic)
public:
    static inline engine::Ref<BackgroundMusic> instance;
    // The source on the same object.
    engine::Ref<engine::AudioSource> bgMusicAudiosource;
    // The source's volume on creation: the full music volume.
    float currentVolume = 1.0f;
    // The last value given to setSoundOn.
    bool mIsSoundOn = true;

    static constexpr float kFadeSeconds = 0.5f;

    BackgroundMusic() = default;
    BackgroundMusic(const BackgroundMusic& other) = default;

    // Starts the source unless it already plays.
    void PlayMusic();
    // Starts the fade routine on the music object.
    void FadeMusic(bool inOut);
    // The fade routine: true fades in to currentVolume, false out to 0, over 0.5 s.
    engine::Routine fadeMusic(bool inout);
    // Mutes the source when false, unmutes it when true.
    void setSoundOn(bool pIsSoundOn);

protected:
    void onCreate() override;
};
