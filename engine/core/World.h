#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContactTypes.h"
#include "engine/core/Event.h"
#include "engine/core/PassList.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class CloneMap;
class Component;
class Prefab;
class Runtime;
class Scene;
class SceneNode;
class TransformWatcher;

// The scene graph's lifecycle, owned by the Runtime: scenes, node and component creation,
// activation and the order of their hooks, destruction at the frame's sweep point, and the frame
// list that the per-frame passes walk. Game code reaches it through SceneNode, Component, Object
// and SceneManager.
//
// Memory is freed at one point only: the end of the frame (and shutdown). Until then a destroyed
// object stays in a graveyard, detached and unreachable by Ref, so pointers held up the stack of a
// hook never dangle.
//
// Defined in World.cpp (scenes, nodes and components), WorldDestruction.cpp, WorldBuilding.cpp
// (build scopes, instantiation, cloning), WorldFrame.cpp (contacts and the per-frame passes) and
// WorldLists.cpp (the passes' lists).
class World {
public:
    // Where instantiate puts a new tree.
    struct Placement {
        enum class Mode { Template, Parent, World };
        Mode mode = Mode::Template;
        SceneNode* parent = nullptr;
        Vector3 position;
        Quaternion rotation;
    };

    // Holds back the hooks of nodes created while it lives; when the outermost scope closes, their
    // onCreate / onEnable run in tree order. Prefab builders and scene builders run inside one.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : mWorld(world) { mWorld.beginBuild(); }
        ~BuildScope() { mWorld.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& mWorld;
    };

    // Counts engine-called user code (hooks, routines) on the stack while it lives.
    class UserCodeScope {
    public:
        explicit UserCodeScope(World& world) : mWorld(world) { ++mWorld.mHookDepth; }
        ~UserCodeScope() { --mWorld.mHookDepth; }
        UserCodeScope(const UserCodeScope&) = delete;
        UserCodeScope& operator=(const UserCodeScope&) = delete;

    private:
        World& mWorld;
    };

    explicit World(Runtime& runtime);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& runtime() const { return mRuntime; }

    // Scenes.
    Scene& activeScene() const { return *mActiveScene; }
    bool setActiveScene(Scene* scene);
    Scene& dontDestroyScene() const { return *mDontDestroy; }
    std::size_t sceneCount() const { return mScenes.size(); }
    Scene* sceneAt(std::size_t index) const;
    Scene* sceneByName(std::string_view name) const;
    // Loads at once outside frames and hooks; otherwise at the end of the frame.
    void requestSceneLoad(std::string name, bool additive);
    // Raised for each scene loaded in place of the others (not an additive load), with its name, once
    // they are destroyed and before its builder runs: the point from which a load starts afresh.
    Event<const std::string&>& sceneStarting() { return mSceneStarting; }

    // Nodes and components.
    SceneNode* createNode(std::string name, SceneNode* parent);
    Component* attachComponent(SceneNode& node, std::unique_ptr<Component> component);
    void setActive(SceneNode& node, bool active);
    void setParent(SceneNode& node, SceneNode* parent, bool worldPositionStays);
    void setSiblingIndex(SceneNode& node, int index);
    void setEnabled(Component& component, bool enabled);
    void dontDestroyOnLoad(SceneNode& node);
    // Every node in tree order: loaded scenes in load order, then the kept-across-loads scene.
    void collectNodes(std::vector<SceneNode*>& out, bool includeInactive) const;

    // Destruction.
    void destroy(Object& object, float delaySeconds);
    void destroyImmediate(Object& object);

    // Building.
    void beginBuild();
    void endBuild();
    bool isBuilding() const { return mBuildDepth > 0; }
    SceneNode* instantiate(const Prefab& prefab, const Placement& placement);
    SceneNode* clone(const SceneNode& original, const Placement& placement);

    // Contacts (see SceneNode::sendTrigger).
    void sendTrigger(SceneNode& node, ContactHook hook, const TriggerContact& contact);
    void sendCollision(SceneNode& node, ContactHook hook, const Collision& collision);
    // Calls call(component) for each component of the node that may still receive hooks.
    template <class Call>
    void deliverContact(SceneNode& node, Call call);

    // The frame's passes, in the order the Runtime calls them.
    void runStartPass();
    void runFixedUpdatePass();
    void runUpdatePass();
    void runLateUpdatePass();
    void runGuiPass();
    // Due delayed destroys, pending destroys, pending scene loads, then frees the graveyard.
    void endFrame(double gameTime);
    // Destroys every node (hooks run), then frees everything.
    void shutdown();

    // Changes whenever the nodes or components of the scene change: creation, destruction,
    // activation, reparenting, order. Unique across worlds, so a cache keyed by it never mistakes
    // one world for another.
    std::uint64_t structureStamp() const { return mStructureStamp; }

