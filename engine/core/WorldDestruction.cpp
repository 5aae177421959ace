// The World's destruction: requests, the destruction hooks, the end-of-frame sweep, the graveyard
// and shutdown.
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneNode.h"

#include "engine/core/WorldHelpers.h"

namespace engine {

using world_detail::collectSubtree;
using world_detail::guarded;
using world_detail::kMaxRounds;

// ---- Destruction ----

void World::destroy(Object& object, float delaySeconds) {
    // A delay of zero or less takes the ordinary path, destroyed at the next sweep. A positive one
    // is stored as an absolute game time that endFrame compares with its own.
    if (delaySeconds > 0.0f) {
        mDelayedDestroys.push_back({Ref<Object>(&object), mRuntime.clock().time() + delaySeconds});
        return;
    }
    requestDestroy(object);
}

void World::requestDestroy(Object& object) {
    // Repeated requests end here, so an object is queued once however often it is destroyed in a
    // frame.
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
            // Descendants are queued as well as the top. The sweep passes over those that an
            // ancestor's destruction has already marked mDestroying.
            mPendingDestroy.emplace_back(n);
            for (const auto& c : n->mComponents) {
                c->mDestroyRequested = true;
                // The component goes quiet from the moment of the request, though its onDisable
                // and onDestroy wait for the sweep.
                c->mHookFlags |= Component::kSkip;
                hookStateChanged(*c);
            }
        }
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        // A component not attached to a node has nothing to be removed from, so it is neither
        // marked nor queued.
        if (component->mNode == nullptr) {
            return;
        }
        component->mDestroyRequested = true;
        component->mHookFlags |= Component::kSkip;
        hookStateChanged(*component);
        mPendingDestroy.emplace_back(component);
    }
}

void World::destroyImmediate(Object& object) {
    // mDestroyRequested is not tested: an object already queued can still be destroyed at once,
    // and its queued Ref then reads null in the sweep.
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
            // Components that had their destruction hooks in an earlier round are left out, so
            // calling this again for the same nodes reaches only newcomers. The separate list also
            // keeps the loops below valid when a hook adds components.
            if ((c->mHookFlags & Component::kDestroyHooked) == 0) {
                c->mHookFlags |= Component::kSkip;
                c->mDestroyRequested = true;
                hookStateChanged(*c);
                components.push_back(c.get());
            }
        }
    }
    for (Component* c : components) {
        if ((c->mHookFlags & Component::kEnabled) != 0) {
            // Cleared before the call, so that a hook destroying this same component does not
            // bring a second onDisable.
            c->mHookFlags &= static_cast<std::uint8_t>(~Component::kEnabled);
            guarded([&] { c->onDisable(); });
        }
    }
    // Placed after every onDisable, which may itself start routines, and before the first
    // onDestroy.
    for (Component* c : components) {
        mRuntime.routines().stopOwned(*c, true);
    }
    for (Component* c : components) {
        // Tested again because a hook above may have destroyed this component directly, in which
        // case its onDestroy is already done.
        if ((c->mHookFlags & Component::kDestroyHooked) == 0) {
            c->mHookFlags |= Component::kDestroyHooked;
            // A component that was never created gets the flag but no call, so onDestroy stays
            // paired with creation.
            if ((c->mHookFlags & Component::kCreated) != 0) {
                guarded([&] { c->onDestroy(); });
            }
        }
    }
}

void World::destroyNodeNow(SceneNode& node) {
    // mDestroying also stops a hook from destroying the node whose destruction is running; the
    // outer call finishes the work.
    if (node.mDetached || node.mDestroying) {
        return;
    }
    runNodeDestroyHooks(node);
    // Has to happen while the node is still linked, as it concerns the tree the node is leaving.
    treeChanged(node);
    std::unique_ptr<SceneNode> owned = takeFromParent(node);
    if (owned != nullptr) {
        if (node.mParent == nullptr) {
            rootLeaving(node);
        }
        retire(std::move(owned));
    }
    structureChanged();
}

