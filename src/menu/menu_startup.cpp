// The menu's start-up: the per-start writes and resets, the first-run defaults, the version steps
// (both ordered data), the scene set-up `startInit`, and the rate-us and cross-promotion prompts.
#include <array>
#include <span>

#include "core/float_array_pref.h"
#include "core/store_keys.h"
#include "menu/bot_timing_keys.h"
#include "menu/match_settings.h"
#include "menu/menu_controller.h"
#include "menu/menu_tables.h"
#include "core/menu_util.h"
#include "core/wallet.h"
#include "platform/animator.h"
#include "platform/ui_widget.h"
#include "progression/tournament_mode.h"

namespace game {
namespace {

// The first three kinds write the value held in the row. FloatArray spreads one float over an
// array, and the rest call a routine or work out their value in Apply.
enum class W { Int, Float, String, FloatArray, Gold, BotNames, HapticLength, BotTimings };

// One row of the start-up data. Apply reads only the value field that belongs to the kind, so a
// row such as Gold can leave the others at their defaults. The views own nothing; the tables below
// fill them from constants that live as long as the program.
struct PrefWrite {
  W kind;
  std::string_view key;
  int i = 0;
  float f = 0;
  std::string_view s = {};
};

constexpr PrefWrite Int(std::string_view k, int v) { return {W::Int, k, v}; }
constexpr PrefWrite Flt(std::string_view k, float v) { return {W::Float, k, 0, v}; }
constexpr PrefWrite Str(std::string_view k, std::string_view v) { return {W::String, k, 0, 0, v}; }
// Stores a single 0.5, which Apply copies into all four elements of the array.
constexpr PrefWrite Half(std::string_view k) { return {W::FloatArray, k, 0, 0.5f}; }

// The menu's own record of its first run is keys::kMenuFirstRun. "firstOpenforDailyRew", the last
// write of the defaults, is also the ball game's record of its daily panel, which an older ball
// game wrote at its own first start: the defaults must not wait on it. keys::kFirstStep is written
// by the first version step of every start since the first: a store that holds it has had its
// first run, before the menu kept its own record.

// The first-run defaults, in writing order.
constexpr PrefWrite kFirstRun[] = {
    {W::Gold, Wallet::kKey},
    Int("currentGameId", 1),
    Int(keys::kPlayerCount.name, 2),
    Str(keys::kGameType.name, "Sumos"),
    Str("tankGameMap", "1"),
    Str("combatGameMap", "1"),
    Str("localUsername_Player1", "玩家-1"),
    Str("localUsername_Player2", "玩家-2"),
    Str("localUsername_Player3", "玩家-3"),
    Str("localUsername_Player4", "玩家-4"),
    {W::BotNames, "localBotname_Player"},
    Int("tankMap_1LockStatus", 0),
    Int("tankMap_2LockStatus", 1),
    Int("tankMap_3LockStatus", 1),
    Int("tankSettings_1LockStatus", 1),
    Int("tankSettings_2LockStatus", 1),
    Int("tankSettings_3LockStatus", 1),
    Int("tankSettings_4LockStatus", 1),
    Half("tankForwardSpeed"),
    Half("tankRotateSpeed"),
    Half("tankSize"),
    Half("tankReloadTime"),
    Int("sumoMap_1LockStatus", 0),
    Int("sumoSettings_1LockStatus", 1),
    Int("sumoSettings_2LockStatus", 1),
    Int("sumoSettings_3LockStatus", 1),
    Half("sumoForwardSpeed"),
    Half("sumoRotateSpeed"),
    Half("sumoSize"),
    Int("combatMap_1LockStatus", 0),
    Int("combatMap_2LockStatus", 1),
    Int("combatMap_3LockStatus", 1),
    Int("combatSettings_1LockStatus", 1),
    Int("combatSettings_2LockStatus", 1),
    Int("combatSettings_3LockStatus", 1),
    Int("combatSettings_4LockStatus", 1),
    Half("combatForwardSpeed"),
    Half("combatRotateSpeed"),
    Half("combatSize"),
    Half("combatReloadTime"),
    Int("firstOpenforDailyRew", 1),
};

// A step's table has to write its own key with a value other than 0. That write is what stops the
// step from running again at the next start.
constexpr PrefWrite kVer_1_0_1[] = {Int("multiplayerPlayerCount", 2), Int(keys::kFirstStep.name, 1), Str("gameVersion", "V1_0_1")};
// On a new store this runs right after the step above and replaces its "gameVersion"; the later
// steps leave that key alone.
constexpr PrefWrite kVer_1_2[] = {Str("racingGameMap", "1"),       Int("racingMap_1LockStatus", 0),
                                  Int("racingMap_2LockStatus", 1), Int("racingMap_3LockStatus", 1),
                                  Int("racingMap_4LockStatus", 1), Int("multiplayerPlayerCount", 2),
                                  Int("ver_1_2", 1),               Str("gameVersion", "ver_1_2")};
// Runs after the first-run defaults, so on a new store these three names take the place of
// whatever was stored under the same keys.
constexpr PrefWrite kVer_1_8[] = {Int("ver_1_8", 1), Str("localBotname_Player1", "Alex"),
                                  Str("localBotname_Player2", "Angel"), Str("localBotname_Player3", "George")};
// Maps 4 to 6 start with status 1, as maps 2 and 3 do in the first-run defaults; only map 1 of
// each game starts at 0.
constexpr PrefWrite kVer_1_9_7[] = {Int("ver_1_9_7", 1),
                                    Int("tankMap_4LockStatus", 1),
                                    Int("tankMap_5LockStatus", 1),
                                    Int("tankMap_6LockStatus", 1),
                                    Int("combatMap_4LockStatus", 1),
                                    Int("combatMap_5LockStatus", 1),
                                    Int("combatMap_6LockStatus", 1)};
constexpr PrefWrite kVer_1_9_9[] = {Int("ver_1_9_9", 1), Int("localPlayer_RematchAvailableCount", 2)};
// Mode 1 is the normal difficulty of the settings panel. On an existing store this replaces an
// earlier choice once, when the step runs.
constexpr PrefWrite kVer_1_9_9_5[] = {Int("ver_1_9_9_5", 1),
                                      Int("currentSelectedBots_Status", 1),
                                      {W::BotTimings, "const_Bot_RandomFactor_"},
                                      Int("tournament_1_Fee", 250),
                                      Int("tournament_2_Fee", 500),
                                      Int("tournament_3_Fee", 1000),
                                      Int("tournament_1_WinningAward", 400),
                                      Int("tournament_2_WinningAward", 800),
                                      Int("tournament_3_WinningAward", 2000),
                                      Int("tournament_1_RunnerUp", 100),
                                      Int("tournament_2_RunnerUp", 200),
                                      Int("tournament_3_RunnerUp", 350)};
// Value 1 is the off setting of checkHapticModeStatus, so vibration starts switched off.
constexpr PrefWrite kVer_1_9_9_7[] = {Int("currentSelectedHaptic_Status", 1), Int("ver_1_9_9_7", 1)};
constexpr PrefWrite kVer_1_9_9_9[] = {{W::HapticLength, "currentHaptic_Factor"}, Int("ver_1_9_9_9", 1)};

// Pairs the key that marks a step as done with its writes. The span only points at the table,
// which must therefore outlive it, as the constants above do.
struct VersionStep {
  std::string_view key;
  std::span<const PrefWrite> writes;
};
// The version steps in their order; each runs once, while its key reads 0.
constexpr VersionStep kVersionSteps[] = {
    {keys::kFirstStep.name, kVer_1_0_1},     {"ver_1_2", kVer_1_2},         {"ver_1_8", kVer_1_8},
    {"ver_1_9_7", kVer_1_9_7},     {"ver_1_9_9", kVer_1_9_9},     {"ver_1_9_9_5", kVer_1_9_9_5},
    {"ver_1_9_9_7", kVer_1_9_9_7}, {"ver_1_9_9_9", kVer_1_9_9_9},
};

// Carries out one row. The Gold, BotNames and BotTimings kinds do not use the row's key here, so
// changing the key in such a row has no effect on what is written.
void Apply(MenuController& mc, const PrefWrite& w) {
  engine::Preferences& p = engine::prefs();
  engine::Application& app = engine::app();
  switch (w.kind) {
    case W::Int: p.setInt(w.key, w.i); break;
    case W::Float: p.setFloat(w.key, w.f); break;
    case W::String: p.setString(w.key, w.s); break;
    // A row made by Half gives {0.5, 0.5, 0.5, 0.5}.
    case W::FloatArray: {
      const float values[4] = {w.f, w.f, w.f, w.f};
      writeFloatArray(p, w.key, values);
      break;
    }
    case W::Gold:
      // Only the phones (and their editors) start with gold in the wallet, on top of any the ball
      // game paid before the menu's first run.
      if (app.isAndroid() || app.isIos()) Wallet::add(mc.testMarketMode ? 50000 : 50, "the first-run gold");
      break;
    case W::BotNames:
      mc.setBotNames_onePlayerGames();
      break;
    case W::BotTimings: WriteBotTimingKeys(p); break;
    case W::HapticLength: {
      // The stored length is 10 on Android, 2 on iOS and 5 anywhere else, chosen once when the
      // version step runs.
      int length = app.isAndroid() ? 10 : app.isIos() ? 2 : 5;
      engine::log().info(app.isAndroid() ? "Android" : app.isIos() ? "IPhone" : "Editor");
      p.setInt(w.key, length);
      break;
    }
  }
}

// A pose of diorama figures: elements [from, to] of menuCombatPlayers (or menuReflexPlayers).
struct Pose {
  // Picks the list the indices refer to: true for menuReflexPlayers, false for menuCombatPlayers.
  bool reflex;
  // Both ends are included, so a single figure has the same number twice.
  int from, to;
  int weapon;      // -1: not set
  int crouch;      // -1 not set, else the bool
  int grounded;    // -1 not set
  float speed;     // < 0: not set
  // False leaves the animator's parameter as it is; a row can switch victory on but not off.
  bool victory;
  // True writes 0 to "Body_Vertical_f"; false does not touch it.
  bool bodyVertical;
};
// The combat rows cover elements 0 to 28 without gap or overlap, and the last row covers reflex
// elements 0 to 4. A change in the order of the scene's lists moves the poses to other figures.
constexpr Pose kPoses[] = {
    {false, 0, 0, 1, 1, -1, -1, false, false},    {false, 1, 22, 1, -1, -1, -1, false, false},
    {false, 23, 23, 1, 1, -1, -1, false, false},  {false, 24, 25, -1, -1, -1, 1.0f, false, false},
    {false, 26, 27, 4, 1, 0, -1, false, false},   {false, 28, 28, -1, -1, -1, -1, true, false},
    {true, 0, 4, 1, -1, 0, -1, false, true},
};

}  // namespace

void MenuController::Awake() {
  engine::time().setTargetFrameRate(60);
  // Scaled time runs 1.4 times as fast as real time, so 1.4 scaled seconds pass in one real
  // second.
  engine::time().setTimeScale(1.4f);
}

void MenuController::Start() { startUp(); }

// The order matters: panel flags are cleared first, then defaults and version steps fill the
// store, and only then does startInit read the player count, game type, bot mode and vibration
// from it. The promotion panel opens last.
void MenuController::startUp() {
  engine::Preferences& p = engine::prefs();
  p.setFloat("globalSound_sumoHitObjectPlayFactor", 0.25f);
  p.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
  engine::app().setKeepScreenAwake(true);
  // Panels are opened under a check of their flag, so one left true would keep its panel from
  // opening. The table holds member pointers, which lets one loop clear them on this object.
  for (const menu::PanelFlag& f : menu::kPanelFlags) this->*f.flag = false;
  dailyRewardcanClosable = true;
  // This must stay ahead of the version steps. The first step writes kFirstStep, so if the steps
  // ran before it, a new store would look like an old one and miss its defaults. A store with
  // kFirstStep but without the menu's record gets just the record.
  if (keys::kMenuFirstRun.get(p) == 0) {
    if (keys::kFirstStep.get(p) == 0)
      for (const PrefWrite& w : kFirstRun) Apply(*this, w);
    keys::kMenuFirstRun.set(1, p);
  }
  for (const VersionStep& step : kVersionSteps)
    if (p.getInt(step.key) == 0)
      for (const PrefWrite& w : step.writes) Apply(*this, w);
  startInit();
  adsBrambleduckPanelIn();
}

// Builds the scene's state from a store that startUp has already filled: animations, buttons,
// sliders, figure poses, ticks and tournament badges. It can also open the rate-us panel.
void MenuController::startInit() {
  engine::Preferences& p = engine::prefs();
  p.setInt("partyMode", 0);
  StartCoroutine("diceTextureAnim");
  StartCoroutine("JumpUpSpawner_1");
  StartCoroutine("JumpUpSpawner_2");
  StartCoroutine("JumpUpSpawner_3");
  for (int i = 0; i < 4; ++i)
    if (engine::GameObject* light = menu::At(flashLights, i, "flashLights"))
      StartCoroutine("FlashLighter", engine::MethodArg(ObjectRef(light)));
  playerCount = keys::kPlayerCount.get(p);
  gameType = keys::kGameType.get(p);
  // buyNoAds hides the button at the moment of purchase; this keeps it hidden at later starts.
  if (p.getInt("adsFree") == 1) menu::Show(removeAdsUIButton, false, "removeAdsUIButton");
  int played = p.getInt("playedGameCount"), rateCall = p.getInt("rateUs_Call");
  // The prompt is considered at 4, 6, 8 and so on played games. A call value of 1, stored by both
  // "rate" and "never", rules it out for good, while 2 lets rateUsPanelOpen count down.
  if (played > 3 && played % 2 == 0 && (rateCall == 0 || rateCall == 2)) rateUsPanelOpen();
  // Sets at once the off look that effectToggleFunction reaches by tween: alpha 0 and, from a
  // scene scale of 1, a scale of 2.
  if (p.getInt("effectToggleStatus") != 0) {
    if (engine::GameObject* sw = menu::Named("effectsToggleSprite")) {
      if (auto* sprite = sw->GetComponent<engine::Sprite>()) sprite->setAlpha(0);
      engine::Vector3 sc = sw->transform()->localScale();
      sw->transform()->setLocalScale({sc.x + 1, sc.y + 1, sc.z + 1});
    }
  }
  // The match settings: the 44 slider rows found by name, the player count, every slider's speed
  // label from its value, the first column of each game.
  MenuMatchSettings* settings = matchSettings("the set-up's sliders");
  if (settings) settings->findSliderRows();
  UpdatePlayerCount(std::to_string(playerCount));
  // The slider rows were looked up before this point, and the labels and columns are filled only
  // now. UpdatePlayerCount sits between the two and runs even without the settings component.
  if (settings) {
    settings->markAllSettingLabels();
    settings->UpdateTankMatchSettings("1");
    settings->UpdateSumoMatchSettings("1");
    settings->UpdateCombatMatchSettings("1");
  }
  // Applies each row to its range and skips the values marked as not set. Figures 26 and 27, for
  // example, get weapon 4, crouch true and grounded false, and keep their speed.
  for (const Pose& pose : kPoses) {
    const ObjectList& figures = pose.reflex ? menuReflexPlayers : menuCombatPlayers;
    for (int i = pose.from; i <= pose.to; ++i) {
      engine::GameObject* figure = menu::At(figures, i, pose.reflex ? "menuReflexPlayers" : "menuCombatPlayers");
      auto* anim = figure ? figure->GetComponent<engine::Animator>() : nullptr;
      // A missing figure or animator costs only its own pose; the loop goes on with the next.
      if (!anim) continue;
      if (pose.weapon >= 0) anim->SetInteger("WeaponType_int", pose.weapon);
      if (pose.crouch >= 0) anim->SetBool("Crouch_b", pose.crouch != 0);
      if (pose.grounded >= 0) anim->SetBool("Grounded", pose.grounded != 0);
      if (pose.speed >= 0) anim->SetFloat("Speed_f", pose.speed);
      if (pose.victory) anim->SetBool("Victory", true);
      if (pose.bodyVertical) anim->SetFloat("Body_Vertical_f", 0.0f);
    }
  }
  // The marks of the bought maps and columns hide; a locked one keeps what the column view gave it.
  if (settings) settings->hideBoughtLocks();
  // Both ticks are drawn from the store, so they show the values the version steps may have
  // written in this same start.
  checkBotModeStatus();
  checkHapticModeStatus();
  if (TournamentMode* t = tournament("the tournament badges")) t->tournamentCheck();
  // A one-time signal: clearing it after FixturStarting keeps the next start from running that
  // again.
  if (p.getInt("isItAlreadyDone_aTournamentModeGame") == 1) {
    FixturStarting();
    p.setInt("isItAlreadyDone_aTournamentModeGame", 0);
  }
}

// ---- rate-us ----

void MenuController::rateUsPanelOpen() {
  engine::Preferences& p = engine::prefs();
  if (p.getInt("rateUs_Call") == 0) openPanel(rateUsPanel, rateUsOpenFlag, 0.1f, "rateUsPanel");
  // Counts a postponed prompt down without opening the panel. After "later" the counter is 3:
  // three calls bring it to 2, 1 and 0, the third also resets the call value to 0, and the fourth
  // call opens the panel.
  if (p.getInt("rateUs_Call") == 2 && p.getInt("rateUs_CallCounter") >= 1) {
    int left = p.getInt("rateUs_CallCounter") - 1;
    p.setInt("rateUs_CallCounter", left);
    if (left == 0) p.setInt("rateUs_Call", 0);
  }
}

// Stores the same value as the refusal for good, so startInit does not ask again either way.
void MenuController::rateUsPanelRate() {
  closePanel(rateUsPanel, rateUsOpenFlag, 0.1f, "rateUsPanel");
  engine::prefs().setInt("rateUs_Call", 1);
}

void MenuController::rateUsPanelOutNever() {
  engine::prefs().setInt("rateUs_Call", 1);
  closePanel(rateUsPanel, rateUsOpenFlag, 0.1f, "rateUsPanel");
}

// The call value and the counter belong together: with 2 stored and the counter at 0,
// rateUsPanelOpen would neither open the panel nor count down.
void MenuController::rateUsPanelOutLater() {
  engine::prefs().setInt("rateUs_Call", 2);
  engine::prefs().setInt("rateUs_CallCounter", 3);
  closePanel(rateUsPanel, rateUsOpenFlag, 0.1f, "rateUsPanel");
}

// ---- cross-promotion ----

void MenuController::adsBrambleduckPanelIn() {
  // The panel needs a stored value of at least 3. The two ways out store negative values, which
  // sets how far the number must climb before the panel comes back.
  if (engine::prefs().getInt("adsBrambleduck") >= 3)
    openPanel(brambleduckFight_Ads, adsBrambleduckFlag, 0.1f, "brambleduckFight_Ads");
}

void MenuController::adsBrambleduckPanelOut_NoThanks() {
  closePanel(brambleduckFight_Ads, adsBrambleduckFlag, 0.1f, "brambleduckFight_Ads");
  engine::Preferences& p = engine::prefs();
  // The first refusal stores -10, 13 below the threshold. The index then stays at 1, so each later
  // refusal stores -25, which is 28 below it.
  int reject = p.getInt("adsBrambleduck_RejectIndex");
  if (reject == 0) {
    p.setInt("adsBrambleduck", -10);
    p.setInt("adsBrambleduck_RejectIndex", 1);
  } else if (reject == 1) {
    p.setInt("adsBrambleduck", -25);
  }
}

void MenuController::adsBrambleduckPanelOut_Download() {
  closePanel(brambleduckFight_Ads, adsBrambleduckFlag, 0.1f, "brambleduckFight_Ads");
  if (crossPromotionLink.empty()) engine::log().error("menu: no store link of the promoted game is set");
  else engine::app().openURL(crossPromotionLink);
  // Gives the longest pause of the three, 53 below the threshold, and leaves the refusal index as
  // it was.
  engine::prefs().setInt("adsBrambleduck", -50);
}

}  // namespace game
