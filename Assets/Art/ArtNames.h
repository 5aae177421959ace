#pragma once

// Names of the game's generated pictures and sounds (GameArt::registerAll registers a generator for
// each). A file under Assets/Resources with the same name wins over the generator.
//
// Pictures are drawn for kWorldPixelsPerUnit: a 96 x 160 car is 0.96 x 1.6 world units. Vehicles and
// missiles point their nose to the picture's top; sprites lie on the ground turned 90 degrees about x.
// Pivots are the centre unless stated. Tints: pictures marked "white" are drawn light so that the
// renderer's colour tints them; the others are drawn in their own colours (use white).
namespace ArtNames {

inline constexpr float kWorldPixelsPerUnit = 100.0f;

// --- Cars -------------------------------------------------------------------------------------
inline constexpr const char* kCarDefault = "ThisGame/Car/Default";  // 96 x 160, red sports car, nose up
inline constexpr const char* kCarBlue = "ThisGame/Car/Blue";        // 96 x 160, blue coupe with white stripes
inline constexpr const char* kCarTaxi = "ThisGame/Car/Taxi";        // 96 x 160, yellow cab with roof sign
inline constexpr const char* kCarGreen =
    "ThisGame/Car/Green";  // 96 x 160, green muscle car, black bonnet stripes
inline constexpr const char* kCarPurple = "ThisGame/Car/Purple";  // 96 x 160, purple racer with a rear wing
inline constexpr const char* kCarOrange =
    "ThisGame/Car/Orange";  // 96 x 160, orange rally hatch, white bonnet band, spot lamps, roof rack
inline constexpr const char* kCarBlackViper =
    "ThisGame/Car/BlackViper";  // 96 x 160, black supercar, twin red stripes, bonnet vents, spoiler
// Every look the shop may offer, the default first.
inline constexpr const char* kCarLooks[] = {kCarDefault, kCarBlue,   kCarTaxi,      kCarGreen,
                                            kCarPurple,  kCarOrange, kCarBlackViper};
inline constexpr int kCarLookCount = 7;
// The same looks drawn half as fine again for the shop's showroom, 144 x 240, in the order of
// kCarLooks.
inline constexpr const char* kShowroomCarDefault = "ThisGame/Shop/CarDefault";
inline constexpr const char* kShowroomCarBlue = "ThisGame/Shop/CarBlue";
inline constexpr const char* kShowroomCarTaxi = "ThisGame/Shop/CarTaxi";
inline constexpr const char* kShowroomCarGreen = "ThisGame/Shop/CarGreen";
inline constexpr const char* kShowroomCarPurple = "ThisGame/Shop/CarPurple";
inline constexpr const char* kShowroomCarOrange = "ThisGame/Shop/CarOrange";
inline constexpr const char* kShowroomCarBlackViper = "ThisGame/Shop/CarBlackViper";
inline constexpr const char* kShowroomCars[] = {kShowroomCarDefault,   kShowroomCarBlue,   kShowroomCarTaxi,
                                                kShowroomCarGreen,     kShowroomCarPurple, kShowroomCarOrange,
                                                kShowroomCarBlackViper};
inline constexpr const char* kShieldCircle =
    "ThisGame/Car/Shield";  // 256 x 256, cyan bubble ring, centred on the car
inline constexpr const char* kCarHeadlights =
    "ThisGame/Car/Headlights";  // 160 x 192, two light cones,
                                // pivot bottom centre (0.5, 0): at the nose
inline constexpr const char* kTyreMark =
    "ThisGame/Car/TyreMark";  // 32 x 32, soft dark dot for the tyre-mark trail

// --- Police -----------------------------------------------------------------------------------
inline constexpr const char* kPoliceBody =
    "ThisGame/Police/Body";  // 96 x 160, black and white police car, nose up
inline constexpr const char* kPoliceLightRed =
    "ThisGame/Police/LightRed";  // 128 x 128, red glow (additive look)
inline constexpr const char* kPoliceLightBlue = "ThisGame/Police/LightBlue";  // 128 x 128, blue glow
// The roof bar halves lie at local (-0.2, +0.15) red and (+0.2, +0.15) blue units of the body.

// --- Pickups and road items -------------------------------------------------------------------
inline constexpr const char* kPoint = "ThisGame/Item/Point";  // 96 x 96, gold coin with a star
inline constexpr const char* kShieldBonus =
    "ThisGame/Item/ShieldBonus";                                // 112 x 112, blue shield badge in a glow
inline constexpr const char* kBall = "ThisGame/Item/Ball";      // 80 x 80, red and white beach ball
inline constexpr const char* kBanana = "ThisGame/Item/Banana";  // 96 x 96, yellow banana (sprite on)
inline constexpr const char* kBananaPeel = "ThisGame/Item/BananaPeel";  // 96 x 96, squashed peel (sprite off)
inline constexpr const char* kBox = "ThisGame/Item/Box";  // 96 x 96, taped cardboard box (sprite on)
inline constexpr const char* kBoxCrushed = "ThisGame/Item/BoxCrushed";  // 96 x 96, flattened box (sprite off)
inline constexpr const char* kTrash0 =
    "ThisGame/Item/Trash0";  // 112 x 112, green trash can, lid on (index 0)
inline constexpr const char* kTrash1 =
    "ThisGame/Item/Trash1";  // 112 x 112, can knocked over, rubbish spilt (index 1)
inline constexpr const char* kTrashSprites[] = {kTrash0, kTrash1};
inline constexpr const char* kRoadBomb = "ThisGame/Item/Bomb";  // 96 x 96, black bomb with a lit fuse
inline constexpr const char* kPlusPointsBack =
    "ThisGame/Item/PlusBack";  // 128 x 64, soft dark glow behind a "+N" text

// --- Missiles and effects ---------------------------------------------------------------------
inline constexpr const char* kMissile = "ThisGame/Missile/Body";  // 40 x 112, missile, nose up
inline constexpr const char* kMissileFlame =
    "ThisGame/Missile/Flame";  // 40 x 64, exhaust flame, pivot top centre (0.5, 1)
inline constexpr const char* kExplosion0 = "ThisGame/Effect/Explosion0";  // 160 x 160, flash (frame 0)
inline constexpr const char* kExplosion1 = "ThisGame/Effect/Explosion1";  // 160 x 160, fireball
inline constexpr const char* kExplosion2 = "ThisGame/Effect/Explosion2";  // 160 x 160, fireball breaking up
inline constexpr const char* kExplosion3 = "ThisGame/Effect/Explosion3";  // 160 x 160, fire and smoke
inline constexpr const char* kExplosion4 = "ThisGame/Effect/Explosion4";  // 160 x 160, smoke ring
inline constexpr const char* kExplosion5 =
    "ThisGame/Effect/Explosion5";  // 160 x 160, fading smoke (last frame)
inline constexpr const char* kExplosionFrames[] = {kExplosion0, kExplosion1, kExplosion2,
                                                   kExplosion3, kExplosion4, kExplosion5};
inline constexpr int kExplosionFrameCount = 6;
inline constexpr const char* kSpark = "ThisGame/Effect/Spark";  // 32 x 32, white-hot spark (white: tint it)
inline constexpr const char* kSmokePuff =
    "ThisGame/Effect/Smoke";  // 64 x 64, grey smoke puff (light: tint it)
// Clouds seen from above: white tops with their shadow below and to the right.
inline constexpr const char* kCloud = "ThisGame/Effect/Cloud";          // 256 x 160, a small heap
inline constexpr const char* kCloudWide = "ThisGame/Effect/CloudWide";  // 384 x 160, a long thin bank
inline constexpr const char* kCloudPuff = "ThisGame/Effect/CloudPuff";  // 224 x 224, a round heap
inline constexpr const char* kCloudSprites[] = {kCloud, kCloudWide, kCloudPuff};

// --- Bosses (seen from above, front toward the picture's top) ------------------------------------
inline constexpr const char* kBossMissile =
    "ThisGame/Boss/Missile";  // 48 x 128, dark boss missile with hazard bands, nose up
inline constexpr const char* kBossBullet =
    "ThisGame/Boss/Bullet";  // 48 x 64, glowing shell at (24, 20) with its tracer trailing down
inline constexpr const char* kMuzzleFlash =
    "ThisGame/Boss/MuzzleFlash";  // 80 x 96, star of fire, pivot bottom centre (0.5, 0): at the muzzle
inline constexpr const char* kFallBomb =
    "ThisGame/Boss/FallBomb";  // 128 x 128, finned bomb from above, light grey (tinted red when armed)
inline constexpr const char* kBloodFrame =
    "ThisGame/Boss/BloodFrame";  // 176 x 32, dark rounded frame of a boss's blood bar
inline constexpr const char* kBloodFill =
    "ThisGame/Boss/BloodFill";  // 160 x 16, red fill, pivot left centre (0, 0.5), scaled across
// The tanks: a hull that never turns and a turret over its centre, gun toward the picture's top,
// pivot at the turret ring (the picture's centre). The muzzles, in pixels from the ring (x right, y
// up): one gun (0, 102); rocket launcher (0, 70); three guns (0, 108), (+-44.1, 93.8); final tank
// (0, 124), (+-50.2, 105.2), missile rail behind (0, -114).
inline constexpr const char* kTankBody = "ThisGame/Boss/TankBody";              // 192 x 224, olive camouflage
inline constexpr const char* kTankTurret = "ThisGame/Boss/TankTurret";          // 176 x 176, one long gun
inline constexpr const char* kRocketTankBody = "ThisGame/Boss/RocketTankBody";  // 192 x 224, desert
inline constexpr const char* kRocketTankTurret =
    "ThisGame/Boss/RocketTankTurret";  // 176 x 176, box launcher of six rockets
inline constexpr const char* kTank3Body = "ThisGame/Boss/Tank3Body";  // 208 x 240, steel-blue plates
inline constexpr const char* kTank3Turret =
    "ThisGame/Boss/Tank3Turret";  // 240 x 240, three guns fanned at 0, +17 and -17 degrees
inline constexpr const char* kFinalTankBody =
    "ThisGame/Boss/FinalTankBody";  // 240 x 272, black armour, red seams, spiked tracks
inline constexpr const char* kFinalTankTurret =
    "ThisGame/Boss/FinalTankTurret";  // 272 x 272, three fanned guns ahead, a missile rail behind

// The survival bosses. The boost car's frames share one layout: the car's centre at (64, 112) of
// the picture, so the pivot is (0.5, 0.611); below the car, room for its exhaust flames.
inline constexpr const char* kBoostCarNormal0 =
    "ThisGame/Boss/BoostCarNormal0";  // 128 x 288, black muscle car with a chrome blower, exhausts glowing
inline constexpr const char* kBoostCarNormal1 =
    "ThisGame/Boss/BoostCarNormal1";  // 128 x 288, the same, exhausts flickering
inline constexpr const char* kBoostCarFast0 =
    "ThisGame/Boss/BoostCarFast0";  // 128 x 288, the same with long nitro flames, lamps blazing
inline constexpr const char* kBoostCarFast1 = "ThisGame/Boss/BoostCarFast1";  // 128 x 288, flames longer
inline constexpr const char* kBoostCarFast2 = "ThisGame/Boss/BoostCarFast2";  // 128 x 288, flames shorter
inline constexpr const char* kBoostCarNormalFrames[] = {kBoostCarNormal0, kBoostCarNormal1};
inline constexpr const char* kBoostCarFastFrames[] = {kBoostCarFast0, kBoostCarFast1, kBoostCarFast2};
inline constexpr const char* kBoostCarGhost =
    "ThisGame/Boss/BoostCarGhost";  // 128 x 224, red-orange speed blur of the car (the dash trail)
// The helicopter: body, rotor and shadow share one centre, the rotor hub at the picture's centre.
inline constexpr const char* kHelicopterBody =
    "ThisGame/Boss/HelicopterBody";  // 256 x 256, olive gunship, rocket pods on stub wings, nose up
inline constexpr const char* kHelicopterRotor0 =
    "ThisGame/Boss/HelicopterRotor0";  // 256 x 256, four blurred blades (frames turn them 22.5 degrees each)
inline constexpr const char* kHelicopterRotor1 = "ThisGame/Boss/HelicopterRotor1";  // 256 x 256
inline constexpr const char* kHelicopterRotor2 = "ThisGame/Boss/HelicopterRotor2";  // 256 x 256
inline constexpr const char* kHelicopterRotor3 = "ThisGame/Boss/HelicopterRotor3";  // 256 x 256
inline constexpr const char* kHelicopterRotorFrames[] = {kHelicopterRotor0, kHelicopterRotor1,
                                                         kHelicopterRotor2, kHelicopterRotor3};
inline constexpr const char* kHelicopterShadow =
    "ThisGame/Boss/HelicopterShadow";  // 256 x 256, the gunship's shadow with its rotor disc
inline constexpr const char* kHelicopterRocket =
    "ThisGame/Boss/HelicopterRocket";  // 32 x 96, white rocket with an orange nose, nose up
inline constexpr const char* kSearchlight =
    "ThisGame/Boss/Searchlight";  // 256 x 256, soft pool of white light with a brighter rim
// The sky laser: pictures 0 and 1 of its sprite, and the ring about them.
inline constexpr const char* kSkyLaserCalm =
    "ThisGame/Boss/SkyLaserCalm";  // 256 x 256, cyan beam of light striking the ground
inline constexpr const char* kSkyLaserAngry =
    "ThisGame/Boss/SkyLaserAngry";  // 256 x 256, red-violet beam, larger, crackling with arcs
inline constexpr const char* kSkyLaserSprites[] = {kSkyLaserCalm, kSkyLaserAngry};
inline constexpr const char* kSkyLaserReticle =
    "ThisGame/Boss/SkyLaserReticle";  // 256 x 256, targeting ring with four brackets (white)
inline constexpr const char* kBomber =
    "ThisGame/Boss/Bomber";  // 448 x 352, four-engine jet bomber, nose up, wing roots at the centre
inline constexpr const char* kBomberShadow = "ThisGame/Boss/BomberShadow";  // 448 x 352, the bomber's shadow

// --- Ground -----------------------------------------------------------------------------------
// One repeating tile of the endless field: asphalt plaza, painted markings, grass beds, manholes.
// Seamless on all four sides.
inline constexpr const char* kGroundTile = "ThisGame/Ground/Tile";  // 1024 x 1024

// --- Controls (interface, canvas pixels of a 540 x 960 canvas) --------------------------------
inline constexpr const char* kSteeringWheel = "ThisGame/UI/SteeringWheel";  // 256 x 256, wheel, top marked
inline constexpr const char* kArrowLeft = "ThisGame/UI/ArrowLeft";    // 128 x 128, round button, arrow left
inline constexpr const char* kArrowRight = "ThisGame/UI/ArrowRight";  // 128 x 128, round button, arrow right
inline constexpr const char* kHintBubble =
    "ThisGame/UI/HintBubble";                                   // 192 x 72, rounded hint panel (9-slice 24)
inline constexpr const char* kHintTap = "ThisGame/UI/HintTap";  // 72 x 72, finger tapping
inline constexpr const char* kJoystickBase =
    "ThisGame/UI/JoystickBase";  // 192 x 192, ring, pointer mark on +x (right)
inline constexpr const char* kJoystickKnob = "ThisGame/UI/JoystickKnob";  // 96 x 96, knob

// --- HUD --------------------------------------------------------------------------------------
inline constexpr const char* kHudHeart = "ThisGame/UI/Heart";  // 64 x 64, red heart (a life)
inline constexpr const char* kHudHeartEmpty =
    "ThisGame/UI/HeartEmpty";  // 64 x 64, grey outline heart (a lost life)
inline constexpr const char* kHudCarLife = "ThisGame/UI/CarLife";  // 64 x 64, small car icon
inline constexpr const char* kHudCoin = "ThisGame/UI/Coin";        // 64 x 64, coin icon (special points)
inline constexpr const char* kHudScore = "ThisGame/UI/Score";      // 64 x 64, gold star (score)
inline constexpr const char* kHudPanel = "ThisGame/UI/Panel";      // 96 x 96, dark glass panel (9-slice 24)
inline constexpr const char* kButton = "ThisGame/UI/Button";       // 192 x 80, orange button (9-slice 28)
// The stage driver's pictures.
inline constexpr const char* kHudStagePlate =
    "ThisGame/UI/StagePlate";  // 128 x 80, red-orange stage badge (9-slice 28)
inline constexpr const char* kHudProgressTrack =
    "ThisGame/UI/ProgressTrack";  // 128 x 32, dark groove of the stage progress (9-slice 14)
inline constexpr const char* kHudProgressFill =
    "ThisGame/UI/ProgressFill";                                // 128 x 32, amber progress fill (9-slice 14)
inline constexpr const char* kHudFlag = "ThisGame/UI/Flag";    // 64 x 64, chequered flag (the boss ahead)
inline constexpr const char* kHudTimer = "ThisGame/UI/Timer";  // 64 x 64, stopwatch (survival countdown)
inline constexpr const char* kHudTimerPlate =
    "ThisGame/UI/TimerPlate";  // 128 x 80, dark pill with a red rim (9-slice 30)
inline constexpr const char* kHudBannerWarning =
    "ThisGame/UI/BannerWarning";  // 256 x 96, red ribbon, hazard-striped ends (ends 48 px unstretched)
inline constexpr const char* kHudBannerClear =
    "ThisGame/UI/BannerClear";  // 256 x 96, gold ribbon, a star on each end (ends 48 px unstretched)

// --- Menus (main menu, language screen) --------------------------------------------------------
inline constexpr const char* kMenuButtonPlay =
    "ThisGame/Menu/ButtonPlay";  // 256 x 104, green pill (9-slice 40)
inline constexpr const char* kMenuButtonBlue =
    "ThisGame/Menu/ButtonBlue";                                           // 192 x 80, blue pill (9-slice 28)
inline constexpr const char* kMenuButtonRed = "ThisGame/Menu/ButtonRed";  // 192 x 80, red pill (9-slice 28)
inline constexpr const char* kMenuIconPlay = "ThisGame/Menu/IconPlay";  // 64 x 64, white play sign in a ring
inline constexpr const char* kMenuIconRestart = "ThisGame/Menu/IconRestart";  // 64 x 64, white circular arrow
inline constexpr const char* kMenuIconBoss = "ThisGame/Menu/IconBoss";        // 64 x 64, white skull
// Round buttons, 96 x 96: a dark glass disc with a coloured rim and the icon.
inline constexpr const char* kMenuRoundShop = "ThisGame/Menu/RoundShop";          // shopping cart
inline constexpr const char* kMenuRoundSoundOn = "ThisGame/Menu/RoundSoundOn";    // speaker with waves
inline constexpr const char* kMenuRoundSoundOff = "ThisGame/Menu/RoundSoundOff";  // grey speaker, red cross
inline constexpr const char* kMenuRoundLanguage = "ThisGame/Menu/RoundLanguage";  // globe
inline constexpr const char* kMenuRoundRate = "ThisGame/Menu/RoundRate";          // gold star
inline constexpr const char* kMenuRoundRank = "ThisGame/Menu/RoundRank";          // gold cup
inline constexpr const char* kMenuRoundQuit = "ThisGame/Menu/RoundQuit";          // power sign
inline constexpr const char* kMenuTrophy = "ThisGame/Menu/Trophy";  // 64 x 64, gold cup (best score)
inline constexpr const char* kMenuGlobe = "ThisGame/Menu/Globe";    // 64 x 64, globe (language title)
inline constexpr const char* kMenuPanel =
    "ThisGame/Menu/Panel";  // 128 x 128, navy glass panel, light rim, gold inner line (9-slice 40)
inline constexpr const char* kMenuRow = "ThisGame/Menu/Row";  // 256 x 80, dark glass list row (9-slice 30)
inline constexpr const char* kMenuRadioOff = "ThisGame/Menu/RadioOff";  // 48 x 48, empty ring
inline constexpr const char* kMenuRadioOn = "ThisGame/Menu/RadioOn";    // 48 x 48, lit green dot
inline constexpr const char* kMenuShadeTop =
    "ThisGame/Menu/ShadeTop";  // 32 x 128, dark at the top fading out downward (stretch it)
inline constexpr const char* kMenuShadeBottom = "ThisGame/Menu/ShadeBottom";  // 32 x 128, dark at the bottom
inline constexpr const char* kMenuPlayGlow = "ThisGame/Menu/PlayGlow";        // 256 x 128, soft green halo
inline constexpr const char* kMenuTag = "ThisGame/Menu/Tag";  // 128 x 40, gold tag (9-slice 16)
inline constexpr const char* kMenuSelectFrame =
    "ThisGame/Menu/SelectFrame";  // 128 x 128, glowing gold outline of the selection (9-slice 44)
// The title of each language, 512 x 256: a traffic light over the game's name in that language;
// the menu loads them by the folder and the language's name.
inline constexpr const char* kTitleFolder = "gfx/MainMenu/Title/";
inline constexpr const char* kTitleEnglish = "gfx/MainMenu/Title/Title_en";
inline constexpr const char* kTitleChineseTraditional = "gfx/MainMenu/Title/Title_tw";
inline constexpr const char* kTitleChineseSimplified = "gfx/MainMenu/Title/Title_cn";
inline constexpr const char* kTitleJapanese = "gfx/MainMenu/Title/Title_jp";

// --- Shop (the showroom's world sprites, then the shop screen's interface pictures) ----------
inline constexpr const char* kShopFloor =
    "ThisGame/Shop/Floor";  // 360 x 640, showroom floor: dark tiles, a pool of light in the upper middle
inline constexpr const char* kShopPodium =
    "ThisGame/Shop/Podium";  // 192 x 192, lit turntable seen from above, a ring of lamps
inline constexpr const char* kShopLock =
    "ThisGame/Shop/Lock";  // 128 x 128, gold padlock on a dark disc (on locked vehicles)
inline constexpr const char* kShopButtonUnlock =
    "ThisGame/Shop/ButtonUnlock";  // 256 x 104, gold pill (9-slice 40)
inline constexpr const char* kShopIconUnlock = "ThisGame/Shop/IconUnlock";  // 64 x 64, white open padlock
inline constexpr const char* kShopIconChoose = "ThisGame/Shop/IconChoose";  // 64 x 64, white tick in a ring
inline constexpr const char* kShopRoundBack =
    "ThisGame/Shop/RoundBack";  // 96 x 96, round menu button, white arrow pointing left
inline constexpr const char* kShopIconSpeed = "ThisGame/Shop/IconSpeed";        // 48 x 48, speedometer
inline constexpr const char* kShopIconSteering = "ThisGame/Shop/IconSteering";  // 48 x 48, steering wheel
inline constexpr const char* kShopArrowPrevious =
    "ThisGame/Shop/ArrowPrevious";  // 64 x 96, glassy chevron pointing left
inline constexpr const char* kShopArrowNext = "ThisGame/Shop/ArrowNext";  // 64 x 96, chevron pointing right
// --- Screens over a run and the boss selection (interface, canvas pixels of a 540 x 960 canvas) --
inline constexpr const char* kHudPauseButton = "ThisGame/UI/PauseButton";  // 96 x 96, round, two white bars
inline constexpr const char* kHudHelpButton = "ThisGame/UI/HelpButton";    // 96 x 96, round, a question mark
inline constexpr const char* kScreenIconPause =
    "ThisGame/Menu/IconPause";  // 64 x 64, gold pause bars in a gold ring (the pause title)
inline constexpr const char* kScreenIconHome = "ThisGame/Menu/IconHome";      // 64 x 64, white house
inline constexpr const char* kScreenRoundHome = "ThisGame/Menu/RoundHome";    // 96 x 96, round, a house
inline constexpr const char* kScreenRoundShare = "ThisGame/Menu/RoundShare";  // 96 x 96, round, share sign
inline constexpr const char* kScreenRoundReplay =
    "ThisGame/Menu/RoundReplay";  // 96 x 96, round, arrow back round a play sign
inline constexpr const char* kScreenHeartPlus =
    "ThisGame/Menu/HeartPlus";  // 96 x 96, red heart with a green plus badge (one more chance)
inline constexpr const char* kScreenLock = "ThisGame/Menu/Lock";  // 64 x 64, gold padlock (a stage to clear)
inline constexpr const char* kScreenBossTile =
    "ThisGame/Menu/BossTile";  // 160 x 120, dark glass tile with a crimson rim (9-slice 36)

// --- Off-screen markers (world sprites at the screen's edge; the arrow points along +y, the
// pivot's forward after the ground turn) -----------------------------------------------------
// Markers edged in black with a white glyph stand for what harms the car, those edged in white with a
// dark glyph for what helps it.
inline constexpr const char* kMarkerPolice = "ThisGame/Marker/Police";  // 64 x 64, blue notched arrow, siren
inline constexpr const char* kMarkerMissile = "ThisGame/Marker/Missile";  // 64 x 64, orange dart, rocket
inline constexpr const char* kMarkerPoint = "ThisGame/Marker/Point";      // 64 x 64, gold pin, star
inline constexpr const char* kMarkerBonus = "ThisGame/Marker/Bonus";      // 64 x 64, cyan arrow, shield
inline constexpr const char* kMarkerBoss = "ThisGame/Marker/Boss";  // 80 x 80, purple notched arrow, skull

// --- Rate and like prompts (interface, canvas pixels of a 540 x 960 canvas) -------------------
inline constexpr const char* kPromptCard =
    "ThisGame/UI/PromptCard";  // 128 x 128, night-blue card with a gold rim (9-slice 40)
inline constexpr const char* kPromptStars = "ThisGame/UI/PromptStars";  // 320 x 72, five gold stars
inline constexpr const char* kPromptButtonPlain =
    "ThisGame/UI/PromptButtonPlain";  // 192 x 80, slate-grey button (9-slice 28)
inline constexpr const char* kLikeButton = "ThisGame/UI/LikeButton";  // 192 x 80, blue button (9-slice 28)
inline constexpr const char* kLikeThumb = "ThisGame/UI/LikeThumb";  // 64 x 64, white thumb up on a blue disc
// The banner strip's messages.
inline constexpr const char* kBannerStrip =
    "ThisGame/UI/BannerStrip";  // 128 x 64, night-blue strip, gold line along its top (9-slice 12)
inline constexpr const char* kBannerBadge =
    "ThisGame/UI/BannerBadge";  // 96 x 96, dark glass disc with a gold rim (the message's icon on it)

// --- Sounds (mono, 44.1 kHz; length in seconds) -----------------------------------------------
inline constexpr const char* kSoundSiren = "ThisGame/Sound/Siren";  // 2.0 s, seamless loop
inline constexpr const char* kSoundCoin = "ThisGame/Sound/Coin";    // 0.30 s (SoundsManager Point)
inline constexpr const char* kSoundShieldPickup =
    "ThisGame/Sound/ShieldPickup";                                          // 0.70 s (SoundsManager Pickup)
inline constexpr const char* kSoundShieldHit = "ThisGame/Sound/ShieldHit";  // 0.40 s, hit taken by the shield
inline constexpr const char* kSoundShieldBreak = "ThisGame/Sound/ShieldBreak";  // 0.60 s, shield runs out
inline constexpr const char* kSoundCarHit = "ThisGame/Sound/CarHit";  // 0.50 s, crunch when a life is lost
inline constexpr const char* kSoundExplosion = "ThisGame/Sound/Explosion";          // 1.20 s
inline constexpr const char* kSoundMissileLaunch = "ThisGame/Sound/MissileLaunch";  // 0.80 s
inline constexpr const char* kSoundBananaSkid = "ThisGame/Sound/BananaSkid";        // 0.90 s, tyre squeal
inline constexpr const char* kSoundBump = "ThisGame/Sound/Bump";          // 0.25 s, box / ball / trash can
inline constexpr const char* kSoundGameOver = "ThisGame/Sound/GameOver";  // 2.0 s (SoundsManager GameOver)
inline constexpr const char* kSoundMenuButton =
    "ThisGame/Sound/MenuButton";                                          // 0.12 s (SoundsManager MenuButton)
inline constexpr const char* kSoundTankFire = "ThisGame/Sound/TankFire";  // 0.70 s, cannon boom
inline constexpr const char* kSoundTankHit = "ThisGame/Sound/TankHit";    // 0.45 s, clang on armour
inline constexpr const char* kSoundBoostEngine =
    "ThisGame/Sound/BoostEngine";  // 1.0 s, seamless loop, supercharged V8 idle
inline constexpr const char* kSoundBoostDash = "ThisGame/Sound/BoostDash";  // 1.1 s, nitro whoosh and rev
inline constexpr const char* kSoundRotor = "ThisGame/Sound/Rotor";  // 1.0 s, seamless loop, rotor chop
inline constexpr const char* kSoundLaserHum =
    "ThisGame/Sound/LaserHum";  // 1.0 s, seamless loop, humming beam
inline constexpr const char* kSoundLaserAngry = "ThisGame/Sound/LaserAngry";  // 0.7 s, rising crackle
inline constexpr const char* kSoundBomberDrone =
    "ThisGame/Sound/BomberDrone";  // 2.0 s, seamless loop, four jet engines
inline constexpr const char* kSoundPurchase =
    "ThisGame/Sound/Purchase";  // 0.90 s, cash register: a clack and a rising bell (a vehicle bought)
inline constexpr const char* kSoundFirework =
    "ThisGame/Sound/Firework";  // 1.6 s, a rising whistle, the bang and a crackle (the ending)
inline constexpr const char* kMusicChase = "ThisGame/Music/Chase";  // 12.0 s, seamless loop, 160 bpm

}  // namespace ArtNames
