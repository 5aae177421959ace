#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/AView/Pref/EnumLanguage.h"
#include "Assets/Scripts/UUtility/IO/ULocalization.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::AView {

// The interface language at run time: owns the translation table of the chosen language and puts
// the translations into the texts below a scene object. Texts are authored in Traditional Chinese
// and are the table's keys; a text control takes part when its object carries mTag. The first
// instance survives scene loads; a copy placed in a reloaded scene removes itself at once. Loading
// a language also picks the face the interface text is drawn in (Chinese and Japanese share code
// points but not glyph shapes).
class S_LanguageScript : public engine::Behaviour {
    ENGINE_CLONEABLE(S_LanguageScript)
public:
    static constexpr const char* kPathEnglish = "Language/tw_en_mml2";
    static constexpr const char* kPathChineseSimplified = "Language/tw_cn_mml2";
    static constexpr const char* kPathJapanese = "Language/tw_jp_mml2";

    // The one live instance.
    static inline engine::Ref<S_LanguageScript> mInstance;

    UUtility::IO::ULocalization mULocalization;
    // The language last asked for.
    Pref::EnumLanguage mEnumLanguage_Load = Pref::EnumLanguage::None;
    // A table is loaded and in use.
    bool mIsLoad = false;
    // The tag of a translatable text.
    std::string mTag = "Language";

    S_LanguageScript() = default;
    S_LanguageScript(const S_LanguageScript& other) = default;

    // mInstance; null when there is none.
    static S_LanguageScript* getInstance();
    // The resource path of the language's file; empty for None and Traditional Chinese, which use
    // no table.
    static std::string_view getLanguageFilePath(Pref::EnumLanguage pEnumLanguage);

    // English, Simplified Chinese and Japanese read their file again and use it; any other value
    // stops using a table. The interface face follows: the language's own face, or the Traditional
    // Chinese one while the authored texts stand (no table, or a file that could not be used).
    void loadFromResources(Pref::EnumLanguage pEnumLanguage);
    // Translates every tagged text control below the object (not the object's own), inactive ones
    // included. A text already translated is no key, so a second pass changes nothing.
    void replaceAllText_UnderSceneNode(engine::SceneNode* pSceneNode);
    // The same below the root object "/Canvas".
    void replaceAllText_UnderCanvas();
    // Translates one text control, whatever its tag.
    void replaceText(engine::Text* pText);
    // The translation of the text, or the text itself.
    std::string getTransferString(std::string_view pOriginString) const;
    // Appends the tagged text controls below the object, depth first in child order.
    void getRecursionAll(const engine::SceneNode* pSceneNode, std::vector<engine::Text*>& pListText) const;

    // The language whose face the interface text is drawn in now.
    engine::SystemLanguage getFaceLanguage() const { return mFaceLanguage; }

protected:
    void onCreate() override;

private:
    void applyFace(engine::SystemLanguage pLanguage);

    engine::SystemLanguage mFaceLanguage = engine::SystemLanguage::ChineseTraditional;
};

}  // namespace Assets::Scripts::AView
