// inGameCustomization: puts the players' uniforms on the match characters, on "_Scene" beside the
// match controller (its field `IGCustomization`). The match controller calls it at set-up (the
// board game's pawns) and in the count-down (the character models of slots 1 to 4); the dressing
// itself (uniform textures, random uniforms for bots, the championship end-screen outfits) comes
// with the in-match outfits, which fill this class in place.
#pragma once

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

  static void Describe(engine::Describer<inGameCustomization>& d) {
    d.method("checknewCust_UI", &inGameCustomization::checknewCust_UI);
  }
};

}  // namespace game
