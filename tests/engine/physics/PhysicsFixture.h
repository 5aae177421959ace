/*
 * Gives the physics tests a quiet runtime, short helpers to build nodes with bodies and colliders,
 * and a log of contact hooks. A test places nodes, adds shapes and recorders, steps mRuntime and
 * reads mLog through count. All recorders of a test write to that one log, so its order is the
 * order of delivery across nodes. The helpers work in the x-z plane, with y left at 0.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

// Writes "Node:Hook:Other" for every contact hook into a shared log; may run an action on a hook.
class ContactRecorder : public Component {
public:
    explicit ContactRecorder(std::vector<std::string>& log) : mLog(log) {}

    std::function<void(ContactRecorder&, const std::string& hook)> onContact;

protected:
    void onTriggerEnter(const TriggerContact& c) override { record("TriggerEnter", *c.node); }
    void onTriggerStay(const TriggerContact& c) override { record("TriggerStay", *c.node); }
    void onTriggerExit(const TriggerContact& c) override { record("TriggerExit", *c.node); }
    void onCollisionEnter(const Collision& c) override { record("CollisionEnter", *c.node); }
    void onCollisionExit(const Collision& c) override { record("CollisionExit", *c.node); }

private:
    void record(const std::string& hook, const SceneNode& other) {
        // Logged before the action runs, so the entry is kept even when the action destroys this
        // node.
        mLog.push_back(node().name() + ":" + hook + ":" + other.name());
        if (onContact) {
            onContact(*this, hook);
        }
    }

    std::vector<std::string>& mLog;
};

class PhysicsTest : public ::testing::Test {
public:
    PhysicsTest() : mRuntime(quiet()) {}

    // Static because the constructor calls it to build mRuntime, before the fixture is complete.
    static RuntimeOptions quiet() {
        RuntimeOptions o;
        o.logToConsole = false;
        o.frameTime = 0.02;  // one fixed step a frame
        return o;
    }

    SceneNode* node(const std::string& name, float x, float z) {
        SceneNode* n = SceneNode::create(name);
        n->transform().setPosition({x, 0.0f, z});
        return n;
    }
    Rigidbody* body(SceneNode* n, bool kinematic = false) {
        auto* rb = n->addComponent<Rigidbody>();
        rb->setIsKinematic(kinematic);
        return rb;
    }
    SphereCollider* circle(SceneNode* n, float radius, bool trigger = false) {
        auto* c = n->addComponent<SphereCollider>();
        c->setRadius(radius);
        c->setIsTrigger(trigger);
        return c;
    }
    // sx and sz are full side lengths, so a box of 2 reaches 1 unit to each side; the height is
    // fixed at 1.
    BoxCollider* box(SceneNode* n, float sx, float sz, bool trigger = false) {
        auto* c = n->addComponent<BoxCollider>();
        c->setSize({sx, 1.0f, sz});
        c->setIsTrigger(trigger);
        return c;
    }
    ContactRecorder* recorder(SceneNode* n) { return n->addComponent<ContactRecorder>(mLog); }

    // Compares whole entries, so a misspelt node or hook name counts 0 and can make a check for
    // absence pass.
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : mLog) {
            n += e == entry ? 1 : 0;
        }
        return n;
    }

    Runtime mRuntime;
    std::vector<std::string> mLog;
};

}  // namespace engine::test
