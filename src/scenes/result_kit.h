// The end-of-match content of every minigame scene, on the shared kit: the result panel (the five
// headlines with the winner's name labels, the menu and rematch buttons, the gold display with its
// 3x button, the championship table with its four characters), the video and tournament-exit
// confirmations, the in-match "HUDText", the scorer banner, and the HUD root with the template of
// the players' floating names. AddHudHolder gives a player object its "HudText" holder.
#pragma once

#include "scenes/minigame_kit.h"

namespace scenes {

// Fills the kit's "EndGamePanel".
void BuildResultPanel(MinigameKit& kit);
// The buttons of the rematch-video and 3x confirmations and of the tournament-exit question, the
// scorer banner, "HUDText" and the HUD root.
void BuildMatchOffers(MinigameKit& kit, engine::GameObject* rematchConfirm, engine::GameObject* threeTimesConfirm,
                      engine::GameObject* tournamentExit);
// A child "HudText" of `player` with the floating-name holder following it.
void AddHudHolder(const MinigameKit& kit, engine::GameObject* player);

}  // namespace scenes
