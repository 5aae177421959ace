/*
 * Checks the sound effects player and the background music: playing, blocking, muting, fading and
 * surviving a scene reload. Each test creates its own Runtime first, since the nodes, scenes and
 * clock used afterwards belong to it. Clips are made with just a name and a length, and results
 * are read from the sources' playing, mute, volume and time values. Both players are reached
 * through a static instance, which the tests read after the component has been added or loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scenes/Prefabs/SoundPrefabs.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

namespace {

engine::RuntimeOptions quiet() {
    engine::RuntimeOptions o;
    o.logToConsole = false;
    return o;
}

engine::AudioSource* addSource(engine::SceneNode* parent, const std::string& name, float seconds) {
    auto* source = engine::SceneNode::create(name, parent)->addComponent<engine::AudioSource>();
    // With playing on awake turned off, a source that plays must have been started by the code
    // under test.
    source->setPlayOnAwake(false);
    source->setClip(engine::AudioClip::create(name, seconds));
    return source;
}

// The music player as the scene makes it: a looping source, then the player.
void buildMusicScene() {
    engine::SceneNode* n = engine::SceneNode::create("BackgroundMusic");
    auto* source = n->addComponent<engine::AudioSource>();
    source->setClip(engine::AudioClip::create("music", 12.0f));
    source->setVolume(0.8f);
    // Added last, so the clip and the 0.8 volume are already on the source when the player takes
    // them over. Nothing here sets looping, yet the reload test expects it to be on.
    n->addComponent<BackgroundMusic>();
}

TEST(SoundsTest, TheFourSoundsPlayUnlessBlockedAndFollowTheSoundOption) {
    engine::Runtime runtime(quiet());
    engine::SceneNode* n = engine::SceneNode::create("Sounds");
    auto* sounds = n->addComponent<SoundsManager>();
    sounds->MenuButtonAudioSource = addSource(n, "MenuButton", 0.12f);
    sounds->Pickup = addSource(n, "Pickup", 0.7f);
    sounds->Point = addSource(n, "Point", 0.3f);
    sounds->GameOver = addSource(n, "GameOver", 2.0f);
    EXPECT_EQ(SoundsManager::instance.get(), sounds);

    sounds->PlayMenuButtonSound();
    sounds->PlayPickupSound();
    sounds->PlayPointSound();
    sounds->PlayGameOverSound();
    // Goes through pointers to the component's own fields, so the sources are the ones it uses and
    // not copies.
    for (auto* s : {&sounds->MenuButtonAudioSource, &sounds->Pickup, &sounds->Point, &sounds->GameOver}) {
        EXPECT_TRUE((*s)->isPlaying()) << (*s)->name();
    }
    // The clip lasts 2 s and would still be playing when the blocked call is checked below.
    sounds->GameOver->stop();

    sounds->setSoundOn(false);
    EXPECT_FALSE(sounds->mIsSoundOn);
    for (auto* s : {&sounds->MenuButtonAudioSource, &sounds->Pickup, &sounds->Point, &sounds->GameOver}) {
        EXPECT_TRUE((*s)->mute()) << (*s)->name();
    }
    sounds->setSoundOn(true);
    EXPECT_FALSE(sounds->Point->mute());

    sounds->timeToBePaused = 0.5f;
    // The routine runs up to its first wait as soon as it is started, so the block is in place
    // without a step.
    sounds->startRoutine(sounds->CanExecuteCountDown());
    EXPECT_TRUE(sounds->cannotExecuteSound);
    sounds->PlayGameOverSound();
    EXPECT_FALSE(sounds->GameOver->isPlaying());
    sounds->PlayAudioSource(sounds->GameOver.get());  // without the test
    EXPECT_TRUE(sounds->GameOver->isPlaying());
    sounds->GameOver->stop();
    // Waits 0.6 s, just past the 0.5 s pause, after which the same call plays again.
    runtime.runFor(0.6);
    EXPECT_FALSE(sounds->cannotExecuteSound);
    sounds->PlayGameOverSound();
    EXPECT_TRUE(sounds->GameOver->isPlaying());

    // Missing sources are passed over.
    sounds->Pickup = nullptr;
    // There is no value to check: both this call and the setSoundOn below have to get past the
    // empty field without failing.
    sounds->PlayPickupSound();
    sounds->setSoundOn(false);
}

TEST(SoundsTest, TheMusicSurvivesReloadsWithoutASecondPlayer) {
    engine::Runtime runtime(quiet());
    engine::SceneManager::registerScene("CarMusicScene", [] { buildMusicScene(); });
    engine::SceneManager::loadScene("CarMusicScene");
    runtime.step();
    BackgroundMusic* music = BackgroundMusic::instance.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->bgMusicAudiosource->loop());
    EXPECT_EQ(music->currentVolume, 0.8f);
    EXPECT_TRUE(music->bgMusicAudiosource->isPlaying());  // it plays on its own from the launch
    runtime.runFor(1.0);
    const float playedTo = music->bgMusicAudiosource->time();
    // Muted before the reload, so that the mute can be checked afterwards.
    music->setSoundOn(false);

    engine::SceneManager::reloadActiveScene();
    // The reload builds a second player. These steps let it be removed, leaving the first one with
    // its source and playing position.
    runtime.step(2);
    EXPECT_EQ(BackgroundMusic::instance.get(), music);
    // The search includes inactive objects, so a duplicate that was merely switched off would be
    // counted too.
    EXPECT_EQ(engine::SceneNode::findObjectsOfType<BackgroundMusic>(true).size(), 1u);
    EXPECT_TRUE(music->bgMusicAudiosource->isPlaying());
    EXPECT_GE(music->bgMusicAudiosource->time(), playedTo);  // not restarted
    EXPECT_TRUE(music->bgMusicAudiosource->mute());          // the mute carries over

    music->setSoundOn(true);
    EXPECT_FALSE(music->bgMusicAudiosource->mute());
    EXPECT_TRUE(music->bgMusicAudiosource->isPlaying());
}

TEST(SoundsTest, FadesTakeHalfASecondAndAFadeOutKeepsPlayingSilently) {
    engine::Runtime runtime(quiet());
    buildMusicScene();
    runtime.step();
    BackgroundMusic* music = BackgroundMusic::instance.get();
    ASSERT_NE(music, nullptr);
    engine::AudioSource* source = music->bgMusicAudiosource.get();
    // Made outside a scene load, the source took its clip after its enable: it does not play yet.
    EXPECT_FALSE(source->isPlaying());
    music->PlayMusic();
    EXPECT_TRUE(source->isPlaying());

    music->FadeMusic(false);
    // Half of the 0.5 s fade takes the volume from 0.8 to about 0.4; the further 0.35 s passes the
    // end and leaves exactly 0.
    runtime.runFor(0.25);
    EXPECT_NEAR(source->volume(), 0.4f, 0.05f);
    runtime.runFor(0.35);
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying());

    music->PlayMusic();  // already playing: nothing changes
    EXPECT_EQ(source->volume(), 0.0f);
    // Starts the routine directly, whereas FadeMusic above starts it by itself.
    music->startRoutine(music->fadeMusic(true));
    runtime.step();
    EXPECT_GT(source->volume(), 0.0f);
    // One step is a small part of the half second, so the volume has only begun to rise. A jump to
    // full volume would fail here.
    EXPECT_LT(source->volume(), 0.1f);
    runtime.runFor(0.6);
    // The fade in ends at the player's remembered volume of 0.8, not at 1.
    EXPECT_EQ(source->volume(), 0.8f);

    source->stop();
    music->PlayMusic();
    EXPECT_TRUE(source->isPlaying());
}

TEST(SoundsTest, ASourceSetUpOnAChildIsKeptWhenTheObjectHasNone) {
    engine::Runtime runtime(quiet());
    engine::SceneManager::registerScene("CarMusicChildScene", [] {
        engine::SceneNode* n = engine::SceneNode::create("BackgroundMusic");
        // The player is added before any source exists, and its field is filled in afterwards from
        // a child.
        auto* music = n->addComponent<BackgroundMusic>();
        music->bgMusicAudiosource = addSource(n, "Track", 12.0f);
        music->bgMusicAudiosource->setVolume(0.55f);
    });
    engine::SceneManager::loadScene("CarMusicChildScene");
    // No step is run before these checks. The volume of 0.55 was set after the player was added,
    // so the player must read it once the scene builder has finished.
    ASSERT_TRUE(BackgroundMusic::instance);
    ASSERT_TRUE(BackgroundMusic::instance->bgMusicAudiosource);
    EXPECT_EQ(BackgroundMusic::instance->currentVolume, 0.55f);
    EXPECT_TRUE(BackgroundMusic::instance->bgMusicAudiosource->loop());
}

TEST(SoundsTest, TheTemplatesCarryTheGameSounds) {
    engine::Runtime runtime(quiet());
    // The prefabs have to be registered before loadPrefab can find them by path.
    SoundPrefabs::registerPrefabs();
    engine::Object::instantiate(engine::Resources::loadPrefab(std::string(SoundPrefabs::kSoundsManagerPath)));
    engine::Object::instantiate(
        engine::Resources::loadPrefab(std::string(SoundPrefabs::kBackgroundMusicPath)));
    runtime.step();
    ASSERT_TRUE(SoundsManager::instance);
    ASSERT_TRUE(BackgroundMusic::instance);
    EXPECT_TRUE(SoundsManager::instance->MenuButtonAudioSource);
    EXPECT_TRUE(SoundsManager::instance->GameOver);
    // The player takes its volume from the template's source.
    EXPECT_EQ(BackgroundMusic::instance->currentVolume, SoundPrefabs::kMusicVolume);
}

}  // namespace
