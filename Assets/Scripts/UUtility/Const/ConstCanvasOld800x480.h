#pragma once

namespace Assets::Scripts::UUtility::Const {

// The design size of the older 800 x 480 interface.
class ConstCanvasOld800x480 {
public:
    ConstCanvasOld800x480() = delete;

    static constexpr float DesignWidth = 800.0f;
    static constexpr float DesignHeight = 480.0f;
};

}  // namespace Assets::Scripts::UUtility::Const
