// The settings panel (sound effects, vibration, bot difficulty, player names), the first-run
// gate (language, date of birth, privacy) and the refresh of the keyed labels.
#include "menu/menu_controller.h"
#include "core/menu_util.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"

namespace game {
namespace {

constexpr engine::Color kTickGreen{0, 1, 0, 1};

// The key a name bar stores its text under.
struct NameBar {
  std::string_view bar, key;
};
// A bot bar's number is one higher than the number in its key: the bar "Bot2_Username" stores
// under "localBotname_Player1". The shift lives in this table alone, so a new bar needs its pair
// spelled out here.
constexpr NameBar kNameBars[] = {
    {"Player1_Username", "localUsername_Player1"}, {"Player2_Username", "localUsername_Player2"},
    {"Player3_Username", "localUsername_Player3"}, {"Player4_Username", "localUsername_Player4"},
    {"Bot2_Username", "localBotname_Player1"},     {"Bot3_Username", "localBotname_Player2"},
    {"Bot4_Username", "localBotname_Player3"},
};

// Reads a whole number back from a label's text. A missing object, a missing label and a text
// ParseInt refuses all give 0, which the callers take as "not chosen yet".
int LabelNumber(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* o = ref.get();
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  int v = 0;
  if (!label || !menu::ParseInt(label->text(), v)) return 0;
  return v;
}

// The confirm look: on (tween, collider, alpha 1) or off (no tween, no turn, no collider, alpha 0.35).
void SetConfirm(engine::GameObject* button, bool on) {
  if (!button) return;
  if (auto* spin = button->GetComponent<engine::TweenRotation>()) spin->setEnabled(on);
  // The tween is disabled first and may stop at any angle, so the button is set upright here or it
  // would stay tilted while off.
  if (!on) button->transform()->setLocalEulerAngles({0, 0, 0});
  menu::SetCollider(button, on);
  if (auto* sprite = button->GetComponent<engine::Sprite>())
    sprite->setColor({110.0f / 255.0f, 200.0f / 255.0f, 40.0f / 255.0f, on ? 1.0f : 0.35f});
}

}  // namespace

// ---- settings panel ----

void MenuController::SettingsMenuIn() { openPanel(settingsPanel, gameSettingsOpenFlag, 0.1f, "SettingsPanel"); }
// Both difficulty captions lead to the same settings panel, where the bot mode is chosen.
void MenuController::botDiffucultyText_C_1() { SettingsMenuIn(); }
void MenuController::botDiffucultyText_C_2() { SettingsMenuIn(); }
void MenuController::SettingsMenuOut() { closePanel(settingsPanel, gameSettingsOpenFlag, 0.1f, "SettingsPanel"); }

// The name of the pressed object picks the mode: "easyText" stores 0, "normalText" 1 and
// "hardText" 2. Any other name changes nothing, so renaming these objects in the scene would
// disconnect them.
void MenuController::changeBotModeStatus(engine::GameObject* control) {
  if (!control) return;
  const std::string& name = control->name();
  engine::Preferences& p = engine::prefs();
  if (name == "easyText" || name == "normalText") {
    p.setInt("currentSelectedBots_Status", name == "easyText" ? 0 : 1);
    checkBotModeStatus();
  } else if (name == "hardText") {
    // Hard needs a stored level of 8 or more: at 7 the test fails, the old mode stays stored and
    // the ticks are not redrawn.
    if (p.getInt("sonLevelDegeri") > 7) {
      p.setInt("currentSelectedBots_Status", 2);
      checkBotModeStatus();
      return;
    }
    // The insufficient-level panel (not while the daily-reward panel is open) names level 8.
    if (MenuEconomy* e = economy("the hard bots' level lock")) {
      e->inInsuffLevelPanelOpen();
      e->setLevelCaption("等级 8");
    }
  }
}

// Redraws the ticks from the stored mode. Elements 0 to 8 of botStatusTicks are three rows of
// easy, normal and hard, so mode 1 shows elements 1, 4 and 7 and hides the other six.
void MenuController::checkBotModeStatus() {
  const int d = engine::prefs().getInt("currentSelectedBots_Status");
  // A stored value outside 0 to 2 has no tick of its own, so the display is left as it stands.
  if (d < 0 || d > 2) return;
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k) menu::ShowAt(botStatusTicks, row * 3 + k, k == d, "botStatusTicks");
  // Only the first row has its background coloured: the sprite sits on the parent of ticks 0 to 2,
  // green for the chosen mode and white for the other two.
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* tick = menu::At(botStatusTicks, k, "botStatusTicks");
    engine::Transform* parent = tick ? tick->transform()->parent() : nullptr;
    if (auto* sprite = parent ? parent->gameObject()->GetComponent<engine::Sprite>() : nullptr)
      sprite->setColor(k == d ? kTickGreen : engine::Color::white());
  }
}

