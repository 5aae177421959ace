#include "Assets/Scripts/AView/Boss/BaseBossScript.h"

namespace Assets::Scripts::AView::Boss {

void BaseBossScript::setDieCoinsAmount(std::int32_t pDieCoinsAmount) {
    mDieCoinsAmount = pDieCoinsAmount;
}

void BaseBossScript::dieExplode() {
    dieExplodeMissile();
}

void BaseBossScript::dieExplodeMissile() {}

}  // namespace Assets::Scripts::AView::Boss
