/*
 * Fades the badge's graphics in and out during a replay and clears them otherwise, rewriting just
 * the alpha in each late update.
 */
#include "Assets/Scripts/AView/Review/ReplayBadgeScript.h"

#include <cmath>

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/Graphic.h"

namespace Assets::Scripts::AView::Review {

void ReplayBadgeScript::onLateUpdate() {
    float alpha = 0.0f;
    if (engine::InputRecorder::isReplaying()) {
        // The sine runs from -1 to 1, so alpha swings between 0.6 and 1.0.
        alpha = 0.8f + 0.2f * std::sin(engine::Time::realtimeSinceStartup() * 5.0f);
    }
    for (engine::Graphic* graphic : getComponentsInChildren<engine::Graphic>()) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->setColor(color);
    }
}

}  // namespace Assets::Scripts::AView::Review
