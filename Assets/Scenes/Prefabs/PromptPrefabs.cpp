/*
 * Builds the rate popup and the like button out of nested UI nodes and registers both as
 * templates. Shared helpers make the captions and the popup's buttons, and clicks reach the popup
 * or the like script through weak references that are checked on each click. The popup is built
 * with its contents hidden and its root active. The templates must be registered before
 * placeLikeButton is called, as it creates the button by loading its path.
 */
#include "Assets/Scenes/Prefabs/PromptPrefabs.h"

#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/VeltraBaseProject/LikeUsButton.h"
#include "Assets/Scripts/VeltraBaseProject/RateUsPopup.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::SceneNode;
using engine::Vector2;
using GameSceneParts::rect;

namespace {

constexpr const char* kTag = "Language";
const Color kGold(1.0f, 0.86f, 0.3f);
const Color kPale(0.93f, 0.96f, 1.0f);
const Color kMuted(0.68f, 0.74f, 0.84f);

// A translatable text over the whole node, shrinking to fit between its size and pMin.
engine::Text* caption(SceneNode* pNode, const std::string& pWords, int pSize, int pMin,
                      const Color& pColour) {
    // The tag goes on the very node that holds the text, so a caption has to have a node to
    // itself.
    pNode->setTag(kTag);
    engine::Text* t = GameSceneParts::text(pNode, pWords, pSize);
    t->setColor(pColour);
    // Lets a longer translation shrink instead of spilling over. The title, for instance, is drawn
    // at 38 when it fits and goes down to 22 at the smallest.
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(pMin);
    t->setResizeTextMaxSize(pSize);
    return t;
}

// Connects a button to a member function of the popup. The handler is passed as a pointer to
// member, so one template serves rate, remind and decline.
template <class Handler>
void bind(engine::Button* pButton, RateUsPopup* pPopup, Handler pHandler) {
    // The listener keeps a Ref, not the raw pointer, so a click that comes after the popup is gone
    // does nothing.
    pButton->onClick().add([popup = engine::Ref<RateUsPopup>(pPopup), pHandler] {
        if (RateUsPopup* p = popup.get()) {
            (p->*pHandler)();
        }
    });
}

// Makes one pictured button with its caption and click handler. pY is measured up from the bottom
// middle of the card, so a taller card keeps its buttons at the lower edge.
template <class Handler>
void popupButton(SceneNode* pCard, const char* pName, const char* pPicture, float pY, Vector2 pSize,
                 const std::string& pWords, int pSize_, RateUsPopup* pPopup, Handler pHandler) {
    SceneNode* node = rect(pName, pCard, {0.5f, 0.0f}, {0.0f, pY}, pSize);
    GameSceneParts::image(node, pPicture, 192, 80, 28.0f);
    bind(node->addComponent<engine::Button>(), pPopup, pHandler);
    // The label is inset by 36 across and 18 down in all: a button of 330 x 86 gets a label of 294
    // x 68. It sits 3 units above the middle.
    SceneNode* label = rect("Text", node, {0.5f, 0.5f}, {0.0f, 3.0f}, {pSize.x - 36.0f, pSize.y - 18.0f});
    caption(label, pWords, pSize_, 18, Color::white());
}

void buildRateUsPopup(SceneNode& pRoot) {
    pRoot.addComponent<engine::RectTransform>();
    pRoot.addComponent<engine::Canvas>()->setSortingOrder(PromptPrefabs::kPopupSortingOrder);
    auto* scaler = pRoot.addComponent<engine::CanvasScaler>();
    scaler->setReferenceResolution({540.0f, 960.0f});
    // Expand takes the smaller of the two scale factors, so the 540 x 960 layout always fits. A
    // 1080 x 2400 screen gives 2 and 2.5, so the scale is 2 and the canvas becomes 540 x 1200.
    scaler->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The popup has its own canvas, so it needs its own raycaster for its buttons to receive
    // clicks.
    pRoot.addComponent<engine::GraphicRaycaster>();

    SceneNode* back = GameSceneParts::stretch("GroupBack", &pRoot);
    back->addComponent<engine::Image>()->setColor(Color(0.02f, 0.03f, 0.06f, 0.72f));
    SceneNode* card = rect("ImageFrame", back, {0.5f, 0.5f}, {0.0f, 10.0f}, {470.0f, 540.0f});
    GameSceneParts::image(card, ArtNames::kPromptCard, 128, 128, 40.0f);
    GameSceneParts::image(rect("ImageStars", card, {0.5f, 1.0f}, {0.0f, -68.0f}, {300.0f, 68.0f}),
                          ArtNames::kPromptStars, 320, 72)
        ->setRaycastTarget(false);
    caption(rect("TextTitle", card, {0.5f, 1.0f}, {0.0f, -146.0f}, {420.0f, 58.0f}), "喜歡這款遊戲嗎？", 38,
            22, kGold);
    caption(rect("TextHint", card, {0.5f, 1.0f}, {0.0f, -224.0f}, {420.0f, 96.0f}),
            "給我們五顆星，支持我們繼續更新！", 25, 16, kPale);

    // Added before the buttons, because each of them is bound to this component.
    auto* popup = pRoot.addComponent<RateUsPopup>();
    popupButton(card, "ButtonRate", ArtNames::kButton, 196.0f, {330.0f, 86.0f}, "立即評分", 34, popup,
                &RateUsPopup::onClickButton_Rate);
    popupButton(card, "ButtonRemind", ArtNames::kPromptButtonPlain, 108.0f, {330.0f, 72.0f}, "稍後提醒我", 28,
                popup, &RateUsPopup::onClickButton_Remind);
    SceneNode* decline = rect("ButtonDecline", card, {0.5f, 0.0f}, {0.0f, 44.0f}, {330.0f, 50.0f});
    // This button has no picture, so its text is what the pointer hits. Without the raycast target
    // set here, a click would not find it.
    caption(decline, "不用了，謝謝", 24, 16, kMuted)->setRaycastTarget(true);
    bind(decline->addComponent<engine::Button>(), popup, &RateUsPopup::onClickButton_Decline);
    // Hides the veil and the card under it but leaves the root active, so the popup component
    // stays on an active node while nothing is shown.
    back->setActive(false);
}

// The button has no canvas of its own and has to be placed under one.
void buildLikeUsButton(SceneNode& pRoot) {
    auto* r = pRoot.addComponent<engine::RectTransform>();
    r->setSizeDelta({280.0f, 84.0f});
    GameSceneParts::image(&pRoot, ArtNames::kLikeButton, 192, 80, 28.0f);
    auto* button = pRoot.addComponent<engine::Button>();
    GameSceneParts::image(rect("ImageThumb", &pRoot, {0.0f, 0.5f}, {46.0f, 3.0f}, {54.0f, 54.0f}),
                          ArtNames::kLikeThumb, 64, 64)
        ->setRaycastTarget(false);
    // The caption is shifted 30 to the right of the middle to leave room for the thumb at the left
    // edge.
    engine::Text* words = caption(rect("Text", &pRoot, {0.5f, 0.5f}, {30.0f, 3.0f}, {196.0f, 62.0f}),
                                  "幫我們按讚", 30, 16, Color::white());
    auto* like = pRoot.addComponent<LikeUsButton>();
    like->descriptionText = words;
    // Guards against a like script that has been destroyed, in the same way as bind does for the
    // popup.
    button->onClick().add([ref = engine::Ref<LikeUsButton>(like)] {
        if (LikeUsButton* l = ref.get()) {
            l->onClickButton_Like();
        }
    });
}

}  // namespace

void PromptPrefabs::registerPrefabs() {
    // Brings in the library's panel templates too, so one call makes the prompts and the toast
    // available.
    Assets::Scripts::UUtility::Panel::UPanelPrefabs::registerPrefabs();
    engine::Prefab::registerPrefab(kRateUsPopup, buildRateUsPopup);
    engine::Prefab::registerPrefab(kLikeUsButton, buildLikeUsButton);
}

SceneNode* PromptPrefabs::placeLikeButton(SceneNode* pParent, Vector2 pAnchor, Vector2 pPosition) {
    SceneNode* node = engine::Object::instantiate(engine::Resources::loadPrefab(kLikeUsButton), pParent);
    // Callers must be ready for a null result when no node could be created.
    if (node == nullptr) {
        return nullptr;
    }
    auto* r = node->getComponent<engine::RectTransform>();
    // With both anchors on one point the button keeps its 280 x 84 size whatever the parent's
    // size. An anchor of (0.5, 0) and a position of (0, 100) put it 100 above the parent's bottom
    // middle.
    r->setAnchorMin(pAnchor);
    r->setAnchorMax(pAnchor);
    r->setAnchoredPosition(pPosition);
    return node;
}
