/*
 * Draws the scene once per camera through SDL. draw() first gathers the particle systems and
 * lights, then drawCamera() clips to the camera's rectangle, clears it if asked, collects the
 * renderers it sees into mItems, sorts them and draws them back to front, with the effects on top.
 * Quads go through mBatch, so their order of adding is their order on screen and a change of
 * texture costs a draw call. There is no depth test: what is drawn later covers what came before.
 * Projector turns world points into output pixels for all of this.
 */
#include "engine/sdl/SceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/RichText.h"
#include "engine/sdl/SurfaceFill.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/text/TextStyle.h"

namespace engine {

namespace {

// Caps the pieces of a repeated texture along one axis, so one mesh adds at most 32 x 32 = 1024
// quads.
constexpr int kMaxTiles = 32;

// One hook for the whole process, shared by all drawers and built on first use.
SceneDrawer::TextStyleHook& textStyleHook() {
    static SceneDrawer::TextStyleHook hook;
    return hook;
}

QuadVertex vertex(Vector2 at, const Color32& c, float u, float v) {
    QuadVertex q;
    q.x = at.x;
    q.y = at.y;
    q.r = c.r;
    q.g = c.g;
    q.b = c.b;
    q.a = c.a;
    q.u = u;
    q.v = v;
    return q;
}

Color tintOf(const Renderer& renderer, const Color& color) {
    const auto& material = renderer.sharedMaterial();
    return material ? color * material->color() : color;
}

}  // namespace

// A renderer to draw, with its sort keys.
struct SceneDrawer::Item {
    int layer = 0;
    int order = 0;
    float distance = 0.0f;
    Renderer* renderer = nullptr;
    SpriteRenderer* sprite = nullptr;
};

// World points to pixels of the renderer's viewport (origin top left, y down).
struct SceneDrawer::Projector {
    CameraView view;
    Rect rect;
    float screenHeight = 0.0f;

    // Viewport y runs up and SDL's runs down, hence the subtraction. With an 800 x 600 rect at 0,
    // 0 on a screen 600 high, viewport (0.25, 0.75) lands at pixel (200, 150).
    Vector2 operator()(const Vector3& world) const {
        const Vector3 v = view.worldToViewport(world);
        return {rect.x + v.x * rect.width, screenHeight - (rect.y + v.y * rect.height)};
    }
    // Pixels per world unit at a distance in front of the camera.
    float pixelsPerUnit(float distance) const {
        // Half the height of the view in world units at that distance: an orthographic size of 5
        // in a rect 600 pixels high gives 60 pixels per unit. The lower limit on distance keeps a
        // point at or behind the camera from dividing by zero or turning the result negative.
        const float halfHeight =
            view.orthographic ? view.orthographicSize : view.tanHalfFieldOfView * std::max(distance, 1e-4f);
        return rect.height / (2.0f * halfHeight);
    }
};

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SDL_Surface* target)
    : mRenderer(renderer), mTarget(target), mTextures(renderer), mBatch(renderer) {}

// Defined here because destroying mItems needs the full type of Item, which is completed in this
// source.
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::setTextStyleHook(TextStyleHook hook) {
    textStyleHook() = std::move(hook);
}

SceneDrawer::Stats SceneDrawer::draw(int screenWidth, int screenHeight) {
    (void)screenWidth;
    mStats = Stats{};
    mBatch.resetStats();
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Once per draw is enough, since the lists do not depend on the camera; drawEffects() filters
    // them for each one.
    gatherEffects();
    for (const Camera* camera : cameras) {
        drawCamera(*camera, cameras.size() == 1, screenHeight);
    }
    mStats.cameras = static_cast<int>(cameras.size());
    // Complete at this point because drawCamera() flushes the batch before it lifts its clip.
    mStats.drawCalls = mBatch.drawCalls();
    return mStats;
}

