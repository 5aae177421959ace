/*
 * Awards 15 the first time a node tagged Player enters its trigger, then switches its sprite off
 * and starts a delayed fade and destruction. The same removal is started with a longer delay in
 * onStart(), for a box that nobody touches.
 */
#include "Assets/Scripts/AView/Item/BoxScript.h"

#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"
#include "Assets/Scripts/UUtility/UI/USpriteToggleScript.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::AView::Item {

using ::Assets::Scripts::UUtility::UI::USpriteToggleScript;
using ::Assets::Scripts::UUtility::Util::UGetChildUtil;

void BoxScript::onCreate() {
    FadeDestroyScript::onCreate();
    mUSpriteToggleScript = UGetChildUtil::getChildComponent<USpriteToggleScript>(&node(), "Sprite");
}

void BoxScript::onStart() {
    startCoroutineDelayFadeDestroy(30.0f, 1.0f);
}

void BoxScript::onTriggerEnter(const engine::TriggerContact& other) {
    if (other.node == nullptr) {
        return;
    }
    engine::Debug::log("TrashScript OnTriggerEnter:" + other.node->name());
    if (!other.node->compareTag("Player") || mIsBeEaten) {
        return;
    }
    // Set before the award, so that further contacts return early and can't award twice.
    mIsBeEaten = true;
    ItemAwardUtil::award(15, transform().position());
    // The award doesn't depend on the sprite child being found.
    if (USpriteToggleScript* toggle = mUSpriteToggleScript.get()) {
        toggle->setSpriteOff();
    }
    startCoroutineDelayFadeDestroy(5.0f, 1.0f);
}

}  // namespace Assets::Scripts::AView::Item
