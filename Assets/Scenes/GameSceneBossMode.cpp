// Boss mode's screens: the boss selection of the main menu and the ending after stage 8.
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/AllClearGUI_Script.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/AView/Panel/PanelSelectBossScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using Assets::Scripts::AView::GUI::AllClearGUI_Script;
using Assets::Scripts::AView::Panel::PanelSelectBossScript;

namespace GameSceneParts {
namespace {

// A stage's boss on its tile: its picture, with the turret or the rotor over the body.
struct Portrait {
    // Sizes are the picture's own pixels; portrait() scales them to the tile.
    const char* body;
    int bodyWidth;
    int bodyHeight;
    // Null for a boss drawn as one picture; the two sizes after it are then not read.
    const char* top = nullptr;
    int topWidth = 0;
    int topHeight = 0;
};

// In stage order, as buildBossPanel() reads entry stage - 1. The list has to fill all kButtons
// entries: one left out would have zero sizes, and portrait() divides by the larger of them.
const Portrait kPortraits[PanelSelectBossScript::kButtons] = {
    {ArtNames::kBoostCarNormal0, 128, 288},
    {ArtNames::kTankBody, 192, 224, ArtNames::kTankTurret, 224, 224},
    {ArtNames::kHelicopterBody, 256, 256, ArtNames::kHelicopterRotor0, 256, 256},
    {ArtNames::kRocketTankBody, 192, 224, ArtNames::kRocketTankTurret, 176, 176},
    {ArtNames::kSkyLaserCalm, 256, 256},
    {ArtNames::kTank3Body, 208, 240, ArtNames::kTank3Turret, 240, 240},
    {ArtNames::kBomber, 448, 352},
    {ArtNames::kFinalTankBody, 240, 272, ArtNames::kFinalTankTurret, 272, 272},
};

// The boss's picture in a square of pSide canvas units, the parts at one scale.
void portrait(SceneNode* tile, const Portrait& p, float pSide) {
    // The longer side of the body becomes pSide and the top part uses the same scale, so the two
    // keep their proportions. With pSide 78, a 192 x 224 body is scaled by about 0.348 to 67 x 78,
    // and a 176-pixel turret on it becomes about 61.
    const float scale = pSide / static_cast<float>(p.bodyWidth > p.bodyHeight ? p.bodyWidth : p.bodyHeight);
    // The middle of the picture, counted from the tile's left edge. A body 78 wide reaches from 15
    // to 93, next to the texts, whose boxes begin at 91.
    const Vector2 at(54.0f, 0.0f);
    SceneNode* body =
        rect("ImageBoss", tile, {0.0f, 0.5f}, at,
             {static_cast<float>(p.bodyWidth) * scale, static_cast<float>(p.bodyHeight) * scale});
    plain(body, p.body, p.bodyWidth, p.bodyHeight);
    if (p.top != nullptr) {
        // A child of the body, centred on it, so it follows the body and is drawn over it.
        plain(rect("ImageTop", body, kMenuMiddle, {0.0f, 0.0f},
                   {static_cast<float>(p.topWidth) * scale, static_cast<float>(p.topHeight) * scale}),
              p.top, p.topWidth, p.topHeight);
    }
}

}  // namespace

// The script sits on the outer node, while only the group inside is switched off at the end.
// Hiding the panel this way leaves the script's own node active.
void buildBossPanel(SceneNode* menu) {
    SceneNode* panelNode = stretch("PanelSelectBoss", menu);
    auto* panel = panelNode->addComponent<PanelSelectBossScript>();
    SceneNode* group = stretch("GroupBack", panelNode);
    SceneNode* black = stretch("ImageBlack", group);
    black->addComponent<Image>()->setColor(Color(0.01f, 0.02f, 0.06f, 0.78f));

    SceneNode* frame = rect("Frame", black, kMenuMiddle, {0.0f, 20.0f}, {500.0f, 780.0f});
    plain(frame, ArtNames::kMenuPanel, 128, 128, 40.0f);
    popIn(frame, 0.0f, 0.06f);
    plain(rect("ImageSkull", frame, kMenuTop, {0.0f, -58.0f}, {60.0f, 60.0f}), ArtNames::kMenuIconBoss, 64,
          64);
    words(rect("TextTitle", frame, kMenuTop, {0.0f, -118.0f}, {420.0f, 56.0f}), "魔王挑戰", 36, kMenuGold);
    words(rect("TextHint", frame, kMenuTop, {0.0f, -160.0f}, {440.0f, 34.0f}), "選一個已經通過的關卡", 20,
          kMenuPale);

    // Two columns of four tiles, stage 1 at the top left.
    for (int stage = 1; stage <= PanelSelectBossScript::kButtons; ++stage) {
        const int column = (stage - 1) % 2;
        const int line = (stage - 1) / 2;
        SceneNode* tile = rect("Button" + std::to_string(stage), black, kMenuMiddle,
                               {column == 0 ? -112.0f : 112.0f, 176.0f - 124.0f * static_cast<float>(line)},
                               {214.0f, 112.0f});
        image(tile, ArtNames::kScreenBossTile, 160, 120, 36.0f);
        auto* button = tile->addComponent<Button>();
        // Every tile is bound to the same handler and no stage number is handed over here, so the
        // number at the end of the node's name is what tells the tiles apart. Renaming the nodes
        // would break that link.
        bind(button, Ref<PanelSelectBossScript>(panel), &PanelSelectBossScript::onClickButton_GenericByName);
        portrait(tile, kPortraits[stage - 1], 78.0f);
        words(rect("Text", tile, {0.0f, 0.5f}, {152.0f, 15.0f}, {122.0f, 40.0f}),
              "第" + std::to_string(stage) + "關", 24, Color::white());
        // The parity of the stage picks both the label and its colour: odd stages are survival
        // fights in light blue, even ones tank fights in light red.
        words(rect("TextKind", tile, {0.0f, 0.5f}, {152.0f, -20.0f}, {122.0f, 30.0f}),
              stage % 2 == 1 ? "生存戰" : "坦克戰", 17,
              stage % 2 == 1 ? Color(0.55f, 0.9f, 1.0f) : Color(1.0f, 0.6f, 0.5f));
        // Created after the picture and the texts, so it covers them when shown. It reuses the
        // tile's picture with a dark tint, which keeps the shade inside the tile's outline.
        SceneNode* lock = stretch("ImageLock", tile);
        plain(lock, ArtNames::kScreenBossTile, 160, 120, 36.0f)->setColor(Color(0.0f, 0.0f, 0.02f, 0.6f));
        plain(rect("Icon", lock, {1.0f, 1.0f}, {-26.0f, -26.0f}, {42.0f, 42.0f}), ArtNames::kScreenLock, 64,
              64);
        lock->setActive(false);
        // The second value grows with the stage, from 0.095 for stage 1 to 0.34 for stage 8, so
        // the tiles follow one another; the return button comes last with 0.4.
        popIn(tile, 0.06f + 0.035f * static_cast<float>(stage), 0.1f);
    }

    SceneNode* back = rect("ButtonReturn", black, kMenuMiddle, {0.0f, -318.0f}, {240.0f, 80.0f});
    image(back, ArtNames::kButton, 192, 80, 28.0f);
    auto* backButton = back->addComponent<Button>();
    words(rect("Text", back, kMenuMiddle, {0.0f, 4.0f}, {200.0f, 54.0f}), "返回", 32, Color::white());
    bind(backButton, Ref<PanelSelectBossScript>(panel), &PanelSelectBossScript::onClickButton_Return);
    popIn(back, 0.4f);

    group->addComponent<GUICanvas>();
    group->setActive(false);
}

// Needs built.canvas and records the screen in built.allClear. The children are made from back to
// front: veil, shade, ribbon, closing text, then the score panel.
void buildEndingScreen(Built& built) {
    SceneNode* screen = stretch("AllClearGUI", built.canvas);
    built.allClear = screen;
    // The night over the field, lightening from the all-clear's black as the fireworks go up.
    SceneNode* veilNode = stretch("ImageVeil", screen);
    auto* veil = veilNode->addComponent<Image>();
    veil->setColor(Color(0.02f, 0.03f, 0.1f, 1.0f));
    // A shade behind the ribbon and the story, fading out over the field below.
    SceneNode* shade = rect("ImageShade", screen, kMenuTop, {0.0f, -330.0f}, {540.0f, 660.0f});
    // rect() pins a node to one point with a fixed size. Spreading the anchors along the top edge
    // makes the width relative, so a delta of 0 is the full screen width even on a canvas wider
    // than 540. The height stays 660, and the offset of -330, half of it, keeps the shade touching
    // the top.
    shade->getComponent<RectTransform>()->setAnchorMin({0.0f, 1.0f});
    shade->getComponent<RectTransform>()->setAnchorMax({1.0f, 1.0f});
    shade->getComponent<RectTransform>()->setSizeDelta({0.0f, 660.0f});
    plain(shade, ArtNames::kMenuShadeTop, 32, 128);

    titleRibbon(screen, ArtNames::kHudBannerClear, 330.0f, "全部過關！", 44, Color(1.0f, 0.98f, 0.88f), 0.6f);

    // The closing texts, typed by the screen in the chosen language.
    words(rect("TextEnd", screen, kMenuMiddle, {0.0f, 40.0f}, {460.0f, 400.0f}), "", 32, Color::white(),
          TextAnchor::UpperLeft, false);

    // Covers nearly the same area as the closing text (heights -190 to 210 against -160 to 240),
    // so it starts hidden and the two are meant to be seen one after the other.
    SceneNode* group = rect("GroupEnd", screen, kMenuMiddle, {0.0f, 10.0f}, {440.0f, 400.0f});
    plain(group, ArtNames::kMenuPanel, 128, 128, 40.0f);
    popIn(group, 0.0f, 0.08f);
    plain(rect("ImageTrophy", group, kMenuTop, {0.0f, -64.0f}, {72.0f, 72.0f}), ArtNames::kMenuTrophy, 64,
          64);
    words(rect("TextTitle", group, kMenuTop, {0.0f, -134.0f}, {380.0f, 48.0f}), "最終分數", 28, kMenuPale);
    words(rect("ScoreText", group, kMenuTop, {0.0f, -206.0f}, {390.0f, 100.0f}), "0", 68, kMenuGold,
          TextAnchor::MiddleCenter, false);
    // Added before the button, because the click binding below needs a reference to it.
    auto* screenScript = screen->addComponent<AllClearGUI_Script>();
    Button* play =
        pillButton(group, "ButtonPlay", ArtNames::kMenuButtonPlay, {256.0f, 104.0f}, {300.0f, 104.0f}, 40.0f,
                   {0.0f, 92.0f}, ArtNames::kMenuIconPlay, "再玩一次", 34);
    bind(play, Ref<AllClearGUI_Script>(screenScript), &AllClearGUI_Script::OnClickButton_Play);
    popIn(&play->node(), 0.2f);
    group->addComponent<GUICanvas>();
    group->setActive(false);

    // The veil is built fully opaque, while the script is given 0.38 as the alpha to work with.
    screenScript->P_Veil = veil;
    screenScript->P_VeilAlpha = 0.38f;
    selectionFrame(screen);
    screen->addComponent<GUICanvas>();
    screen->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    // The score panel was switched off on its own above, so activating the screen alone does not
    // bring it up.
    screen->setActive(false);
}

}  // namespace GameSceneParts
