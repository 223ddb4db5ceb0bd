// The menu's per-frame and per-physics-step work: developer keys, the gate's buttons, the
// multiplayer button, the game information label, the gold labels, the Back key chain, the
// timed-reward button and the shine; the panels' open and close with `panelDeaktif`; the quit
// count-down; and the least forms of the progression screens' panels the menu opens and closes.
#include "core/game_types.h"
#include "core/menu_picker.h"
#include "match/gold_animation.h"
#include "menu/menu_controller.h"
#include "menu/menu_tables.h"
#include "menu/menu_util.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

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
// in this frame. It either runs `action`, or closes `panel` (fading it, or the object named
// `fadeName`, over `seconds`) and then runs `after`.
struct BackEntry {
  bool MC::*flag;
  Also also;
  void (*action)(MC&);
  MC::ObjectRef MC::*panel;
  const char* fadeName;
  float seconds;
  void (*after)(MC&);
};

constexpr BackEntry Act(bool MC::*flag, void (*action)(MC&), Also also = Also::Nothing) {
  return {flag, also, action, nullptr, nullptr, 0, nullptr};
}
constexpr BackEntry Close(bool MC::*flag, MC::ObjectRef MC::*panel, float seconds, const char* fadeName = nullptr,
                          void (*after)(MC&) = nullptr) {
  return {flag, Also::Nothing, nullptr, panel, fadeName, seconds, after};
}

const BackEntry kBackChain[] = {
    Close(&MC::inInsuffLevelOpenFlag, &MC::clickInsuffLevelPanel, 0.3f, nullptr,
          [](MC& m) { m.levelExpandedPanelOpen(); }),
    Close(&MC::levelExpandedOpenFlag, &MC::levelExpandedPanel, 0.1f, "levelExpandedPanel"),
    Close(&MC::gameSettingsOpenFlag, &MC::settingsPanel, 0.1f, "SettingsPanel"),
    Act(&MC::cupsExplanationOpenFlag, [](MC& m) { m.closeCupsExplanationModeScreen(); }),
    Close(&MC::cupsOpenFlag, &MC::achievementsPanel, 0.1f, "achievementsPanelUpdated"),
    Close(&MC::removeAdsPanelOpenFlag, &MC::removeAdsPanel, 0.1f, "removeAdsPanel"),
    Act(&MC::inFixtureOpenFlag, [](MC& m) { m.FixturClose(); }),
    Close(&MC::inSelectCountryOpenFlag, &MC::selectCountryPanel, 0.3f, nullptr,
          [](MC&) { engine::prefs().setInt("tournamentMode", 0); }),
    Close(&MC::tournamentModePanelOpenFlag, &MC::tournamentModePanel, 0.1f, "tournamentModePanel"),
    Act(&MC::tutorialHatsCustOpenFlag, [](MC& m) { m.tutorialHatsCustPanelOut(); }),
    Act(&MC::adsBrambleduckFlag, [](MC& m) { m.adsBrambleduckPanelOut_NoThanks(); }),
    Act(&MC::rateUsOpenFlag, [](MC& m) { m.rateUsPanelOutLater(); }),
    Act(&MC::dailyRewardOpenFlag, [](MC&) { engine::prefs().setString("dailyRewCloseTrigger", "1"); },
        Also::DailyClosable),
    Act(&MC::selectAgeSetFlag, [](MC& m) { m.selectAgeSetClose(); }, Also::AgeChosen),
    Close(&MC::inInsuffGoldOpenFlag, &MC::insuffGoldPanel, 0.3f),
    Close(&MC::inClickGoldOpenFlag, &MC::clickGoldPanel, 0.3f),
    Act(&MC::areYouSureWatchAds, [](MC& m) { m.areYouSureWatchVideoClose(); }),
    Act(&MC::newCustomizationPanelFlag, [](MC& m) { m.openNewCustomizationSystemClose(); }),
    Close(&MC::championShipModeOpenFlag, &MC::championShipModePanel, 0.3f),
    Close(&MC::inClickXpOpenFlag, &MC::clickXpPanel, 0.3f),
    Act(&MC::inFirstLanguageOpenFlag, [](MC& m) { m.inFirstLanguageClose(); }, Also::LanguageChosen),
    Act(&MC::playerCountPanelOpenFlag, [](MC& m) { m.PlayerCountPanelClose(); }),
    Close(&MC::tankMapSelectOpenFlag, &MC::tankMapSelectPanel, 0.3f),
    Close(&MC::combatMapSelectOpenFlag, &MC::combatMapSelectPanel, 0.3f),
    Close(&MC::infoMatchSettingsOpenFlag, &MC::infoMatchSettingsPanel, 0.3f),
    Close(&MC::infoAboutGameFlag, &MC::infoAboutGamePanel, 0.3f),
    Close(&MC::tankMatchSettingsPanelOpenFlag, &MC::tankMatchSettingsPanel, 0.3f),
    Close(&MC::combatMatchSettingsPanelOpenFlag, &MC::combatMatchSettingsPanel, 0.3f),
    Close(&MC::sumoMatchSettingsPanelOpenFlag, &MC::sumoMatchSettingsPanel, 0.3f),
    Act(&MC::blueCostimizeEnable, [](MC& m) { m.closeCurrentPicker(); }),
    Act(&MC::inSpecificMenuUI,
        [](MC& m) {
          if (m.dailyRewardOpenFlag) {
            m.dailyRewPanelClose();
            m.ButtonClickPlay();
          } else {
            m.resetSelectGame();
          }
        }),
};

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
  return it == openings_.end() ? 0 : it->second;
}

