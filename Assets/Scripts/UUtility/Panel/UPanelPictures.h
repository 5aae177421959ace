#pragma once

namespace Assets::Scripts::UUtility::Panel {

// The pictures of the ready-made panels, drawn in code (a file of the same name under
// Assets/Resources wins). Sizes in pixels; the sliced sprites keep the borders given here.
//
// | Name                         | Size      | Slice border | Look                                         |
// |------------------------------|-----------|--------------|----------------------------------------------|
// | "UUtility/Panel/Frame"       | 128 x 128 | 44           | light rounded frame, border, soft shadow     |
// | "UUtility/Panel/ButtonYes"   | 96 x 72   | 30           | rounded green button with a top light        |
// | "UUtility/Panel/ButtonNo"    | 96 x 72   | 30           | rounded red button with a top light          |
// | "UUtility/Panel/ToastBack"   | 96 x 88   | 34           | translucent dark rounded card, faint rim     |
// | "UUtility/UI/JoystickRing"   | 256 x 256 | -            | translucent disc with a light ring           |
// | "UUtility/UI/JoystickKnob"   | 128 x 128 | -            | shaded white knob with a shadow              |
class UPanelPictures {
public:
    static constexpr const char* kFrame = "UUtility/Panel/Frame";
    static constexpr const char* kButtonYes = "UUtility/Panel/ButtonYes";
    static constexpr const char* kButtonNo = "UUtility/Panel/ButtonNo";
    static constexpr const char* kToastBack = "UUtility/Panel/ToastBack";
    static constexpr const char* kJoystickRing = "UUtility/UI/JoystickRing";
    static constexpr const char* kJoystickKnob = "UUtility/UI/JoystickKnob";

    static constexpr int kFrameSize = 128;
    static constexpr float kFrameBorder = 44.0f;
    static constexpr int kButtonWidth = 96;
    static constexpr int kButtonHeight = 72;
    static constexpr float kButtonBorder = 30.0f;
    static constexpr int kToastWidth = 96;
    static constexpr int kToastHeight = 88;
    static constexpr float kToastBorder = 34.0f;
    static constexpr int kRingSize = 256;
    static constexpr int kKnobSize = 128;

    UPanelPictures() = delete;

    // Registers every generator above (again: the same drawings).
    static void registerPictures();
};

}  // namespace Assets::Scripts::UUtility::Panel
