// The shop: its showroom far from the field, seen by a camera of its own (the vehicles on offer on
// their strip, the floor and the turntable under the selected one), and its screen over it. The
// screen's texts are authored in Traditional Chinese and tagged "Language".
#include <cstdint>
#include <iterator>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/ShopItemProperties.h"
#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/AutoLanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUICanvas.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ScrollHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopCamera.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/sdl/audio/AudioClips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace GameSceneParts {
namespace {

// Where the showroom stands: far from the field, which never reaches it.
const Vector3 kShowroom(2000.0f, 0.0f, 0.0f);
// Half the height of the shop camera's view: 76 canvas units a world unit on the 960-unit canvas.
constexpr float kShopViewSize = 6.3f;
// The strip runs this far above the middle of the view (80 canvas units), clear of the texts below.
constexpr float kStripLift = 1.05f;
constexpr float kCanvasUnitsPerWorldUnit = 960.0f / (2.0f * kShopViewSize);
constexpr float kStripOnCanvas = kStripLift * kCanvasUnitsPerWorldUnit;
// A vehicle of the showroom is 0.66 x 1.1 units (its 144 x 240 picture): with the strip's unit
// between sprites, the enlarged one keeps clear of its neighbours.
constexpr float kShowroomPixelsPerUnit = 218.0f;
// Locked vehicles stand in shadow until bought.
const Color kLockedColour(0.3f, 0.33f, 0.42f);

struct Vehicle {
    const char* name;   // stored when bought and when in use
    const char* title;  // shown, in Traditional Chinese
    const char* look;
    const char* showroom;
    std::int32_t price;
    bool free;
    float speed;
    float steering;
};

// The default look first; "Taxi", "Orange" and "Black Viper" always count as bought.
const Vehicle kVehicles[] = {
    {"Red Racer", "紅色跑車", ArtNames::kCarDefault, ArtNames::kShowroomCarDefault, 0, true, 1.0f, 1.0f},
    {"Taxi", "計程車", ArtNames::kCarTaxi, ArtNames::kShowroomCarTaxi, 150, false, 0.9f, 1.3f},
    {"Orange", "橘色", ArtNames::kCarOrange, ArtNames::kShowroomCarOrange, 250, false, 1.05f, 1.2f},
    {"Black Viper", "黑色毒蛇", ArtNames::kCarBlackViper, ArtNames::kShowroomCarBlackViper, 400, false, 1.2f,
     1.1f},
    {"Blue Coupe", "藍色轎跑", ArtNames::kCarBlue, ArtNames::kShowroomCarBlue, 200, false, 1.1f, 1.15f},
    {"Green Muscle", "綠色肌肉車", ArtNames::kCarGreen, ArtNames::kShowroomCarGreen, 500, false, 1.3f, 0.9f},
    {"Purple Racer", "紫色賽車", ArtNames::kCarPurple, ArtNames::kShowroomCarPurple, 1000, false, 1.4f,
     1.25f},
};

}  // namespace

VehicleOnSale newestVehicle() {
    const Vehicle& newest = kVehicles[std::size(kVehicles) - 1];
    return {newest.title, newest.look, newest.price};
}

namespace {

const Vector2 kMiddle(0.5f, 0.5f);
const Color kDarkText(0.35f, 0.12f, 0.0f);

SceneNode* shopNode(const std::string& name, SceneNode* parent) {
    SceneNode* node = SceneNode::create(name, parent);
    node->setLayer(GameScene::kShopLayer);
    return node;
}

// A sprite lying on the showroom floor, its picture's top toward the top of the shop's view.
SpriteRenderer* floorSprite(SceneNode* node, const char* picture, float width, float height,
                            float pixelsPerUnit, int order) {
    node->transform().setLocalRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto* renderer = node->addComponent<SpriteRenderer>();
    renderer->setSprite(
        Sprite::create(picture, Rect(0.0f, 0.0f, width, height), Vector2(0.5f, 0.5f), pixelsPerUnit));
    renderer->setSortingOrder(order);
    return renderer;
}

// A row of the handling: an icon, its name and a bar whose fill the screen sets.
RectTransform* statRow(SceneNode* parent, const std::string& name, float y, const char* icon,
                       const std::string& caption, float barWidth) {
    SceneNode* row = rect(name, parent, kMiddle, {0.0f, y}, {420.0f, 38.0f});
    plain(rect("Icon", row, {0.0f, 0.5f}, {24.0f, 0.0f}, {34.0f, 34.0f}), icon, 48, 48);
    words(rect("Label", row, {0.0f, 0.5f}, {112.0f, 2.0f}, {132.0f, 34.0f}), caption, 21, kMenuPale,
          TextAnchor::MiddleLeft);
    SceneNode* track = rect("Bar", row, {1.0f, 0.5f}, {-barWidth * 0.5f - 6.0f, 0.0f}, {barWidth, 22.0f});
    plain(track, ArtNames::kHudProgressTrack, 128, 32, 11.0f);
    SceneNode* fill = rect("Fill", track, {0.0f, 0.5f}, {0.0f, 0.0f}, {barWidth, 22.0f});
    auto* fillRect = fill->getComponent<RectTransform>();
    fillRect->setPivot({0.0f, 0.5f});
    fillRect->setAnchoredPosition({0.0f, 0.0f});
    plain(fill, ArtNames::kHudProgressFill, 128, 32, 11.0f);
    return fillRect;
}

}  // namespace

