// A scene's start of a looping routine that its component only restarts itself: when the scene
// starts, `target` starts its routine `routine` by name. A missing target or an unknown routine
// logs one line.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class StartRoutineOnStart : public engine::Component {
  ENGINE_COMPONENT(StartRoutineOnStart)
 public:
  engine::Ref<engine::Component> target;
  std::string routine;

  void Start() override;
  static void Describe(engine::Describer<StartRoutineOnStart>& d);
};

}  // namespace game
