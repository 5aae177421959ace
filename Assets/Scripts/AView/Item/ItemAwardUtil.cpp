/*
 * Passes one point gain to two scene singletons, first the spawner of the floating text and then
 * the score. Each is looked up separately, so if one is absent a log line is written and the other
 * still gets its call.
 */
#include "Assets/Scripts/AView/Item/ItemAwardUtil.h"

#include "Assets/Scripts/AView/Item/PlusPointsSpawnerScript.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/Debug.h"

namespace Assets::Scripts::AView::Item {

void ItemAwardUtil::award(int pScore, const engine::Vector3& pPosition) {
    if (PlusPointsSpawnerScript* plus = PlusPointsSpawnerScript::instance.get()) {
        plus->spawnPlusPoints(pScore, pPosition);
    } else {
        engine::Debug::log("ItemAwardUtil.award: no PlusPointsSpawnerScript");
    }
    if (ScoreHandler* score = ScoreHandler::instance.get()) {
        score->increaseScore(pScore);
    } else {
        engine::Debug::log("ItemAwardUtil.award: no ScoreHandler");
    }
}

}  // namespace Assets::Scripts::AView::Item
