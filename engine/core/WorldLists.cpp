// The World's pass lists: each scene's components per per-frame hook, kept in tree order as
// components come, go, start and stop, so that no pass walks the scene.
#include <algorithm>
#include <array>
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
// The least room left after the entries of a root that outgrew them.
constexpr std::size_t kSpareEntries = 8;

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

void World::listedStateChanged(Component& c) {
    Scene* scene = c.mListScene;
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
    } else if (!root.mListChanged) {
        root.mListChanged = true;
        scene->mChangedRoots.push_back(&root);
    }
}

void World::rootAdded(SceneNode& root) {
    root.mListed = false;
    ++root.mScene->mUnlistedRoots;
    mListsDirty = true;
}

// Called while the root is still its scene's, before it moves elsewhere or is destroyed.
void World::rootLeaving(SceneNode& root) {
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
    if (root.mListChanged) {
        root.mListChanged = false;
        std::erase(scene->mChangedRoots, &root);
    }
    // Its entries go when the lists are next brought up to date (a running pass still visits them
    // where they are): those of components moved out of the tree before it left included.
    if (&root == scene->mTailRoot) {
        scene->mTailRoot = nullptr;
        scene->mTailStale = true;
    } else {
        scene->mVacated.push_back({root.mListStart, root.mListEnd});
    }
}

