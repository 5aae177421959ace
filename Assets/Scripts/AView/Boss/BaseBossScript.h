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

    // Point items scattered where the boss dies; the stage driver sets it from the stage table.
    std::int32_t mDieCoinsAmount = 10;
    // Every missile the boss fired, in the order fired; a destroyed entry counts as empty.
    Assets::Scripts::CUtility::Collections::CList<engine::Ref<engine::SceneNode>> mCListMissile;

    void setDieCoinsAmount(std::int32_t pDieCoinsAmount);
    // The boss's death: its missiles explode, the stage ends and the stage flow takes over.
    virtual void dieExplode();
    void dieExplodeMissile();
};

}  // namespace Assets::Scripts::AView::Boss
