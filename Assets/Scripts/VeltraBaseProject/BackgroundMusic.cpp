/*
 * Plays looping music through one AudioSource and keeps the first player across scene loads.
 * onCreate has to run before the fades, since it picks the source and records the volume they
 * scale. Muting is a separate switch on the source and leaves the volume alone.
 */
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Time.h"

void BackgroundMusic::onCreate() {
    // The source on the same object; one set up beforehand is kept when the object has none.
    if (auto* own = getComponent<engine::AudioSource>()) {
        bgMusicAudiosource = own;
    }
    if (auto* source = bgMusicAudiosource.get()) {
        // Read here, before this object runs any fade, so that a later fade-in returns to the full
        // level and not to a partly faded one.
        currentVolume = source->volume();
        source->setLoop(true);
    }
    // A later copy returns before it touches instance, so the first player stays registered.
    if (instance && instance.get() != this) {
        engine::Object::destroy(&node());
        return;
    }
    instance = this;
    engine::Object::dontDestroyOnLoad(&node());
}

void BackgroundMusic::PlayMusic() {
    if (auto* source = bgMusicAudiosource.get()) {
        if (!source->isPlaying()) {
            source->play();
        }
    }
}

void BackgroundMusic::FadeMusic(bool inOut) {
    startRoutine(fadeMusic(inOut));
}

engine::Routine BackgroundMusic::fadeMusic(bool inout) {
    float progress = 0.0f;
    // Frames of 0.25 s add 0.5 each: progress goes 0.5, 1.0 and then 1.5, which the clamp turns
    // into 1, so the last step lands exactly on the target volume.
    while (progress <= 1.0f) {
        progress += engine::Time::deltaTime() / kFadeSeconds;
        co_await engine::endOfFrame();
        const float p = std::clamp(progress, 0.0f, 1.0f);
        // Fetched again after each wait, as the source may have gone between frames.
        if (auto* source = bgMusicAudiosource.get()) {
            source->setVolume(inout ? currentVolume * p : currentVolume * (1.0f - p));
        }
    }
}

void BackgroundMusic::setSoundOn(bool pIsSoundOn) {
    mIsSoundOn = pIsSoundOn;
    if (auto* source = bgMusicAudiosource.get()) {
        source->setMute(!pIsSoundOn);
    }
}
