/*
 * Puts off the destruction of a node to the end of the frame by running a short routine on the
 * component passed in. An inactive node gets no routine and is destroyed directly.
 */
#include "Assets/GameEngine/FieldDestroyUtil.h"

#include "engine/core/Component.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneNode.h"

namespace {

engine::Routine destroyRoutine(engine::Ref<engine::SceneNode> pNode) {
    co_await engine::endOfFrame();
    // Something else may have destroyed the node during the wait.
    if (engine::SceneNode* node = pNode.get()) {
        engine::Object::destroy(node);
    }
}

}  // namespace

void FieldDestroyUtil::destroyAtEndOfFrame(engine::Component& pComponent) {
    engine::SceneNode& node = pComponent.node();
    if (!node.activeInHierarchy()) {
        engine::Object::destroy(&node);
        return;
    }
    pComponent.startRoutine(destroyRoutine(engine::Ref<engine::SceneNode>(&node)));
}
