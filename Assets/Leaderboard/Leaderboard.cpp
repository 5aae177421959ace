#include "Assets/Leaderboard/Leaderboard.h"

#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/services/LeaderboardService.h"

void Leaderboard::onCreate() {
    if (Leaderboard* existing = instance.get(); existing != nullptr && existing != this) {
        engine::Object::destroy(&node());
        return;
    }
    engine::Object::dontDestroyOnLoad(&node());
    instance = this;
    initialize();
    signIn();
}

void Leaderboard::initialize() {
    leaderboardIdToUse = googlePlayLeaderboardID;
}

void Leaderboard::signIn() {
    engine::LeaderboardService* service = engine::LeaderboardService::current();
    if (service == nullptr) {
        isLogged = false;
        return;
    }
    const engine::Ref<Leaderboard> self(this);
    service->signIn([self](bool pSuccess) {
        if (Leaderboard* board = self.get()) {
            board->isLogged = pSuccess;
        }
    });
}

void Leaderboard::reportScore(std::int64_t score) {
    if (engine::LeaderboardService* service = engine::LeaderboardService::current()) {
        service->reportScore(leaderboardIdToUse, score);
    }
}

void Leaderboard::showLeaderboard() {}
