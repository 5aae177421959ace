#pragma once

#include <memory>

#include "engine/core/ObjectTable.h"

namespace engine {

class Prefab;
class SceneNode;
struct Quaternion;
struct Vector3;

// Base of everything a Ref can point at (scene nodes and components). Each object holds a slot of
// the ObjectTable; the slot is freed when the object is destroyed, which turns every Ref to it
// false. A copy is a new object with its own slot.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) { return *this; }

    ObjectTable::Handle handle() const { return mHandle; }
    // True from destroy() (or a due delayed destroy) until the object is freed.
    bool isDestroyRequested() const { return mDestroyRequested; }
    // False once the object is destroyed (its slot released), even while its memory lingers.
    bool isAlive() const { return ObjectTable::lookup(mHandle) == this; }

    // Marks the object (a node with its subtree, or a component) for destruction at the end of the
    // frame, or after delaySeconds of game time. Null is ignored.
    static void destroy(Object* object, float delaySeconds = 0.0f);
    // Runs onDisable and onDestroy now and detaches the object; its memory is kept until the end of
    // the frame, so callers up the stack stay safe.
    static void destroyImmediate(Object* object);
    // Keeps the node's root (or the root of the component's node) across scene loads.
    static void dontDestroyOnLoad(Object* object);

    // A fresh tree built by the prefab, placed at the scene's root (or under parent, keeping the
    // template's local values). Null when the prefab is null.
    static SceneNode* instantiate(const Prefab& prefab, SceneNode* parent = nullptr);
    static SceneNode* instantiate(const std::shared_ptr<const Prefab>& prefab, SceneNode* parent = nullptr);
    // The same, at a world position and rotation.
    static SceneNode* instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                  SceneNode* parent = nullptr);
    static SceneNode* instantiate(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                                  const Quaternion& rotation, SceneNode* parent = nullptr);
    // A clone of a live tree; each component is copied through its clone(). Without a parent the
    // clone keeps the original's world position and rotation; with one, its local values.
    static SceneNode* instantiate(const SceneNode* original, SceneNode* parent = nullptr);
    static SceneNode* instantiate(const SceneNode* original, const Vector3& position,
                                  const Quaternion& rotation, SceneNode* parent = nullptr);
    static SceneNode* instantiate(const SceneNode& original, SceneNode* parent = nullptr) {
        return instantiate(&original, parent);
    }
    static SceneNode* instantiate(const SceneNode& original, const Vector3& position,
                                  const Quaternion& rotation, SceneNode* parent = nullptr) {
        return instantiate(&original, position, rotation, parent);
    }

protected:
    Object();
    Object(const Object& other);

private:
    friend class World;

    void releaseHandle();

    ObjectTable::Handle mHandle;
    bool mDestroyRequested = false;
};

}  // namespace engine
