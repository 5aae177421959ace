#pragma once

#include <cstdint>

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Boss {

// The base of every boss: the coins it leaves, the missiles it fired and its death sequence.
class BaseBossScript : public engine::Behaviour {
    ENGINE_CLONEABLE(BaseBossScript)
public:
    BaseBossScript() = default;
    BaseBossScript(const BaseBossScript& other) = default;

    // Seconds of game time from the death to the coins, to the stage flow and to normal time.
    static constexpr float kCoinsSeconds = 2.5f;
    static constexpr float kStageFlowSeconds = 9.5f;
    static constexpr float kSlowSeconds = 1.0f;
    static constexpr float kDeathTimeScale = 0.25f;

    // Point items scattered where the boss dies; the stage driver sets it from the stage table.
    std::int32_t mDieCoinsAmount = 10;
    // Every missile the boss fired, in the order fired; a destroyed entry counts as empty.
    Assets::Scripts::CUtility::Collections::CList<engine::Ref<engine::SceneNode>> mCListMissile;

    void setDieCoinsAmount(std::int32_t pDieCoinsAmount);
    // The boss's death: its missiles explode, the field is cleared, time slows for a second, the
    // clear text blinks and the boss is destroyed; the coins (2.5 s) and the stage flow (9.5 s)
    // follow only while the run that saw the death goes on. Runs once per boss.
    virtual void dieExplode();
    // Explodes every missile of mCListMissile that still exists.
    void dieExplodeMissile();
    bool isDieExploded() const { return mIsDieExploded; }

protected:
    // The player's car (the scene object of Plane::instance), or null.
    static engine::SceneNode* findCarNode();
    // Every sprite renderer of the boss on or off: its sprite and the pictures that go with it.
    void showPictures(bool pIsShown);
    // Plays the audio source on the child of that name (muted while the sound option is off);
    // pIsPlaying false stops it.
    void playChildSound(const char* pChildName, bool pIsPlaying = true);

private:
    bool mIsDieExploded = false;
};

}  // namespace Assets::Scripts::AView::Boss
