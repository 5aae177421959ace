/*
 * Answers a share request with the not-available toast and leaves shareMessage unread.
 */
#include "Assets/Scripts/VeltraBaseProject/ShareManager.h"

#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"

void ShareManager::onCreate() {
    instance = this;
}

void ShareManager::share() {
    OutsidePageUtil::showMessage(OutsidePageUtil::kTextShareNotAvailable);
}
