/*
 * Works out rectangles from anchors, pivot and size by asking each parent in turn until a node
 * with a canvas ends the chain, and carries points between node space and screen pixels along that
 * same chain. Position reads go through follow(), which brings the anchored position, the anchors'
 * reference point and the Transform's local position into step, so even a const getter may move
 * the node. The links up the chain are cached against the tree's stamp. Without a node the getters
 * return defaults and the position setter does nothing.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Scale comes before rotation: with scale (2, 1) and a quarter turn about z, (1, 0) becomes (2,
// 0), then (0, 2).
Vector2 rotateScale(const Transform& t, Vector2 p) {
    const Vector3 s = t.localScale();
    const Vector3 v = t.localRotation() * Vector3(p.x * s.x, p.y * s.y, 0.0f);
    return {v.x, v.y};
}

// Undoes rotateScale in the opposite order, rotation first and then scale: (0, 2) goes back to (2,
// 0), then (1, 0). A scale too near zero on either axis has no inverse, so out is left as it was.
bool inverseRotateScale(const Transform& t, Vector2 p, Vector2& out) {
    const Vector3 s = t.localScale();
    if (std::fabs(s.x) < 1e-12f || std::fabs(s.y) < 1e-12f) {
        return false;
    }
    const Vector3 v = Quaternion::inverse(t.localRotation()) * Vector3(p.x, p.y, 0.0f);
    out = {v.x / s.x, v.y / s.y};
    return true;
}

}  // namespace

void RectTransform::refreshLinks() const {
    const std::uint64_t stamp = node().treeStamp();
    // A stamp of 0 never counts as a match: mLinksStamp starts at 0, and the null links it starts
    // with would pass for found ones.
    if (stamp != 0 && stamp == mLinksStamp) {
        return;
    }
    mOwnCanvas = node().getComponent<Canvas>();
    SceneNode* p = node().parent();
    // A node with its own canvas gets no parent rect even when one exists above it, which is what
    // ends the recursion in rect() and both point conversions.
    mParentRect = mOwnCanvas == nullptr && p != nullptr ? p->getComponent<RectTransform>() : nullptr;
    mLinksStamp = stamp;
}

RectTransform* RectTransform::parentRect() const {
    if (!isAttached()) {
        return nullptr;
    }
    refreshLinks();
    return mParentRect;
}

Canvas* RectTransform::ownCanvas() const {
    if (!isAttached()) {
        return nullptr;
    }
    refreshLinks();
    return mOwnCanvas;
}

Canvas* RectTransform::canvas() const {
    return isAttached() ? node().getComponentInParent<Canvas>(true) : nullptr;
}

Rect RectTransform::rect() const {
    if (isAttached()) {
        if (const Canvas* c = ownCanvas()) {
            const Vector2 size = c->size();
            // A canvas is centred on its origin whatever mPivot says; the half-screen shift in
            // localToScreen relies on this.
            return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        }
    }
    Vector2 size = mSizeDelta;
    if (const RectTransform* p = parentRect()) {
        // The anchors' span adds a share of the parent's size. With a parent of 800 x 600, anchors
        // (0, 0) to (1, 0.5) and a size delta of (-20, 10), the size is 780 x 310.
        size += Vector2::scale(p->rect().size(), mAnchorMax - mAnchorMin);
    }
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRect();
    if (p == nullptr) {
        return {};
    }
    const Rect pr = p->rect();
    const Vector2 anchorMinPos = pr.position() + Vector2::scale(pr.size(), mAnchorMin);
    const Vector2 anchorMaxPos = pr.position() + Vector2::scale(pr.size(), mAnchorMax);
    // The pivot picks a point between the two anchors. In a centred 800 x 600 parent, anchors (0,
    // 0) to (1, 0.5) lie at (-400, -300) and (400, 0), so a middle pivot gives (0, -150).
    return anchorMinPos + Vector2::scale(anchorMaxPos - anchorMinPos, mPivot);
}

// A difference between the Transform and mPlaced means other code moved the node, and that move is
// measured from the old reference, under which it was placed. With reference 50 and anchored 10
// the node is placed at 60; moved to 75 its anchored value becomes 25, and a new reference of 80
// then puts it at 105.
void RectTransform::follow() const {
    if (!isAttached()) {
        return;
    }
    const Vector2 reference = anchorReference();
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    if (!mFollowing) {
        // The node's local x, y so far become its anchored position.
        mFollowing = true;
        mLastReference = {};
        mAnchored = {p.x, p.y};
    } else if (p.x != mPlaced.x || p.y != mPlaced.y) {
        // Moved since it was placed: the anchored position is its new place from the reference.
        mAnchored = Vector2(p.x, p.y) - mLastReference;
    }
    // The place is made afresh from the anchored position, never by adding the reference's moves up,
    // so that it comes out the same however often the layout was read (a replay that draws fewer
    // frames lays out as the session did).
    mPlaced = mAnchored + reference;
    mLastReference = reference;
    // Written only on a real difference, so repeated reads leave the Transform alone. The local z
    // is kept.
    if (mPlaced.x != p.x || mPlaced.y != p.y) {
        t.setLocalPosition({mPlaced.x, mPlaced.y, p.z});
    }
}

Vector2 RectTransform::anchoredPosition() const {
    if (!isAttached()) {
        return {};
    }
    follow();
    return mAnchored;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    if (!isAttached()) {
        return;
    }
    // Brings mLastReference up to date with the parent's present size before the new place is
    // built on it.
    follow();
    Transform& t = transform();
    mAnchored = v;
    mPlaced = mLastReference + v;
    t.setLocalPosition({mPlaced.x, mPlaced.y, t.localPosition().z});
}

void RectTransform::setAnchorMin(Vector2 v) {
    follow();
    mAnchorMin = v;
    // Shifts the node to the new reference at once. In a centred parent 800 wide, moving anchor
    // min x from 0.5 to 0 with a middle pivot takes the reference from 0 to -200, and rect() also
    // grows by 400.
    follow();
}

void RectTransform::setAnchorMax(Vector2 v) {
    follow();
    mAnchorMax = v;
    follow();
}

void RectTransform::setPivot(Vector2 v) {
    follow();
    mPivot = v;
    // When both anchors coincide the reference does not depend on the pivot, so the node stays and
    // its rectangle shifts about it: a width of 100 starts at 0 instead of -50 when pivot x goes
    // from 0.5 to 0.
    follow();
}

Vector2 RectTransform::localPivotPosition() const {
    if (!isAttached()) {
        return {};
    }
    follow();
    const Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

Rect RectTransform::rectInParent() const {
    const Rect r = rect();
    return {r.position() + localPivotPosition(), r.size()};
}

bool RectTransform::localToScreen(Vector2 local, Vector2& screen) const {
    Vector2 p = local;
    for (const RectTransform* r = this; r != nullptr;) {
        if (const Canvas* c = r->ownCanvas()) {
            const float s = c->scaleFactor();
            // The canvas's origin is the middle of the screen: at scale 2 on 1920 x 1080, canvas
            // point (100, 0) lands on (1160, 540). The canvas node's own Transform is not applied.
            screen =
                p * s +
                Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f;
            return true;
        }
        p = r->localPivotPosition() + rotateScale(r->node().transform(), p);
        const RectTransform* parent = r->parentRect();
        if (parent == nullptr) {
            return false;
        }
        r = parent;
    }
    return false;
}

bool RectTransform::screenToLocal(Vector2 screen, Vector2& local) const {
    std::vector<const RectTransform*> chain;
    const Canvas* c = nullptr;
    for (const RectTransform* r = this; r != nullptr; r = r->parentRect()) {
        if ((c = r->ownCanvas()) != nullptr) {
            break;
        }
        chain.push_back(r);
    }
    if (c == nullptr) {
        return false;
    }
    const float s = c->scaleFactor();
    if (s <= 0.0f) {
        return false;
    }
    Vector2 p =
        (screen - Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f) /
        s;
    // The chain was gathered from this node upwards, so it is undone from the outermost node
    // inwards; each step needs the point in its parent's space. On failure local stays unwritten.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!inverseRotateScale((*it)->node().transform(), p - (*it)->localPivotPosition(), p)) {
            return false;
        }
    }
    local = p;
    return true;
}

std::array<Vector3, 4> RectTransform::getWorldCorners() const {
    const Rect r = rect();
    const std::array<Vector2, 4> local = {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()),
                                          Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())};
    std::array<Vector3, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Seeded with the local corner, so that without a canvas, when localToScreen fails, the
        // corners come out in the node's own space.
        Vector2 s = local[i];
        localToScreen(local[i], s);
        out[i] = Vector3(s.x, s.y, 0.0f);
    }
    return out;
}

bool RectTransform::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       Vector2& localPoint) {
    return rect.screenToLocal(screenPoint, localPoint);
}

bool RectTransform::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!rect.screenToLocal(screenPoint, local)) {
        return false;
    }
    const Rect r = rect.rect();
    // All four edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