void SceneDrawer::drawCamera(const Camera& camera, bool onlyCamera, int screenHeight) {
    Projector p;
    p.view = camera.view();
    p.rect = camera.pixelRect();
    p.screenHeight = static_cast<float>(screenHeight);
    if (p.rect.width < 1.0f || p.rect.height < 1.0f) {
        return;
    }
    // SDL wants the top edge, so the rect's y and height are both taken from the screen height: a
    // rect at y 0 and 300 high on a 600 pixel screen starts at 300.
    const SDL_Rect clip{static_cast<int>(std::lround(p.rect.x)),
                        static_cast<int>(std::lround(p.screenHeight - p.rect.y - p.rect.height)),
                        static_cast<int>(std::lround(p.rect.width)),
                        static_cast<int>(std::lround(p.rect.height))};
    SDL_RenderSetClipRect(mRenderer, &clip);
    // A skybox camera is cleared to its background colour just like a solid one; with other flags
    // the earlier picture stays.
    if (camera.clearFlags() == Camera::ClearFlags::SolidColor ||
        camera.clearFlags() == Camera::ClearFlags::Skybox) {
        fillOpaque(mRenderer, mTarget, &clip, camera.backgroundColor().withAlpha(1.0f));
    }

    mItems.clear();
    if (RenderRegistry* registry = RenderRegistry::find()) {
        // Remembers the last layer looked up, so a row of renderers on one layer costs a single
        // string search.
        std::string lastLayerName = Renderer::kDefaultSortingLayer;
        int lastLayer = registry->sortingLayerIndex(lastLayerName);
        for (Renderer* renderer : registry->visibleRenderers()) {
            if (!renderer->isActiveAndEnabled() || !camera.drawsLayer(renderer->node().layer())) {
                continue;
            }
            // Visibility was decided against every camera; with several, each checks its own view.
            if (!onlyCamera && !p.view.intersects(renderer->bounds())) {
                continue;
            }
            Item item;
            item.renderer = renderer;
            // SpriteRenderer is final, so comparing exact types finds the same renderers as a
            // dynamic_cast would.
            item.sprite = typeid(*renderer) == typeid(SpriteRenderer) ? static_cast<SpriteRenderer*>(renderer)
                                                                      : nullptr;
            const std::string& layerName = renderer->sortingLayerName();
            if (layerName != lastLayerName) {
                lastLayerName = layerName;
                lastLayer = registry->sortingLayerIndex(layerName);
            }
            item.layer = lastLayer;
            item.order = renderer->sortingOrder();
            // Depth along the view axis of the node's position, not of the centre of its bounds;
            // it serves for sorting and for the pixel size of text.
            item.distance = p.view.toLocal(renderer->transform().position()).z;
            mItems.push_back(item);
        }
    }
    // Layer decides first, then order, then the farther one goes first so that nearer ones cover
    // it. The sort is stable: full ties keep the registry's order and do not swap through sorting.
    std::stable_sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.distance > b.distance;
    });
    for (const Item& item : mItems) {
        drawItem(item, p);
    }
    // Added up over the cameras, so a renderer seen by two of them counts twice.
    mStats.items += static_cast<int>(mItems.size());
    drawEffects(camera, p);
    // Pending quads must be drawn while this camera's clip is still set; lifted first, they could
    // spill over the rest of the output.
    mBatch.flush();
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SceneDrawer::drawItem(const Item& item, const Projector& p) {
    const Transform& t = item.renderer->transform();
    // The origin and two axes are transformed once, and each corner is then a sum and a
    // projection. Local z is taken as 0, so boxes are drawn flat in the node's x/y plane.
    const Vector3 origin = t.transformPoint(Vector3::zero());
    const Vector3 ax = t.transformVector(Vector3::right());
    const Vector3 ay = t.transformVector(Vector3::up());
    const auto at = [&](float x, float y) { return p(origin + ax * x + ay * y); };

    if (item.sprite != nullptr) {
        // Relies on the visible list holding no sprite renderer without a sprite, as the pointer
        // is not checked here.
        const Sprite& sprite = *item.sprite->sprite();
        const TextureCache::Entry& tex = mTextures.entry(sprite.textureName());
        const Vector2 size = sprite.size();
        // The pivot becomes the local origin: size 2 x 1 with pivot (0.5, 0) spans x from -1 to 1
        // and y from 0 to 1.
        float x0 = -sprite.pivot().x * size.x;
        float y0 = -sprite.pivot().y * size.y;
        float x1 = x0 + size.x;
        float y1 = y0 + size.y;
        // Negating both edges mirrors the picture about the pivot, since each edge keeps its
        // texture coordinate: -1 to 3 becomes 1 to -3. SpriteRenderer::localBounds() mirrors the
        // box the same way.
        if (item.sprite->flipX()) {
            x0 = -x0;
            x1 = -x1;
        }
        if (item.sprite->flipY()) {
            y0 = -y0;
            y1 = -y1;
        }
        // Texture rows run from the top; the sprite's rect from the bottom.
        float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
        const Rect& r = sprite.rect();
        // Half a pixel of slack allows for rounding. A rect reaching further, or a texture of
        // unknown size, falls back to the whole texture.
        if (tex.width > 0 && tex.height > 0 && r.xMax() <= static_cast<float>(tex.width) + 0.5f &&
            r.yMax() <= static_cast<float>(tex.height) + 0.5f) {
            // In a 256 x 256 texture the rect at (64, 0) of size 64 x 64 gives u from 0.25 to 0.5
            // and v from 0.75 to 1.
            u0 = r.x / static_cast<float>(tex.width);
            u1 = r.xMax() / static_cast<float>(tex.width);
            v0 = 1.0f - r.yMax() / static_cast<float>(tex.height);
            v1 = 1.0f - r.y / static_cast<float>(tex.height);
        }
        const Color32 c = tintOf(*item.sprite, item.sprite->color());
        const QuadVertex q[4] = {vertex(at(x0, y1), c, u0, v0), vertex(at(x1, y1), c, u1, v0),
                                 vertex(at(x1, y0), c, u1, v1), vertex(at(x0, y0), c, u0, v1)};
        mBatch.addQuad(tex.texture, q);
        return;
    }

    // Renderers of other kinds draw nothing here, though they were counted as items.
    auto* mesh = dynamic_cast<MeshRenderer*>(item.renderer);
    if (mesh == nullptr) {
        return;
    }
    const auto& material = mesh->sharedMaterial();
    // A TextMesh on the node takes over: the text's box is drawn and the mesh box and main texture
    // are not used.
    if (const TextMesh* text = mesh->node().getComponent<TextMesh>()) {
        const float ppu = p.pixelsPerUnit(item.distance) * std::max(ay.magnitude(), 1e-4f);
        TextStyle style;
        style.font = text->font();
        // The font size in pixels the em covers on screen: an em of 1.6 at 50 pixels per unit asks
        // for 80. The limits change only the size rendered at, since the quad follows
        // localBounds() and stretches the picture to fit.
        style.size = std::clamp(static_cast<int>(std::lround(text->em() * ppu)), 4, 256);
        style.alignment = text->alignment();
        // Runs last, after font, size and alignment have been filled in from the text.
        if (const TextStyleHook& hook = textStyleHook()) {
            hook(*text, style);
        }
        TextRenderer* texts = TextRenderer::instance();
        // The copy without tags is made only when an opening bracket occurs. The tags are dropped
        // here, not applied, so the whole text has one style and one tint.
        const bool tagged = text->richText() && text->text().find('<') != std::string::npos;
        const std::string plain = tagged ? stripRichText(text->text()) : std::string();
        const TextTexture tt =
            texts != nullptr ? texts->render(mRenderer, tagged ? plain : text->text(), style) : TextTexture{};
        if (tt.texture == nullptr) {
            return;
        }
        const Bounds box = text->localBounds();
        const Vector3 lo = box.min();
        const Vector3 hi = box.max();
        const Color32 c = tintOf(*mesh, text->color());
        const QuadVertex q[4] = {vertex(at(lo.x, hi.y), c, 0, 0), vertex(at(hi.x, hi.y), c, 1, 0),
                                 vertex(at(hi.x, lo.y), c, 1, 1), vertex(at(lo.x, lo.y), c, 0, 1)};
        // The batch keeps only the pointer, so this texture has to stay alive until the next
        // flush.
        mBatch.addQuad(tt.texture, q);
        return;
    }

    // A quad over the mesh box whose texture coordinates run from offset to offset + scale; the
    // texture repeats, one tile per whole unit of the coordinates.
    const Bounds box = mesh->meshBounds();
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    const Color32 c = material ? Color32(material->color()) : Color32(255, 255, 255, 255);
    const std::string noTexture;
    const std::string& name = material ? material->mainTexture() : noTexture;
    if (name.empty()) {
        const TextureCache::Entry& w = mTextures.white();
        const QuadVertex q[4] = {vertex(at(lo.x, hi.y), c, 0, 0), vertex(at(hi.x, hi.y), c, 1, 0),
                                 vertex(at(hi.x, lo.y), c, 1, 1), vertex(at(lo.x, lo.y), c, 0, 1)};
        mBatch.addQuad(w.texture, q);
        return;
    }
    // A non-empty name means there is a material, which makes the dereferences below valid.
    SDL_Texture* texture = mTextures.get(name);
    const Vector2 offset = material->mainTextureOffset();
    const Vector2 scale = material->mainTextureScale();
    const float su = scale.x;
    const float sv = scale.y;
    // A zero scale would make cuts() divide by zero, and values that are not finite give no usable
    // cuts.
    if (!std::isfinite(su) || !std::isfinite(sv) || su == 0.0f || sv == 0.0f || !std::isfinite(offset.x) ||
        !std::isfinite(offset.y)) {
        return;
    }
    // Along one axis: the cuts at whole coordinates between a and b (a < b or mirrored).
    const auto cuts = [](float a, float b) {
        std::vector<float> out{0.0f};
        const float lo2 = std::min(a, b);
        const float hi2 = std::max(a, b);
        // Starting above the floor leaves out a cut on the lower edge itself. From 0.5 to 2.5 the
        // cuts fall at 1 and 2, giving the fractions 0, 0.25, 0.75 and 1.
        for (float k = std::floor(lo2) + 1.0f; k < hi2 && out.size() < kMaxTiles; k += 1.0f) {
            out.push_back((k - a) / (b - a));
        }
        // With a mirrored axis the fractions come out falling, so they are sorted before the
        // closing 1 is added.
        std::sort(out.begin(), out.end());
        out.push_back(1.0f);
        return out;
    };
    const float ua = offset.x;
    const float ub = offset.x + su;
    const float va = offset.y;
    const float vb = offset.y + sv;
    const std::vector<float> cu = cuts(ua, ub);
    const std::vector<float> cv = cuts(va, vb);
    for (std::size_t i = 0; i + 1 < cu.size(); ++i) {
        const float f0 = cu[i];
        const float f1 = cu[i + 1];
        const float uStart = ua + (ub - ua) * f0;
        const float uEnd = ua + (ub - ua) * f1;
        // The middle of the piece names its tile, because the ends may lie on whole numbers. A
        // mirrored piece from 2 to 1 has its middle at 1.5, so tile 1 and coordinates from 1 to 0;
        // the floor of its start would give tile 2.
        const float cell = std::floor((uStart + uEnd) * 0.5f);
        const float tu0 = uStart - cell;
        const float tu1 = uEnd - cell;
        const float px0 = lo.x + (hi.x - lo.x) * f0;
        const float px1 = lo.x + (hi.x - lo.x) * f1;
        for (std::size_t j = 0; j + 1 < cv.size(); ++j) {
            const float g0 = cv[j];
            const float g1 = cv[j + 1];
            const float vStart = va + (vb - va) * g0;
            const float vEnd = va + (vb - va) * g1;
            const float row = std::floor((vStart + vEnd) * 0.5f);
            // Texture rows from the top: v up the mesh is 1 - t.
            const float tv0 = 1.0f - (vStart - row);
            const float tv1 = 1.0f - (vEnd - row);
            const float py0 = lo.y + (hi.y - lo.y) * g0;
            const float py1 = lo.y + (hi.y - lo.y) * g1;
            const QuadVertex q[4] = {vertex(at(px0, py1), c, tu0, tv1), vertex(at(px1, py1), c, tu1, tv1),
                                     vertex(at(px1, py0), c, tu1, tv0), vertex(at(px0, py0), c, tu0, tv0)};
            mBatch.addQuad(texture, q);
        }
    }
}

