// The scene "WorldCup" (reached by name, outside the numbered list): the online world cup's
// screen with `globalWorldCup` on "WorldCup" and its widgets under "2D UI": a title screen with
// the button that opens the cup; the main panel with the status line, the join, leave, refresh and
// your-country buttons, the endless toggle, the current-match box with both flags, the top ten,
// the league table and the features widget shown in turn, and the notice shown while the service
// cannot be reached; and the choose-country panel with six groups of eight country buttons, each a
// flag over its code (the codes of the last cup until the service names its own).
#include <string>
#include <tuple>

#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/world_cup.h"
#include "scenes/builders.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using scenes::ButtonFace;
using scenes::ButtonText;
using scenes::KeyedLabel;
using scenes::LabelObject;
using scenes::Object;
using scenes::Panel;
using scenes::ScreenBackdrop;
using scenes::Sized;
using scenes::SpriteObject;
using scenes::UiButton;
using scenes::Wrapped;

// The 48 countries the buttons show before the service's countries reply names them.
constexpr const char* kCupCountries[48] = {
    "QAT", "ECU", "SEN", "NED", "ENG", "IRN", "USA", "WAL", "ARG", "KSA", "MEX", "POL", "FRA", "AUS", "DEN", "TUN",
    "ESP", "CRC", "GER", "JPN", "BEL", "CAN", "MAR", "CRO", "BRA", "SRB", "SUI", "CMR", "POR", "GHA", "URU", "KOR",
    "ITA", "NGA", "EGY", "COL", "CHI", "PER", "SWE", "NOR", "TUR", "AUT", "UKR", "SCO", "IRL", "GRE", "CZE", "ALG"};

GameObject* Button(const std::string& name, Transform* parent, engine::Component* target, const std::string& method,
                   Vector3 at, engine::Vector2 face, const std::string& key) {
  return ButtonText(ButtonFace(UiButton(name, parent, target, method, at), face), key);
}

}  // namespace

