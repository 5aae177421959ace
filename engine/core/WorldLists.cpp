// The World's pass lists: each scene's components per per-frame hook, kept in tree order as
// components come, go, start and stop, so that no pass walks the scene.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PassList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Stands in a pass list for a component whose hook may not run now.
class IdleComponent final : public Component {
protected:
    void onFixedUpdate() override {}
    void onUpdate() override {}
    void onLateUpdate() override {}
    void onGui() override {}
};

// Lists with more holes than this share of their entries are packed before the next pass.
constexpr std::size_t kMinHoles = 32;
constexpr std::size_t kHoleShare = 4;

}  // namespace

thread_local std::vector<Component*>* World::sLackingSink = nullptr;

Component* World::idleComponent() {
    // Made once and kept: outside the object table, so no Ref ever finds it.
    static Component* const idle = [] {
        Component* c = new IdleComponent();
        c->releaseHandle();
        return c;
    }();
    return idle;
}

void World::noteLacking(Component& component) {
    if (sLackingSink != nullptr) {
        sLackingSink->push_back(&component);
    }
}

void World::hookStateChanged(Component& c) {
    Scene* scene = c.mListScene;
    if (scene == nullptr) {
        return;
    }
    const bool runnable = c.isRunnable();
    // The pass visits only what was active when it began: one activated since waits for its end.
    if (runnable && mInPass && c.mNode != nullptr && c.mNode->mActivityPass == mPassRun &&
        !c.mNode->mActiveAtPassStart) {
        mHeldBack.push_back(&c);
        return;
    }
    Component* call = runnable ? &c : idleComponent();
    for (int pass = 0; pass < kPassCount; ++pass) {
        PassList& list = scene->mPassLists[pass];
        const std::uint32_t slot = c.mListSlots[pass];
        if (list.holds(slot, &c)) {
            list.calls[slot] = call;
        }
    }
}

void World::dropFromPass(Component& c, int pass) {
    Scene* scene = c.mListScene;
    if (scene == nullptr) {
        return;
    }
    PassList& list = scene->mPassLists[pass];
    const std::uint32_t slot = c.mListSlots[pass];
    if (list.holds(slot, &c)) {
        list.members[slot] = nullptr;
        list.calls[slot] = idleComponent();
        ++list.holes;
        mListsDirty = true;
    }
    c.mListSlots[pass] = PassList::kNoSlot;
}

void World::dropFromLists(Component& c) {
    if (c.mListScene == nullptr) {
        return;
    }
    for (int pass = 0; pass < kPassCount; ++pass) {
        dropFromPass(c, pass);
    }
    c.mListScene = nullptr;
}

void World::treeListChanged(SceneNode& root) {
    Scene* scene = root.mScene;
    if (scene == nullptr || !root.mListed) {
        return;
    }
    mListsDirty = true;
    if (&root == scene->mTailRoot) {
        scene->mTailStale = true;
    } else {
        scene->mListsStale = true;
    }
}

void World::rootAdded(SceneNode& root) {
    root.mListed = false;
    ++root.mScene->mUnlistedRoots;
    mListsDirty = true;
}

// Called while the root is still its scene's, before it moves elsewhere (moved) or is destroyed,
// whose components then leave the lists one by one.
void World::rootLeaving(SceneNode& root, bool moved) {
    Scene* scene = root.mScene;
    if (scene == nullptr) {
        return;
    }
    mListsDirty = true;
    if (!root.mListed) {
        if (scene->mUnlistedRoots > 0) {
            --scene->mUnlistedRoots;
        }
        return;
    }
    root.mListed = false;
    if (&root == scene->mTailRoot) {
        scene->mTailRoot = nullptr;
        scene->mTailStale = scene->mTailStale || moved;
    } else if (moved) {
        scene->mListsStale = true;
    }
}

