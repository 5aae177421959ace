// The World's building: build scopes, prefab instantiation and cloning of node trees.
#include "engine/core/World.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"

#include "engine/core/WorldHelpers.h"

namespace engine {

using world_detail::collectSubtree;
using world_detail::componentsOf;
using world_detail::guarded;

// ---- Building ----

void World::beginBuild() {
    // Scopes nest by count alone: a prefab built inside a scene builder raises the depth to 2, and
    // its nodes wait with the rest for the outermost endBuild.
    ++mBuildDepth;
}

void World::endBuild() {
    // At depth 2 this drops to 1 and returns. A call at depth 0 is ignored, so the count never
    // goes negative.
    if (mBuildDepth == 0 || --mBuildDepth > 0) {
        return;
    }
    std::vector<Ref<SceneNode>> built;
    // mBuilt is emptied before any hook runs, so a build scope opened by a hook collects into a
    // fresh list instead of the one being walked here.
    built.swap(mBuilt);
    std::vector<SceneNode*> nodes;
    for (const auto& r : built) {
        if (SceneNode* n = r.get(); n != nullptr && !n->mDetached) {
            n->mAwakened = true;
            n->mInBuild = true;
            nodes.push_back(n);
        }
    }
    // Each built tree top (a built node under no built parent) in the order of creation, then its
    // subtree parent first.
    std::vector<SceneNode*> order;
    // If A and its child B were built, and C was built under an older node, the tops are A and C.
    // B is reached through A; collecting it by itself would list it twice.
    for (SceneNode* n : nodes) {
        if (n->mParent == nullptr || !n->mParent->mInBuild) {
            collectSubtree(*n, order);
        }
    }
    // The marks must be gone before refreshNodes runs hooks: a nested build under one of these
    // nodes would otherwise take its parent for part of its own batch and never list the new node
    // as a top.
    for (SceneNode* n : nodes) {
        n->mInBuild = false;
    }
    refreshNodes(order);
}

void World::place(SceneNode& root, const Placement& placement) {
    switch (placement.mode) {
        case Placement::Mode::Template:
            break;
        case Placement::Mode::Parent:
            if (placement.parent != nullptr) {
                setParent(root, placement.parent, false);
            }
            break;
        case Placement::Mode::World:
            if (placement.parent != nullptr) {
                setParent(root, placement.parent, false);
            }
            // Comes after setParent because it sets a world pose, which has to be worked out
            // against the final parent.
            root.mTransform.setPositionAndRotation(placement.position, placement.rotation);
            break;
    }
}

SceneNode* World::instantiate(const Prefab& prefab, const Placement& placement) {
    Ref<SceneNode> root;
    {
        BuildScope scope(*this);
        SceneNode* node = createNode(prefab.name(), nullptr);
        root = node;
        guarded([&] { prefab.build(*node); });
        // The builder is user code and may destroy its own root; the Ref tells, while the raw
        // pointer would not.
        if (root) {
            node->mName += "(Clone)";
            place(*node, placement);
        }
    }
    // Read after the scope has closed and the hooks have run, so a tree destroyed by its own
    // onCreate or onEnable gives null.
    return root.get();
}

void World::remapTree(SceneNode& node, const CloneMap& map) {
    // Runs only once cloneTree has copied the whole tree, since a component may refer to a node or
    // component that is copied later than itself.
    for (Component* c : componentsOf(node)) {
        guarded([&] { c->remapReferences(map); });
    }
    for (const auto& child : node.mChildren) {
        remapTree(*child, map);
    }
}

SceneNode* World::cloneTree(const SceneNode& source, SceneNode* parent, CloneMap& map) {
    // Snapshots first: the copies may land inside the source's own subtree.
    const std::vector<Component*> components = componentsOf(source);
    std::vector<const SceneNode*> children;
    for (const auto& c : source.mChildren) {
        children.push_back(c.get());
    }
    SceneNode* node = createNode(source.mName, parent);
    map.add(&source, node);
    node->mTag = source.mTag;
    node->mLayer = source.mLayer;
    node->mHideFlags = source.mHideFlags;
    node->mActiveSelf = source.mActiveSelf;
    // Derived from the copy's parent, not taken from the source: an active node under an inactive
    // ancestor yields an active copy when it is cloned as a root.
    node->mActiveInHierarchy = source.mActiveSelf && (parent == nullptr || parent->mActiveInHierarchy);
    node->mTransform.mLocalPosition = source.mTransform.mLocalPosition;
    node->mTransform.mLocalRotation = source.mTransform.mLocalRotation;
    node->mTransform.mLocalScale = source.mTransform.mLocalScale;
    // The local values were written straight into the fields, so the transform has to be told that
    // they changed.
    node->mTransform.markDirty();
    for (Component* c : components) {
        // Cloning an earlier component can run code that destroys this one. The snapshot pointer
        // still holds, because destroyed objects wait in the graveyard.
        if ((c->mHookFlags & Component::kDetached) != 0) {
            continue;
        }
        std::unique_ptr<Component> copy;
        guarded([&] { copy = c->clone(); });
        if (copy != nullptr) {
            // Recorded before the move below empties the pointer. A component whose clone() gives
            // null is left out of both the map and the copy.
            map.add(c, copy.get());
            attachComponent(*node, std::move(copy));
        }
    }
    for (const SceneNode* child : children) {
        if (!child->mDetached) {
            cloneTree(*child, node, map);
        }
    }
    return node;
}

SceneNode* World::clone(const SceneNode& original, const Placement& placement) {
    if (original.mDetached) {
        Debug::logError("The node you want to instantiate is destroyed");
        return nullptr;
    }
    Ref<SceneNode> root;
    {
        BuildScope scope(*this);
        // The copy starts without a parent, so the source's local values alone would lose what its
        // ancestors add. With a local x of 1 under an unrotated, unscaled parent at 10, the copy
        // is put at 11. Scale stays the local one.
        const Vector3 position = original.mTransform.position();
        const Quaternion rotation = original.mTransform.rotation();
        CloneMap map;
        SceneNode* node = cloneTree(original, nullptr, map);
        root = node;
        remapTree(*node, map);
        node->mName = original.mName + "(Clone)";
        if (placement.mode == Placement::Mode::Template) {
            node->mTransform.setPositionAndRotation(position, rotation);
        } else {
            place(*node, placement);
        }
    }
    return root.get();
}

}  // namespace engine
