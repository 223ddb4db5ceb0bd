// A short account of a run, for a reader rather than a test: each scene as it is entered, each
// match's winner once it is decided, and the gold at the start and at the end.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/engine.h"

namespace app {

class RunAccount {
 public:
  RunAccount(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  // Looks at the game after a frame: a newly entered scene, a match decided in it.
  void afterFrame();
  // The closing lines (the gold since the start).
  void finish();

 private:
  engine::Engine& engine_;
  std::ostream& out_;
  int loads_ = -1;
  bool startGoldRead_ = false;
  int startGold_ = 0;
  bool resultTold_ = false;
  std::string scene_;
};

}  // namespace app
