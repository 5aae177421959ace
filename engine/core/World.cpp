#include "engine/core/World.h"

#include "engine/core/CloneMap.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

namespace engine {

namespace {

// Rounds of follow-up work (objects started, destroyed or created by the hooks of the round before)
// handled within one call before the rest waits for the next frame.
constexpr int kMaxRounds = 8;

template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::logException(e);
    } catch (...) {
        Debug::logError("A hook threw an unknown exception");
    }
}

void collectSubtree(SceneNode& node, std::vector<SceneNode*>& out) {
    out.push_back(&node);
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        collectSubtree(*node.child(i), out);
    }
}

std::vector<Component*> componentsOf(const SceneNode& node) {
    std::vector<Component*> out;
    out.reserve(node.componentCount());
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        out.push_back(node.component(i));
    }
    return out;
}

}  // namespace

World::World(Runtime& runtime) : mRuntime(runtime) {
    structureChanged();
    mScenes.push_back(std::make_unique<Scene>(""));
    mActiveScene = mScenes.back().get();
    mDontDestroy = std::make_unique<Scene>("DontDestroyOnLoad");
}

World::~World() {
    shutdown();
}

// ---- Scenes ----

bool World::setActiveScene(Scene* scene) {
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

Scene* World::sceneByName(std::string_view name) const {
    for (const auto& s : mScenes) {
        if (s->name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

Scene& World::creationScene() const {
    return mLoadingScene != nullptr ? *mLoadingScene : *mActiveScene;
}

void World::requestSceneLoad(std::string name, bool additive) {
    if (!SceneManager::hasScene(name)) {
        Debug::logError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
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
        std::vector<Scene*> loaded;
        for (const auto& s : mScenes) {
            loaded.push_back(s.get());
        }
        destroyAllIn(loaded);
        mScenes.clear();
        mActiveScene = nullptr;
    }
    mScenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = mScenes.back().get();
    if (mActiveScene == nullptr) {
        mActiveScene = scene;
    }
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
        node->mScene = &scene;
        scene.mRoots.push_back(std::move(owned));
    }
    structureChanged();
    return node;
}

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
    structureChanged();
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
            c.mHookFlags |= Component::kCreated;
            guarded([&] { c.onCreate(); });
            if ((c.mHookFlags & (Component::kSkip | Component::kDetached)) != 0) {
                return;
            }
        }
        const bool wanted = node.mActiveInHierarchy && c.mEnabled;
        if (wanted && (c.mHookFlags & Component::kEnabled) == 0) {
            c.mHookFlags |= Component::kEnabled;
            if ((c.mHookFlags & Component::kStarted) == 0) {
                mPendingStart.emplace_back(&c);
            }
            guarded([&] { c.onEnable(); });
        } else if (!wanted && (c.mHookFlags & Component::kEnabled) != 0) {
            c.mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            guarded([&] { c.onDisable(); });
        }
    } else {
        if ((c.mHookFlags & Component::kEnabled) != 0) {
            c.mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            guarded([&] { c.onDisable(); });
        }
        if ((c.mHookFlags & Component::kDetached) == 0 && !c.mNode->mActiveInHierarchy) {
            mRuntime.routines().stopOwned(c, false);
        }
    }
}

void World::refreshNodes(const std::vector<SceneNode*>& nodes) {
    UserCodeScope scope(*this);
    for (SceneNode* n : nodes) {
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
    if (active == node.mActiveInHierarchy) {
        return;
    }
    node.mActiveInHierarchy = active;
    changed.push_back(&node);
    for (const auto& child : node.mChildren) {
        updateActivity(*child, active, changed);
    }
}

void World::propagateActivity(SceneNode& node) {
    std::vector<SceneNode*> changed;
    updateActivity(node, node.mParent == nullptr || node.mParent->mActiveInHierarchy, changed);
    if (changed.empty()) {
        return;
    }
    structureChanged();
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
    if (component.mNode != nullptr && component.mNode->mAwakened) {
        UserCodeScope scope(*this);
        refresh(component);
    }
}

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
    if (worldPositionStays) {
        position = node.mTransform.position();
        rotation = node.mTransform.rotation();
        scale = node.mTransform.lossyScale();
    }
    Scene* scene = node.scene();
    std::unique_ptr<SceneNode> owned = takeFromParent(node);
    if (owned == nullptr) {
        return;
    }
    if (parent != nullptr) {
        node.mParent = parent;
        node.mScene = nullptr;
        parent->mChildren.push_back(std::move(owned));
    } else {
        node.mParent = nullptr;
        node.mScene = scene != nullptr ? scene : &creationScene();
        node.mScene->mRoots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        node.mTransform.setWorld(position, rotation, scale);
    } else {
        node.mTransform.markDirty();
    }
    structureChanged();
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
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) {
        return;
    }
    std::unique_ptr<SceneNode> owned = std::move(*it);
    list->erase(it);
    list->insert(list->begin() + to, std::move(owned));
    structureChanged();
}

