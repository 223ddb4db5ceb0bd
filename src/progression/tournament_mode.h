// TournamentMode: the tournament component on the menu object "Scene". tournamentCheck shows the
// in-progress badges of the tier in play. The tier panel, the country choice and the fixture open
// and close with their flags and "tournamentMode" (their least forms until the tournament screens
// are built).
#pragma once

#include <array>

#include "platform/engine.h"

namespace game {

class MenuLink;

class TournamentMode : public engine::Component {
  ENGINE_COMPONENT(TournamentMode)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Badges 0..2 the tiers, 3 the common one.
  std::array<ObjectRef, 4> inProgressTournament;
  ObjectRef tournamentModePanel, tournamentModeCurrentGameName, countrypickPanel, fixturPanel;
  ObjectRef tournamentModeButton;

  // "is_in_tournament" not 0: tier 1 shows badges 0 and 3, tier 2 badges 1 and 3, tier 3 badges 2
  // and 3 (the other tier badges hidden); another tier changes nothing. 0: all four hidden.
  void tournamentCheck();

  void tournamentModePanelIn();
  void tournamentModePanelOut();
  void chooseCountryOpen();
  void chooseCountryClose();
  void FixturStarting() { FixturOpen(); }
  void FixturOpen();
  void FixturClose();

  static void Describe(engine::Describer<TournamentMode>& d);

 private:
  MenuLink& menu();
};

}  // namespace game
