#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

// A point coin: taken by the player's car it adds one special point and 10 to the score; untouched
// it fades out after 30 s.
class Point : public engine::Behaviour {
    ENGINE_CLONEABLE(Point)
public:
    Point() = default;
    Point(const Point& other) : Behaviour(other) {}

    engine::Ref<engine::SpriteRenderer> mChild_SpriteRenderer;

    void PickUp();
    void DeleteItem();
    // Waits pDelaySeconds, fades the sprite out over pFadeSeconds at the ends of frames, then
    // destroys the point.
    engine::Routine delayFadeDestroy(float pDelaySeconds, float pFadeSeconds);

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;

private:
    bool mIsPickedUp = false;
};