void World::dontDestroyOnLoad(SceneNode& node) {
    SceneNode& root = node.root();
    if (root.mDetached || root.mScene == mDontDestroy.get()) {
        return;
    }
    std::unique_ptr<SceneNode> owned = takeFromParent(root);
    if (owned == nullptr) {
        return;
    }
    root.mScene = mDontDestroy.get();
    mDontDestroy->mRoots.push_back(std::move(owned));
    structureChanged();
}

void World::collectNodes(std::vector<SceneNode*>& out, bool includeInactive) const {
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
    for (const auto& r : mDontDestroy->mRoots) {
        walk(walk, *r);
    }
}

// ---- Destruction ----

void World::destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        mDelayedDestroys.push_back({Ref<Object>(&object), mRuntime.clock().time() + delaySeconds});
        return;
    }
    requestDestroy(object);
}

void World::requestDestroy(Object& object) {
    if (object.mDestroyRequested || !object.isAlive()) {
        return;
    }
    if (auto* node = dynamic_cast<SceneNode*>(&object)) {
        std::vector<SceneNode*> nodes;
        collectSubtree(*node, nodes);
        for (SceneNode* n : nodes) {
            if (n->mDestroyRequested) {
                continue;
            }
            n->mDestroyRequested = true;
            mPendingDestroy.emplace_back(n);
            for (const auto& c : n->mComponents) {
                c->mDestroyRequested = true;
                c->mHookFlags |= Component::kSkip;
            }
        }
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (component->mNode == nullptr) {
            return;
        }
        component->mDestroyRequested = true;
        component->mHookFlags |= Component::kSkip;
        mPendingDestroy.emplace_back(component);
    }
}

void World::destroyImmediate(Object& object) {
    if (!object.isAlive()) {
        return;
    }
    destroyNow(object);
}

void World::destroyNow(Object& object) {
    if (auto* node = dynamic_cast<SceneNode*>(&object)) {
        destroyNodeNow(*node);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        destroyComponentNow(*component);
    }
}

// onDisable of every enabled component of the nodes (tree order), their routines and invokes
// stopped, then onDestroy of every created one (tree order).
void World::runDestroyHooks(const std::vector<SceneNode*>& nodes) {
    std::vector<Component*> components;
    for (SceneNode* n : nodes) {
        for (const auto& c : n->mComponents) {
            if ((c->mHookFlags & Component::kDestroyHooked) == 0) {
                c->mHookFlags |= Component::kSkip;
                c->mDestroyRequested = true;
                components.push_back(c.get());
            }
        }
    }
    for (Component* c : components) {
        if ((c->mHookFlags & Component::kEnabled) != 0) {
            c->mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            guarded([&] { c->onDisable(); });
        }
    }
    for (Component* c : components) {
        mRuntime.routines().stopOwned(*c, true);
    }
    for (Component* c : components) {
        if ((c->mHookFlags & Component::kDestroyHooked) == 0) {
            c->mHookFlags |= Component::kDestroyHooked;
            if ((c->mHookFlags & Component::kCreated) != 0) {
                guarded([&] { c->onDestroy(); });
            }
        }
    }
}

void World::destroyNodeNow(SceneNode& node) {
    if (node.mDetached || node.mDestroying) {
        return;
    }
    runNodeDestroyHooks(node);
    std::unique_ptr<SceneNode> owned = takeFromParent(node);
    if (owned != nullptr) {
        retire(std::move(owned));
    }
    structureChanged();
}

void World::runNodeDestroyHooks(SceneNode& node) {
    UserCodeScope scope(*this);
    std::vector<SceneNode*> nodes;
    collectSubtree(node, nodes);
    for (SceneNode* n : nodes) {
        n->mDestroying = true;
        n->mDestroyRequested = true;
    }
    runDestroyHooks(nodes);
    // Nodes and components the hooks added to the subtree get their hooks too.
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<SceneNode*> again;
        collectSubtree(node, again);
        bool pending = false;
        for (SceneNode* n : again) {
            n->mDestroying = true;
            n->mDestroyRequested = true;
            for (const auto& c : n->mComponents) {
                pending = pending || (c->mHookFlags & Component::kDestroyHooked) == 0;
            }
        }
        if (!pending) {
            break;
        }
        runDestroyHooks(again);
    }
}

