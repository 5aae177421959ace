/*
 * Turns the node and scrolls its texture by the time passed since the last frame; a speed of 0
 * skips its part.
 */
#include "app/DemoSpinner.h"

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void DemoSpinner::onUpdate() {
    const float dt = engine::Time::deltaTime();
    if (degreesPerSecond != 0.0f) {
        transform().rotate(engine::Vector3(0.0f, 0.0f, degreesPerSecond * dt));
    }
    if (scrollPerSecond.x != 0.0f || scrollPerSecond.y != 0.0f) {
        if (auto* mesh = node().getComponent<engine::MeshRenderer>()) {
            const auto material = mesh->material();
            engine::Vector2 offset = material->mainTextureOffset() + scrollPerSecond * dt;
            // Drops whole tiles, which does not show on a repeating texture and keeps the offset
            // small and exact over a long run. The cast cuts towards zero, so 1.25 becomes 0.25
            // and -1.25 becomes -0.25.
            offset.x -= static_cast<float>(static_cast<int>(offset.x));
            offset.y -= static_cast<float>(static_cast<int>(offset.y));
            material->setMainTextureOffset(offset);
        }
    }
}
