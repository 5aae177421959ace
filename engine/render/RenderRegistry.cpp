/*
 * Works out at each Render frame point which renderers some camera sees, and keeps the lists this
 * search walks. Between calls a registered renderer is either in mLoose, tested one by one, or in
 * mGrid, looked up by area. It starts loose, settles into the grid once its world version has held
 * still for several passes, and is loosened again when its transform or local box changes. Each
 * renderer stores its own list positions, so leaving a list means swapping with the last entry and
 * telling the moved renderer its new place. The visible list and the renderers' mVisible flags are
 * written together by the pass.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderRegistry::RenderRegistry(Runtime& runtime)
    : mRuntime(runtime), mSortingLayers{Renderer::kDefaultSortingLayer} {
    mHook = mRuntime.addFrameHook(FramePoint::Render, [this](float) { updateVisibility(); });
    mRuntime.world().setTransformWatcher(this);
}

RenderRegistry::~RenderRegistry() {
    // The hook and the watcher both hold this object's address, so they are given back before it
    // goes. A watcher set later by someone else is left in place.
    mRuntime.removeFrameHook(mHook);
    if (mRuntime.world().transformWatcher() == this) {
        mRuntime.world().setTransformWatcher(nullptr);
    }
    // Renderers can outlive the registry; with mRegistry null their destructor and box changes no
    // longer call into it.
    for (Renderer* renderer : mRenderers) {
        mGrid.remove(*renderer);
        renderer->mRegistry = nullptr;
        renderer->mRegistryIndex = Renderer::kNotRegistered;
        renderer->mLooseIndex = Renderer::kNotRegistered;
    }
}

RenderRegistry* RenderRegistry::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* registry = runtime->service<RenderRegistry>()) {
        return registry;
    }
    return &runtime->emplaceService<RenderRegistry>(*runtime);
}

RenderRegistry* RenderRegistry::find() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<RenderRegistry>() : nullptr;
}

// A renderer that already has a registry, this or another, is left as it is. A new one starts
// loose, since its box has not yet been seen to stay still.
void RenderRegistry::add(Renderer& renderer) {
    if (renderer.mRegistry != nullptr) {
        return;
    }
    renderer.mRegistry = this;
    renderer.mRegistryIndex = mRenderers.size();
    mRenderers.push_back(&renderer);
    addLoose(renderer);
}

void RenderRegistry::remove(Renderer& renderer) {
    const std::size_t index = renderer.mRegistryIndex;
    // An unregistered renderer has the largest size_t as its index, so the range check stops it
    // before the list is read.
    if (renderer.mRegistry != this || index >= mRenderers.size() || mRenderers[index] != &renderer) {
        return;
    }
    // Swap with the last entry; the moved renderer learns its new place.
    if (index + 1 != mRenderers.size()) {
        // With five renderers and index 1, entry 4 moves to place 1 and its mRegistryIndex becomes
        // 1.
        mRenderers[index] = mRenderers.back();
        mRenderers[index]->mRegistryIndex = index;
    }
    mRenderers.pop_back();
    if (renderer.mInGrid) {
        mGrid.remove(renderer);
    } else {
        removeLoose(renderer);
    }
    renderer.mRegistry = nullptr;
    renderer.mRegistryIndex = Renderer::kNotRegistered;
    // A freed renderer also comes through here, so its pointer must leave the visible list now and
    // not at the next pass.
    if (renderer.mVisible) {
        std::erase(mVisible, &renderer);
        mVisibleStale = true;
    }
}

// The new entry's stale flag and version 0 make the first currentBox derive both boxes. keepsLocal
// is copied here, so a keepLocalBounds call on a renderer already in the list is not seen until it
// is added again. Growing mLoose can move its entries, so no reference to one may be held across
// this call.
void RenderRegistry::addLoose(Renderer& renderer) {
    renderer.mLooseIndex = mLoose.size();
    Loose& entry = mLoose.emplace_back();
    entry.renderer = &renderer;
    entry.transform = &renderer.transform();
    entry.keepsLocal = renderer.mKeepsLocalBounds;
}

void RenderRegistry::removeLoose(Renderer& renderer) {
    const std::size_t index = renderer.mLooseIndex;
    if (index >= mLoose.size() || mLoose[index].renderer != &renderer) {
        return;
    }
    if (index + 1 != mLoose.size()) {
        mLoose[index] = mLoose.back();
        mLoose[index].renderer->mLooseIndex = index;
    }
    mLoose.pop_back();
    renderer.mLooseIndex = Renderer::kNotRegistered;
}

// For a renderer in the grid, loosening is enough, as its new entry starts with nothing derived.
void RenderRegistry::localBoundsChanged(Renderer& renderer) {
    if (renderer.mInGrid) {
        loosen(renderer);
        return;
    }
    const std::size_t index = renderer.mLooseIndex;
    if (index < mLoose.size() && mLoose[index].renderer == &renderer) {
        Loose& entry = mLoose[index];
        entry.localStale = true;
        // currentBox looks at localStale only after the versions differ, so a renderer that has
        // not moved needs version 0 as well to get its new box.
        entry.version = 0;
        entry.settledFrames = 0;
    }
}

void RenderRegistry::loosen(Renderer& renderer) {
    if (renderer.mRegistry != this || !renderer.mInGrid) {
        return;
    }
    mGrid.remove(renderer);
    addLoose(renderer);
}

// Moving costs one worldBoundsOf; the virtual localBounds call is repeated only when the local box
// is stale. The result refers into the entry and lasts until mLoose changes.
const Bounds& RenderRegistry::currentBox(Loose& entry) {
    const std::uint64_t version = entry.transform->worldVersion();
    if (version != entry.version) {
        if (entry.localStale) {
            entry.local = entry.renderer->localBounds();
            entry.localStale = false;
        }
        entry.world = Renderer::worldBoundsOf(*entry.transform, entry.local);
        entry.version = version;
    }
    return entry.world;
}

void RenderRegistry::settle(Loose& entry) {
    // Nothing announces a local box change for these renderers, so a box kept in the grid could go
    // out of date unnoticed.
    if (!entry.keepsLocal) {
        return;
    }
    // With kSettlePasses 3, the first pass at a new version only records it, the next two count 1
    // and 2, and the fourth reaches 3 and tries the grid. Any move in between starts the count
    // again.
    if (entry.version != entry.settledVersion) {
        entry.settledVersion = entry.version;
        entry.settledFrames = 0;
        return;
    }
    if (++entry.settledFrames < kSettlePasses) {
        return;
    }
    // When the grid refuses the box, the renderer stays loose and is tried again after three more
    // passes.
    entry.settledFrames = 0;
    // Taken out of the entry first: removeLoose overwrites or drops the entry that the reference
    // points to.
    Renderer& renderer = *entry.renderer;
    if (mGrid.insert(renderer, entry.world)) {
        removeLoose(renderer);
        // The pass no longer compares this transform's version, so from here the watch is what
        // brings a moved renderer back to the loose list.
        renderer.transform().watchWorldFrame();
    }
}

// One node may carry several renderers; loosen ignores those that are not in this registry's grid.
void RenderRegistry::worldFrameChanged(SceneNode& node) {
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        if (auto* renderer = dynamic_cast<Renderer*>(node.component(i))) {
            loosen(*renderer);
        }
    }
}

const std::vector<Renderer*>& RenderRegistry::visibleRenderers() {
    if (mVisibleStale) {
        // In the order of the list, as the pass leaves them.
        std::sort(mVisible.begin(), mVisible.end(),
                  [](const Renderer* a, const Renderer* b) { return a->mRegistryIndex < b->mRegistryIndex; });
        mVisibleStale = false;
    }
    return mVisible;
}

void RenderRegistry::add(Camera& camera) {
    const Ref<Camera> ref(&camera);
    if (std::find(mCameras.begin(), mCameras.end(), ref) == mCameras.end()) {
        mCameras.push_back(ref);
    }
}

void RenderRegistry::remove(Camera& camera) {
    const Ref<Camera> ref(&camera);
    // Also clears out references whose camera is already gone.
    std::erase_if(mCameras, [&](const Ref<Camera>& c) { return c == ref || !c; });
}

std::vector<Camera*> RenderRegistry::cameras() const {
    std::vector<Camera*> out;
    out.reserve(mCameras.size());
    for (const auto& ref : mCameras) {
        Camera* camera = ref.get();
        if (camera != nullptr && camera->isActiveAndEnabled()) {
            out.push_back(camera);
        }
    }
    return out;
}

std::vector<Renderer*> RenderRegistry::renderers() const {
    std::vector<Renderer*> out;
    out.reserve(mRenderers.size());
    for (Renderer* renderer : mRenderers) {
        if (renderer->isActiveAndEnabled()) {
            out.push_back(renderer);
        }
    }
    return out;
}

namespace {

// The world box that holds every centre of a box that meets the view volume and reaches at most
// reach from its centre along any axis (see CameraView::intersects).
Bounds centresSeen(const CameraView& view, float reach) {
    float halfW = 0.0f;
    float halfH = 0.0f;
    if (view.orthographic) {
        halfH = view.orthographicSize;
        halfW = halfH * view.aspect;
    } else {
        // The perspective view widens with depth, and a box that meets it may have its centre
        // beyond the far plane, so the half sizes are taken further out. With a far plane of 100,
        // reach 10, tangent 0.5 and aspect 2, the depth is 120, halfH 60 and halfW 120.
        const float depth = view.farClip + 2.0f * reach;
        halfH = Mathf::abs(view.tanHalfFieldOfView) * depth;
        halfW = halfH * Mathf::abs(view.aspect);
    }
    // A margin for the rounding of the camera's axes.
    const float margin =
        reach + 0.01f + 1e-5f * (Mathf::abs(view.farClip) + Mathf::abs(view.nearClip) + halfW + halfH);
    const float xs[2] = {-halfW - margin, halfW + margin};
    const float ys[2] = {-halfH - margin, halfH + margin};
    const float zs[2] = {view.nearClip - margin, view.farClip + margin};
    // Starts as a point at one corner, so the box holds nothing but the view. All eight corners
    // are needed because a turned camera can put any of them outermost.
    Bounds box(view.toWorld({xs[0], ys[0], zs[0]}), Vector3::zero());
    for (float x : xs) {
        for (float y : ys) {
            for (float z : zs) {
                box.encapsulate(view.toWorld({x, y, z}));
            }
        }
    }
    // Float rounding grows with the distance from the origin: a centre at 10000 with extent 100
    // gains about 0.1 on that axis.
    const Vector3 grow =
        (Vector3(Mathf::abs(box.center.x), Mathf::abs(box.center.y), Mathf::abs(box.center.z)) +
         box.extents) *
        1e-5f;
    box.extents = box.extents + grow;
    return box;
}

}  // namespace

// The steps run in a fixed order: old flags are cleared, loose renderers tested, then the grid,
// then the list is sorted, and only at the end do renderers settle. Settling changes both mLoose
// and the grid, so it must wait until neither is being walked. Without an eye the pass ends early
// and no settling is counted.
void RenderRegistry::updateVisibility() {
    struct Eye {
        CameraView view;
        const Camera* camera;
    };
    std::vector<Eye> eyes;
    for (Camera* camera : cameras()) {
        eyes.push_back({camera->view(), camera});
    }
    // A renderer is only ever made visible here: once all are invisible, they stay so.
    for (Renderer* renderer : mVisible) {
        renderer->mVisible = false;
    }
    mVisible.clear();
    mVisibleStale = false;
    if (eyes.empty()) {
        return;
    }
    // The layer is tested first, since bounds() derives the box anew on each call for the
    // renderers that use this.
    const auto seen = [&](Renderer& renderer, const Eye& eye) {
        return eye.camera->drawsLayer(renderer.node().layer()) && eye.view.intersects(renderer.bounds());
    };
    // The renderers outside the grid, each against every camera: the box first, then what else
    // makes it visible.
    // The transforms lie apart in memory: each is asked for a few entries ahead of its turn.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < mLoose.size(); ++i) {
        if (i + kAhead < mLoose.size()) {
            __builtin_prefetch(mLoose[i + kAhead].transform);
        }
        Loose& entry = mLoose[i];
        Renderer& renderer = *entry.renderer;
        if (!entry.keepsLocal) {
            if (renderer.isActiveAndEnabled() && renderer.hasContent()) {
                for (const Eye& eye : eyes) {
                    if (seen(renderer, eye)) {
                        renderer.mVisible = true;
                        mVisible.push_back(&renderer);
                        break;
                    }
                }
            }
            continue;
        }
        const Bounds& box = currentBox(entry);
        // Asked at most once per renderer, and only after some camera meets the box.
        int drawable = -1;  // not yet known
        for (const Eye& eye : eyes) {
            if (!eye.view.intersects(box)) {
                continue;
            }
            if (drawable < 0) {
                drawable = renderer.isActiveAndEnabled() && renderer.hasContent() ? 1 : 0;
            }
            // No other camera can change this answer, whereas a layer that one camera skips may be
            // drawn by the next.
            if (drawable == 0) {
                break;
            }
            if (eye.camera->drawsLayer(renderer.node().layer())) {
                renderer.mVisible = true;
                mVisible.push_back(&renderer);
                break;
            }
        }
    }
    // Those in the grid, where each camera sees.
    for (const Eye& eye : eyes) {
        // Slots point into the grid, which stays unchanged until the settling below; the list is a
        // member so its memory is reused.
        mCandidates.clear();
        const Bounds area = centresSeen(eye.view, mGrid.reach());
        mGrid.collect(area.min(), area.max(), mCandidates);
        // The box kept in the grid first: most candidates lie in the margin around the view.
        for (const RenderGrid::Slot* slot : mCandidates) {
            Renderer* renderer = slot->renderer;
            // The mVisible test keeps a renderer seen by two cameras from being listed twice.
            if (eye.view.intersects(slot->box) && !renderer->mVisible && renderer->isActiveAndEnabled() &&
                renderer->hasContent() && eye.camera->drawsLayer(renderer->node().layer())) {
                renderer->mVisible = true;
                mVisible.push_back(renderer);
            }
        }
    }
    std::sort(mVisible.begin(), mVisible.end(),
              [](const Renderer* a, const Renderer* b) { return a->mRegistryIndex < b->mRegistryIndex; });
    // Those that kept their box go into the grid (walked from the back, as each leaves the list).
    for (std::size_t i = mLoose.size(); i-- > 0;) {
        // When entry 1 of four leaves, entry 3 takes its place; it has had its turn already, so it
        // is not counted twice in one pass.
        if (i < mLoose.size()) {
            settle(mLoose[i]);
        }
    }
}

// Without "Default" among the names it is put first: "Back", "Front" become "Default", "Back",
// "Front", so "Back" has index 1.
void RenderRegistry::setSortingLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), Renderer::kDefaultSortingLayer) != names.end()) {
        mSortingLayers = std::move(names);
        return;
    }
    mSortingLayers.assign(1, Renderer::kDefaultSortingLayer);
    mSortingLayers.reserve(names.size() + 1);
    for (auto& name : names) {
        mSortingLayers.push_back(std::move(name));
    }
}

// With "Back", "Default", "Front", the unknown name "Fog" gives 1, the place of "Default".
int RenderRegistry::sortingLayerIndex(std::string_view name) const {
    int fallback = 0;
    for (std::size_t i = 0; i < mSortingLayers.size(); ++i) {
        if (mSortingLayers[i] == name) {
            return static_cast<int>(i);
        }
        if (mSortingLayers[i] == Renderer::kDefaultSortingLayer) {
            fallback = static_cast<int>(i);
        }
    }
    return fallback;
}

}  // namespace engine
