#pragma once

#include <string>
#include <string_view>

#include "Assets/GameEngine/Point.h"
#include "Assets/Scripts/AView/Boss/BaseBossScript.h"
#include "Assets/Scripts/AView/Data/LevelStageUtil.h"
#include "engine/core/Resources.h"
#include "tests/game/Stage/StageFixture.h"

// The real scene with helpers for the bosses: their templates placed beside the car, rams, and
// counts of what a boss's death leaves behind.
class BossFixture : public StageFixture {
protected:
    static std::string bossPath(int stage) {
        return std::string(Assets::Scripts::AView::Data::LevelStageUtil::get(stage).bossPath);
    }
    // The template at pPath, placed at the car's position + pOffset (world units), unturned.
    engine::SceneNode* placeAtCar(std::string_view pPath, const engine::Vector3& pOffset) {
        Plane* p = car();
        if (p == nullptr) {
            return nullptr;
        }
        return engine::Object::instantiate(engine::Resources::loadPrefab(std::string(pPath)),
                                           p->transform().position() + pOffset,
                                           engine::Quaternion::identity());
    }
    template <typename T = Assets::Scripts::AView::Boss::BaseBossScript>
    T* placeBoss(int stage, const engine::Vector3& pOffset) {
        engine::SceneNode* boss = placeAtCar(bossPath(stage), pOffset);
        return boss != nullptr ? boss->getComponent<T>() : nullptr;
    }
    // The car runs into the tank: the tank is set beside the car for a frame (on the screen, not
    // touching), then onto it. The car is shielded first, so that it outlives the rams.
    void ram(engine::SceneNode& pTank) {
        ASSERT_NE(car(), nullptr);
        const engine::Ref<engine::SceneNode> tank(&pTank);
        const engine::Vector3 beside(3.5f, 0.0f, 0.0f);
        car()->eatShield();
        tank->transform().setPosition(car()->transform().position() + beside);
        runtime->step();
        tank->transform().setPosition(car()->transform().position());
        runtime->step(2);
        if (tank) {
            tank->transform().setPosition(car()->transform().position() + beside);
            runtime->step();
        }
    }
    static int coinsOnField() {
        return static_cast<int>(engine::SceneNode::findObjectsOfType<Point>().size());
    }
    static int explosions() { return static_cast<int>(engine::SceneNode::findNodesWithTag("Effect").size()); }
};
