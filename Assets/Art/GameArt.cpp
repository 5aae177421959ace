#include "Assets/Art/GameArt.h"

#include "Assets/Art/BossPictures.h"
#include "Assets/Art/BossSounds.h"
#include "Assets/Art/CarPictures.h"
#include "Assets/Art/ControlPictures.h"
#include "Assets/Art/EffectPictures.h"
#include "Assets/Art/EndingSounds.h"
#include "Assets/Art/GameMusic.h"
#include "Assets/Art/GameSounds.h"
#include "Assets/Art/GroundPictures.h"
#include "Assets/Art/HudPictures.h"
#include "Assets/Art/ItemPictures.h"
#include "Assets/Art/MenuPictures.h"
#include "Assets/Art/PromptPictures.h"
#include "Assets/Art/ShopPictures.h"
#include "Assets/Art/ShopSounds.h"
#include "Assets/Art/ScreenPictures.h"
#include "Assets/Art/SkyPictures.h"
#include "Assets/Art/StageHudPictures.h"
#include "Assets/Art/SurvivalBossPictures.h"
#include "Assets/Art/SurvivalBossSounds.h"
#include "Assets/Art/TankPictures.h"
#include "Assets/Art/TitlePictures.h"

void GameArt::registerAll() {
    CarPictures::registerAll();
    ItemPictures::registerAll();
    EffectPictures::registerAll();
    BossPictures::registerAll();
    TankPictures::registerAll();
    SurvivalBossPictures::registerAll();
    SkyPictures::registerAll();
    GroundPictures::registerAll();
    ControlPictures::registerAll();
    HudPictures::registerAll();
    StageHudPictures::registerAll();
    PromptPictures::registerAll();
    MenuPictures::registerAll();
    ShopPictures::registerAll();
    ScreenPictures::registerAll();
    TitlePictures::registerAll();
    GameSounds::registerAll();
    BossSounds::registerAll();
    SurvivalBossSounds::registerAll();
    ShopSounds::registerAll();
    EndingSounds::registerAll();
    GameMusic::registerAll();
}