void World::listTree(Scene& scene, SceneNode& node) {
    Component* const idle = idleComponent();
    for (const auto& owned : node.mComponents) {
        Component* c = owned.get();
        if ((c->mHookFlags & Component::kDetached) != 0) {
            continue;
        }
        c->mListScene = &scene;
        Component* call = c->isRunnable() ? c : idle;
        for (int pass = 0; pass < kPassCount; ++pass) {
            PassList& list = scene.mPassLists[pass];
            if ((c->mLacksHooks & kPassLacks[pass]) != 0) {
                c->mListSlots[pass] = PassList::kNoSlot;
                continue;
            }
            c->mListSlots[pass] = static_cast<std::uint32_t>(list.members.size());
            list.members.push_back(c);
            list.calls.push_back(call);
        }
    }
    for (const auto& child : node.mChildren) {
        listTree(scene, *child);
    }
}

void World::compactList(PassList& list, int pass) {
    std::size_t keep = 0;
    std::size_t tail = 0;
    for (std::size_t i = 0; i < list.members.size(); ++i) {
        if (i == list.tailStart) {
            tail = keep;
        }
        Component* c = list.members[i];
        if (c == nullptr) {
            continue;
        }
        if (keep != i) {
            list.members[keep] = c;
            list.calls[keep] = list.calls[i];
            c->mListSlots[pass] = static_cast<std::uint32_t>(keep);
        }
        ++keep;
    }
    if (list.tailStart >= list.members.size()) {
        tail = keep;
    }
    list.members.resize(keep);
    list.calls.resize(keep);
    list.holes = 0;
    list.tailStart = tail;
}

void World::relist(Scene& scene) {
    if (!scene.mListsStale) {
        // The roots added since the last listing follow the listed ones; anything else (a root
        // moved among them) lists the scene again.
        std::size_t first = scene.mRoots.size();
        while (first > 0 && !scene.mRoots[first - 1]->mListed) {
            --first;
        }
        if (scene.mRoots.size() - first != scene.mUnlistedRoots) {
            scene.mListsStale = true;
        } else {
            if (scene.mTailStale) {
                for (PassList& list : scene.mPassLists) {
                    for (std::size_t i = list.tailStart; i < list.members.size(); ++i) {
                        if (list.members[i] == nullptr) {
                            --list.holes;
                        }
                    }
                    list.members.resize(list.tailStart);
                    list.calls.resize(list.tailStart);
                }
                if (scene.mTailRoot != nullptr) {
                    listTree(scene, *scene.mTailRoot);
                }
                scene.mTailStale = false;
            }
            for (std::size_t r = first; r < scene.mRoots.size(); ++r) {
                SceneNode& root = *scene.mRoots[r];
                for (PassList& list : scene.mPassLists) {
                    list.tailStart = list.members.size();
                }
                listTree(scene, root);
                root.mListed = true;
                scene.mTailRoot = &root;
            }
            scene.mUnlistedRoots = 0;
        }
    }
    if (scene.mListsStale) {
        for (PassList& list : scene.mPassLists) {
            list.clear();
        }
        scene.mTailRoot = nullptr;
        for (const auto& owned : scene.mRoots) {
            for (PassList& list : scene.mPassLists) {
                list.tailStart = list.members.size();
            }
            listTree(scene, *owned);
            owned->mListed = true;
            scene.mTailRoot = owned.get();
        }
        scene.mUnlistedRoots = 0;
        scene.mListsStale = false;
        scene.mTailStale = false;
    }
    for (int pass = 0; pass < kPassCount; ++pass) {
        PassList& list = scene.mPassLists[pass];
        if (list.holes > kMinHoles && list.holes * kHoleShare > list.members.size()) {
            compactList(list, pass);
        }
    }
}

void World::ensureLists() {
    if (!mListsDirty || mInPass) {
        return;
    }
    for (const auto& s : mScenes) {
        relist(*s);
    }
    relist(*mDontDestroy);
    mListsDirty = false;
}

// Before the scene goes: components moved out of it and not yet listed elsewhere forget it.
void World::forgetLists(Scene& scene) {
    for (PassList& list : scene.mPassLists) {
        for (Component* c : list.members) {
            if (c != nullptr && c->mListScene == &scene) {
                c->mListScene = nullptr;
            }
        }
        list.clear();
    }
    scene.mTailRoot = nullptr;
}

}  // namespace engine
