#include "progression/tournament_mode.h"

#include <string>

#include "core/panels.h"
#include "menu/menu_link.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TournamentMode);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void SetLabelOf(engine::GameObject* o, const std::string& text) {
  if (auto* l = o ? o->GetComponent<engine::Label>() : nullptr) l->setText(text);
}

}  // namespace

MenuLink& TournamentMode::menu() { return MenuLinkOf(*gameObject(), "tournament"); }

void TournamentMode::tournamentCheck() {
  if (Prefs().getInt("is_in_tournament") == 0) {
    for (const auto& b : inProgressTournament) Show(b, false);
    return;
  }
  int tier = Prefs().getInt("whichTournament");
  if (tier < 1 || tier > 3) return;
  for (int i = 0; i < 3; ++i) Show(inProgressTournament[static_cast<std::size_t>(i)], i == tier - 1);
  Show(inProgressTournament[3], true);
}

void TournamentMode::tournamentModePanelIn() {
  std::string name = Prefs().getString("lastSelectedTournamentGameName");
  if (engine::GameObject* label = tournamentModeCurrentGameName.get()) {
    SetLabelOf(label, name);
    if (engine::Transform* shad = label->transform()->Find("tournamentheaderLeftPartShad"))
      SetLabelOf(shad->gameObject(), name);
  }
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("tournamentModePanelOpenFlag"))
    m.openMenuPanel(tournamentModePanel, *f, 0.1f, "tournamentModePanel");
}

void TournamentMode::tournamentModePanelOut() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("tournamentModePanelOpenFlag"))
    m.closeMenuPanel(tournamentModePanel, *f, 0.1f, "tournamentModePanel");
}

void TournamentMode::chooseCountryOpen() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inSelectCountryOpenFlag")) m.openMenuPanel(countrypickPanel, *f, kPanelFadeSeconds, {});
}

void TournamentMode::chooseCountryClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inSelectCountryOpenFlag")) m.closeMenuPanel(countrypickPanel, *f, kPanelFadeSeconds, {});
  Prefs().setInt("tournamentMode", 0);
}

void TournamentMode::FixturOpen() {
  Prefs().setInt("tournamentMode", 1);
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inFixtureOpenFlag")) m.openMenuPanel(fixturPanel, *f, kPanelFadeSeconds, {});
  if (engine::GameObject* label = engine::Find("gameType_TournamentLabel"))
    SetLabelOf(label, Prefs().getString("lastSelectedTournamentGameName"));
}

void TournamentMode::FixturClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inFixtureOpenFlag")) m.closeMenuPanel(fixturPanel, *f, kPanelFadeSeconds, {});
  Show(tournamentModeButton, true);
  Prefs().setInt("tournamentMode", 0);
}

void TournamentMode::Describe(engine::Describer<TournamentMode>& d) {
  using M = TournamentMode;
  d.elements("inProgressTournament", "", &M::inProgressTournament)
      .field("tournamentModePanel", &M::tournamentModePanel)
      .field("tournamentModeCurrentGameName", &M::tournamentModeCurrentGameName)
      .field("countrypickPanel", &M::countrypickPanel)
      .field("fixturPanel", &M::fixturPanel)
      .field("tournamentModeButton", &M::tournamentModeButton)
      .method("tournamentCheck", &M::tournamentCheck)
      .method("tournamentModePanelIn", &M::tournamentModePanelIn)
      .method("tournamentModePanelOut", &M::tournamentModePanelOut)
      .method("chooseCountryOpen", &M::chooseCountryOpen)
      .method("chooseCountryClose", &M::chooseCountryClose)
      .method("FixturStarting", &M::FixturStarting)
      .method("FixturOpen", &M::FixturOpen)
      .method("FixturClose", &M::FixturClose);
}

}  // namespace game
