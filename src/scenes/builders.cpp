#include "scenes/builders.h"

namespace scenes {

engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
  engine::GameObject* o = engine::CreateObject(name, parent);
  o->transform()->setLocalPosition(localPosition);
  return o;
}

engine::Button* ButtonObject(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::MethodArg arg, engine::Vector3 size) {
  engine::GameObject* o = Object(name, parent);
  o->AddComponent<engine::BoxCollider>()->size = size;
  auto* b = o->AddComponent<engine::Button>();
  b->bind(target, method, std::move(arg));
  return b;
}

}  // namespace scenes
