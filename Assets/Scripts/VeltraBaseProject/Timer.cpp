/*
 * Zeroes the count, then lets an endless routine add to it. The manager is looked up again on each
 * pass, so a missing or replaced one only pauses or redirects the count.
 */
#include "Assets/Scripts/VeltraBaseProject/Timer.h"

#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/EndOfFrame.h"
#include "engine/core/Time.h"

void Timer::onCreate() {
    instance = this;
}

void Timer::onStart() {
    timer = 0.0f;
    startRoutine(countTime());
}

engine::Routine Timer::countTime() {
    while (true) {
        co_await engine::endOfFrame();
        const VeltraGameManager* manager = VeltraGameManager::instance.get();
        if (manager != nullptr && manager->gameState == GameState::game) {
            timer += engine::Time::deltaTime();
        }
    }
}
