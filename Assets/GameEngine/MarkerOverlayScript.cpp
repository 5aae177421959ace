/*
 * Measures each marker's sprite in screen pixels and shapes an interface image to match. Every
 * frame the markers are walked in one fixed sequence, and a marker's position in it is its slot in
 * mCopies, so images are reused from frame to frame. follow makes the image when a slot is first
 * reached, then either hides it or updates its picture, size, place and turn.
 */
#include "Assets/GameEngine/MarkerOverlayScript.h"

#include <cmath>
#include <numbers>

#include "Assets/GameEngine/FollowIcons.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

engine::Vector2 screenPoint(const engine::Camera& pCamera, const engine::Vector3& pWorld) {
    const engine::Vector3 p = pCamera.worldToScreenPoint(pWorld);
    return {p.x, p.y};
}

}  // namespace

void MarkerOverlayScript::onLateUpdate() {
    const FollowIcons* icons = getComponent<FollowIcons>();
    if (icons == nullptr || !P_Layer) {
        return;
    }
    std::size_t index = 0;
    for (const engine::Ref<engine::SpriteRenderer>* single :
         {&icons->pointIcon, &icons->missileIcon, &icons->bonusIcon, &icons->P_BossIcon}) {
        // A missing marker still uses up its index, so the police slots start at 4 in every frame.
        follow(index++, single->get());
    }
    for (const engine::Ref<engine::SpriteRenderer>& police : icons->mListPoliceIcon) {
        follow(index++, police.get());
    }
}

void MarkerOverlayScript::follow(std::size_t pIndex, engine::SpriteRenderer* pMarker) {
    engine::RectTransform* layer = P_Layer.get();
    // Indices come in rising order from 0, so the list grows by one slot at a time and no slot is
    // left without an image.
    if (pIndex >= mCopies.size()) {
        engine::SceneNode* node = engine::SceneNode::create("MarkerImage", &layer->node());
        node->addComponent<engine::RectTransform>();
        auto* image = node->addComponent<engine::Image>();
        // The image lies over the driving controls and would otherwise catch touches meant for
        // them.
        image->setRaycastTarget(false);
        mCopies.resize(pIndex + 1);
        mCopies[pIndex].image = image;
    }
    Copy& copy = mCopies[pIndex];
    copy.marker = pMarker;
    engine::Image* image = copy.image.get();
    if (image == nullptr) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = layer->canvas();
    const bool shown = pMarker != nullptr && pMarker->enabled() && pMarker->node().activeInHierarchy() &&
                       pMarker->sprite() != nullptr && camera != nullptr && canvas != nullptr;
    image->setEnabled(shown);
    if (!shown) {
        return;
    }
    const auto& sprite = pMarker->sprite();
    if (image->sprite() != sprite) {
        image->setSprite(sprite);
    }
    // The marker's sprite lies on the ground: its picture's right and up are the node's right and
    // up, scaled by the node.
    const engine::Transform& t = pMarker->transform();
    const engine::Vector3 scale = t.lossyScale();
    const engine::Vector2 size = sprite->size();
    const engine::Vector2 at = screenPoint(*camera, t.position());
    // The sprite's far edge is projected as well as its position, so camera tilt and perspective
    // are part of the measured width; the height is found the same way.
    const engine::Vector2 across = screenPoint(*camera, t.position() + t.right() * (size.x * scale.x)) - at;
    const engine::Vector2 up = screenPoint(*camera, t.position() + t.up() * (size.y * scale.y)) - at;
    const float pixels = canvas->scaleFactor();
    auto* rect = image->getComponent<engine::RectTransform>();
    // With the sprite's own pivot, the marker's position falls on the same point of the picture in
    // both drawings.
    rect->setPivot(sprite->pivot());
    // Pixels become canvas units: 120 pixels at a scale factor of 1.5 give 80.
    rect->setSizeDelta(engine::Vector2(across.magnitude(), up.magnitude()) / pixels);
    engine::Vector2 local;
    if (layer->screenToLocal(at, local)) {
        image->transform().setLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    // atan2 measures from the screen's right, while an unturned image already points up, hence the
    // 90 taken off: an up vector of (0, 50) gives 0 degrees, and (50, 0) gives -90.
    image->transform().setLocalRotation(
        engine::Quaternion::euler(0.0f, 0.0f, std::atan2(up.y, up.x) * kDegrees - 90.0f));
}
