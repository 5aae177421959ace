#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ContactTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A scene object: name, tag, layer, its own active flag and the derived active-in-hierarchy flag,
// a transform, ordered children and components. The scene owns its root nodes, each node its
// children and components; hold a Ref to keep track of one. Create nodes with create() or by
// instantiating a prefab; end them with Object::destroy.
class SceneNode final : public Object {
public:
    // A new node in the scene being built or the active scene (under parent when given), active.
    // Null (with an error line) when no runtime exists.
    static SceneNode* create(std::string name = "Node", SceneNode* parent = nullptr);

    ~SceneNode() override;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void setLayer(int layer) { mLayer = layer; }
    // Editor-style flags; nodes with any set are passed over by whole-scene name searches.
    std::uint32_t hideFlags() const { return mHideFlags; }
    void setHideFlags(std::uint32_t flags) { mHideFlags = flags; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    // Activates or deactivates the node; the hooks run at once, parent first (see README).
    void setActive(bool active);

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }

    SceneNode* parent() const { return mParent; }
    // Moves the node under parent (to the scene's root when null), as its last child. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local ones.
    // Refused (error line) for a parent inside the node's own subtree or a node being destroyed.
    void setParent(SceneNode* parent, bool worldPositionStays = true);
    SceneNode& root();
    const SceneNode& root() const;
    // Changes whenever the nodes or components of this node's tree (its root's subtree) change:
    // creation, destruction, activation, reparenting, order. Unique across trees and worlds, so a
    // cache of what lies in a tree, keyed by it, is current while it stays the same.
    std::uint64_t treeStamp() const { return root().mTreeStamp; }
    Scene* scene() const;
    bool isChildOf(const SceneNode& ancestor) const;
    std::size_t childCount() const { return mChildren.size(); }
    SceneNode* child(std::size_t index) const {
        return index < mChildren.size() ? mChildren[index].get() : nullptr;
    }
    // The first direct child of that name, walked one level per "/"-separated name; inactive
    // children count. Null when a step finds nothing.
    SceneNode* findChild(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    template <class T, class... Args>
    requires std::derived_from<T, Component> T* addComponent(Args&&... args) {
        // Null (the component freed) when the node is destroyed.
        return static_cast<T*>(attachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Attaches a component made elsewhere; its hooks run as for addComponent.
    Component* attachComponent(std::unique_ptr<Component> component);

    std::size_t componentCount() const { return mComponents.size(); }
    Component* component(std::size_t index) const {
        return index < mComponents.size() ? mComponents[index].get() : nullptr;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : mComponents) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This node first, then its subtree depth first; inactive nodes only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (const auto& child : mChildren) {
            if (T* t = child->getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // This node first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const SceneNode* n = this; n != nullptr; n = n->mParent) {
            if (!includeInactive && !n->mActiveInHierarchy) {
                continue;
            }
            if (T* t = n->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // An active node by name, or by path: "/" separates levels, a leading "/" means a root node.
    static SceneNode* find(std::string_view nameOrPath);
    // The first active node with the tag, in tree order.
    static SceneNode* findWithTag(std::string_view tag);
    static std::vector<SceneNode*> findNodesWithTag(std::string_view tag);
    // Every node of every loaded scene (and the kept-across-loads one), in tree order.
    static std::vector<SceneNode*> allNodes(bool includeInactive = true);

    template <class T>
    static T* findObjectOfType(bool includeInactive = false) {
        for (SceneNode* n : allNodes(includeInactive)) {
            if (T* t = n->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (SceneNode* n : allNodes(includeInactive)) {
            for (T* t : n->getComponents<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Delivers a contact to every live component of this node, in order (the physics layer calls
    // these after its step). Components of a node being destroyed get nothing.
    void sendTrigger(ContactHook hook, const TriggerContact& contact);
    void sendCollision(ContactHook hook, const Collision& collision);

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    SceneNode(World& world, std::string name);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !mActiveInHierarchy) {
            return;
        }
        for (const auto& c : mComponents) {
            if (T* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const auto& child : mChildren) {
            child->collectInChildren(out, includeInactive);
        }
    }

    World* mWorld;
    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    std::uint32_t mHideFlags = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mAwakened = true;      // hooks may run (false while a build scope is open)
    bool mDetached = false;     // destroyed and detached from the tree
    bool mInBuild = false;      // scratch mark of a closing build scope
    bool mDestroying = false;   // its destruction hooks are running
    bool mUnlink = false;       // scratch mark of a batch unlink
    bool mListed = false;       // a root whose components the scene's pass lists hold
    bool mListChanged = false;  // a listed root whose tree is to be listed again in place
    bool mListGrows = false;    // a listed root that outgrew its entries: listed with room to spare
    // A listed root's entries in each pass list of its scene: [start, end).
    std::array<std::uint32_t, kFramePassCount> mListStart{};
    std::array<std::uint32_t, kFramePassCount> mListEnd{};
    // Activity when the pass that first changed it in its run began (World::runPass).
    bool mActiveAtPassStart = false;
    std::uint64_t mActivityPass = 0;
    SceneNode* mParent = nullptr;
    Scene* mScene = nullptr;       // set on root nodes
    std::uint64_t mTreeStamp = 0;  // kept on root nodes
    Transform mTransform;
    std::vector<std::unique_ptr<SceneNode>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

template <class T>
T* Component::getComponent() const {
    return mNode->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
    return mNode->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return mNode->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return mNode->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
    return mNode->getComponentInParent<T>(includeInactive);
}

}  // namespace engine