// Unlinks many nodes with one pass over each list they sit in (a list erase per node would cost
// the list's length each time).
void World::unlinkAll(const std::vector<SceneNode*>& nodes) {
    std::vector<std::vector<std::unique_ptr<SceneNode>>*> lists;
    for (SceneNode* n : nodes) {
        if (n->mDetached) {
            continue;
        }
        auto* list = n->mParent != nullptr ? &n->mParent->mChildren
                                           : (n->mScene != nullptr ? &n->mScene->mRoots : nullptr);
        if (list != nullptr) {
            n->mUnlink = true;
            lists.push_back(list);
        }
    }
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    std::vector<std::unique_ptr<SceneNode>> removed;
    for (auto* list : lists) {
        std::size_t keep = 0;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]->mUnlink) {
                removed.push_back(std::move((*list)[i]));
            } else {
                if (keep != i) {
                    (*list)[keep] = std::move((*list)[i]);
                }
                ++keep;
            }
        }
        list->resize(keep);
    }
    for (auto& node : removed) {
        node->mUnlink = false;
        if (!node->mDetached) {
            retire(std::move(node));
        }
    }
    structureChanged();
}

// Detaches a tree for good: every Ref to it turns false; its memory waits in the graveyard.
void World::retire(std::unique_ptr<SceneNode> node) {
    std::vector<SceneNode*> nodes;
    collectSubtree(*node, nodes);
    for (SceneNode* n : nodes) {
        n->mDetached = true;
        n->mDestroying = true;
        n->mDestroyRequested = true;
        n->mActiveInHierarchy = false;
        n->releaseHandle();
        for (const auto& c : n->mComponents) {
            c->mHookFlags |= Component::kDetached | Component::kSkip;
            c->mDestroyRequested = true;
            c->releaseHandle();
        }
    }
    mGraveyard.push_back(std::move(node));
    structureChanged();
}

void World::destroyComponentNow(Component& c) {
    if ((c.mHookFlags & Component::kDetached) != 0 || c.mNode == nullptr) {
        return;
    }
    UserCodeScope scope(*this);
    c.mHookFlags |= Component::kSkip;
    c.mDestroyRequested = true;
    if ((c.mHookFlags & Component::kEnabled) != 0) {
        c.mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
        guarded([&] { c.onDisable(); });
    }
    mRuntime.routines().stopOwned(c, true);
    if ((c.mHookFlags & Component::kDestroyHooked) == 0) {
        c.mHookFlags |= Component::kDestroyHooked;
        if ((c.mHookFlags & Component::kCreated) != 0) {
            guarded([&] { c.onDestroy(); });
        }
    }
    if ((c.mHookFlags & Component::kDetached) != 0) {
        return;
    }
    auto& list = c.mNode->mComponents;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        mGraveyard.push_back(std::move(owned));
    }
    c.mHookFlags |= Component::kDetached;
    c.releaseHandle();
    structureChanged();
}

void World::sweepPendingDestroys() {
    for (int round = 0; round < kMaxRounds && !mPendingDestroy.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(mPendingDestroy);
        // Every destruction hook of the batch first, then the nodes leave the tree together.
        std::vector<SceneNode*> nodes;
        for (const auto& ref : batch) {
            Object* o = ref.get();
            if (o == nullptr) {
                continue;
            }
            if (auto* node = dynamic_cast<SceneNode*>(o)) {
                if (!node->mDetached && !node->mDestroying) {
                    runNodeDestroyHooks(*node);
                    nodes.push_back(node);
                }
            } else if (auto* component = dynamic_cast<Component*>(o)) {
                destroyComponentNow(*component);
            }
        }
        unlinkAll(nodes);
    }
}

void World::stopRoutinesInTree(SceneNode& node) {
    for (const auto& c : node.mComponents) {
        if (!c->mRoutines.empty()) {
            mRuntime.routines().stopOwned(*c, true);
        }
    }
    for (const auto& child : node.mChildren) {
        stopRoutinesInTree(*child);
    }
}

void World::freeGraveyard() {
    if (mGraveyard.empty()) {
        return;
    }
    std::vector<std::unique_ptr<Object>> dead;
    dead.swap(mGraveyard);
    for (const auto& o : dead) {
        if (auto* node = dynamic_cast<SceneNode*>(o.get())) {
            stopRoutinesInTree(*node);
        } else if (auto* c = dynamic_cast<Component*>(o.get()); c != nullptr && !c->mRoutines.empty()) {
            mRuntime.routines().stopOwned(*c, true);
        }
    }
    dead.clear();
    structureChanged();
}