void SceneDrawer::gatherEffects() {
    // Particles and lights are not renderers: found on the active nodes in one walk (both classes
    // are final, so the exact type tells them), drawn over the renderers. The walk is kept until the
    // scene changes.
    Runtime* runtime = Runtime::current();
    const std::uint64_t stamp = runtime != nullptr ? runtime->world().structureStamp() : 0;
    // A stamp of 0, as when there is no runtime, never counts as unchanged and forces a new walk.
    // The lists hold plain pointers, so reusing them relies on the stamp changing when nodes or
    // components go away.
    if (stamp != 0 && stamp == mEffectsStamp) {
        return;
    }
    mEffectsStamp = stamp;
    mSystems.clear();
    mLights.clear();
    for (SceneNode* node : SceneNode::allNodes(false)) {
        for (std::size_t i = 0, n = node->componentCount(); i < n; ++i) {
            Component* c = node->component(i);
            if (c == nullptr) {
                continue;
            }
            const std::type_info& type = typeid(*c);
            if (type == typeid(ParticleSystem)) {
                mSystems.push_back(static_cast<ParticleSystem*>(c));
            } else if (type == typeid(Light)) {
                mLights.push_back(static_cast<Light*>(c));
            }
        }
    }
}

void SceneDrawer::drawEffects(const Camera& camera, const Projector& p) {
    // Systems are drawn in the order they were gathered, with no sorting by distance.
    for (const ParticleSystem* system : mSystems) {
        if (!camera.drawsLayer(system->node().layer())) {
            continue;
        }
        for (const ParticleSystem::Particle& particle : system->particles()) {
            const Vector3 local = p.view.toLocal(particle.position);
            // The particle's size is a full width in world units, so half of it is scaled to
            // pixels at the particle's own depth.
            const float half = particle.size * 0.5f * p.pixelsPerUnit(local.z);
            const Vector2 c = p(particle.position);
            // Tests the sides and the near and far planes; the clip rectangle cuts what lies above
            // or below.
            if (half <= 0.0f || c.x + half < p.rect.x || c.x - half > p.rect.xMax() ||
                local.z < p.view.nearClip || local.z > p.view.farClip) {
                continue;
            }
            const Color32 col = particle.color;
            // Built directly in pixels around the projected centre, so a particle always faces the
            // screen and does not turn with its node.
            const QuadVertex q[4] = {
                vertex({c.x - half, c.y - half}, col, 0, 0), vertex({c.x + half, c.y - half}, col, 1, 0),
                vertex({c.x + half, c.y + half}, col, 1, 1), vertex({c.x - half, c.y + half}, col, 0, 1)};
            mBatch.addQuad(mTextures.dot().texture, q);
        }
    }
    for (const Light* light : mLights) {
        // The list can be older than this frame, so the enabled state is asked here each time.
        // Directional lights get no glow.
        if (!light->isActiveAndEnabled() || light->type() == LightType::Directional ||
            !camera.drawsLayer(light->node().layer())) {
            continue;
        }
        const Vector3 at = light->transform().position();
        const Bounds reach(at, Vector3::one() * (light->range() * 2.0f));
        if (!p.view.intersects(reach)) {
            continue;
        }
        const float half = light->range() * p.pixelsPerUnit(p.view.toLocal(at).z);
        const Vector2 c = p(at);
        // Intensity above 1 adds nothing: 3 glows like 1. Below that it dims the colour alone, as
        // alpha is set back to 1 on the next line.
        const Color glow = light->color() * std::min(light->intensity(), 1.0f);
        const Color32 col = Color(glow.r, glow.g, glow.b, 1.0f);
        const QuadVertex q[4] = {
            vertex({c.x - half, c.y - half}, col, 0, 0), vertex({c.x + half, c.y - half}, col, 1, 0),
            vertex({c.x + half, c.y + half}, col, 1, 1), vertex({c.x - half, c.y + half}, col, 0, 1)};
        mBatch.addQuad(mTextures.glow().texture, q);
    }
}

}  // namespace engine
