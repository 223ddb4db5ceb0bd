// The menu link of the ball game's "MainObj": the cups and the picker reach the menu through the
// link of the object their controller sits on, and in the ball game the screens' open-flags are
// `MainScript`'s. A flag `MainScript` names is its own; any other flag is kept here as the
// stand-in keeps it.
#pragma once

#include "core/menu_link.h"

namespace game {

class BallMenuLink : public MenuStandIn {
  ENGINE_COMPONENT(BallMenuLink)
 public:
  bool* menuFlag(std::string_view name) override;
  // The ball game's own flights: the coins as after a won match, the experience to "levelPanel2".
  bool payAward(int gold, float levels) override;

  static void Describe(engine::Describer<BallMenuLink>& d);
};

}  // namespace game
