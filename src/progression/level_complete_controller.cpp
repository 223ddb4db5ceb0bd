/*
 * Runs the level-complete panel as a chain of coroutines and tweens. Show resets the state and
 * starts InitLevelComplete, which fills the banner and fades in the next button; the end of that
 * fade starts the countdown in InitLevelCompleteNextButton. Hide starts HideLevelComplete, which
 * empties the banner, fades the rest and finally switches the object off. Apart from that chain,
 * FixedUpdate turns and scales the shine, steered by isOpening, isGrowing and isScaling.
 */
#include "progression/level_complete_controller.h"

#include "platform/input.h"
#include "platform/tween.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelCompleteController);

namespace {

// A missing image counts as full. That ends the filling loops by itself, but the emptying loops
// wait for 0 and would never finish, which is why they also test the image.
float Fill(const engine::Ref<engine::Image>& i) { return i.get() ? i->fillAmount() : 1.0f; }
void SetFill(const engine::Ref<engine::Image>& i, float f) {
  if (engine::Image* img = i.get()) img->setFillAmount(f);
}
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& r) {
  return r.get() ? r->gameObject() : nullptr;
}
// A missing object yields an empty tween, so callers can chain onComplete without a null test of
// their own.
engine::Tween Fade(engine::GameObject* o, float alpha, float seconds) {
  return o ? engine::tweens().fade(o, alpha, seconds) : engine::Tween{};
}

}  // namespace

void LevelCompleteController::Update() {
  engine::Input& in = engine::input();
  if (in.getKeyDown(engine::Key::Keypad1)) Show();
  if (in.getKeyDown(engine::Key::Keypad2)) Hide();
}

void LevelCompleteController::pulse(engine::GameObject* layer, float to) {
  if (!layer) return;
  // The tween may outlast this component, so its callback goes through a ref and does nothing once
  // the component is gone.
  const engine::Ref<LevelCompleteController> self = this;
  engine::tweens()
      .scale(layer->transform(), to, 0.5f)
      .setEase(engine::Ease::InOutBack)
      .onComplete([self] {
        if (LevelCompleteController* s = self.get()) {
          s->isGrowing = !s->isGrowing;
          s->isScaling = false;
        }
      });
}

void LevelCompleteController::FixedUpdate() {
  const float dt = engine::time().fixedDeltaTime();
  engine::GameObject* shine = ObjectOf(completeRewardBackground);
  engine::GameObject* shine2 = completeRewardBackground2.get();
  if (isOpening) {
    degree += dt * 0.5f;
    // degree carries the fraction and count the whole turns of the counter, which gains one every
    // two seconds. One unit is 20 degrees, so count 3 with degree 0.5 gives 70 degrees, and the
    // shine turns 10 degrees a second.
    if (degree > 1.0f) {
      ++count;
      degree -= 1.0f;
    }
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 0.0f, (static_cast<float>(count) + degree) * 20.0f);
    if (shine) shine->transform()->setLocalRotation(turn);
    if (shine2) shine2->transform()->setLocalRotation(turn);
  }
  // Set before the tweens start and cleared when one completes; without it each fixed step would
  // start another half-second tween on the same layers.
  if (!isScaling) {
    isScaling = true;
    const float to = isGrowing ? 1.1f : 1.0f;
    pulse(shine, to);
    pulse(shine2, to);
  }
}

void LevelCompleteController::Show() {
  degree = 0.0f;
  count = 0;
  isOpening = true;
  isGrowing = true;
  isScaling = false;
  if (engine::GameObject* shine = ObjectOf(completeRewardBackground)) shine->transform()->setLocalScale({1, 1, 1});
  // The object is switched on before the routine starts, since the previous hide ended by
  // switching it off.
  gameObject()->SetActive(true);
  StartCoroutine("InitLevelComplete");
}

void LevelCompleteController::Hide() {
  isOpening = false;
  StartCoroutine("HideLevelComplete");
}

engine::Routine LevelCompleteController::InitLevelComplete() {
  // Brings the text back from the alpha of 0 that a hide leaves. The text object itself is
  // switched on later, once the outline is full and 0.2 s have passed.
  Fade(ObjectOf(completeText), 1.0f, 0.01f);
  while (Fill(completeOutline) < 1.0f && completeOutline.get()) {
    // Five units a second: with a fixed step of 0.02 s each pass adds 0.1, so an empty outline is
    // full after about ten passes, or 0.2 s.
    SetFill(completeOutline, Fill(completeOutline) + engine::time().fixedDeltaTime() * 5.0f);
    co_await engine::WaitForFixedUpdate();
  }
  co_await engine::WaitForSeconds(0.2f);
  if (engine::GameObject* t = ObjectOf(completeText)) t->SetActive(true);
  while (Fill(completeBody) < 1.0f && completeBody.get()) {
    SetFill(completeBody, Fill(completeBody) + engine::time().fixedDeltaTime() * 5.0f);
    co_await engine::WaitForFixedUpdate();
  }
  const engine::Ref<LevelCompleteController> self = this;
  Fade(nextButton.get(), 1.0f, 0.5f).onComplete([self] {
    if (LevelCompleteController* s = self.get()) s->StartCoroutine("InitLevelCompleteNextButton");
  });
}

