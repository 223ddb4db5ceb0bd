/*
 * Builds scene objects by layering small helpers: the basic ones create an object and add
 * components to it, and the larger ones call those and then adjust what they got. The decorating
 * helpers take an object that already exists, change its label, sprite, collider or rectangle, and
 * hand back an object or label, so calls can be nested. Order matters where a helper reads what an
 * earlier one set, as when a button's text is fitted to the face the button has at that moment.
 * The localisation table is the one piece of shared state, filled by the first keyed label that
 * finds it empty.
 */
#include "scenes/builders.h"

#include "platform/localization.h"
#include "platform/ui_button.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "scenes/texts.h"

namespace scenes {

engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
  engine::GameObject* o = engine::CreateObject(name, parent);
  // Set once the object hangs under its parent, so the numbers are read in the parent's frame.
  o->transform()->setLocalPosition(localPosition);
  return o;
}

engine::UiRoot* DesignUiRoot(engine::GameObject* o) {
  auto* root = o->AddComponent<engine::UiRoot>();
  root->scalingHeight = kDesignHeight;
  root->scalingWidth = kDesignWidth;
  return root;
}

// The object is left at its parent's origin, since no position is taken here; UiButton moves it
// afterwards.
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

void LoadTexts() {
  engine::Localization& texts = engine::localization();
  // The check on known languages makes repeated calls cheap, so every keyed label can call this. A
  // failed load is only logged, and if it left no language behind, the next call tries again.
  if (texts.knownLanguages().empty() && !texts.loadCsv(TextsCsv()))
    engine::log().error("scenes: the localisation data did not read whole; missing texts show in English");
}

