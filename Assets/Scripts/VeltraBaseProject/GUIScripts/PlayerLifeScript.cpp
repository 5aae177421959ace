/*
 * Writes the remaining lives as text and switches a warning image, through references looked up
 * once on creation; a missing one only skips its own part of the update.
 */
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/PlayerLifeScript.h"

#include <string>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Assets::Scripts::UUtility::Util::UGetChildUtil;
using Assets::Scripts::UUtility::Util::UGetUtil;

PlayerLifeScript::PlayerLifeScript(const PlayerLifeScript& other) : engine::Behaviour(other) {}

void PlayerLifeScript::onCreate() {
    instance = this;
    mGameImageLife1 = UGetChildUtil::getChildSceneNode(&node(), "ImageLife1");
    mTextLife = UGetChildUtil::getChildComponent<engine::Text>(&node(), "TextLife");
    mImageBlood = UGetUtil::getParallelComponent<engine::Image>(&node(), "ImageBlood");
}

void PlayerLifeScript::reflashImageLife(std::int32_t pLifeCount) {
    // The warning goes off on every call and comes back only for exactly 1: a step from 1 to 2
    // clears it, and 0 shows "x0" without it.
    if (engine::Image* blood = mImageBlood.get()) {
        blood->setEnabled(false);
    }
    if (engine::Text* text = mTextLife.get()) {
        text->setText("x" + std::to_string(pLifeCount));
    }
    if (pLifeCount == 1) {
        if (engine::Image* blood = mImageBlood.get()) {
            blood->setEnabled(true);
        }
    }
}
