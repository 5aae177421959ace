// The scene's components that outlive a scene load and reach outside the game: the interface
// language.
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "engine/core/SceneNode.h"

namespace GameSceneParts {

void buildOutside() {
    // Root nodes of their own: each survives scene loads and removes a later copy of itself.
    engine::SceneNode::create("LanguageScript")->addComponent<Assets::Scripts::AView::S_LanguageScript>();
}

}  // namespace GameSceneParts
