/*
 * Draws, spends and reveals reward bags, reading the count from the preferences each time instead
 * of caching it. An opening is a chain: bagOpeningFonk draws an index, bagNum turns it into text
 * and takes one bag off, and bagEffectAnimationNum plays the reveal. BagScreenUpdate is the common
 * end of the paths that change the count during play, so a new path should write the count first
 * and call it afterwards. Both coroutines are started by name, which ties those strings to the
 * entries in Describe.
 */
#include "ballgame/menu/open_box.h"

#include "ballgame/main_script.h"
#include "ballgame/ui_steps.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(openBox);

namespace {
void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}
void ScaleTo(const engine::Ref<engine::GameObject>& o, engine::Vector3 to, float seconds) {
  if (engine::GameObject* g = o.get()) engine::tweens().scale(g->transform(), to, seconds);
}
int Count() { return engine::prefs().getInt("kackutunvar"); }
}  // namespace

// Switches the object's rotation tween on or off and does nothing if the object or tween is
// missing. It does not straighten the object; callers that need it upright set the rotation
// themselves.
void openBox::spin(const Obj& o, bool on) {
  engine::GameObject* g = o.get();
  auto* tween = g ? g->GetComponent<engine::TweenRotation>() : nullptr;
  if (!tween) return;
  tween->setEnabled(on);
}

void openBox::Awake() { ms = engine::FindComponent<MainScript>("MainObj"); }

void openBox::Start() {
  engine::Preferences& p = engine::prefs();
  // The marker makes this gift run once per set of preferences. On the first start the count
  // becomes 1, the marker becomes 1, and the label below already reads "1" because the count is
  // read after the gift.
  if (p.getInt("kutuVermekIcinBirKezCalisanPref") == 0) {
    p.setInt("kackutunvar", 1);
    spin(Bag, true);
    p.setInt("kutuVermekIcinBirKezCalisanPref", 1);
  }
  ballgame::SetText(bagsayac.get(), std::to_string(Count()));
  if (Count() >= 1) {
    spin(bagbutton, true);
  } else if (engine::GameObject* b = bagbutton.get()) {
    b->transform()->setLocalRotation(engine::Quaternion());
    spin(bagbutton, false);
  }
}

void openBox::Update() {
  // Adds a bag on K, but only when the app reports developer keys as enabled.
  if (!engine::app().developerKeys() || !engine::input().getKeyDown(engine::Key::K)) return;
  engine::log().info("1 kutu verdin");
  engine::prefs().setInt("kackutunvar", Count() + 1);
  BagScreenUpdate();
}

// Brings labels, buttons and tweens in line with the stored count, so it can be called repeatedly.
// With no bags left it hides the open button but leaves buyButton alone; bagEffectAnimationNum
// shows that one when the reveal ends.
void openBox::BagScreenUpdate() {
  const int n = Count();
  ballgame::SetText(bagsayac.get(), std::to_string(n));
  const std::string sentence = "You have [00FF00]" + std::to_string(n) + "[-] bag";
  ballgame::SetText(backpicturelabel.get(), sentence);
  ballgame::SetText(backpicturelabel1.get(), sentence);
  if (n >= 1) {
    spin(bagbutton, true);
    spin(Bag, false);
    Activate(bagOpenButton, true);
    Activate(buyButton, false);
  } else {
    if (engine::GameObject* b = bagbutton.get()) b->transform()->setLocalRotation(engine::Quaternion());
    spin(bagbutton, false);
    spin(Bag, false);
    Activate(bagOpenButton, false);
  }
}

void openBox::bagOpeningFonk() {
  // Hidden before the draw so that a second tap cannot start another opening while bagNum is still
  // waiting for its frame.
  Activate(bagOpenButton, false);
  engine::log().info("bagopan");
  yuzde = random().range(0.0f, 1.0f);
  // The first roll picks the band and the second the entry: 0.15 draws from range(0, 11), 0.7 from
  // range(11, 30). The low band therefore comes up about one time in five, and `bags` must hold
  // entries for both.
  s = yuzde <= 0.2f ? random().range(0, 11) : random().range(11, 30);
  StartCoroutine("bagNum", s);
}

void openBox::buyKutu() {
  engine::prefs().setInt("kackutunvar", Count() + 1);
  BagScreenUpdate();
}

void openBox::kutuVer(int k) {
  engine::prefs().setInt("kackutunvar", Count() + k);
  BagScreenUpdate();
}

