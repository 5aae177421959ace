/*
 * Removes a trash can from the road after a delay, and switches its picture when an object tagged
 * "Player" enters its trigger. Both the start and the touch use the fade and destroy coroutine of
 * the base class.
 */
#include "Assets/Scripts/AView/Item/TrashScript.h"

#include "Assets/Scripts/UUtility/UI/USpriteChangeScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::Item {

using ::Assets::Scripts::UUtility::UI::USpriteChangeScript;
using ::Assets::Scripts::UUtility::Util::UGetChildUtil;

void TrashScript::onCreate() {
    FadeDestroyScript::onCreate();
    mUSpriteChangeScript = UGetChildUtil::getChildComponent<USpriteChangeScript>(&node(), "Sprite");
}

void TrashScript::onStart() {
    startCoroutineDelayFadeDestroy(30.0f, 1.0f);
}

void TrashScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("TrashScript OnTriggerEnter:" + other.node->name());
    if (!other.node->compareTag("Player")) {
        return;
    }
    if (USpriteChangeScript* change = mUSpriteChangeScript.get()) {
        // Sprite indices start at 0, so 1 is the second picture. A can without the sprite script
        // skips this but still starts the removal below.
        change->reflashSpriteByIndex(1);
    }
    startCoroutineDelayFadeDestroy(5.0f, 1.0f);
}

}  // namespace Assets::Scripts::AView::Item