ENGINE_SCENE("WorldCup", -1) {
  GameObject* root = Object("WorldCup");
  auto* cup = root->AddComponent<game::globalWorldCup>();
  GameObject* ui = Object("2D UI");
  scenes::DesignUiRoot(ui);
  Transform* t = ui->transform();

  // The title screen under the cup's panels.
  ScreenBackdrop("worldCupBackdrop", t, {0.04f, 0.12f, 0.08f, 1.0f});
  Sized(KeyedLabel("worldCupTitle", t, "worldCup_title", {0, 200, 0}), 96);
  Button("openWorldCupPanel", t, cup, "openWorldCupPanel", {0, -60, 0}, {520, 120}, "worldCup_open");

  GameObject* main = Panel("worldCupMainPanel", t, 0.0f);
  cup->worldCupMainPanel = main;
  Transform* m = main->transform();
  ScreenBackdrop("worldCupMainBackdrop", m, {0.05f, 0.09f, 0.16f, 1.0f});
  Sized(KeyedLabel("worldCupMainTitle", m, "worldCup_title", {0, 460, 0}), 56);
  Button("closeWorldCupPanel", m, cup, "closeWorldCupPanel", {820, 460, 0}, {240, 80}, "button_close");
  cup->yourStatusBar = Wrapped(LabelObject("yourStatusBar", m, "Choose Your Team !", {0, 370, 0}), {1400, 100}, 40);
  cup->joinToCupButton = Button("joinToCupButton", m, cup, "joinToCup", {-660, 260, 0}, {290, 90}, "worldCup_join");
  cup->leaveToCupButton = Button("leaveToCupButton", m, cup, "leaveToCup", {-330, 260, 0}, {290, 90}, "worldCup_leave");
  cup->refreshButton = Button("refreshButton", m, cup, "refreshAllLists", {0, 260, 0}, {290, 90}, "worldCup_refresh");
  cup->yourCountryButton =
      Button("yourCountryButton", m, cup, "chooseCountryPanelOpen", {330, 260, 0}, {290, 90}, "worldCup_yourCountry");
  // The endless toggle: its box, the tick shown while it is on, and its word beside it.
  GameObject* toggle = SpriteObject("menuEndessToggleButton", m, "toggleBox", {600, 260, 0}, {0.85f, 0.88f, 0.95f, 1.0f});
  toggle->GetComponent<engine::Sprite>()->size = {80, 80};
  toggle->AddComponent<engine::BoxCollider>()->size = {80, 80, 1};
  auto* endless = toggle->AddComponent<engine::Toggle>();
  GameObject* tick = SpriteObject("Checkmark", toggle->transform(), "tick", {}, {0.1f, 0.6f, 0.2f, 1.0f});
  tick->GetComponent<engine::Sprite>()->size = {56, 56};
  endless->checkmark = tick->GetComponent<engine::Sprite>();
  endless->set(false, engine::Notify::Never);
  Wrapped(KeyedLabel("menuEndessToggleCaption", toggle->transform(), "worldCup_endless", {170, 0, 0}), {220, 80}, 32);
  cup->menuEndessToggleButton = toggle;

  GameObject* match = Panel("currentMatchMenuWidget", m, 0.0f);
  match->transform()->setLocalPosition({0, 130, 0});
  cup->currentMatchMenuWidget = match;
  for (auto [flag, name, x] : {std::tuple{"currentCountryFlag", "currentCountryName", -300.0f},
                               std::tuple{"opponentCountryFlag", "opponentCountryName", 300.0f}}) {
    // A dim card until the current match names the country.
    GameObject* f = SpriteObject(flag, match->transform(), "flagUnknown", {x, 10, 0}, {0.3f, 0.32f, 0.38f, 1.0f});
    f->GetComponent<engine::Sprite>()->size = {180, 100};
    (x < 0 ? cup->currentCountryFlag : cup->opponentCountryFlag) = f;
    (x < 0 ? cup->currentCountryName : cup->opponentCountryName) =
        Sized(LabelObject(name, match->transform(), "", {x, -70, 0}), 32);
  }
  Sized(KeyedLabel("currentMatchVs", match->transform(), "worldCup_versus", {0, 10, 0}), 48);
  cup->currentMatchTimeonMenu = Sized(LabelObject("currentMatchTimeonMenu", match->transform(), "", {0, -70, 0}), 32);

  cup->top10List = LabelObject("top10List", m, "", {-600, -200, 0});
  cup->featuresWidget = Panel("featuresWidget", m, 1.0f);
  Wrapped(KeyedLabel("featuresText", cup->featuresWidget->transform(), "worldCup_features", {250, -200, 0}), {800, 200},
          48);
  GameObject* fixture = Panel("fullFixtureWidget", m, 0.0f);
  LabelObject("Table", fixture->transform(), "", {100, -200, 0});
  LabelObject("Points", fixture->transform(), "", {400, -200, 0});
  cup->fullFixtureWidget = fixture;
  cup->countryStatsBar = LabelObject("countryStatsBar", m, "", {0, -400, 0});
  GameObject* notice = Wrapped(KeyedLabel("worldCupServiceNotice", m, "worldCup_notReachable", {0, -460, 0},
                                          {1.0f, 0.7f, 0.3f, 1.0f}),
                               {1600, 60}, 34);
  notice->SetActive(false);
  cup->serviceNotice = notice;

  // The country buttons: renamed to their codes by the countries reply; a tap chooses the code.
  GameObject* choose = Panel("chooseCountryPanel", t, 0.0f);
  cup->chooseCountryPanel = choose;
  Transform* c = choose->transform();
  ScreenBackdrop("chooseCountryBackdrop", c, {0.05f, 0.09f, 0.16f, 1.0f});
  Sized(KeyedLabel("chooseCountryTitle", c, "worldCup_chooseTeam", {0, 430, 0}), 56);
  Button("chooseCountryPanelClose", c, cup, "chooseCountryPanelClose", {0, -460, 0}, {300, 80}, "button_close");
  std::vector<engine::Ref<GameObject>>* groups[6] = {&cup->countryButtons1, &cup->countryButtons2,
                                                      &cup->countryButtons3, &cup->countryButtons4,
                                                      &cup->countryButtons5, &cup->countryButtons6};
  for (int g = 0; g < 6; ++g)
    for (int j = 0; j < 8; ++j) {
      const std::string code = kCupCountries[8 * g + j];
      GameObject* b = ButtonFace(UiButton(code, c, cup, "chooseCountryOf",
                                          {-770.0f + 220.0f * static_cast<float>(j), 300.0f - 125.0f * static_cast<float>(g), 0}),
                                 {200, 112});
      b->GetComponent<engine::Sprite>()->spriteName = "countryCard";  // one card for all, the flag on it
      b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
      SpriteObject("Sprite", b->transform(), code, {0, 16, 0})->GetComponent<engine::Sprite>()->size = {130, 56};
      Sized(LabelObject("CountryName", b->transform(), code, {0, -34, 0}, scenes::kButtonTextColour), 28);
      groups[g]->push_back(b);
    }
}