engine::Routine openBox::bagNum(int entry) {
  co_await engine::NextFrame();
  // An index without a text costs nothing: the count is not lowered, and the refresh brings back
  // the open button that bagOpeningFonk hid.
  if (entry < 0 || static_cast<std::size_t>(entry) >= bags.size()) {
    engine::log().error("openBox: no reward text " + std::to_string(entry) + " among " + std::to_string(bags.size()) +
                        "; the bag stays closed");
    BagScreenUpdate();
    co_return;
  }
  const std::string& text = bags[static_cast<std::size_t>(entry)];
  engine::log().info(text);
  // The second label is a child of the first, so a missing first label means neither is written.
  // Missing labels are logged and the opening carries on.
  engine::Transform* first = outofbagpicture ? outofbagpicture->transform()->Find("outOfTheBag") : nullptr;
  engine::Transform* second = first ? first->Find("outOfTheBag1") : nullptr;
  if (first) ballgame::SetText(first->gameObject(), text);
  if (second) ballgame::SetText(second->gameObject(), text);
  if (!first || !second) engine::log().error("openBox: the reward picture has no \"outOfTheBag\" labels");
  engine::prefs().setInt("kackutunvar", Count() - 1);
  // The animation waits 0.5 s before it spins Bag, so the refresh below, which stops that spin, is
  // done by then.
  StartCoroutine("bagEffectAnimationNum");
  BagScreenUpdate();
}

// Timeline from the start: spin at 0.5 s, smoke in place of the bag at 1.5, reward at 1.7, smoke
// gone at 3.8, shrinking from 8.8, bag back at 9.4. Each object is looked up again after a wait,
// so one that has gone is skipped.
engine::Routine openBox::bagEffectAnimationNum() {
  co_await engine::WaitForSeconds(0.5);
  spin(Bag, true);
  co_await engine::WaitForSeconds(1);
  spin(Bag, false);
  Activate(Bag, false);
  Activate(duman, true);
  ScaleTo(duman, {5, 5, 0}, 0.3f);
  ScaleTo(animLabel, {3, 3, 0}, 0.5f);
  co_await engine::WaitForSeconds(0.2);
  if (engine::GameObject* label = animLabel.get()) engine::tweens().localMove(label->transform(), {0, 180, 0}, 0.5f);
  Activate(odul, true);
  ScaleTo(bagEffect, {3, 3, 0}, 0.5f);
  ScaleTo(odul, {3, 3, 0}, 0.6f);
  co_await engine::WaitForSeconds(0.6);
  // The reward pulses: down to 1, then up to 2. The second scale starts after 0.5 s, just before
  // the 0.6 s shrink would have finished.
  ScaleTo(odul, {1, 1, 0}, 0.6f);
  co_await engine::WaitForSeconds(0.5);
  ScaleTo(odul, {2, 2, 0}, 0.6f);
  co_await engine::WaitForSeconds(1);
  if (engine::GameObject* smoke = duman.get()) engine::TweenAlpha::Begin(smoke, 0.25f, 0.0f);
  Activate(duman, false);
  co_await engine::WaitForSeconds(5);
  ScaleTo(animLabel, {0, 0, 0}, 0.6f);
  ScaleTo(odul, {0, 0, 0}, 0.6f);
  // Matches the 0.6 s shrink above, so the reward is switched off only once it has reached zero
  // size.
  co_await engine::WaitForSeconds(0.6);
  Activate(odul, false);
  // The spin was stopped at whatever angle it had reached, so the bag is set upright before it is
  // shown again.
  if (engine::GameObject* bag = Bag.get()) {
    bag->transform()->setLocalRotation(engine::Quaternion());
    bag->SetActive(true);
  }
  Activate(buyButton, true);
}

// StartCoroutine finds bagNum and bagEffectAnimationNum by these strings; renaming a method means
// changing its entry here and the call that names it.
void openBox::Describe(engine::Describer<openBox>& d) {
  using B = openBox;
  d.field("yuzde", &B::yuzde)
      .field("s", &B::s)
      .field("bags", &B::bags)
      .field("outofbagpicture", &B::outofbagpicture)
      .field("backpicturelabel", &B::backpicturelabel)
      .field("backpicturelabel1", &B::backpicturelabel1)
      .field("bagOpenButton", &B::bagOpenButton)
      .field("buyButton", &B::buyButton)
      .field("bagEffect", &B::bagEffect)
      .field("Bag", &B::Bag)
      .field("bagsayac", &B::bagsayac)
      .field("bagbutton", &B::bagbutton)
      .field("duman", &B::duman)
      .field("animLabel", &B::animLabel)
      .field("odul", &B::odul)
      .field("ms", &B::ms)
      .method("BagScreenUpdate", &B::BagScreenUpdate)
      .method("bagOpeningFonk", &B::bagOpeningFonk)
      .method("buyKutu", &B::buyKutu)
      .method("kutuVer", &B::kutuVer)
      .method("bagNum", &B::bagNum)
      .method("bagEffectAnimationNum", &B::bagEffectAnimationNum);
}

}  // namespace game
