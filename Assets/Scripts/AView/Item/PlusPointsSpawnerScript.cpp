/*
 * Creates a floating "+N" text from a prefab, places it and leaves its fade and removal to the
 * caption script on its root. The object made last registers itself as the shared instance,
 * through which ItemAwardUtil reaches it.
 */
#include "Assets/Scripts/AView/Item/PlusPointsSpawnerScript.h"

#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/CaptionFadeOutScript.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::Item {

using ::Assets::Scripts::UUtility::Extend_Kinetra::CaptionFadeOutScript;

void PlusPointsSpawnerScript::onCreate() {
    instance = this;
}

engine::SceneNode* PlusPointsSpawnerScript::spawnPlusPoints(int pPlusScore,
                                                            const engine::Vector3& pPosition) {
    if (P_PlusPoints_Prefab == nullptr) {
        engine::Debug::logWarning("PlusPointsSpawnerScript: no P_PlusPoints_Prefab");
        return nullptr;
    }
    engine::SceneNode* text = engine::Object::instantiate(P_PlusPoints_Prefab);
    if (text == nullptr) {
        return nullptr;
    }
    text->transform().setPosition(pPosition);
    CaptionFadeOutScript* caption = text->getComponent<CaptionFadeOutScript>();
    if (caption == nullptr) {
        engine::Debug::logWarning("PlusPointsSpawnerScript: the text has no CaptionFadeOutScript");
        // Without the caption script nothing else here would remove the text, so the engine's
        // delayed destroy does it, and the caller still gets the object.
        engine::Object::destroy(text, 5.0f);
        return text;
    }
    // 2 s shown plus 1 s of fading ends at about 3 s, so the removal at 5 s doesn't cut the fade
    // short.
    caption->showFadeOut("+" + std::to_string(pPlusScore), 2.0f, 1.0f);
    caption->coroutineDelayDestroy(5.0f);
    return text;
}

}  // namespace Assets::Scripts::AView::Item
