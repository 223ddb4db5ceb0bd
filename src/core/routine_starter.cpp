/*
 * Starts the named routine on the wired target, so it runs as the target's own routine and not as
 * one of this component; without a target it logs an error and starts nothing.
 */
#include "core/routine_starter.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StartRoutineOnStart);

void StartRoutineOnStart::Start() {
  engine::Component* c = target.get();
  if (!c) {
    engine::log().error("\"" + gameObject()->name() + "\": no component to start \"" + routine + "\" on");
    return;
  }
  c->StartCoroutine(routine);
}

void StartRoutineOnStart::Describe(engine::Describer<StartRoutineOnStart>& d) {
  d.field("target", &StartRoutineOnStart::target).field("routine", &StartRoutineOnStart::routine);
}

}  // namespace game
