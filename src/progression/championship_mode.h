// ChampionshipMode: the championship component on the menu object "Scene". When the menu starts it
// ends any championship (its twelve keys back to 0); while five games are chosen on the carousel it
// keeps the picked ids; the fifth pick shows the chosen games one by one and loads the first. A
// championship of three random games draws them (least form until the draw's reveal is built).
// The championship mode panel opens and closes with its flag (its least form until the mode
// screens are built).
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

class ChampionshipMode : public engine::Component {
  ENGINE_COMPONENT(ChampionshipMode)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  int csMaximumSelectableGameCount = 5;
  int currentSelectableSelectedGameCounter = 0;
  std::vector<int> selectableBlockIds;  // the picked ids in order of picking
  std::array<float, 5> selectableGameWaitTimer{0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
  std::vector<ObjectRef> championshipPlayableGamesList;  // the carousel tiles, id k at k - 1
  std::array<ObjectRef, 5> selectableGameSlots;           // where the chosen games are shown
  ObjectRef championShipStartingObj;
  ObjectRef championShipModePanel;
  ObjectRef championShipSelectableGamesModePanel;  // shows the five chosen games (the menu opens it)

  void Start() override;

  // Logs the player count, then shows the five picked games and loads the first.
  void startingSelectablePicking();
  engine::Routine selectableGamesUIHandler_1() { return selectableGamesUIHandler(1); }
  engine::Routine selectableGamesUIHandler_2() { return selectableGamesUIHandler(2); }
  engine::Routine selectableGamesUIHandler_3() { return selectableGamesUIHandler(3); }
  engine::Routine selectableGamesUIHandler_4() { return selectableGamesUIHandler(4); }
  engine::Routine selectableGamesUIHandler_5() { return selectableGamesUIHandler(5); }

  // Three different games drawn from ids 1..33, recorded, then the first starts.
  void startingRandomPicking();
  // Shows the starting caption after 1 s and has the menu load the first game 1.5 s later.
  engine::Routine startChampionshipNum();

  // The mode panel: not while the daily-reward panel is open.
  void championShipPanelOpen();
  void championShipClose();
  void championShipClose2() { championShipClose(); }

  static void Describe(engine::Describer<ChampionshipMode>& d);

 private:
  MenuLink& menu();
  engine::Routine selectableGamesUIHandler(int k);
};

}  // namespace game
