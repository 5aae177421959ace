#pragma once

namespace Assets::Scripts::UUtility::Const {

// The design size of the 960 x 540 landscape interface.
class ConstCanvas {
public:
    ConstCanvas() = delete;

    static constexpr float DesignWidth = 960.0f;
    static constexpr float DesignHeight = 540.0f;
};

}  // namespace Assets::Scripts::UUtility::Const
