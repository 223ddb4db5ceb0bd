// The end-of-match content of every minigame scene, on the shared kit: the result panel (the five
// headlines with the winner's name labels, the menu and rematch buttons, the gold display with its
// 3x button, the championship table with its four characters), the video and tournament-exit
// confirmations, the scorer banner, and "HUDText" with the HUD root and the template of the
// players' floating names. AddHudHolder gives a player object its "HudText" holder.
#pragma once

#include "scenes/minigame_kit.h"

namespace scenes {

// Stretches `o` over its parent's rectangle (under a UI root, or a rectangle stretched so, the
// whole screen). Returns `o`.
engine::GameObject* StretchToScreen(engine::GameObject* o);
// Fills the kit's "EndGamePanel".
void BuildResultPanel(MinigameKit& kit);
// The match's questions, each a popup over the pause and result panels with its title, its
// message and its buttons; and the scorer banner.
struct MatchOfferPanels {
  engine::GameObject* rematchOffer = nullptr;    // no rematch left: the video offered
  engine::GameObject* rematchConfirm = nullptr;  // the rematch video's confirmation
  engine::GameObject* threeTimesConfirm = nullptr;
  engine::GameObject* tournamentExit = nullptr;
};
void BuildMatchOffers(MinigameKit& kit, const MatchOfferPanels& panels);
// "HUDText", the panel of the players' floating names, with the HUD root and the names' template:
// built before the pause and result panels, which draw over it.
void BuildHudNames(MinigameKit& kit);
// A child "HudText" of `player` with the floating-name holder following it.
void AddHudHolder(const MinigameKit& kit, engine::GameObject* player);

}  // namespace scenes
