/*
 * Carries out the shared opening and closing of panels, the gold counters and the online test.
 * Opening and closing set the flag before looking at the panel, so the flag follows the request
 * even when a missing panel ends the call with an error. The rows hold member pointers, which are
 * applied to the MainScript passed in.
 */
#include "ballgame/menu/menu_panels.h"

#include "ballgame/ui_steps.h"
#include "cosmetics/customization.h"

namespace game::ballgame {

namespace {
engine::GameObject* FadedPart(const PanelRow& row, engine::GameObject* panel) {
  return row.faded ? Named(row.faded) : panel;
}
}  // namespace

void OpenPanel(MainScript& ms, const PanelRow& row) {
  engine::GameObject* panel = (ms.*row.panel).get();
  ms.*row.flag = true;
  if (!panel) {
    engine::log().error(std::string("ball game: no panel \"") + row.name + "\" to open");
    return;
  }
  panel->SetActive(true);
  Fade(FadedPart(row, panel), 1, row.seconds);
}

void ClosePanel(MainScript& ms, const PanelRow& row) {
  ms.*row.flag = false;
  engine::GameObject* panel = (ms.*row.panel).get();
  if (!panel) {
    engine::log().error(std::string("ball game: no panel \"") + row.name + "\" to close");
    return;
  }
  if (engine::GameObject* part = FadedPart(row, panel)) Fade(part, 0, row.seconds);
  // Runs alongside the fade, so a row longer than 0.3 s would be cut off.
  ms.StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(panel));
}

void ShowGold(MainScript& ms, int gold) {
  // Only one list is written: the picker's labels if it exists, otherwise MainScript's.
  const std::vector<engine::Ref<engine::GameObject>>* labels = &ms.goldBarLabels;
  if (Customization* c = engine::FindComponent<Customization>("MainObj")) labels = &c->goldBarLabels;
  for (const auto& label : *labels) SetText(label.get(), std::to_string(gold));
}

bool Online() { return engine::prefs().getStringView("netStatus_") == "NetVerified"; }

}  // namespace game::ballgame
