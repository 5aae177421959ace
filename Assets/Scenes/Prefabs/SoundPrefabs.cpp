/*
 * Builds the node that holds the game's short sounds and the node that plays the music. Each short
 * sound has a source on its own child and waits to be played through the manager's pointers, while
 * the music source sits on the root and starts by itself.
 */
#include "Assets/Scenes/Prefabs/SoundPrefabs.h"

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/VeltraBaseProject/BackgroundMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/sdl/audio/AudioClips.h"

namespace {

// A separate source for each clip lets a coin sound ring on while another sound starts.
engine::AudioSource* addSource(engine::SceneNode& pParent, const char* pNodeName, const char* pClipName) {
    engine::SceneNode* child = engine::SceneNode::create(pNodeName, &pParent);
    auto* source = child->addComponent<engine::AudioSource>();
    // Without this, the sounds could all be heard as soon as the manager is created.
    source->setPlayOnAwake(false);
    source->setClip(engine::AudioClips::load(pClipName));
    return source;
}

void buildSoundsManager(engine::SceneNode& root) {
    auto* sounds = root.addComponent<SoundsManager>();
    sounds->MenuButtonAudioSource = addSource(root, "MenuButton", ArtNames::kSoundMenuButton);
    sounds->Pickup = addSource(root, "Pickup", ArtNames::kSoundShieldPickup);
    sounds->Point = addSource(root, "Point", ArtNames::kSoundCoin);
    sounds->GameOver = addSource(root, "GameOver", ArtNames::kSoundGameOver);
}

void buildBackgroundMusic(engine::SceneNode& root) {
    auto* source = root.addComponent<engine::AudioSource>();
    source->setClip(engine::AudioClips::load(ArtNames::kMusicChase));
    source->setVolume(SoundPrefabs::kMusicVolume);
    source->setLoop(true);
    // The music plays from the launch on; a run fades it in and out.
    source->setPlayOnAwake(true);
    // Shares the node with the source it belongs to, which is already set up at this point.
    root.addComponent<BackgroundMusic>();
}

}  // namespace

void SoundPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(std::string(kSoundsManagerPath), buildSoundsManager);
    engine::Prefab::registerPrefab(std::string(kBackgroundMusicPath), buildBackgroundMusic);
}
