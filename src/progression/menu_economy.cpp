/*
 * Pays gold and experience in the menu, guards purchases by level and price, and opens and closes
 * the menu's panels. Gold goes out as icon flights through FlyIcons; experience goes to Level,
 * which may come back through goldVerExternal with the level-up gold. Panels are opened and closed
 * through the MenuLink, which takes a panel together with its open flag, looked up by name. The
 * daily reward's flag is shared by many of these methods: while it is set, the gate panels and
 * several others do not open.
 */
#include "progression/menu_economy.h"

#include <string>

#include "core/feedback.h"
#include "core/panels.h"
#include "core/wallet.h"
#include "progression/gold_animation.h"
#include "progression/level.h"
#include "core/fx.h"
#include "progression/reward_flights.h"
#include "core/menu_link.h"
#include "progression/achievements.h"
#include "progression/daily_rewards.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenuEconomy);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

constexpr int kMenuFlightIcons = 16;
// The developer grant flies 2 icons per flight in place of the usual 16.
constexpr int kDeveloperFlightIcons = 2;
constexpr int kDeveloperGold = 1000;
constexpr float kDeveloperXp = 0.25f;

// Accepts a null object and an object without a label, and then does nothing, so callers pass
// their lookups straight in.
void SetLabelText(engine::GameObject* o, const std::string& text) {
  if (auto* label = o ? o->GetComponent<engine::Label>() : nullptr) label->setText(text);
}

// The local position of the parent of entry `i` of a display list, or the root's centre (logged).
engine::Vector3 ParentPoint(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i,
                            std::string_view what) {
  // An index past the end, an empty entry and an entry without a parent all end the same way: an
  // error in the log and the zero vector as target.
  engine::GameObject* o = i < list.size() ? list[i].get() : nullptr;
  engine::Transform* parent = o ? o->transform()->parent() : nullptr;
  if (!parent) {
    engine::log().error("menu economy: " + std::string(what) + " entry " + std::to_string(i) +
                        " has no bar above it; the icons fly to the centre");
    return engine::Vector3::zero();
  }
  return parent->localPosition();
}

}  // namespace

MenuLink& MenuEconomy::menu() { return MenuLinkOf(*gameObject(), "menu economy"); }

bool MenuEconomy::dailyRewardOpen() { return MenuFlag(menu(), "dailyRewardOpenFlag"); }

void MenuEconomy::Start() {
  // An assigned Level is kept; the one on this object is only the fallback.
  if (!levelSystem)
    if (Level* level = GetComponent<Level>()) levelSystem = level;
  dailyFlag_ = menu().menuFlag("dailyRewardOpenFlag");
}

// ---- grants ----

engine::Vector3 MenuEconomy::coinTarget() { return ParentPoint(goldTextObjects, 1, "goldTextObjects"); }
// Experience icons aim at the parent of entry 0, coins at the parent of entry 1 of their own list.
// The order of both lists in the scene therefore decides where the icons land.
engine::Vector3 MenuEconomy::xpTarget() { return ParentPoint(xpTextObjects, 0, "xpTextObjects"); }

std::function<void()> MenuEconomy::flightSound(int effectType, bool withNewCup) {
  // Only effect type 0 has sound; any other type gives an empty function.
  if (effectType != 0) return {};
  // The function is handed to the flight and may be called later, so it holds a ref and tests it
  // first.
  engine::Ref<MenuEconomy> self(this);
  return [self, withNewCup] {
    if (!self) return;
    self->PlayGoldBigWin();
    if (withNewCup) self->newCupOpenPlayDelayed();
  };
}

// Starts two flights to the same point. The first carries the amount; the second is given it too,
// but CoShowTweenMotion2 drops it and passes 0 on, so the gold counts once. The target also fills
// the start position, which the routines ignore.
void MenuEconomy::goldVerExternal(int Gold) {
  engine::Vector3 target = coinTarget();
  StartCoroutine(CoShowTweenMotion1(Gold, target, target, kMenuFlightIcons, 0));
  StartCoroutine(CoShowTweenMotion2(Gold, target, target, kMenuFlightIcons, 0));
  Particle_Confetti_DailyRewClaimedInstantiate();
}

void MenuEconomy::GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                          int animasyondakiAltinGorselSayisi, int effectType) {
  // Same pair of flights as goldVerExternal, but with the caller's target, icon count and effect
  // type, and without confetti.
  StartCoroutine(CoShowTweenMotion1(AltinMiktari, ilkPozisyon, sonPozisyon, animasyondakiAltinGorselSayisi, effectType));
  StartCoroutine(CoShowTweenMotion2(AltinMiktari, ilkPozisyon, sonPozisyon, animasyondakiAltinGorselSayisi, effectType));
}

