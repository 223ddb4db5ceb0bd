// The menu's per-frame and per-physics-step work: developer keys, the gate's buttons, the
// multiplayer button, the game information label, the gold labels, the Back key chain, the
// timed-reward button and the shine; the panels' open and close with `panelDeaktif`; the quit
// count-down; the menu's link to the screens beside it and their operations of the menu's names.
#include "core/game_types.h"
#include "core/menu_picker.h"
#include "core/store_keys.h"
#include "menu/match_settings.h"
#include "menu/menu_controller.h"
#include "menu/menu_tables.h"
#include "core/menu_util.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/menu_economy.h"
#include "progression/tournament_mode.h"

namespace game {

// The position of a name here is the position of its label in `gameInfoLabels`: "Sumos" is 0,
// "Racing" is 6 and "PartyAdventure" is 33. Inserting or reordering names without doing the same
// to the labels shows the wrong label.
const std::array<std::string_view, 34> kGameInfoLabelOrder = {
    "Sumos",         "Run",         "Combat",      "PushCars",      "Tanks",   "Reflex",      "Racing",
    "Soccer",        "Steal",       "Chicken",     "KnockOut",      "RunAway", "WarShips",    "MotoCross",
    "Basketball",    "MonsterTrucks", "Street",    "Camping",       "WreckedShip", "Parking", "Seed",
    "ShootingRange", "Taxi",        "PopABalloon", "PumpUp",        "Hockey",  "GiftPack",    "Derby",
    "Restaurant",    "PullTheRope", "Tractor",     "ZombieRun",     "JumpUp",  "PartyAdventure"};

namespace {

using menu::MC;

// What else an entry of the Back chain needs before it owns the key.
enum class Also { Nothing, DailyClosable, AgeChosen, LanguageChosen };

// One entry of the Back chain: the first whose flag (and extra condition) holds owns the Back key
// in this frame. It either runs `action`, or closes the controller's own `panel` (fading it, or
// the object named `fadeName`, over `seconds`).
struct BackEntry {
  bool MC::*flag;
  Also also;
  void (*action)(MC&);
  MC::ObjectRef MC::*panel;
  const char* fadeName;
  float seconds;
};

constexpr BackEntry Act(bool MC::*flag, void (*action)(MC&), Also also = Also::Nothing) {
  return {flag, also, action, nullptr, nullptr, 0};
}
constexpr BackEntry Close(bool MC::*flag, MC::ObjectRef MC::*panel, float seconds, const char* fadeName = nullptr) {
  return {flag, Also::Nothing, nullptr, panel, fadeName, seconds};
}

template <class Screen>
Screen* ScreenOf(MC& m, std::string_view what) {
  // The screen is looked up on the controller's own game object at each call, so nothing is
  // cached. A missing one gives null after an error naming the screen, the object and `what`, and
  // callers test for null.
  Screen* screen = m.GetComponent<Screen>();
  if (!screen)
    engine::log().error("menu: no " + Screen::staticType().name + " on \"" + m.gameObject()->name() +
                        "\" for " + std::string(what));
  return screen;
}

// Runs an operation of a screen beside the controller (the Back key and the controller's entries
// of the screens' names).
template <class Screen, void (Screen::*Method)()>
void Pass(MC& m) {
  // Each instantiation is a plain function taking `MC&`, which is what lets `kBackChain` store it
  // as an `action`. A missing screen is logged and the operation dropped.
  if (Screen* screen = ScreenOf<Screen>(m, "one of its operations")) (screen->*Method)();
}

// The order is the priority when several flags are set. With `inClickGoldOpenFlag` and
// `inSpecificMenuUI` both up, the first press closes the gold panel, and a later one, once that
// flag is down, reaches the last entry. A new panel that can open over another must stand above
// it.
const BackEntry kBackChain[] = {
    Act(&MC::inInsuffLevelOpenFlag, Pass<MenuEconomy, &MenuEconomy::inInsuffLevelPanelClose>),
    Act(&MC::levelExpandedOpenFlag, Pass<MenuEconomy, &MenuEconomy::levelExpandedPanelClose>),
    Close(&MC::gameSettingsOpenFlag, &MC::settingsPanel, 0.1f, "SettingsPanel"),
    Act(&MC::cupsExplanationOpenFlag, [](MC& m) { m.closeCupsExplanationModeScreen(); }),
    Act(&MC::cupsOpenFlag, Pass<MenuEconomy, &MenuEconomy::closeCupsModeScreen>),
    Close(&MC::removeAdsPanelOpenFlag, &MC::removeAdsPanel, 0.1f, "removeAdsPanel"),
    Act(&MC::inFixtureOpenFlag, [](MC& m) { m.FixturClose(); }),
    Act(&MC::inSelectCountryOpenFlag, Pass<TournamentMode, &TournamentMode::chooseCountryClose>),
    Act(&MC::tournamentModePanelOpenFlag, Pass<TournamentMode, &TournamentMode::tournamentModePanelOut>),
    Act(&MC::tutorialHatsCustOpenFlag, [](MC& m) { m.tutorialHatsCustPanelOut(); }),
    Act(&MC::adsBrambleduckFlag, [](MC& m) { m.adsBrambleduckPanelOut_NoThanks(); }),
    Act(&MC::rateUsOpenFlag, [](MC& m) { m.rateUsPanelOutLater(); }),
    Act(&MC::dailyRewardOpenFlag, [](MC&) { engine::prefs().setString("dailyRewCloseTrigger", "1"); },
        Also::DailyClosable),
    Act(&MC::selectAgeSetFlag, [](MC& m) { m.selectAgeSetClose(); }, Also::AgeChosen),
    Act(&MC::inInsuffGoldOpenFlag, Pass<MenuEconomy, &MenuEconomy::inInsuffGoldPanelClose>),
    Act(&MC::inClickGoldOpenFlag, Pass<MenuEconomy, &MenuEconomy::inGoldPanelClose>),
    Act(&MC::areYouSureWatchAds, [](MC& m) { m.areYouSureWatchVideoClose(); }),
    Act(&MC::newCustomizationPanelFlag, [](MC& m) { m.openNewCustomizationSystemClose(); }),
    Act(&MC::championShipModeOpenFlag, [](MC& m) { m.championShipClose(); }),
    Act(&MC::inClickXpOpenFlag, Pass<MenuEconomy, &MenuEconomy::inXpPanelClose>),
    Act(&MC::inFirstLanguageOpenFlag, [](MC& m) { m.inFirstLanguageClose(); }, Also::LanguageChosen),
    Act(&MC::playerCountPanelOpenFlag, [](MC& m) { m.PlayerCountPanelClose(); }),
    Act(&MC::tankMapSelectOpenFlag, Pass<MenuMatchSettings, &MenuMatchSettings::tankMapPanelClose>),
    Act(&MC::combatMapSelectOpenFlag, Pass<MenuMatchSettings, &MenuMatchSettings::combatMapPanelClose>),
    Act(&MC::infoMatchSettingsOpenFlag, Pass<MenuMatchSettings, &MenuMatchSettings::infoMatchSettingsPanelClose>),
    Close(&MC::infoAboutGameFlag, &MC::infoAboutGamePanel, 0.3f),
    Act(&MC::tankMatchSettingsPanelOpenFlag, Pass<MenuMatchSettings, &MenuMatchSettings::TankMatchSettingsPanelClose>),
    Act(&MC::combatMatchSettingsPanelOpenFlag,
        Pass<MenuMatchSettings, &MenuMatchSettings::CombatMatchSettingsPanelClose>),
    Act(&MC::sumoMatchSettingsPanelOpenFlag, Pass<MenuMatchSettings, &MenuMatchSettings::SumoMatchSettingsPanelClose>),
    Act(&MC::blueCostimizeEnable, [](MC& m) { m.closeCurrentPicker(); }),
    Act(&MC::inSpecificMenuUI,
        [](MC& m) {
          // The chain arrives here with the daily panel open only when that panel's own entry was
          // passed over because `dailyRewardcanClosable` was false.
          if (m.dailyRewardOpenFlag) {
            m.dailyRewPanelClose();
            m.ButtonClickPlay();
          } else {
            m.resetSelectGame();
          }
        }),
};

// An entry whose extra condition fails does not hold the key back; the search goes on to lower
// entries. Until "ageFirstSelected" is 1, for example, the age panel ignores Back and an open
// panel further down the table can take the press.
bool AlsoHolds(const MC& m, Also also) {
  switch (also) {
    case Also::Nothing: return true;
    case Also::DailyClosable: return m.dailyRewardcanClosable;
    case Also::AgeChosen: return engine::prefs().getInt("ageFirstSelected") == 1;
    case Also::LanguageChosen: return engine::prefs().getInt("inFirstLanguageSelected") == 1;
  }
  return false;
}

engine::GameObject* FadeTarget(engine::GameObject* panel, std::string_view fadeName) {
  if (fadeName.empty()) return panel;
  return menu::Named(fadeName);
}

}  // namespace

// ---- panels ----

std::uint64_t MenuController::openingsOf(const engine::GameObject* panel) const {
  if (!panel) return 0;
  auto it = openings_.find(panel->id());
  // Panels are counted by object id. A panel that was never opened through `openPanel` and a null
  // one both give 0, so `panelDeaktif` can compare the values without a special case.
  return it == openings_.end() ? 0 : it->second;
}

// `flag` refers to the caller's own variable and is set before the panel is resolved, so it
// records the request even if the object is missing and an error is logged.
void MenuController::openPanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName) {
  flag = true;
  engine::GameObject* o = panel.get();
  if (!o) {
    engine::log().error("menu: a panel to open is missing" +
                        (fadeName.empty() ? std::string() : " (\"" + std::string(fadeName) + "\")"));
    return;
  }
  o->SetActive(true);
  // The new count tells a `panelDeaktif` still waiting from an earlier close that the panel has
  // been reopened. If the close saw 4, it finds 5 after its wait and leaves the panel active.
  ++openings_[o->id()];
  if (engine::GameObject* target = FadeTarget(o, fadeName)) engine::TweenAlpha::Begin(target, seconds, 1.0f);
}