// Elements 9 and 10 come after the three rows of ticks and show only for a single player outside
// tournament mode. The answer depends on playerCount, so it has to be asked again when that
// changes.
void MenuController::checkBotModeStatus_2() {
  const bool shown = engine::prefs().getInt("tournamentMode") != 1 && playerCount == 1;
  menu::ShowAt(botStatusTicks, 9, shown, "botStatusTicks");
  menu::ShowAt(botStatusTicks, 10, shown, "botStatusTicks");
}

// The stored value runs against intuition: 0 means vibration on and 1 means off.
void MenuController::changeHapticModeStatus(engine::GameObject* control) {
  if (!control) return;
  if (control->name() == "onText") engine::prefs().setInt("currentSelectedHaptic_Status", 0);
  else if (control->name() == "offText") engine::prefs().setInt("currentSelectedHaptic_Status", 1);
  else return;
  checkHapticModeStatus();
}

// Tick 0 stands for on and tick 1 for off. Exactly one of them shows, and a stored value other
// than 0 or 1 leaves both untouched.
void MenuController::checkHapticModeStatus() {
  const int v = engine::prefs().getInt("currentSelectedHaptic_Status");
  if (v != 0 && v != 1) return;
  menu::ShowAt(hapticStatusTicks, 0, v == 0, "hapticStatusTicks");
  menu::ShowAt(hapticStatusTicks, 1, v == 1, "hapticStatusTicks");
}

// Flips the stored effects switch, where 0 means effects on, as SwooshSoundPlay reads it. With 1
// stored, turnOn is true, 0 is written and the sprite goes to scale 1 and alpha 1; the other way
// it grows to 2 and fades out.
void MenuController::effectToggleFunction() {
  engine::Preferences& p = engine::prefs();
  const bool turnOn = p.getInt("effectToggleStatus") != 0;
  p.setInt("effectToggleStatus", turnOn ? 0 : 1);
  // The setting is already stored by now, so a scene without the sprite loses only the animation.
  // startInit sets the same off look when the menu starts.
  if (engine::GameObject* sw = menu::Named("effectsToggleSprite")) {
    const float size = turnOn ? 1.0f : 2.0f;
    engine::TweenScale::Begin(sw, 0.1f, {size, size, size});
    engine::TweenAlpha::Begin(sw, 0.1f, turnOn ? 1.0f : 0.0f);
  }
}

// Finds the bar's row by object name and stores the text of its input under that row's key. A bar
// that is not in the table is ignored without a log line.
void MenuController::saveLocalUsername(engine::GameObject* bar) {
  if (!bar) return;
  for (const NameBar& row : kNameBars) {
    if (row.bar != bar->name()) continue;
    // The path is relative to the bar, so the input must keep these two names below it in the
    // scene.
    engine::Transform* input = bar->transform()->Find("Bar/Input Area");
    auto* field = input ? input->gameObject()->GetComponent<engine::InputField>() : nullptr;
    if (!field) {
      engine::log().error("menu: the name bar \"" + bar->name() + "\" has no \"Bar/Input Area\" input");
      return;
    }
    // The text goes in as typed, an empty one included.
    engine::prefs().setString(row.key, field->value());
    return;
  }
}

void MenuController::SwooshSoundPlay() {
  if (engine::prefs().getInt("effectToggleStatus") != 0) return;
  if (engine::AudioSource* source = s.get()) source->PlayOneShot(swooshSound);
}

// ---- first-run gate ----

void MenuController::inFirstLanguageOpen() {
  if (dailyRewardOpenFlag) return;
  openPanel(inFirstLanguagePanel, inFirstLanguageOpenFlag, 0.3f);
}

void MenuController::inFirstLanguageClose() {
  closePanel(inFirstLanguagePanel, inFirstLanguageOpenFlag, 0.3f);
  // Only the first close goes on to the date of birth. Once the key is set, a later close just
  // shuts the panel.
  if (engine::prefs().getInt("inFirstLanguageSelected") != 0) return;
  engine::prefs().setInt("inFirstLanguageSelected", 1);
  if (!selectAgeSetFlag) openPanel(selectAgeSetPanel, selectAgeSetFlag, 0.3f);
}

void MenuController::selectAgeSetOpen() {
  if (!selectAgeSetFlag) openPanel(selectAgeSetPanel, selectAgeSetFlag, 0.3f);
}

// The month counter stops at 12. A counter still at 0 means no choice yet: increasing takes it to
// 1, while the decrease leaves both 0 and 1 alone.
void MenuController::monthIncrease() {
  if (ageMonth <= 11) ++ageMonth;
}
void MenuController::monthDecrease() {
  if (ageMonth >= 2) --ageMonth;
}
// Stops at 31, whatever month is chosen.
void MenuController::dayIncrease() {
  if (ageDay <= 30) ++ageDay;
}
void MenuController::dayDecrease() {
  if (ageDay >= 2) --ageDay;
}
// The first press jumps from 0 to 1960 instead of counting up from 1; after that the year rises by
// one and stops at 2019.
void MenuController::yearIncrease() {
  if (ageYear == 0) ageYear = 1960;
  else if (ageYear <= 2018) ++ageYear;
}
// Stops at 1960, and does nothing while the year is still 0.
void MenuController::yearDecrease() {
  if (ageYear >= 1961) --ageYear;
}