void buildShopScreen(Built& built) {
    // The screen's texts take the interface language when the scene starts, before the shop is
    // first opened: the holder stays active while the screen comes and goes.
    SceneNode* holder = stretch("ShopScreen", built.canvas);
    holder->addComponent<Assets::Scripts::AView::GUI::AutoLanguageScript>();
    SceneNode* screenNode = stretch("ShopGUI", holder);
    built.shop = screenNode;
    auto* screen = screenNode->addComponent<ShopGUI>();
    const Ref<ShopGUI> self(screen);

    // Shades under the top bar and the texts, the showroom bright in between.
    for (const bool top : {true, false}) {
        const float height = top ? 240.0f : 430.0f;
        SceneNode* shade = rect(top ? "ShadeTop" : "ShadeBottom", screenNode, {0.5f, top ? 1.0f : 0.0f},
                                {0.0f, top ? -height * 0.5f : height * 0.5f}, {540.0f, height});
        auto* r = shade->getComponent<RectTransform>();
        r->setAnchorMin({0.0f, top ? 1.0f : 0.0f});
        r->setAnchorMax({1.0f, top ? 1.0f : 0.0f});
        r->setSizeDelta({0.0f, height});
        plain(shade, top ? ArtNames::kMenuShadeTop : ArtNames::kMenuShadeBottom, 32, 128);
    }

    // The top bar: back, the title, the special points.
    Button* back = roundButton(screenNode, "BackButton", ArtNames::kShopRoundBack, "返回", {62.0f, -62.0f},
                               {0.0f, 1.0f});
    bind(back, self, &ShopGUI::OnBackButtonClick);
    popIn(&back->node(), 0.05f, 0.2f);
    SceneNode* title = rect("TextTitle", screenNode, {0.5f, 1.0f}, {0.0f, -56.0f}, {300.0f, 70.0f});
    words(title, "商店", 44, kMenuGold);
    popIn(title, 0.0f, 0.12f);
    SceneNode* plate = rect("PointsPlate", screenNode, {0.5f, 1.0f}, {0.0f, -126.0f}, {210.0f, 56.0f});
    plain(plate, ArtNames::kHudPanel, 96, 96, 24.0f);
    plain(rect("ImageCoin", plate, {0.0f, 0.5f}, {30.0f, 0.0f}, {36.0f, 36.0f}), ArtNames::kHudCoin, 64, 64);
    screen->specialPointsText =
        words(rect("TextPoints", plate, {1.0f, 0.5f}, {-80.0f, 2.0f}, {140.0f, 44.0f}), "0", 27,
              Color::white(), TextAnchor::MiddleCenter, false);
    popIn(plate, 0.1f, 0.1f);

    // The arrows beside the strip.
    struct Arrow {
        const char* name;
        const char* picture;
        float x;
        void (ShopGUI::*handler)();
    };
    for (const Arrow& a :
         {Arrow{"ButtonPrevious", ArtNames::kShopArrowPrevious, 40.0f, &ShopGUI::onClickButton_Previous},
          Arrow{"ButtonNext", ArtNames::kShopArrowNext, -40.0f, &ShopGUI::onClickButton_Next}}) {
        SceneNode* node =
            rect(a.name, screenNode, {a.x > 0.0f ? 0.0f : 1.0f, 0.5f}, {a.x, kStripOnCanvas}, {56.0f, 84.0f});
        image(node, a.picture, 64, 96);
        bind(node->addComponent<Button>(), self, a.handler);
        (a.x > 0.0f ? screen->P_PreviousButton : screen->P_NextButton) = node;
    }

    // Below the strip: the tag of the vehicle in use, its name, its price while locked, its handling.
    SceneNode* tagNode = rect("TagInUse", screenNode, kMiddle, {0.0f, -60.0f}, {150.0f, 36.0f});
    plain(tagNode, ArtNames::kMenuTag, 128, 40, 16.0f);
    words(stretch("Label", tagNode), "使用中", 20, kDarkText);
    screen->P_InUseTag = tagNode;
    screen->selectedItemText = words(rect("TextName", screenNode, kMiddle, {0.0f, -106.0f}, {460.0f, 58.0f}),
                                     "", 38, Color::white(), TextAnchor::MiddleCenter, false);
    screen->bottomSpecialPointImage =
        plain(rect("ImagePricePoint", screenNode, kMiddle, {-40.0f, -152.0f}, {36.0f, 36.0f}),
              ArtNames::kHudCoin, 64, 64);
    screen->selectedItemPriceText =
        words(rect("TextPrice", screenNode, kMiddle, {36.0f, -150.0f}, {112.0f, 50.0f}), "0", 32, kMenuGold,
              TextAnchor::MiddleLeft, false);
    screen->P_SpeedFill =
        statRow(screenNode, "RowSpeed", -204.0f, ArtNames::kShopIconSpeed, "速度", screen->P_BarWidth);
    screen->P_SteeringFill =
        statRow(screenNode, "RowSteering", -246.0f, ArtNames::kShopIconSteering, "操控", screen->P_BarWidth);

    // The unlock and the play button share their place; one of them shows. Their holder pops in,
    // so that a button shown later is not caught at the start of its entry.
    SceneNode* actions = rect("GroupAction", screenNode, kMenuBottom, {0.0f, 150.0f}, {330.0f, 112.0f});
    popIn(actions, 0.2f);
    Button* unlock =
        pillButton(actions, "ButtonUnlock", ArtNames::kShopButtonUnlock, {256, 104}, {330.0f, 112.0f}, 40.0f,
                   {0.0f, 56.0f}, ArtNames::kShopIconUnlock, "解鎖", 40);
    bind(unlock, self, &ShopGUI::onUnlockButtonClick);
    screen->unlockButton = &unlock->node();
    Button* play = pillButton(actions, "ButtonPlay", ArtNames::kMenuButtonPlay, {256, 104}, {330.0f, 112.0f},
                              40.0f, {0.0f, 56.0f}, ArtNames::kShopIconChoose, "選擇", 40);
    bind(play, self, &ShopGUI::onPlayButtonClick);
    screen->playButton = &play->node();

    auto* purchase = SceneNode::create("PurchaseSound", screenNode)->addComponent<AudioSource>();
    purchase->setClip(AudioClips::load(ArtNames::kSoundPurchase));
    purchase->setPlayOnAwake(false);
    purchase->setVolume(0.8f);
    screen->P_PurchaseSound = purchase;

    selectionFrame(screenNode);
    screenNode->addComponent<GUICanvas>();
    screenNode->setActive(false);
}

