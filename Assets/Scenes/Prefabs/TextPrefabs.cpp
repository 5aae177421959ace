#include "Assets/Scenes/Prefabs/TextPrefabs.h"

#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextMesh.h"

namespace {

// Above the cars and the effects.
constexpr int kCaptionOrder = 40;
// One em of about 0.9 world units at the default font size.
constexpr float kCaptionCharacterSize = 0.55f;
const engine::Color kCaptionColor(1.0f, 0.86f, 0.2f, 1.0f);

void buildPlusPoints(engine::SceneNode& root) {
    // Lies on the ground like the sprites, readable from the camera above.
    root.transform().setLocalRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto* text = root.addComponent<engine::TextMesh>();
    text->setAnchor(engine::TextAnchor::MiddleCenter);
    text->setCharacterSize(kCaptionCharacterSize);
    text->setColor(kCaptionColor);
    root.addComponent<engine::MeshRenderer>()->setSortingOrder(kCaptionOrder);
    root.addComponent<Assets::Scripts::UUtility::Extend_Kinetra::CaptionFadeOutScript>();
}

}  // namespace

void TextPrefabs::registerPrefabs() {
    engine::Prefab::registerPrefab(kPlusPointsPath, buildPlusPoints);
}
