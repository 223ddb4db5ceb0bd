#include "scenes/builders.h"

#include "platform/ui_button.h"
#include "platform/ui_controls.h"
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

engine::InputField* InputFieldObject(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                     engine::Vector2 size, const std::string& placeholder) {
  engine::GameObject* o = Object(name, parent, at);
  o->AddComponent<engine::UiRect>()->sizeDelta = size;
  o->AddComponent<engine::Image>()->color = {0.12f, 0.12f, 0.16f, 0.9f};
  o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 1};
  auto* field = o->AddComponent<engine::InputField>();
  engine::GameObject* text = LabelObject("Text", o->transform(), "");
  auto* label = text->GetComponent<engine::Label>();
  label->depth = 1;
  label->fontSize = static_cast<int>(size.y * 0.6f);
  label->supportMarkup = false;
  label->overflow = engine::LabelOverflow::ShrinkContent;
  text->AddComponent<engine::UiRect>()->sizeDelta = {size.x - 10, size.y};
  field->textLabel = label;
  field->defaultText = placeholder;
  field->refreshLabel();
  return field;
}

}  // namespace scenes
