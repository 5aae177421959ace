/*
 * Hands the stored address to OutsidePageUtil, which validates it, opens it and reports failure.
 */
#include "Assets/Scripts/VeltraBaseProject/RateManager.h"

#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"

void RateManager::onCreate() {
    instance = this;
}

bool RateManager::rateGame() {
    return OutsidePageUtil::openPage(androidAppStoreUrl, "RateManager.androidAppStoreUrl");
}