void World::endFrame(double gameTime) {
    if (!mDelayedDestroys.empty()) {
        std::vector<DelayedDestroy> due;
        std::size_t keep = 0;
        for (std::size_t i = 0; i < mDelayedDestroys.size(); ++i) {
            DelayedDestroy& d = mDelayedDestroys[i];
            if (!d.object) {
                continue;
            }
            if (d.dueTime <= gameTime + 1e-7) {
                due.push_back(d);
            } else {
                mDelayedDestroys[keep++] = d;
            }
        }
        mDelayedDestroys.resize(keep);
        for (const DelayedDestroy& d : due) {
            if (Object* o = d.object.get()) {
                requestDestroy(*o);
            }
        }
    }
    sweepPendingDestroys();
    if (!mPendingLoads.empty()) {
        std::vector<PendingLoad> loads;
        loads.swap(mPendingLoads);
        for (const PendingLoad& l : loads) {
            loadSceneNow(l.name, l.additive);
        }
    }
    freeGraveyard();
}

// Destroys every node of the scenes with their hooks (new roots the hooks make included), then
// whatever is left without hooks.
void World::destroyAllIn(const std::vector<Scene*>& scenes) {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<Ref<SceneNode>> roots;
        for (Scene* s : scenes) {
            for (const auto& r : s->mRoots) {
                roots.emplace_back(r.get());
            }
        }
        if (roots.empty()) {
            break;
        }
        std::vector<SceneNode*> nodes;
        for (const auto& r : roots) {
            if (SceneNode* n = r.get(); n != nullptr && !n->mDetached && !n->mDestroying) {
                runNodeDestroyHooks(*n);
                nodes.push_back(n);
            }
        }
        unlinkAll(nodes);
    }
    for (Scene* s : scenes) {
        while (!s->mRoots.empty()) {
            std::unique_ptr<SceneNode> node = std::move(s->mRoots.back());
            s->mRoots.pop_back();
            retire(std::move(node));
        }
    }
}

void World::shutdown() {
    if (mShutDown) {
        return;
    }
    mShutDown = true;
    std::vector<Scene*> all;
    for (const auto& s : mScenes) {
        all.push_back(s.get());
    }
    all.push_back(mDontDestroy.get());
    destroyAllIn(all);
    mPendingDestroy.clear();
    mDelayedDestroys.clear();
    mPendingLoads.clear();
    mPendingStart.clear();
    mFrameList.clear();
    freeGraveyard();
}

// ---- Building ----

void World::beginBuild() {
    ++mBuildDepth;
}

void World::endBuild() {
    if (mBuildDepth == 0 || --mBuildDepth > 0) {
        return;
    }
    std::vector<Ref<SceneNode>> built;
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
    for (SceneNode* n : nodes) {
        if (n->mParent == nullptr || !n->mParent->mInBuild) {
            collectSubtree(*n, order);
        }
    }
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
        if (root) {
            node->mName += "(Clone)";
            place(*node, placement);
        }
    }
    return root.get();
}

