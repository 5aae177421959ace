#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ShopItem;

// The shop: the strip of items that the finger drags and that snaps to the item nearest the middle
// of the shop camera's view, the purchases and the look in use, kept in stored settings. The strip
// moves each frame whether the shop shows or not; a shop without items does nothing.
class ShopHandler : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopHandler)
public:
    static inline engine::Ref<ShopHandler> instance;

    ShopHandler() = default;
    // The copy keeps the settings and finds its items on its own first frame.
    ShopHandler(const ShopHandler& other)
        : engine::Behaviour(other),
          defaulShopItem(other.defaulShopItem),
          boughtShopItemsPlayerPrefString(other.boughtShopItemsPlayerPrefString),
          shopItemToUsePlayerPrefString(other.shopItemToUsePlayerPrefString) {}

    // World units the strip moves for each pixel of scroll power or finger movement: 1/50.
    static constexpr float kPixelsPerUnit = 50.0f;
    // The selected item is shown this many times larger.
    static constexpr float kSelectedScale = 3.0f;

    // The world point at the middle of the shop camera's view, computed on the first frame.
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

    // Shows the shop screen (the screen registry's shop object), switches the shop camera on and
    // the scroll handler.
    void Activate();
    // Switches the shop camera and the scroll handler off and hides the shop screen.
    void Deactivate();
    // The names that count as bought: "Black Viper", "Taxi", "Orange" and the names stored under
    // "BOUGHTITEMS" (each followed by a comma), compared whole.
    std::vector<std::string> GetBoughtItemsNames() const;
    // Records a purchase under "BOUGHTITEMS" and takes the price from the special points; an item
    // already bought is neither stored nor paid again. A name with a comma would break the stored
    // list: it is refused with an error line and nothing changes. False when refused.
    bool UnlockShopItem(ShopItem& item);
    // Makes the item the look in use and stores its name under "SHOPITEMTOUSE".
    void SetShopItemToUse(ShopItem& shopItem);
    // Every ShopItem of the scene, by the index of its object among its siblings.
    std::vector<engine::Ref<ShopItem>> GetShopItems() const;
    // The look in use from "SHOPITEMTOUSE", falling back to the container's first child.
    void GetShopItemToUseFromPlayerPrefs();
    // Lays the items out side by side from the container's position, 1 unit between sprites.
    void SpawnShopItems();
    // The item nearest centerScreen (the earlier one of equals); null without items.
    ShopItem* getNearestItem() const;
    // Glides every item so that the nearest one comes to the middle: a tenth of the gap per
    // hundredth of a second of game time, the whole gap for a frame of 0.1 s or more.
    void moveNearestItemToCenter();
    // Slides the strip pSteps items to the right (negative: to the left) of the selected one, or
    // of the one it is already sliding to, as a finger would drag it there and let go; the keys and
    // the screen's arrow buttons use it. Nothing past either end.
    void stepSelection(int pSteps);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void moveContainer(float pDeltaX) const;
    void resetScales() const;
    int indexOf(const ShopItem* pItem) const;
    // One frame of the slide of stepSelection; false once it has arrived.
    bool slideToTarget();

    engine::Ref<ShopItem> mSlideTarget;
};