void MenuEconomy::xpVerExternal(float Xp) {
  if (Level* level = levelSystem.get())
    level->xpHandler(Xp);
  else
    engine::log().error("menu economy: no Level (levelSystem); the experience of " + std::to_string(Xp) +
                        " is not granted");
  // The flight is for show and carries 0: the experience itself was handed to Level above.
  engine::Vector3 target = xpTarget();
  StartCoroutine(CoShowTweenMotion3(0, target, target, kMenuFlightIcons, 0));
}

void MenuEconomy::Particle_Confetti_DailyRewClaimedInstantiate() {
  engine::GameObject* confetti = Particle_Confetti_DailyRewClaimed.get();
  if (!confetti) {
    engine::log().error("menu economy: no confetti (Particle_Confetti_DailyRewClaimed) to copy");
    return;
  }
  engine::Transform* t = confetti->transform();
  // The copy is switched on explicitly, so the original can stay inactive in the scene as a
  // template.
  if (engine::GameObject* copy = engine::Instantiate(*confetti, t->position(), t->rotation())) copy->SetActive(true);
}

engine::Routine MenuEconomy::CoShowTweenMotion1(int coin, engine::Vector3, engine::Vector3 sonPozisyon,
                                                int animasyondakiAltinGorselSayisi, int effectType) {
  // Of the two gold flights, only this one asks for the new-cup sound; both ask for the big-win
  // sound. Asking in both would start the delayed cup sound twice.
  return FlyIcons(kMenuGoldFlight, coin, sonPozisyon, animasyondakiAltinGorselSayisi, coinPrefab1,
                  flightSound(effectType, true));
}

engine::Routine MenuEconomy::CoShowTweenMotion2(int, engine::Vector3, engine::Vector3 sonPozisyon,
                                                int animasyondakiAltinGorselSayisi, int effectType) {
  return FlyIcons(kMenuDecorativeFlight, 0, sonPozisyon, animasyondakiAltinGorselSayisi, coinPrefab1,
                  flightSound(effectType, false));
}

engine::Routine MenuEconomy::CoShowTweenMotion3(int, engine::Vector3, engine::Vector3 sonPozisyon,
                                                int animasyondakiXpGorselSayisi, int) {
  // Experience flies without a sound function, so the effect type is not looked at. The sounds of
  // an experience grant come from Level, which calls the two level sounds below.
  return FlyIcons(kMenuExperienceFlight, 0, sonPozisyon, animasyondakiXpGorselSayisi, xpPrefab1, {});
}

void MenuEconomy::testModeXpGoldHandler() {
  engine::Vector3 target = coinTarget();
  StartCoroutine(CoShowTweenMotion1(kDeveloperGold, target, target, kDeveloperFlightIcons, 0));
  StartCoroutine(CoShowTweenMotion2(kDeveloperGold, target, target, kDeveloperFlightIcons, 0));
  // A quarter of a level, so four calls add one full level. The call that reaches it also brings
  // the level-up gold on top of the 1000.
  xpVerExternal(kDeveloperXp);
}

// Entries that are empty or have no GoldAnimation are skipped, so the list may also hold plain
// objects that serve only as flight targets.
void MenuEconomy::goldBarLabelsRegularUpdate() {
  for (const auto& o : goldTextObjects)
    if (auto* g = o ? o->GetComponent<GoldAnimation>() : nullptr) g->GoldTextRegularUpdate();
}

void MenuEconomy::goldBarLabelsUpdate() {
  for (const auto& o : goldTextObjects)
    if (auto* g = o ? o->GetComponent<GoldAnimation>() : nullptr) g->GoldTextUpdate();
}

// ---- sounds ----