void MenuController::closePanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName) {
  engine::GameObject* o = panel.get();
  flag = false;
  if (!o) {
    engine::log().error("menu: a panel to close is missing" +
                        (fadeName.empty() ? std::string() : " (\"" + std::string(fadeName) + "\")"));
    return;
  }
  // Started before the hierarchy test below, so a panel under an inactive parent still gets its
  // own active state cleared and does not reappear when the parent is shown again. Only the fade
  // is skipped for it.
  StartCoroutine("panelDeaktif", engine::MethodArg(panel));
  if (!o->activeInHierarchy()) return;
  if (engine::GameObject* target = FadeTarget(o, fadeName)) engine::TweenAlpha::Begin(target, seconds, 0.0f);
}

engine::Routine MenuController::panelDeaktif(ObjectRef g) {
  // A panel opened again while this waits stays open (its flag says so).
  const std::uint64_t openings = openingsOf(g.get());
  co_await engine::WaitForSeconds(0.3f);
  // The reference is resolved again after the wait, since the object can have been destroyed in
  // those 0.3 seconds.
  engine::GameObject* o = g.get();
  if (o && openingsOf(o) == openings) o->SetActive(false);
}

// ---- per frame ----

void MenuController::Update() {
  engine::Input& in = engine::input();
  const bool developer = engine::app().developerKeys();
  if (developer && in.getKeyDown(engine::Key::G)) testModeXpGoldHandler();
  refreshGateButtons();
  if (!testMarketMode) updateMultiplayerButton();
  updateGameInfoLabel();
  goldBarLabelsRegularUpdate();
  if (developer) {
    if (in.getKeyDown(engine::Key::C)) {
      engine::log().info("Prefler temizlendi.");
      engine::prefs().deleteAll();
      // The scene is loaded afresh because members such as `playerCount` keep copies of
      // preferences and would outlive the deletion.
      engine::scenes().loadScene(engine::scenes().activeSceneName());
    }
    if (in.getKeyDown(engine::Key::V)) selectGame(engine::Find("16"));
    if (in.getKeyDown(engine::Key::B)) {
      ButtonClickPlay();
      startGameFULL();
    }
    if (in.getKeyDown(engine::Key::N)) {
      SelectPlayerCount("2");
      ButtonClickPlay();
    }
    if (in.getKeyDown(engine::Key::Z)) {
      resetSelectGame();
      ButtonClickPlay();
    }
  }
  backKeyChain(in.getKeyDown(engine::kBackKey));
  updateTimedRewardButton();
}

