// The menu's modes beside the controller on "Scene": the championship's mode panel, its
// random-games and chosen-games panels with their slots; the tournament's chooser (cancel button
// and hint), tier panel with the three tier buttons, country panel with one button per code, the
// fixture with its four flag rows, prize and result labels and its start and reward buttons, and
// the four in-progress badges.
#include <string>

#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/tournament_mode.h"
#include "scenes/builders.h"
#include "scenes/menu_shop_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

GameObject* Hidden(GameObject* o) {
  o->SetActive(false);
  return o;
}

// A closed panel: transparent and inactive until it is opened.
GameObject* HiddenPanel(const std::string& name, Transform* parent) { return Hidden(Panel(name, parent, 0.0f)); }

// The mode component of "Scene", added when the scene has none yet.
template <class Mode>
Mode* ModeOf(GameObject* scene) {
  Mode* mode = scene->GetComponent<Mode>();
  return mode ? mode : scene->AddComponent<Mode>();
}

// The tournament's countries: the first 16 are the opponents' pool.
const std::vector<std::string> kCountryCodes = {"TUR", "GER", "FRA", "ESP", "ITA", "NED", "POR", "BEL",
                                                "ENG", "BRA", "ARG", "USA", "MEX", "JPN", "KOR", "CHN",
                                                "RUS", "SWE", "NOR", "DEN"};

void BuildChampionshipPanels(MenuShopKit& kit) {
  auto* championship = ModeOf<game::ChampionshipMode>(kit.scene);
  GameObject* mode = HiddenPanel("championShipModePanel", kit.ui);
  UiButton("championShipClose", mode->transform(), championship, "championShipClose2", {400, 250, 0});
  UiButton("Cs_1_Random", mode->transform(), championship, "Cs_1_Random", {-200, 0, 0});
  UiButton("Cs_2_Selectable", mode->transform(), championship, "Cs_2_Selectable", {200, 0, 0});
  championship->championShipModePanel = mode;
  // The random-games panel: three slots, each with its question mark until its game shows.
  GameObject* random = HiddenPanel("championShipRandomGamesModePanel", kit.ui);
  championship->championShipRandomGamesModePanel = random;
  for (std::size_t k = 0; k < championship->randomGameList.size(); ++k) {
    GameObject* slot = Object("randomGameSlot_" + std::to_string(k + 1), random->transform(),
                              {-400.0f + 400.0f * static_cast<float>(k), 0, 0});
    LabelObject("csQuestionmarkText", slot->transform(), "?");
    championship->randomGameList[k] = slot;
  }
  GameObject* chosen = HiddenPanel("championShipSelectableGamesModePanel", kit.ui);
  championship->championShipSelectableGamesModePanel = chosen;
  for (std::size_t k = 0; k < championship->selectableGameList.size(); ++k)
    championship->selectableGameList[k] =
        Object("selectableGameSlot_" + std::to_string(k + 1), chosen->transform(),
               {-500.0f + 250.0f * static_cast<float>(k), 0, 0});
  // The caption shown before the first game loads, in the panel that is open.
  GameObject* starting = LabelObject("championShipStartingObj", kit.ui, "STARTING", {0, -250, 0});
  starting->SetActive(false);
  championship->championShipStartingObj = starting;
}