void MenuEconomy::levelBonusSoundInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), levelBonusSound, 0.25f);
}
void MenuEconomy::levelUpSoundInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), levelUpSound, 0.25f);
}
void MenuEconomy::popBurstSoundInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), popBurstSound, 1.0f);
}
void MenuEconomy::CoinSpendingPlay() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), Coin_spending, 5.0f);
}
void MenuEconomy::ButtonBuyPlay() {
  // The ten shots are started within one call, not spread over time. The sound switch is asked
  // before each.
  for (int i = 0; i < 10; ++i)
    if (SoundEffectsOn()) fx::PlayOneShot(s, buttonBuySound, 1.0f);
}
void MenuEconomy::PlayGoldBigWin() {
  // The sound-effects switch holds for the big win too.
  if (SoundEffectsOn()) fx::PlayOneShot(s, bigWinGoldSound, 1.0f);
}
void MenuEconomy::newCupOpenPlayInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), newCupOpens, 2.0f);
}
void MenuEconomy::newCupOpenPlayDelayed() { StartCoroutine("newCupOpenPlayNum"); }
engine::Routine MenuEconomy::newCupOpenPlayNum() {
  // Holds the cup sound back half a second, so it follows the big-win sound requested in the same
  // callback. The sound switch is read after the wait, so turning sounds off in between silences
  // it.
  co_await engine::WaitForSeconds(0.5);
  newCupOpenPlayInstant();
}

// ---- the gate and its panels ----

void MenuEconomy::setLevelCaption(const std::string& text) {
  SetLabelText(LevelLevelAmounth.get(), text);
  SetLabelText(LevelLevelAmounthShad.get(), text);
}

// Returns true only when the wallet has paid, so a caller may hand over the goods on true without
// charging again. The level is tested first: at level 3, an item for level 5 opens the level panel
// with the caption "等级5", and the wallet is not touched whatever the price.
bool MenuEconomy::checkLevel(int levelVal, int priceVal) {
  if (Prefs().getInt("sonLevelDegeri") < levelVal) {
    inInsuffLevelPanelOpen();
    setLevelCaption("等级" + std::to_string(levelVal));
    return false;
  }
  // A negative price must not reach Wallet::spend, so it is refused here, with a log entry and no
  // panel.
  if (priceVal < 0) {
    engine::log().error("menu economy: a price of " + std::to_string(priceVal) + " is refused");
    return false;
  }
  if (Wallet::spend(priceVal)) {
    ButtonBuyPlay();
    return true;
  }
  // The level was enough but the wallet did not pay, so the gold panel opens instead.
  inGoldPanelOpen();
  return false;
}

// Shared by the gate panels. The flag is found by name and passed on by reference along with its
// panel, so each pair must belong together; an unknown flag leaves the panel closed.
void MenuEconomy::openGatePanel(ObjectRef& panel, std::string_view flag) {
  MenuLink& m = menu();
  if (dailyRewardOpen()) return;
  if (bool* f = m.menuFlag(flag)) m.openMenuPanel(panel, *f, kPanelFadeSeconds, {});
}

// Has no daily-reward test, unlike opening: a panel that was already up when the daily reward
// opened must still be able to close.
void MenuEconomy::closeGatePanel(ObjectRef& panel, std::string_view flag) {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag(flag)) m.closeMenuPanel(panel, *f, kPanelFadeSeconds, {});
}

void MenuEconomy::inInsuffLevelPanelOpen() { openGatePanel(clickInsuffLevelPanel, "inInsuffLevelOpenFlag"); }
void MenuEconomy::inGoldPanelOpen() { openGatePanel(clickGoldPanel, "inClickGoldOpenFlag"); }
void MenuEconomy::inInsuffGoldPanelOpen() { openGatePanel(clickGoldPanel, "inClickGoldOpenFlag"); }
void MenuEconomy::inXpPanelOpen() { openGatePanel(clickXpPanel, "inClickXpOpenFlag"); }
void MenuEconomy::inInsuffLevelPanelClose() {
  closeGatePanel(clickInsuffLevelPanel, "inInsuffLevelOpenFlag");
  // Closing the notice leads on to the level detail panel, where the player sees the current level
  // and what the next level-up pays.
  levelExpandedPanelOpen();
}
void MenuEconomy::inGoldPanelClose() { closeGatePanel(clickGoldPanel, "inClickGoldOpenFlag"); }
void MenuEconomy::inInsuffGoldPanelClose() { closeGatePanel(clickInsuffGoldPanel, "inInsuffGoldOpenFlag"); }
void MenuEconomy::inXpPanelClose() { closeGatePanel(clickXpPanel, "inClickXpOpenFlag"); }

void MenuEconomy::levelExpandedPanelOpen() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("levelExpandedOpenFlag")) m.openMenuPanel(levelExpandedPanel, *f, 0.1f, "levelExpandedPanel");
  levelExpandedPanelUpdateScreen();
}

