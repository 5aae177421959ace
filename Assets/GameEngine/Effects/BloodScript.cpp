/*
 * Drives a health bar by stretching a child along x and by switching the bar's whole object on or
 * off. The child is looked up on creation, and without it setting the percentage does nothing.
 */
#include "Assets/GameEngine/Effects/BloodScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

void BloodScript::onCreate() {
    mGameBloodScale = node().findChild("BloodScale");
    if (!mGameBloodScale) {
        engine::Debug::logWarning("BloodScript: no child BloodScale on " + node().name());
    }
}

void BloodScript::setBloodPercentage(float pPercentage) {
    if (engine::SceneNode* scale = mGameBloodScale.get()) {
        // A share of 0.25 gives an x scale of 0.25; 1.3 is held at 1.
        scale->transform().setLocalScale(engine::Vector3(engine::Mathf::clamp01(pPercentage), 1.0f, 1.0f));
    }
}

void BloodScript::hide() {
    node().setActive(false);
}

void BloodScript::show() {
    node().setActive(true);
}
