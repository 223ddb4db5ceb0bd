#include "minigames/chase/settling_prop.h"

#include "platform/rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SettlingProp);

void SettlingProp::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) return;
  const float speed = body->velocity().magnitude() + body->angularVelocity().magnitude();
  const bool lying = touching_ && speed < restSpeed;
  touching_ = false;
  still_ = lying ? still_ + engine::time().fixedDeltaTime() : 0.0f;
  if (still_ < restSeconds) return;
  // Kinematic at once (more fixed steps may come before the body goes at the end of the frame);
  // then nothing is left to watch.
  body->setIsKinematic(true);
  engine::Destroy(body);
  setEnabled(false);
}

}  // namespace game