// Writes entries 0, 1 and 4 of the list and leaves the others as they are. The gold shown must
// follow the same rule as the payment in Level::grant: at level 7 both give 700.
void MenuEconomy::levelExpandedPanelUpdateScreen() {
  int level = Prefs().getInt("sonLevelDegeri");
  // A missing entry is logged and returned as null, which SetLabelText accepts, so one gap does
  // not keep the other labels from being written.
  auto entry = [&](std::size_t i) -> engine::GameObject* {
    if (i < levelExpandedObjs.size() && levelExpandedObjs[i]) return levelExpandedObjs[i].get();
    engine::log().error("menu economy: the level detail panel has no entry " + std::to_string(i));
    return nullptr;
  };
  SetLabelText(entry(0), "等级: " + std::to_string(level));
  SetLabelText(entry(1), "等级: " + std::to_string(level));
  SetLabelText(entry(4), std::to_string(level * 100));
}

void MenuEconomy::levelExpandedPanelClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("levelExpandedOpenFlag")) m.closeMenuPanel(levelExpandedPanel, *f, 0.1f, "levelExpandedPanel");
}

// ---- the least panels ----

void MenuEconomy::openLeast(std::size_t row) {
  const LeastPanelRow& r = kLeastPanels[row];
  // Whether an open daily reward blocks a panel is a setting of its row, so some rows can open on
  // top of it.
  if (r.blockedByDaily && dailyRewardOpen()) return;
  MenuLink& m = menu();
  if (bool* f = m.menuFlag(r.flag)) m.openMenuPanel(leastPanels[row], *f, r.fadeIn, r.fadeName);
}

// Uses the row's own fade-out time, which may differ from its fade-in, and does not ask for the
// daily reward.
void MenuEconomy::closeLeast(std::size_t row) {
  const LeastPanelRow& r = kLeastPanels[row];
  MenuLink& m = menu();
  if (bool* f = m.menuFlag(r.flag)) m.closeMenuPanel(leastPanels[row], *f, r.fadeOut, r.fadeName);
}

// When an Achievements component sits on this object it runs the cups screens itself; the plain
// panel row is used only without one. The close methods make the same choice, so opening and
// closing go through the same owner.
void MenuEconomy::openCupsModeScreen() {
  if (Achievements* cups = GetComponent<Achievements>())
    cups->playerCupsMode();
  else
    openLeast(0);
}
void MenuEconomy::closeCupsModeScreen() {
  if (Achievements* cups = GetComponent<Achievements>())
    cups->closeCupsModeScreen();
  else
    closeLeast(0);
}
void MenuEconomy::closeCupsExplanationModeScreen() {
  if (Achievements* cups = GetComponent<Achievements>())
    cups->closeCupsExplanationModeScreen();
  else
    closeLeast(1);
}

void MenuEconomy::dailyRewPanelOpen() {
  // The shade and the canvas lie outside the panel row, so they are switched on here by hand and
  // switched off again by dailyPartsOff.
  if (engine::GameObject* shade = fakeShadDailyNMulti.get()) {
    shade->SetActive(true);
    engine::TweenAlpha::Begin(shade, 0.3f, 1.0f);
  }
  openLeast(2);
  if (engine::GameObject* canvas = dailyRewPanelCanvas.get()) canvas->SetActive(true);
  dailyAc();
  // The button that leads here is hidden while the panel is up; dailyRewPanelClose brings it back.
  if (engine::GameObject* b = dailyRewUiClickButton.get()) b->SetActive(false);
  engine::log().info("daily open");
}

namespace {
void FadeCanvas(engine::GameObject* canvas, float seconds, bool shown) {
  if (!canvas) return;
  // This fade follows the game's time scale, so it slows down or stops with it.
  if (auto* tween = engine::TweenAlpha::Begin(canvas, seconds, shown ? 1.0f : 0.0f)) tween->ignoreTimeScale = false;
  // Changes at the start of the fade, not at its end, so a canvas that is fading out no longer
  // takes input.
  if (auto* group = canvas->GetComponent<engine::OpacityGroup>()) group->interactable = shown;
}
}  // namespace

void MenuEconomy::dailyAc() { FadeCanvas(dailyRewPanelCanvas.get(), 0.25f, true); }

// Starts the canvas fade before the ordinary close. dailyRewPanelClose alone closes the panel row
// without fading the canvas.
void MenuEconomy::closeDailyFull() {
  FadeCanvas(dailyRewPanelCanvas.get(), 0.35f, false);
  dailyRewPanelClose();
}

