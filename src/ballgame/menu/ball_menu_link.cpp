#include "ballgame/menu/ball_menu_link.h"

#include "ballgame/menu/scene_port.h"
#include "ballgame/ui_steps.h"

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

bool BallMenuLink::payAward(int gold, float levels) {
  MainScript* ms = GetComponent<MainScript>();
  if (!ms) {
    engine::log().error("ball game: no MainScript beside the menu link to pay an award");
    return false;
  }
  // A missing marker gives the zero vector, so both payments below still run.
  auto at = [](engine::GameObject* o) { return o ? o->transform()->position() : engine::Vector3{}; };
  ms->GoldVer(gold, at(ballgame::Entry(ms->goldBarAnimsBaslangic, 0, "goldBarAnimsBaslangic")),
              at(ballgame::Entry(ms->goldBarAnimsBitis, 0, "goldBarAnimsBitis")), 40);
  ms->XpVer(levels, at(ballgame::Named("levelPanel2")), 3);
  return true;
}

void BallMenuLink::Describe(engine::Describer<BallMenuLink>& d) { (void)d; }

}  // namespace game
