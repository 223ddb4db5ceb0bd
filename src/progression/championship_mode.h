// ChampionshipMode: the championship on the menu object "Scene". Three random or five chosen
// minigames in a row, scored across the players. The menu's side up to the first game: the mode
// panel and its two mode buttons, the twelve keys that carry a championship across scene loads
// (all 0 at every menu start), the random draw, the five chosen games and the reveal of the games
// one after another on their panels, the last of which loads the first game.
//
// The draw never gives the position drawn last (`lastNumber`, kept while the menu scene lives), so
// two games drawn one after the other differ. The eight reveal routines
// ("randomGamesUIHandler_1".."_3", "selectableGamesUIHandler_1".."_5") are one routine over the
// two kinds of slots.
//
// ChampionshipNextStage maps a game id 1..33 to its game type and writes it to "gameType".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace game {

class MenuLink;

// The game type of a championship game id 1..33, written to "gameType"; nullopt for any other id
// (nothing written).
std::optional<std::string> ChampionshipNextStage(int checkInt);

// Marks a carousel tile with its order number while five games are chosen (its background's
// colour tween on, the number in "selectedCsGameRow" and its shadow), and clears the mark (tween
// off, background black, both labels empty).
void MarkChampionshipTile(engine::GameObject& tile, int row);
void UnmarkChampionshipTile(engine::GameObject& tile);

class ChampionshipMode : public engine::Component {
  ENGINE_COMPONENT(ChampionshipMode)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // ---- test picks ----
  bool csTestMode = false;
  std::array<int, 3> csTestMode_Game{};            // positions in championshipPlayableGamesList
  std::array<int, 5> csSelectableTestMode_Game{};  // game ids
  // ---- cups of cupsScreenUpdate ----
  std::vector<ObjectRef> kupalarDizisi;
  std::vector<std::string> textures;  // entry 30: a cup not yet completed

  int csMaximumSelectableGameCount = 5;
  int currentSelectableSelectedGameCounter = 0;
  std::vector<int> randBlockIds;        // the three drawn positions, in play order
  std::vector<int> selectableBlockIds;  // the chosen ids, in play order
  std::array<float, 3> randGameWaitTimer{0.25f, 1.0f, 1.75f};
  std::array<float, 5> selectableGameWaitTimer{0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
  std::vector<ObjectRef> championshipPlayableGamesList;  // the carousel tiles, id k at k - 1
  std::array<ObjectRef, 3> randomGameList;      // slots of the random-games panel ("csQuestionmarkText")
  std::array<ObjectRef, 5> selectableGameList;  // slots of the chosen-games panel
  ObjectRef championShipStartingObj;
  ObjectRef championShipModePanel, championShipRandomGamesModePanel, championShipSelectableGamesModePanel;

  // Three draws (so `lastNumber` starts from the third), then every key of a championship to 0.
  void Start() override;

  // ---- the panels ----
  void championShipPanelOpen();
  void championShipClose();
  // The mode panel's close button: the panel closed and every championship key reset.
  void championShipClose2();
  void championShipRandomGamesPanelOpen();
  void championShipSelectableGamesPanelOpen();
  // The two mode buttons: three random games, or five chosen ones; the player-count panel follows.
  void Cs_1_Random();
  void Cs_2_Selectable();
  // The twelve keys back to 0, the choice counters afresh.
  void resetSelectableGamesMode();

  // ---- the draw and the reveal ----
  // One draw from [min, max) other than `lastNumber`, stored as the new `lastNumber`. A range of
  // one position gives it (logged); an empty range gives -1 (logged).
  int GetRandom(int min, int max);
  // A draw from [0, r) that is neither 0 nor in `randBlockIds`, not stored; -1 when none is left.
  int NewNumber(int r);
  void startingRandomPicking();
  void startingSelectablePicking();
  engine::Routine randomGamesUIHandler_1() { return revealGame(false, 1); }
  engine::Routine randomGamesUIHandler_2() { return revealGame(false, 2); }
  engine::Routine randomGamesUIHandler_3() { return revealGame(false, 3); }
  engine::Routine selectableGamesUIHandler_1() { return revealGame(true, 1); }
  engine::Routine selectableGamesUIHandler_2() { return revealGame(true, 2); }
  engine::Routine selectableGamesUIHandler_3() { return revealGame(true, 3); }
  engine::Routine selectableGamesUIHandler_4() { return revealGame(true, 4); }
  engine::Routine selectableGamesUIHandler_5() { return revealGame(true, 5); }

  // ---- choosing five games ----
  // The reset button while choosing: every tile unmarked, nothing chosen; the choosing goes on.
  void resetSelectableCsMode();
  // The cancel button: every key of the championship to 0 and the mode buttons back.
  void cancelSelectableCsMode();
  engine::Routine cancelSelectableCsModeNum();
  // The menu's mode buttons and the choosing's buttons (set in the scene).
  ObjectRef championShipModeButton, partyModeButton, tournamentModeButton;
  ObjectRef championShipMode_ResetGamesButton, championShipMode_SelectableCancelButton,
      championShipMode_SelectableSelectGamesText;

  // A cup shelf's refresh by the cups' "Cups_<n>isCompleted".
  void cupsScreenUpdate();

  static void Describe(engine::Describer<ChampionshipMode>& d);

 private:
  MenuLink& menu();
  engine::Routine revealGame(bool chosen, int k);
  int lastNumber = 0;
};

}  // namespace game