void MenuEconomy::dailyRewPanelClose() {
  closeLeast(2);
  // Done in a routine because the parts have to stay active while they fade.
  StartCoroutine("dailyPartsOff");
  if (engine::GameObject* b = dailyRewUiClickButton.get()) b->SetActive(true);
  engine::log().info("daily close");
}

engine::Routine MenuEconomy::dailyPartsOff() {
  co_await engine::WaitForSeconds(kPanelDeactivateSeconds);
  // Without this test a panel reopened during the wait would lose its shade and canvas.
  if (dailyRewardOpen()) co_return;  // opened again meanwhile
  for (const ObjectRef* part : {&fakeShadDailyNMulti, &dailyRewPanelCanvas})
    if (engine::GameObject* o = part->get()) o->SetActive(false);
}

void MenuEconomy::areYouSureWatchVideoOpen_daily() {
  // The reverse of the other video questions: this one makes sense only while the daily reward is
  // open. Row 4 must therefore not be marked blockedByDaily, or openLeast would return at once.
  if (!dailyRewardOpen()) return;
  // Stored as the string "1", not as a number, so a reader has to use the string getter.
  Prefs().setString("dailyRewInPanel_DailyCloseTrigger", "1");
  openLeast(4);
}

void MenuEconomy::areYouSureWatchVideoOpen_timed() {
  Prefs().setString("timedRewInPanel_TimedCloseTrigger", "1");
  openLeast(5);
}

void MenuEconomy::areYouSureWatchVideoOpen_level() {
  if (dailyRewardOpen()) return;
  MenuLink& m = menu();
  // The level detail panel is closed first, so the question replaces it and does not lie over it.
  if (bool* f = m.menuFlag("levelExpandedOpenFlag")) m.closeMenuPanel(levelExpandedPanel, *f, 0.1f, "levelExpandedPanel");
  openLeast(6);
}

void MenuEconomy::gainGoldWithRewardedClaim() { goldVerExternal(100); }
// The amount comes from the preference, so the daily claim has to store it before this runs. With
// 150 stored, this pays 300, on top of whatever the claim itself gave.
void MenuEconomy::gainGoldWithDailyReward2xAd() { goldVerExternal(2 * Prefs().getInt("lastClaimedDailyRewardAmount")); }
void MenuEconomy::gainGoldWithTimedReward2xAd() { goldVerExternal(3 * Prefs().getInt("lastClaimedTimedRewardAmount")); }

void MenuEconomy::areYouSureWatchVideoOpen() {
  if (dailyRewardOpen()) return;
  // The question takes the place of the gold panel, and areYouSureWatchVideoClose brings that
  // panel back.
  inGoldPanelClose();
  openLeast(3);
}

void MenuEconomy::areYouSureWatchVideoClose() {
  closeLeast(3);
  // Returns to the gold panel the question came from, unless the daily reward has opened in the
  // meantime.
  if (!dailyRewardOpen()) inGoldPanelOpen();
}

