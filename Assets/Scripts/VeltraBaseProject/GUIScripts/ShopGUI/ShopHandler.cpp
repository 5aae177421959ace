/*
 * Moves the strip of shop items under the shop camera, selects the one nearest the middle and
 * keeps purchases and the look in use in stored settings. On start it loads the look in use,
 * collects the items, finds the middle and lays the strip out; after that onUpdate lets one source
 * at a time lead the strip, in the order finger, key slide, leftover scroll power, snap. Drags and
 * slides move the container, while the snap moves the items themselves. The container and camera
 * instances have to be set before onStart reads them.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ScrollHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopCamera.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/StoredSettings.h"

namespace {

// Pieces are compared whole and not trimmed, so a space after a comma would become part of the
// name and no longer match the object.
constexpr std::string_view kBoughtItemsText = "Black Viper,Taxi,Orange";
// The snap closes this share of the gap per second of game time.
constexpr float kSnapRate = 10.0f;
// The slide of stepSelection: this share of the rest per second, at least kSlideMinSpeed units.
constexpr float kSlideRate = 14.0f;
// Without this floor the step would shrink with the gap and the slide would creep at its end; it
// takes over below 4/14, about 0.29 units.
constexpr float kSlideMinSpeed = 4.0f;

// Appends each comma-separated piece that is not empty and not already there.
void appendNames(std::string_view pText, std::vector<std::string>& pNames) {
    while (!pText.empty()) {
        const std::size_t comma = pText.find(',');
        const std::string_view piece = pText.substr(0, comma);
        if (!piece.empty() && std::find(pNames.begin(), pNames.end(), piece) == pNames.end()) {
            pNames.emplace_back(piece);
        }
        // The last piece has no comma after it. Going on would compute npos + 1, which wraps to 0,
        // and the same piece would be read for ever.
        if (comma == std::string_view::npos) {
            return;
        }
        pText.remove_prefix(comma + 1);
    }
}

void setShopScreenActive(bool pActive) {
    const GUIManager* gui = GUIManager::instance.get();
    if (gui != nullptr && gui->shopGUI) {
        gui->shopGUI->setActive(pActive);
    } else {
        engine::Debug::logWarning("ShopHandler: no shop screen");
    }
}

void setShopCameraOn(bool pOn) {
    if (ShopCamera* camera = ShopCamera::instance.get()) {
        camera->CameraActive(pOn);
    }
}

void setScrollHandlerOn(bool pOn) {
    if (ScrollHandler* scroll = ScrollHandler::instance.get()) {
        scroll->setEnabled(pOn);
    }
}

// The container's first child, the default look.
engine::SceneNode* defaultItemNode() {
    const ShopItemContainer* container = ShopItemContainer::instance.get();
    if (container == nullptr || container->node().childCount() == 0) {
        return nullptr;
    }
    return container->node().child(0);
}

// The first active object named exactly pName (a name, never read as a path).
engine::SceneNode* findActiveNodeNamed(const std::string& pName) {
    for (engine::SceneNode* node : engine::SceneNode::allNodes(false)) {
        if (node->name() == pName) {
            return node;
        }
    }
    return nullptr;
}

// An item without a sprite renderer counts as 0 wide; SpawnShopItems still gives it the fixed gap.
float spriteWidth(const ShopItem& pItem) {
    const engine::SpriteRenderer* renderer = pItem.sprite.get();
    return renderer != nullptr ? renderer->bounds().size().x : 0.0f;
}

}  // namespace

void ShopHandler::onCreate() {
    instance = this;
}

void ShopHandler::onStart() {
    GetShopItemToUseFromPlayerPrefs();
    shopItems = GetShopItems();
    engine::Input::setMultiTouchEnabled(false);
    if (const ShopCamera* shopCamera = ShopCamera::instance.get(); shopCamera && shopCamera->currentCamera) {
        const engine::Camera& camera = *shopCamera->currentCamera;
        centerScreen = camera.screenToWorldPoint(
            engine::Vector3(static_cast<float>(engine::Screen::width() / 2),
                            static_cast<float>(engine::Screen::height() / 2), camera.nearClipPlane()));
        centerScreen.x += camera.transform().localPosition().x;
    } else {
        engine::Debug::logWarning("ShopHandler: no shop camera; the strip centres on the world's origin");
    }
    SpawnShopItems();
    if (!shopItems.empty()) {
        selectedItem = shopItems.front();
    }
}

void ShopHandler::onUpdate() {
    if (shopItems.empty()) {
        return;
    }
    ScrollHandler* scroll = ScrollHandler::instance.get();
    if (engine::Input::getMouseButtonDown(0)) {
        resetScales();
        mSlideTarget = nullptr;
    }
    // While the finger is down nothing is selected or snapped; a positionVariation of 100 moves
    // the strip 100 / 50 = 2 units.
    if (engine::Input::getMouseButton(0)) {
        moveContainer(scroll != nullptr ? scroll->positionVariation / kPixelsPerUnit : 0.0f);
        return;
    }
    // In the frame it arrives slideToTarget returns false, so the code below selects and enlarges
    // the target at once.
    if (mSlideTarget && slideToTarget()) {
        return;
    }
    ShopItem* nearest = getNearestItem();
    if (nearest == nullptr) {
        return;
    }
    float power = 0.0f;
    if (scroll != nullptr) {
        // At either end the leftover scroll power is dropped, so the strip does not glide on past
        // its items and the snap below can pull the end item to the middle.
        if (nearest == shopItems.front().get() || nearest == shopItems.back().get()) {
            scroll->scrollPower = 0.0f;
        }
        power = scroll->scrollPower;
    }
    moveContainer(power / kPixelsPerUnit);
    if (power != 0.0f) {
        return;
    }
    selectedItem = nearest;
    moveNearestItemToCenter();
    engine::Transform& selected = nearest->transform();
    // An enlarged item no longer has its originalScale and is left alone; the factor applies to
    // originalScale, so it cannot build up over frames.
    if (selected.localScale() == nearest->originalScale) {
        selected.setLocalScale(nearest->originalScale * kSelectedScale);
    }
}

void ShopHandler::Activate() {
    setShopScreenActive(true);
    setShopCameraOn(true);
    setScrollHandlerOn(true);
}

void ShopHandler::Deactivate() {
    setShopCameraOn(false);
    setScrollHandlerOn(false);
    setShopScreenActive(false);
}

// Reads the settings afresh and needs nothing from onStart, so a ShopItem can call it from its own
// onStart whichever of the two starts first.
std::vector<std::string> ShopHandler::GetBoughtItemsNames() const {
    std::vector<std::string> names;
    appendNames(kBoughtItemsText, names);
    appendNames(engine::StoredSettings::getString(boughtShopItemsPlayerPrefString, ""), names);
    return names;
}

// Takes the price without comparing it with the player's points, so a caller has to check that
// first. True means that the item counts as bought, not that it was paid for in this call.
bool ShopHandler::UnlockShopItem(ShopItem& item) {
    const std::string& itemName = item.name();
    if (itemName.find(',') != std::string::npos) {
        engine::Debug::logError("ShopHandler.UnlockShopItem: \"" + itemName +
                                "\" holds a comma, which the list of bought items cannot store; not bought");
        return false;
    }
    const std::vector<std::string> bought = GetBoughtItemsNames();
    if (std::find(bought.begin(), bought.end(), itemName) != bought.end()) {
        return true;
    }
    const std::string stored = engine::StoredSettings::getString(boughtShopItemsPlayerPrefString, "");
    // Extends the stored text alone, without the built-in names: "Limo," and an item named "Van"
    // become "Limo,Van,".
    engine::StoredSettings::setString(boughtShopItemsPlayerPrefString, stored + itemName + ",");
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        score->removeSpecialPoints(item.price);
    } else {
        engine::Debug::logWarning("ShopHandler.UnlockShopItem: no ScoreHandler");
    }
    return true;
}

// Whether the item is unlocked is not checked here. The next start looks the item up by this name,
// so renaming the object loses the choice.
void ShopHandler::SetShopItemToUse(ShopItem& shopItem) {
    shopItemToUse = &shopItem;
    engine::StoredSettings::setString(shopItemToUsePlayerPrefString, shopItem.name());
}

std::vector<engine::Ref<ShopItem>> ShopHandler::GetShopItems() const {
    std::vector<ShopItem*> found = engine::SceneNode::findObjectsOfType<ShopItem>();
    // Sibling indices count within one parent, so this is the strip's order as long as the items
    // share a parent; equal indices stay in the order found.
    std::stable_sort(found.begin(), found.end(), [](const ShopItem* a, const ShopItem* b) {
        return a->node().siblingIndex() < b->node().siblingIndex();
    });
    return {found.begin(), found.end()};
}

// The container's first child serves twice: its name is the default when none is stored, and its
// item is the fallback when the name leads to no active shop item. The fallback does not replace a
// look already set.
void ShopHandler::GetShopItemToUseFromPlayerPrefs() {
    engine::SceneNode* defaultNode = defaultItemNode();
    const std::string defaultName = defaultNode != nullptr ? defaultNode->name() : std::string();
    const std::string nameToUse =
        engine::StoredSettings::getString(shopItemToUsePlayerPrefString, defaultName);
    if (engine::SceneNode* named = findActiveNodeNamed(nameToUse)) {
        if (ShopItem* item = named->getComponent<ShopItem>()) {
            shopItemToUse = item;
            return;
        }
    }
    // A stored name that names no shop item falls back to the default look.
    if (!shopItemToUse && defaultNode != nullptr) {
        shopItemToUse = defaultNode->getComponent<ShopItem>();
    }
}

void ShopHandler::SpawnShopItems() {
    const ShopItemContainer* container = ShopItemContainer::instance.get();
    if (container == nullptr) {
        return;
    }
    engine::Vector3 at = container->transform().position();
    const ShopItem* previous = nullptr;
    for (const engine::Ref<ShopItem>& ref : shopItems) {
        ShopItem* item = ref.get();
        if (item == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            // Widths of 2 and 4 put the two centres 1 + 2 + 1 = 4 units apart.
            at.x += spriteWidth(*previous) * 0.5f + spriteWidth(*item) * 0.5f + 1.0f;
        }
        item->transform().setPosition(at);
        previous = item;
    }
}

ShopItem* ShopHandler::getNearestItem() const {
    ShopItem* nearest = nullptr;
    float best = 100000.0f;
    for (const engine::Ref<ShopItem>& ref : shopItems) {
        ShopItem* item = ref.get();
        if (item == nullptr) {
            continue;
        }
        // SpawnShopItems gives the items the same y and z and the strip moves along x, so the
        // smallest distance is also the smallest offset in x.
        const float distance = engine::Vector3::distance(item->transform().position(), centerScreen);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

void ShopHandler::moveNearestItemToCenter() {
    const ShopItem* nearest = getNearestItem();
    if (nearest == nullptr) {
        return;
    }
    const float dx = centerScreen.x - nearest->transform().position().x;
    // A gap of 2 units in a frame of 0.02 s gives 2 * 10 * 0.02 = 0.4. In frames over 0.1 s this
    // exceeds the gap, and moveTowards stops at the target.
    const float maxStep = std::abs(dx) * kSnapRate * engine::Time::deltaTime();
    for (const engine::Ref<ShopItem>& ref : shopItems) {
        if (ShopItem* item = ref.get()) {
            engine::Transform& t = item->transform();
            const engine::Vector3 from = t.position();
            t.setPosition(
                engine::Vector3::moveTowards(from, from + engine::Vector3(dx, 0.0f, 0.0f), maxStep));
        }
    }
}

void ShopHandler::stepSelection(int pSteps) {
    // During a slide the count goes on from its target, so two quick presses move two items. A
    // null or unlisted item gives -1 and ends the call.
    const int from = indexOf(mSlideTarget ? mSlideTarget.get() : selectedItem.get());
    if (from < 0 || pSteps == 0) {
        return;
    }
    const int last = static_cast<int>(shopItems.size()) - 1;
    // With four items, 2 + 3 = 5 is held at 3; a further step to the right then gives to == from
    // and starts nothing.
    const int to = std::clamp(from + pSteps, 0, last);
    if (to == from || !shopItems[static_cast<std::size_t>(to)]) {
        return;
    }
    if (!mSlideTarget) {
        // As a finger touching down: the enlarged item shrinks back while the strip moves.
        resetScales();
    }
    if (ScrollHandler* scroll = ScrollHandler::instance.get()) {
        // Scroll power left from a drag would otherwise push the strip off the target once the
        // slide ends.
        scroll->scrollPower = 0.0f;
    }
    mSlideTarget = shopItems[static_cast<std::size_t>(to)];
}

bool ShopHandler::slideToTarget() {
    const ShopItem* target = mSlideTarget.get();
    if (target == nullptr) {
        return false;
    }
    const float dx = centerScreen.x - target->transform().position().x;
    const float dt = engine::Time::deltaTime();
    // In a frame of 0.02 s a gap of 3 gives 3 * 14 * 0.02 = 0.84, and a gap of 0.1 gives the
    // minimum, 4 * 0.02 = 0.08.
    const float step = std::max(std::abs(dx) * kSlideRate, kSlideMinSpeed) * dt;
    if (std::abs(dx) <= step) {
        moveContainer(dx);
        mSlideTarget = nullptr;
        return false;
    }
    moveContainer(dx > 0.0f ? step : -step);
    return true;
}

void ShopHandler::moveContainer(float pDeltaX) const {
    if (pDeltaX == 0.0f) {
        return;
    }
    if (ShopItemContainer* container = ShopItemContainer::instance.get()) {
        engine::Transform& t = container->transform();
        t.setPosition(t.position() + engine::Vector3(pDeltaX, 0.0f, 0.0f));
    }
}

void ShopHandler::resetScales() const {
    for (const engine::Ref<ShopItem>& ref : shopItems) {
        if (ShopItem* item = ref.get()) {
            // Puts back the exact recorded scale, which the comparison in onUpdate needs before it
            // enlarges an item again.
            item->transform().setLocalScale(item->originalScale);
        }
    }
}

int ShopHandler::indexOf(const ShopItem* pItem) const {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        // The null check keeps a null pItem from matching an empty reference in the list.
        if (pItem != nullptr && shopItems[i].get() == pItem) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