    // Told when a watched transform's world frame changes (Transform::watchWorldFrame); one at a
    // time, null for none.
    void setTransformWatcher(TransformWatcher* watcher) { mTransformWatcher = watcher; }
    TransformWatcher* transformWatcher() const { return mTransformWatcher; }

    // A component of the running pass lacks its hook (see Component::onUpdate): the pass's lists
    // drop it when the pass ends.
    static void noteLacking(Component& component);

    // Depth of engine-called user code (hooks) on the stack.
    int hookDepth() const { return mHookDepth; }
    std::size_t pendingDestroyCount() const { return mPendingDestroy.size(); }

private:
    struct DelayedDestroy {
        Ref<Object> object;
        double dueTime;
    };
    struct PendingLoad {
        std::string name;
        bool additive;
    };

    Scene& creationScene() const;
    void refresh(Component& component);
    void refreshNodes(const std::vector<SceneNode*>& nodes);
    void propagateActivity(SceneNode& node);
    void updateActivity(SceneNode& node, bool parentActive, std::vector<SceneNode*>& changed);
    void requestDestroy(Object& object);
    void destroyNow(Object& object);
    void destroyNodeNow(SceneNode& node);
    void runNodeDestroyHooks(SceneNode& node);
    void unlinkAll(const std::vector<SceneNode*>& nodes);
    void destroyAllIn(const std::vector<Scene*>& scenes);
    void destroyComponentNow(Component& component);
    void runDestroyHooks(const std::vector<SceneNode*>& nodes);
    std::unique_ptr<SceneNode> takeFromParent(SceneNode& node);
    void retire(std::unique_ptr<SceneNode> node);
    void sweepPendingDestroys();
    void loadSceneNow(const std::string& name, bool additive);
    void freeGraveyard();
    void stopRoutinesInTree(SceneNode& node);
    SceneNode* cloneTree(const SceneNode& source, SceneNode* parent, CloneMap& map);
    void remapTree(SceneNode& node, const CloneMap& map);
    void place(SceneNode& root, const Placement& placement);
    void structureChanged();
    // The same, for the tree the node is in (SceneNode::treeStamp) as well.
    void treeChanged(SceneNode& node);
    // The per-frame passes, each over the components that may have its hook (see PassList).
    enum PassHook { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kGuiPass, kPassCount };
    static_assert(kPassCount == kFramePassCount);
    // The Component::mLacksHooks bit of each pass's hook.
    static const std::array<std::uint8_t, kPassCount> kPassLacks;
    template <class Call>
    void runPass(PassHook hook, Call&& call);

    // The pass lists (WorldLists.cpp). Changes of structure mark what to list again; ensureLists,
    // called before each pass, lists it: the new roots at the end of their scene, the last listed
    // root again when its tree changed, a whole scene when anything else in it moved.
    static Component* idleComponent();
    // The component's entries follow its hook state (call after each change of it).
    // Defined in WorldHelpers.h: a component never listed returns at once.
    void hookStateChanged(Component& component);
    void listedStateChanged(Component& component);
    void dropFromLists(Component& component);
    void dropFromPass(Component& component, int pass);
    void treeListChanged(SceneNode& root);
    void rootAdded(SceneNode& root);
    void rootLeaving(SceneNode& root);
    void ensureLists();
    void relist(Scene& scene);
    void listTree(Scene& scene, SceneNode& node);
    void listRoot(Scene& scene, SceneNode& root, bool roomToSpare);
    bool relistInPlace(Scene& scene, SceneNode& root);
    void compactList(Scene& scene, int pass);
    void forgetLists(Scene& scene);

    Runtime& mRuntime;
    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mActiveScene = nullptr;
    Scene* mLoadingScene = nullptr;
    std::unique_ptr<Scene> mDontDestroy;

    bool mListsDirty = true;
    // Where noteLacking puts the components found without the running pass's hook; null outside
    // passes. Kept per thread, so that noting one touches nothing of the component's node.
    static thread_local std::vector<Component*>* sLackingSink;
    std::vector<Component*> mLacking;
    // Components that may run again in the pass, held back to its end: their node was inactive
    // when the pass began (the pass visits what was active then).
    std::vector<Component*> mHeldBack;
    std::vector<Component*> mScratchMembers;  // scratch of compactList
    std::vector<Component*> mScratchCalls;
    std::uint64_t mPassRun = 0;
    std::uint64_t mStructureStamp = 0;
    bool mInPass = false;
    std::vector<Ref<Component>> mPendingStart;

    std::vector<Ref<Object>> mPendingDestroy;
    std::vector<DelayedDestroy> mDelayedDestroys;
    std::vector<PendingLoad> mPendingLoads;
    Event<const std::string&> mSceneStarting;
    std::vector<std::unique_ptr<Object>> mGraveyard;

    int mBuildDepth = 0;
    std::vector<Ref<SceneNode>> mBuilt;
    int mHookDepth = 0;
    bool mShutDown = false;
    TransformWatcher* mTransformWatcher = nullptr;
};

}  // namespace engine
