#pragma once

// The outside pages the prompts open, as the scene sets them: https addresses, empty until the
// game is published there (the buttons then tell the player that the page is not available).
namespace OutsideLinks {

inline constexpr const char* kAndroidAppStoreUrl = "";
inline constexpr const char* kIOSAppStoreUrl = "";
inline constexpr const char* kFacebookUrl = "";

}  // namespace OutsideLinks
