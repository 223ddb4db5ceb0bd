// Scene entry and the set-up of a match by game type and player count, with the maps and match
// settings of Tanks, Combat and Sumos.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/float_array_pref.h"
#include "core/panels.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/match_dressing.h"
#include "match/slot_hooks.h"
#include "platform/collider.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"

namespace game {

// Prepares a match scene from stored preferences and the GameTypeInfo row of the chosen game.
// Awake collects scene objects and fits hats, then Start resets the flags and the time scale and
// calls startInit, which reads the type, map and player count. runSetupBlock looks up the Block
// for the type, runs the step list for that player count, and afterwards places maps, homes or
// baskets. gameType and playerCount must be filled before those steps, as nearly all the later
// choices depend on them. A missing object is logged and costs its own step, while the rest goes
// on.
ENGINE_REGISTER_COMPONENT(GameController);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// ---- the hide and grey table ----

enum class Op : unsigned char {
  Hide,         // deactivate element a of the block's array
  Grey,         // grey element a (collider off, sprite white at the block's alpha)
  HideParent,   // deactivate the parent object of element a
  HidePresent,  // deactivate every present element a..b (empty or missing ones are skipped)
  Car,          // deactivate element a of `pushCarObjs` when present
  EngineSound,  // one human player: the human's engine louder than the bots'
  MonsterCam,   // MonsterTrucks: the camera for two or three players
};

// The meaning of a depends on op: an index into the block's array, or into pushCarObjs for Car. b
// is the inclusive end of the HidePresent range and is unused by the other operations; EngineSound
// and MonsterCam use neither.
struct Step {
  Op op;
  int a = 0;
  int b = 0;
};
using Steps = std::initializer_list<Step>;

Step H(int i) { return {Op::Hide, i}; }
Step G(int i) { return {Op::Grey, i}; }

// One step list per player count. There is none for four, because with four humans nothing has to
// be hidden. greyAlpha matters to Grey steps alone.
struct Block {
  std::vector<Step> one, two, three;
  float greyAlpha = 1.0f;
};

// Joins the lists in the given order and copies the steps. The copy is needed because an inline
// list such as {H(10), H(13)} dies with the full expression, while the blocks are static.
std::vector<Step> Cat(std::initializer_list<Steps> parts) {
  std::vector<Step> out;
  for (const Steps& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Steps kHideBots = {H(2), H(4), H(6)};
const Steps kGreyBots = {G(2), G(4), G(6)};
// Elements go in pairs by slot: 4 and 5 with the third, 6 and 7 with the fourth. Two players lose
// both pairs and three lose the last, while the one-human lists above touch just the first element
// of each bot's pair.
const Steps kTwo = {H(4), H(5), H(6), H(7)};
const Steps kThree = {H(6), H(7)};
// Beyond the pairs, racing arrays hold two groups of four, 8 to 11 and 12 to 15, with one element
// per slot. Three players lose 11 and 15, the fourth of each group; two players also lose 10 and
// 14. One human hides 9 to 11 but leaves the second group alone.
const Steps kRacingOne = {H(2), H(4), H(6), H(9), H(10), H(11)};
const Steps kRacingTwo = {H(4), H(5), H(6), H(7), H(10), H(11), H(14), H(15)};
const Steps kRacingThree = {H(6), H(7), H(11), H(15)};

// A set-up block; nullptr for None.
const Block* BlockOf(SetupBlock which) {
  static const Block arena{Cat({kHideBots}), Cat({kTwo}), Cat({kThree})};
  // The extra elements advance by three per group here: three players lose 10, 13 and 16, and two
  // players lose 8, 11 and 14 as well.
  static const Block shootingRange{Cat({kGreyBots}), Cat({kTwo, {H(8), H(10), H(11), H(13), H(14), H(16)}}),
                                   Cat({kThree, {H(10), H(13), H(16)}}), 0.35f};
  // This block and the next two run the same steps and differ only in the alpha of the greyed
  // elements.
  static const Block greyed35{Cat({kGreyBots}), Cat({kTwo}), Cat({kThree}), 0.35f};
  static const Block greyed15{Cat({kGreyBots}), Cat({kTwo}), Cat({kThree}), 0.15f};
  static const Block greyed50{Cat({kGreyBots}), Cat({kTwo}), Cat({kThree}), 0.5f};
  static const Block pushCars{Cat({kHideBots}), Cat({kTwo, {{Op::Car, 2}, {Op::Car, 3}}}),
                              Cat({kThree, {{Op::Car, 3}}})};
  // Adds to the cars two elements per absent slot: 9 and 11 for the fourth, 8 and 10 for the
  // third.
  static const Block pumpUp{Cat({kHideBots}), Cat({kTwo, {{Op::Car, 2}, {Op::Car, 3}, H(9), H(11), H(8), H(10)}}),
                            Cat({kThree, {{Op::Car, 3}, H(9), H(11)}})};
  static const Block racing{Cat({kRacingOne, {{Op::EngineSound}}}), Cat({kRacingTwo}), Cat({kRacingThree})};
  // With one human both racing lists run, so 5, 7, 14 and 15 are hidden too. Elements 4, 6, 10 and
  // 11 occur in both lists and are simply deactivated twice.
  static const Block parking{Cat({kRacingOne, {{Op::EngineSound}}, kRacingTwo}), Cat({kRacingTwo}),
                             Cat({kRacingThree})};
  // Elements 16 to 43 are two runs of 14: 16 to 29 for the third slot and 30 to 43 for the fourth.
  // Three players therefore start hiding at 30 and two at 16. HidePresent passes over gaps
  // silently, whereas H logs a missing element.
  static const Block monsterTrucks{Cat({kRacingOne, {{Op::EngineSound}}}),
                                   Cat({kRacingTwo, {{Op::HidePresent, 16, 43}, {Op::MonsterCam}, H(44), H(45)}}),
                                   Cat({kRacingThree, {{Op::HidePresent, 30, 43}, {Op::MonsterCam}, H(45)}})};
  // Has the two runs of 14 plus a further 14 elements split into sevens: 46 to 52 for the third
  // slot and 53 to 59 for the fourth.
  static const Block derby{Cat({kRacingOne, {{Op::EngineSound}}}),
                           Cat({kRacingTwo, {{Op::HidePresent, 16, 43}, H(44), H(45), {Op::HidePresent, 46, 59}}}),
                           Cat({kRacingThree, {{Op::HidePresent, 30, 43}, H(45), {Op::HidePresent, 53, 59}}})};
  // With bots both elements of the third and fourth pairs go, but of the second pair only element
  // 2; element 3 stays.
  static const Block soccer{Cat({{H(2), H(4), H(6), H(5), H(7)}}), Cat({kTwo}), Cat({kThree})};
  static const Block steal{Cat({kHideBots}), Cat({kTwo, {H(10), H(11), H(14), H(15)}}), Cat({kThree, {H(11), H(15)}})};
  // Elements 10 and 11 are hidden through their parents, so whatever else hangs under those
  // parents disappears with them.
  static const Block basketball{Cat({kHideBots}),
                                Cat({kTwo, {{Op::HideParent, 10}, {Op::HideParent, 11}, H(14), H(15)}}),
                                Cat({kThree, {{Op::HideParent, 11}, H(15)}})};
  switch (which) {
    case SetupBlock::None: return nullptr;
    case SetupBlock::Arena: return &arena;
    case SetupBlock::ShootingRange: return &shootingRange;
    case SetupBlock::Greyed35: return &greyed35;
    case SetupBlock::Greyed15: return &greyed15;
    case SetupBlock::Greyed50: return &greyed50;
    case SetupBlock::PushCars: return &pushCars;
    case SetupBlock::PumpUp: return &pumpUp;
    case SetupBlock::Racing: return &racing;
    case SetupBlock::Parking: return &parking;
    case SetupBlock::MonsterTrucks: return &monsterTrucks;
    case SetupBlock::Derby: return &derby;
    case SetupBlock::Soccer: return &soccer;
    case SetupBlock::Steal: return &steal;
    case SetupBlock::Basketball: return &basketball;
  }
  // Reached by a value that has no case above. Without a default label, compilers can warn about
  // an enumerator left out.
  return nullptr;
}

// ---- map numbers and settings ----

// "1" .. "6" as a number; 0 for anything else (no map placement).
int MapNumber(std::string_view text) {
  // The length is tested first, so an empty text is not indexed. "3" gives 3, while "7", "12" and
  // an empty text give 0.
  if (text.size() != 1 || text[0] < '1' || text[0] > '6') return 0;
  return text[0] - '0';
}

// A NaN would fail both comparisons and come back unchanged, so callers must filter it out
// beforehand, as applyMatchSettings does.
float ClampSetting(float v, float lo, float hi) { return v <= lo ? lo : (v >= hi ? hi : v); }

}  // namespace

// ---- helpers shared by the set-up ----

GameType GameController::currentGameType() const {
  // Translates the name again only when the text differs from the cached one, so code that assigns
  // gameType needs no separate call to refresh the type.
  if (gameType != cachedTypeName_) {
    cachedTypeName_ = gameType;
    cachedType_ = GameTypeFromName(gameType);
  }
  return cachedType_;
}

// Null means the game type has no family and hence no flag, so callers test the pointer before
// reading or writing through it.
bool* GameController::overFlag(Family family) { return family == Family::None ? nullptr : &over(family); }

// Repeats are recognised by key, not by text: a second message under a key already used is dropped
// even if its wording differs.
void GameController::logOnce(const std::string& key, const std::string& line) {
  for (const auto& k : loggedOnce_)
    if (k == key) return;
  loggedOnce_.push_back(key);
  engine::log().error(line);
}

// ---- scene entry ----

void GameController::Awake() {
  constBot_Easy_MultipleFactor = 1.75f;
  constBot_Normal_MultipleFactor = 1.0f;
  constBot_Hard_MultipleFactor = 0.05f;

  // Overwrites the stored type and player count, and must do so before the hat group below and
  // startInit read the same keys.
  if (testMode) {
    keys::kGameType.set("RugbyRun", Prefs());
    keys::kPlayerCount.set(1, Prefs());
  }

  // Absence is not reported here; rematchVideoPanelOpen logs it when the panel is wanted.
  rematchVideoPanel = engine::Find("clickRematchVideoPanel");

  // A missing object below is a fault of the scene: it is logged and the remaining steps still run.
  areYouSureExit_TounamentPanel = engine::Find("areYouSureExit_TounamentPanel");
  // Hidden only after the reference is stored. A later search by name would not find the inactive
  // panel, so openPanelField works from this field.
  if (engine::GameObject* p = areYouSureExit_TounamentPanel.get())
    p->SetActive(false);
  else
    engine::log().error("match scene entry: the scene has no active object \"areYouSureExit_TounamentPanel\"");

  CSH = GetComponent<ChampionshipInGameHandler>();
  IGCustomization = GetComponent<MatchDresser>();

  xpPrefab1 = engine::Find("xpPrefab1");
  xpTextObject = engine::Find("levelbar_Top");
  if (!xpPrefab1) engine::log().error("match scene entry: the scene has no active object \"xpPrefab1\"");
  if (!xpTextObject) engine::log().error("match scene entry: the scene has no active object \"levelbar_Top\"");

  if (Prefs().getInt("tournamentMode") == 1) {
    // A tournament match offers no rematch.
    if (engine::GameObject* b = engine::Find("rematchButtonEndGame"))
      engine::DisableButtonLook(b);
    else
      engine::log().error("match scene entry: the scene has no active object \"rematchButtonEndGame\"");
  }

  // Exactly one hat fitter serves each game type, the one of its group; a game type of no group
  // fits no hats.
  if (const int group = InfoOf(GameTypeFromName(keys::kGameType.view(Prefs()))).hatFitter; group != 0) {
    // The group was looked up from the stored key, not through currentGameType, because startInit
    // fills gameType only after Awake has run.
    MatchHatFitter* fitter = nullptr;
    for (MatchHatFitter* f : gameObject()->GetComponents<MatchHatFitter>())
      if (f->group() == group) {
        fitter = f;
        break;
      }
    if (fitter)
      fitter->checkHats();
    else
      engine::log().error("match scene entry: \"_Scene\" has no inGameCustomizationHats" +
                          (group == 1 ? std::string() : "_" + std::to_string(group)));
  }
}

void GameController::Start() {
  engine::time().setTargetFrameRate(60);
  // 1 selects the button controls of the four shooting games.
  Prefs().setInt("Tanks_JoystickController", 1);
  Prefs().setInt("Combat_JoystickController", 1);
  Prefs().setInt("ShootingRange_JoystickController", 1);
  Prefs().setInt("WarShips_JoystickController", 1);
  // Set anew at each entry because resultSequenceNum lowers the global scale to a quarter, and
  // ReturnMenuFunction can leave the scene before it is restored.
  engine::time().setTimeScale(timeScale);
  rematchVideoOpenFlag = false;
  areyouSureReturnFlag = false;
  stoppedFlag = false;
  canClickBack = true;
  startInit();
}

// ---- set-up ----

void GameController::startInit() {
  // Must precede currentGameType, which translates this field and not the preference.
  gameType = keys::kGameType.get(Prefs());
  GameType type = currentGameType();

  const GameTypeInfo& info = InfoOf(type);
  if (info.gathered != Gathered::None) {
    const bool chickens = info.gathered == Gathered::Chickens;
    auto found = engine::FindGameObjectsWithTag(chickens ? "Chickens_" : "BasketballBalls_");
    (chickens ? Chickens_ : BasketballBalls_).assign(found.begin(), found.end());
  }
  if (!info.mapKey.empty()) gameMap = Prefs().getString(info.mapKey);

  playerCount = keys::kPlayerCount.get(Prefs());
  // A winScore of 0 in the table leaves racingWinScore as the component has it.
  if (info.winScore > 0) racingWinScore = info.winScore;

  if (Prefs().getInt("isItClaiming_RestartMode") == 1) {
    // The bonus of a rematch bought with a rewarded video, paid once at the rematch's set-up.
    endGameGoldAndXp(10, 0.05f);
    // Left at 1, the next set-up would pay the 10 gold and 0.05 experience again.
    Prefs().setInt("isItClaiming_RestartMode", 0);
  }

  // An empty slot, or a pawn without the child at this path, passes a null model on to checkForms;
  // the positions still match the slots.
  if (!info.setupModelPath.empty()) {
    std::array<engine::GameObject*, 4> models{};
    const auto pawns = PlayersOf(*this, info.family);
    for (std::size_t i = 0; i < 4; ++i) {
      engine::Transform* model = pawns[i] ? pawns[i]->transform()->Find(info.setupModelPath) : nullptr;
      models[i] = model ? model->gameObject() : nullptr;
    }
    if (MatchDresser* dress = IGCustomization.get())
      dress->checkForms(models[0], models[1], models[2], models[3]);
    // Follows the same numbering as NameKeyOf: with bots the second text comes from
    // localBotname_Player1, otherwise from localUsername_Player2.
    bool bots = playerCount == 1;
    createHudTexts(Prefs().getString("localUsername_Player1"),
                   Prefs().getString(bots ? "localBotname_Player1" : "localUsername_Player2"),
                   Prefs().getString(bots ? "localBotname_Player2" : "localUsername_Player3"),
                   Prefs().getString(bots ? "localBotname_Player3" : "localUsername_Player4"));
  }

  // A routine runs up to its first wait inside the starting call, so the opening part of StartGame
  // comes before the hiding below.
  StartCoroutine("StartGame");

  runSetupBlock(type);
  hideIdleScorePlates(type);

  engine::log().info("Game Tournament Mode Status = " + std::to_string(Prefs().getInt("tournamentMode")));
  engine::log().info("Game Tournament First Match Pref Status = " +
                     std::to_string(Prefs().getInt("tournament_firstMatch_Status")));
  engine::log().info("Game Tournament Second Match Pref Status = " +
                     std::to_string(Prefs().getInt("tournament_secondMatch_Status")));
  if (Prefs().getInt("tournamentMode") == 1) Prefs().setInt("isItAlreadyDone_aTournamentModeGame", 1);
}

void GameController::runSetupBlock(GameType type) {
  const GameTypeInfo& info = InfoOf(type);
  const Block* block = BlockOf(info.setup);
  // A type without a block skips more than the hiding: the over flag is not lowered here, and
  // neither weapon poses nor the steps after the hiding are applied.
  if (!block) return;
  if (bool* flag = overFlag(info.family)) *flag = false;

  const std::string where = "set-up of " + gameType + ": ";

  // Before the hiding: the weapons of the Combat and ShootingRange characters.
  if (info.weapon != WeaponPose::None) {
    const auto players = PlayersOf(*this, info.family);
    for (std::size_t i = 0; i < 4; ++i) {
      if (!players[i]) {
        engine::log().error(where + std::string(FamilyName(info.family)) + std::to_string(i + 1) + "C is not set");
        continue;
      }
      const engine::Ref<fx::Animator> a = players[i]->slotAnimator();
      if (info.weapon == WeaponPose::Combat) {
        fx::SetInteger(a, "WeaponType_int", 1);
      } else {
        fx::SetInteger(a, "WeaponType_int", 4);
        fx::SetBool(a, "Grounded", false);
        fx::SetBool(a, "Crouch_b", true);
      }
    }
  }

  // Stays null for SetupArray::None; element then logs and returns null instead of indexing.
  const ObjectList* array = nullptr;
  const char* arrayName = "";
  switch (info.setupArray) {
    case SetupArray::TankObjects:
      array = &TankObjects;
      arrayName = "TankObjects";
      break;
    case SetupArray::SumoObjects:
      array = &SumoObjects;
      arrayName = "SumoObjects";
      break;
    case SetupArray::RunObjects:
      array = &RunObjects;
      arrayName = "RunObjects";
      break;
    case SetupArray::None: break;
  }

  // Checks the array, the range and the reference in one place, so a bad index costs one logged
  // step and the remaining steps still run.
  auto element = [&](int i) -> engine::GameObject* {
    engine::GameObject* o = array && i >= 0 && static_cast<std::size_t>(i) < array->size()
                                ? (*array)[static_cast<std::size_t>(i)].get()
                                : nullptr;
    if (!o) engine::log().error(where + arrayName + " element " + std::to_string(i) + " is missing");
    return o;
  };
  // Slot 0 is the human and gets 0.1, twice the 0.05 of a bot.
  auto engineSounds = [&] {
    const auto& setLevel = HooksOf(info.family).setEngineSoundLevel;
    for (int i = 0; i < 4; ++i) {
      if (SlotPlayer* p = PlayerAt(*this, info.family, i); p && setLevel)
        setLevel(*p, i == 0 ? 0.1f : 0.05f);
      else
        engine::log().error(where + std::string(FamilyName(info.family)) + std::to_string(i + 1) + "C is not set");
    }
  };

  // Stays null for four players, so no step runs, but the work after the hiding still does.
  const std::vector<Step>* steps = nullptr;
  if (playerCount == 1) steps = &block->one;
  if (playerCount == 2) steps = &block->two;
  if (playerCount == 3) steps = &block->three;
  if (steps) {
    for (const Step& s : *steps) {
      switch (s.op) {
        case Op::Hide:
          if (auto* o = element(s.a)) o->SetActive(false);
          break;
        case Op::Grey:
          if (auto* o = element(s.a)) {
            for (auto* box : o->GetComponents<engine::BoxCollider>()) box->setEnabled(false);
            // A sprite is preferred and another widget is the fallback. The colour is replaced,
            // not multiplied, so any earlier tint is lost and an alpha of 0.35 ends as white at 35
            // percent.
            engine::Widget* look = o->GetComponent<engine::Sprite>();
            if (!look) look = o->GetComponent<engine::Widget>();
            if (look) look->setColor({1.0f, 1.0f, 1.0f, block->greyAlpha});
          }
          break;
        case Op::HideParent:
          if (auto* o = element(s.a)) {
            if (engine::Transform* p = o->transform()->parent())
              p->gameObject()->SetActive(false);
            else
              engine::log().error(where + arrayName + " element " + std::to_string(s.a) + " has no parent");
          }
          break;
        case Op::HidePresent:
          // Reads the array directly instead of through element, because gaps in these ranges are
          // expected and should not fill the log. Both ends are included.
          for (int i = s.a; i <= s.b; ++i)
            if (array && static_cast<std::size_t>(i) < array->size())
              if (engine::GameObject* o = (*array)[static_cast<std::size_t>(i)].get()) o->SetActive(false);
          break;
        case Op::Car:
          if (static_cast<std::size_t>(s.a) < pushCarObjs.size())
            if (engine::GameObject* o = pushCarObjs[static_cast<std::size_t>(s.a)].get()) o->SetActive(false);
          break;
        case Op::EngineSound: engineSounds(); break;
        case Op::MonsterCam:
          // This step occurs only in the lists for two and three players, so the second position
          // is the one for three.
          if (engine::GameObject* cam = engine::Find("Main Camera"))
            cam->transform()->setLocalPosition(playerCount == 2 ? engine::Vector3{-6.9f, 110.0f, 24.41f}
                                                                : engine::Vector3{-6.9f, 110.0f, 13.7f});
          else
            engine::log().error(where + "the scene has no active object \"Main Camera\"");
          break;
      }
    }
  }

  // After the hiding.
  switch (info.after) {
    case AfterSetup::MapAndSettings: applyMapAndSettings(type); break;
    case AfterSetup::Fish: StartCoroutine("fishUpdate"); break;
    case AfterSetup::StealHomes: {
      // Moves the parent of the score point rather than the point itself, so the objects grouped
      // under that parent keep their arrangement.
      auto homeParent = [&](int slot, const char* which) -> engine::Transform* {
        SlotPlayer* c = PlayerAt(*this, info.family, slot);
        const auto& scorePoint = HooksOf(info.family).scorePoint;
        engine::GameObject* home = c && scorePoint ? scorePoint(*c, slot) : nullptr;
        engine::Transform* p = home ? home->transform()->parent() : nullptr;
        if (!p)
          engine::log().error(where + "the " + which + " score point of Steal_" + std::to_string(slot + 1) +
                              "C has no parent");
        return p;
      };
      // Adds to the current world position, unlike the fixed positions given to the homes: running
      // the set-up twice on the same scene would shift the players twice.
      auto moveZ = [&](int slot, float dz) {
        if (SlotPlayer* c = PlayerAt(*this, info.family, slot))
          c->transform()->setPosition(c->transform()->position() + engine::Vector3{0.0f, 0.0f, dz});
        else
          engine::log().error(where + "Steal_" + std::to_string(slot + 1) + "C is not set");
      };
      // With one or four players all four slots are in use and the homes stay where the scene has
      // them.
      if (playerCount == 2) {
        if (auto* p = homeParent(0, "blue")) p->setLocalPosition({85.2f, 2.8f, 36.6f});
        if (auto* p = homeParent(1, "red")) p->setLocalPosition({59.3f, 3.9f, 37.4f});
        moveZ(0, 9.0f);
        moveZ(1, 16.0f);
      } else if (playerCount == 3) {
        if (auto* p = homeParent(0, "blue")) p->setLocalPosition({91.0f, 2.5f, 36.5f});
        if (auto* p = homeParent(1, "red")) p->setLocalPosition({71.15f, 2.8f, 36.7f});
        if (auto* p = homeParent(2, "green")) p->setLocalPosition({52.4f, 1.4f, 36.4f});
        moveZ(0, 3.4f);
        moveZ(1, 5.5f);
        moveZ(2, 10.0f);
      }
      break;
    }
    case AfterSetup::BasketballThree:
      // Spreads three baskets around Blue at x -56.73, with Red 15.5 to one side and Green 15.3 to
      // the other. These are world positions, so the parents' placement does not matter.
      if (playerCount == 3) {
        const std::pair<const char*, engine::Vector3> places[] = {
            {"BasketNet_Blue", {-56.73f, -3.3f, -60.7f}},    {"BasketNet_Red", {-41.23f, -3.3f, -60.7f}},
            {"BasketNet_Green", {-72.03f, -3.3f, -60.7f}},   {"Basketball_1", {-56.8f, 0.6499996f, -77.1f}},
            {"Basketball_2", {-38.63f, 0.6499996f, -77.1f}}, {"Basketball_3", {-74.21001f, 0.6499996f, -77.1f}}};
        for (const auto& [name, at] : places) {
          if (engine::GameObject* o = engine::Find(name))
            o->transform()->setPosition(at);
          else
            engine::log().error(where + "the scene has no active object \"" + name + "\"");
        }
      }
      break;
    default: break;
  }
}

// A score plate stays on screen only where its slot can score: in a game that keeps scores, for a
// slot in play (a human's, or a bot's in a one-human match) that the game's rule counts.
void GameController::hideIdleScorePlates(GameType type) {
  const GameTypeInfo& info = InfoOf(type);
  const bool keeps = KeepsScores(info);
  // The smaller limit decides. With two scoring slots and four in play shown is 2, so plates 0 and
  // 1 stay and the later ones go. A game without scores hides them all.
  const int shown = std::min(ScoringSlots(info), SlotsInPlay(info, playerCount));
  for (std::size_t i = 0; i < scorePlates.size(); ++i) {
    engine::GameObject* plate = scorePlates[i].get();
    if (plate && (!keeps || static_cast<int>(i) >= shown)) plate->SetActive(false);
  }
}

// ---- maps and match settings ----

void GameController::applyMapAndSettings(GameType type) {
  const int map = MapNumber(gameMap);
  const GameTypeInfo& info = InfoOf(type);
  // Map 0, the result for an unusable map text, skips the placement and scenery but not the match
  // settings below.
  if (info.maps.placed && map != 0) {
    const std::string where = std::string(GameTypeName(type)) + " map " + std::to_string(map) + ": ";
    // The positions of all maps lie in one list. With a perMap of 4, map 3 starts at element 8 and
    // its slots read 8 to 11.
    placeCameraAndPlayers(where, map, static_cast<std::size_t>(info.maps.perMap * (map - 1)));
    if (info.maps.scenery) info.maps.scenery(map, where);
  }
  applyMatchSettings(type);
}

void GameController::placeCameraAndPlayers(const std::string& where, int map, std::size_t first) {
  if (engine::GameObject* cam = MainCam.get()) {
    // map is at least 1 because the caller filters out 0; otherwise map - 1 would wrap to a huge
    // index. A list that is too short leaves the camera in place.
    if (static_cast<std::size_t>(map) <= mapCamPositions.size())
      cam->transform()->setPosition(mapCamPositions[static_cast<std::size_t>(map - 1)]);
    else
      engine::log().error(where + "mapCamPositions has no element " + std::to_string(map - 1));
  } else {
    engine::log().error(where + "MainCam is not set");
  }
  for (std::size_t s = 0; s < 4; ++s) {
    const std::size_t at = first + s;
    engine::GameObject* t = Tank_[s].get();
    if (!t)
      engine::log().error(where + "Tank_" + std::to_string(s + 1) + " is not set");
    else if (at >= mapObjectPositions.size())
      engine::log().error(where + "mapObjectPositions has no element " + std::to_string(at));
    else
      t->transform()->setPosition(mapObjectPositions[at]);
  }
}


void GameController::applyMatchSettings(GameType type) {
  const GameTypeInfo& info = InfoOf(type);
  const MatchSettings& keys = info.settings;
  // The forward key stands for the whole group: without it the rotate, size and reload keys are
  // not looked at either.
  if (keys.forwardKey.empty()) return;

  // Each list must hold a value for each of the four slots. A list that is absent, short or holds
  // a value that is not a number is logged and its setting left as the scene has it.
  auto read = [&](std::string_view key) -> std::vector<float> {
    // A setting the game does not have yields an empty list without a log entry, and an empty list
    // keeps its loop below from running.
    if (key.empty()) return {};
    std::vector<float> v = readFloatArray(std::string(key));
    if (v.size() < 4) {
      engine::log().error("match settings: \"" + std::string(key) + "\" holds " + std::to_string(v.size()) +
                          " values, not 4; the setting keeps the scene's values");
      return {};
    }
    for (std::size_t i = 0; i < 4; ++i)
      if (!std::isfinite(v[i])) {
        engine::log().error("match settings: \"" + std::string(key) + "\" value " + std::to_string(i) +
                            " is not a number; the setting keeps the scene's values");
        return {};
      }
    return v;
  };
  std::vector<float> forward = read(keys.forwardKey), rotate = read(keys.rotateKey), size = read(keys.sizeKey),
                     reload = read(keys.reloadKey);

  const auto players = PlayersOf(*this, info.family);
  // The loops below may ask for the same slot up to four times; keying the message by slot reports
  // a missing controller once.
  auto controller = [&](int slot) -> SlotPlayer* {
    SlotPlayer* c = players[static_cast<std::size_t>(slot)];
    if (!c)
      logOnce("settings-slot-" + std::to_string(slot),
              "match settings: the controller of slot " + std::to_string(slot + 1) + " is not set");
    return c;
  };
  auto scaleBy = [](engine::Component* c, float f) { c->transform()->setLocalScale(c->transform()->localScale() * f); };

  for (int s = 0; s < 4 && !forward.empty(); ++s) {
    // Doubling makes a stored 0.5 neutral: it gives 1.0, and the speed equals forwardFactor. A
    // stored 0.75 gives 1.5 times that. The two speeds are not clamped, unlike size and reload.
    float x2 = 2.0f * forward[static_cast<std::size_t>(s)];
    if (SlotPlayer* c = controller(s)) c->slotSetting(SlotSetting::ForwardSpeed, x2 * keys.forwardFactor);
  }
  for (int s = 0; s < 4 && !rotate.empty(); ++s) {
    float x2 = 2.0f * rotate[static_cast<std::size_t>(s)];
    if (SlotPlayer* c = controller(s)) c->slotSetting(SlotSetting::SpinSpeed, x2 * keys.rotateFactor);
  }
  for (int s = 0; s < 4 && !size.empty(); ++s) {
    float x2 = 2.0f * size[static_cast<std::size_t>(s)];
    // The limits apply to the factor, not to the final size, because scaleBy multiplies the scale
    // the object already has. Applying the settings twice would therefore scale twice.
    if (SlotPlayer* c = controller(s)) scaleBy(c, ClampSetting(x2, keys.sizeMin, keys.sizeMax));
  }
  for (int s = 0; s < 4 && !reload.empty(); ++s) {
    float x2 = 2.0f * reload[static_cast<std::size_t>(s)];
    if (SlotPlayer* c = controller(s))
      c->slotSetting(SlotSetting::ReloadDivisor, ClampSetting(x2, keys.reloadMin, keys.reloadMax));
  }
}

}  // namespace game
