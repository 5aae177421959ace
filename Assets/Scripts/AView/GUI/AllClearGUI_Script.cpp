/*
 * Plays the ending screen as one tween sequence. onCreate() finds the children, onEnable() hides
 * the wheel control and spawns the fireworks, and onStart() lightens the veil and builds the chain
 * of typing, reading pauses and fades. When the chain completes, showGroupEnd() reveals the score
 * and the play button, and only then does the back key work. onDisable() takes the fireworks away
 * again.
 */
#include "Assets/Scripts/AView/GUI/AllClearGUI_Script.h"

#include <string>

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "Assets/GameEngine/Effects/LoopExecuteScript.h"
#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/Scripts/AView/GUI/TypeTextUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

using UUtility::Util::UGetChildUtil;

namespace {

// The steps of the sequence, in seconds (74.56 in all).
constexpr float kType1 = 21.56f;
// For each text, Type is the typing time, Read the pause at full opacity and Fade the time to
// vanish; kPause2 is an empty screen before the third text.
constexpr float kRead1 = 6.0f;
constexpr float kFade1 = 4.0f;
constexpr float kType2 = 10.0f;
constexpr float kRead2 = 7.0f;
constexpr float kFade2 = 3.0f;
constexpr float kPause2 = 3.0f;
constexpr float kType3 = 10.0f;
constexpr float kRead3 = 6.0f;
constexpr float kFade3 = 4.0f;
constexpr float kAllSteps =
    kType1 + kRead1 + kFade1 + kType2 + kRead2 + kFade2 + kPause2 + kType3 + kRead3 + kFade3;
// Compares in both directions with a small tolerance, because the float sum need not equal the
// header's constant exactly. Changing a step without kSequenceSeconds stops the build.
static_assert(kAllSteps - AllClearGUI_Script::kSequenceSeconds < 1e-3f &&
              AllClearGUI_Script::kSequenceSeconds - kAllSteps < 1e-3f);

// Empty and opaque again, for the next text.
void clear(const engine::Ref<engine::Text>& pText) {
    // The fade before this leaves the alpha at 0, so without the reset the next text would be
    // typed invisibly. Emptying comes first, so the old text does not return at full opacity.
    if (engine::Text* text = pText.get()) {
        text->setText("");
        AlphaTweenUtil::setAlpha(text, 1.0f);
    }
}

}  // namespace

void AllClearGUI_Script::remapReferences(const engine::CloneMap& map) {
    map.remap(P_Veil);
}

// Runs before onEnable() and onStart(), which gives onStart() the text it types into.
void AllClearGUI_Script::onCreate() {
    mTextEnd = UGetChildUtil::getChildComponent<engine::Text>(&node(), "TextEnd");
    mGroupEnd = UGetChildUtil::getChildSceneNode(&node(), "GroupEnd");
}

void AllClearGUI_Script::onEnable() {
    // The steering is over: the ending covers the driving controls.
    if (const VeltraGameManager* manager = VeltraGameManager::instance.get();
        manager && manager->gameWheelControl) {
        manager->gameWheelControl->setActive(false);
    }
    const auto fireworks = engine::Resources::loadPrefab(kFireworkPath);
    // Without the prefab the ending still plays, just with no fireworks.
    if (fireworks == nullptr) {
        return;
    }
    engine::SceneNode* group =
        engine::Object::instantiate(fireworks, engine::Vector3::zero(), engine::Quaternion::identity());
    // Kept so that onDisable() can destroy this group; each enabling makes a new one.
    aGameFireworkGroup = group;
    // The bangs follow the sound option.
    for (::LoopExecuteScript* loop : group->getComponentsInChildren<::LoopExecuteScript>(true)) {
        // Read once per spawn, so a later change of the sound option does not reach these loops.
        loop->disableSound = !FieldSoundUtil::isSoundOn();
    }
}

void AllClearGUI_Script::onDisable() {
    if (engine::SceneNode* group = aGameFireworkGroup.get()) {
        engine::Object::destroy(group);
    }
    aGameFireworkGroup = nullptr;
}

void AllClearGUI_Script::onStart() {
    if (engine::Image* veil = P_Veil.get()) {
        // Starts fully opaque, so the fade runs from 1 down to P_VeilAlpha, 0.5 by default.
        AlphaTweenUtil::setAlpha(veil, 1.0f);
        AlphaTweenUtil::fadeTo(P_Veil, P_VeilAlpha, kVeilSeconds);
    }
    engine::Text* text = mTextEnd.get();
    // With no text to type, the score and button come at once, so the player is not left without a
    // way on.
    if (text == nullptr) {
        showGroupEnd();
        return;
    }
    text->setText("");
    // The callbacks run long after this method returns, so they capture references and check them
    // on use instead of holding raw pointers.
    const engine::Ref<engine::Text> target = mTextEnd;
    const engine::Ref<AllClearGUI_Script> self(this);
    mSequence = engine::Sequence::create();
    // All three texts are translated here, while the chain is built, not when their turn comes.
    // The first text needs no clear() before it, as it was emptied above.
    mSequence.append(TypeTextUtil::typeText(target, ScreenUtil::translated(kText1), kType1))
        .appendInterval(kRead1)
        .append(AlphaTweenUtil::fadeTo(target, 0.0f, kFade1))
        .appendCallback([target] { clear(target); })
        .append(TypeTextUtil::typeText(target, ScreenUtil::translated(kText2), kType2))
        .appendInterval(kRead2)
        .append(AlphaTweenUtil::fadeTo(target, 0.0f, kFade2))
        .appendInterval(kPause2)
        .appendCallback([target] { clear(target); })
        .append(TypeTextUtil::typeText(target, ScreenUtil::translated(kText3), kType3))
        .appendInterval(kRead3)
        .append(AlphaTweenUtil::fadeTo(target, 0.0f, kFade3))
        .onComplete([self] {
            if (AllClearGUI_Script* screen = self.get()) {
                screen->showGroupEnd();
            }
        });
    mSequence.setLink(*text);
}

void AllClearGUI_Script::onUpdate() {
    // The group's active state serves as the sign that the sequence is over; before that the back
    // key does nothing here.
    if (mGroupEnd && mGroupEnd->activeSelf() && ScreenUtil::isBackPressed()) {
        OnClickButton_Play();
    }
}

void AllClearGUI_Script::showGroupEnd() {
    engine::SceneNode* group = mGroupEnd.get();
    if (group == nullptr) {
        return;
    }
    group->setActive(true);
    const ScoreHandler* score = ScoreHandler::instance.get();
    if (auto* text = UGetChildUtil::getChildComponent<engine::Text>(group, "ScoreText")) {
        // Shows 0 when there is no score handler.
        text->setText(std::to_string(score != nullptr ? score->score : 0));
    }
    // Done after the group is active, so the button is already on show when it is selected.
    ScreenUtil::selectButton(*group, "ButtonPlay");
}

void AllClearGUI_Script::OnClickButton_Play() {
    engine::SceneManager::reloadActiveScene();
}

}  // namespace Assets::Scripts::AView::GUI
