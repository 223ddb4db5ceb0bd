// MainScript's settings panel with its five toggles (one table), the endless switch-off and the
// match-settings screen that stands between the ready control and the start control.
#include <array>

#include "ballgame/main_script.h"
#include "ballgame/ui_steps.h"
#include "platform/audio.h"
#include "platform/ui_controls.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"

namespace game {

namespace {
using MS = MainScript;

void EnableSource(engine::GameObject* o, bool on) {
  if (auto* s = o ? o->GetComponent<engine::AudioSource>() : nullptr) s->setEnabled(on);
}

struct Toggle {
  const char* key;
  const char* sprite;
  bool testIsOne;   // the stored value is tested "equal to 1" (else "not 0")
  bool thenOnLook;  // the look after writing 0
  void (*apply)(MS&, bool onLook);
};

enum ToggleId { kMusic, kEffects, kReplays, kTwoButtons, kEndless };

constexpr std::array<Toggle, 5> kToggles{{
    {"musicToggleStatus", "musicToggleSprite", false, true,
     [](MS&, bool on) { EnableSource(engine::Find("musicSource"), on); }},
    {"effectToggleStatus", "effectsToggleSprite", false, true,
     [](MS&, bool on) {
       for (const char* tag : {"effectSource", "effectSourceBall"})
         for (engine::GameObject* o : engine::FindGameObjectsWithTag(tag)) EnableSource(o, on);
     }},
    {"replaysToggleStatus", "replaysToggleSprite", true, false, [](MS& m, bool on) { m.replayMode = on; }},
    {"twoButtonsToggleStatus", "twoButtonsToggleSprite", false, true, [](MS& m, bool on) { m.oneButtonMode = !on; }},
    {"endlessToggleStatus", "endlessToggleSprite", false, false, [](MS& m, bool on) { m.endlessMode = on; }},
}};

void Flip(MS& ms, ToggleId id) {
  const Toggle& t = kToggles[id];
  engine::Preferences& p = engine::prefs();
  const int stored = p.getInt(t.key);
  const bool then = t.testIsOne ? stored == 1 : stored != 0;
  p.setInt(t.key, then ? 0 : 1);
  const bool onLook = then ? t.thenOnLook : !t.thenOnLook;
  // The setting takes effect even when its mark cannot be found, so the stored value and the
  // match's field never part.
  t.apply(ms, onLook);
  engine::GameObject* mark = ballgame::Named(t.sprite);
  if (!mark) return;
  const float size = onLook ? 1.0f : 2.0f;
  engine::tweens().scale(mark->transform(), {size, size, size}, 0.1f);
  engine::TweenAlpha::Begin(mark, 0.1f, onLook ? 1.0f : 0.0f);
}

void SettingsScreen(MS& ms, bool open) {
  if (!ms.matchSettingsScreen) {
    engine::log().error("ball game: no match-settings screen \"matchSettingsScreen\"");
    return;
  }
  engine::GameObject* screen = ms.matchSettingsScreen.get();
  if (open) {
    screen->SetActive(true);
    ballgame::Fade(screen, 1, 0.1f);
  } else if (screen->activeSelf()) {
    ballgame::Fade(screen, 0, 0.1f);
    ms.StartCoroutine("panelDeaktif", ms.matchSettingsScreen);
  }
}
}  // namespace

void MainScript::musicToggleFunction() { Flip(*this, kMusic); }
void MainScript::effectToggleFunction() { Flip(*this, kEffects); }
void MainScript::replaysToggleFunction() { Flip(*this, kReplays); }
void MainScript::twoButtonsToggleFunction() { Flip(*this, kTwoButtons); }
void MainScript::endlessToggleFunction() { Flip(*this, kEndless); }

void MainScript::endlessSwitchOff() {
  engine::GameObject* panel = settingsPanel.get();
  if (panel) panel->SetActive(true);
  endlessToggleFunction();
  if (panel) panel->SetActive(false);
}

void MainScript::settingsMenuIn() {
  ballgame::Fade("levelPanel", 0, 0.1f);
  if (engine::GameObject* panel = settingsPanel.get()) panel->SetActive(true);
  settingsOpenFlag = true;
  ballgame::Fade("SettingsPanel", 1, 0.1f);
}

void MainScript::settingsMenuOut() {
  if (settingsPanel) StartCoroutine("panelDeaktif", settingsPanel);
  settingsOpenFlag = false;
  ballgame::Fade("SettingsPanel", 0, 0.1f);
  ballgame::Fade("levelPanel", 1, 0.1f);
}

namespace {
// The match-settings screen's choices and the stored values they stand for.
struct Choice {
  const char* control;
  const char* key;
  int value;
};
constexpr Choice kChoices[] = {{"powerUpsOn", "powerUpStatus_", 0}, {"powerUpsOff", "powerUpStatus_", 1},
                               {"weatherNone", "weatherStatus_", 0}, {"weatherRain", "weatherStatus_", 1},
                               {"weatherSnow", "weatherStatus_", 2}};
}  // namespace

// The ready control opens this screen and raises `matchSettingsEnable`, the start control's gate;
// its choices are stored for `matchSettingsInitialize`. Each choice that carries a toggle shows
// whether it is the stored one (a tap on it moves the mark within its group).
void MainScript::openMatchSettingsScreen() {
  matchSettingsEnable = true;
  SettingsScreen(*this, true);
  if (engine::GameObject* screen = matchSettingsScreen.get())
    for (const Choice& c : kChoices)
      if (engine::Transform* t = screen->transform()->Find(c.control))
        if (auto* toggle = t->gameObject()->GetComponent<engine::Toggle>())
          toggle->set(engine::prefs().getInt(c.key) == c.value, engine::Notify::Never);
}
void MainScript::closeMatchSettingsScreen() {
  matchSettingsEnable = false;
  SettingsScreen(*this, false);
}
void MainScript::powerUpsOn() { engine::prefs().setInt("powerUpStatus_", 0); }
void MainScript::powerUpsOff() { engine::prefs().setInt("powerUpStatus_", 1); }
void MainScript::weatherNone() { engine::prefs().setInt("weatherStatus_", 0); }
void MainScript::weatherRain() { engine::prefs().setInt("weatherStatus_", 1); }
void MainScript::weatherSnow() { engine::prefs().setInt("weatherStatus_", 2); }

}  // namespace game
