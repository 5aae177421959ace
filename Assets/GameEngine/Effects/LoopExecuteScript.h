#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"

namespace engine {
class Prefab;
class SceneNode;
}  // namespace engine

// A looping effect: every loopTimeLimit seconds a copy of chosenEffect appears (by default at a
// random place around the main camera, its particles in a random colour) and is destroyed one
// period later.
class LoopExecuteScript : public engine::Behaviour {
    ENGINE_CLONEABLE(LoopExecuteScript)
public:
    // How far from the main camera a copy may appear, across (x) and along (z) the field.
    static constexpr float kRandomAcross = 10.0f;
    static constexpr float kRandomAlong = 17.0f;

    LoopExecuteScript() = default;
    LoopExecuteScript(const LoopExecuteScript& other) = default;

    std::shared_ptr<const engine::Prefab> chosenEffect;
    // Seconds between copies, and the life of each.
    float loopTimeLimit = 2.0f;
    bool disableLights = false;
    bool disableSound = false;
    // Seconds before the first copy.
    float P_firstDelaySeconds = 0.0f;
    bool mIsRandomPos = true;
    bool mIsRandomColor = true;

    // Starts the loop (the routine EffectLoop).
    void PlayEffect();

protected:
    void onStart() override;

private:
    engine::Routine EffectLoop();
    void dress(engine::SceneNode& pCopy) const;
};
