// The scene's components that reach outside the game: the interface language, the rate, like and
// share prompts.
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scenes/OutsideLinks.h"
#include "Assets/Scenes/Prefabs/PromptPrefabs.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/VeltraBaseProject/FBLikeToUnlock.h"
#include "Assets/Scripts/VeltraBaseProject/RateManager.h"
#include "Assets/Scripts/VeltraBaseProject/ShareManager.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"

namespace GameSceneParts {

void buildOutside() {
    using engine::SceneNode;
    // The language, the like component and the rate popup are root nodes of their own: each
    // survives scene loads and removes a later copy of itself.
    SceneNode::create("LanguageScript")->addComponent<Assets::Scripts::AView::S_LanguageScript>();
    SceneNode::create("FBLikeToUnlock")->addComponent<FBLikeToUnlock>()->facebookURL =
        OutsideLinks::kFacebookUrl;
    engine::Object::instantiate(engine::Resources::loadPrefab(PromptPrefabs::kRateUsPopup))
        ->setName("RateUsPopup");

    SceneNode* outside = SceneNode::create("Outside");
    auto* rate = SceneNode::create("RateManager", outside)->addComponent<RateManager>();
    rate->androidAppStoreUrl = OutsideLinks::kAndroidAppStoreUrl;
    rate->iOSAppStoreUrl = OutsideLinks::kIOSAppStoreUrl;
    SceneNode::create("ShareManager", outside)->addComponent<ShareManager>();
}

}  // namespace GameSceneParts
