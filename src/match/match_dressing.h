// What the match controller asks of the dressing (match/dressing/) on "_Scene", as two narrow
// ports: the outfit dresser's uniforms of the match and end-screen characters, and the hat fitter
// of a game group. The dressing's components implement them; the controller holds and calls these
// only, so the dressing stands above the controller and includes it while the controller includes
// nothing of the dressing.
#pragma once

#include "platform/engine.h"

namespace game {

class MatchDresser : public engine::Component {
 public:
  // The uniforms of the character meshes of players 1 to 4 (any of them may be missing).
  virtual void checkForms(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3,
                          engine::GameObject* g4) = 0;
  // Hangs the end screen's item sets on the championship end-screen characters and shows the
  // chosen items.
  virtual void checknewCust_UI() = 0;
};

class MatchHatFitter : public engine::Component {
 public:
  // The game group this fitter serves, 1 to 4.
  virtual int group() const = 0;
  // Settles and puts on the hats of the match's players for its group.
  virtual void checkHats() = 0;
};

}  // namespace game
