/*
 * Runs a coin from its start to its pickup or its fade-out. onStart launches the fade timer, while
 * a trigger contact with the node tagged Player leads to PickUp. PickUp removes the coin first,
 * then hands out the rewards and plays the sound.
 */
#include "Assets/GameEngine/Point.h"

#include "Assets/GameEngine/FollowIcons.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

void Point::onCreate() {
    mChild_SpriteRenderer = getComponentInChildren<engine::SpriteRenderer>(true);
}

void Point::onStart() {
    startRoutine(delayFadeDestroy(30.0f, 1.0f));
}

engine::Routine Point::delayFadeDestroy(float pDelaySeconds, float pFadeSeconds) {
    co_await engine::waitSeconds(pDelaySeconds);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::endOfFrame();
        elapsed += engine::Time::deltaTime();
        // A fade time of zero gives the fraction 1 at once, which avoids a division by zero.
        const float fraction = pFadeSeconds > 0.0f ? engine::Mathf::clamp01(elapsed / pFadeSeconds) : 1.0f;
        if (engine::SpriteRenderer* sprite = mChild_SpriteRenderer.get()) {
            const engine::Color now = sprite->color();
            // Each step starts from the colour already faded, so alpha falls faster than linearly:
            // fractions 0.25 and 0.5 take it from 1 to 0.75 and then to 0.375.
            sprite->setColor(engine::Color::lerp(now, now.withAlpha(0.0f), fraction));
        }
        if (fraction >= 1.0f) {
            engine::Object::destroy(&node());
            co_return;
        }
    }
}

void Point::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node != nullptr && other.node->compareTag("Player")) {
        PickUp();
    }
}

void Point::PickUp() {
    // A second contact before the destruction takes effect must not pay out again.
    if (mIsPickedUp) {
        return;
    }
    mIsPickedUp = true;
    // Read before DeleteItem hands the node over for destruction, since the award is shown at this
    // place.
    const engine::Vector3 position = transform().position();
    DeleteItem();
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        score->increaseSpecialPoints(1);
    } else {
        engine::Debug::log("Point.PickUp: no ScoreHandler");
    }
    Assets::Scripts::AView::Item::ItemAwardUtil::award(10, position);
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayPointSound();
    }
}

void Point::DeleteItem() {
    if (FollowIcons* icons = FollowIcons::instance.get()) {
        icons->RemoveElement(ObjectTypeSpawn::points, &node());
    }
    engine::Object::destroy(&node());
}