engine::Routine LevelCompleteController::InitLevelCompleteNextButton() {
  hasReward = false;
  SetFill(nextButtonFill, 1.0f);
  while (Fill(nextButtonFill) > 0.0f && nextButtonFill.get()) {
    // Takes 3.5 s of fixed time from full to empty. If hasReward turns true meanwhile, the next
    // pass drops the fill to 0 and so ends the countdown early.
    SetFill(nextButtonFill, hasReward ? 0.0f : Fill(nextButtonFill) - engine::time().fixedDeltaTime() / 3.5f);
    co_await engine::WaitForFixedUpdate();
  }
  engine::GameObject* text = ObjectOf(nextButtonText);
  engine::GameObject* adText = ObjectOf(nextButtonAdText);
  // The routine ends here while the fades go on, so the callback keeps refs instead of the raw
  // pointers. The text goes out first, then returns as the ad text fades away.
  Fade(text, 0.0f, 0.5f).onComplete([text = engine::Ref<engine::GameObject>(text), adText = engine::Ref<engine::GameObject>(adText)] {
    Fade(text.get(), 1.0f, 0.5f);
    Fade(adText.get(), 0.0f, 0.5f);
  });
}

engine::Routine LevelCompleteController::HideLevelComplete() {
  if (engine::GameObject* t = ObjectOf(completeText)) {
    Fade(t, 0.0f, 0.1f);
    t->SetActive(false);
  }
  // Outline and body lose the same amount per pass, but only the outline decides when the loop
  // ends.
  while (Fill(completeOutline) > 0.0f && completeOutline.get()) {
    const float step = engine::time().fixedDeltaTime() * 5.0f;
    SetFill(completeOutline, Fill(completeOutline) - step);
    SetFill(completeBody, Fill(completeBody) - step);
    co_await engine::WaitForFixedUpdate();
  }
  Fade(baitsContainer.get(), 0.0f, 0.5f);
  Fade(completeReward.get(), 0.0f, 0.5f);
  const engine::Ref<LevelCompleteController> self = this;
  // The object is switched off only after the fade has run. Ad text and countdown fill are put
  // back to full first, so the next show starts from them.
  Fade(nextButton.get(), 0.0f, 0.5f).onComplete([self] {
    LevelCompleteController* s = self.get();
    if (!s) return;
    Fade(ObjectOf(s->nextButtonAdText), 1.0f, 0.01f);
    SetFill(s->nextButtonFill, 1.0f);
    s->gameObject()->SetActive(false);
  });
  // The background has its own ref and callback, so it is switched off even if this component is
  // gone by then.
  const engine::Ref<engine::GameObject> background = uiBackground;
  Fade(uiBackground.get(), 0.0f, 0.5f).onComplete([background] {
    if (engine::GameObject* b = background.get()) b->SetActive(false);
  });
}

void LevelCompleteController::Describe(engine::Describer<LevelCompleteController>& d) {
  using L = LevelCompleteController;
  // The coroutine names passed to StartCoroutine as strings are registered here, so a renamed
  // routine has to change in both places.
  d.field("completeOutline", &L::completeOutline)
      .field("completeBody", &L::completeBody)
      .field("completeText", &L::completeText)
      .field("baitsContainer", &L::baitsContainer)
      .field("completeReward", &L::completeReward)
      .field("nextButton", &L::nextButton)
      .field("uiBackground", &L::uiBackground)
      .field("completeRewardBackground", &L::completeRewardBackground)
      .field("completeRewardBackground2", &L::completeRewardBackground2)
      .field("nextButtonFill", &L::nextButtonFill)
      .field("nextButtonText", &L::nextButtonText)
      .field("nextButtonAdText", &L::nextButtonAdText)
      .field("isOpening", &L::isOpening)
      .field("isGrowing", &L::isGrowing)
      .field("isScaling", &L::isScaling)
      .field("hasReward", &L::hasReward)
      .field("degree", &L::degree)
      .field("count", &L::count)
      .method("Show", &L::Show)
      .method("Hide", &L::Hide)
      .method("NextButton", &L::NextButton)
      .method("InitLevelComplete", &L::InitLevelComplete)
      .method("InitLevelCompleteNextButton", &L::InitLevelCompleteNextButton)
      .method("HideLevelComplete", &L::HideLevelComplete);
}

}  // namespace game
