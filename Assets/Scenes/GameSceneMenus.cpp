// The menus of the game scene: the main menu and the language screen. Their texts are authored in
// Traditional Chinese and carry the tag "Language", so that the chosen language's table replaces
// them.
#include <initializer_list>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/AView/GUI/LanguageGUI_Script.h"
#include "Assets/Scripts/AView/GUI/RowLayoutScript.h"
#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "Assets/Scripts/AView/Panel/PanelRankScript.h"
#include "Assets/Scripts/AView/Panel/PanelSelectLanguageScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/UUtility/UI/UImageToggleScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIElement.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Pulsate.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/MainMenuGUI.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using Assets::Scripts::AView::GUI::TextStyleScript;

namespace GameSceneParts {
namespace {

// Builds the main menu, the ranking panel and the language screen in code, node by node, from the
// helpers in GameSceneParts.h. The two build functions need built.canvas to be set already and
// leave their root nodes in built.mainMenu and built.language. A screen's script is attached to
// its node, and its buttons and toggles reach it through a Ref, so input does nothing once the
// script is gone. Delays passed to popIn stagger the pieces, and the ranking panel and the
// language screen end up inactive.
const Color kGold(1.0f, 0.86f, 0.3f);
// Both colours repeat kMenuGold and kMenuPale from GameSceneParts.h, so a change of tint has to be
// made in both places.
const Color kPale(0.93f, 0.96f, 1.0f);
// Anchors are fractions of the parent with y counted upwards: kTop is the middle of the upper
// edge, so offsets from it that lead into the parent are negative, while those from kBottom are
// positive.
const Vector2 kMiddle(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);
const Vector2 kBottom(0.5f, 0.0f);

}  // namespace

// Everything hangs below panelNode, whose active flag therefore shows or hides the veil, the
// frame, the rows and the close button together. The rows and the button are children of the veil
// rather than of the frame, so each pops in by itself.
void rankPanel(SceneNode* menu) {
    using Assets::Scripts::AView::Panel::PanelRankScript;
    SceneNode* panelNode = stretch("PanelRank", menu);
    SceneNode* black = stretch("ImageBlack", panelNode);
    black->addComponent<Image>()->setColor(Color(0.01f, 0.02f, 0.06f, 0.72f));
    SceneNode* frame = rect("Frame", black, kMiddle, {0.0f, 10.0f}, {440.0f, 620.0f});
    plain(frame, ArtNames::kMenuPanel, 128, 128, 40.0f);
    popIn(frame, 0.0f, 0.08f);
    plain(rect("ImageTrophy", frame, kTop, {0.0f, -58.0f}, {64.0f, 64.0f}), ArtNames::kMenuTrophy, 64, 64);
    words(rect("TextTitle", frame, kTop, {0.0f, -124.0f}, {380.0f, 60.0f}), "排行榜", 36, kGold);
    // Indexed by the row number below, so it needs at least PanelRankScript::kRows entries;
    // raising kRows beyond five means adding colours here.
    const Color medals[] = {kGold, Color(0.85f, 0.9f, 0.98f), Color(0.95f, 0.62f, 0.35f), kPale, kPale};
    for (int i = 0; i < PanelRankScript::kRows; ++i) {
        // Rows are named from 1 and step down by 72 units: Row1 lies at 120, Row2 at 48, Row3 at
        // -24. With a height of 62 that leaves a gap of 10 between neighbours.
        SceneNode* row = rect("Row" + std::to_string(i + 1), black, kMiddle,
                              {0.0f, 120.0f - 72.0f * static_cast<float>(i)}, {360.0f, 62.0f});
        plain(row, ArtNames::kMenuRow, 256, 80, 30.0f);
        // The final false keeps the rank away from the language table; the score beside it does
        // the same, since neither is a phrase to translate.
        words(rect("TextRank", row, {0.0f, 0.5f}, {44.0f, 3.0f}, {52.0f, 52.0f}), std::to_string(i + 1), 30,
              medals[i], TextAnchor::MiddleCenter, false);
        words(rect("TextScore", row, {1.0f, 0.5f}, {-136.0f, 3.0f}, {240.0f, 52.0f}), "0", 32, Color::white(),
              TextAnchor::MiddleRight, false);
        popIn(row, 0.08f + 0.05f * static_cast<float>(i), 0.1f);
    }
    SceneNode* empty = rect("TextEmpty", black, kMiddle, {0.0f, 40.0f}, {360.0f, 110.0f});
    words(rect("Line1", empty, kMiddle, {0.0f, 24.0f}, {360.0f, 48.0f}), "還沒有紀錄", 30, Color::white());
    words(rect("Line2", empty, kMiddle, {0.0f, -26.0f}, {360.0f, 44.0f}), "快去挑戰吧！", 24, kPale);
    SceneNode* close = rect("ButtonClose", black, kMiddle, {0.0f, -250.0f}, {240.0f, 84.0f});
    // Uses image() because plain() would let the pointer pass through and the button would miss
    // its clicks. Its caption goes through words().
    image(close, ArtNames::kButton, 192, 80, 28.0f);
    auto* closeButton = close->addComponent<Button>();
    words(rect("Text", close, kMiddle, {0.0f, 4.0f}, {200.0f, 56.0f}), "關閉", 32, Color::white());
    popIn(close, 0.35f);
    auto* panel = panelNode->addComponent<PanelRankScript>();
    const Ref<PanelRankScript> panelRef(panel);
    // The Ref is captured by value because the local variable ends with this function, while the
    // click may come much later.
    closeButton->onClick().add([panelRef] {
        if (PanelRankScript* p = panelRef.get()) {
            p->onClickButton_Close();
        }
    });
    panelNode->addComponent<GUICanvas>();
    panelNode->setActive(false);
}

void buildMainMenu(Built& built) {
    SceneNode* menu = stretch("MainMenuGUI", built.canvas);
    built.mainMenu = menu;
    // Attached before the widgets exist, because the code below fills its text fields and binds
    // its handlers to the buttons.
    auto* screen = menu->addComponent<MainMenuGUI>();
    const Ref<MainMenuGUI> self(screen);

    // Dark shades behind the title and the buttons; the field and the car show in between.
    SceneNode* top = rect("ShadeTop", menu, kTop, {0.0f, -220.0f}, {540.0f, 440.0f});
    // rect() gives a fixed width, so the anchors are moved to both upper corners to make the shade
    // follow the parent's width. The size must then be reset to x = 0: with spread anchors it is
    // added to the parent's width, and 540 would overshoot by that much. The height stays 440
    // because both anchors share the same y.
    top->getComponent<RectTransform>()->setAnchorMin({0.0f, 1.0f});
    top->getComponent<RectTransform>()->setAnchorMax({1.0f, 1.0f});
    top->getComponent<RectTransform>()->setSizeDelta({0.0f, 440.0f});
    plain(top, ArtNames::kMenuShadeTop, 32, 128);
    SceneNode* bottom = rect("ShadeBottom", menu, kBottom, {0.0f, 250.0f}, {540.0f, 500.0f});
    // Same stretching as for the top shade, along the lower edge and with a fixed height of 500.
    bottom->getComponent<RectTransform>()->setAnchorMin({0.0f, 0.0f});
    bottom->getComponent<RectTransform>()->setAnchorMax({1.0f, 0.0f});
    bottom->getComponent<RectTransform>()->setSizeDelta({0.0f, 500.0f});
    plain(bottom, ArtNames::kMenuShadeBottom, 32, 128);

    SceneNode* logo = rect("TitleLogo", menu, kTop, {0.0f, -168.0f}, {500.0f, 250.0f});
    // The picture and its box are both 2:1, so the logo fills the box exactly; a picture of other
    // proportions would be fitted inside instead of distorted.
    plain(logo, ArtNames::kTitleChineseTraditional, 512, 256)->setPreserveAspect(true);
    popIn(logo, 0.05f, 0.12f);

    // The best score and the games played on a glass plate; the menu writes them in its language.
    SceneNode* plate = rect("ScorePlate", menu, kTop, {0.0f, -350.0f}, {380.0f, 86.0f});
    plain(plate, ArtNames::kHudPanel, 96, 96, 24.0f);
    popIn(plate, 0.18f, 0.1f);
    plain(rect("ImageTrophy", plate, {0.0f, 0.5f}, {40.0f, 17.0f}, {36.0f, 36.0f}), ArtNames::kMenuTrophy, 64,
          64);
    // The screen keeps this pointer to write the score itself, hence the false at the end: a
    // translation from the language table would replace what it wrote. The games played text below
    // follows the same rule.
    screen->highscoreText =
        words(rect("TextHighScore", plate, {0.0f, 0.5f}, {210.0f, 17.0f}, {300.0f, 40.0f}), "最高分", 26,
              kGold, TextAnchor::MiddleLeft, false);
    plain(rect("ImageFlag", plate, {0.0f, 0.5f}, {40.0f, -20.0f}, {28.0f, 28.0f}), ArtNames::kHudFlag, 64,
          64);
    screen->gamesPlayedText =
        words(rect("TextGamesPlayed", plate, {0.0f, 0.5f}, {210.0f, -20.0f}, {300.0f, 32.0f}), "遊戲次數：",
              20, kPale, TextAnchor::MiddleLeft, false);

    // The play button breathes in a green glow.
    SceneNode* glow = rect("StartGlow", menu, kBottom, {0.0f, 372.0f}, {372.0f, 170.0f});
    plain(glow, ArtNames::kMenuPlayGlow, 256, 128);
    auto* pulse = glow->addComponent<Pulsate>();
    pulse->enlargmentVelocity = 0.22f;
    pulse->maxDilatationOffset = 0.07f;
    auto* glowElement = glow->addComponent<GUIElement>();
    // Later than the start button's own delay of 0.3, so the pulse begins after the button has
    // started to pop in.
    glowElement->secondsToWaitToStart = 0.7f;
    glowElement->spawnEffects = {Ref<GUIEffect>(pulse)};

    Button* start = pillButton(menu, "StartButton", ArtNames::kMenuButtonPlay, {256, 104}, {330.0f, 112.0f},
                               40.0f, {0.0f, 372.0f}, ArtNames::kMenuIconPlay, "開始遊戲", 40);
    // The entrance runs down the screen: logo 0.05, plate 0.18, this button 0.3, the pair below
    // 0.4 and 0.46, then the round buttons from 0.52 in steps of 0.05, the sixth at 0.77.
    popIn(&start->node(), 0.3f);
    bind(start, self, &MainMenuGUI::OnPlayButtonClick);
    // A child of the start button, anchored to its upper edge, so it moves and scales with the
    // button. Its picture is plain, which leaves clicks on it to the button.
    SceneNode* tagNode = rect("TextContinue", &start->node(), {0.5f, 1.0f}, {0.0f, 4.0f}, {150.0f, 36.0f});
    plain(tagNode, ArtNames::kMenuTag, 128, 40, 16.0f);
    words(stretch("Label", tagNode), "繼續", 20, Color(0.35f, 0.12f, 0.0f));

    // This button and the boss button stand 116 units either side of the centre; at 220 wide each,
    // 12 units remain between them.
    Button* restart = pillButton(menu, "ReStartButton", ArtNames::kMenuButtonBlue, {192, 80}, {220.0f, 84.0f},
                                 28.0f, {-116.0f, 250.0f}, ArtNames::kMenuIconRestart, "從頭開始", 26);
    popIn(&restart->node(), 0.4f);
    bind(restart, self, &MainMenuGUI::OnReStartButtonClick);
    Button* boss = pillButton(menu, "BossButton", ArtNames::kMenuButtonRed, {192, 80}, {220.0f, 84.0f}, 28.0f,
                              {116.0f, 250.0f}, ArtNames::kMenuIconBoss, "魔王挑戰", 26);
    popIn(&boss->node(), 0.46f);
    bind(boss, self, &MainMenuGUI::OnBossButtonClick);

    // The round buttons in a row, spaced out over those that are shown.
    roundButtonRow<MainMenuGUI>(
        menu, screen,
        {{"ShopButton", ArtNames::kMenuRoundShop, "商店", &MainMenuGUI::OnShopButtonClick},
         {"SoundButton", ArtNames::kMenuRoundSoundOn, "音效", &MainMenuGUI::onClickButton_Sound},
         {"LanguageButton", ArtNames::kMenuRoundLanguage, "語言", &MainMenuGUI::onClickButton_Language},
         {"RateButton", ArtNames::kMenuRoundRate, "評分", &MainMenuGUI::OnRateButtonClick},
         {"RankButton", ArtNames::kMenuRoundRank, "排行榜", &MainMenuGUI::onClickButton_LeaderBoard},
         {"CloseButton", ArtNames::kMenuRoundQuit, "離開", &MainMenuGUI::onClickButton_Close}},
        528.0f, 120.0f, 0.52f);
    // roundButtonRow returns nothing, so the button is looked up by the name given in the table
    // above. The two names must match, or the on and off pictures are silently left out.
    if (SceneNode* sound = menu->findChild("SoundButton")) {
        auto* toggle = sound->addComponent<Assets::Scripts::UUtility::UI::UImageToggleScript>();
        toggle->PSpriteOn = sprite(ArtNames::kMenuRoundSoundOn, 96, 96);
        toggle->PSpriteOff = sprite(ArtNames::kMenuRoundSoundOff, 96, 96);
    }

    // The panels come after the menu's own widgets so that they cover them, and the selection
    // frame follows last to lie over everything.
    rankPanel(menu);
    buildBossPanel(menu);
    // The quit question is an instance of the shared yes/no panel, renamed to tell it apart by
    // what it asks here.
    Object::instantiate(Resources::loadPrefab(Assets::Scripts::UUtility::Panel::UPanelPrefabs::kPanelYesNo),
                        menu)
        ->setName("PanelQuit");
    selectionFrame(menu);
    menu->addComponent<GUICanvas>();
}

void buildLanguageScreen(Built& built) {
    using Assets::Scripts::AView::Panel::PanelSelectLanguageScript;
    SceneNode* screenNode = stretch("LanguageGUI", built.canvas);
    built.language = screenNode;
    SceneNode* panelNode = stretch("PanelSelectLanguage", screenNode);
    auto* panel = panelNode->addComponent<PanelSelectLanguageScript>();
    const Ref<PanelSelectLanguageScript> panelRef(panel);
    SceneNode* group = stretch("GroupBack", panelNode);
    SceneNode* black = stretch("ImageBlack", group);
    auto* veil = black->addComponent<Image>();
    veil->setColor(Color(0.01f, 0.02f, 0.06f, 0.72f));

    SceneNode* frame = rect("Frame", black, kMiddle, {0.0f, 20.0f}, {470.0f, 680.0f});
    plain(frame, ArtNames::kMenuPanel, 128, 128, 40.0f);
    popIn(frame, 0.0f, 0.08f);
    plain(rect("ImageGlobe", frame, kTop, {0.0f, -58.0f}, {64.0f, 64.0f}), ArtNames::kMenuGlobe, 64, 64);
    words(rect("TextTitle", frame, kTop, {0.0f, -124.0f}, {400.0f, 60.0f}), "選擇語言", 36, kGold);

    SceneNode* list = rect("ToggleGroup", black, kMiddle, {0.0f, 0.0f}, {400.0f, 400.0f});
    auto* toggles = list->addComponent<ToggleGroup>();
    // Each language's own name, drawn in its own face.
    struct Choice {
        const char* words;
        SystemLanguage face;
    };
    // The order fixes the node names: Toggle1 is English and Toggle4 Japanese. The handler
    // receives only the toggle, not an index, so reordering the entries changes which name belongs
    // to which language.
    const Choice choices[] = {{"English", SystemLanguage::English},
                              {"繁體中文", SystemLanguage::ChineseTraditional},
                              {"简体中文", SystemLanguage::ChineseSimplified},
                              {"日本語", SystemLanguage::Japanese}};
    // Four rows 100 apart at 150, 50, -50 and -150, centred in the list; each is 86 high, which
    // leaves gaps of 14.
    float y = 150.0f;
    for (int i = 0; i < 4; ++i) {
        SceneNode* node = rect("Toggle" + std::to_string(i + 1), list, kMiddle, {0.0f, y}, {400.0f, 86.0f});
        // The row picture takes the pointer, so a click anywhere on the row counts; the radio
        // pictures on it are plain and let it through.
        image(node, ArtNames::kMenuRow, 256, 80, 30.0f);
        auto* toggle = node->addComponent<Toggle>();
        // The group keeps the choice exclusive: switching one toggle on switches the previous one
        // off.
        toggle->setGroup(toggles);
        plain(rect("Radio", node, {0.0f, 0.5f}, {46.0f, 3.0f}, {44.0f, 44.0f}), ArtNames::kMenuRadioOff, 48,
              48);
        Image* check = plain(rect("Checkmark", node, {0.0f, 0.5f}, {46.0f, 3.0f}, {44.0f, 44.0f}),
                             ArtNames::kMenuRadioOn, 48, 48);
        // The checkmark lies exactly over the empty radio picture, and the toggle shows or hides
        // it with its state, so the empty one appears when it is off.
        toggle->setGraphic(check);
        SceneNode* label = rect("Label", node, kMiddle, {26.0f, 3.0f}, {290.0f, 60.0f});
        // Uses text() and not words(), which would by default have the name translated into the
        // current language instead of leaving it in its own.
        Text* name = text(label, choices[i].words, 32);
        name->setColor(Color::white());
        auto* style = label->addComponent<TextStyleScript>();
        style->P_FaceLanguage = choices[i].face;
        const Ref<Toggle> toggleRef(toggle);
        // The new value is dropped and the toggle itself handed on. A change of choice alters two
        // toggles, the old and the new, so the handler has to read the state from the toggle it
        // receives.
        toggle->onValueChanged().add([panelRef, toggleRef](bool) {
            if (PanelSelectLanguageScript* p = panelRef.get()) {
                p->onToggleValueChanged(toggleRef.get());
            }
        });
        popIn(node, 0.1f + 0.06f * static_cast<float>(i), 0.1f);
        y -= 100.0f;
    }

    SceneNode* back = rect("ButtonReturn", black, kMiddle, {0.0f, -255.0f}, {240.0f, 84.0f});
    image(back, ArtNames::kButton, 192, 80, 28.0f);
    auto* backButton = back->addComponent<Button>();
    words(rect("Text", back, kMiddle, {0.0f, 4.0f}, {200.0f, 56.0f}), "返回", 32, Color::white());
    backButton->onClick().add([panelRef] {
        if (PanelSelectLanguageScript* p = panelRef.get()) {
            p->onClickButton_Return();
        }
    });
    popIn(back, 0.4f);

    selectionFrame(screenNode);
    screenNode->addComponent<Assets::Scripts::AView::GUI::LanguageGUI_Script>();
    screenNode->addComponent<GUICanvas>();
    screenNode->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    // Switched off last, once the whole tree and its components are in place; built.language holds
    // the node for showing it later.
    screenNode->setActive(false);
}

}  // namespace GameSceneParts
