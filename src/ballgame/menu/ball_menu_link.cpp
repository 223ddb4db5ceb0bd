#include "ballgame/menu/ball_menu_link.h"

#include "ballgame/menu/scene_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BallMenuLink);

bool* BallMenuLink::menuFlag(std::string_view name) {
  if (bool MainScript::*field = BallMenuOnline::FlagField(name)) {
    if (MainScript* ms = GetComponent<MainScript>()) return &(ms->*field);
    engine::log().error("ball game: no MainScript beside the menu link for \"" + std::string(name) + "\"");
    return nullptr;
  }
  return MenuStandIn::menuFlag(name);
}

void BallMenuLink::Describe(engine::Describer<BallMenuLink>& d) { (void)d; }

}  // namespace game
