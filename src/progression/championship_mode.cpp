#include "progression/championship_mode.h"

#include <algorithm>

#include "core/game_types.h"
#include "core/panels.h"
#include "menu/menu_link.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChampionshipMode);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// The twelve keys a menu start clears.
constexpr std::array<std::string_view, 12> kChampionshipKeys = {
    "championshipMode",           "championshipMode_GameCount",       "championShip_Game1_Id",
    "championShip_Game2_Id",      "championShip_Game3_Id",            "championShip_Game4_Id",
    "championShip_Game5_Id",      "championShip_Player1_CurrentScore", "championShip_Player2_CurrentScore",
    "championShip_Player3_CurrentScore", "championShip_Player4_CurrentScore", "championShipSelectableGamesMode"};

constexpr int kLastChampionshipGameId = 33;

}  // namespace

std::optional<std::string> ChampionshipNextStage(int checkInt) {
  if (checkInt < kFirstGameId || checkInt > kLastChampionshipGameId) return std::nullopt;
  std::optional<GameType> type = GameTypeFromId(checkInt);
  if (!type) return std::nullopt;
  std::string name(GameTypeName(*type));
  Prefs().setString("gameType", name);
  return name;
}

MenuLink& ChampionshipMode::menu() { return MenuLinkOf(*gameObject(), "championship"); }

void ChampionshipMode::Start() {
  for (std::string_view key : kChampionshipKeys) Prefs().setInt(key, 0);
}

void ChampionshipMode::startingSelectablePicking() {
  engine::log().info("Player Count is = " + std::to_string(Prefs().getInt("playerCount")));
  for (std::string_view name : {"selectableGamesUIHandler_1", "selectableGamesUIHandler_2", "selectableGamesUIHandler_3",
                                "selectableGamesUIHandler_4", "selectableGamesUIHandler_5"})
    StartCoroutine(name);
}

engine::Routine ChampionshipMode::selectableGamesUIHandler(int k) {
  std::size_t slot = static_cast<std::size_t>(k - 1);
  co_await engine::WaitForSeconds(selectableGameWaitTimer[slot]);
  if (slot >= selectableBlockIds.size()) {
    engine::log().error("championship: game " + std::to_string(k) + " was not picked; nothing to show");
    co_return;
  }
  int id = selectableBlockIds[slot];
  std::size_t tile = static_cast<std::size_t>(id - 1);
  if (id < 1 || tile >= championshipPlayableGamesList.size() || !championshipPlayableGamesList[tile]) {
    engine::log().error("championship: no carousel tile for game id " + std::to_string(id));
  } else if (engine::GameObject* at = selectableGameSlots[slot].get()) {
    engine::GameObject* copy = engine::Instantiate(*championshipPlayableGamesList[tile], at->transform());
    if (copy) {
      copy->transform()->setLocalPosition(engine::Vector3::zero());
      // The copy only shows the game: it takes no place in the carousel.
      for (const char* carouselPart : {"H_ScrollListMenu", "uiSlider_InputDetect"})
        if (engine::Component* c = ComponentByTypeName(*copy, carouselPart)) engine::Destroy(c);
    }
  }
  Prefs().setInt("championShip_Game" + std::to_string(k) + "_Id", id);
  if (k == 5) StartCoroutine("startChampionshipNum");
}

void ChampionshipMode::startingRandomPicking() {
  std::vector<int> ids;
  while (ids.size() < 3) {
    int id = random().range(kFirstGameId, kLastChampionshipGameId + 1);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  for (std::size_t k = 0; k < ids.size(); ++k) Prefs().setInt("championShip_Game" + std::to_string(k + 1) + "_Id", ids[k]);
  StartCoroutine("startChampionshipNum");
}

engine::Routine ChampionshipMode::startChampionshipNum() {
  co_await engine::WaitForSeconds(1.0);
  if (engine::GameObject* o = championShipStartingObj.get()) o->SetActive(true);
  co_await engine::WaitForSeconds(1.5);
  if (engine::Component* mc = ComponentByTypeName(*gameObject(), "MenuController"))
    mc->CallMethod("championShipSceneLoad_StartStage");
  else
    engine::log().error("championship: no menu controller to load the first game");
}

void ChampionshipMode::championShipPanelOpen() {
  MenuLink& m = menu();
  if (MenuFlag(m, "dailyRewardOpenFlag")) return;
  if (bool* f = m.menuFlag("championShipModeOpenFlag")) m.openMenuPanel(championShipModePanel, *f, kPanelFadeSeconds, {});
}

void ChampionshipMode::championShipClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("championShipModeOpenFlag")) m.closeMenuPanel(championShipModePanel, *f, kPanelFadeSeconds, {});
}

void ChampionshipMode::Describe(engine::Describer<ChampionshipMode>& d) {
  using M = ChampionshipMode;
  d.field("csMaximumSelectableGameCount", &M::csMaximumSelectableGameCount)
      .field("currentSelectableSelectedGameCounter", &M::currentSelectableSelectedGameCounter)
      .field("selectableBlockIds", &M::selectableBlockIds)
      .elements("selectableGameWaitTimer_", "", &M::selectableGameWaitTimer)
      .field("championshipPlayableGamesList", &M::championshipPlayableGamesList)
      .elements("selectableGameSlot_", "", &M::selectableGameSlots)
      .field("championShipStartingObj", &M::championShipStartingObj)
      .field("championShipModePanel", &M::championShipModePanel)
      .field("championShipSelectableGamesModePanel", &M::championShipSelectableGamesModePanel)
      .method("startingSelectablePicking", &M::startingSelectablePicking)
      .method("selectableGamesUIHandler_1", &M::selectableGamesUIHandler_1)
      .method("selectableGamesUIHandler_2", &M::selectableGamesUIHandler_2)
      .method("selectableGamesUIHandler_3", &M::selectableGamesUIHandler_3)
      .method("selectableGamesUIHandler_4", &M::selectableGamesUIHandler_4)
      .method("selectableGamesUIHandler_5", &M::selectableGamesUIHandler_5)
      .method("startingRandomPicking", &M::startingRandomPicking)
      .method("startChampionshipNum", &M::startChampionshipNum)
      .method("championShipPanelOpen", &M::championShipPanelOpen)
      .method("championShipClose", &M::championShipClose)
      .method("championShipClose2", &M::championShipClose2);
}

}  // namespace game
