// The championship's menu side, on the menu object "Scene": the list of chosen games that the
// carousel composes, and the start of a championship once its games are known. Least form until
// the championship screens are built: the games are recorded under "championShip_Game<k>_Id"
// and the first one is loaded.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace game {

class ChampionshipMode : public engine::Component {
  ENGINE_COMPONENT(ChampionshipMode)
 public:
  int csMaximumSelectableGameCount = 5;
  int currentSelectableSelectedGameCounter = 0;
  std::vector<int> selectableBlockIds;
  std::vector<float> selectableGameWaitTimer = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f};
  engine::Ref<engine::GameObject> championShipStartingObj;

  // The fifth chosen game was picked: records the five and starts the first.
  void startingSelectablePicking();
  // Three games drawn at random from ids 1..33, then the first starts.
  void startingRandomPicking();
  engine::Routine startChampionshipNum();

  static void Describe(engine::Describer<ChampionshipMode>& d) {
    d.field("csMaximumSelectableGameCount", &ChampionshipMode::csMaximumSelectableGameCount)
        .field("currentSelectableSelectedGameCounter", &ChampionshipMode::currentSelectableSelectedGameCounter)
        .field("selectableBlockIds", &ChampionshipMode::selectableBlockIds)
        .field("championShipStartingObj", &ChampionshipMode::championShipStartingObj)
        .method("startingSelectablePicking", &ChampionshipMode::startingSelectablePicking)
        .method("startingRandomPicking", &ChampionshipMode::startingRandomPicking)
        .method("startChampionshipNum", &ChampionshipMode::startChampionshipNum);
  }
};

}  // namespace game