void World::runNodeDestroyHooks(SceneNode& node) {
    UserCodeScope scope(*this);
    std::vector<SceneNode*> nodes;
    collectSubtree(node, nodes);
    // The whole subtree is marked before the first hook runs, so destroyImmediate on any of these
    // nodes from a hook returns at once and the tree keeps its shape until the hooks are done.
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
        // If an onDestroy adds a child with a component, round 0 finds that component unhooked and
        // runs its hooks; round 1 finds nothing pending and stops. kMaxRounds bounds hooks that
        // keep adding more.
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
        // A node is owned by its parent's child list or, as a root, by its scene. One with neither
        // has no list to leave and is passed over.
        auto* list = n->mParent != nullptr ? &n->mParent->mChildren
                                           : (n->mScene != nullptr ? &n->mScene->mRoots : nullptr);
        if (list != nullptr) {
            n->mUnlink = true;
            lists.push_back(list);
            treeChanged(*n);
            if (n->mParent == nullptr) {
                rootLeaving(*n);
            }
        }
    }
    // Siblings push the same list repeatedly: three children of one node and one scene root give
    // four entries but two lists. Each is then compacted once.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    // Keeps the removed nodes alive during the loop. When a node and its parent both leave, the
    // parent's child list is still to be visited after the parent itself has been moved out.
    std::vector<std::unique_ptr<SceneNode>> removed;
    for (auto* list : lists) {
        // Compacts in place and keeps sibling order: from A, B, C, D with B marked, C moves to
        // slot 1, D to slot 2, and the list shrinks to 3.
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
            // The pass lists hold plain pointers, so the entries must go before the graveyard is
            // freed.
            dropFromLists(*c);
            c->releaseHandle();
        }
    }
    // Only the top is stored; it owns its descendants and their components, which are freed with
    // it.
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
    hookStateChanged(c);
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
    // A hook above may have destroyed this component again or its whole node. The graveyard then
    // owns it already, and unlinking it here a second time must not happen.
    if ((c.mHookFlags & Component::kDetached) != 0) {
        return;
    }
    treeChanged(*c.mNode);
    auto& list = c.mNode->mComponents;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Ownership is moved out before the erase, which would otherwise delete a component whose
        // hooks may still be on the stack.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        mGraveyard.push_back(std::move(owned));
    }
    c.mHookFlags |= Component::kDetached;
    dropFromLists(c);
    c.releaseHandle();
    structureChanged();
}

void World::sweepPendingDestroys() {
    // Hooks may request further destroys; these land in the emptied queue and are taken by the
    // next round. What is left after kMaxRounds stays queued for the next frame.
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
                // For a parent P with child C the batch is P, C. P's hooks mark C as well, so C is
                // skipped and only P is unlinked, taking C along.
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
    // An onDestroy can start routines after its component's were stopped, so they are stopped once
    // more before the memory they refer to goes.
    for (const auto& o : dead) {
        if (auto* node = dynamic_cast<SceneNode*>(o.get())) {
            stopRoutinesInTree(*node);
        } else if (auto* c = dynamic_cast<Component*>(o.get()); c != nullptr && !c->mRoutines.empty()) {
            mRuntime.routines().stopOwned(*c, true);
        }
    }
    // The list was swapped out first, so anything retired while these destructors run goes into
    // the new graveyard and is freed by a later call.
    dead.clear();
    structureChanged();
}

void World::endFrame(double gameTime) {
    if (!mDelayedDestroys.empty()) {
        std::vector<DelayedDestroy> due;
        std::size_t keep = 0;
        for (std::size_t i = 0; i < mDelayedDestroys.size(); ++i) {
            DelayedDestroy& d = mDelayedDestroys[i];
            // Objects that died before their time are dropped here, neither due nor kept.
            if (!d.object) {
                continue;
            }
            // The small tolerance absorbs rounding in the sum of clock time and delay: an entry
            // due at 2.0 is taken at 1.99999995 instead of a frame later.
            if (d.dueTime <= gameTime + 1e-7) {
                due.push_back(d);
            } else {
                mDelayedDestroys[keep++] = d;
            }
        }
        mDelayedDestroys.resize(keep);
        for (const DelayedDestroy& d : due) {
            if (Object* o = d.object.get()) {
                // Only queues the object; the sweep just below destroys it in this same frame.
                requestDestroy(*o);
            }
        }
    }
    sweepPendingDestroys();
    if (!mPendingLoads.empty()) {
        std::vector<PendingLoad> loads;
        // Loads queued while these run wait for the next endFrame.
        loads.swap(mPendingLoads);
        for (const PendingLoad& l : loads) {
            loadSceneNow(l.name, l.additive);
        }
    }
    // Comes last, so that objects retired by the sweep and by the scene loads are freed together,
    // with no hook left on the stack.
    freeGraveyard();
}

// Destroys every node of the scenes with their hooks (new roots the hooks make included), then
// whatever is left without hooks.
void World::destroyAllIn(const std::vector<Scene*>& scenes) {
    for (int round = 0; round < kMaxRounds; ++round) {
        // Held as Refs because one root's hooks may destroy another root before its turn; that one
        // then reads null and is skipped.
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
    // Reached with roots left only if hooks kept making new ones for kMaxRounds rounds. These are
    // retired without hooks, which guarantees an end.
    for (Scene* s : scenes) {
        while (!s->mRoots.empty()) {
            std::unique_ptr<SceneNode> node = std::move(s->mRoots.back());
            s->mRoots.pop_back();
            rootLeaving(*node);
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
    // The kept-across-loads scene goes last, so its nodes get their destruction hooks after those
    // of the loaded scenes in each round.
    all.push_back(mDontDestroy.get());
    destroyAllIn(all);
    // Cleared after the destruction, since the hooks may have queued more destroys and loads,
    // which no later frame should carry out.
    mPendingDestroy.clear();
    mDelayedDestroys.clear();
    mPendingLoads.clear();
    mPendingStart.clear();
    freeGraveyard();
}

}  // namespace engine
