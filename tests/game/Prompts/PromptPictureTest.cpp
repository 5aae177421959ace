// Pictures of the like button with the toast a click gives while no page is set, and of the rate
// popup over them, in each language. RLR_PROMPT_SCREENSHOTS=FOLDER keeps them there
// (like-button-en.png and rate-popup-en.png, and -tw, -cn, -jp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Assets/Scenes/Prefabs/PromptPrefabs.h"
#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"
#include "PromptFixture.h"
#include "engine/sdl/Screenshot.h"

namespace {

using Assets::Scripts::AView::Pref::EnumLanguage;

TEST_F(PromptFixture, TheRatePopupAndTheLikeButtonAreDrawnInEachLanguage) {
    const char* kept = std::getenv("RLR_PROMPT_SCREENSHOTS");
    const std::filesystem::path folder = kept != nullptr ? std::filesystem::path(kept) : mFolder.path();
    struct Case {
        EnumLanguage language;
        const char* suffix;
    };
    for (const Case c : {Case{EnumLanguage::English, "en"}, Case{EnumLanguage::ChineseTraditional, "tw"},
                         Case{EnumLanguage::ChineseSimplified, "cn"}, Case{EnumLanguage::Japanese, "jp"}}) {
        SCOPED_TRACE(c.suffix);
        useLanguage(c.language);
        engine::SceneNode* like =
            PromptPrefabs::placeLikeButton(engine::SceneNode::find("/Canvas"), {0.5f, 0.0f}, {0.0f, 90.0f});
        Assets::Scripts::AView::S_LanguageScript::getInstance()->replaceAllText_UnderSceneNode(
            like->parent());
        press(like->getComponent<engine::Button>());
        seconds(0.3);
        const std::filesystem::path likeFile = folder / ("like-button-" + std::string(c.suffix) + ".png");
        ASSERT_TRUE(engine::renderSceneToPng(likeFile, 540, 960));
        RateUsPopup::instance->Show();
        seconds(0.3);
        const std::filesystem::path file = folder / ("rate-popup-" + std::string(c.suffix) + ".png");
        ASSERT_TRUE(engine::renderSceneToPng(file, 540, 960));
        EXPECT_GT(std::filesystem::file_size(file), 50'000u);
        RateUsPopup::instance->showing = false;
        engine::Object::destroy(like);
        seconds(3.0);  // the toast fades out
    }
}

}  // namespace
