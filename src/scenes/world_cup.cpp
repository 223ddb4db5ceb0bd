// The scene "WorldCup" (reached by name, outside the numbered list): the online world cup's
// screen with `globalWorldCup` on "WorldCup" and its widgets under "2D UI": the main panel with
// the status line, the current-match box with both flags, the top ten, the league table and the
// features widget shown in turn, the join, leave, refresh and your-country buttons, the toggle,
// and the choose-country panel with six groups of eight country buttons.
#include <string>

#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/world_cup.h"
#include "scenes/builders.h"

namespace {

using engine::GameObject;
using engine::Transform;
using scenes::LabelObject;
using scenes::Object;
using scenes::Panel;
using scenes::SpriteObject;
using scenes::UiButton;

}  // namespace

ENGINE_SCENE("WorldCup", -1) {
  GameObject* root = Object("WorldCup");
  auto* cup = root->AddComponent<game::globalWorldCup>();
  GameObject* ui = Object("2D UI");
  scenes::DesignUiRoot(ui);
  Transform* t = ui->transform();

  GameObject* main = Panel("worldCupMainPanel", t, 0.0f);
  cup->worldCupMainPanel = main;
  Transform* m = main->transform();
  UiButton("openWorldCupPanel", t, cup, "openWorldCupPanel", {-860, 460, 0});
  UiButton("closeWorldCupPanel", m, cup, "closeWorldCupPanel", {860, 460, 0});
  cup->yourStatusBar = LabelObject("yourStatusBar", m, "Choose Your Team !", {0, 400, 0});
  cup->joinToCupButton = UiButton("joinToCupButton", m, cup, "joinToCup", {-450, 300, 0});
  cup->leaveToCupButton = UiButton("leaveToCupButton", m, cup, "leaveToCup", {-150, 300, 0});
  cup->refreshButton = UiButton("refreshButton", m, cup, "refreshAllLists", {150, 300, 0});
  cup->yourCountryButton = UiButton("yourCountryButton", m, cup, "chooseCountryPanelOpen", {450, 300, 0});
  GameObject* toggle = Object("menuEndessToggleButton", m, {750, 300, 0});
  toggle->AddComponent<engine::BoxCollider>()->size = {80, 80, 1};
  toggle->AddComponent<engine::Toggle>();
  cup->menuEndessToggleButton = toggle;

  GameObject* match = Panel("currentMatchMenuWidget", m, 0.0f);
  match->transform()->setLocalPosition({0, 150, 0});
  cup->currentMatchMenuWidget = match;
  cup->currentCountryFlag = SpriteObject("currentCountryFlag", match->transform(), "", {-300, 0, 0});
  cup->opponentCountryFlag = SpriteObject("opponentCountryFlag", match->transform(), "", {300, 0, 0});
  cup->currentCountryName = LabelObject("currentCountryName", match->transform(), "", {-300, -60, 0});
  cup->opponentCountryName = LabelObject("opponentCountryName", match->transform(), "", {300, -60, 0});
  cup->currentMatchTimeonMenu = LabelObject("currentMatchTimeonMenu", match->transform(), "", {0, -60, 0});

  cup->top10List = LabelObject("top10List", m, "", {-600, -150, 0});
  cup->featuresWidget = Panel("featuresWidget", m, 1.0f);
  LabelObject("featuresText", cup->featuresWidget->transform(), "48 COUNTRIES, ONE CUP", {200, -150, 0});
  GameObject* fixture = Panel("fullFixtureWidget", m, 0.0f);
  LabelObject("Table", fixture->transform(), "", {100, -150, 0});
  LabelObject("Points", fixture->transform(), "", {400, -150, 0});
  cup->fullFixtureWidget = fixture;
  cup->countryStatsBar = LabelObject("countryStatsBar", m, "", {0, -420, 0});

  // The country buttons: renamed to their codes by the countries reply; a tap chooses the code.
  GameObject* choose = Panel("chooseCountryPanel", t, 0.0f);
  cup->chooseCountryPanel = choose;
  UiButton("chooseCountryPanelClose", choose->transform(), cup, "chooseCountryPanelClose", {860, 460, 0});
  std::vector<engine::Ref<GameObject>>* groups[6] = {&cup->countryButtons1, &cup->countryButtons2,
                                                      &cup->countryButtons3, &cup->countryButtons4,
                                                      &cup->countryButtons5, &cup->countryButtons6};
  for (int g = 0; g < 6; ++g)
    for (int j = 0; j < 8; ++j) {
      const std::string name = "country_" + std::to_string(8 * g + j + 1);
      GameObject* b = UiButton(name, choose->transform(), cup, "chooseCountryOf",
                               {-700.0f + 200.0f * static_cast<float>(j), 300.0f - 120.0f * static_cast<float>(g), 0});
      b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
      LabelObject("CountryName", b->transform(), "", {0, -40, 0});
      SpriteObject("Sprite", b->transform(), "");
      groups[g]->push_back(b);
    }
}