void MenuController::backKeyChain(bool backDown) {
  for (const BackEntry& e : kBackChain) {
    if (!(this->*e.flag) || !AlsoHolds(*this, e.also)) continue;
    // The owner is known but the key is up, so there is nothing to do in this frame.
    if (!backDown) return;
    if (e.action) {
      e.action(*this);
    } else {
      // The member itself goes to `closePanel` by reference, so the flag tested above is the one
      // cleared, and the next press finds the next open entry.
      closePanel(this->*e.panel, this->*e.flag, e.seconds, e.fadeName ? e.fadeName : "");
    }
    return;
  }
  // With no owner, Back leads to the quit prompt, except while one of these two championship
  // panels is open: there the press is dropped.
  if (!backDown || championShipModeRandomGamesOpenFlag || championShipModeSelectableGamesOpenFlag) return;
  // The first press shows the prompt and starts the count-down; a second press while `quitFlag` is
  // up, a window of about 6.4 seconds, leaves the application.
  if (!quitFlag) {
    if (engine::GameObject* panel = menu::Need(quitPanelObj, "quitPanelObj")) panel->SetActive(true);
    // `quitFunction` writes only "2", "1" and "0", so the "3" has to be set here or the label
    // would begin with the "0" left from the last count.
    if (engine::GameObject* label = menu::Named("quittimercounter"))
      if (auto* l = label->GetComponent<engine::Label>()) l->setText("3");
    StartCoroutine("quitFunction");
    ButtonClickPlay();
  } else {
    ButtonClickPlay();
    engine::app().quit();
    engine::log().info("App quit");
  }
}