void MenuEconomy::Describe(engine::Describer<MenuEconomy>& d) {
  using M = MenuEconomy;
  // Makes fields and methods reachable by name. "newCupOpenPlayNum" and "dailyPartsOff" are
  // started through their names, so a rename must reach both this list and the StartCoroutine
  // call. The flight routines are passed to StartCoroutine as routine objects and need no entry.
  d.field("goldTextObjects", &M::goldTextObjects)
      .field("xpTextObjects", &M::xpTextObjects)
      .field("coinPrefab1", &M::coinPrefab1)
      .field("xpPrefab1", &M::xpPrefab1)
      .field("Particle_Confetti_DailyRewClaimed", &M::Particle_Confetti_DailyRewClaimed)
      .field("levelSystem", &M::levelSystem)
      .field("s", &M::s)
      .field("bigWinGoldSound", &M::bigWinGoldSound)
      .field("buttonBuySound", &M::buttonBuySound)
      .field("Coin_spending", &M::Coin_spending)
      .field("levelBonusSound", &M::levelBonusSound)
      .field("levelUpSound", &M::levelUpSound)
      .field("popBurstSound", &M::popBurstSound)
      .field("newCupOpens", &M::newCupOpens)
      .field("clickInsuffLevelPanel", &M::clickInsuffLevelPanel)
      .field("clickGoldPanel", &M::clickGoldPanel)
      .field("clickInsuffGoldPanel", &M::clickInsuffGoldPanel)
      .field("clickXpPanel", &M::clickXpPanel)
      .field("levelExpandedPanel", &M::levelExpandedPanel)
      .field("LevelLevelAmounth", &M::LevelLevelAmounth)
      .field("LevelLevelAmounthShad", &M::LevelLevelAmounthShad)
      .field("levelExpandedObjs", &M::levelExpandedObjs)
      .elements("leastPanel", "", &M::leastPanels)
      .field("dailyRewUiClickButton", &M::dailyRewUiClickButton)
      .method("goldVerExternal", &M::goldVerExternal)
      .method("xpVerExternal", &M::xpVerExternal)
      .method("Particle_Confetti_DailyRewClaimedInstantiate", &M::Particle_Confetti_DailyRewClaimedInstantiate)
      .method("testModeXpGoldHandler", &M::testModeXpGoldHandler)
      .method("goldBarLabelsRegularUpdate", &M::goldBarLabelsRegularUpdate)
      .method("goldBarLabelsUpdate", &M::goldBarLabelsUpdate)
      .method("levelBonusSoundInstant", &M::levelBonusSoundInstant)
      .method("levelUpSoundInstant", &M::levelUpSoundInstant)
      .method("popBurstSoundInstant", &M::popBurstSoundInstant)
      .method("CoinSpendingPlay", &M::CoinSpendingPlay)
      .method("ButtonBuyPlay", &M::ButtonBuyPlay)
      .method("PlayGoldBigWin", &M::PlayGoldBigWin)
      .method("newCupOpenPlayInstant", &M::newCupOpenPlayInstant)
      .method("newCupOpenPlayDelayed", &M::newCupOpenPlayDelayed)
      .method("newCupOpenPlayNum", &M::newCupOpenPlayNum)
      .method("inInsuffLevelPanelOpen", &M::inInsuffLevelPanelOpen)
      .method("inGoldPanelOpen", &M::inGoldPanelOpen)
      .method("inInsuffGoldPanelOpen", &M::inInsuffGoldPanelOpen)
      .method("inXpPanelOpen", &M::inXpPanelOpen)
      .method("inInsuffLevelPanelClose", &M::inInsuffLevelPanelClose)
      .method("inGoldPanelClose", &M::inGoldPanelClose)
      .method("inInsuffGoldPanelClose", &M::inInsuffGoldPanelClose)
      .method("inXpPanelClose", &M::inXpPanelClose)
      .method("levelExpandedPanelOpen", &M::levelExpandedPanelOpen)
      .method("levelExpandedPanelUpdateScreen", &M::levelExpandedPanelUpdateScreen)
      .method("levelExpandedPanelClose", &M::levelExpandedPanelClose)
      .method("openCupsModeScreen", &M::openCupsModeScreen)
      .method("closeCupsModeScreen", &M::closeCupsModeScreen)
      .method("openCupsExplanationModeScreen", &M::openCupsExplanationModeScreen)
      .method("closeCupsExplanationModeScreen", &M::closeCupsExplanationModeScreen)
      .method("dailyRewPanelOpen", &M::dailyRewPanelOpen)
      .method("dailyRewPanelClose", &M::dailyRewPanelClose)
      .method("dailyAc", &M::dailyAc)
      .method("closeDailyFull", &M::closeDailyFull)
      .method("dailyPartsOff", &M::dailyPartsOff)
      .field("dailyRewPanelCanvas", &M::dailyRewPanelCanvas)
      .field("fakeShadDailyNMulti", &M::fakeShadDailyNMulti)
      .method("areYouSureWatchVideoOpen", &M::areYouSureWatchVideoOpen)
      .method("areYouSureWatchVideoClose", &M::areYouSureWatchVideoClose)
      .method("areYouSureWatchVideoOpen_daily", &M::areYouSureWatchVideoOpen_daily)
      .method("areYouSureWatchVideoClose_daily", &M::areYouSureWatchVideoClose_daily)
      .method("areYouSureWatchVideoOpen_timed", &M::areYouSureWatchVideoOpen_timed)
      .method("gainGoldWithRewardedClaim", &M::gainGoldWithRewardedClaim)
      .method("gainGoldWithDailyReward2xAd", &M::gainGoldWithDailyReward2xAd)
      .method("gainGoldWithTimedReward2xAd", &M::gainGoldWithTimedReward2xAd)
      .method("areYouSureWatchVideoClose_timed", &M::areYouSureWatchVideoClose_timed)
      .method("areYouSureWatchVideoOpen_level", &M::areYouSureWatchVideoOpen_level)
      .method("areYouSureWatchVideoClose_level", &M::areYouSureWatchVideoClose_level);
}

}  // namespace game
