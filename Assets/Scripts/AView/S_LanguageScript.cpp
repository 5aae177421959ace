/*
 * Loads a translation table and swaps authored texts for its entries. loadFromResources picks the
 * file and sets mIsLoad and the face; the replace methods then collect the tagged controls through
 * getRecursionAll and look up each one's current text as the key. Loading does not touch the texts
 * on screen, so a replace call has to follow it.
 */
#include "Assets/Scripts/AView/S_LanguageScript.h"

#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView {

using Pref::EnumLanguage;

namespace {

engine::SystemLanguage faceLanguageOf(EnumLanguage pEnumLanguage) {
    switch (pEnumLanguage) {
        case EnumLanguage::English:
            return engine::SystemLanguage::English;
        case EnumLanguage::ChineseSimplified:
            return engine::SystemLanguage::ChineseSimplified;
        case EnumLanguage::Japanese:
            return engine::SystemLanguage::Japanese;
        default:
            return engine::SystemLanguage::ChineseTraditional;
    }
}

}  // namespace

void S_LanguageScript::onCreate() {
    // A duplicate leaves before it claims mInstance or applies its own face, so the language
    // chosen earlier stands; nothing here may use this object after the destroy call.
    if (mInstance && mInstance.get() != this) {
        engine::Object::destroyImmediate(&node());
        return;
    }
    mInstance = this;
    engine::Object::dontDestroyOnLoad(&node());
    applyFace(mFaceLanguage);
}

S_LanguageScript* S_LanguageScript::getInstance() {
    return mInstance.get();
}

std::string_view S_LanguageScript::getLanguageFilePath(EnumLanguage pEnumLanguage) {
    switch (pEnumLanguage) {
        case EnumLanguage::English:
            return kPathEnglish;
        case EnumLanguage::ChineseSimplified:
            return kPathChineseSimplified;
        case EnumLanguage::Japanese:
            return kPathJapanese;
        default:
            return {};
    }
}

void S_LanguageScript::loadFromResources(EnumLanguage pEnumLanguage) {
    mEnumLanguage_Load = pEnumLanguage;
    const std::string_view path = getLanguageFilePath(pEnumLanguage);
    // The old table stays in mULocalization; clearing mIsLoad is what stops lookups in it.
    if (path.empty()) {
        mIsLoad = false;
        applyFace(engine::SystemLanguage::ChineseTraditional);
        return;
    }
    const bool isUsable = mULocalization.loadFromResourcesMml2(path);
    mIsLoad = true;
    applyFace(isUsable ? faceLanguageOf(pEnumLanguage) : engine::SystemLanguage::ChineseTraditional);
}

void S_LanguageScript::replaceAllText_UnderSceneNode(engine::SceneNode* pSceneNode) {
    if (!mIsLoad || pSceneNode == nullptr) {
        return;
    }
    std::vector<engine::Text*> texts;
    getRecursionAll(pSceneNode, texts);
    for (engine::Text* text : texts) {
        replaceText(text);
    }
}

void S_LanguageScript::replaceAllText_UnderCanvas() {
    replaceAllText_UnderSceneNode(engine::SceneNode::find("/Canvas"));
}

void S_LanguageScript::replaceText(engine::Text* pText) {
    if (!mIsLoad || pText == nullptr || !mULocalization.checkIsContainsKey(pText->text())) {
        return;
    }
    // The key is the text shown now. Once a control reads English, a Japanese table keyed by the
    // authored Chinese no longer matches it, so the authored text must be back in place before
    // another language can be applied.
    pText->setText(mULocalization.getValue(pText->text()));
}

std::string S_LanguageScript::getTransferString(std::string_view pOriginString) const {
    if (mIsLoad && mULocalization.checkIsContainsKey(pOriginString)) {
        return mULocalization.getValue(pOriginString);
    }
    return std::string(pOriginString);
}

void S_LanguageScript::getRecursionAll(const engine::SceneNode* pSceneNode,
                                       std::vector<engine::Text*>& pListText) const {
    if (pSceneNode == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < pSceneNode->childCount(); ++i) {
        const engine::SceneNode* child = pSceneNode->child(i);
        // The tag decides for this child alone: an untagged child is left out, but its own
        // children are still visited.
        if (engine::Text* text = child->getComponent<engine::Text>();
            text != nullptr && child->compareTag(mTag)) {
            pListText.push_back(text);
        }
        if (child->childCount() > 0) {
            getRecursionAll(child, pListText);
        }
    }
}

void S_LanguageScript::applyFace(engine::SystemLanguage pLanguage) {
    // Kept even when there is no font library, so getFaceLanguage can answer and onCreate can
    // apply it again.
    mFaceLanguage = pLanguage;
    if (engine::FontLibrary* fonts = engine::FontLibrary::instance()) {
        fonts->setLanguage(pLanguage);
    }
}

}  // namespace Assets::Scripts::AView
