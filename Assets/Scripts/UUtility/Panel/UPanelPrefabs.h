#pragma once

namespace Assets::Scripts::UUtility::Panel {

// Ready-made object templates of the panels, the toast and the joystick, laid out for a portrait
// canvas of 540 x 960 reference units. Instantiate one under a canvas:
//
//     UPanelPrefabs::registerPrefabs();   // once, with the program's other content
//     SceneNode* panel = Object::instantiate(Resources::loadPrefab(UPanelPrefabs::kPanelYesNo), canvas);
//     panel->getComponent<PanelYesNoScript>()->show("Quit?", "Your run ends here.", quit, nullptr);
//
// Paths, root components and trees below the root:
// - "PrefabObject/UUtility/Panel/PanelYesNo": PanelYesNoScript;
//   GroupBack / ImageFrame / TextTitle, TextHint, ButtonYes / Text, ButtonNo / Text.
// - "PrefabObject/UUtility/Panel/PanelYesOnly": PanelYesOnlyScript;
//   GroupBack / ImageFrame / TextTitle, TextHint, ButtonYesOnly / Text.
// - "PrefabObject/UUtility/Panel/PanelToast": PanelToastScript; GroupBack (CanvasGroup) / TextToast.
// - "PrefabObject/UUtility/UI/Joystick": UIJoystickScript; Knob (the root's Image is the base).
//
// The panels' roots stretch over their parent. Their "GroupBack" starts hidden and is a dark veil
// over the whole parent that takes the pointer, so nothing behind a shown panel can be pressed;
// "ImageFrame" is a 480 x 380 card (360 high with one button) in the middle: title 32, hint 28,
// buttons 30 (the yes button green on the right, the no button red on the left), each button bound
// to its handler. The toast's "GroupBack" is a 460 x 96 dark card 230 units above the bottom edge,
// hidden, alpha 0, letting the pointer through; its text is 28, white. The joystick is a 240 x 240
// base anchored at the lower left corner (centre at 160, 180), knob 104 x 104, radius 80.
// The pictures are those of UPanelPictures. Make each panel from its template: the buttons' click
// listeners name the panel they were built with, so a live copy of a panel would still answer to
// the original's buttons.
class UPanelPrefabs {
public:
    static constexpr const char* kPanelYesNo = "PrefabObject/UUtility/Panel/PanelYesNo";
    static constexpr const char* kPanelYesOnly = "PrefabObject/UUtility/Panel/PanelYesOnly";
    static constexpr const char* kPanelToast = "PrefabObject/UUtility/Panel/PanelToast";
    static constexpr const char* kJoystick = "PrefabObject/UUtility/UI/Joystick";

    static constexpr int kTitleFontSize = 32;
    static constexpr int kHintFontSize = 28;
    static constexpr int kButtonFontSize = 30;
    static constexpr int kToastFontSize = 28;
    static constexpr int kJoystickRadius = 80;

    UPanelPrefabs() = delete;

    // Registers the four templates and their pictures (again: the same templates).
    static void registerPrefabs();
};

}  // namespace Assets::Scripts::UUtility::Panel