engine::Routine MenuController::quitFunction() {
  auto label = [](std::string_view text) {
    if (engine::GameObject* o = engine::Find("quittimercounter"))
      if (auto* l = o->GetComponent<engine::Label>()) l->setText(text);
  };
  if (engine::GameObject* panel = engine::Find("quitPanel")) engine::TweenAlpha::Begin(panel, 0.3f, 1.0f);
  // Raised before the first wait, so that the next Back press already counts as the confirmation.
  quitFlag = true;
  co_await engine::WaitForSeconds(1.4f);
  label("2");
  co_await engine::WaitForSeconds(2.0f);
  label("1");
  co_await engine::WaitForSeconds(2.0f);
  label("0");
  co_await engine::WaitForSeconds(1.0f);
  quitFlag = false;
  if (engine::GameObject* panel = engine::Find("quitPanel")) engine::TweenAlpha::Begin(panel, 0.35f, 0.0f);
  StartCoroutine("panelDeaktif", engine::MethodArg(quitPanelObj));
}

void MenuController::quitBackFunction() {
  // The count-down has to stop first. Left running, it would go on writing digits and later lower
  // `quitFlag` in the middle of a prompt opened after this cancel.
  StopCoroutine("quitFunction");
  if (engine::GameObject* panel = engine::Find("quitPanel")) engine::TweenAlpha::Begin(panel, 0.3f, 0.0f);
  quitFlag = false;
  engine::log().info("quit iptal edildi");
}

