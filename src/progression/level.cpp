/*
 * Adds experience grants to the stored level and shows the result on labels and bars. A grant
 * enters through xpHandler (menu) or xpHandlerInGame (match), which wrap their payer and bars in
 * GrantHooks and hand them to the one shared routine, grant. That routine writes the preferences
 * first, animates the bars afterwards and refreshes the labels last. The preferences are the only
 * state; labels and bars are redrawn from them, so Start must seed the keys before anything is
 * drawn.
 */
#include "progression/level.h"

#include <cmath>
#include <string>

#include "core/match_rewards.h"
#include "progression/menu_economy.h"
#include "platform/tween.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

engine::Slider* BarOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Slider>() : nullptr; }

void TweenBar(engine::GameObject* o, float to, float seconds) {
  engine::Slider* bar = BarOf(o);
  if (!bar) return;
  // The tween goes on after this function returns, so its callbacks hold a ref and test it at each
  // step instead of keeping the raw slider pointer.
  engine::Ref<engine::Slider> ref(bar);
  engine::tweens().value(
      bar, [ref] { return ref ? ref->value() : 0.0f; },
      [ref](float v) {
        if (ref) ref->setValue(v);
      },
      to, seconds)
      .setEase(engine::Ease::Linear);
}

void SetLabel(engine::Label* label, const std::string& text) {
  if (label) label->setText(text);
}

bool InMenuScene() { return engine::scenes().activeSceneIndex() == 0; }

}  // namespace

std::string Level::ExperienceText(float xp) {
  // The product is taken in 32-bit float, as the stored experience is: 0.285 shows 29, not 28.
  const float hundredths = xp * 100.0f;
  // lround takes halves away from zero, so a product of exactly 28.5 reads "29/100".
  return std::to_string(std::lround(hundredths)) + "/100";
}

void Level::Awake() {
  if (InMenuScene()) {
    // A controller already assigned is kept; the component beside this one is only the fallback.
    if (!menuController)
      if (MenuEconomy* m = GetComponent<MenuEconomy>()) menuController = m;
    return;
  }
  // The two-a-side ball game keeps its Level on "PluginDeposu"; its grants name their own hooks.
  if (gameObject()->name() == "PluginDeposu") return;
  if (MatchRewards* gc = engine::FindComponent<MatchRewards>("_Scene"))
    gameController = gc;
  else
    engine::log().error("Level: the scene has no \"_Scene\" with a GameController; level-up gold cannot fly");
}

void Level::Start() {
  int once = Prefs().getInt("oneTimePrefForLevelSystem");
  // First run: the keys are seeded before the screen is drawn, so it opens with level 1 and
  // "25/100". The flag is written last, so a start cut short before that line seeds again next
  // time.
  if (once == 0) {
    Prefs().setInt("sonLevelDegeri", 1);
    Prefs().setInt("currentGiftCount", 1);
    Prefs().setFloat("sonXpDegeri", 0.25f);
    LevelScreenUpdateCheck();
    Prefs().setInt("oneTimePrefForLevelSystem", 1);
  } else if (once == 1) {
    LevelScreenUpdateCheck();
  }
}

void Level::LevelScreenUpdate() {
  std::string level = std::to_string(Prefs().getInt("sonLevelDegeri"));
  std::string xp = ExperienceText(Prefs().getFloat("sonXpDegeri"));
  SetLabel(levelText.get(), level);
  SetLabel(levelTextShad.get(), level);
  SetLabel(levelXpAmounth.get(), xp);
  SetLabel(levelXpAmounthShad.get(), xp);
  if (!InMenuScene()) return;
  for (std::size_t i = 0; i < 4; ++i) {
    SetLabel(levelTexts[i].get(), level);
    SetLabel(levelTextShads[i].get(), level);
    SetLabel(levelXpAmounths[i].get(), xp);
    SetLabel(levelXpAmounthShads[i].get(), xp);
  }
}

// Sets the bars at once, without a tween, which suits the first draw of a scene where there is no
// earlier value to move from.
void Level::LevelScreenUpdateCheck() {
  LevelScreenUpdate();
  float xp = Prefs().getFloat("sonXpDegeri");
  if (engine::Slider* bar = BarOf(levelXpSlideObj.get())) bar->setValue(xp);
  if (!InMenuScene()) return;
  for (const auto& o : levelXpSlideObjs)
    if (engine::Slider* bar = BarOf(o.get())) bar->setValue(xp);
}

namespace {

// The grant's payer of one scene: who pays the level-up gold and plays the two level sounds.
template <class Payer>
struct GrantPayer {
  engine::Ref<Payer> payer;
  void (Payer::*payGold)(int);
  const char* missing;  // names the payer in the log line when it is absent

  void bonusSound() const {
    if (Payer* p = payer.get())
      p->levelBonusSoundInstant();
    else
      engine::log().error(std::string("Level: no ") + missing + "; the level-bonus sound is not played");
  }
  Level::GrantHooks hooks(std::vector<engine::Ref<engine::GameObject>> bars) const {
    Level::GrantHooks h;
    // The lambdas capture a copy because the callers build this payer as a temporary; capturing
    // `this` would leave them pointing at a dead object by the time the grant runs.
    GrantPayer self = *this;
    h.payGold = [self](int gold) {
      if (Payer* p = self.payer.get())
        (p->*self.payGold)(gold);
      else
        engine::log().error(std::string("Level: no ") + self.missing + " to pay the level-up gold of " + std::to_string(gold));
    };
    h.levelUpSound = [self] {
      if (Payer* p = self.payer.get()) p->levelUpSoundInstant();
    };
    h.bars = std::move(bars);
    return h;
  }
};

GrantPayer<MenuEconomy> MenuPayer(const engine::Ref<MenuEconomy>& m) {
  return {m, &MenuEconomy::goldVerExternal, "menu economy (menuController)"};
}
GrantPayer<MatchRewards> MatchPayer(const engine::Ref<MatchRewards>& gc) {
  return {gc, &MatchRewards::GoldVerExternal, "match controller"};
}

}  // namespace

