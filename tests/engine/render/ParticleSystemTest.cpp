/*
 * Checks how many particles are alive after a known number of frames while a system plays, pauses,
 * stops or fires bursts. The fixture fixes the frame at 0.1 s, so at 10 particles a second one is
 * born per frame and the counts can be worked out by hand. The tests step the runtime and then
 * read the count and the state, which are separate: a system that has ended its emission still
 * plays while particles live.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Frames of 0.1 s; systems emitting 10 particles a second that live 1 s.
class ParticleSystemTest : public RenderFixture {
protected:
    ParticleSystemTest() { mRuntime.setFrameTime(0.1); }

    // Returns a stopped, empty system by default. With playOnAwake it is left as it was added, and
    // the caller has to restart it after changing its settings.
    ParticleSystem* system(bool playOnAwake = false) {
        SceneNode* node = SceneNode::create("Effect");
        auto* ps = node->addComponent<ParticleSystem>();
        ps->setPlayOnAwake(playOnAwake);
        if (!playOnAwake) {
            // Added outside a build scope, it played on enable already.
            ps->stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
        ps->setEmissionRate(10.0f);
        ps->setStartLifetime(1.0f);
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayEmitsStopEndsEmissionAndTheParticlesDieOut) {
    ParticleSystem* ps = system();
    mRuntime.step(3);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    mRuntime.step(5);
    EXPECT_EQ(ps->particleCount(), 5);
    // After 15 frames the first five have outlived their 1 s, and the count stays at rate x
    // lifetime = 10.
    mRuntime.step(10);
    EXPECT_EQ(ps->particleCount(), 10) << "as many born as die";

    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Half of the ten particles reach the end of their life in these 0.5 s and none are born.
    mRuntime.step(5);
    EXPECT_EQ(ps->particleCount(), 5);
    mRuntime.step(6);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->play();
    mRuntime.step(2);
    ps->stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseHoldsAndGameTimeDrivesTheSimulation) {
    ParticleSystem* ps = system();
    ps->play();
    mRuntime.step(4);
    ps->pause();
    mRuntime.step(20);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isPaused());
    // Playing after a pause carries on with the four particles it held.
    ps->play();
    Time::setTimeScale(0.0f);
    mRuntime.step(20);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->setUseUnscaledTime(true);
    // With unscaled time the zero time scale no longer matters; 2 s are enough to reach the steady
    // ten.
    mRuntime.step(20);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, BurstsAndAOneShotSystemThatStopsByItself) {
    ParticleSystem* ps = system(true);
    ps->setEmissionRate(0.0f);
    ps->setLoop(false);
    ps->setDuration(1.0f);
    ps->setStartLifetime(2.0f);
    // The values are time, count, cycles and interval: 30 particles at 0 s, then 5 at 0.5 s and 5
    // more at 0.7 s. That gives 30 after one frame, 35 after six and 40 after eight.
    ps->setBursts({{0.0f, 30, 1, 0.0f}, {0.5f, 5, 2, 0.2f}});
    // The system already played when it was added, with other settings; going inactive and active
    // again restarts it with these.
    ps->node().setActive(false);
    ps->node().setActive(true);  // playOnAwake plays on enable
    EXPECT_TRUE(ps->isPlaying());
    mRuntime.step();
    EXPECT_EQ(ps->particleCount(), 30);
    mRuntime.step(5);
    EXPECT_EQ(ps->particleCount(), 35);
    mRuntime.step(2);
    EXPECT_EQ(ps->particleCount(), 40);
    EXPECT_TRUE(ps->isEmitting());
    mRuntime.step(2);
    EXPECT_FALSE(ps->isEmitting()) << "past the duration";
    EXPECT_TRUE(ps->isPlaying()) << "particles still alive";
    // The last burst at 0.7 s dies at 2.7 s, and these frames bring the time to 3 s.
    mRuntime.step(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->setMaxParticles(12);
    // Emitting by hand works on a stopped system, and the limit cuts 50 down to 12.
    ps->emit(50);
    EXPECT_EQ(ps->particleCount(), 12);
    ps->node().setActive(false);
    EXPECT_EQ(ps->particleCount(), 0) << "disabling clears";
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = system();
    auto* child = SceneNode::create("Flash", &parent->node())->addComponent<ParticleSystem>();
    child->setPlayOnAwake(false);
    // The child played as soon as it was added, so it must be stopped before the parent's effect
    // on it can be seen.
    child->stop();
    // The false leaves child systems out; the default used below includes them.
    parent->play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->play();
    EXPECT_TRUE(child->isPlaying());
    parent->stop();
    EXPECT_TRUE(child->isStopped());
    parent->setStartColor(Color::red());
    EXPECT_EQ(parent->startColor(), Color::red());
}

}  // namespace
}  // namespace engine::test
