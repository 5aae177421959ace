/*
 * Keeps a single leaderboard object across scene loads and passes scores between the game and the
 * platform's service. On creation it claims the shared instance, copies the configured identifier
 * and signs in. Reporting and reading both use that copy and look the service up on each call, so
 * without a service a report is dropped and the list comes back empty.
 */
#include "Assets/Leaderboard/Leaderboard.h"

#include <algorithm>
#include <functional>

#include "Assets/Scripts/AView/Panel/PanelRankScript.h"
#include "engine/core/Debug.h"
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
    // The completion may run after this object is gone, so it holds a Ref and checks it before
    // writing isLogged.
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

std::vector<std::int64_t> Leaderboard::topScores(std::size_t pCount) const {
    std::vector<std::int64_t> scores;
    if (const engine::LeaderboardService* service = engine::LeaderboardService::current()) {
        if (const auto best = service->bestScore(leaderboardIdToUse)) {
            scores.push_back(best->score);
        }
        for (const engine::LeaderboardScore& recent : service->recentScores(leaderboardIdToUse)) {
            scores.push_back(recent.score);
        }
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first. A best of 900
    // with recent 500, 900, 700 sorts to 900, 900, 700, 500, shrinks to 900, 700, 500, and with
    // pCount 2 ends as 900, 700.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    // The best is also among the recent reports while it is recent.
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    if (scores.size() > pCount) {
        scores.resize(pCount);
    }
    return scores;
}

void Leaderboard::showLeaderboard() {
    using Assets::Scripts::AView::Panel::PanelRankScript;
    if (PanelRankScript* panel = PanelRankScript::find()) {
        panel->show(topScores(PanelRankScript::kRows));
    } else {
        engine::Debug::logWarning("Leaderboard: no ranking panel in the scene");
    }
}
