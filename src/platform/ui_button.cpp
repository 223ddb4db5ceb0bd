/*
 * Gives buttons their response to presses and offers helpers to click or disable one from code.
 * PressScale and ButtonColors turn OnPress into a target scale or colour and leave the movement to
 * TweenScale and TweenColor. PressScale also remembers its resting scale, the last scale it asked
 * for and its tween, to tell its own changes from those of other code.
 */
#include "platform/ui_button.h"

#include "platform/button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PressScale);
ENGINE_REGISTER_COMPONENT(ButtonColors);
ENGINE_REGISTER_COMPONENT(ButtonEvents);

// ---- PressScale ----

Transform* PressScale::target() const {
  Transform* t = tweenTarget.get();
  return t ? t : transform();
}

namespace {
// Same tolerance as the yield test in TweenScale::Update, so both agree on what counts as an
// outside change.
bool SameScale(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-12f; }
}  // namespace

void PressScale::Start() {
  resting_ = target()->localScale();
  asked_ = resting_;
  started_ = true;
}

TweenScale* PressScale::ownTween() const {
  TweenScale* tw = target()->gameObject()->GetComponent<TweenScale>();
  // Other code calling TweenScale::Begin gets this same component, so identity alone proves
  // nothing. Begin clears yieldToOtherWrites, which shows that the tween has been taken over.
  return tw && tw == tween_.get() && tw->enabled() && tw->yieldToOtherWrites ? tw : nullptr;
}

void PressScale::OnPress(bool isPressed) {
  // A press can arrive before Start has run, when resting_ would still hold its default.
  if (!started_) Start();
  Transform* t = target();
  // A scale set from outside while the effect rested is the new resting scale.
  if (!ownTween() && !SameScale(t->localScale(), asked_)) resting_ = t->localScale();
  // Computed from the resting scale, so repeated presses don't build up: resting 2 with factor 1.1
  // gives 2.2, and release returns to 2.
  asked_ = isPressed ? Vector3::Scale(resting_, pressed) : resting_;
  TweenScale* tw = TweenScale::Begin(t->gameObject(), duration, asked_);
  // Set after Begin, which clears it. A zero duration has already finished and needs no flag.
  if (tw && tw->enabled()) tw->yieldToOtherWrites = true;
  tween_ = tw;
}

void PressScale::OnDisable() {
  // Nothing to put back on an object that is going.
  if (!started_ || destroying() || gameObject()->destroyPending()) return;
  Transform* t = target();
  // Undo only a press of the effect's own; a scale game code set stays.
  TweenScale* tw = ownTween();
  // While the effect's tween runs, the scale is between values and matches nothing, so the tween
  // itself is the evidence. Once it has ended, only a scale still equal to asked_ is undone.
  if (!tw && !SameScale(t->localScale(), asked_)) return;
  if (tw) tw->setEnabled(false);
  t->setLocalScale(resting_);
  asked_ = resting_;
}

// ---- ButtonColors ----

GameObject* ButtonColors::target() const {
  GameObject* g = tweenTarget.get();
  return g ? g : gameObject();
}

void ButtonColors::Awake() {
  if (!normalFromWidget) return;
  // With no colour target, the configured normal colour stays.
  if (Component* c = ColorTargetOf(*target())) normal = GetColor(*c);
}

Color ButtonColors::colorOf(State s) const {
  switch (s) {
    case State::Normal: return normal;
    case State::Hover: return hover;
    case State::Pressed: return pressed;
    case State::Disabled: return disabled;
  }
  return normal;
}

void ButtonColors::setState(State s, bool instant) {
  // Stored before the tween begins, because a zero duration fires the tween's onFinished inside
  // Begin.
  state_ = s;
  TweenColor::Begin(target(), instant ? 0.0f : duration, colorOf(s));
}

void ButtonColors::OnPress(bool isPressed) {
  if (state_ == State::Disabled) return;
  if (auto* b = GetComponent<Button>(); b && !b->isEnabled) return;
  setState(isPressed ? State::Pressed : State::Normal);
}

// ---- helpers ----

bool SimulateClick(GameObject* button) {
  if (!button || !button->activeInHierarchy()) {
    log().error(button ? "cannot click " + button->describe() + ": it is inactive" : std::string("cannot click a missing button"));
    return false;
  }
  // Handlers may destroy components or the button itself, so ids are collected first and resolved
  // again before each call.
  ObjectId id = button->id();
  std::vector<ObjectId> comps;
  for (const auto& c : button->components()) comps.push_back(c->id());
  for (ObjectId cid : comps) {
    if (Object::resolve(id) != button || !button->activeInHierarchy()) break;
    auto* c = static_cast<Component*>(Object::resolve(cid));
    if (!c || !c->isActiveAndEnabled()) continue;
    world().safeCall(*c, "OnClick", [c] { c->OnClick(); });
  }
  return true;
}

void DisableButtonLook(GameObject* button) {
  if (!button) {
    log().error("disabled look asked for a missing button");
    return;
  }
  // Collected first so that the component list isn't walked while its parts are being switched off
  // and destroyed.
  std::vector<Ref<Component>> parts;
  for (const auto& c : button->components())
    if (dynamic_cast<BoxCollider*>(c.get()) || dynamic_cast<Button*>(c.get()) || dynamic_cast<PressScale*>(c.get()))
      parts.emplace_back(c.get());
  for (const Ref<Component>& part : parts)
    if (Component* raw = part.get()) {
      raw->setEnabled(false);
      Destroy(raw);
    }
  Widget* w = button->GetComponent<Sprite>();
  if (!w) w = button->GetComponent<Widget>();
  if (w) w->color = Color{1, 1, 1, kDisabledButtonAlpha};
}

}  // namespace engine
