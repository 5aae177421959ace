#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Assets::Scripts::AView::Item {

// Scatters point coins, where a boss dies.
class SceneHelperScript : public engine::Behaviour {
    ENGINE_CLONEABLE(SceneHelperScript)
public:
    static inline engine::Ref<SceneHelperScript> instance;

    SceneHelperScript() = default;
    SceneHelperScript(const SceneHelperScript& other) = default;

    // pCoinAmount coins, each within [-6, 6) of pPos in x and z.
    void bornManyCoins(const engine::Vector3& pPos, int pCoinAmount);
    void bornCoins(const engine::Vector3& pPos);

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::AView::Item
