#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"

#include <algorithm>

#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"

namespace {

constexpr const char* kBoughtItemsText = "Black Viper,Taxi,Orange";

void setShopScreenActive(bool pActive) {
    const GUIManager* gui = GUIManager::instance.get();
    if (gui != nullptr && gui->shopGUI) {
        gui->shopGUI->setActive(pActive);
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

}  // namespace

void ShopHandler::onCreate() {
    instance = this;
}

void ShopHandler::onStart() {
    GetShopItemToUseFromPlayerPrefs();
    shopItems = GetShopItems();
    engine::Input::setMultiTouchEnabled(false);
    if (!shopItems.empty()) {
        selectedItem = shopItems.front();
    }
}

void ShopHandler::Activate() {
    setShopScreenActive(true);
}

void ShopHandler::Deactivate() {
    setShopScreenActive(false);
}

std::vector<std::string> ShopHandler::GetBoughtItemsNames() const {
    std::vector<std::string> names;
    std::string_view rest = kBoughtItemsText;
    while (true) {
        const std::size_t comma = rest.find(',');
        names.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            return names;
        }
        rest.remove_prefix(comma + 1);
    }
}

void ShopHandler::UnlockShopItem(ShopItem& item) {
    const std::string bought = engine::StoredSettings::getString(boughtShopItemsPlayerPrefString, "");
    if (bought.find(item.name()) == std::string::npos) {
        engine::StoredSettings::setString(boughtShopItemsPlayerPrefString, bought + item.name() + ",");
    }
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        score->removeSpecialPoints(item.price);
    } else {
        engine::Debug::logWarning("ShopHandler.UnlockShopItem: no ScoreHandler");
    }
}

void ShopHandler::SetShopItemToUse(ShopItem& shopItem) {
    shopItemToUse = &shopItem;
    engine::StoredSettings::setString(shopItemToUsePlayerPrefString, shopItem.name());
}

std::vector<engine::Ref<ShopItem>> ShopHandler::GetShopItems() const {
    std::vector<ShopItem*> found = engine::SceneNode::findObjectsOfType<ShopItem>();
    std::stable_sort(found.begin(), found.end(), [](const ShopItem* a, const ShopItem* b) {
        return a->node().siblingIndex() < b->node().siblingIndex();
    });
    return {found.begin(), found.end()};
}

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
