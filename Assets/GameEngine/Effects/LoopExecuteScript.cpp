/*
 * Repeats an effect by chaining short routines: each one creates a copy, schedules its
 * destruction, adjusts its look and sound, waits one period and starts the next. An optional delay
 * comes before the first round. Since the copy's life and the wait use the same loopTimeLimit, one
 * copy gives way to the next.
 */
#include "Assets/GameEngine/Effects/LoopExecuteScript.h"

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/UUtility/Behaviour/SingletonBehaviourScript.h"
#include "Assets/Scripts/UUtility/Util/UCoroutineUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

using Assets::Scripts::CUtility::Util::CRandomUtil;

void LoopExecuteScript::onStart() {
    if (P_firstDelaySeconds > 0.0f) {
        startRoutine(Assets::Scripts::UUtility::Util::UCoroutineUtil::delayRun(P_firstDelaySeconds,
                                                                               [this] { PlayEffect(); }));
        return;
    }
    PlayEffect();
}

void LoopExecuteScript::PlayEffect() {
    startRoutine(EffectLoop());
}

engine::Routine LoopExecuteScript::EffectLoop() {
    // Checked on each round, so the loop stops if the effect is cleared and needs a new PlayEffect
    // call to resume.
    if (chosenEffect == nullptr) {
        engine::Debug::logWarning("LoopExecuteScript: no effect to loop on " + node().name());
        co_return;
    }
    engine::SceneNode* copy =
        engine::Object::instantiate(chosenEffect, transform().position(), transform().rotation());
    if (copy != nullptr) {
        using Assets::Scripts::UUtility::Behaviour::SingletonBehaviourScript;
        // The destruction is handed to the shared singleton when there is one, and otherwise to
        // the engine's delayed destroy, with the same delay.
        if (SingletonBehaviourScript* delayed = SingletonBehaviourScript::instance.get()) {
            delayed->startCoroutineDelayDestroy(loopTimeLimit, copy);
        } else {
            engine::Object::destroy(copy, loopTimeLimit);
        }
        dress(*copy);
    }
    co_await engine::waitSeconds(loopTimeLimit);
    // This routine ends after starting its successor, so changed settings are read afresh in the
    // next round.
    PlayEffect();
}

void LoopExecuteScript::dress(engine::SceneNode& pCopy) const {
    if (mIsRandomPos) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 eye = camera->transform().position();
            // With the camera at x = 5 the copy lands between -5 and 15. Its height is kept, and
            // without a main camera it stays at this object's position.
            const float x = eye.x + CRandomUtil::getFloat(-kRandomAcross, kRandomAcross);
            const float z = eye.z + CRandomUtil::getFloat(-kRandomAlong, kRandomAlong);
            pCopy.transform().setPosition(engine::Vector3(x, pCopy.transform().position().y, z));
        }
    }
    if (mIsRandomColor) {
        const float r = CRandomUtil::getFloat(0.0f, 1.0f);
        const float g = CRandomUtil::getFloat(0.0f, 1.0f);
        const float b = CRandomUtil::getFloat(0.0f, 1.0f);
        const engine::Color colour(r, g, b, 1.0f);
        // One colour is shared by the copy and its two named children, so the parts match; a
        // missing child or one without particles is skipped.
        for (const engine::SceneNode* part :
             {&pCopy, pCopy.findChild("Flash"), pCopy.findChild("LingerParticles")}) {
            if (part == nullptr) {
                continue;
            }
            if (auto* particles = part->getComponent<engine::ParticleSystem>()) {
                particles->setStartColor(colour);
            }
        }
    }
    if (disableLights) {
        // Just the light on the copy's root is looked up here, not those on its children; the same
        // goes for the sound below.
        if (auto* light = pCopy.getComponent<engine::Light>()) {
            light->setEnabled(false);
        }
    }
    if (disableSound) {
        if (auto* source = pCopy.getComponent<engine::AudioSource>()) {
            source->setEnabled(false);
        }
    }
}