void BuildTournamentPanels(MenuShopKit& kit) {
  auto* tournament = ModeOf<game::TournamentMode>(kit.scene);
  tournament->countriesIOC = kCountryCodes;
  // The chooser of the tournament's game.
  tournament->tournamentMode_CancelButton =
      Hidden(UiButton("tournamentMode_CancelButton", kit.ui, tournament, "cancelTournamentMode", {0, 200, 0}));
  tournament->tournamentMode_SelectAGamesText =
      Hidden(LabelObject("tournamentMode_SelectAGamesText", kit.ui, "SELECT A GAME", {0, 250, 0}));
  // The tier panel.
  GameObject* tier = HiddenPanel("tournamentModePanel", kit.ui);
  GameObject* header = LabelObject("tournamentModeCurrentGameName", tier->transform(), "", {0, 300, 0});
  LabelObject("tournamentheaderLeftPartShad", header->transform(), "", {3, -3, 0}, engine::Color::black());
  UiButton("tournamentModePanelOut", tier->transform(), tournament, "tournamentModePanelOut", {400, 250, 0});
  UiButton("tournamentModePanelOut2", tier->transform(), tournament, "tournamentModePanelOut2", {-400, 250, 0});
  for (int k = 1; k <= 3; ++k)
    UiButton("Tournament_" + std::to_string(k), tier->transform(), tournament, "Tournament_" + std::to_string(k),
             {-400.0f + 400.0f * static_cast<float>(k - 1), 0, 0});
  tournament->tournamentModePanel = tier;
  tournament->tournamentModeCurrentGameName = header;
  // The country panel: one button per code, passing itself.
  GameObject* country = HiddenPanel("countrypickPanel", kit.ui);
  UiButton("chooseCountryClose", country->transform(), tournament, "chooseCountryClose", {400, 250, 0});
  for (std::size_t i = 0; i < kCountryCodes.size(); ++i) {
    const Vector3 at{-700.0f + 200.0f * static_cast<float>(i % 8), 150.0f - 150.0f * static_cast<float>(i / 8), 0};
    GameObject* b = UiButton(kCountryCodes[i], country->transform(), tournament, "pickCountry", at);
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
  }
  tournament->countrypickPanel = country;
  // The fixture.
  GameObject* fixture = HiddenPanel("fixturPanel", kit.ui);
  Transform* f = fixture->transform();
  LabelObject("gameType_TournamentLabel", f, "", {0, 300, 0});
  UiButton("FixturClose", f, tournament, "FixturClose", {400, 250, 0});
  for (std::size_t i = 0; i < tournament->cflag_rows.size(); ++i) {
    // Each row under a parent of its own place in the bracket; the row moves in that frame.
    GameObject* slot = Object("cflag_slot_" + std::to_string(i + 1), f,
                              {-300.0f + 200.0f * static_cast<float>(i), -150, 0});
    tournament->cflag_rows[i] = SpriteObject("cflag_row_" + std::to_string(i + 1), slot->transform(), "", {0, 1, 0});
  }
  tournament->tounamentChampLabel = LabelObject("tounamentChampLabel", f, "", {-300, 200, 0});
  tournament->tounamentRunnerupLabel = LabelObject("tounamentRunnerupLabel", f, "", {300, 200, 0});
  tournament->getRewardText_afterEndTournament = LabelObject("getRewardText_afterEndTournament", f, "", {0, 150, 0});
  tournament->getRewardText_afterEndTournamentFirstLoss =
      LabelObject("getRewardText_afterEndTournamentFirstLoss", f, "", {0, 120, 0});
  tournament->getRewardText_afterEndTournamentSecLoss =
      LabelObject("getRewardText_afterEndTournamentSecLoss", f, "", {0, 90, 0});
  const char* results[] = {"startSecondMatchAfterFirstWininTournament", "getRewardAfterFirstLoseinTournament",
                           "getRewardAfterSecondWininTournament", "getRewardAfterSecondLoseinTournament"};
  game::TournamentMode::ObjectRef game::TournamentMode::*resultFields[] = {
      &game::TournamentMode::startSecondMatchAfterFirstWininTournament,
      &game::TournamentMode::getRewardAfterFirstLoseinTournament,
      &game::TournamentMode::getRewardAfterSecondWininTournament,
      &game::TournamentMode::getRewardAfterSecondLoseinTournament};
  for (std::size_t k = 0; k < 4; ++k)
    tournament->*resultFields[k] = Hidden(SpriteObject(results[k], f, "result", {0, 50, 0}));
  // The start buttons call the menu's controller (a kit without it shows them only).
  engine::Component* menu = kit.menuController;
  const char* starts[2][2] = {{"fiksturStartbuttonMatch1", "startTournament2"},
                              {"fiksturStartbuttonMatch2", "startTournament3"}};
  for (int k = 0; k < 2; ++k) {
    const Vector3 at{-150.0f + 300.0f * static_cast<float>(k), -350, 0};
    GameObject* b = menu ? UiButton(starts[k][0], f, menu, starts[k][1], at) : SpriteObject(starts[k][0], f, "start", at);
    (k == 0 ? tournament->fiksturStartbuttonMatch1 : tournament->fiksturStartbuttonMatch2) = Hidden(b);
  }
  GameObject* reward = UiButton("getRewardButton", f, tournament, "getRewardClaimTournament", {0, -350, 0});
  tournament->getRewardText = LabelObject("getRewardText", reward->transform(), "");
  tournament->getRewardButton = Hidden(reward);
  tournament->fixturPanel = fixture;
  for (std::size_t i = 0; i < tournament->inProgressTournament.size(); ++i)
    tournament->inProgressTournament[i] = Hidden(SpriteObject("inProgressTournament_" + std::to_string(i + 1), kit.ui,
                                                              "inProgress",
                                                              {-600.0f + 150.0f * static_cast<float>(i), -450, 0}));
}

}  // namespace

void BuildModePanels(MenuShopKit& kit) {
  BuildChampionshipPanels(kit);
  BuildTournamentPanels(kit);
}

}  // namespace scenes
