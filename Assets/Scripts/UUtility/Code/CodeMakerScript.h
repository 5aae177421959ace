#pragma once

#include "Assets/Scripts/UUtility/Code/FieldCol.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::UUtility::Code {

// A development aid: writes to the engine log the code a screen component needs for the direct
// children of PGameView (declarations and look-ups, or empty click handlers), ready to paste.
class CodeMakerScript : public engine::Behaviour {
    ENGINE_CLONEABLE(CodeMakerScript)
public:
    // The screen whose children are listed.
    engine::Ref<engine::SceneNode> PGameView;

    CodeMakerScript() = default;
    CodeMakerScript(const CodeMakerScript& other) = default;

    // With PGameView set: the declaration and look-up text of its children, named after it, to the
    // log at message level. Nothing without it.
    void onClick_MakeChildDeclareCode();
    // With PGameView set: the click-handler text of its children.
    void onClick_MakeOnClickCode();

    // The names of the direct children of pSceneNode, in child order.
    static FieldCol getChildFieldCol(const engine::SceneNode& pSceneNode);
};

}  // namespace Assets::Scripts::UUtility::Code
