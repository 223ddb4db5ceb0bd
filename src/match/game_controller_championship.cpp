// The championship's match end: the slow-motion end, the championship reward and counters, the
// championship table with the players' dressed characters, the scoring, and the next game.
#include <array>
#include <string>

#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"
#include "match/match_dressing.h"
#include "match/result_table.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

namespace {

// Runs the end of a championship match and the step to the next game. The end routine slows the
// game, pays the reward, counts the match, dresses the characters and fills the table with the
// stored names and scores, then leaves the scoring to ChampionshipInGameHandler. A separate
// routine, started by name, turns the stored mode and games left into a key, reads the next game's
// id there and loads that scene. The two halves share no local state: scores, counters, mode and
// game type pass through the preferences.
engine::Preferences& Prefs() { return engine::prefs(); }

const engine::Vector3 kAway{10000, 10000, 10000};

// The game types whose end-screen characters are not dressed (vehicles and ships).
bool UndressedOnEndScreen(GameType t) {
  using T = GameType;
  return t == T::Tanks || t == T::Racing || t == T::WarShips || t == T::MotoCross || t == T::MonsterTrucks ||
         t == T::Derby || t == T::Parking || t == T::Taxi;
}


engine::GameObject* NameLabel(int n) { return engine::Find("cs_Player" + std::to_string(n) + "_Name"); }
engine::GameObject* ScoreLabel(int n) { return engine::Find("cs_Player" + std::to_string(n) + "_Score"); }
engine::GameObject* Character(int n) { return engine::Find("Player_" + std::to_string(n)); }

// Accepts a null object, so callers can pass a failed lookup straight in; a missing object and an
// object without a label end in the same logged error.
void SetText(engine::GameObject* o, const std::string& text, const std::string& what) {
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  if (label)
    label->setText(text);
  else
    engine::log().error("championship table: no label \"" + what + "\"");
}

}  // namespace

engine::Routine GameController::championShipGameEnd(std::string Winner) {
  // A quarter of the match's own speed, not of normal speed: with the default timeScale of 1.4 the
  // game runs at 0.35 until the wait is over.
  engine::time().setTimeScale(timeScale * 0.25f);
  playEndGame();
  if (isThisGameContainsTimeEnd) turnOffGameTimerCounter();
  co_await engine::WaitForSeconds(1.0);

  engine::time().setTimeScale(timeScale);
  // Activated before the lookup by name, which finds active objects only.
  if (engine::GameObject* panel = endgamePanel.get()) panel->SetActive(true);
  if (engine::GameObject* panel = engine::Find("EndGamePanel"))
    engine::TweenAlpha::Begin(panel, 0.7f, 1.0f);
  else
    engine::log().error("championship end: the scene has no active object \"EndGamePanel\"");
  endGameGoldAndXp(kChampionshipGold, kResultExperience);
  // Must come before checkAdAvailable, which goes by whether "playedGameCount" is even and so
  // needs this match counted.
  championShipGamePlayedCountHandler();
  backButtonOutFunction();
  playerControlButtonsOut();
  checkAdAvailable();

  engine::GameObject* table = engine::Find("championShipEndGame");
  if (table)
    table->transform()->setLocalPosition({0, -116, 0});
  else
    engine::log().error("championship end: the scene has no active object \"championShipEndGame\"");

  if (!UndressedOnEndScreen(currentGameType())) {
    if (MatchDresser* dress = IGCustomization.get()) {
      dress->checknewCust_UI();
      // Stays indexed by slot: a slot without a character or model keeps its null, so the others
      // do not shift.
      std::array<engine::GameObject*, 4> models{};
      for (int n = 1; n <= 4; ++n) {
        engine::GameObject* c = Character(n);
        engine::Transform* m = c ? c->transform()->Find("SumoGuy/SC_Character_WeightLifter") : nullptr;
        models[static_cast<std::size_t>(n - 1)] = m ? m->gameObject() : nullptr;
      }
      dress->checkForms(models[0], models[1], models[2], models[3]);
    }
  }

  // The table by player count; absent players' rows are moved out of sight first.
  int shown = playerCount == 1 ? 4 : playerCount;
  // Held as Ref because the list outlives the wait below, during which an object may go; each one
  // is tested again before use.
  std::vector<engine::Ref<engine::GameObject>> away;
  // One player meets three bots, so count 1 shows four rows; count 3 fills rows 1 to 3 and moves
  // row 4 away. A count such as 5 is set to 0 rows, yet the handler is still called.
  if (shown < 1 || shown > 4) {
    engine::log().error("championship table: player count " + std::to_string(playerCount) +
                        " is not 1 to 4; the table is not filled");
    shown = 0;
  } else {
    for (int n = 1; n <= 4; ++n) {
      if (n <= shown) {
        // Rows count from 1 but NameKeyOf takes a slot index from 0, so row 3 asks for slot 2.
        SetText(NameLabel(n), Prefs().getString(NameKeyOf(n - 1, playerCount)), "cs_Player" + std::to_string(n) + "_Name");
        // Read before the handler is called, so the table opens on the standing without this
        // match's points.
        SetText(ScoreLabel(n), std::to_string(Prefs().getInt("championShip_Player" + std::to_string(n) + "_CurrentScore")),
                "cs_Player" + std::to_string(n) + "_Score");
      } else {
        for (engine::GameObject* o : {NameLabel(n), ScoreLabel(n), Character(n)}) {
          if (!o) continue;
          o->transform()->setLocalPosition(kAway);
          away.emplace_back(o);
        }
      }
    }
  }
  co_await engine::WaitForSeconds(2.0);

  if (ChampionshipInGameHandler* handler = CSH.get())
    handler->handleCsStatementStatus(Winner, playerCount);
  else
    engine::log().error("championship end: \"_Scene\" has no ChampionshipInGameHandler; the match is not scored");
  // Switched off only after the handler call, so lookups by name made during that call still find
  // these objects.
  for (const auto& o : away)
    if (engine::GameObject* g = o.get()) g->SetActive(false);
}

