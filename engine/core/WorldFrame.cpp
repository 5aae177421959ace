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

namespace {

std::uint64_t nextStamp() {
    static std::atomic<std::uint64_t> sStamps{0};
    return ++sStamps;
}

}  // namespace

thread_local bool World::sPassLacking = false;

void World::structureChanged() {
    mStructureStamp = nextStamp();
    mFrameListDirty = true;
}

void World::treeChanged(SceneNode& node) {
    mStructureStamp = nextStamp();
    mFrameListDirty = true;
    node.root().mTreeStamp = mStructureStamp;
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
    std::size_t i = 0;
    // The handler sits outside the walk, which picks up after the entry that threw.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                Component* c = list[i];
                if (c->isRunnable()) {
                    call(c);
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
    if (sPassLacking) {
        sPassLacking = false;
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
