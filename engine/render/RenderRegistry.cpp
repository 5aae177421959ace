#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderRegistry::RenderRegistry(Runtime& runtime)
    : mRuntime(runtime), mSortingLayers{Renderer::kDefaultSortingLayer} {
    mHook = mRuntime.addFrameHook(FramePoint::Render, [this](float) { updateVisibility(); });
}

RenderRegistry::~RenderRegistry() {
    mRuntime.removeFrameHook(mHook);
    for (Renderer* renderer : mRenderers) {
        renderer->mRegistry = nullptr;
        renderer->mRegistryIndex = Renderer::kNotRegistered;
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

void RenderRegistry::add(Renderer& renderer) {
    if (renderer.mRegistry != nullptr) {
        return;
    }
    renderer.mRegistry = this;
    renderer.mRegistryIndex = mRenderers.size();
    mRenderers.push_back(&renderer);
}

void RenderRegistry::remove(Renderer& renderer) {
    const std::size_t index = renderer.mRegistryIndex;
    if (renderer.mRegistry != this || index >= mRenderers.size() || mRenderers[index] != &renderer) {
        return;
    }
    // Swap with the last entry; the moved renderer learns its new place.
    if (index + 1 != mRenderers.size()) {
        mRenderers[index] = mRenderers.back();
        mRenderers[index]->mRegistryIndex = index;
    }
    mRenderers.pop_back();
    renderer.mRegistry = nullptr;
    renderer.mRegistryIndex = Renderer::kNotRegistered;
    mVisibleStale = mVisibleStale || renderer.mVisible;
}

const std::vector<Renderer*>& RenderRegistry::visibleRenderers() {
    if (mVisibleStale) {
        mVisible.clear();
        for (Renderer* renderer : mRenderers) {
            if (renderer->mVisible) {
                mVisible.push_back(renderer);
            }
        }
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

void RenderRegistry::updateVisibility() {
    struct Eye {
        CameraView view;
        const Camera* camera;
    };
    std::vector<Eye> eyes;
    for (Camera* camera : cameras()) {
        eyes.push_back({camera->view(), camera});
    }
    if (eyes.empty()) {
        // A renderer is only ever made visible here: once all are invisible, they stay so.
        for (Renderer* renderer : visibleRenderers()) {
            renderer->mVisible = false;
        }
        mVisible.clear();
        return;
    }
    mVisible.clear();
    mVisibleStale = false;
    for (Renderer* renderer : mRenderers) {
        bool visible = false;
        if (renderer->isActiveAndEnabled() && renderer->hasContent()) {
            const int layer = renderer->node().layer();
            const Bounds box = renderer->bounds();
            for (const Eye& eye : eyes) {
                if (eye.camera->drawsLayer(layer) && eye.view.intersects(box)) {
                    visible = true;
                    break;
                }
            }
        }
        renderer->mVisible = visible;
        if (visible) {
            mVisible.push_back(renderer);
        }
    }
}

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