void World::listTree(Scene& scene, SceneNode& node) {
    // Inactive subtrees are listed again when they become active.
    if (!node.mActiveInHierarchy) {
        return;
    }
    Component* const idle = idleComponent();
    for (const auto& owned : node.mComponents) {
        Component* c = owned.get();
        // One being destroyed never runs a hook again.
        if ((c->mHookFlags & (Component::kDetached | Component::kSkip)) != 0) {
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

// Drops the holes, root by root (every entry lies in the entries of a listed root): a root that
// outgrew its entries keeps room to spare.
void World::compactList(Scene& scene, int pass) {
    PassList& list = scene.mPassLists[pass];
    std::vector<Component*>& members = mScratchMembers;
    std::vector<Component*>& calls = mScratchCalls;
    members.clear();
    calls.clear();
    Component* const idle = idleComponent();
    list.holes = 0;
    list.spare = 0;
    for (const auto& owned : scene.mRoots) {
        SceneNode& root = *owned;
        if (!root.mListed) {
            break;
        }
        const auto start = static_cast<std::uint32_t>(members.size());
        for (std::uint32_t i = root.mListStart[pass]; i < root.mListEnd[pass]; ++i) {
            if (Component* c = list.members[i]) {
                c->mListSlots[pass] = static_cast<std::uint32_t>(members.size());
                members.push_back(c);
                calls.push_back(list.calls[i]);
            }
        }
        if (root.mListGrows && &root != scene.mTailRoot) {
            const std::size_t spare = kSpareEntries + (members.size() - start) / 2;
            members.resize(members.size() + spare, nullptr);
            calls.resize(calls.size() + spare, idle);
            list.holes += spare;
            list.spare += spare;
        }
        if (&root == scene.mTailRoot) {
            list.tailStart = start;
        }
        root.mListStart[pass] = start;
        root.mListEnd[pass] = static_cast<std::uint32_t>(members.size());
    }
    if (scene.mTailRoot == nullptr) {
        list.tailStart = members.size();
    }
    list.members.swap(members);
    list.calls.swap(calls);
}

// Lists the root's tree at the end of the scene's lists.
void World::listRoot(Scene& scene, SceneNode& root, bool roomToSpare) {
    for (int pass = 0; pass < kPassCount; ++pass) {
        root.mListStart[pass] = static_cast<std::uint32_t>(scene.mPassLists[pass].members.size());
    }
    listTree(scene, root);
    Component* const idle = idleComponent();
    for (int pass = 0; pass < kPassCount; ++pass) {
        PassList& list = scene.mPassLists[pass];
        if (roomToSpare) {
            const std::size_t spare = kSpareEntries + (list.members.size() - root.mListStart[pass]) / 2;
            list.members.resize(list.members.size() + spare, nullptr);
            list.calls.resize(list.calls.size() + spare, idle);
            list.holes += spare;
            list.spare += spare;
        }
        root.mListEnd[pass] = static_cast<std::uint32_t>(list.members.size());
    }
    root.mListed = true;
}

// Lists a root's tree again over its own entries; false when it no longer fits in them.
bool World::relistInPlace(Scene& scene, SceneNode& root) {
    std::array<std::size_t, kPassCount> ends{};
    for (int pass = 0; pass < kPassCount; ++pass) {
        ends[pass] = scene.mPassLists[pass].members.size();
    }
    listTree(scene, root);
    bool fits = true;
    for (int pass = 0; pass < kPassCount; ++pass) {
        const std::size_t count = scene.mPassLists[pass].members.size() - ends[pass];
        fits = fits && count <= root.mListEnd[pass] - root.mListStart[pass];
    }
    Component* const idle = idleComponent();
    for (int pass = 0; pass < kPassCount; ++pass) {
        PassList& list = scene.mPassLists[pass];
        if (fits) {
            const std::uint32_t start = root.mListStart[pass];
            const std::uint32_t end = root.mListEnd[pass];
            for (std::uint32_t i = start; i < end; ++i) {
                if (list.members[i] == nullptr) {
                    --list.holes;
                }
            }
            std::uint32_t at = start;
            for (std::size_t i = ends[pass]; i < list.members.size(); ++i, ++at) {
                Component* c = list.members[i];
                list.members[at] = c;
                list.calls[at] = list.calls[i];
                c->mListSlots[pass] = at;
            }
            for (; at < end; ++at) {
                list.members[at] = nullptr;
                list.calls[at] = idle;
                ++list.holes;
            }
        }
        list.members.resize(ends[pass]);
        list.calls.resize(ends[pass]);
    }
    return fits;
}

void World::relist(Scene& scene) {
    Component* const idle = idleComponent();
    for (const Scene::Range& range : scene.mVacated) {
        for (int pass = 0; pass < kPassCount && !scene.mListsStale; ++pass) {
            PassList& list = scene.mPassLists[pass];
            for (std::uint32_t i = range.start[pass]; i < range.end[pass] && i < list.members.size(); ++i) {
                if (list.members[i] != nullptr) {
                    list.members[i] = nullptr;
                    list.calls[i] = idle;
                    ++list.holes;
                }
            }
        }
    }
    scene.mVacated.clear();
    std::vector<SceneNode*> changed;
    changed.swap(scene.mChangedRoots);
    for (SceneNode* root : changed) {
        root->mListChanged = false;
        if (!scene.mListsStale && !relistInPlace(scene, *root)) {
            root->mListGrows = true;
            scene.mListsStale = true;
        }
    }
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
                    for (int pass = 0; pass < kPassCount; ++pass) {
                        scene.mTailRoot->mListEnd[pass] =
                            static_cast<std::uint32_t>(scene.mPassLists[pass].members.size());
                    }
                }
                scene.mTailStale = false;
            }
            for (std::size_t r = first; r < scene.mRoots.size(); ++r) {
                SceneNode& root = *scene.mRoots[r];
                for (PassList& list : scene.mPassLists) {
                    list.tailStart = list.members.size();
                }
                listRoot(scene, root, false);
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
            // The last root's entries end the lists, where they may grow anyway.
            listRoot(scene, *owned, owned->mListGrows && owned != scene.mRoots.back());
            owned->mListChanged = false;
            scene.mTailRoot = owned.get();
        }
        scene.mChangedRoots.clear();
        scene.mVacated.clear();
        scene.mUnlistedRoots = 0;
        scene.mListsStale = false;
        scene.mTailStale = false;
    }
    for (int pass = 0; pass < kPassCount; ++pass) {
        PassList& list = scene.mPassLists[pass];
        const std::size_t holes = list.holes > list.spare ? list.holes - list.spare : 0;
        if (holes > kMinHoles && holes * kHoleShare > list.members.size()) {
            compactList(scene, pass);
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
    for (SceneNode* root : scene.mChangedRoots) {
        root->mListChanged = false;
    }
    scene.mChangedRoots.clear();
    scene.mVacated.clear();
}

}  // namespace engine
