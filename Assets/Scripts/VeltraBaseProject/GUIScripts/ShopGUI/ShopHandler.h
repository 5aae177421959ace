#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ShopItem;

// The shop logic as far as the car's look needs it: the items, the bought names and the look in
// use, read from and written to stored settings.
class ShopHandler : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopHandler)
public:
    static inline engine::Ref<ShopHandler> instance;

    ShopHandler() = default;
    ShopHandler(const ShopHandler& other) = default;

    // The world point at the middle of the shop camera's view.
    engine::Vector3 centerScreen;
    // Every shop item of the scene, in scene-tree order.
    std::vector<engine::Ref<ShopItem>> shopItems;
    // The item at rest in the middle; the first item on the first frame.
    engine::Ref<ShopItem> selectedItem;
    // The look in use.
    engine::Ref<ShopItem> shopItemToUse;
    // Set up in the scene; not read.
    engine::Ref<ShopItem> defaulShopItem;
    std::string boughtShopItemsPlayerPrefString = "BOUGHTITEMS";
    std::string shopItemToUsePlayerPrefString = "SHOPITEMTOUSE";

    // Shows the shop screen (the screen registry's shop object).
    void Activate();
    // Hides the shop screen.
    void Deactivate();
    // The names that count as bought: "Black Viper", "Taxi", "Orange".
    std::vector<std::string> GetBoughtItemsNames() const;
    // Records the purchase under "BOUGHTITEMS" and takes the price from the special points.
    void UnlockShopItem(ShopItem& item);
    // Makes the item the look in use and stores its name under "SHOPITEMTOUSE".
    void SetShopItemToUse(ShopItem& shopItem);
    // Every ShopItem of the scene, by the index of its object among its siblings.
    std::vector<engine::Ref<ShopItem>> GetShopItems() const;
    // The look in use from "SHOPITEMTOUSE", falling back to the container's first child.
    void GetShopItemToUseFromPlayerPrefs();

protected:
    void onCreate() override;
    void onStart() override;
};