// Takes the date from the labels, not from the counters, so it accepts what refreshGateButtons
// last wrote on the screen.
void MenuController::selectAgeSetClose() {
  const int month = LabelNumber(monthTextGameobject), day = LabelNumber(dayTextGameobject),
            year = LabelNumber(yearTextGameobject);
  // One part missing is enough to refuse: the panel stays open and nothing is stored.
  if (month <= 0 || day <= 0 || year <= 0) return;
  closePanel(selectAgeSetPanel, selectAgeSetFlag, 0.3f);
  engine::Preferences& p = engine::prefs();
  if (p.getInt("ageFirstSelected") == 0) p.setInt("ageFirstSelected", 1);
  if (!setPrivacyPolicyFlag) openPanel(setPrivacyPolicyPanel, setPrivacyPolicyFlag, 0.3f);
  // The three parts are stored as strings, unlike the integer flags around them, so they must be
  // read back with getString.
  p.setString("playerBirthMonth", std::to_string(month));
  p.setString("playerBirthDay", std::to_string(day));
  p.setString("playerBirthYear", std::to_string(year));
}

// Going back obeys the same condition as inFirstLanguageOpen: with the daily reward open, the
// language panel stays shut.
void MenuController::selectAgeBack() {
  closePanel(selectAgeSetPanel, selectAgeSetFlag, 0.3f);
  if (!dailyRewardOpenFlag) openPanel(inFirstLanguagePanel, inFirstLanguageOpenFlag, 0.3f);
}

void MenuController::setPrivacyPolicyPanelOpen() {
  if (!setPrivacyPolicyFlag) openPanel(setPrivacyPolicyPanel, setPrivacyPolicyFlag, 0.3f);
}

void MenuController::setPrivacyPolicyPanelClose() {
  engine::GameObject* box = menu::Named("privacyPolicyCheckbox");
  auto* toggle = box ? box->GetComponent<engine::Toggle>() : nullptr;
  // Without the tick the panel stays open and neither key is written, so acceptance always comes
  // before "readyToPlayFull".
  if (!toggle || !toggle->isOn()) return;
  engine::prefs().setInt("privacyPoliciyAccepted", 1);
  closePanel(setPrivacyPolicyPanel, setPrivacyPolicyFlag, 0.3f);
  engine::prefs().setInt("readyToPlayFull", 1);
}

void MenuController::selectPrivacyBack() {
  closePanel(setPrivacyPolicyPanel, setPrivacyPolicyFlag, 0.3f);
  if (!selectAgeSetFlag) openPanel(selectAgeSetPanel, selectAgeSetFlag, 0.3f);
}

// The path brings its own leading slash, so privacyPolicySite is expected without a closing one.
void MenuController::clickPrivacyPolicyPage() { engine::app().openURL(privacyPolicySite + "/privacypolicy.html"); }

// Writes the counters into the labels, then sets both confirm buttons. The labels come first
// because dateSet is read back from them: with month 3, day 0 and year 1990 the day fails the test
// and the date button goes dim and loses its collider.
void MenuController::refreshGateButtons() {
  auto show = [](const ObjectRef& ref, int value) {
    engine::GameObject* o = ref.get();
    if (auto* label = o ? o->GetComponent<engine::Label>() : nullptr) label->setText(std::to_string(value));
  };
  show(monthTextGameobject, ageMonth);
  show(dayTextGameobject, ageDay);
  show(yearTextGameobject, ageYear);
  const bool dateSet = LabelNumber(monthTextGameobject) >= 1 && LabelNumber(dayTextGameobject) >= 1 &&
                       LabelNumber(yearTextGameobject) >= 1;
  SetConfirm(AgeSettingsConfirmButton.get(), dateSet);
  engine::GameObject* box = privacyPolicyCheckbox.get();
  auto* toggle = box ? box->GetComponent<engine::Toggle>() : nullptr;
  SetConfirm(privacyPolicyConfirmButton.get(), toggle && toggle->isOn());
}

// ---- keyed labels ----

void MenuController::updateLocalizeTexts() { StartCoroutine("updateLocalizeTextsNum"); }

// Switches the labels off and on again around a frame's end. Without the wait both loops would run
// in one go and the labels would never spend the rest of the frame inactive. Empty references are
// skipped.
engine::Routine MenuController::updateLocalizeTextsNum() {
  for (const ObjectRef& ref : localizeTexts)
    if (engine::GameObject* o = ref.get()) o->SetActive(false);
  co_await engine::WaitForEndOfFrame();
  for (const ObjectRef& ref : localizeTexts)
    if (engine::GameObject* o = ref.get()) o->SetActive(true);
}

}  // namespace game