void World::remapTree(SceneNode& node, const CloneMap& map) {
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
    node->mActiveInHierarchy = source.mActiveSelf && (parent == nullptr || parent->mActiveInHierarchy);
    node->mTransform.mLocalPosition = source.mTransform.mLocalPosition;
    node->mTransform.mLocalRotation = source.mTransform.mLocalRotation;
    node->mTransform.mLocalScale = source.mTransform.mLocalScale;
    node->mTransform.markDirty();
    for (Component* c : components) {
        if ((c->mHookFlags & Component::kDetached) != 0) {
            continue;
        }
        std::unique_ptr<Component> copy;
        guarded([&] { copy = c->clone(); });
        if (copy != nullptr) {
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

// ---- Contacts ----

template <class Call>
void World::deliverContact(SceneNode& node, Call call) {
    // A node (or component) whose destruction was asked for goes at the end of the frame: until then
    // it still hears the contacts of the step, as the other side of each one does.
    if (node.mDetached || !node.mActiveInHierarchy) {
        return;
    }
    UserCodeScope scope(*this);
    for (Component* c : componentsOf(node)) {
        if ((c->mHookFlags & Component::kDetached) != 0 || (c->mHookFlags & Component::kCreated) == 0 ||
            !c->mNode->mActiveInHierarchy) {
            continue;
        }
        guarded([&] { call(*c); });
    }
}

void World::sendTrigger(SceneNode& node, ContactHook hook, const TriggerContact& contact) {
    deliverContact(node, [&](Component& c) {
        switch (hook) {
            case ContactHook::TriggerEnter:
                c.onTriggerEnter(contact);
                break;
            case ContactHook::TriggerStay:
                c.onTriggerStay(contact);
                break;
            case ContactHook::TriggerExit:
                c.onTriggerExit(contact);
                break;
            default:
                break;
        }
    });
}

void World::sendCollision(SceneNode& node, ContactHook hook, const Collision& collision) {
    deliverContact(node, [&](Component& c) {
        switch (hook) {
            case ContactHook::CollisionEnter:
                c.onCollisionEnter(collision);
                break;
            case ContactHook::CollisionExit:
                c.onCollisionExit(collision);
                break;
            default:
                break;
        }
    });
}

// ---- Frame passes ----

const std::array<std::uint8_t, World::kPassCount> World::kPassLacks = {
    Component::kLacksFixedUpdate, Component::kLacksUpdate, Component::kLacksLateUpdate, Component::kLacksGui};

void World::appendActive(SceneNode& node) {
    if (!node.mActiveInHierarchy || node.mDetached) {
        return;
    }
    for (const auto& c : node.mComponents) {
        Component* component = c.get();
        mFrameList.push_back(component);
        for (int pass = 0; pass < kPassCount; ++pass) {
            if ((component->mLacksHooks & kPassLacks[pass]) == 0) {
                mPassLists[pass].push_back(component);
            }
        }
    }
    for (const auto& child : node.mChildren) {
        appendActive(*child);
    }
}

void World::structureChanged() {
    static std::atomic<std::uint64_t> sStamps{0};
    mStructureStamp = ++sStamps;
    mFrameListDirty = true;
}

void World::ensureFrameList() {
    if (!mFrameListDirty || mInPass) {
        return;
    }
    mFrameList.clear();
    for (auto& list : mPassLists) {
        list.clear();
    }
    for (const auto& s : mScenes) {
        for (const auto& r : s->mRoots) {
            appendActive(*r);
        }
    }
    for (const auto& r : mDontDestroy->mRoots) {
        appendActive(*r);
    }
    mFrameListDirty = false;
}

// Visits the components listed for the hook when the pass began (tree order); entries are never
// erased during the walk, and a component destroyed, disabled or deactivated meanwhile is passed
// over. Nothing is freed before the frame's end, so the entries stay valid. Those found without the
// hook leave the list after the walk.
template <class Call>
void World::runPass(PassHook hook, Call&& call) {
    ensureFrameList();
    UserCodeScope scope(*this);
    mInPass = true;
    std::vector<Component*>& passList = mPassLists[hook];
    const std::uint8_t lacks = kPassLacks[hook];
    const std::size_t count = passList.size();
    Component* const* list = passList.data();
    bool lacking = false;
    std::size_t i = 0;
    // The handler sits outside the walk, which picks up after the entry that threw.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                Component* c = list[i];
                if (c->isRunnable()) {
                    call(c);
                    lacking = lacking || (c->mLacksHooks & lacks) != 0;
                }
            }
        } catch (const std::exception& e) {
            ++i;
            Debug::logException(e);
        } catch (...) {
            ++i;
            Debug::logError("A hook threw an unknown exception");
        }
    }
    mInPass = false;
    if (lacking && !mFrameListDirty) {
        std::erase_if(passList, [lacks](const Component* c) { return (c->mLacksHooks & lacks) != 0; });
    }
}

void World::runStartPass() {
    UserCodeScope scope(*this);
    for (int round = 0; round < kMaxRounds && !mPendingStart.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        batch.swap(mPendingStart);
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (c == nullptr) {
                continue;
            }
            const std::uint8_t flags = c->mHookFlags;
            // One not active now is queued again by its next onEnable.
            if ((flags & Component::kStarted) != 0 || (flags & Component::kEnabled) == 0 ||
                (flags & Component::kSkip) != 0) {
                continue;
            }
            c->mHookFlags |= Component::kStarted;
            guarded([&] { c->onStart(); });
        }
    }
}

void World::runFixedUpdatePass() {
    runPass(kFixedUpdatePass, [](Component* c) { c->onFixedUpdate(); });
}

void World::runUpdatePass() {
    runPass(kUpdatePass, [](Component* c) { c->onUpdate(); });
}

void World::runLateUpdatePass() {
    runPass(kLateUpdatePass, [](Component* c) { c->onLateUpdate(); });
}

void World::runGuiPass() {
    runPass(kGuiPass, [](Component* c) { c->onGui(); });
}

}  // namespace engine