void MenuController::openPanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName) {
  flag = true;
  engine::GameObject* o = panel.get();
  if (!o) {
    engine::log().error("menu: a panel to open is missing" +
                        (fadeName.empty() ? std::string() : " (\"" + std::string(fadeName) + "\")"));
    return;
  }
  o->SetActive(true);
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
  StartCoroutine("panelDeaktif", engine::MethodArg(panel));
  if (!o->activeInHierarchy()) return;
  if (engine::GameObject* target = FadeTarget(o, fadeName)) engine::TweenAlpha::Begin(target, seconds, 0.0f);
}

engine::Routine MenuController::panelDeaktif(ObjectRef g) {
  // A panel opened again while this waits stays open (its flag says so).
  const std::uint64_t openings = openingsOf(g.get());
  co_await engine::WaitForSeconds(0.3f);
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
    if (!backDown) return;
    if (e.action) {
      e.action(*this);
    } else {
      closePanel(this->*e.panel, this->*e.flag, e.seconds, e.fadeName ? e.fadeName : "");
      if (e.after) e.after(*this);
    }
    return;
  }
  if (!backDown || championShipModeRandomGamesOpenFlag || championShipModeSelectableGamesOpenFlag) return;
  if (!quitFlag) {
    if (engine::GameObject* panel = menu::Need(quitPanelObj, "quitPanelObj")) panel->SetActive(true);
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
  std::string_view type = engine::prefs().getStringView("gameType");
  for (std::size_t i = 0; i < kGameInfoLabelOrder.size(); ++i) {
    if (kGameInfoLabelOrder[i] != type) continue;
    if (i >= gameInfoLabels.size()) return;
    engine::GameObject* label = gameInfoLabels[i].get();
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
  const bool sumos = engine::prefs().getStringView("gameType") == "Sumos";
  menu::SetCollider(button, sumos);
  if (auto* sprite = button->GetComponent<engine::Sprite>()) sprite->setColor({1, 1, 0, sumos ? 1.0f : 0.5f});
  if (engine::GameObject* soon = STARTMATCH_MiniGamesMultiSoon.get()) soon->SetActive(!sumos);
}

void MenuController::updateTimedRewardButton() {
  engine::GameObject* button = timedRewardsUIClaimButton.get();
  if (!button) return;
  bool hide = false;
  for (bool MC::*flag : menu::kTimedRewardHiders) hide = hide || this->*flag;
  if (button->activeSelf() == hide) button->SetActive(!hide);
}

// ---- shine ----

void MenuController::FixedUpdate() { shineStep(engine::time().fixedDeltaTime()); }

void MenuController::shineStep(float dt) {
  degree += dt / 2;
  if (degree > 1) {
    ++count;
    degree -= 1;
  }
  const float turns = degree + static_cast<float>(count);
  engine::GameObject* circles[2] = {shineCircle.get(), shineCircle2.get()};
  if (circles[0]) circles[0]->transform()->setLocalEulerAngles({0, 0, turns * 20});
  if (circles[1]) circles[1]->transform()->setLocalEulerAngles({0, 0, turns * 10});
  if (isScaling) return;
  isScaling = true;
  const bool growing = isGrowing;
  const float to = growing ? 1.1f : 1.0f;
  for (engine::GameObject* c : circles) {
    if (!c) continue;
    engine::tweens().scale(c->transform(), to, 0.5f).setEase(engine::Ease::InOutBack).onComplete([this, growing] {
      isGrowing = !growing;
      isScaling = false;
    });
  }
  if (!circles[0] && !circles[1]) isScaling = false;
}

// ---- the progression screens' panels, least forms ----

void MenuController::levelExpandedPanelOpen() {
  openPanel(levelExpandedPanel, levelExpandedOpenFlag, 0.1f, "levelExpandedPanel");
}

void MenuController::closeCupsExplanationModeScreen() {
  closePanel(cupsInformationPanel, cupsExplanationOpenFlag, 0.3f, "cupsInformationUpdated");
}

void MenuController::tournamentModePanelIn() {
  std::string name = engine::prefs().getString("lastSelectedTournamentGameName");
  if (engine::GameObject* label = tournamentModeCurrentGameName.get()) {
    if (auto* l = label->GetComponent<engine::Label>()) l->setText(name);
    if (engine::Transform* shad = label->transform()->Find("tournamentheaderLeftPartShad"))
      if (auto* l = shad->gameObject()->GetComponent<engine::Label>()) l->setText(name);
  }
  openPanel(tournamentModePanel, tournamentModePanelOpenFlag, 0.1f, "tournamentModePanel");
}

void MenuController::FixturStarting() { openPanel(fixturePanel, inFixtureOpenFlag, 0.3f); }

void MenuController::FixturClose() {
  closePanel(fixturePanel, inFixtureOpenFlag, 0.3f);
  menu::Show(tournamentModeButton, true, "tournamentModeButton");
  engine::prefs().setInt("tournamentMode", 0);
}

void MenuController::areYouSureWatchVideoClose() {
  closePanel(areYouSureWatchAdsPanel, areYouSureWatchAds, 0.3f);
  if (!dailyRewardOpenFlag) openPanel(clickGoldPanel, inClickGoldOpenFlag, 0.3f);
}

void MenuController::dailyRewPanelClose() {
  closePanel(dailyRewardPanel, dailyRewardOpenFlag, 0.2f);
  menu::Show(DailyRewardOpenButton, true, "DailyRewardOpenButton");
  engine::log().info("daily close");
}

void MenuController::inInsuffGoldPanelOpen() {
  if (dailyRewardOpenFlag) return;
  openPanel(clickGoldPanel, inClickGoldOpenFlag, 0.3f);
}

void MenuController::ButtonBuyPlay() {
  for (int k = 0; k < 10; ++k)
    if (engine::prefs().getInt("effectToggleStatus") == 0)
      if (engine::AudioSource* source = s.get()) source->PlayOneShot(buttonBuySound);
}

void MenuController::goldBarLabelsRegularUpdate() {
  for (const ObjectRef& ref : goldTextObjects)
    if (engine::GameObject* o = ref.get())
      if (auto* gold = o->GetComponent<GoldAnimation>()) gold->GoldTextRegularUpdate();
}

void MenuController::testModeXpGoldHandler() {
  engine::prefs().setInt("currentGold_", engine::prefs().getInt("currentGold_") + 1000);
  engine::log().info("developer: 1000 gold granted");
}

void MenuController::championShipClose() { closePanel(championShipModePanel, championShipModeOpenFlag, 0.3f); }

engine::Routine MenuController::startChampionship(bool selectable) {
  closeCurrentPicker();
  co_await engine::WaitForSeconds(0.5f);
  PlayerCountPanelClose();
  championShipClose();
  if (!selectable) {
    openPanel(championShipRandomGamesPanel, championShipModeRandomGamesOpenFlag, 0.3f);
    menu::CallOn(*gameObject(), "ChampionshipMode", "startingRandomPicking");
    co_return;
  }
  menu::Show(championShipUIButtonObj, false, "championShipUIButtonObj");
  menu::Show(partyModeButton, false, "partyModeButton");
  menu::Show(tournamentModeButton, false, "tournamentModeButton");
  menu::Show(championShipMode_ResetGamesButton, true, "championShipMode_ResetGamesButton");
  menu::Show(championShipMode_SelectableCancelButton, true, "championShipMode_SelectableCancelButton");
  menu::Show(championShipMode_SelectableSelectGamesText, true, "championShipMode_SelectableSelectGamesText");
}

engine::Routine MenuController::startGameFULL2ChampionshipStarting() { return startChampionship(false); }
engine::Routine MenuController::startGameFULL3ChampionshipStarting() { return startChampionship(false); }
engine::Routine MenuController::startGameFULL2ChampionshipStartingSelectable() { return startChampionship(true); }
engine::Routine MenuController::startGameFULL3ChampionshipStartingSelectable() { return startChampionship(true); }

}  // namespace game