engine::GameObject* KeyedLabel(const std::string& name, engine::Transform* parent, const std::string& key,
                               engine::Vector3 at, engine::Color color) {
  LoadTexts();
  // The text starts empty because the key given to the LocalizedLabel decides it.
  engine::GameObject* o = LabelObject(name, parent, "", at, color);
  o->AddComponent<engine::LocalizedLabel>()->setKey(key);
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

engine::GameObject* Plate(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Color color) {
  engine::GameObject* o = SpriteObject(name, parent, "plate", {}, color);
  o->GetComponent<engine::Sprite>()->size = size;
  return o;
}

engine::GameObject* ScreenBackdrop(const std::string& name, engine::Transform* parent, engine::Color color) {
  // Twice the design size each way, 3840 by 2160 units, centred on the parent.
  engine::GameObject* o = Plate(name, parent, {2 * kDesignWidth, 2 * kDesignHeight}, color);
  o->GetComponent<engine::Sprite>()->depth = kBackdropDepth;
  return o;
}

engine::GameObject* Sized(engine::GameObject* label, int fontSize) {
  // A null object, or one without a Label, passes through unchanged, so this can wrap any
  // builder's result.
  if (auto* l = label ? label->GetComponent<engine::Label>() : nullptr) l->fontSize = fontSize;
  return label;
}

engine::GameObject* Outlined(engine::GameObject* label, float distance) {
  if (auto* l = label ? label->GetComponent<engine::Label>() : nullptr) {
    l->effect = engine::LabelEffect::Outline;
    l->effectColor = {0.0f, 0.0f, 0.0f, 0.85f};
    l->effectDistance = distance;
  }
  return label;
}

engine::GameObject* Wrapped(engine::GameObject* label, engine::Vector2 size, int fontSize) {
  if (auto* l = label ? label->GetComponent<engine::Label>() : nullptr) {
    l->fontSize = fontSize;
    l->overflow = engine::LabelOverflow::ShrinkContent;
    l->size = size;
  }
  return label;
}

// The two objects are handled separately: a missing label does not stop the copy from being
// hidden. The result is null when the copy is null or has no Label.
engine::Label* DrawnShadow(engine::GameObject* label, engine::GameObject* copy, engine::Color colour, float distance) {
  if (auto* l = label ? label->GetComponent<engine::Label>() : nullptr) {
    l->effect = engine::LabelEffect::Shadow;
    l->effectColor = colour;
    l->effectDistance = distance;
  }
  auto* shadow = copy ? copy->GetComponent<engine::Label>() : nullptr;
  // Only the component is disabled, not its object, so code holding the returned label can go on
  // setting its text.
  if (shadow) shadow->setEnabled(false);
  return shadow;
}

engine::GameObject* DrawnOnly(engine::GameObject* o) {
  if (o)
    for (engine::Widget* w : o->GetComponents<engine::Widget>()) w->raycastTarget = false;
  return o;
}

engine::GameObject* ButtonFace(engine::GameObject* button, engine::Vector2 size) {
  if (!button) return button;
  // Only width and height change; the collider keeps its depth.
  if (auto* box = button->GetComponent<engine::BoxCollider>()) box->size = engine::Vector3{size.x, size.y, box->size->z};
  if (auto* sprite = button->GetComponent<engine::Sprite>()) sprite->size = size;
  return button;
}

namespace {

// The label on a button, fitted to the button's face.
void FitToFace(engine::GameObject* button, engine::GameObject* text) {
  // Used when the button has no sprite; it equals the default collider size of ButtonObject.
  engine::Vector2 face{200, 80};
  if (auto* sprite = button->GetComponent<engine::Sprite>()) face = sprite->drawSize();
  // A 200 by 80 face gives a text box of 180 by 64 and a font size of 36; the cast drops any
  // fraction.
  Wrapped(text, {face.x * 0.9f, face.y * 0.8f}, static_cast<int>(face.y * 0.45f));
}

}  // namespace

engine::GameObject* ButtonText(engine::GameObject* button, const std::string& key) {
  if (!button) return button;
  // The face is measured here once, so call ButtonFace before this: a later resize leaves the text
  // at its old fit.
  FitToFace(button, KeyedLabel(button->name() + "Text", button->transform(), key, {}, kButtonTextColour));
  return button;
}

engine::GameObject* ButtonWord(engine::GameObject* button, const std::string& word) {
  if (!button) return button;
  FitToFace(button, LabelObject(button->name() + "Text", button->transform(), word, {}, kButtonTextColour));
  return button;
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
  auto* sprite = o->AddComponent<engine::Sprite>();
  // The button's name also picks its picture, so renaming the button changes the sprite it asks
  // for.
  sprite->spriteName = name;
  sprite->size = {200, 80};  // drawn where its collider takes the taps
  o->AddComponent<engine::PressScale>();
  return o;
}

engine::GameObject* Anchored(engine::GameObject* o, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
  if (!o) return o;
  // An existing rectangle or AnchoredPosition is reused, so a second call moves the object instead
  // of stacking components.
  auto* rect = o->GetComponent<engine::UiRect>();
  if (!rect) rect = o->AddComponent<engine::UiRect>();
  // With both anchors on one point the rectangle does not stretch with its parent, and sizeDelta
  // is its full size.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  auto* place = o->GetComponent<engine::AnchoredPosition>();
  if (!place) place = o->AddComponent<engine::AnchoredPosition>();
  place->position = offset;
  // Applied last, once anchors, size and offset are all in place.
  place->apply();
  return o;
}

engine::GameObject* EdgeGroup(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 offset) {
  // The size is left at zero, so the group is a bare point for its children to hang from.
  return Anchored(Object(name, parent), anchor, offset);
}

engine::GameObject* ScreenWide(engine::GameObject* panel) {
  if (!panel) return panel;
  auto* rect = panel->GetComponent<engine::UiRect>();
  if (!rect) rect = panel->AddComponent<engine::UiRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // With the anchors at opposite corners, sizeDelta is added to the parent's size, so zero means
  // an exact match.
  rect->sizeDelta = {0, 0};
  return panel;
}

engine::GameObject* WindowShade(const std::string& name, engine::Transform* parent, engine::Color color) {
  engine::GameObject* o = Object(name, parent);
  // Far larger than the design's screen, so that it covers a window of any shape from any panel.
  o->AddComponent<engine::UiRect>()->sizeDelta = {kDesignWidth * 4, kDesignWidth * 4};
  auto* image = o->AddComponent<engine::Image>();
  image->spriteName = "shade";
  image->color = color;
  return o;
}

// The panel must not be null. The depth takes effect only if the panel has an OpacityGroup, as one
// made by Panel does.
engine::GameObject* PopupFrame(engine::GameObject* panel, engine::Vector2 size, const std::string& titleKey, int depth) {
  if (auto* group = panel->GetComponent<engine::OpacityGroup>()) group->depth = depth;
  // Under everything the panel holds, whenever that was made.
  WindowShade(panel->name() + "Shade", panel->transform())->GetComponent<engine::Image>()->depth = -2;
  engine::GameObject* plate = Plate(panel->name() + "Plate", panel->transform(), size, kOpaquePlateColour);
  plate->GetComponent<engine::Sprite>()->depth = -1;
  // For a plate of 1200 by 800 the title sits at y 330, 70 below the top edge, in a box 1120 wide
  // that leaves 40 at each side.
  if (!titleKey.empty())
    Wrapped(KeyedLabel(panel->name() + "Title", panel->transform(), titleKey, {0, size.y * 0.5f - 70, 0}),
            {size.x - 80, 80}, 56);
  return plate;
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
  // Lifts the text above the field's own background image.
  label->depth = 1;
  label->fontSize = static_cast<int>(size.y * 0.6f);
  // Typed text is shown as it is, so characters that look like markup do not change its
  // appearance.
  label->supportMarkup = false;
  label->overflow = engine::LabelOverflow::ShrinkContent;
  text->AddComponent<engine::UiRect>()->sizeDelta = {size.x - 10, size.y};
  field->textLabel = label;
  field->defaultText = placeholder;
  // Called after the label and placeholder are set, so that the field shows the placeholder from
  // the start.
  field->refreshLabel();
  return field;
}

}  // namespace scenes
