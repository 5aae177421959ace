#include <cstring>

#include "engine/core/Object.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::test {
namespace {

// A pile-up: a row of circles driven into a row of boxes, many contacts in one step.
class PileUpTest : public PhysicsTest {
protected:
    std::vector<SceneNode*> pileUp() {
        std::vector<SceneNode*> nodes;
        for (int i = 0; i < 12; ++i) {
            SceneNode* a = node("C" + std::to_string(i), -3.0f, static_cast<float>(i) * 0.9f);
            body(a)->setVelocity({6.0f, 0.0f, 0.5f * static_cast<float>(i % 3) - 0.5f});
            circle(a, 0.5f);
            recorder(a);
            nodes.push_back(a);
            SceneNode* b = node("B" + std::to_string(i), 1.0f, static_cast<float>(i) * 0.85f);
            body(b);
            box(b, 0.8f, 0.8f);
            recorder(b);
            nodes.push_back(b);
        }
        return nodes;
    }
    // The contact log and every body's position, bit for bit.
    std::string outcome(const std::vector<SceneNode*>& nodes) {
        mRuntime.step(60);
        std::string out;
        for (const std::string& entry : mLog) {
            out += entry + ";";
        }
        for (const SceneNode* n : nodes) {
            const Vector3 p = n->transform().position();
            std::uint32_t bits[2];
            std::memcpy(&bits[0], &p.x, 4);
            std::memcpy(&bits[1], &p.z, 4);
            out += std::to_string(bits[0]) + "," + std::to_string(bits[1]) + ";";
        }
        return out;
    }
};

TEST_F(PileUpTest, AWorldEmptiedOfItsBodiesStepsAsAFreshOne) {
    const std::string fresh = outcome(pileUp());
    for (SceneNode* n : SceneNode::allNodes()) {
        Object::destroy(n);
    }
    mRuntime.step();
    // Bodies made and destroyed out of order scramble what the world would reuse.
    std::vector<SceneNode*> others;
    for (int i = 0; i < 40; ++i) {
        SceneNode* n = node("Other", static_cast<float>(i % 7) * 3.0f, static_cast<float>(i / 7) * 3.0f);
        body(n);
        circle(n, 0.4f);
        others.push_back(n);
    }
    mRuntime.step(5);
    for (std::size_t i = 0; i < others.size(); ++i) {
        Object::destroy(others[(i * 17) % others.size()]);
    }
    mRuntime.step();
    mLog.clear();
    EXPECT_EQ(outcome(pileUp()), fresh);
}

}  // namespace
}  // namespace engine::test
