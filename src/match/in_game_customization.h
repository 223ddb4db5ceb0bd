// inGameCustomization: puts the players' uniforms on the match characters, on "_Scene" beside the
// match controller (its field `IGCustomization`). The match controller calls it at set-up (the
// board game's pawns) and in the count-down (the character models of slots 1 to 4); the dressing
// itself (uniform textures, random uniforms for bots, the championship end-screen outfits) comes
// with the in-match outfits, which fill this class in place.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace game {

class inGameCustomization : public engine::Component {
  ENGINE_COMPONENT(inGameCustomization)
 public:
  // Dresses the character models of slots 1 to 4 (any of them may be missing).
  virtual void checkForms(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3,
                          engine::GameObject* g4);
  // Dresses the championship end-screen characters.
  virtual void checknewCust_UI();
  // Dresses a rescue figure or passenger in a random one of player 1's first 40 uniforms: the
  // main texture of the skinned mesh of its child "SC_Character_WeightLifter". Logged, and
  // nothing or a smaller draw, when the figure, its mesh or the uniforms are missing.
  virtual void rescueFormChanger(engine::GameObject* rescue);

  std::vector<std::string> Blue_formalar;  // player 1's uniform textures

  static void Describe(engine::Describer<inGameCustomization>& d) {
    d.field("Blue_formalar", &inGameCustomization::Blue_formalar)
        .method("checknewCust_UI", &inGameCustomization::checknewCust_UI)
        .method("rescueFormChanger", &inGameCustomization::rescueFormChanger);
  }
};

}  // namespace game
