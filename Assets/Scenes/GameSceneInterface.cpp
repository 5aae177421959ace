// The interface half of the game scene: the canvas, the driving controls, the joystick panel and
// the in-game display (the menus are in GameSceneMenus.cpp, the screens over a run in
// GameSceneRunScreens.cpp).
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/Effects/ImageFitScreenScript.h"
#include "Assets/GameEngine/Joystick/Controller.h"
#include "Assets/GameEngine/Joystick/RedController.h"
#include "Assets/GameEngine/Joystick/RedControllerContainer.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/AView/GUI/BlackClearScript.h"
#include "Assets/Scripts/AView/GUI/ControlHintScript.h"
#include "Assets/Scripts/AView/GUI/GraphicFollowScript.h"
#include "Assets/Scripts/AView/GUI/LandscapeLayoutScript.h"
#include "Assets/Scripts/AView/GUI/StageProgressBarScript.h"
#include "Assets/Scripts/SteeringWheel.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"
#include "Assets/Scripts/WheelAdapterScript.h"
#include "Assets/Scripts/WheelHintFadeOutScript.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Paint.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using Assets::Scripts::AView::GUI::LandscapeLayoutScript;

namespace GameSceneParts {
namespace {

// The name under which buildCanvas() registers the drawing function and by which
// buildInGameDisplay() asks for the picture; both have to use the same one.
constexpr const char* kBloodVignette = "ThisGame/UI/BloodVignette";
// The opacity of the steering wheel and buttons during a run.
constexpr float kSteeringAlpha = 0.5f;

// The last-life warning: the screen's edges glow red, the middle stays clear.
Picture bloodVignette() {
    // The gradient is clear up to 0.55 of its radius of 150, about 82 pixels from the middle, and
    // then grows denser. The corners, about 131 pixels away, reach an alpha of about 0.5. The two
    // inner stops share one red with zero alpha, so the fade does not pass through another colour.
    Picture p(128, 228);
    Canvas2D c(p);
    c.fillRoundedRect(0.0f, 0.0f, 128.0f, 228.0f, 0.0f,
                      Paint::radial({64.0f, 114.0f}, 150.0f,
                                    {{0.0f, Color(0.9f, 0.0f, 0.0f, 0.0f)},
                                     {0.55f, Color(0.9f, 0.0f, 0.0f, 0.0f)},
                                     {1.0f, Color(0.85f, 0.0f, 0.05f, 0.7f)}}));
    return p;
}

// A hint bubble over a button: "ImageLeft"/"ImageRight" with a "Text" and a finger "Image".
void hint(SceneNode* panel, const std::string& name, Vector2 anchor, Vector2 position,
          const std::string& words, int side) {
    // Adds one bubble to the panel. The side is -1 for the left button and 1 for the right one,
    // and goes unchanged to the script that looks after the hint.
    SceneNode* bubble = rect(name, panel, anchor, position, {176.0f, 66.0f});
    // The bubble and finger pictures ignore the pointer, so they do not catch presses meant for
    // the controls.
    image(bubble, ArtNames::kHintBubble, 192, 72, 24.0f)->setRaycastTarget(false);
    SceneNode* words_ = rect("Text", bubble, {0.5f, 0.5f}, {22.0f, 0.0f}, {126.0f, 60.0f});
    text(words_, words, 17)->setColor(Color(1.0f, 1.0f, 1.0f));
    // Marks a text as one with words to translate; the score and the stage number, for example,
    // are left without the tag.
    words_->setTag("Language");
    SceneNode* finger = rect("Image", bubble, {0.0f, 0.5f}, {32.0f, 0.0f}, {48.0f, 48.0f});
    image(finger, ArtNames::kHintTap, 72, 72)->setRaycastTarget(false);
    // In the tap picture's place, the key or the controller's trigger once the player uses one.
    SceneNode* key = rect("Key", bubble, {0.0f, 0.5f}, {32.0f, 0.0f}, {48.0f, 48.0f});
    // Has the same place and size as the finger, so changing from one to the other moves nothing.
    // It starts empty and disabled, leaving the finger to show first.
    Text* keyText = text(key, "", 24);
    keyText->setColor(Color(1.0f, 0.84f, 0.25f));
    keyText->setEnabled(false);
    bubble->addComponent<Assets::Scripts::AView::GUI::ControlHintScript>()->P_Side = side;
}

}  // namespace

// Width and height are the picture's size in pixels, since the sprite takes that whole area. A
// positive border is kept on all four sides when the sprite is stretched; zero or less gives a
// plain sprite.
std::shared_ptr<Sprite> sprite(const char* picture, int width, int height, float border) {
    const Rect area(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    return border > 0.0f ? Sprite::createSliced(picture, area, Vector4(border, border, border, border))
                         : Sprite::create(picture, area);
}

// Both anchors lie on one point of the parent, so the node keeps its size whatever the parent's
// is, and the position is an offset from that point. With anchor {1, 0.5} and position {-136, 24},
// the node's middle is 136 left of the right edge and 24 above half height.
SceneNode* rect(const std::string& name, SceneNode* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    SceneNode* node = SceneNode::create(name, parent);
    auto* r = node->addComponent<RectTransform>();
    r->setAnchorMin(anchor);
    r->setAnchorMax(anchor);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return node;
}

// The anchors lie on opposite corners of the parent, so the size delta is a difference from the
// parent's size. Zero makes the node follow the parent exactly, also when that changes.
SceneNode* stretch(const std::string& name, SceneNode* parent) {
    SceneNode* node = SceneNode::create(name, parent);
    auto* r = node->addComponent<RectTransform>();
    r->setAnchorMin({0.0f, 0.0f});
    r->setAnchorMax({1.0f, 1.0f});
    r->setSizeDelta({0.0f, 0.0f});
    r->setAnchoredPosition({0.0f, 0.0f});
    return node;
}

Image* image(SceneNode* node, const char* picture, int width, int height, float border) {
    auto* img = node->addComponent<Image>();
    img->setSprite(sprite(picture, width, height, border));
    // Tested on the same condition as in sprite(), so the drawing mode and the sprite's kind
    // agree.
    img->setSliced(border > 0.0f);
    return img;
}

// Sets the words, the size and centred alignment only; label() adds a colour and may replace the
// alignment.
Text* text(SceneNode* node, const std::string& words, int size) {
    auto* t = node->addComponent<Text>();
    t->setText(words);
    t->setFontSize(size);
    t->setAlignment(TextAnchor::MiddleCenter);
    return t;
}

// Has to run before the other interface builders, which hang their nodes under built.canvas. The
// drawing function for the warning picture is registered here too, ahead of the display that uses
// it.
void buildCanvas(Built& built) {
    Pictures::registerGenerator(kBloodVignette, bloodVignette);
    SceneNode::create("EventSystem")->addComponent<EventSystem>();
    SceneNode* canvas = SceneNode::create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* scaler = canvas->addComponent<CanvasScaler>();
    // The phone's 540 x 960 always whole on screen: a taller screen gives the canvas more height, a
    // wider one (landscape) more width.
    scaler->setReferenceResolution({540.0f, 960.0f});
    // Expand takes the smaller of the two ratios to the reference. A 1920 x 1080 window has ratios
    // of 3.56 and 1.125, so the canvas becomes about 1707 x 960; a 1080 x 2400 phone has 2 and
    // 2.5, giving 540 x 1200.
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    canvas->addComponent<GraphicRaycaster>();
    built.canvas = canvas;
}

// Builds the wheel, the two steering buttons and the hints under one node, recorded in
// built.controls and left inactive, so that a single switch shows or hides them all.
void buildControls(Built& built) {
    SceneNode* controls = stretch("GameWheelControl", built.canvas);
    built.controls = controls;

    // In portrait the wheel sits between the buttons under the car; in landscape beside the left
    // button, so that the field behind the car stays clear.
    SceneNode* wheelNode = rect("SteeringWheel", controls, {0.5f, 0.0f}, {0.0f, 150.0f}, {230.0f, 230.0f});
    // In landscape the wheel is anchored to the lower left corner and spans 215 to 445 across,
    // clear of the left button, which ends at 148.
    LandscapeLayoutScript::placeInLandscape(wheelNode, {0.0f, 0.0f}, {330.0f, 160.0f}, {230.0f, 230.0f});
    Image* wheelPicture = image(wheelNode, ArtNames::kSteeringWheel, 256, 256);
    wheelNode->addComponent<SteeringWheel>()->UI_Element = wheelPicture;
    // The steering controls let the field show through, so that a car under them stays in sight.
    wheelNode->addComponent<CanvasGroup>()->setAlpha(kSteeringAlpha);

    SceneNode* panel = stretch("ButtonPanel", controls);
    // The wheel and the button panel each have their own group, in place of one on the common
    // parent, so the hints beside them stay fully opaque.
    panel->addComponent<CanvasGroup>()->setAlpha(kSteeringAlpha);
    auto* adapter = panel->addComponent<WheelAdapterScript>();
    Ref<WheelAdapterScript> adapterRef(adapter);
    // This helper captures by reference because it is used only inside this function. The
    // listeners it adds are called later, so they copy the Ref and the side, and check the Ref
    // before each use.
    auto pressable = [&](const std::string& name, Vector2 anchor, Vector2 position, const char* picture,
                         bool left) {
        SceneNode* node = rect(name, panel, anchor, position, {132.0f, 132.0f});
        image(node, picture, 128, 128);
        auto* trigger = node->addComponent<EventTrigger>();
        trigger->addListener(EventTriggerType::PointerDown, [adapterRef, left](const PointerEventData& e) {
            if (WheelAdapterScript* a = adapterRef.get()) {
                left ? a->OnPointerDown_Left(e) : a->OnPointerDown_Right(e);
            }
        });
        trigger->addListener(EventTriggerType::PointerUp, [adapterRef, left](const PointerEventData& e) {
            if (WheelAdapterScript* a = adapterRef.get()) {
                left ? a->OnPointerUp_Left(e) : a->OnPointerUp_Right(e);
            }
        });
    };
    // The two buttons mirror each other: with a width of 132 and an offset of 82, each leaves 16
    // units to its edge of the screen.
    pressable("ImageLeft", {0.0f, 0.0f}, {82.0f, 112.0f}, ArtNames::kArrowLeft, true);
    pressable("ImageRight", {1.0f, 0.0f}, {-82.0f, 112.0f}, ArtNames::kArrowRight, false);

    SceneNode* hints = stretch("HintPanel", controls);
    hint(hints, "ImageLeft", {0.0f, 0.0f}, {100.0f, 232.0f}, "按住左轉", -1);
    hint(hints, "ImageRight", {1.0f, 0.0f}, {-100.0f, 232.0f}, "按住右轉", 1);
    hints->addComponent<WheelHintFadeOutScript>();
    controls->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    controls->setActive(false);
}

// The joystick is made of sprites in the world and not of canvas elements, so it has its own layer
// and camera and takes nothing from the record.
void buildJoystick(Built& built) {
    (void)built;
    const int layer = GameScene::kJoystickLayer;
    Camera* panelCamera = nullptr;
    // Goes through the cameras existing now and keeps the last one with this name, so that camera
    // must have been built before.
    for (Camera* c : Camera::allCameras()) {
        if (c->node().name() == "Joystick Camera") {
            panelCamera = c;
        }
    }
    SceneNode* panel = SceneNode::create("MainController");
    panel->setLayer(layer);
    // About a thousand units along x from the origin, which keeps the panel well apart from
    // anything placed near the origin.
    panel->transform().setPosition(Vector3(1000.0f + 3.85f, 5.4f, 0.0f));
    panel->transform().setLocalScale(Vector3(0.4f, 0.4f, 1.0f));
    SceneNode* base = SceneNode::create("JoystickBase", panel);
    base->setLayer(layer);
    auto* baseSprite = base->addComponent<SpriteRenderer>();
    // The last value is the number of pixels per unit: 192 / 4.2 makes the base 4.2 units wide, or
    // 1.68 after the panel's scale of 0.4. The knob uses the same density, so its 96 pixels come
    // out at exactly half the base's width.
    baseSprite->setSprite(Sprite::create(ArtNames::kJoystickBase, Rect(0.0f, 0.0f, 192.0f, 192.0f),
                                         Vector2(0.5f, 0.5f), 192.0f / 4.2f));
    base->addComponent<RedControllerContainer>()->camera = panelCamera;
    SceneNode* knob = SceneNode::create("JoystickKnob", base);
    knob->setLayer(layer);
    auto* knobSprite = knob->addComponent<SpriteRenderer>();
    knobSprite->setSprite(Sprite::create(ArtNames::kJoystickKnob, Rect(0.0f, 0.0f, 96.0f, 96.0f),
                                         Vector2(0.5f, 0.5f), 192.0f / 4.2f));
    // Draws the knob over the base, whose order is left unchanged.
    knobSprite->setSortingOrder(1);
    knob->addComponent<RedController>();
    panel->setActive(false);
    // The controller gets a node outside the panel, which has just been switched off. It stays
    // active and holds the reference needed to turn the panel on.
    SceneNode::create("JoystickController")->addComponent<Controller>()->MainController = panel;
}

namespace {

// For pictures that are only decoration: with the raycast target off, a press goes to whatever
// lies beneath them.
Image* plainImage(SceneNode* node, const char* picture, int width, int height, float border = 0.0f) {
    Image* img = image(node, picture, width, height, border);
    img->setRaycastTarget(false);
    return img;
}

Text* label(SceneNode* node, const std::string& words, int size, const Color& colour,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* t = text(node, words, size);
    t->setColor(colour);
    t->setAlignment(alignment);
    return t;
}

// A plate or ribbon behind a text elsewhere in the display: shown while the text is.
SceneNode* backdrop(const std::string& name, SceneNode* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const Ref<Graphic>& target, float alphaFloor) {
    // Returns the node without a picture, which the caller adds. A node made earlier is drawn
    // further back, so a backdrop is built before its text; when the text does not exist yet, the
    // caller passes an empty Ref and fills in P_Target afterwards.
    SceneNode* node = rect(name, parent, anchor, position, size);
    auto* follow = node->addComponent<Assets::Scripts::AView::GUI::GraphicFollowScript>();
    follow->P_Target = target;
    follow->P_AlphaFloor = alphaFloor;
    return node;
}

// A ribbon whose 48-pixel ends stay as drawn.
Image* ribbon(SceneNode* node, const char* picture) {
    auto* img = node->addComponent<Image>();
    // Only the left and right borders are set, so of the 256 pixels the middle 160 take up the
    // stretching in width.
    img->setSprite(
        Sprite::createSliced(picture, Rect(0.0f, 0.0f, 256.0f, 96.0f), Vector4(48.0f, 0.0f, 48.0f, 0.0f)));
    img->setSliced(true);
    img->setRaycastTarget(false);
    // Starts hidden, as the text it belongs to does; following that text is what brings it up.
    img->setEnabled(false);
    return img;
}

const Color kGold(1.0f, 0.86f, 0.3f);
const Color kPale(0.93f, 0.96f, 1.0f);

}  // namespace

// Builds the display from back to front under one inactive node, recorded in built.inGame. The
// texts that change during a run are kept in local pointers and handed to InGameGUI near the end.
void buildInGameDisplay(Built& built) {
    using Assets::Scripts::AView::GUI::BlackClearScript;
    using Assets::Scripts::AView::GUI::StageProgressBarScript;
    SceneNode* display = stretch("InGameGUI", built.canvas);
    built.inGame = display;
    const Vector2 top(0.5f, 1.0f);
    const Vector2 middle(0.5f, 0.5f);

    SceneNode* blood = stretch("ImageBlood", display);
    // A small picture stretched over the whole screen. It stays disabled until the warning is due
    // and never takes a press.
    Image* vignette = image(blood, kBloodVignette, 128, 228);
    vignette->setRaycastTarget(false);
    vignette->setEnabled(false);

    // The top panel: score and special points above, lives and stage progress below, the stage
    // badge in the middle.
    SceneNode* bar = rect("TopBar", display, top, {0.0f, -62.0f}, {524.0f, 108.0f});
    plainImage(bar, ArtNames::kHudPanel, 96, 96, 24.0f);
    plainImage(rect("ImageScore", bar, {0.0f, 0.5f}, {34.0f, 24.0f}, {40.0f, 40.0f}), ArtNames::kHudScore, 64,
               64);
    Text* score = label(rect("TextScore", bar, {0.0f, 0.5f}, {134.0f, 24.0f}, {156.0f, 50.0f}), "0", 34,
                        Color::white(), TextAnchor::MiddleLeft);
    plainImage(rect("ImageCoin", bar, {1.0f, 0.5f}, {-136.0f, 24.0f}, {36.0f, 36.0f}), ArtNames::kHudCoin, 64,
               64);
    Text* special = label(rect("TextSpecialPoints", bar, {1.0f, 0.5f}, {-62.0f, 24.0f}, {108.0f, 50.0f}), "0",
                          30, kGold, TextAnchor::MiddleLeft);
    Text* percent = label(rect("TextPercent", bar, {1.0f, 0.5f}, {-62.0f, -24.0f}, {108.0f, 44.0f}), "0%", 26,
                          Color(1.0f, 0.8f, 0.35f), TextAnchor::MiddleLeft);
    // Stands where the coin does, one row lower, and follows the percentage text, so flag and
    // number come and go together.
    SceneNode* flag = backdrop("ImageFlag", bar, {1.0f, 0.5f}, {-136.0f, -24.0f}, {36.0f, 36.0f},
                               Ref<Graphic>(percent), 1.0f);
    plainImage(flag, ArtNames::kHudFlag, 64, 64)->setEnabled(false);

    // Anchored to the screen's corner, while the bar hangs from the middle of the top edge. On a
    // canvas 1707 wide the bar begins near 591 but this node's middle would stay at 110, which is
    // why keepInColumn() is applied below.
    SceneNode* lives = rect("LifeDisplay", display, {0.0f, 1.0f}, {110.0f, -86.0f}, {180.0f, 44.0f});
    plainImage(rect("ImageLife1", lives, {0.0f, 0.5f}, {36.0f, 0.0f}, {38.0f, 38.0f}), ArtNames::kHudCarLife,
               64, 64);
    label(rect("TextLife", lives, {0.0f, 0.5f}, {104.0f, 0.0f}, {100.0f, 44.0f}), "x4", 28, Color::white(),
          TextAnchor::MiddleLeft);
    lives->addComponent<PlayerLifeScript>();
    LandscapeLayoutScript::keepInColumn(lives);

    // At the same place as the bar and made after it, so it covers the bar's middle.
    SceneNode* badge = rect("StageBadge", display, top, {0.0f, -62.0f}, {126.0f, 94.0f});
    plainImage(badge, ArtNames::kHudStagePlate, 128, 80, 28.0f);
    label(rect("TextStage", badge, middle, {0.0f, 24.0f}, {110.0f, 24.0f}), "關卡", 16,
          Color(1.0f, 0.92f, 0.8f))
        ->node()
        .setTag("Language");
    Text* level =
        label(rect("TextLevel", badge, middle, {0.0f, -9.0f}, {118.0f, 62.0f}), "1-1", 42, Color::white());

    // The stage progress under the panel, hidden with the progress text in the boss phase.
    SceneNode* progress = backdrop("StageProgress", display, top, {0.0f, -134.0f}, {236.0f, 26.0f},
                                   Ref<Graphic>(percent), 1.0f);
    plainImage(progress, ArtNames::kHudProgressTrack, 128, 32, 13.0f)->setEnabled(false);
    SceneNode* fill = stretch("Fill", progress);
    // Moves the right anchor onto the left one, so the fill starts with no width. As the size
    // delta is zero, the anchor's x is the filled share: 0.25 would be 59 of the track's 236
    // units.
    fill->getComponent<RectTransform>()->setAnchorMax({0.0f, 1.0f});
    plainImage(fill, ArtNames::kHudProgressFill, 128, 32, 13.0f)->setEnabled(false);
    fill->addComponent<StageProgressBarScript>();

    // The survival countdown where the progress was.
    SceneNode* plate =
        backdrop("TimerPlate", display, top, {0.0f, -150.0f}, {176.0f, 76.0f}, Ref<Graphic>(), 1.0f);
    plainImage(plate, ArtNames::kHudTimerPlate, 128, 80, 30.0f)->setEnabled(false);
    plainImage(rect("ImageTimer", plate, {0.0f, 0.5f}, {42.0f, 1.0f}, {50.0f, 50.0f}), ArtNames::kHudTimer,
               64, 64)
        ->setEnabled(false);
    // Shifted 18 to the right of the plate's middle to leave room for the timer picture at its
    // left.
    Text* countdown =
        label(rect("TextTime", display, top, {18.0f, -150.0f}, {110.0f, 70.0f}), "60", 46, Color::white());
    countdown->setEnabled(false);
    // The plate had to be made first to lie behind the countdown, so its target can be set only
    // now. The two ribbons below are joined to their texts in the same way.
    plate->getComponent<Assets::Scripts::AView::GUI::GraphicFollowScript>()->P_Target = countdown;

    // The goal when the boss comes, and the stage clear, on ribbons above the car.
    SceneNode* warningRibbon =
        backdrop("WarningRibbon", display, middle, {0.0f, 238.0f}, {508.0f, 98.0f}, Ref<Graphic>(), 0.55f);
    ribbon(warningRibbon, ArtNames::kHudBannerWarning);
    Text* warning = label(rect("TextWarning", display, middle, {0.0f, 238.0f}, {400.0f, 80.0f}), "", 42,
                          Color(1.0f, 0.93f, 0.45f));
    warning->setEnabled(false);
    warningRibbon->getComponent<Assets::Scripts::AView::GUI::GraphicFollowScript>()->P_Target = warning;

    SceneNode* clearRibbon =
        backdrop("ClearRibbon", display, middle, {0.0f, 238.0f}, {508.0f, 98.0f}, Ref<Graphic>(), 0.55f);
    ribbon(clearRibbon, ArtNames::kHudBannerClear);
    // Shares its place with the warning, down to the position and box size, so both start disabled
    // and should not be enabled together.
    Text* clear =
        label(rect("TextClear", display, middle, {0.0f, 238.0f}, {400.0f, 80.0f}), "過關！", 44, kGold);
    clear->node().setTag("Language");
    clear->setEnabled(false);
    clearRibbon->getComponent<Assets::Scripts::AView::GUI::GraphicFollowScript>()->P_Target = clear;

    // The pause and tutorial buttons under the panel's corners. Not keyboard controls: the arrow keys
    // steer during a run, and Escape pauses.
    auto hudButton = [display](const char* name, Vector2 anchor, Vector2 position, const char* picture) {
        // The button's middle is 46 from the side and 168 below the top, so it keeps 12 units to
        // the edge and its top lies 18 below the panel, which ends at 116.
        SceneNode* node = rect(name, display, anchor, position, {68.0f, 68.0f});
        LandscapeLayoutScript::keepInColumn(node);
        image(node, picture, 96, 96);
        return node->addComponent<EventTrigger>();
    };
    EventTrigger* pause =
        hudButton("ButtonPause", {1.0f, 1.0f}, {-46.0f, -168.0f}, ArtNames::kHudPauseButton);
    EventTrigger* help =
        hudButton("ButtonTutorial", {0.0f, 1.0f}, {46.0f, -168.0f}, ArtNames::kHudHelpButton);

    // The off-screen markers drawn once more over the controls (MarkerOverlayScript).
    stretch("MarkerLayer", display);

    // The black overlay over everything, transparent until a fade, sized to the whole screen.
    SceneNode* black = rect("BlackClear", display, middle, Vector2(0.0f, 0.0f), Vector2(540.0f, 960.0f));
    // The 540 x 960 above is only a starting size; a wider or taller canvas needs this script for
    // the overlay to cover it. Being the last child, it lies over the rest of the display.
    black->addComponent<ImageFitScreenScript>();
    auto* veil = black->addComponent<Image>();
    veil->setColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Without this the overlay would catch every press on the display, even while it is
    // transparent.
    veil->setRaycastTarget(false);
    black->addComponent<BlackClearScript>();

    display->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    auto* gui = display->addComponent<InGameGUI>();
    // Everything InGameGUI needs is filled in before the display is first activated.
    gui->scoreText = score;
    gui->specialPointsText = special;
    gui->P_TextLevel = level;
    gui->P_TextPercent = percent;
    gui->P_TextWarning = warning;
    const Ref<InGameGUI> guiRef(gui);
    // The listeners outlive this function, so they copy the Ref and check it before calling.
    pause->addListener(EventTriggerType::PointerClick, [guiRef](const PointerEventData&) {
        if (InGameGUI* g = guiRef.get()) {
            g->OnPauseButtonClick();
        }
    });
    help->addListener(EventTriggerType::PointerClick, [guiRef](const PointerEventData&) {
        if (InGameGUI* g = guiRef.get()) {
            g->OnTutorialButtonClick();
        }
    });
    display->setActive(false);
}

void buildScreens(Built& built) {
    // The same record goes to each builder in turn, so what one stores in it is there for the
    // next.
    buildMainMenu(built);
    buildLanguageScreen(built);
    buildRunScreens(built);
}

}  // namespace GameSceneParts