void MenuController::infoAboutGamePanelOpen(engine::GameObject*) {
  if (infoAboutGameFlag) return;
  openPanel(infoAboutGamePanel, infoAboutGameFlag, 0.3f);
}

void MenuController::infoAboutGamePanelClose() { closePanel(infoAboutGamePanel, infoAboutGameFlag, 0.3f); }

void MenuController::updateGameInfoLabel() {
  std::string_view type = keys::kGameType.view();
  for (std::size_t i = 0; i < kGameInfoLabelOrder.size(); ++i) {
    if (kGameInfoLabelOrder[i] != type) continue;
    if (i >= gameInfoLabels.size()) return;
    engine::GameObject* label = gameInfoLabels[i].get();
    // A label already visible ends the work, which keeps the usual frame down to the search and
    // one test.
    if (!label || label->activeInHierarchy()) return;
    for (const ObjectRef& other : gameInfoLabels)
      if (engine::GameObject* o = other.get()) o->SetActive(false);
    label->SetActive(true);
    return;
  }
}

void MenuController::updateMultiplayerButton() {
  engine::GameObject* button = STARTMATCH_MiniGamesMulti.get();
  if (!button) return;
  // Multiplayer is offered for "Sumos" alone. For other types the button loses its collider and
  // drops to half opacity, and the "Soon" object appears.
  const bool sumos = keys::kGameType.view() == "Sumos";
  menu::SetCollider(button, sumos);
  if (auto* sprite = button->GetComponent<engine::Sprite>()) sprite->setColor({1, 1, 0, sumos ? 1.0f : 0.5f});
  if (engine::GameObject* soon = STARTMATCH_MiniGamesMultiSoon.get()) soon->SetActive(!sumos);
}

void MenuController::updateTimedRewardButton() {
  engine::GameObject* button = timedRewardsUIClaimButton.get();
  if (!button) return;
  bool hide = false;
  for (bool MC::*flag : menu::kTimedRewardHiders) hide = hide || this->*flag;
  // `activeSelf` equal to `hide` means the state has to change: the button is shown while a flag
  // hides it, or the reverse. Testing first avoids calling `SetActive` in each frame.
  if (button->activeSelf() == hide) button->SetActive(!hide);
}

// ---- shine ----

void MenuController::FixedUpdate() { shineStep(engine::time().fixedDeltaTime()); }

void MenuController::shineStep(float dt) {
  // `degree` gains 0.5 per second, so it passes 1 about every two seconds. `count` keeps the whole
  // units and `degree` the fraction, and subtracting 1 instead of resetting to 0 keeps the
  // overshoot, so the rotation does not jump.
  degree += dt / 2;
  if (degree > 1) {
    ++count;
    degree -= 1;
  }
  const float turns = degree + static_cast<float>(count);
  engine::GameObject* circles[2] = {shineCircle.get(), shineCircle2.get()};
  // `turns` grows by 0.5 a second, which makes 10 degrees a second for the first circle and 5 for
  // the second: 36 and 72 seconds for a full circle.
  if (circles[0]) circles[0]->transform()->setLocalEulerAngles({0, 0, turns * 20});
  if (circles[1]) circles[1]->transform()->setLocalEulerAngles({0, 0, turns * 10});
  if (isScaling) return;
  isScaling = true;
  // Captured by value so that both circles' callbacks compute the same next state. Flipping
  // `isGrowing` itself in each callback would turn it twice, back to where it began.
  const bool growing = isGrowing;
  const float to = growing ? 1.1f : 1.0f;
  for (engine::GameObject* c : circles) {
    if (!c) continue;
    engine::tweens().scale(c->transform(), to, 0.5f).setEase(engine::Ease::InOutBack).onComplete([this, growing] {
      isGrowing = !growing;
      isScaling = false;
    });
  }
  // Without circles no callback runs to lower the flag, so it is lowered here and circles that
  // appear later can still start pulsing.
  if (!circles[0] && !circles[1]) isScaling = false;
}

