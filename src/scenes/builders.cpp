#include "scenes/builders.h"

#include "platform/ui_button.h"
#include "platform/ui_widget.h"

namespace scenes {

engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
  engine::GameObject* o = engine::CreateObject(name, parent);
  o->transform()->setLocalPosition(localPosition);
  return o;
}

engine::UiRoot* DesignUiRoot(engine::GameObject* o) {
  auto* root = o->AddComponent<engine::UiRoot>();
  root->scalingHeight = kDesignHeight;
  root->scalingWidth = kDesignWidth;
  return root;
}

engine::Button* ButtonObject(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::MethodArg arg, engine::Vector3 size) {
  engine::GameObject* o = Object(name, parent);
  o->AddComponent<engine::BoxCollider>()->size = size;
  auto* b = o->AddComponent<engine::Button>();
  b->bind(target, method, std::move(arg));
  return b;
}

engine::GameObject* LabelObject(const std::string& name, engine::Transform* parent, const std::string& text,
                                engine::Vector3 at, engine::Color color) {
  engine::GameObject* o = Object(name, parent, at);
  auto* label = o->AddComponent<engine::Label>();
  label->setText(text);
  label->color = color;
  return o;
}

engine::GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                 engine::Vector3 at, engine::Color color) {
  engine::GameObject* o = Object(name, parent, at);
  auto* s = o->AddComponent<engine::Sprite>();
  s->spriteName = sprite;
  s->color = color;
  return o;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, float alpha) {
  engine::GameObject* o = Object(name, parent);
  o->AddComponent<engine::OpacityGroup>()->alpha = alpha;
  return o;
}

engine::GameObject* UiButton(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::Vector3 at, engine::MethodArg arg) {
  engine::Button* b = ButtonObject(name, parent, target, method, std::move(arg), {200, 80, 1});
  engine::GameObject* o = b->gameObject();
  o->transform()->setLocalPosition(at);
  o->AddComponent<engine::Sprite>()->spriteName = name;
  o->AddComponent<engine::PressScale>();
  return o;
}

}  // namespace scenes