void Level::xpHandler(float amount) {
  StartCoroutine("xpHandlerNum", amount);
  MenuPayer(menuController).bonusSound();
}

// Not a coroutine itself: it gathers bar 0 and the four menu bars and returns the routine of
// grant. Empty bar entries may stay in the list, since grant skips them.
engine::Routine Level::xpHandlerNum(float amount) {
  std::vector<engine::Ref<engine::GameObject>> bars{levelXpSlideObj};
  bars.insert(bars.end(), levelXpSlideObjs.begin(), levelXpSlideObjs.end());
  return grant(amount, MenuPayer(menuController).hooks(std::move(bars)));
}

void Level::xpHandlerInGame(float amount) {
  StartCoroutine("xpHandlerNumInGame", amount);
  MatchPayer(gameController).bonusSound();
}

engine::Routine Level::xpHandlerNumInGame(float amount) {
  return grant(amount, MatchPayer(gameController).hooks({levelXpSlideObj}));
}

// Takes the hooks by value so that they live in the coroutine and are still there after the wait.
// Example: level 3 with 0.75 stored and a grant of 0.5 gives 1.25, so 300 gold is paid, level 4
// and 0.25 are stored, and the bars run to full, drop to 0 and rise to 0.25.
engine::Routine Level::grant(float amount, GrantHooks hooks) {
  // A NaN or infinity added to the stored experience would stay there and spoil every later grant,
  // so it is stopped before the first write.
  if (!std::isfinite(amount)) {
    engine::log().error("Level: an experience grant that is not a number is refused");
    co_return;
  }
  engine::Preferences& p = Prefs();
  p.setFloat("sonXpDegeri", p.getFloat("sonXpDegeri") + amount);
  float xp = p.getFloat("sonXpDegeri");
  if (xp >= 1.0f) {
    // Read before the level is raised, because the gift is priced by the level being left.
    int left = p.getInt("sonLevelDegeri");
    if (hooks.payGold) hooks.payGold(left * 100);
    if (hooks.levelUpSound) hooks.levelUpSound();
    p.setInt("currentGiftCount", p.getInt("currentGiftCount") + 1);
    p.setInt("sonLevelDegeri", left + 1);
    p.setFloat("sonXpDegeri", p.getFloat("sonXpDegeri") - 1.0f);
    for (const auto& bar : hooks.bars) {
      engine::GameObject* o = bar.get();
      if (!o) continue;
      TweenBar(o, 1.0f, 0.5f);
      if (engine::Transform* parent = o->transform()->parent())
        engine::tweens()
            .punchScale(parent, {0.75f, 0.75f, 0.75f}, 0.5f, 1, 1.0f)
            .setEase(engine::Ease::OutCubic);
    }
    // All keys are written by now, so a routine stopped during this wait loses only animation and
    // the label refresh. The half second matches the tween that fills the bars.
    co_await engine::WaitForSeconds(0.5);
    for (const auto& bar : hooks.bars) {
      // Looked up again after the wait, as a bar may have gone meanwhile.
      engine::GameObject* o = bar.get();
      if (engine::Slider* s = BarOf(o)) {
        s->setValue(0.0f);
        // The experience is read again rather than taken from `xp`, which still holds the value
        // before the level was subtracted.
        TweenBar(o, p.getFloat("sonXpDegeri"), 0.5f);
      }
    }
  } else {
    for (const auto& bar : hooks.bars) TweenBar(bar.get(), xp, 1.0f);
  }
  // Labels only: the last bar tweens have just begun, and LevelScreenUpdateCheck would put the
  // bars at their end value at once.
  LevelScreenUpdate();
}

void Level::Describe(engine::Describer<Level>& d) {
  d.field("levelText", &Level::levelText)
      .field("levelTextShad", &Level::levelTextShad)
      .field("levelXpAmounth", &Level::levelXpAmounth)
      .field("levelXpAmounthShad", &Level::levelXpAmounthShad)
      .field("levelXpSlideObj", &Level::levelXpSlideObj)
      .field("gameController", &Level::gameController)
      .elements("levelText", "", &Level::levelTexts)
      .elements("levelTextShad", "", &Level::levelTextShads)
      .elements("levelXpAmounth", "", &Level::levelXpAmounths)
      .elements("levelXpAmounthShad", "", &Level::levelXpAmounthShads)
      .elements("levelXpSlideObj", "", &Level::levelXpSlideObjs)
      .field("menuController", &Level::menuController)
      .method("xpHandler", &Level::xpHandler)
      .method("xpHandlerNum", &Level::xpHandlerNum)
      .method("xpHandlerInGame", &Level::xpHandlerInGame)
      .method("xpHandlerNumInGame", &Level::xpHandlerNumInGame)
      .method("LevelScreenUpdateCheck", &Level::LevelScreenUpdateCheck)
      .method("LevelScreenUpdate", &Level::LevelScreenUpdate);
}

}  // namespace game
