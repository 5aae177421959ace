/*
 * Gives the shop tests their way into the shop, their lookups and their means of choosing a
 * vehicle. A test launches the game through the menu fixture, calls openShop, then one of the
 * choose helpers, which steer by comparing positions in the handler's item list. The lookups go
 * through the current singletons on each call and keep nothing, so they still work after a
 * relaunch; pointers a test has stored do not follow.
 */
#pragma once

#include <string>
#include <string_view>

#include "Assets/GameEngine/CarMovementManager.h"
#include "Assets/GameEngine/PlaneProperties.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ScrollHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopCamera.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopGUI.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopHandler.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItem.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ShopGUI/ShopItemContainer.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/Menu/MenuFixture.h"

// The real scene with the shop opened from the main menu's shop button; vehicles are chosen with
// the screen's arrow buttons or the arrow keys, as a player does.
class ShopFixture : public MenuFixture {
protected:
    // The screen pops in and the strip comes to rest.
    static constexpr double kSettleSeconds = 1.0;

    static ShopHandler* shop() { return ShopHandler::instance.get(); }
    static engine::SceneNode* shopScreen() { return GUIManager::instance->shopGUI.get(); }
    // Empty references are skipped and the first exact match wins; an unknown name gives null,
    // which callers have to expect.
    static ShopItem* vehicle(std::string_view pName) {
        for (const engine::Ref<ShopItem>& item : shop()->shopItems) {
            if (item && item->name() == pName) {
                return item.get();
            }
        }
        return nullptr;
    }
    // Compares addresses, not names. An item outside the strip gives -1, which lies to the left of
    // each real position.
    static int indexOf(const ShopItem* pItem) {
        for (std::size_t i = 0; i < shop()->shopItems.size(); ++i) {
            if (shop()->shopItems[i].get() == pItem) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The first object of that name below the shop screen, depth first.
    static engine::SceneNode* shopChild(std::string_view pName, engine::SceneNode* pFrom = nullptr) {
        engine::SceneNode* from = pFrom != nullptr ? pFrom : shopScreen();
        for (std::size_t i = 0; i < from->childCount(); ++i) {
            engine::SceneNode* child = from->child(i);
            if (child->name() == pName) {
                return child;
            }
            // A child's whole subtree is searched before its next sibling, so a deeper object in
            // an earlier branch wins over a direct child that comes later.
            if (engine::SceneNode* found = shopChild(pName, child)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::Button* shopButton(std::string_view pName) {
        const engine::SceneNode* node = shopChild(pName);
        return node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    }
    // An object that does not exist counts as not shown, just like one that is inactive or below
    // an inactive parent.
    static bool isShown(std::string_view pName) {
        const engine::SceneNode* node = shopChild(pName);
        return node != nullptr && node->activeInHierarchy();
    }
    static float containerX() { return ShopItemContainer::instance->transform().position().x; }
    static bool shopCameraOn() { return ShopCamera::instance->currentCamera->enabled(); }
    static std::int32_t points() { return ScoreHandler::instance->specialPoints; }
    // Adds to the present points and does not set them, so the total also depends on what the
    // player had.
    static void givePoints(std::int32_t pPoints) { ScoreHandler::instance->increaseSpecialPoints(pPoints); }

    void openShop() {
        press(menuButton("ShopButton"));
        seconds(kSettleSeconds);
    }
    // The screen's arrows until the vehicle is selected, then its rest.
    void chooseWithArrows(std::string_view pName) {
        // The direction is worked out again before each press: from position 1 to 3 it presses
        // next twice. The limit of ten turns a vehicle that cannot be reached into a failed
        // assertion instead of an endless loop, and the 0.6 seconds let the selection change
        // before it is read again.
        for (int i = 0; i < 10 && shop()->selectedItem.get() != vehicle(pName); ++i) {
            const bool right = indexOf(vehicle(pName)) > indexOf(shop()->selectedItem.get());
            press(shopButton(right ? "ButtonNext" : "ButtonPrevious"));
            seconds(0.6);
        }
        ASSERT_EQ(shop()->selectedItem.get(), vehicle(pName));
        seconds(kSettleSeconds);
    }
    // The same with the arrow keys.
    void chooseWithKeys(std::string_view pName) {
        for (int i = 0; i < 10 && shop()->selectedItem.get() != vehicle(pName); ++i) {
            const bool right = indexOf(vehicle(pName)) > indexOf(shop()->selectedItem.get());
            pressKey(right ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow);
            seconds(0.6);
        }
        // A failure here returns only from this helper; the calling test goes on.
        ASSERT_EQ(shop()->selectedItem.get(), vehicle(pName));
        seconds(kSettleSeconds);
    }
};
