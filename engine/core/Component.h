#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContactTypes.h"
#include "engine/core/Object.h"
#include "engine/core/PassList.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class CloneMap;
class Routine;
class Scene;
class SceneNode;
class Transform;

// The base of everything attached to a scene node. The engine drives it through the virtual hooks
// below (see engine/README.md for their order). The node owns its components; everyone else holds
// a Ref. A component class that may be cloned with its node declares ENGINE_CLONEABLE (Cloneable.h).
class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    // The node this component is attached to (valid from onCreate on).
    SceneNode& node() const { return *mNode; }
    bool isAttached() const { return mNode != nullptr; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    // Enabled (for a Behaviour) and on a node active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Look-ups on this component's node (defined in SceneNode.h).
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait, then on the frame's routine points. It ends,
    // unresumed, when this component's node is deactivated or destroyed. Refused (with an error
    // line) while the node is inactive.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    // Calls action after delaySeconds of game time. Invokes go on while the component is disabled
    // or its node inactive; they end when the component is destroyed or cancelled.
    RoutineHandle invoke(std::function<void()> action, float delaySeconds);
    // The same, then every intervalSeconds (on a fixed schedule; at most once a frame).
    RoutineHandle invokeRepeating(std::function<void()> action, float delaySeconds, float intervalSeconds);
    void cancelInvoke(RoutineHandle handle);
    void cancelInvoke();
    bool isInvoking() const;

    // The copy used when the node tree is cloned; the default writes an error line and gives null,
    // so the clone goes without this component.
    virtual std::unique_ptr<Component> clone() const;
    // Called on each copy when a node tree was copied, before its creation hooks: references to
    // nodes and components inside the copied tree are turned to their copies here.
    virtual void remapReferences(const CloneMap& /*map*/) {}

protected:
    Component();
    // Copies the settings of a component; the copy is a new, unattached object.
    Component(const Component& other);

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The base versions of the four per-frame hooks (update, late update, fixed update, interface)
    // note that the class has none, and the World leaves the component out of that pass from then
    // on; an override never calls them.
    virtual void onUpdate() { lacksHook(kLacksUpdate); }
    virtual void onLateUpdate() { lacksHook(kLacksLateUpdate); }
    virtual void onFixedUpdate() { lacksHook(kLacksFixedUpdate); }
    virtual void onTriggerEnter(const TriggerContact& /*other*/) {}
    virtual void onTriggerStay(const TriggerContact& /*other*/) {}
    virtual void onTriggerExit(const TriggerContact& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onGui() { lacksHook(kLacksGui); }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    bool enabledFlag() const { return mEnabled; }
    void changeEnabledFlag(bool enabled);

private:
    friend class World;
    friend class SceneNode;
    friend class RoutineScheduler;

    // Hook state kept by the World.
    static constexpr std::uint8_t kCreated = 1;         // onCreate ran
    static constexpr std::uint8_t kEnabled = 2;         // onEnable ran, onDisable not yet
    static constexpr std::uint8_t kStarted = 4;         // onStart ran
    static constexpr std::uint8_t kSkip = 8;            // destroy requested: no more hooks
    static constexpr std::uint8_t kDetached = 16;       // destroyed and detached
    static constexpr std::uint8_t kDestroyHooked = 32;  // onDestroy ran (or is not due)

    // Per-frame hooks the class does not have, found as their base versions run.
    static constexpr std::uint8_t kLacksFixedUpdate = 1;
    static constexpr std::uint8_t kLacksUpdate = 2;
    static constexpr std::uint8_t kLacksLateUpdate = 4;
    static constexpr std::uint8_t kLacksGui = 8;

    // Notes a per-frame hook this class lacks (and tells the World, which drops it after the pass).
    void lacksHook(std::uint8_t hook);

    bool isRunnable() const { return (mHookFlags & (kEnabled | kStarted | kSkip)) == (kEnabled | kStarted); }

    // First, so that they fill the end of the Object base.
    std::uint8_t mHookFlags = 0;
    std::uint8_t mLacksHooks = 0;
    bool mEnabled = true;
    SceneNode* mNode = nullptr;
    // The scene whose pass lists hold this component, and its entry in each (PassList::kNoSlot).
    Scene* mListScene = nullptr;
    std::array<std::uint32_t, kFramePassCount> mListSlots{};
    std::vector<RoutineHandle> mRoutines;
};

}  // namespace engine

#include "engine/core/SceneNode.h"
