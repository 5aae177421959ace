/*
 * Turns a toast request into steps on a USequenceQueue. The toast overloads fill in the default
 * size and times and end in showToast, whose steps later come back into showNow, setAlpha and
 * hide. toast_Pause and a direct call of hide act at once beside the queue, so a step already
 * queued can still change the panel after them.
 */
#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"

#include <utility>

#include "Assets/Scripts/UUtility/Panel/UPanelParts.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Extend_Kinetra {

using Panel::UPanelParts;
using Util::UGetChildUtil;

void PanelToastScript::onCreate() {
    mGameGroupBack = UGetChildUtil::getChildSceneNode(&node(), "GroupBack");
    mCanvasGroup = UGetChildUtil::getComponent<engine::CanvasGroup>(mGameGroupBack.get());
    mTextToast = UGetChildUtil::getChildComponent<engine::Text>(mGameGroupBack.get(), "TextToast");
    // Until this line has run, showToast has no queue and refuses its toasts.
    mUSequenceQueue = std::make_unique<USequenceQueue>();
    UPanelParts::reportMissing("PanelToastScript", node(),
                               {{"GroupBack", mGameGroupBack.get()},
                                {"GroupBack CanvasGroup", mCanvasGroup.get()},
                                {"TextToast", mTextToast.get()}});
}

void PanelToastScript::onEnable() {
    if (const engine::Text* text = mTextToast.get()) {
        mDefaultFontSize = text->fontSize();
    }
}

void PanelToastScript::onDestroy() {
    // The steps call into this component: they end with it.
    if (mUSequenceQueue) {
        mUSequenceQueue->Destroy();
    }
}

void PanelToastScript::toast(int pFontSize, std::string pStr, float pKeepSeconds, float pFadeOutSeconds) {
    showToast(pFontSize, std::move(pStr), pKeepSeconds, pFadeOutSeconds);
}

void PanelToastScript::toast(std::string pStr, float pKeepSeconds, float pFadeOutSeconds) {
    showToast(mDefaultFontSize, std::move(pStr), pKeepSeconds, pFadeOutSeconds);
}

void PanelToastScript::toast(std::string pStr) {
    showToast(mDefaultFontSize, std::move(pStr), kDefaultKeepSeconds, kDefaultFadeOutSeconds);
}

void PanelToastScript::toast(int pFontSize, std::string pStr) {
    showToast(pFontSize, std::move(pStr), kDefaultKeepSeconds, kDefaultFadeOutSeconds);
}

void PanelToastScript::toastLong(std::string pStr) {
    showToast(mDefaultFontSize, std::move(pStr), kLongKeepSeconds, kDefaultFadeOutSeconds);
}

void PanelToastScript::showToast(int pFontSize, std::string pStr, float pKeepSeconds, float pFadeOutSeconds) {
    // onCreate makes the queue, so a request that comes earlier is dropped with an error line, not
    // kept for later.
    if (!mUSequenceQueue) {
        engine::Debug::logError("PanelToastScript.showToast: " + node().name() +
                                " has not been created (never active): \"" + pStr + "\" is not shown");
        return;
    }
    // The steps run later, perhaps when this component is gone, so they hold a Ref and test it
    // instead of capturing the raw pointer.
    const engine::Ref<PanelToastScript> self(this);
    // Showing is a queued step too: calling showNow directly here would overwrite the text of a
    // toast still on screen.
    mUSequenceQueue->AppendCallback([self, pFontSize, text = std::move(pStr)] {
        if (PanelToastScript* toast = self.get()) {
            toast->showNow(pFontSize, text);
        }
    });
    const auto getter = [self] { return self ? self->alpha() : 0.0f; };
    const auto setter = [self](float pAlpha) {
        if (PanelToastScript* toast = self.get()) {
            toast->setAlpha(pAlpha);
        }
    };
    // This tween serves as a timer: showNow has just set the alpha to 1, so moving it to 1 changes
    // nothing visible for pKeepSeconds.
    mUSequenceQueue->Append(engine::Tween::to(getter, setter, 1.0f, pKeepSeconds));
    // With the default times the fade starts 2 s after the toast appears and ends at 3 s; for
    // toastLong it runs from 3 s to 4 s.
    mUSequenceQueue->Append(engine::Tween::to(getter, setter, 0.0f, pFadeOutSeconds));
    // Comes last so that the group is inactive once the toast is over; the first step of a waiting
    // toast activates it again.
    mUSequenceQueue->AppendCallback([self] {
        if (PanelToastScript* toast = self.get()) {
            toast->hide();
        }
    });
}

// Nothing is timed here: the text stays until hide is called or a queued step changes the panel.
void PanelToastScript::toast_Pause(std::string pStr) {
    showNow(mDefaultFontSize, std::move(pStr));
}

void PanelToastScript::hide() {
    setAlpha(0.0f);
    UPanelParts::setActive(mGameGroupBack.get(), false);
}

void PanelToastScript::showNow(int pFontSize, std::string pStr) {
    UPanelParts::setActive(mGameGroupBack.get(), true);
    // An earlier fade or hide leaves the alpha at 0, so activating the group alone would show
    // nothing.
    setAlpha(1.0f);
    UPanelParts::setFontSize(mTextToast.get(), pFontSize);
    UPanelParts::setText(mTextToast.get(), std::move(pStr));
}

void PanelToastScript::setAlpha(float pAlpha) {
    if (engine::CanvasGroup* group = mCanvasGroup.get()) {
        group->setAlpha(pAlpha);
    }
}

float PanelToastScript::alpha() const {
    const engine::CanvasGroup* group = mCanvasGroup.get();
    // Without a group this gives 0, the same value the tween getter uses for a component that is
    // gone.
    return group != nullptr ? group->alpha() : 0.0f;
}

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
