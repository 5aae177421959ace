/*
 * Lists the game's pictures and sounds by name with the measure expected of each, so that tests
 * can loop over them instead of naming them one by one. The lists only hold data: a test takes an
 * entry's name, has the engine make the picture or sound, and can compare the result with the
 * numbers beside it. Each list is built on the first call of its function and then shared,
 * unchanged, by the callers. The lists are written out by hand, so a new name is covered only once
 * it has a row here.
 */
#pragma once

#include <vector>

#include "Assets/Art/ArtNames.h"

// One expected picture, filled by position: name, width, height, in pixels. Both sizes are plain
// ints, so swapping them still compiles: {kCarDefault, 96, 160} is an upright car, 96 wide and 160
// tall. The name is a pointer, not a copy, so its text must outlive the list.
struct PictureCase {
    const char* name;
    int width;
    int height;
};

struct SoundCase {
    const char* name;
    float seconds;
};

// Every picture of ArtNames.h with the size its comment states. The titles draw their words with the
// runtime's fonts: make the pictures while a runtime lives.
inline const std::vector<PictureCase>& pictureCases() {
    using namespace ArtNames;
    // The order matters to the art sheet, which places the pictures row by row as they stand here:
    // inserting a row shifts the pictures after it. Nothing removes duplicates, so a name listed
    // twice would be made and drawn twice.
    static const std::vector<PictureCase> cases = {
        {kCarDefault, 96, 160},
        {kCarBlue, 96, 160},
        {kCarTaxi, 96, 160},
        {kCarGreen, 96, 160},
        {kCarPurple, 96, 160},
        {kPoliceBody, 96, 160},
        {kShieldCircle, 256, 256},
        {kCarHeadlights, 160, 192},
        {kTyreMark, 32, 32},
        {kPoliceLightRed, 128, 128},
        {kPoliceLightBlue, 128, 128},
        {kPoint, 96, 96},
        {kShieldBonus, 112, 112},
        {kBall, 80, 80},
        {kBanana, 96, 96},
        {kBananaPeel, 96, 96},
        {kBox, 96, 96},
        {kBoxCrushed, 96, 96},
        {kTrash0, 112, 112},
        {kTrash1, 112, 112},
        {kRoadBomb, 96, 96},
        {kPlusPointsBack, 128, 64},
        {kMissile, 40, 112},
        {kMissileFlame, 40, 64},
        {kExplosion0, 160, 160},
        {kExplosion1, 160, 160},
        {kExplosion2, 160, 160},
        {kExplosion3, 160, 160},
        {kExplosion4, 160, 160},
        {kExplosion5, 160, 160},
        {kSpark, 32, 32},
        {kSmokePuff, 64, 64},
        {kCloud, 256, 160},
        {kCloudWide, 384, 160},
        {kCloudPuff, 224, 224},
        {kBossMissile, 48, 128},
        {kBossBullet, 48, 64},
        {kMuzzleFlash, 80, 96},
        {kFallBomb, 128, 128},
        {kBloodFrame, 176, 32},
        {kBloodFill, 160, 16},
        {kTankBody, 192, 224},
        {kTankTurret, 224, 224},
        {kRocketTankBody, 192, 224},
        {kRocketTankTurret, 176, 176},
        {kTank3Body, 208, 240},
        {kTank3Turret, 240, 240},
        {kFinalTankBody, 240, 272},
        {kFinalTankTurret, 272, 272},
        {kBoostCarNormal0, 128, 288},
        {kBoostCarNormal1, 128, 288},
        {kBoostCarFast0, 128, 288},
        {kBoostCarFast1, 128, 288},
        {kBoostCarFast2, 128, 288},
        {kBoostCarGhost, 128, 224},
        {kHelicopterBody, 256, 256},
        {kHelicopterRotor0, 256, 256},
        {kHelicopterRotor1, 256, 256},
        {kHelicopterRotor2, 256, 256},
        {kHelicopterRotor3, 256, 256},
        {kHelicopterShadow, 256, 256},
        {kHelicopterRocket, 32, 96},
        {kSearchlight, 256, 256},
        {kSkyLaserCalm, 256, 256},
        {kSkyLaserAngry, 256, 256},
        {kSkyLaserReticle, 256, 256},
        {kBomber, 448, 352},
        {kBomberShadow, 448, 352},
        {kGroundTile, 1024, 1024},
        {kSteeringWheel, 256, 256},
        {kArrowLeft, 128, 128},
        {kArrowRight, 128, 128},
        {kHintBubble, 192, 72},
        {kHintTap, 72, 72},
        {kJoystickBase, 192, 192},
        {kJoystickKnob, 96, 96},
        {kHudHeart, 64, 64},
        {kHudHeartEmpty, 64, 64},
        {kHudCarLife, 64, 64},
        {kHudCoin, 64, 64},
        {kHudScore, 64, 64},
        {kHudPanel, 96, 96},
        {kButton, 192, 80},
        {kHudStagePlate, 128, 80},
        {kHudProgressTrack, 128, 32},
        {kHudProgressFill, 128, 32},
        {kHudFlag, 64, 64},
        {kHudTimer, 64, 64},
        {kHudTimerPlate, 128, 80},
        {kHudBannerWarning, 256, 96},
        {kHudBannerClear, 256, 96},
        {kMarkerPolice, 64, 64},
        {kMarkerMissile, 64, 64},
        {kMarkerPoint, 64, 64},
        {kMarkerBonus, 64, 64},
        {kMarkerBoss, 80, 80},
        {kPromptCard, 128, 128},
        {kPromptStars, 320, 72},
        {kPromptButtonPlain, 192, 80},
        {kLikeButton, 192, 80},
        {kLikeThumb, 64, 64},
        {kMenuButtonPlay, 256, 104},
        {kMenuButtonBlue, 192, 80},
        {kMenuButtonRed, 192, 80},
        {kMenuIconPlay, 64, 64},
        {kMenuIconRestart, 64, 64},
        {kMenuIconBoss, 64, 64},
        {kMenuRoundShop, 96, 96},
        {kMenuRoundSoundOn, 96, 96},
        {kMenuRoundSoundOff, 96, 96},
        {kMenuRoundLanguage, 96, 96},
        {kMenuRoundRate, 96, 96},
        {kMenuRoundRank, 96, 96},
        {kMenuRoundQuit, 96, 96},
        {kMenuTrophy, 64, 64},
        {kMenuGlobe, 64, 64},
        {kMenuPanel, 128, 128},
        {kMenuRow, 256, 80},
        {kMenuRadioOff, 48, 48},
        {kMenuRadioOn, 48, 48},
        {kMenuShadeTop, 32, 128},
        {kMenuShadeBottom, 32, 128},
        {kMenuPlayGlow, 256, 128},
        {kMenuTag, 128, 40},
        {kMenuSelectFrame, 128, 128},
        {kTitleEnglish, 512, 256},
        {kTitleChineseTraditional, 512, 256},
        {kTitleChineseSimplified, 512, 256},
        {kTitleJapanese, 512, 256},
    };
    // The reference stays valid until the program ends, since the list is static. Callers can loop
    // over it and ask for its size again without copying it.
    return cases;
}

// Every sound of ArtNames.h with the length its comment states.
inline const std::vector<SoundCase>& soundCases() {
    using namespace ArtNames;
    // Built once, like the picture list. The sound test writes one file per row, named after the
    // sound, so a repeated name would overwrite its own file.
    static const std::vector<SoundCase> cases = {
        {kSoundSiren, 2.0f},      {kSoundCoin, 0.30f},          {kSoundShieldPickup, 0.70f},
        {kSoundShieldHit, 0.40f}, {kSoundShieldBreak, 0.60f},   {kSoundCarHit, 0.50f},
        {kSoundExplosion, 1.20f}, {kSoundMissileLaunch, 0.80f}, {kSoundBananaSkid, 0.90f},
        {kSoundBump, 0.25f},      {kSoundGameOver, 2.0f},       {kSoundMenuButton, 0.12f},
        {kSoundTankFire, 0.70f},  {kSoundTankHit, 0.45f},       {kSoundBoostEngine, 1.0f},
        {kSoundBoostDash, 1.1f},  {kSoundRotor, 1.0f},          {kSoundLaserHum, 1.0f},
        {kSoundLaserAngry, 0.7f}, {kSoundBomberDrone, 2.0f},    {kMusicChase, 12.0f},
    };
    return cases;
}
