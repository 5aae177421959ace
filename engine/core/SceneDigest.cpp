/*
 * Folds the simulated state into one 64-bit number, for comparing two runs. sceneDigest feeds in
 * the clock, then walks each loaded scene's roots, and addNode recurses through the children. The
 * hash depends on order, so the sequence of calls is part of the result: moving or adding a field
 * changes every digest.
 */
#include "engine/core/SceneDigest.h"

#include <cstring>
#include <string_view>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"

namespace engine {

namespace {

// FNV-1a, 64 bits.
class Digest {
public:
    void bytes(const void* pData, std::size_t pSize) {
        const auto* p = static_cast<const unsigned char*>(pData);
        for (std::size_t i = 0; i < pSize; ++i) {
            // XOR first, then multiply, as FNV-1a demands; the unsigned product wraps modulo 2^64
            // by design.
            mValue = (mValue ^ p[i]) * 0x100000001b3ULL;
        }
    }
    template <class T>
    void value(const T& pValue) {
        // Hashes the raw object bytes, so T must have no padding. Floats compare by bits: 0.0 and
        // -0.0 give different digests.
        bytes(&pValue, sizeof pValue);
    }
    void text(std::string_view pText) {
        // The length goes first to keep neighbouring texts apart; otherwise "ab" then "c" would
        // hash like "a" then "bc".
        value(pText.size());
        bytes(pText.data(), pText.size());
    }
    void vector(const Vector3& v) {
        value(v.x);
        value(v.y);
        value(v.z);
    }
    std::uint64_t result() const { return mValue; }

private:
    std::uint64_t mValue = 0xcbf29ce484222325ULL;
};

void addNode(Digest& digest, const SceneNode& node) {
    digest.text(node.name());
    digest.text(node.tag());
    digest.value(node.activeSelf());
    const Transform& t = node.transform();
    digest.vector(t.localPosition());
    const Quaternion& q = t.localRotation();
    digest.value(q.x);
    digest.value(q.y);
    digest.value(q.z);
    digest.value(q.w);
    digest.vector(t.localScale());
    for (std::size_t i = 0; i < node.componentCount(); ++i) {
        const Component* c = node.component(i);
        // Dereferencing gives the dynamic type. Its name is chosen by the compiler, so digests are
        // comparable only between builds that name types alike.
        digest.text(typeid(*c).name());
        const auto* behaviour = dynamic_cast<const Behaviour*>(c);
        // A component that is not a Behaviour has no enabled flag and counts as enabled.
        digest.value(behaviour == nullptr || behaviour->enabled());
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        addNode(digest, *node.child(i));
    }
}

}  // namespace

std::uint64_t sceneDigest() {
    const Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return 0;
    }
    Digest digest;
    const FrameClock& clock = runtime->clock();
    digest.value(clock.frameCount());
    digest.value(clock.time());
    digest.value(clock.timeScale());
    for (std::size_t s = 0; s < SceneManager::sceneCount(); ++s) {
        const Scene* scene = SceneManager::sceneAt(s);
        for (std::size_t r = 0; r < scene->rootCount(); ++r) {
            addNode(digest, *scene->root(r));
        }
    }
    return digest.result();
}

}  // namespace engine