// ---- MenuLink and the screens beside the controller ----

bool* MenuController::menuFlag(std::string_view name) {
  // The pointer leads into this controller, so the caller reads and writes the live flag and must
  // not keep it longer than the controller lives. An unknown name gives null.
  for (const menu::PanelFlag& f : menu::kPanelFlags)
    if (f.name == name) return &(this->*f.flag);
  return nullptr;
}

MenuEconomy* MenuController::economy(std::string_view what) { return ScreenOf<MenuEconomy>(*this, what); }
MenuMatchSettings* MenuController::matchSettings(std::string_view what) {
  return ScreenOf<MenuMatchSettings>(*this, what);
}
ChampionshipMode* MenuController::championship(std::string_view what) { return ScreenOf<ChampionshipMode>(*this, what); }
TournamentMode* MenuController::tournament(std::string_view what) { return ScreenOf<TournamentMode>(*this, what); }

// ---- the other screens' operations of the menu's names ----

void MenuController::levelExpandedPanelOpen() { Pass<MenuEconomy, &MenuEconomy::levelExpandedPanelOpen>(*this); }
void MenuController::closeCupsExplanationModeScreen() {
  Pass<MenuEconomy, &MenuEconomy::closeCupsExplanationModeScreen>(*this);
}
void MenuController::tournamentModePanelIn() { Pass<TournamentMode, &TournamentMode::tournamentModePanelIn>(*this); }
void MenuController::FixturStarting() { Pass<TournamentMode, &TournamentMode::FixturStarting>(*this); }
void MenuController::FixturClose() { Pass<TournamentMode, &TournamentMode::FixturClose>(*this); }
void MenuController::areYouSureWatchVideoClose() {
  Pass<MenuEconomy, &MenuEconomy::areYouSureWatchVideoClose>(*this);
}
void MenuController::dailyRewPanelClose() { Pass<MenuEconomy, &MenuEconomy::dailyRewPanelClose>(*this); }
void MenuController::inInsuffGoldPanelOpen() { Pass<MenuEconomy, &MenuEconomy::inInsuffGoldPanelOpen>(*this); }
void MenuController::ButtonBuyPlay() { Pass<MenuEconomy, &MenuEconomy::ButtonBuyPlay>(*this); }
void MenuController::goldBarLabelsRegularUpdate() {
  // This runs every frame, so it asks for the component directly; `Pass` would log an error in
  // each frame when the screen is missing.
  if (MenuEconomy* e = GetComponent<MenuEconomy>()) e->goldBarLabelsRegularUpdate();
}

void MenuController::goldVerExternal(int Gold) {
  if (MenuEconomy* e = economy("goldVerExternal")) e->goldVerExternal(Gold);
}
void MenuController::xpVerExternal(float Xp) {
  if (MenuEconomy* e = economy("xpVerExternal")) e->xpVerExternal(Xp);
}
bool MenuController::checkLevel(int levelVal, int priceVal) {
  MenuEconomy* e = economy("checkLevel");
  // A missing economy screen counts as a failed check.
  return e && e->checkLevel(levelVal, priceVal);
}
void MenuController::inInsuffLevelPanelOpen() { Pass<MenuEconomy, &MenuEconomy::inInsuffLevelPanelOpen>(*this); }
void MenuController::inGoldPanelOpen() { Pass<MenuEconomy, &MenuEconomy::inGoldPanelOpen>(*this); }
void MenuController::inXpPanelOpen() { Pass<MenuEconomy, &MenuEconomy::inXpPanelOpen>(*this); }
void MenuController::CoinSpendingPlay() { Pass<MenuEconomy, &MenuEconomy::CoinSpendingPlay>(*this); }
void MenuController::testModeXpGoldHandler() { Pass<MenuEconomy, &MenuEconomy::testModeXpGoldHandler>(*this); }
void MenuController::championShipPanelOpen() {
  Pass<ChampionshipMode, &ChampionshipMode::championShipPanelOpen>(*this);
}
void MenuController::championShipClose() { Pass<ChampionshipMode, &ChampionshipMode::championShipClose>(*this); }
void MenuController::championShipRandomGamesPanelOpen() {
  Pass<ChampionshipMode, &ChampionshipMode::championShipRandomGamesPanelOpen>(*this);
}
void MenuController::championShipSelectableGamesPanelOpen() {
  Pass<ChampionshipMode, &ChampionshipMode::championShipSelectableGamesPanelOpen>(*this);
}
void MenuController::resetSelectableCsMode() {
  Pass<ChampionshipMode, &ChampionshipMode::resetSelectableCsMode>(*this);
}
void MenuController::cancelSelectableCsMode() {
  Pass<ChampionshipMode, &ChampionshipMode::cancelSelectableCsMode>(*this);
}