void buildShop() {
    SceneNode* root = shopNode("Showroom", nullptr);
    root->transform().setPosition(kShowroom);

    SceneNode* eye = shopNode("ShopCamera", root);
    eye->transform().setLocalPosition(Vector3(0.0f, 20.0f, -kStripLift));
    eye->transform().setLocalRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->addComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(kShopViewSize);
    camera->setNearClipPlane(0.3f);
    camera->setFarClipPlane(50.0f);
    camera->setDepth(2.0f);
    camera->setClearFlags(Camera::ClearFlags::SolidColor);
    camera->setBackgroundColor(Color(0.04f, 0.06f, 0.11f));
    camera->setCullingMask(1u << GameScene::kShopLayer);
    camera->setEnabled(false);
    eye->addComponent<ShopCamera>();

    SceneNode* floor = shopNode("Floor", root);
    floor->transform().setLocalPosition(Vector3(0.0f, -0.5f, -kStripLift));
    floorSprite(floor, ArtNames::kShopFloor, 1480.0f, 640.0f, 48.0f, -20);
    SceneNode* podium = shopNode("Podium", root);
    podium->transform().setLocalPosition(Vector3(0.0f, -0.2f, 0.0f));
    floorSprite(podium, ArtNames::kShopPodium, 192.0f, 192.0f, 50.0f, -10);

    // The vehicles, each a scene object of its own; the car takes the look and handling of the one
    // in use from its run picture (the hidden "RunLook"), the showroom shows the finer one.
    SceneNode* container = shopNode("ShopItemContainer", root);
    container->addComponent<ShopItemContainer>();
    for (const Vehicle& v : kVehicles) {
        SceneNode* item = shopNode(v.name, container);
        SpriteRenderer* renderer = floorSprite(item, v.showroom, 144.0f, 240.0f, kShowroomPixelsPerUnit, 10);
        renderer->setColor(v.free ? Color::white() : kLockedColour);
        SceneNode* lock = shopNode("Lock", item);
        auto* lockRenderer = lock->addComponent<SpriteRenderer>();
        lockRenderer->setSprite(Sprite::create(ArtNames::kShopLock, Rect(0.0f, 0.0f, 128.0f, 128.0f),
                                               Vector2(0.5f, 0.5f), 320.0f));
        lockRenderer->setSortingOrder(11);
        SceneNode* runLook = shopNode("RunLook", item);
        auto* runRenderer = runLook->addComponent<SpriteRenderer>();
        runRenderer->setSprite(Sprite::create(v.look, Rect(0.0f, 0.0f, 96.0f, 160.0f)));
        runRenderer->setEnabled(false);

        auto* shopItem = item->addComponent<ShopItem>();
        shopItem->price = v.price;
        shopItem->unlockedByDefault = v.free;
        shopItem->P_Title = v.title;
        auto* properties = item->addComponent<ShopItemProperties>();
        properties->SpeedMultiplier = v.speed;
        properties->steeringPower = v.steering;
        properties->sprite = runRenderer;
    }

    // The scroll handler measures the finger before the shop moves the strip in each frame.
    SceneNode* logic = SceneNode::create("ShopHandler");
    auto* scroll = logic->addComponent<ScrollHandler>();
    scroll->setEnabled(false);
    logic->addComponent<ShopHandler>()->defaulShopItem = container->child(0)->getComponent<ShopItem>();
}

}  // namespace GameSceneParts
