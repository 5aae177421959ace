#include "Assets/Scenes/Prefabs/EndingPrefabs.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/GameEngine/Effects/LoopExecuteScript.h"
#include "Assets/Scenes/Prefabs/PrefabKit.h"
#include "Assets/Scripts/AView/GUI/AllClearGUI_Script.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"

namespace {

using engine::Color;
using engine::SceneNode;

struct Shell {
    Color star;  // the stars of the burst
    Color glow;  // the flash and the sparks that linger
};

// A shell bursting: a ring of stars, a flash at its heart, slow sparks and the bang.
void buildShell(SceneNode& root, const Shell& shell) {
    root.setTag("Dressing");
    PrefabKit::burst(root, 120, 8.0f, 1.2f, 0.5f, shell.star);
    PrefabKit::burst(*SceneNode::create("Flash", &root), 2, 0.0f, 0.3f, 6.0f, shell.glow);
    PrefabKit::burst(*SceneNode::create("LingerParticles", &root), 60, 3.0f, 1.8f, 0.26f, shell.glow);
    PrefabKit::sound(root, ArtNames::kSoundFirework, false);
}

// Eight launchers, each firing its colour at its own pace at a random spot around the camera
// (most of which lies off the screen, so there are many).
void buildGroup(SceneNode& root) {
    constexpr float kPeriods[] = {1.7f, 2.1f, 2.5f, 2.9f, 1.9f, 2.3f, 2.7f, 3.1f};
    constexpr float kFirstDelays[] = {0.0f, 0.3f, 0.7f, 1.1f, 0.2f, 0.5f, 0.9f, 1.4f};
    for (std::size_t i = 0; i < std::size(kPeriods); ++i) {
        auto* launcher =
            SceneNode::create("Launcher" + std::to_string(i + 1), &root)->addComponent<LoopExecuteScript>();
        launcher->chosenEffect =
            engine::Resources::loadPrefab(EndingPrefabs::kShells[i % std::size(EndingPrefabs::kShells)]);
        launcher->loopTimeLimit = kPeriods[i];
        launcher->P_firstDelaySeconds = kFirstDelays[i];
        launcher->mIsRandomColor = false;
    }
}

}  // namespace

void EndingPrefabs::registerPrefabs() {
    const Shell shells[std::size(kShells)] = {
        {Color(1.0f, 0.84f, 0.3f, 1.0f), Color(1.0f, 0.95f, 0.75f, 1.0f)},
        {Color(1.0f, 0.3f, 0.35f, 1.0f), Color(1.0f, 0.75f, 0.6f, 1.0f)},
        {Color(0.35f, 0.9f, 1.0f, 1.0f), Color(0.8f, 0.97f, 1.0f, 1.0f)},
        {Color(0.5f, 1.0f, 0.4f, 1.0f), Color(0.92f, 1.0f, 0.7f, 1.0f)},
    };
    for (std::size_t i = 0; i < std::size(kShells); ++i) {
        const Shell shell = shells[i];
        engine::Prefab::registerPrefab(kShells[i], [shell](SceneNode& root) { buildShell(root, shell); });
    }
    engine::Prefab::registerPrefab(Assets::Scripts::AView::GUI::AllClearGUI_Script::kFireworkPath,
                                   buildGroup);
}
