#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Item {

// A bomb on the road: explodes on any trigger contact and awards 50.
class BombScript : public engine::Behaviour {
    ENGINE_CLONEABLE(BombScript)
public:
    BombScript() = default;
    BombScript(const BombScript& other) : Behaviour(other) {}

    void explode();

protected:
    void onTriggerEnter(const engine::TriggerContact& other) override;

private:
    bool mIsExploded = false;
};

}  // namespace Assets::Scripts::AView::Item