void GameController::championShipGamePlayedCountHandler() {
  std::string_view counter = InfoOf(GameTypeFromName(keys::kGameType.view(Prefs()))).championshipCounter;
  // A game type without a counter of its own leaves the overall count unchanged too.
  if (counter.empty()) return;
  Prefs().setInt("playedGameCount", Prefs().getInt("playedGameCount") + 1);
  Prefs().setInt(counter, Prefs().getInt(counter) + 1);
}

void GameController::championShipNextGameStartingExecuter() { StartCoroutine("championShipNextGameStarting"); }

// The key of the next game's id by mode and the games still to play; "" when none follows.
std::string ChampionshipNextGameKey(int mode, int left) {
  // Mode 1 gives game 2 with 2 left and game 3 with 1 left; mode 2 runs from game 2 with 4 left to
  // game 5 with 1 left. Game 0 stands for none and yields the empty key.
  int game = 0;
  if (mode == 1 && left >= 1 && left <= 2) game = 4 - left;
  if (mode == 2 && left >= 1 && left <= 4) game = 6 - left;
  return game ? "championShip_Game" + std::to_string(game) + "_Id" : std::string();
}

engine::Routine GameController::championShipNextGameStarting() {
  co_await engine::WaitForSeconds(3.5);
  int mode = Prefs().getInt("championshipMode");
  int left = Prefs().getInt("championshipMode_GameCount");
  std::string key = ChampionshipNextGameKey(mode, left);
  if (key.empty()) {
    engine::log().error("championship: no next game for mode " + std::to_string(mode) + " with " +
                        std::to_string(left) + " games left");
    co_return;
  }
  int id = Prefs().getInt(key);
  // Does nothing for an id without a game type, so the test below can still send the player to the
  // menu with the stored type unchanged.
  checkAndSetChampionShipNextStage(id);
  if (!StageGameTypeFromId(id)) {
    engine::log().error("championship: the next game id " + std::to_string(id) + " under \"" + key +
                        "\" is not 1 to " + std::to_string(kLastGameId - 1) + "; back to the menu");
    engine::scenes().loadScene(0);
    co_return;
  }
  LoadSceneOrMenu(lastChampionshipGameSceneName);
}

void GameController::checkAndSetChampionShipNextStage(int checkInt) {
  std::optional<GameType> type = StageGameTypeFromId(checkInt);
  if (!type) return;
  std::string name(GameTypeName(*type));
  lastChampionshipGameSceneName = name;
  // The preference carries the type into the next scene, while the field keeps this controller in
  // step with it until then.
  keys::kGameType.set(name, Prefs());
  gameType = name;
}

}  // namespace game
