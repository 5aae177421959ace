#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {

class SceneNode;

// Settings for a node and everything under it: alpha (multiplied through nested groups),
// interactable and blocksRaycasts (both must hold in every enclosing group). A group with
// ignoreParentGroups stops the walk upward. A disabled group has no effect.
class CanvasGroup : public Behaviour {
    ENGINE_CLONEABLE(CanvasGroup)
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return mAlpha; }
    void setAlpha(float alpha);
    bool interactable() const { return mInteractable; }
    void setInteractable(bool interactable) { mInteractable = interactable; }
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return mIgnoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { mIgnoreParentGroups = ignore; }

    // The combined values for a node (this node's groups and its ancestors').
    static float effectiveAlpha(const SceneNode& node);
    static bool effectiveInteractable(const SceneNode& node);
    static bool effectiveBlocksRaycasts(const SceneNode& node);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
