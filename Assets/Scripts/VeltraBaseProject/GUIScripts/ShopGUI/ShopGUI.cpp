/*
 * Redraws the shop screen every frame from the shop handler's selected item and the score keeper's
 * points. The click handlers therefore change only the shop, the item or the screen shown, and the
 * next onUpdate brings texts, buttons and bars into line. Within a frame, sideways input is
 * handled first, then the item is drawn, then the keyboard selection is repaired; onLateUpdate
 * records that selection for the following frame.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopGUI.h"

#include <algorithm>
#include <string>

#include "Assets/GameEngine/FieldSoundUtil.h"
#include "Assets/GameEngine/ShopItemProperties.h"
#include "Assets/GameEngine/SoundsManager.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kPriceColour(1.0f, 0.86f, 0.3f);
const engine::Color kPriceShortColour(1.0f, 0.42f, 0.38f);

void playMenuButtonSound() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) {
        sounds->PlayMenuButtonSound();
    }
}

// Without a score keeper the player counts as having 0 points, so an item with a price above 0
// cannot be bought.
std::int32_t specialPoints() {
    const ScoreHandler* score = ScoreHandler::instance.get();
    return score != nullptr ? score->specialPoints : 0;
}

// Called every frame for the same nodes, so it writes only on a change; setText below does the
// same.
void setActiveIfNeeded(engine::SceneNode* pNode, bool pActive) {
    if (pNode != nullptr && pNode->activeSelf() != pActive) {
        pNode->setActive(pActive);
    }
}

void setText(const engine::Ref<engine::Text>& pText, const std::string& pWords) {
    if (engine::Text* t = pText.get(); t != nullptr && t->text() != pWords) {
        t->setText(pWords);
    }
}

void setBar(const engine::Ref<engine::RectTransform>& pFill, float pValue, float pWidth) {
    if (engine::RectTransform* fill = pFill.get()) {
        // The place of the value between kBarLow and kBarHigh, as a share of the full width:
        // halfway gives 0.5, so 100 of a width of 200. At or below the low end the floor of 0.08
        // still leaves a short bar, 16 of 200, and above the high end the bar stops at full width.
        const float share =
            std::clamp((pValue - ShopGUI::kBarLow) / (ShopGUI::kBarHigh - ShopGUI::kBarLow), 0.08f, 1.0f);
        fill->setSizeDelta({pWidth * share, fill->sizeDelta().y});
    }
}

}  // namespace

// The scene references go through the map so that a clone can use its own copies.
// mSelectedBeforeKeys needs no entry, as onLateUpdate replaces it every frame.
void ShopGUI::remapReferences(const engine::CloneMap& map) {
    map.remap(selectedItemText);
    map.remap(selectedItemPriceText);
    map.remap(specialPointsText);
    map.remap(unlockButton);
    map.remap(playButton);
    map.remap(bottomSpecialPointImage);
    map.remap(P_InUseTag);
    map.remap(P_SpeedFill);
    map.remap(P_SteeringFill);
    map.remap(P_PreviousButton);
    map.remap(P_NextButton);
    map.remap(P_PurchaseSound);
}

void ShopGUI::onCreate() {
    instance = this;
}

// Both action buttons stay hidden until showSelectedItem turns on the one that fits the item.
void ShopGUI::onStart() {
    setActiveIfNeeded(unlockButton.get(), false);
    setActiveIfNeeded(playButton.get(), false);
}

void ShopGUI::onUpdate() {
    ShopHandler* shop = ShopHandler::instance.get();
    const float sideways = engine::Input::navigationDown().x;
    if (shop != nullptr && sideways != 0.0f) {
        // Only the sign counts: -0.5 steps back by one item just as -1 does.
        shop->stepSelection(sideways < 0.0f ? -1 : 1);
        // The keys, the d-pad and the stick slide the strip; they do not move the selection between
        // the buttons.
        if (engine::EventSystem* events = engine::EventSystem::current(); events && mSelectedBeforeKeys) {
            events->setSelectedGameObject(mSelectedBeforeKeys.get());
        }
    }
    setText(specialPointsText, std::to_string(specialPoints()));
    // With no item selected, the texts, buttons and bars keep what they last showed.
    if (const ShopItem* item = shop != nullptr ? shop->selectedItem.get() : nullptr) {
        showSelectedItem(*item);
    }
    // Must follow showSelectedItem: when an item has just been unlocked, the selected unlock
    // button is now hidden, and the selection can pass to the play button in the same frame.
    keepASelection();
    if (ScreenUtil::isBackPressed()) {
        OnBackButtonClick();
    }
}

void ShopGUI::onLateUpdate() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Recorded late in the frame, so that the next onUpdate can put it back if a sideways key
    // moved the selection as well as the strip.
    mSelectedBeforeKeys = events != nullptr ? events->currentSelectedGameObject() : nullptr;
}

void ShopGUI::showSelectedItem(const ShopItem& pItem) {
    const auto* language = Assets::Scripts::AView::S_LanguageScript::getInstance();
    setText(selectedItemText,
            language != nullptr ? language->getTransferString(pItem.title()) : pItem.title());
    setText(selectedItemPriceText, std::to_string(pItem.price));
    if (engine::Text* price = selectedItemPriceText.get()) {
        // Having exactly the price is enough: at a price of 300, 300 points give the normal colour
        // and 299 the other. onUnlockButtonClick draws the same line.
        price->setColor(specialPoints() >= pItem.price ? kPriceColour : kPriceShortColour);
    }
    const bool unlocked = pItem.unlocked;
    if (engine::Image* symbol = bottomSpecialPointImage.get()) {
        setActiveIfNeeded(&symbol->node(), !unlocked);
    }
    if (engine::Text* price = selectedItemPriceText.get()) {
        setActiveIfNeeded(&price->node(), !unlocked);
    }
    setActiveIfNeeded(unlockButton.get(), !unlocked);
    setActiveIfNeeded(playButton.get(), unlocked);

    const ShopHandler* shop = ShopHandler::instance.get();
    // Compared by address: the tag shows only for the very item object that is in use.
    setActiveIfNeeded(P_InUseTag.get(), unlocked && shop != nullptr && shop->shopItemToUse.get() == &pItem);
    // An item without these properties leaves the bars at the widths of the item shown before.
    if (const auto* properties = pItem.getComponent<ShopItemProperties>()) {
        setBar(P_SpeedFill, properties->SpeedMultiplier, P_BarWidth);
        setBar(P_SteeringFill, properties->steeringPower, P_BarWidth);
    }
    // front() and back() need a list that is not empty. The first item hides the previous button
    // and the last hides the next one; a single item hides both.
    if (shop != nullptr && !shop->shopItems.empty()) {
        setActiveIfNeeded(P_PreviousButton.get(), shop->shopItems.front().get() != &pItem);
        setActiveIfNeeded(P_NextButton.get(), shop->shopItems.back().get() != &pItem);
    }
}

// Enter presses the unlock or play button unless the player chose another control of this screen.
void ShopGUI::keepASelection() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const engine::SceneNode* selected = events->currentSelectedGameObject();
    // A selection on another screen, or on a control that is now hidden, does not count and is
    // replaced.
    if (selected != nullptr && selected->activeInHierarchy() && selected->isChildOf(node())) {
        return;
    }
    // showSelectedItem turns on one of the two and turns off the other, so the active one is the
    // action for the item shown.
    for (const engine::Ref<engine::SceneNode>& action : {playButton, unlockButton}) {
        if (engine::SceneNode* button = action.get(); button != nullptr && button->activeInHierarchy()) {
            events->setSelectedGameObject(button);
            return;
        }
    }
}

// Leaves shopItemToUse alone: browsing and going back does not choose an item here.
void ShopGUI::OnBackButtonClick() {
    playMenuButtonSound();
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowMainMenuGUI();
    }
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->Deactivate();
    }
}

void ShopGUI::onUnlockButtonClick() {
    playMenuButtonSound();
    ShopHandler* shop = ShopHandler::instance.get();
    ShopItem* item = shop != nullptr ? shop->selectedItem.get() : nullptr;
    if (item == nullptr || item->unlocked || specialPoints() < item->price) {
        return;
    }
    item->Buy();
    // Judged by the result of Buy: the purchase sound needs an item that is now unlocked, and the
    // sound option on.
    if (engine::AudioSource* sound = P_PurchaseSound.get();
        sound != nullptr && item->unlocked && FieldSoundUtil::isSoundOn()) {
        sound->play();
    }
}

void ShopGUI::onPlayButtonClick() {
    playMenuButtonSound();
    if (GUIManager* screens = GUIManager::instance.get()) {
        screens->ShowMainMenuGUI();
    }
    ShopHandler* shop = ShopHandler::instance.get();
    if (shop == nullptr) {
        return;
    }
    shop->Deactivate();
    // Read after Deactivate, which must therefore leave selectedItem in place for the choice to
    // take effect.
    if (ShopItem* item = shop->selectedItem.get()) {
        shop->SetShopItemToUse(*item);
    }
}

// The arrow buttons take the same stepSelection path as the sideways keys, but also play the
// button sound.
void ShopGUI::onClickButton_Previous() {
    playMenuButtonSound();
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->stepSelection(-1);
    }
}

void ShopGUI::onClickButton_Next() {
    playMenuButtonSound();
    if (ShopHandler* shop = ShopHandler::instance.get()) {
        shop->stepSelection(1);
    }
}
