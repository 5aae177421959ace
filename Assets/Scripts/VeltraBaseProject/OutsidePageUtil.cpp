/*
 * Checks an address before handing it to the system, and falls back to a translated toast when the
 * page does not open. openPage sorts the address into empty, refused or acceptable, and each
 * outcome without a started handler ends in showMessage. That method translates the text, reuses
 * an active toast or makes one, and keeps the last toast and message in function statics to hold
 * back repeats.
 */
#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"

#include <string>

#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Canvas.h"

namespace {

using Assets::Scripts::UUtility::Extend_Kinetra::PanelToastScript;

// The scene's toast; made from the library's template over the topmost canvas when there is none.
PanelToastScript* findOrMakeToast() {
    for (PanelToastScript* toast : engine::SceneNode::findObjectsOfType<PanelToastScript>(true)) {
        if (toast->node().activeInHierarchy()) {
            return toast;
        }
    }
    const std::vector<engine::Canvas*> canvases = engine::Canvas::canvasesInDrawOrder();
    const auto prefab =
        engine::Resources::loadPrefab(Assets::Scripts::UUtility::Panel::UPanelPrefabs::kPanelToast);
    if (canvases.empty() || !prefab) {
        return nullptr;
    }
    // The list is in draw order, so back() is the canvas drawn last. The empty check has to come
    // first, as back() on an empty vector is undefined.
    engine::SceneNode* node = engine::Object::instantiate(prefab, &canvases.back()->node());
    return node != nullptr ? node->getComponent<PanelToastScript>() : nullptr;
}

}  // namespace

bool OutsidePageUtil::isPageAddress(std::string_view pUrl) {
    constexpr std::string_view kScheme = "https://";
    // The bare scheme has 8 characters and is refused by <=, so something must follow it. The same
    // test keeps pUrl[i] below within range.
    if (pUrl.size() <= kScheme.size() || !engine::UrlOpener::isAllowed(pUrl)) {
        return false;
    }
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = pUrl[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i]) {
            return false;
        }
    }
    return true;
}

bool OutsidePageUtil::openPage(std::string_view pUrl, std::string_view pSetting) {
    if (pUrl.empty()) {
        engine::Debug::log(std::string(pSetting) + " is not set: the page is not available");
    } else if (!isPageAddress(pUrl)) {
        engine::Debug::logError(std::string(pSetting) + " is not an https address: the page is not opened");
    } else if (engine::Application::openURL(pUrl)) {
        return true;
    }
    showMessage(kTextPageNotAvailable);
    return false;
}

void OutsidePageUtil::showMessage(std::string_view pAuthoredText) {
    const Assets::Scripts::AView::S_LanguageScript* language =
        Assets::Scripts::AView::S_LanguageScript::getInstance();
    // Without a language script the key itself is shown, which is readable because the keys are
    // authored texts.
    std::string message =
        language != nullptr ? language->getTransferString(pAuthoredText) : std::string(pAuthoredText);
    PanelToastScript* toast = findOrMakeToast();
    if (toast == nullptr) {
        engine::Debug::logWarning("No toast to show: " + message);
        return;
    }
    // The last message asked of a toast still showing or queued is not queued again.
    static engine::Ref<PanelToastScript> sLastToast;
    static std::string sLastMessage;
    // The translated text is compared, so the same key counts as new after a change of language. A
    // replaced toast does not match either.
    if (sLastToast.get() == toast && sLastMessage == message && toast->mUSequenceQueue &&
        toast->mUSequenceQueue->IsRunning()) {
        return;
    }
    // Both are remembered before std::move below gives the string away.
    sLastToast = toast;
    sLastMessage = message;
    if (engine::SceneNode* parent = toast->node().parent()) {
        // childCount includes the toast itself, so with 4 children the last place is index 3.
        toast->node().setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    }
    toast->toast(std::move(message));
}
