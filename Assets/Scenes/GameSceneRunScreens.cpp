// The screens over a run: pause, game over, one more chance and the tutorial, in the menus' style.
// Their texts are authored in Traditional Chinese and carry the tag "Language".
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/AView/Review/ReplayBadgeScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GameOverGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/OneMoreChanceGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PauseGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/TutorialGUI.h"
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

namespace GameSceneParts {
namespace {

// Builds the node trees of the screens that lie over a run, and ties their buttons to the
// component that runs each screen. A screen's builder lays a dimmed overlay on the canvas, keeps
// it in Built, adds the GUI component, fills a framed panel and ends with finish(), which hides
// the result. The GUI component has to exist before the buttons, since every handler is bound to
// it through a Ref. Pop-in delays grow down a screen, so the panel comes first and its buttons
// follow.
const Vector2 kLeft(0.0f, 0.5f);
const Vector2 kRight(1.0f, 0.5f);

// A screen over the run: the whole canvas, dimmed, catching every touch meant for the run below.
SceneNode* overlay(Built& built, const std::string& name, float pDim) {
    // The image keeps its raycast target, unlike those made by plain(); that is what lets it stop
    // touches. It is the root of the screen, so hiding this one node hides everything built under
    // it.
    SceneNode* screen = stretch(name, built.canvas);
    screen->addComponent<Image>()->setColor(Color(0.01f, 0.02f, 0.06f, pDim));
    return screen;
}

// The framed panel in the middle of a screen, popping in first.
SceneNode* framedPanel(SceneNode* screen, Vector2 position, Vector2 size) {
    // The panel takes no touches itself, as plain() turns them off; only the buttons placed on it
    // respond.
    SceneNode* panel = rect("Panel", screen, kMenuMiddle, position, size);
    plain(panel, ArtNames::kMenuPanel, 128, 128, 40.0f);
    popIn(panel, 0.0f, 0.08f);
    return panel;
}

// The screen's entry, keyboard frame and translation; it starts hidden.
void finish(SceneNode* screen) {
    // Call this last in a builder: the frame is then created after the panel and buttons, and the
    // screen goes inactive only once it is complete.
    selectionFrame(screen);
    screen->addComponent<GUICanvas>();
    screen->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    screen->setActive(false);
}

// A row of the game-over panel: an icon, its name and a number on the right.
Text* numberRow(SceneNode* panel, const std::string& name, float y, const char* icon,
                const std::string& caption) {
    // Returns the Text of the value, not the row, so that the caller can hand it to the component
    // that fills in the number.
    SceneNode* row = rect(name, panel, kMenuTop, {0.0f, y}, {380.0f, 70.0f});
    plain(row, ArtNames::kMenuRow, 256, 80, 30.0f);
    plain(rect("Icon", row, kLeft, {40.0f, 3.0f}, {40.0f, 40.0f}), icon, 64, 64);
    words(rect("Label", row, kLeft, {150.0f, 3.0f}, {160.0f, 44.0f}), caption, 24, kMenuGold,
          TextAnchor::MiddleLeft);
    // The final false leaves out the "Language" tag, because the number is written at run time and
    // is not a text to translate.
    return words(rect("Value", row, kRight, {-100.0f, 3.0f}, {170.0f, 48.0f}), "0", 30, Color::white(),
                 TextAnchor::MiddleRight, false);
}

// The run's summary under the game-over panel's rows: two columns of a label and its value, then
// what took each life.
void summaryGrid(SceneNode* panel, GameOverGUI& over) {
    SceneNode* grid = rect("Summary", panel, kMenuTop, {0.0f, -376.0f}, {360.0f, 116.0f});
    // Entries fill the grid left to right, then down: 0 and 1 land at y 42, 2 and 3 at 14, 4 and 5
    // at -14. The lives row below is centred at -44 and reaches up to -30, so a seventh entry, at
    // -42, would overlap it.
    for (std::size_t i = 0; i < GameOverGUI::kSummaryRows.size(); ++i) {
        const float x = i % 2 == 0 ? -91.0f : 91.0f;
        // The integer division comes before the cast on purpose: it gives both cells of a pair the
        // same row number.
        const float y = 42.0f - 28.0f * static_cast<float>(i / 2);
        SceneNode* cell =
            rect(std::string("Cell") + std::to_string(i), grid, kMenuMiddle, {x, y}, {176.0f, 28.0f});
        words(rect("Label", cell, kLeft, {62.0f, 0.0f}, {124.0f, 28.0f}), GameOverGUI::kSummaryRows[i], 17,
              kMenuPale, TextAnchor::MiddleLeft);
        // Values are appended in the order of kSummaryRows, so summaryValues[i] belongs to label
        // i. Keep the two in step when rows change.
        over.summaryValues.emplace_back(words(rect("Value", cell, kRight, {-26.0f, 0.0f}, {52.0f, 28.0f}),
                                              "0", 19, Color::white(), TextAnchor::MiddleRight, false));
    }
    // One line across both columns: two cells of 176 and the gap of 6 between them make 358.
    SceneNode* lives = rect("LivesLost", grid, kMenuMiddle, {0.0f, -44.0f}, {358.0f, 28.0f});
    words(rect("Label", lives, kLeft, {56.0f, 0.0f}, {112.0f, 28.0f}), "失去生命", 17, kMenuPale,
          TextAnchor::MiddleLeft);
    over.livesLostText = words(rect("Value", lives, kRight, {-120.0f, 0.0f}, {240.0f, 28.0f}), "-", 17,
                               Color::white(), TextAnchor::MiddleRight, false);
}

void buildPauseScreen(Built& built) {
    SceneNode* screen = overlay(built, "PauseGUI", 0.7f);
    built.pause = screen;
    auto* pause = screen->addComponent<PauseGUI>();
    SceneNode* panel = framedPanel(screen, {0.0f, 60.0f}, {420.0f, 440.0f});
    plain(rect("ImageIcon", panel, kMenuTop, {0.0f, -64.0f}, {72.0f, 72.0f}), ArtNames::kScreenIconPause, 64,
          64);
    words(rect("TextTitle", panel, kMenuTop, {0.0f, -134.0f}, {360.0f, 66.0f}), "暫停", 42, kMenuGold);
    // Button positions count from the panel's lower edge to the button's centre. This one covers
    // 138 to 242 and the home button 36 to 120, which leaves 18 units between them.
    Button* resume =
        pillButton(panel, "ButtonResume", ArtNames::kMenuButtonPlay, {256.0f, 104.0f}, {300.0f, 104.0f},
                   40.0f, {0.0f, 190.0f}, ArtNames::kMenuIconPlay, "繼續遊戲", 36);
    bind(resume, Ref<PauseGUI>(pause), &PauseGUI::OnCloseButtonClick);
    popIn(&resume->node(), 0.12f);
    Button* home =
        pillButton(panel, "ButtonHome", ArtNames::kMenuButtonBlue, {192.0f, 80.0f}, {260.0f, 84.0f}, 28.0f,
                   {0.0f, 78.0f}, ArtNames::kScreenIconHome, "回主選單", 28);
    bind(home, Ref<PauseGUI>(pause), &PauseGUI::onHomeButtonClick);
    popIn(&home->node(), 0.18f);
    finish(screen);
}

void buildGameOverScreen(Built& built) {
    SceneNode* screen = overlay(built, "GameOverGUI", 0.62f);
    built.gameOver = screen;
    auto* over = screen->addComponent<GameOverGUI>();

    // The ribbon sits clear above the panel: the panel is centred at 96 and 450 high, so its top
    // is at 321, while the ribbon, 98 high around 388, starts at 339.
    titleRibbon(screen, ArtNames::kHudBannerWarning, 388.0f, "遊戲結束", 46, Color(1.0f, 0.95f, 0.62f), 0.0f);

    SceneNode* panel = framedPanel(screen, {0.0f, 96.0f}, {440.0f, 450.0f});
    words(rect("TextScoreLabel", panel, kMenuTop, {0.0f, -52.0f}, {360.0f, 40.0f}), "本局分數", 24,
          kMenuPale);
    over->scoreText = words(rect("TextScore", panel, kMenuTop, {0.0f, -112.0f}, {380.0f, 96.0f}), "0", 64,
                            Color::white(), TextAnchor::MiddleCenter, false);
    // The stack below the score is tight. The rows are 70 high and 82 apart, the second ends at
    // -319, and the summary grid starts at -318 and ends at -434 in a panel 450 high. Another row
    // needs a taller panel.
    over->highScoreText = numberRow(panel, "RowBest", -202.0f, ArtNames::kMenuTrophy, "最高分");
    over->diamondText = numberRow(panel, "RowCoins", -284.0f, ArtNames::kHudCoin, "金幣");
    summaryGrid(panel, *over);

    // The negative y hangs the button below the panel: its centre is 64 under the lower edge and
    // half its height is 53, so a gap of 11 remains.
    Button* play =
        pillButton(panel, "ButtonPlay", ArtNames::kMenuButtonPlay, {256.0f, 104.0f}, {310.0f, 106.0f}, 40.0f,
                   {0.0f, -64.0f}, ArtNames::kMenuIconRestart, "再玩一次", 34);
    bind(play, Ref<GameOverGUI>(over), &GameOverGUI::OnPlayButtonClick);
    popIn(&play->node(), 0.25f);

    roundButtonRow<GameOverGUI>(
        screen, over,
        {{"ButtonReplay", ArtNames::kScreenRoundReplay, "重播", &GameOverGUI::OnReplayButtonClick},
         {"ButtonShop", ArtNames::kMenuRoundShop, "商店", &GameOverGUI::OnBallShopClick},
         {"ButtonRank", ArtNames::kMenuRoundRank, "排行榜", &GameOverGUI::OnLeaderboardButtonClick},
         {"ButtonShare", ArtNames::kScreenRoundShare, "分享", &GameOverGUI::OnShareButtonClick}},
        420.0f, 188.0f, 0.35f);
    // Comes before finish() so that the selection frame is still the last thing created on the
    // screen.
    rankPanel(screen);
    finish(screen);
}

void buildOneMoreChanceScreen(Built& built) {
    SceneNode* screen = overlay(built, "OneMoreChanceGUI", 0.66f);
    built.oneMoreChance = screen;
    auto* chance = screen->addComponent<OneMoreChanceGUI>();
    SceneNode* panel = framedPanel(screen, {0.0f, 60.0f}, {440.0f, 500.0f});
    plain(rect("ImageHeart", panel, kMenuTop, {0.0f, -80.0f}, {104.0f, 104.0f}), ArtNames::kScreenHeartPlus,
          96, 96);
    words(rect("TextTitle", panel, kMenuTop, {0.0f, -172.0f}, {400.0f, 56.0f}), "再給你一次機會？", 34,
          kMenuGold);
    words(rect("TextHint", panel, kMenuTop, {0.0f, -222.0f}, {380.0f, 40.0f}), "繼續這一局，或結束遊戲", 22,
          kMenuPale);
    Button* goOn =
        pillButton(panel, "ButtonChance", ArtNames::kMenuButtonPlay, {256.0f, 104.0f}, {300.0f, 104.0f},
                   40.0f, {0.0f, 190.0f}, ArtNames::kMenuIconPlay, "繼續遊戲", 36);
    bind(goOn, Ref<OneMoreChanceGUI>(chance), &OneMoreChanceGUI::OnOneMoreChanceButtonClick);
    popIn(&goOn->node(), 0.12f);
    // Put together by hand because pillButton() always adds an icon, which this button lacks. It
    // uses image() rather than plain(), as a button's picture must keep receiving touches.
    SceneNode* endNode = rect("ButtonGameOver", panel, kMenuBottom, {0.0f, 74.0f}, {260.0f, 76.0f});
    image(endNode, ArtNames::kPromptButtonPlain, 192, 80, 28.0f);
    auto* end = endNode->addComponent<Button>();
    words(rect("Text", endNode, kMenuMiddle, {0.0f, 4.0f}, {230.0f, 52.0f}), "結束遊戲", 28, Color::white());
    bind(end, Ref<OneMoreChanceGUI>(chance), &OneMoreChanceGUI::OnGameOverButtonClick);
    popIn(endNode, 0.18f);
    finish(screen);
}

void buildTutorialScreen(Built& built) {
    SceneNode* screen = overlay(built, "TutorialGUI", 0.72f);
    built.tutorial = screen;
    auto* tutorial = screen->addComponent<TutorialGUI>();
    SceneNode* panel = framedPanel(screen, {0.0f, 20.0f}, {480.0f, 800.0f});
    words(rect("TextTitle", panel, kMenuTop, {0.0f, -62.0f}, {400.0f, 60.0f}), "玩法說明", 38, kMenuGold);

    struct Tip {
        const char* picture;
        int width;
        int height;
        // Shares its name with the helper words(), but only inside Tip, so the loop below can
        // still call the helper.
        const char* words;
    };
    // The steering tip must stay first, because the loop recognises it by its place. Its text is
    // read through data() as a C string, so it has to end in a null character. The 13 seconds in
    // the shield tip are plain text and do not follow the game's own value.
    const Tip tips[] = {
        {ArtNames::kSteeringWheel, 256, 256, TutorialGUI::kSteerByTouch.data()},
        {ArtNames::kPoint, 96, 96, "吃金幣得分，金幣還能買新車"},
        {ArtNames::kShieldBonus, 112, 112, "撿起護盾，13 秒內撞到也不怕"},
        {ArtNames::kPoliceBody, 96, 160, "躲開警車和路上的炸彈，每撞到一次就少一條命"},
        {ArtNames::kTankBody, 192, 224, "每關最後都有魔王登場：撐過倒數計時，或用車子撞爛坦克"},
    };
    // Rows are 94 high and 104 apart, so the five are centred from -146 to -562 and the last ends
    // at -609. The start button's top is at -654 in the panel of 800; a sixth row would run into
    // it.
    float y = -146.0f;
    float delay = 0.08f;
    for (const Tip& tip : tips) {
        // The tip's number comes from its address in the array, giving "Tip1" to "Tip5". This
        // works only while the loop takes each tip by reference; a copy would have an unrelated
        // address.
        SceneNode* row =
            rect("Tip" + std::to_string(&tip - tips + 1), panel, kMenuTop, {0.0f, y}, {432.0f, 94.0f});
        plain(row, ArtNames::kMenuRow, 256, 80, 30.0f);
        // The icon box is square but some pictures are not, such as the police car's 96 x 160, so
        // the aspect is kept to avoid distortion.
        plain(rect("Icon", row, kLeft, {52.0f, 3.0f}, {64.0f, 64.0f}), tip.picture, tip.width, tip.height)
            ->setPreserveAspect(true);
        // A long translation shrinks a little at some screen scales rather than overflow its row.
        Text* line = words(rect("Text", row, kLeft, {256.0f, 3.0f}, {318.0f, 80.0f}), tip.words, 21,
                           Color::white(), TextAnchor::MiddleLeft);
        line->setResizeTextForBestFit(true);
        line->setResizeTextMinSize(17);
        line->setResizeTextMaxSize(21);
        // Only the first tip's Text is handed to the tutorial component, which can then reach that
        // line later.
        if (&tip == tips) {
            tutorial->steeringTip = line;
        }
        popIn(row, delay, 0.08f);
        delay += 0.05f;
        y -= 104.0f;
    }

    Button* close = pillButton(panel, "ButtonClose", ArtNames::kMenuButtonPlay, {256.0f, 104.0f},
                               {240.0f, 100.0f}, 40.0f, {0.0f, 96.0f}, ArtNames::kMenuIconPlay, "開始", 36);
    bind(close, Ref<TutorialGUI>(tutorial), &TutorialGUI::OnCloseButtonClick);
    popIn(&close->node(), 0.35f);
    // The round buttons flank the start button: it spans -120 to 120, and they begin 16 units
    // beyond each side.
    Button* home = roundButton(panel, "ButtonHome", ArtNames::kScreenRoundHome, "主選單", {-176.0f, 96.0f});
    bind(home, Ref<TutorialGUI>(tutorial), &TutorialGUI::onHomeButtonClick);
    popIn(&home->node(), 0.4f, 0.2f);
    Button* sound = roundButton(panel, "ButtonSound", ArtNames::kMenuRoundSoundOn, "音效", {176.0f, 96.0f});
    bind(sound, Ref<TutorialGUI>(tutorial), &TutorialGUI::OnSoundButtonClick);
    popIn(&sound->node(), 0.45f, 0.2f);
    // The button is created with the "on" picture; the component receives both sprites along with
    // it so that it can swap them.
    tutorial->soundButton = sound;
    tutorial->soundEnabledImage = sprite(ArtNames::kMenuRoundSoundOn, 96, 96);
    tutorial->soundDisabledImage = sprite(ArtNames::kMenuRoundSoundOff, 96, 96);

    // The first run from the menu's play buttons shows it once.
    for (const char* name : {"StartButton", "ReStartButton"}) {
        // The main menu must already be built here. If it, or a button of that name, is absent,
        // the binding is skipped silently and that button will not bring up the tutorial.
        SceneNode* node = built.mainMenu != nullptr ? built.mainMenu->findChild(name) : nullptr;
        if (auto* play = node != nullptr ? node->getComponent<Button>() : nullptr) {
            bind(play, Ref<TutorialGUI>(tutorial), &TutorialGUI::ShowIfNeverAppeared);
        }
    }
    finish(screen);
}

// Over every screen, the badge that shows while a replay plays.
void buildReplayBadge(Built& built) {
    // The badge hangs directly on the canvas and skips overlay() and finish(): it has no dimming,
    // its pictures take no touches, and it is not hidden here. Being outside the screens, it needs
    // a language script of its own.
    SceneNode* badge = rect("ReplayBadge", built.canvas, kMenuTop, {0.0f, -196.0f}, {210.0f, 60.0f});
    plain(badge, ArtNames::kMenuRow, 256, 80, 30.0f);
    plain(rect("Icon", badge, kLeft, {32.0f, 0.0f}, {44.0f, 44.0f}), ArtNames::kScreenRoundReplay, 96, 96);
    words(rect("Text", badge, kMenuMiddle, {22.0f, 2.0f}, {140.0f, 46.0f}), "重播", 28, kMenuGold);
    badge->addComponent<Assets::Scripts::AView::Review::ReplayBadgeScript>();
    badge->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
}

}  // namespace

// Screens join the canvas in the order of these calls. The badge comes last so that it lies over
// all of them.
void buildRunScreens(Built& built) {
    buildGameOverScreen(built);
    buildOneMoreChanceScreen(built);
    buildPauseScreen(built);
    buildTutorialScreen(built);
    buildEndingScreen(built);
    buildReplayBadge(built);
}

}  // namespace GameSceneParts
