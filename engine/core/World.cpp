// The World's scenes, and its nodes and components: creation, activation, parents and order.
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

#include "engine/core/WorldHelpers.h"

namespace engine {

using world_detail::componentsOf;
using world_detail::guarded;

World::World(Runtime& runtime) : mRuntime(runtime) {
    structureChanged();
    // An unnamed scene exists from the start, so nodes can be created before any load. The
    // DontDestroyOnLoad scene is held outside mScenes, so a non-additive load, which empties that
    // list, leaves it alone.
    mScenes.push_back(std::make_unique<Scene>(""));
    mActiveScene = mScenes.back().get();
    mDontDestroy = std::make_unique<Scene>("DontDestroyOnLoad");
}

World::~World() {
    shutdown();
}

// ---- Scenes ----

bool World::setActiveScene(Scene* scene) {
    // Only addresses are compared, so null or a pointer to a scene already unloaded gives false
    // without being dereferenced.
    for (const auto& s : mScenes) {
        if (s.get() == scene) {
            mActiveScene = scene;
            return true;
        }
    }
    return false;
}

Scene* World::sceneAt(std::size_t index) const {
    return index < mScenes.size() ? mScenes[index].get() : nullptr;
}

// With several scenes of one name, the one loaded first is returned. The DontDestroyOnLoad scene
// is not searched.
Scene* World::sceneByName(std::string_view name) const {
    for (const auto& s : mScenes) {
        if (s->name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

Scene& World::creationScene() const {
    // While a builder runs, its root nodes go to the scene being built, even if an additive load
    // left another scene active.
    return mLoadingScene != nullptr ? *mLoadingScene : *mActiveScene;
}

void World::requestSceneLoad(std::string name, bool additive) {
    if (!SceneManager::hasScene(name)) {
        Debug::logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // A non-additive load destroys nodes that a running frame, hook or builder may still be using,
    // so the request is queued. An unknown name has been refused by now, at the call that asked
    // for it.
    if (mRuntime.inFrame() || mHookDepth > 0 || mBuildDepth > 0) {
        mPendingLoads.push_back({std::move(name), additive});
        return;
    }
    loadSceneNow(name, additive);
}

void World::loadSceneNow(const std::string& name, bool additive) {
    const SceneManager::SceneBuilder builder = SceneManager::builderOf(name);
    if (!builder) {
        Debug::logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    if (!additive) {
        // Plain pointers are enough here: mScenes goes on owning the scenes until the clear below,
        // after their nodes are destroyed and their lists forgotten.
        std::vector<Scene*> loaded;
        for (const auto& s : mScenes) {
            loaded.push_back(s.get());
        }
        destroyAllIn(loaded);
        for (Scene* s : loaded) {
            forgetLists(*s);
        }
        mScenes.clear();
        mActiveScene = nullptr;
        UserCodeScope scope(*this);
        // Listeners run between the two scenes: the old ones are gone and the new one is not yet
        // created.
        guarded([&] { mSceneStarting.invoke(name); });
    }
    mScenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = mScenes.back().get();
    // True after a non-additive load, so the new scene becomes the active one; an additive load
    // keeps the present one.
    if (mActiveScene == nullptr) {
        mActiveScene = scene;
    }
    // Saved and put back rather than reset to null, so creationScene() gives the outer scene again
    // if loads nest.
    Scene* previous = mLoadingScene;
    mLoadingScene = scene;
    {
        BuildScope scope(*this);
        guarded([&] { builder(); });
    }
    mLoadingScene = previous;
    structureChanged();
}

// ---- Nodes and components ----

SceneNode* World::createNode(std::string name, SceneNode* parent) {
    if (parent != nullptr && parent->mDetached) {
        Debug::logError("SceneNode.create: the parent is destroyed; the node goes to the scene's root");
        parent = nullptr;
    }
    std::unique_ptr<SceneNode> owned(new SceneNode(*this, std::move(name)));
    SceneNode* node = owned.get();
    // A node made during a build starts unawakened and is noted in mBuilt. Until it is awakened,
    // refresh() returns early for its components, so no hook sees a half-built scene.
    node->mAwakened = mBuildDepth == 0;
    if (mBuildDepth > 0) {
        mBuilt.emplace_back(node);
    }
    if (parent != nullptr) {
        node->mParent = parent;
        node->mActiveInHierarchy = parent->mActiveInHierarchy;
        parent->mChildren.push_back(std::move(owned));
    } else {
        Scene& scene = creationScene();
        // A root holds the scene pointer; a node under a parent does not, and setParent() clears
        // it when a root gains a parent.
        node->mScene = &scene;
        scene.mRoots.push_back(std::move(owned));
        rootAdded(*node);
    }
    treeChanged(*node);
    return node;
}

// The node takes ownership of the component. For a destroyed node the component is deleted on
// return and the caller gets null.
Component* World::attachComponent(SceneNode& node, std::unique_ptr<Component> component) {
    if (component == nullptr) {
        return nullptr;
    }
    if (node.mDetached) {
        Debug::logError("SceneNode.addComponent: the node '" + node.mName + "' is destroyed");
        return nullptr;
    }
    Component* raw = component.get();
    raw->mNode = &node;
    node.mComponents.push_back(std::move(component));
    treeChanged(node);
    treeListChanged(node.root());
    // On an awakened node onCreate and onEnable can run before this call returns; on one still
    // being built they wait.
    if (node.mAwakened) {
        UserCodeScope scope(*this);
        refresh(*raw);
    }
    return raw;
}

// Brings a component's hook state in line with its node and flag: onCreate the first time its node
// is active, onEnable / onDisable as it becomes active-and-enabled or stops being so. Idempotent,
// so a hook that changes the state again mid-way leaves nothing out of step.
void World::refresh(Component& c) {
    if ((c.mHookFlags & (Component::kSkip | Component::kDetached)) != 0) {
        return;
    }
    SceneNode& node = *c.mNode;
    if (!node.mAwakened) {
        return;
    }
    if (node.mActiveInHierarchy) {
        if ((c.mHookFlags & Component::kCreated) == 0) {
            // Each flag changes before its hook is called, so a hook that leads back into
            // refresh() does not run the same hook twice.
            c.mHookFlags |= Component::kCreated;
            guarded([&] { c.onCreate(); });
            if ((c.mHookFlags & (Component::kSkip | Component::kDetached)) != 0) {
                return;
            }
        }
        // Read again because onCreate may have switched the node or component off: if it calls
        // setEnabled(false), wanted is false here and onEnable is not run. A component disabled
        // from the start likewise gets onCreate alone.
        const bool wanted = node.mActiveInHierarchy && c.mEnabled;
        if (wanted && (c.mHookFlags & Component::kEnabled) == 0) {
            c.mHookFlags |= Component::kEnabled;
            hookStateChanged(c);
            if ((c.mHookFlags & Component::kStarted) == 0) {
                mPendingStart.emplace_back(&c);
            }
            guarded([&] { c.onEnable(); });
        } else if (!wanted && (c.mHookFlags & Component::kEnabled) != 0) {
            c.mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            hookStateChanged(c);
            guarded([&] { c.onDisable(); });
        }
    } else {
        if ((c.mHookFlags & Component::kEnabled) != 0) {
            c.mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            hookStateChanged(c);
            guarded([&] { c.onDisable(); });
        }
        // Routines stop when the node goes inactive, even for a disabled component, but disabling
        // a component alone does not stop them. The state is tested again because onDisable may
        // have detached the component or reactivated the node.
        if ((c.mHookFlags & Component::kDetached) == 0 && !c.mNode->mActiveInHierarchy) {
            mRuntime.routines().stopOwned(c, false);
        }
    }
}

void World::refreshNodes(const std::vector<SceneNode*>& nodes) {
    UserCodeScope scope(*this);
    for (SceneNode* n : nodes) {
        // The list was gathered before any hook ran, and a hook of an earlier node may have
        // destroyed a later one.
        if (n->mDetached || !n->mAwakened) {
            continue;
        }
        for (Component* c : componentsOf(*n)) {
            refresh(*c);
        }
    }
}

void World::updateActivity(SceneNode& node, bool parentActive, std::vector<SceneNode*>& changed) {
    const bool active = parentActive && node.mActiveSelf;
    // Descendants depend on this node only through its active state, so an unchanged node ends the
    // walk. Switching off A above an already inactive B lists A but neither B nor B's children.
    if (active == node.mActiveInHierarchy) {
        return;
    }
    // Only the first change within a pass records the earlier state: a node switched off and on
    // again in one pass keeps mActiveAtPassStart true.
    if (mInPass && node.mActivityPass != mPassRun) {
        node.mActivityPass = mPassRun;
        node.mActiveAtPassStart = node.mActiveInHierarchy;
    }
    node.mActiveInHierarchy = active;
    changed.push_back(&node);
    for (const auto& child : node.mChildren) {
        updateActivity(*child, active, changed);
    }
}

void World::propagateActivity(SceneNode& node) {
    std::vector<SceneNode*> changed;
    // A root counts as having an active parent. The list stays empty when, for example, a node is
    // switched on under an inactive parent: only mActiveSelf differs then.
    updateActivity(node, node.mParent == nullptr || node.mParent->mActiveInHierarchy, changed);
    if (changed.empty()) {
        return;
    }
    treeChanged(node);
    treeListChanged(node.root());
    // Hooks run last, when the flags of the whole subtree are settled, and parents come before
    // their children.
    refreshNodes(changed);
}

void World::setActive(SceneNode& node, bool active) {
    if (node.mActiveSelf == active || node.mDetached) {
        return;
    }
    node.mActiveSelf = active;
    propagateActivity(node);
}

void World::setEnabled(Component& component, bool enabled) {
    if (component.mEnabled == enabled) {
        return;
    }
    component.mEnabled = enabled;
    // Without an awakened node only the flag is stored; a later refresh() acts on it.
    if (component.mNode != nullptr && component.mNode->mAwakened) {
        UserCodeScope scope(*this);
        refresh(component);
    }
}

// Hands the node's ownership to the caller, or null if it is in no list. mParent and mScene are
// left as they were, and the callers rely on that before they relink the node.
std::unique_ptr<SceneNode> World::takeFromParent(SceneNode& node) {
    std::vector<std::unique_ptr<SceneNode>>* list = nullptr;
    if (node.mParent != nullptr) {
        list = &node.mParent->mChildren;
    } else if (node.mScene != nullptr) {
        list = &node.mScene->mRoots;
    }
    if (list == nullptr) {
        return nullptr;
    }
    // From both ends at once: nodes tend to go oldest first or youngest first.
    std::size_t front = 0;
    std::size_t back = list->size();
    while (front < back) {
        // The list size stands for not found. With five entries the pairs tested are 0 and 4, 1
        // and 3, then 2 twice, after which front passes back.
        std::size_t found = list->size();
        if ((*list)[front].get() == &node) {
            found = front;
        } else if ((*list)[back - 1].get() == &node) {
            found = back - 1;
        }
        if (found != list->size()) {
            std::unique_ptr<SceneNode> owned = std::move((*list)[found]);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(found));
            return owned;
        }
        ++front;
        --back;
    }
    return nullptr;
}

void World::setParent(SceneNode& node, SceneNode* parent, bool worldPositionStays) {
    if (node.mDetached || parent == node.mParent) {
        return;
    }
    if (node.mDestroying) {
        Debug::logError("SceneNode.setParent: the node '" + node.mName + "' is being destroyed");
        return;
    }
    // A node placed below itself would be owned by its own subtree and cut off from every scene.
    if (parent != nullptr && (parent == &node || parent->isChildOf(node))) {
        Debug::logError("SceneNode.setParent: '" + node.mName + "' cannot become a child of its own subtree");
        return;
    }
    if (parent != nullptr && parent->mDetached) {
        Debug::logError("SceneNode.setParent: the new parent of '" + node.mName + "' is destroyed");
        return;
    }
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // Must be read before relinking; afterwards the getters would derive the values through the
    // new parent.
    if (worldPositionStays) {
        position = node.mTransform.position();
        rotation = node.mTransform.rotation();
        scale = node.mTransform.lossyScale();
    }
    // Taken while the node is still linked, so that a child turned into a root stays in the scene
    // it was in.
    Scene* scene = node.scene();
    SceneNode& oldRoot = node.root();
    std::unique_ptr<SceneNode> owned = takeFromParent(node);
    if (owned == nullptr) {
        return;
    }
    // mParent is still the old parent here, so null means the node was a root. mScene is also
    // unchanged, so rootLeaving() runs before the scene pointer is replaced.
    if (node.mParent == nullptr) {
        rootLeaving(node);
    } else {
        treeListChanged(oldRoot);
    }
    if (parent != nullptr) {
        node.mParent = parent;
        node.mScene = nullptr;
        parent->mChildren.push_back(std::move(owned));
        treeListChanged(node.root());
    } else {
        node.mParent = nullptr;
        node.mScene = scene != nullptr ? scene : &creationScene();
        node.mScene->mRoots.push_back(std::move(owned));
        rootAdded(node);
    }
    if (worldPositionStays) {
        node.mTransform.setWorld(position, rotation, scale);
    } else {
        // The local values are kept, so the world values now follow the new parent and the cached
        // ones are stale.
        node.mTransform.markDirty();
    }
    treeChanged(oldRoot);
    treeChanged(node);
    // The new parent may be active where the old one was not, or the reverse. This comes last
    // because it can run hooks, which then find the node fully linked and placed.
    propagateActivity(node);
}

void World::setSiblingIndex(SceneNode& node, int index) {
    std::vector<std::unique_ptr<SceneNode>>* list =
        node.mParent != nullptr ? &node.mParent->mChildren
                                : (node.mScene != nullptr ? &node.mScene->mRoots : nullptr);
    if (list == nullptr || node.mDetached) {
        return;
    }
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &node; });
    if (it == list->end()) {
        return;
    }
    const auto from = static_cast<int>(it - list->begin());
    // The node was found, so the list is not empty and the upper bound is at least 0. Negative
    // indices mean the first place.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    std::unique_ptr<SceneNode> owned = std::move(*it);
    list->erase(it);
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D, and
    // inserting gives B, C, A, D.
    list->insert(list->begin() + to, std::move(owned));
    treeChanged(node);
    if (node.mParent == nullptr) {
        // No root came or went, only their order changed, so the scene's lists are marked stale
        // without rootLeaving() and rootAdded().
        node.mScene->mListsStale = true;
        mListsDirty = true;
    } else {
        treeListChanged(node.root());
    }
}

void World::dontDestroyOnLoad(SceneNode& node) {
    // The whole tree moves, whichever of its nodes was passed, since a scene owns roots and a
    // child cannot leave without its parent.
    SceneNode& root = node.root();
    if (root.mDetached || root.mScene == mDontDestroy.get()) {
        return;
    }
    std::unique_ptr<SceneNode> owned = takeFromParent(root);
    if (owned == nullptr) {
        return;
    }
    rootLeaving(root);
    root.mScene = mDontDestroy.get();
    mDontDestroy->mRoots.push_back(std::move(owned));
    rootAdded(root);
    treeChanged(root);
}

void World::collectNodes(std::vector<SceneNode*>& out, bool includeInactive) const {
    // Visits a parent before its children and skips an inactive node's whole branch, as nothing
    // below it can be active. The lambda takes itself as an argument because it cannot name itself
    // inside its body.
    const auto walk = [&](const auto& self, SceneNode& node) -> void {
        if (!includeInactive && !node.mActiveInHierarchy) {
            return;
        }
        out.push_back(&node);
        for (const auto& child : node.mChildren) {
            self(self, *child);
        }
    };
    for (const auto& s : mScenes) {
        for (const auto& r : s->mRoots) {
            walk(walk, *r);
        }
    }
    // These roots come after those of the loaded scenes. Results are appended; whatever out
    // already held stays.
    for (const auto& r : mDontDestroy->mRoots) {
        walk(walk, *r);
    }
}

}  // namespace engine
