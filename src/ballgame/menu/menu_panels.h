// The one open/close pattern of the ball game's menu screens and notices: open activates the
// panel, raises its open-flag and fades it (or a named part of it) in; close clears the flag,
// fades it out and deactivates it through `MainScript.panelDeaktif` 0.3 s later.
#pragma once

#include "ballgame/main_script.h"

namespace game::ballgame {

struct PanelRow {
  const char* name;  // the panel field's name, for the log
  engine::Ref<engine::GameObject> MainScript::*panel;
  const char* faded;  // the object the fade addresses, found by name once active; nullptr: the panel
  bool MainScript::*flag;
  float seconds;
};

void OpenPanel(MainScript& ms, const PanelRow& row);
void ClosePanel(MainScript& ms, const PanelRow& row);

// Moves the four menu figures of the uniform picker and the online end screen's figures to
// (1000, 1000, 1000), or puts them back at their stored places.
void ParkMenuFigures(MainScript& ms, bool away);

// Writes `gold` into every gold counter of the menu.
void ShowGold(MainScript& ms, int gold);

// True while the stored "netStatus_" reads "NetVerified".
bool Online();

}  // namespace game::ballgame
