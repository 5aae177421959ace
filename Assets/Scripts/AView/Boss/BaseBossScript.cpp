/*
 * Runs a boss's death and gives the derived bosses helpers to find the car, switch their pictures
 * and play child sounds. dieExplode does the immediate part in one call: missiles, field, clear
 * text, slow motion and blasts. The coins, the stage flow and the return to normal speed are
 * handed to a shared delayed-run service, because the boss's own node is destroyed at the end of
 * that call. Their callbacks therefore work on copied values or singletons and must not capture
 * the boss.
 */
#include "Assets/Scripts/AView/Boss/BaseBossScript.h"

#include "Assets/GameEngine/ExplosionSpawner.h"
#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/Missile.h"
#include "Assets/GameEngine/Plane.h"
#include "Assets/GameEngine/SpawnerManager.h"
#include "Assets/Scripts/AView/Bullet/MissileBScript.h"
#include "Assets/Scripts/AView/Item/SceneHelperScript.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::AView::Boss {

using Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript;

namespace {

constexpr float kBlastOffset = 0.9f;

// 9.5 s after a death: the next stage of a run, or the end of a boss fight.
void goOnAfterBoss() {
    // Both singletons are looked up when the delay ends, not at the death, so the callback holds
    // no pointer across the 9.5 s.
    const VeltraGameManager* manager = VeltraGameManager::instance.get();
    InGameGUI* display = InGameGUI::instance.get();
    if (manager == nullptr || display == nullptr) {
        engine::Debug::log("BaseBossScript: no game manager or in-game display for the stage flow");
        return;
    }
    // A boss fight fades out and a normal run moves on to the next level; in other game states
    // nothing happens.
    if (manager->gameState == GameState::bossmode) {
        display->fadeToBlack();
    } else if (manager->gameState == GameState::game) {
        display->goNextLevel();
    }
}

}  // namespace

void BaseBossScript::setDieCoinsAmount(std::int32_t pDieCoinsAmount) {
    mDieCoinsAmount = pDieCoinsAmount;
}

void BaseBossScript::dieExplode() {
    if (mIsDieExploded) {
        return;
    }
    // Set before the missiles explode, so a call that comes back here during the sequence returns
    // at once and cannot schedule a second set of coins or a second stage change.
    mIsDieExploded = true;
    dieExplodeMissile();
    const engine::Vector3 position = transform().position();
    SingletonBehaviourScript* delayed = SingletonBehaviourScript::instance.get();
    if (delayed == nullptr) {
        engine::Debug::logWarning("BaseBossScript: no delayed-run service for the boss's death");
    }
    if (delayed != nullptr) {
        // Copied to a local so that the callback captures the number and not this, which is gone
        // by the time the coins appear.
        const std::int32_t coins = mDieCoinsAmount;
        delayed->startCoroutineDelayRun(kCoinsSeconds, VeltraGameManager::inCurrentRun([position, coins] {
                                            if (auto* helper = Item::SceneHelperScript::instance.get()) {
                                                helper->bornManyCoins(position, coins);
                                            }
                                        }));
    }
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->removeBossBody();
    }
    if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
        spawners->pauseSpawnItem_All();
        spawners->destroyBadItem_All();
    }
    if (delayed != nullptr) {
        delayed->startCoroutineDelayRun(kStageFlowSeconds, VeltraGameManager::inCurrentRun(goOnAfterBoss));
    }
    if (InGameGUI* display = InGameGUI::instance.get()) {
        display->showClear8s();
    }
    // The time scale is global. Its reset is therefore not wrapped in inCurrentRun like the coins
    // and the stage flow: normal speed must come back even when the run that saw the death has
    // ended.
    engine::Time::setTimeScale(kDeathTimeScale);
    if (delayed != nullptr) {
        delayed->startCoroutineDelayRun(kSlowSeconds, [] { engine::Time::setTimeScale(1.0f); });
    }
    // Five blasts form a cross on the ground: one at the centre and four kBlastOffset away along x
    // and z.
    ExplosionSpawner::spawnAt(position);
    ExplosionSpawner::spawnAt(position + engine::Vector3(kBlastOffset, 0.0f, 0.0f));
    ExplosionSpawner::spawnAt(position + engine::Vector3(0.0f, 0.0f, kBlastOffset));
    ExplosionSpawner::spawnAt(position + engine::Vector3(-kBlastOffset, 0.0f, 0.0f));
    ExplosionSpawner::spawnAt(position + engine::Vector3(0.0f, 0.0f, -kBlastOffset));
    // Comes last because the steps above still need the boss's position and its missile list.
    engine::Object::destroy(&node());
}

void BaseBossScript::dieExplodeMissile() {
    for (int i = 0; i < mCListMissile.size(); ++i) {
        engine::SceneNode* missile = mCListMissile[static_cast<std::size_t>(i)].get();
        if (missile == nullptr) {
            continue;
        }
        // An entry may carry either missile type, so both are tried. Exploded entries stay in the
        // list; later their references read as null and are skipped.
        if (Missile* homing = missile->getComponent<Missile>()) {
            homing->Explode();
        }
        if (auto* boss = missile->getComponent<Bullet::MissileBScript>()) {
            boss->Explode();
        }
    }
}

engine::SceneNode* BaseBossScript::findCarNode() {
    Plane* car = Plane::instance.get();
    return car != nullptr ? &car->node() : nullptr;
}

void BaseBossScript::showPictures(bool pIsShown) {
    for (engine::SpriteRenderer* sprite : node().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Only the renderers are switched. The node stays active, so updates, routines and timers
        // go on while the boss is invisible.
        sprite->setEnabled(pIsShown);
    }
}

void BaseBossScript::playChildSound(const char* pChildName, bool pIsPlaying) {
    engine::SceneNode* child = node().findChild(pChildName);
    engine::AudioSource* source = child != nullptr ? child->getComponent<engine::AudioSource>() : nullptr;
    if (source == nullptr) {
        return;
    }
    if (!pIsPlaying) {
        source->stop();
        return;
    }
    // The sound option is read at each start, so a loop that is already playing keeps its mute
    // state until this is called again.
    source->setMute(!FieldSoundUtil::isSoundOn());
    source->play();
}

}  // namespace Assets::Scripts::AView::Boss
