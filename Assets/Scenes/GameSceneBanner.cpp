// The banner strip's messages: the shop's newest vehicle, boss fights and the best score to beat,
// drawn where the banner ad shows.
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/Prefabs/PromptPrefabs.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/AView/GUI/HouseBannerScript.h"
#include "engine/core/SceneNode.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using Assets::Scripts::AView::GUI::HouseBannerScript;

namespace GameSceneParts {
namespace {

// The middle of the left edge: x counts from that edge, y from half the height.
constexpr Vector2 kLeft(0.0f, 0.5f);
constexpr float kTextLeft = 96.0f;

// A message: its icon on a gold-rimmed disc, a gold headline over a larger body.
SceneNode* message(SceneNode* content, const char* name, const char* icon, Vector2 iconPixels,
                   Vector2 iconSize, const std::string& headline, const std::string& body,
                   bool isBodyTranslated, float textWidth) {
    // Fills the whole content area, so the messages lie on top of one another; each is therefore
    // returned switched off, and only one should show at a time.
    SceneNode* node = stretch(name, content);
    SceneNode* badge = rect("Badge", node, kLeft, {50.0f, 0.0f}, {72.0f, 72.0f});
    plain(badge, ArtNames::kBannerBadge, 96, 96);
    plain(rect("Icon", badge, kMenuMiddle, {0.0f, 0.0f}, iconSize), icon, static_cast<int>(iconPixels.x),
          static_cast<int>(iconPixels.y))
        ->setPreserveAspect(true);
    // The position is the middle of the box, so half the width is added to hold the left edge at
    // kTextLeft: a width of 300 puts the middle at 246 and the box from 96 to 396.
    words(rect("Headline", node, kLeft, {kTextLeft + textWidth * 0.5f, 18.0f}, {textWidth, 28.0f}), headline,
          19, kMenuGold, TextAnchor::MiddleLeft);
    Text* line = words(rect("Body", node, kLeft, {kTextLeft + textWidth * 0.5f, -13.0f}, {textWidth, 40.0f}),
                       body, 28, kMenuPale, TextAnchor::MiddleLeft, isBodyTranslated);
    // A long body, such as a translated vehicle name, shrinks from size 28 down to 16 to fit its
    // box.
    line->setResizeTextForBestFit(true);
    line->setResizeTextMinSize(16);
    line->setResizeTextMaxSize(28);
    node->setActive(false);
    return node;
}

}  // namespace

// Builds a canvas of its own, apart from the game's main one, so that its sorting order can
// differ. Everything is made once with the scene and left hidden.
void buildBanner() {
    SceneNode* root = SceneNode::create("HouseBanner");
    root->addComponent<RectTransform>();
    // Over every screen and prompt, as the banner ad is.
    root->addComponent<Canvas>()->setSortingOrder(PromptPrefabs::kPopupSortingOrder + 10);
    auto* scaler = root->addComponent<CanvasScaler>();
    // The same reference size and mode as buildCanvas() uses, so a unit here is as large on screen
    // as one on the main canvas.
    scaler->setReferenceResolution({540.0f, 960.0f});
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    root->addComponent<HouseBannerScript>();
    root->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();

    SceneNode* strip =
        rect("Strip", root, kMenuBottom, {0.0f, 0.0f}, {540.0f, HouseBannerScript::kContentHeight});
    plain(strip, ArtNames::kBannerStrip, 128, 64, 12.0f);
    SceneNode* content = rect("Content", strip, kMenuMiddle, {0.0f, 0.0f},
                              {HouseBannerScript::kContentWidth, HouseBannerScript::kContentHeight});
    // The group sits on the content and not on the strip, so fading it changes the messages and
    // leaves the strip's background as it is.
    content->addComponent<CanvasGroup>();

    // Read once, while the scene is built; the picture, title and price below all come from this
    // one result.
    const VehicleOnSale newest = newestVehicle();
    SceneNode* shop = message(content, "MessageShop", newest.look, {96.0f, 160.0f}, {33.0f, 55.0f},
                              "商店新車", newest.title, true, 300.0f);
    // Its price at the right, in special points.
    plain(rect("Coin", shop, {1.0f, 0.5f}, {-112.0f, -13.0f}, {30.0f, 30.0f}), ArtNames::kHudCoin, 64, 64);
    words(rect("Price", shop, {1.0f, 0.5f}, {-52.0f, -13.0f}, {84.0f, 40.0f}), std::to_string(newest.price),
          24, kMenuGold, TextAnchor::MiddleLeft, false);
    // These two have no price at the right, so their texts may be 420 wide where the shop's stops
    // at 300. The body texts are first values and are kept out of translation.
    message(content, "MessageBoss", ArtNames::kMenuIconBoss, {64.0f, 64.0f}, {46.0f, 46.0f}, "魔王挑戰",
            HouseBannerScript::kBossLocked, false, 420.0f);
    message(content, "MessageBest", ArtNames::kMenuTrophy, {64.0f, 64.0f}, {46.0f, 46.0f}, "要打破的最高分",
            "0", false, 420.0f);
    // The strip and each message are switched off separately, so showing a message takes both: the
    // strip active and that message active.
    strip->setActive(false);
}

}  // namespace GameSceneParts
