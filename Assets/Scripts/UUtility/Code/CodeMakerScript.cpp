/*
 * Turns the direct children of the chosen view into a list of field names, passes it to the code
 * maker and logs the returned text. Both click handlers share the same child listing and build a
 * new list on each click.
 */
#include "Assets/Scripts/UUtility/Code/CodeMakerScript.h"

#include "Assets/Scripts/UUtility/Code/FieldCodeMaker.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Code {

FieldCol CodeMakerScript::getChildFieldCol(const engine::SceneNode& pSceneNode) {
    FieldCol fields;
    for (std::size_t i = 0; i < pSceneNode.childCount(); ++i) {
        // FieldType stays empty, as the code maker writes only names.
        fields.add(FieldData{{}, pSceneNode.child(i)->name()});
    }
    return fields;
}

void CodeMakerScript::onClick_MakeChildDeclareCode() {
    if (const engine::SceneNode* view = PGameView.get()) {
        engine::Debug::log(FieldCodeMaker().makeChildDeclareCodeByCol(getChildFieldCol(*view), view->name()));
    }
}

void CodeMakerScript::onClick_MakeOnClickCode() {
    if (const engine::SceneNode* view = PGameView.get()) {
        engine::Debug::log(FieldCodeMaker().makeOnClickCodeByCol(getChildFieldCol(*view)));
    }
}

}  // namespace Assets::Scripts::UUtility::Code