void MenuController::startGameFULLChampionship() {
  // `SelectPlayerCount` chooses nothing in a championship while "isMultiplayer_" is other than 0,
  // so the value is cleared before the panel opens.
  engine::prefs().setInt("isMultiplayer_", 0);
  engine::prefs().setInt("cameLocalGamePlay", 1);
  PlayerCountPanelOpen();
}
void MenuController::startGameFULLChampionship2() { startGameFULLChampionship(); }

void MenuController::championShipSceneLoad_StartStage() {
  engine::Preferences& p = engine::prefs();
  const int mode = p.getInt("championshipMode");
  if (mode != 1 && mode != 2) return;
  const int games = mode == 1 ? 3 : 5;
  for (int k = 1; k <= games; ++k) engine::log().info(std::to_string(p.getInt("championShip_Game" + std::to_string(k) + "_Id")));
  // This turns the first game's id into the scene name that the next line reads, so the two cannot
  // change places.
  checkAndSetChampionShipNextStage(p.getInt("championShip_Game1_Id"));
  launchMatchScene(lastChampionshipGameSceneName);
}

engine::Routine MenuController::startChampionship(bool selectable) {
  closeCurrentPicker();
  co_await engine::WaitForSeconds(0.5f);
  PlayerCountPanelClose();
  // `PlayerCountPanelClose` asks for the championship panel again whenever the mode is not 0, so
  // this close has to follow it; the other order could leave that panel on screen.
  championShipClose();
  if (!selectable) {
    if (ChampionshipMode* c = championship("the random championship")) {
      c->championShipRandomGamesPanelOpen();
      c->startingRandomPicking();
    }
    co_return;
  }
  // In the selectable form the games are picked from the menu itself, so the mode buttons give way
  // to the reset and cancel buttons and the carousel goes to position 0.
  menu::Show(championShipUIButtonObj, false, "championShipUIButtonObj");
  menu::Show(partyModeButton, false, "partyModeButton");
  menu::Show(tournamentModeButton, false, "tournamentModeButton");
  menu::Show(championShipMode_ResetGamesButton, true, "championShipMode_ResetGamesButton");
  menu::Show(championShipMode_SelectableCancelButton, true, "championShipMode_SelectableCancelButton");
  menu::Show(championShipMode_SelectableSelectGamesText, true, "championShipMode_SelectableSelectGamesText");
  scrollCarouselTo(0.0f);
}

// `launch` builds these four names as strings for `StartCoroutine`, so renaming a method means
// changing that text too. The 2 and 3 forms do the same work.
engine::Routine MenuController::startGameFULL2ChampionshipStarting() { return startChampionship(false); }
engine::Routine MenuController::startGameFULL3ChampionshipStarting() { return startChampionship(false); }
engine::Routine MenuController::startGameFULL2ChampionshipStartingSelectable() { return startChampionship(true); }
engine::Routine MenuController::startGameFULL3ChampionshipStartingSelectable() { return startChampionship(true); }

}  // namespace game
