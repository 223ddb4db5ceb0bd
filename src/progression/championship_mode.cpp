#include "progression/championship_mode.h"

#include <algorithm>

#include "core/game_types.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChampionshipMode);

void ChampionshipMode::startingSelectablePicking() {
  engine::log().info("Player Count is = " + std::to_string(engine::prefs().getInt("playerCount")));
  for (std::size_t k = 0; k < selectableBlockIds.size() && k < 5; ++k)
    engine::prefs().setInt("championShip_Game" + std::to_string(k + 1) + "_Id", selectableBlockIds[k]);
  StartCoroutine("startChampionshipNum");
}

void ChampionshipMode::startingRandomPicking() {
  std::vector<int> ids;
  while (ids.size() < 3) {
    int id = random().range(kFirstGameId, kLastGameId);  // 1..33
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  for (std::size_t k = 0; k < ids.size(); ++k)
    engine::prefs().setInt("championShip_Game" + std::to_string(k + 1) + "_Id", ids[k]);
  StartCoroutine("startChampionshipNum");
}

engine::Routine ChampionshipMode::startChampionshipNum() {
  co_await engine::WaitForSeconds(selectableGameWaitTimer.empty() ? 0.0f : selectableGameWaitTimer.back());
  co_await engine::WaitForSeconds(1.0f);
  if (engine::GameObject* o = championShipStartingObj.get()) o->SetActive(true);
  co_await engine::WaitForSeconds(1.5f);
  std::optional<GameType> first = StageGameTypeFromId(engine::prefs().getInt("championShip_Game1_Id"));
  if (!first) {
    engine::log().error("championship: the first game id is not 1 to 33; the menu stays");
    co_return;
  }
  std::string name(GameTypeName(*first));
  engine::prefs().setString("gameType", name);
  if (!engine::SceneList::find(name)) {
    engine::log().error("championship: the build has no scene \"" + name + "\"; the menu stays");
    co_return;
  }
  engine::scenes().loadScene(name);
}

}  // namespace game
