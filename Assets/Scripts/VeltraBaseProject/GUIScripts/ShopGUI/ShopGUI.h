#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class SceneNode;
class Text;
}  // namespace engine

class ShopItem;

// The shop screen: the selected vehicle's name, its price while it is locked, the special points,
// and either the unlock button (locked) or the play button (unlocked), which chooses the vehicle
// and goes back to the main menu; the back button goes back without choosing. The screen also
// shows the vehicle's speed and steering as bars and marks the vehicle in use.
//
// Keys: left and right slide the strip by one vehicle, Enter presses the selected button (the
// unlock or play button unless the player moved to another), Escape goes back.
class ShopGUI : public engine::Behaviour {
    ENGINE_CLONEABLE(ShopGUI)
public:
    static inline engine::Ref<ShopGUI> instance;

    ShopGUI() = default;
    ShopGUI(const ShopGUI& other) = default;
    void remapReferences(const engine::CloneMap& map) override;

    // Set up in the scene.
    engine::Ref<engine::Text> selectedItemText;
    engine::Ref<engine::Text> selectedItemPriceText;
    engine::Ref<engine::Text> specialPointsText;
    engine::Ref<engine::SceneNode> unlockButton;
    engine::Ref<engine::SceneNode> playButton;
    // The points symbol beside the price.
    engine::Ref<engine::Image> bottomSpecialPointImage;
    // Shown while the selected vehicle is the one in use.
    engine::Ref<engine::SceneNode> P_InUseTag;
    // The fills of the speed and steering bars, anchored at their left; full at P_BarWidth.
    engine::Ref<engine::RectTransform> P_SpeedFill;
    engine::Ref<engine::RectTransform> P_SteeringFill;
    float P_BarWidth = 200.0f;
    // Heard when a vehicle is bought, with the sound option on.
    engine::Ref<engine::AudioSource> P_PurchaseSound;
    // The arrows that slide the strip, hidden at its ends.
    engine::Ref<engine::SceneNode> P_PreviousButton;
    engine::Ref<engine::SceneNode> P_NextButton;

    // The bars show a handling value between these two as a share of their width.
    static constexpr float kBarLow = 0.5f;
    static constexpr float kBarHigh = 1.5f;

    // Menu button sound; the main menu; the shop off.
    void OnBackButtonClick();
    // Menu button sound; buys the selected vehicle when the special points reach its price (the
    // purchase sound then).
    void onUnlockButtonClick();
    // Menu button sound; the main menu; the shop off; the selected vehicle in use.
    void onPlayButtonClick();
    // Slide the strip one vehicle to the left or to the right.
    void onClickButton_Previous();
    void onClickButton_Next();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void showSelectedItem(const ShopItem& pItem);
    void keepASelection() const;

    engine::Ref<engine::SceneNode> mSelectedBeforeKeys;
};
