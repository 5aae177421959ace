#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class SceneNode;
}

// Object templates of the rate and like prompts, in the game's look, laid out for the 540 x 960
// canvas:
// - "PrefabObject/ThisGame/UI/RateUsPopup": a canvas of its own over every screen (sorting order
//   kPopupSortingOrder) with RateUsPopup; GroupBack (a veil that takes the pointer, hidden) /
//   ImageFrame / ImageStars, TextTitle, TextHint, ButtonRate / Text, ButtonRemind / Text,
//   ButtonDecline (its own text), each button bound to its handler.
// - "PrefabObject/ThisGame/UI/LikeUsButton": a 280 x 84 blue button with LikeUsButton; ImageThumb,
//   Text (the pulsing description).
// Every text is authored in Traditional Chinese and tagged "Language": the like button is translated
// with the screen it is placed on, the popup translates itself when it shows.
class PromptPrefabs {
public:
    static constexpr const char* kRateUsPopup = "PrefabObject/ThisGame/UI/RateUsPopup";
    static constexpr const char* kLikeUsButton = "PrefabObject/ThisGame/UI/LikeUsButton";
    static constexpr int kPopupSortingOrder = 50;

    PromptPrefabs() = delete;

    // The two templates and the library's toast, which tells the player when a page is not
    // available.
    static void registerPrefabs();

    // A like button from its template under pParent, its centre at pPosition from the anchor point
    // pAnchor (normalised to the parent).
    static engine::SceneNode* placeLikeButton(engine::SceneNode* pParent, engine::Vector2 pAnchor,
                                              engine::Vector2 pPosition);
};
