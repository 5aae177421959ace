#pragma once

#include <string>

#include "engine/core/Time.h"
#include "tests/game/Boss/BossFixture.h"

// Survival boss fights started from the menu's boss-fight button, timed from the boss's first
// frame: the frame after the stage driver placed it.
class SurvivalFixture : public BossFixture {
protected:
    // The fight against the boss of pStage (stored as cleared); false when no boss came.
    bool startSurvivalFight(int pStage) {
        relaunchWith(pStage + 1, pStage);
        startBossFight();
        for (int i = 0; i < 10 && boss() == nullptr; ++i) {
            runtime->step();
        }
        // A boss placed in frame F runs its first frame in F + 1, which counts F + 1's frame time:
        // its own clock reads the time since the end of frame F.
        mPlacedAt = engine::Time::time();
        return boss() != nullptr;
    }
    template <typename T>
    T* survivalBoss() const {
        return boss() != nullptr ? boss()->getComponent<T>() : nullptr;
    }
    // Seconds on the boss's own clock.
    double bossSeconds() const { return engine::Time::time() - mPlacedAt; }
    // Frames until the boss's clock reads at least pSeconds; with a quiet field, nothing but the
    // boss and its shots meets the car.
    void until(double pSeconds) {
        while (bossSeconds() < pSeconds - 1e-4) {
            frame();
        }
    }
    void frame() {
        if (mIsQuiet) {
            holdField();
        }
        if (mIsShielded && car() != nullptr) {
            car()->eatShield();
        }
        runtime->step();
    }
    // Every spawner held and what they made removed, frame after frame (the run's start lets the
    // police go after 5 s).
    static void holdField() {
        if (SpawnerManager* spawners = SpawnerManager::instance.get()) {
            spawners->pauseSpawnItem_All();
            spawners->destroyItem_All();
        }
        for (auto* police : engine::SceneNode::findObjectsOfType<Assets::GameEngine::PoliceScript>()) {
            engine::Object::destroy(&police->node());
        }
    }

    double mPlacedAt = 0.0;
    bool mIsQuiet = true;
    bool mIsShielded = false;
};
