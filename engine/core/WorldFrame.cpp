// The World's frame: contact delivery, the frame list and the per-frame passes.
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneNode.h"

#include "engine/core/WorldHelpers.h"

namespace engine {

using world_detail::componentsOf;
using world_detail::guarded;
using world_detail::kMaxRounds;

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

namespace {

std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> sStamps{0};
    return ++sStamps;
}

}  // namespace

void World::structureChanged() {
    mStructureStamp = nextStamp();
}

void World::treeChanged(SceneNode& node) {
    mStructureStamp = nextStamp();
    node.root().mTreeStamp = mStructureStamp;
}

// Visits the entries of the hook's lists as they stood when the pass began, scene by scene in
// tree order: nothing is listed or erased during the walk, and an entry whose component was
// destroyed, disabled or deactivated meanwhile calls the idle component instead. Nothing is freed
// before the frame's end, so the entries stay valid. Those found without the hook leave the lists
// after the walk.
template <class Call>
void World::runPass(PassHook hook, Call&& call) {
    ensureLists();
    UserCodeScope scope(*this);
    mInPass = true;
    ++mPassRun;
    sLackingSink = &mLacking;
    const auto walk = [&](PassList& passList) {
        const std::size_t count = passList.calls.size();
        Component* const* list = passList.calls.data();
        std::size_t i = 0;
        // The handler sits outside the walk, which picks up after the entry that threw.
        while (i < count) {
            try {
                for (; i < count; ++i) {
                    call(list[i]);
                }
            } catch (const std::exception& e) {
                ++i;
                Debug::logException(e);
            } catch (...) {
                ++i;
                Debug::logError("A hook threw an unknown exception");
            }
        }
    };
    for (const auto& s : mScenes) {
        walk(s->mPassLists[hook]);
    }
    walk(mDontDestroy->mPassLists[hook]);
    sLackingSink = nullptr;
    mInPass = false;
    if (!mLacking.empty()) {
        for (Component* c : mLacking) {
            dropFromPass(*c, hook);
        }
        mLacking.clear();
    }
    if (!mHeldBack.empty()) {
        std::vector<Component*> held;
        held.swap(mHeldBack);
        for (Component* c : held) {
            hookStateChanged(*c);
        }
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
            hookStateChanged(*c);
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
