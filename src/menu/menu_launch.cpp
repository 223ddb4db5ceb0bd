// The player-count panel, the launch of a match and the hand-off to the cosmetics pickers.
#include "core/adventure_game_data.h"
#include "core/game_types.h"
#include "core/menu_picker.h"
#include "core/store_keys.h"
#include "menu/menu_controller.h"
#include "core/menu_util.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"

namespace game {
namespace {

constexpr int kSumoGroup = 1, kCombatGroup = 2;

// The slot names are the tails of stored preference keys, so changing one loses touch with values
// already saved.
constexpr std::string_view kSlots[4] = {"bluepivot", "blueguard", "redpivot", "redguard"};

// For "sira_" this copies "sira_bluepivot" to "sira_bluepivot2", and likewise for the other three
// slots. The trailing "2" alone keeps the browsed value apart from the applied one when both
// prefixes are equal.
void CopyBrowse(std::string_view applied, std::string_view browsed) {
  engine::Preferences& p = engine::prefs();
  for (std::string_view slot : kSlots)
    p.setInt(std::string(browsed) + std::string(slot) + "2", p.getInt(std::string(applied) + std::string(slot)));
}

}  // namespace

int FigureGroupOf(std::string_view gameType) {
  const std::optional<int> id = GameIdOf(GameTypeFromName(gameType));
  const GameIdRow* row = id ? GameIdRowOf(*id) : nullptr;
  // An unknown name or an id without a row ends as -1, which `showSet` rejects, so no figures
  // appear.
  return row ? row->figures : -1;
}

// ---- player-count panel ----

void MenuController::PlayerCountPanelOpen() {
  int mode = engine::prefs().getInt("championshipMode");
  if ((mode != 0 && mode != 1 && mode != 2) || playerCountPanelOpenFlag) return;
  if (engine::GameObject* one = menu::Need(selectPlayer_1Button, "selectPlayer_1Button")) menu::SetCollider(one, true);
  menu::Show(selectPlayer_1Coming, false, "selectPlayer_1Coming");
  UpdatePlayerCount(std::to_string(playerCount));
  openPanel(PlayerCountPanel, playerCountPanelOpenFlag, 0.3f);
}

void MenuController::disablePlayerCountCustomObjects() {
  for (const ObjectList& set : PlayerCountFigures)
    for (const ObjectRef& figure : set)
      if (engine::GameObject* o = figure.get()) o->SetActive(false);
}

void MenuController::UpdatePlayerCount(std::string Count) {
  auto showSet = [this](int group) {
    if (group < 0 || group >= static_cast<int>(PlayerCountFigures.size())) return;
    for (const ObjectRef& figure : PlayerCountFigures[static_cast<std::size_t>(group)])
      if (engine::GameObject* o = figure.get()) o->SetActive(true);
  };
  int mode = engine::prefs().getInt("championshipMode");
  // In a championship the figures are the sumo set whatever the game type, and the count buttons
  // keep their look, since the function returns before their loop.
  if (mode == 1 || mode == 2) {
    disablePlayerCountCustomObjects();
    showSet(kSumoGroup);
    return;
  }
  if (mode != 0) return;
  int n = 0;
  const bool valid = menu::ParseInt(Count, n) && n >= 1 && n <= 4;
  if (!valid) engine::log().error("menu: the player count \"" + Count + "\" is not 1 to 4; no button highlighted");
  for (int i = 0; i < static_cast<int>(PlayerCountButtons.size()); ++i) {
    engine::GameObject* b = PlayerCountButtons[static_cast<std::size_t>(i)].get();
    if (!b) continue;
    // The count starts at 1 and the buttons at 0: "3" highlights button 2. A bad count leaves
    // `valid` false, so each button goes back to its plain look.
    const bool chosen = valid && i == n - 1;
    b->transform()->setLocalScale(engine::Vector3::one() * (chosen ? 3.35f : 3.0f));
    if (auto* spin = b->GetComponent<engine::TweenRotation>()) spin->setEnabled(chosen);
    // Turning the tween off leaves the button at the angle it had reached, so it is set upright
    // here.
    if (!chosen) b->transform()->setLocalEulerAngles({0, 0, 0});
  }
  disablePlayerCountCustomObjects();
  int group = FigureGroupOf(gameType);
  showSet(group);
  if (group == kCombatGroup) StartCoroutine("menuCombatPlayerGunAnimNum");
}

void MenuController::SelectPlayerCount(std::string Count) {
  engine::Preferences& p = engine::prefs();
  // Marks the coming picker as a step to a match: with 0, `launch` goes on to the game, while with
  // 1 it closes the picker and returns.
  p.setInt("customizeInputMode", 0);
  int mode = p.getInt("championshipMode"), multi = p.getInt("isMultiplayer_");
  int n = 0;
  if (!menu::ParseInt(Count, n) || n < 1 || n > 4) {
    engine::log().error("menu: the player count \"" + Count + "\" is not 1 to 4; nothing chosen");
    return;
  }
  if (mode == 0) {
    // A multiplayer choice stores and highlights the count; the panel stays and no picker opens.
    if (multi == 1) {
      keys::kPlayerCount.set(n, p);
      playerCount = keys::kPlayerCount.get(p);
      UpdatePlayerCount(std::to_string(playerCount));
      return;
    }
    if (multi != 0) return;
    // This routine waits 0.3 seconds before it opens the picker, so the panel closed below has the
    // time to fade first.
    StartCoroutine("spcToCustNum");
    if (n == 1) setBotNames_onePlayerGames();
    keys::kPlayerCount.set(n, p);
    playerCount = keys::kPlayerCount.get(p);
    UpdatePlayerCount(std::to_string(playerCount));
    PlayerCountPanelClose();
    return;
  }
  if (mode != 1 && mode != 2) return;
  if (multi != 0) return;
  if (mode == 2) p.setInt("championShipSelectableGamesMode", 1);
  StartCoroutine("spcToCustNum");
  keys::kPlayerCount.set(n, p);
  playerCount = keys::kPlayerCount.get(p);
  UpdatePlayerCount(std::to_string(playerCount));
  PlayerCountPanelClose();
  // Needed after the line above, which in a championship asks for the mode panel again.
  championShipClose();
}

void MenuController::setBotNames_onePlayerGames() {
  const std::vector<std::string>* lists[3] = {&nameList_1, &nameList_2, &nameList_3};
  // An index of -1 marks an empty list. The second loop then keeps the name stored before for that
  // bot, and the other bots still get new ones. The first list fills "localBotname_Player1".
  int picks[3];
  for (int k = 0; k < 3; ++k)
    picks[k] = lists[k]->empty() ? -1 : random().range(0, static_cast<int>(lists[k]->size()));
  for (int k = 0; k < 3; ++k) {
    std::string key = "localBotname_Player" + std::to_string(k + 1);
    if (picks[k] < 0) {
      engine::log().error("menu: nameList_" + std::to_string(k + 1) + " is empty; \"" + key + "\" kept");
      continue;
    }
    engine::prefs().setString(key, (*lists[k])[static_cast<std::size_t>(picks[k])]);
  }
}

void MenuController::PlayerCountPanelClose() {
  int mode = engine::prefs().getInt("championshipMode");
  if (mode != 0 && mode != 1 && mode != 2) return;
  closePanel(PlayerCountPanel, playerCountPanelOpenFlag, 0.3f);
  engine::prefs().setInt("cameLocalGamePlay", 1);
  // The championship's mode panel comes back (not while the daily-reward panel is open).
  if (mode != 0) championShipPanelOpen();
}

void MenuController::selectPlayer_1ButtonDisable() {
  keys::kPlayerCount.set(2);
  playerCount = keys::kPlayerCount.get();
  menu::SetCollider(menu::Need(selectPlayer_1Button, "selectPlayer_1Button"), true);
  menu::Show(selectPlayer_1Coming, false, "selectPlayer_1Coming");
}

// ---- launch ----

void MenuController::launchMatchScene(const std::string& name) {
  // Testing the name first keeps the menu running, with a logged error, when the stored type
  // matches no scene.
  if (!engine::SceneList::find(name)) {
    engine::log().error("menu: the game type \"" + name + "\" names no scene of this build; the menu stays");
    return;
  }
  engine::scenes().loadScene(name);
}

void MenuController::launch(std::string_view twin) {
  engine::Preferences& p = engine::prefs();
  int input = p.getInt("customizeInputMode");
  // Here the picker was opened by the customize button, not on the way to a match, so the start
  // button closes it and stays in the menu.
  if (input == 1) {
    closeCurrentPicker();
    return;
  }
  if (input != 0) return;
  if (p.getInt("tournamentMode") == 1) {
    // The tournament is tested before the championship, so it wins when both are set. This call
    // fills `lastTounamentGameSceneName`, which the launch below reads.
    checkAndSetChampionShipNextStage(p.getInt("tournament_Game_Id"));
    int row = p.getInt("tournamentLastClickedGameRow");
    // Row 1 gives "turnuvaReadymatch1Start" 1, "turnuvaReadymatch2Start" 0 and status 1; row 2
    // gives 0, 1 and 2. Another row leaves these values alone, and the launch still follows.
    if (row == 1 || row == 2) {
      p.setInt("turnuvaReadymatch1Start", row == 1 ? 1 : 0);
      p.setInt("turnuvaReadymatch2Start", row == 1 ? 0 : 1);
      p.setInt("tournamentMatchStatus", row);
      p.setInt("sagAltKazanan", random().range(0, 2));
    }
    launchMatchScene(lastTounamentGameSceneName);
    return;
  }
  int mode = p.getInt("championshipMode");
  if (mode == 1 || mode == 2) {
    // With `twin` "2" and mode 2 this starts "startGameFULL2ChampionshipStartingSelectable". That
    // routine closes the picker itself, so nothing is committed here.
    StartCoroutine("startGameFULL" + std::string(twin) + "ChampionshipStarting" + (mode == 2 ? "Selectable" : ""));
    return;
  }
  if (mode != 0) return;
  commitCurrentPicker();
  if (p.getInt("partyMode") == 1) {
    engine::log().info("Adventure Mode Starting - Scene Loading");
    // The adventure's data and the game type are set before the load, so the new scene can read
    // them from the start.
    AdventureGameData::initialize(keys::kPlayerCount.get(p));
    keys::kGameType.set("PartyAdventure", p);
    launchMatchScene("PartyAdventure");
    return;
  }
  p.setInt("isMultiplayer_", 0);
  launchMatchScene(keys::kGameType.get(p));
}

// The start button of the picker screen and its twin differ only in their championship routines.
void MenuController::startGameFULL2() { launch("2"); }
void MenuController::startGameFULL3() { launch("3"); }

engine::Routine MenuController::loadScene() {
  auto op = engine::scenes().loadSceneAsync(gameType, engine::SceneManager::Mode::Additive);
  if (!op) co_return;
  // With activation held back, loading stops at a progress of 0.9 and does not reach 1, which is
  // why the loop below waits for 0.9 only. The scene comes in once activation is allowed after the
  // end of a frame.
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f) co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  op->allowSceneActivation = true;
}

void MenuController::ButtonClickPlay() {
  const double now = engine::time().time();
  // Clicks closer than 0.1 seconds are dropped: after one at 5.00, one at 5.05 is silent and one
  // at 5.12 sounds. A dropped click does not move `lastButtonClick`, so fast clicking cannot
  // silence the sound for good.
  if (now - lastButtonClick < 0.1 || engine::prefs().getInt("effectToggleStatus") != 0) return;
  if (engine::AudioSource* source = s.get()) source->PlayOneShot(buttonClickSound);
  lastButtonClick = now;
}

void MenuController::startGameMultiFULL() {
  // Set first, because `SelectPlayerCount` reads it: outside a championship, 1 makes it store the
  // two players without opening a picker.
  engine::prefs().setInt("isMultiplayer_", 1);
  SelectPlayerCount("2");
  hmmStartMultiplayerStage_1();
}

void MenuController::hmmStartMultiplayerStage_1() { openMultiUI(); }

void MenuController::openMultiUI() {
  if (engine::GameObject* shade = menu::Need(fakeShadDailyNMulti, "fakeShadDailyNMulti")) {
    shade->SetActive(true);
    engine::TweenAlpha::Begin(shade, 0.3f, 1.0f);
  }
}

void MenuController::closeMultiUI() { StartCoroutine("panelDeaktif", engine::MethodArg(fakeShadDailyNMulti)); }

void MenuController::checkAndSetChampionShipNextStage(int checkInt) {
  std::optional<GameType> type = StageGameTypeFromId(checkInt);
  // An id without a stage leaves all the names as they were. On success both last-scene names are
  // written, so the tournament and the championship launch can share this function.
  if (!type) return;
  std::string name(GameTypeName(*type));
  lastChampionshipGameSceneName = name;
  lastTounamentGameSceneName = name;
  gameType = name;
  keys::kGameType.set(name);
}

// ---- pickers ----

MenuPicker* MenuController::currentPicker(std::string_view what) {
  int type = engine::prefs().getInt("customizationType");
  if (type < 0 || type > 3) {
    engine::log().error("menu: \"customizationType\" " + std::to_string(type) + " is no picker; nothing to " +
                        std::string(what));
    return nullptr;
  }
  MenuPicker* picker = MenuPickerOf(*gameObject(), type);
  if (!picker)
    engine::log().error("menu: no picker " + std::string(kMenuPickerTypes[static_cast<std::size_t>(type)]) + " to " +
                        std::string(what));
  return picker;
}

void MenuController::closeCurrentPicker() {
  MenuPicker* picker = currentPicker("close");
  if (!picker) return;
  picker->closeCustomize();
  // The screen shown for the shoe and glove types is the hat picker's: it goes with the close.
  const int shown = shownPicker();
  // For types 2 and 3 `shownPicker` gives 1, so the screen of picker 1 is closed in addition; for
  // 0 and 1 the numbers agree and the first close is enough.
  if (shown != engine::prefs().getInt("customizationType"))
    if (MenuPicker* screen = MenuPickerOf(*gameObject(), shown)) screen->closeScreen();
}

void MenuController::commitCurrentPicker() {
  if (MenuPicker* picker = currentPicker("commit")) picker->closeCustomizeStartGame();
}

void MenuController::openPicker(int pickerType, bool uniforms, bool hats) {
  engine::prefs().setInt("sira_customizePanel", 0);
  // The browse copies are refreshed from the applied values before the picker opens, so browsing
  // starts from the applied choice.
  if (uniforms) CopyBrowse("sira_", "sira_");
  if (hats) CopyBrowse("sira2_", "sira2_");
  MenuPicker* picker = MenuPickerOf(*gameObject(), pickerType);
  if (!picker) {
    engine::log().error("menu: no picker " + std::string(kMenuPickerTypes[static_cast<std::size_t>(pickerType)]) +
                        " on \"" + gameObject()->name() + "\"; nothing opens");
    return;
  }
  picker->currentStartStatus = "1";
  if (engine::GameObject* panel = picker->customizeMainPanelObj.get()) {
    panel->SetActive(true);
    engine::TweenAlpha::Begin(panel, 0.1f, 1.0f);
  } else {
    engine::log().error("menu: the picker " + std::string(picker->type().name) + " has no customizeMainPanelObj");
  }
  picker->openCustomize();
}

// The openings of the pickers: each refreshes the browse copies named, opens its picker and ends.
// "spcToCustNum" (the count was chosen) writes "customizationType" 0 at once and opens 0.3 s
// later; the others open at once and end one frame later.
struct Opening {
  int picker;      // the "customizationType" of the picker opened
  bool uniforms;   // "sira_<slot>2" := "sira_<slot>"
  bool hats;       // "sira2_<slot>2" := "sira2_<slot>"
  bool afterCount;
};
// Positions matter: `opening` takes a row number, and `shownPicker` reads row 2 + type, so the
// four type switches must stay in rows 2 to 5 in type order.
constexpr Opening kOpenings[] = {
    {0, true, true, true},    // "spcToCustNum"
    {0, true, true, false},   // "spcToCustNumForDirectCust": the customize button
    {0, false, true, false},  // "spcToCustNumForDirectCust_1".."_4": the type switches
    {1, false, true, false},
    {1, false, true, false},
    {1, false, true, false},
};

int MenuController::shownPicker() const {
  const int type = engine::prefs().getInt("customizationType");
  // A value outside 0 to 3 would index past the table or into rows that are no type switch, so it
  // counts as 0.
  if (type < 0 || type > 3) {
    engine::log().error("menu: \"customizationType\" " + std::to_string(type) +
                        " names no picker; the uniform screen counts as shown");
    return 0;
  }
  return kOpenings[static_cast<std::size_t>(2 + type)].picker;  // the type switch's opening
}

engine::Routine MenuController::opening(int row) {
  const Opening& o = kOpenings[row];
  if (o.afterCount) {
    engine::prefs().setInt("customizationType", 0);
    co_await engine::WaitForSeconds(0.3f);
    engine::prefs().setInt("isMultiplayer_", 0);
  }
  openPicker(o.picker, o.uniforms, o.hats);
  if (!o.afterCount) co_await engine::NextFrame();
}

engine::Routine MenuController::spcToCustNum() { return opening(0); }
engine::Routine MenuController::spcToCustNumForDirectCust() { return opening(1); }
engine::Routine MenuController::spcToCustNumForDirectCust_1() { return opening(2); }
engine::Routine MenuController::spcToCustNumForDirectCust_2() { return opening(3); }
engine::Routine MenuController::spcToCustNumForDirectCust_3() { return opening(4); }
engine::Routine MenuController::spcToCustNumForDirectCust_4() { return opening(5); }

void MenuController::spcToCustNumExecute() {
  engine::Preferences& p = engine::prefs();
  // The first click opens the hats tutorial and stores 1. Closing the tutorial calls this function
  // again, which then finds 1 and opens the picker, so the player still gets where the click was
  // meant to lead.
  int seen = p.getInt("spcToCustNumExecuteFirstTimeClick_v196");
  if (seen == 0) {
    tutorialHatsCustPanelIn();
    StartCoroutine("tutorialHatsPanelNum");
    p.setInt("spcToCustNumExecuteFirstTimeClick_v196", 1);
  } else if (seen == 1) {
    p.setInt("customizeInputMode", 1);
    p.setInt("customizationType", 0);
    StartCoroutine("spcToCustNumForDirectCust");
  }
}

// A type switch: the current picker closes first, then the type is written, then the new one opens.
void MenuController::switchPicker(int newType) {
  // `closeCurrentPicker` finds its picker through "customizationType", so a type written first
  // would close the new picker and leave the old one open.
  closeCurrentPicker();
  engine::prefs().setInt("customizationType", newType);
  // The routine names count from 1: type 2 starts "spcToCustNumForDirectCust_3".
  StartCoroutine("spcToCustNumForDirectCust_" + std::to_string(newType + 1));
}

void MenuController::spcToCustNumExecute_1() { switchPicker(0); }
void MenuController::spcToCustNumExecute_2() { switchPicker(1); }
void MenuController::spcToCustNumExecute_3() { switchPicker(2); }
void MenuController::spcToCustNumExecute_4() { switchPicker(3); }


void MenuController::tutorialHatsCustPanelIn() {
  engine::log().info("tutorialHatsCustPanelIn");
  openPanel(tutorialHatsPanel, tutorialHatsCustOpenFlag, 0.1f, "tutorialHatsPanel");
}

void MenuController::tutorialHatsCustPanelOut() {
  engine::log().info("tutorialHatsCustPanelOut");
  closePanel(tutorialHatsPanel, tutorialHatsCustOpenFlag, 0.1f, "tutorialHatsPanel");
  spcToCustNumExecute();
}

engine::Routine MenuController::tutorialHatsPanelNum() {
  for (int k = 0; k < 4; ++k) {
    // (k + 3) % 4 is the hat shown before: 3 for k = 0, 0 for k = 1. Each hat stays for 2 seconds,
    // and the last line starts the round anew after 8.
    menu::ShowAt(tutorialHatsPanelHats, (k + 3) % 4, false, "tutorialHatsPanelHats");
    menu::ShowAt(tutorialHatsPanelHats, k, true, "tutorialHatsPanelHats");
    co_await engine::WaitForSeconds(2.0f);
  }
  StartCoroutine("tutorialHatsPanelNum");
}

void MenuController::showNewCustomization(bool open) {
  engine::GameObject* backdrop = menu::Need(newCustomizationPanel, "newCustomizationPanel");
  if (backdrop && open) {
    backdrop->SetActive(true);
    engine::TweenAlpha::Begin(backdrop, 0.3f, 1.0f);
  }
  // When "adsFree" is set, the no-ads object is left alone on both opening and closing, so closing
  // cannot bring it back.
  const bool adsShown = engine::prefs().getInt("adsFree") == 0;
  engine::GameObject* single = STARTMATCH_MiniGamesSingle.get();
  // Reached on the way to a match the screen covers the match-start screen, where the start
  // button shrinks to nothing instead of hiding; else it covers the main menu.
  if (single && single->activeInHierarchy()) {
    for (const ObjectRef& ref : newCust_DisArray) {
      engine::GameObject* o = ref.get();
      if (!o) continue;
      if (o->name() != "STARTMATCH_MiniGames") {
        o->SetActive(!open);
      } else if (auto* pulse = o->GetComponent<engine::TweenScale>()) {
        // Equal ends hold the pulse at zero size; closing restores the swing from 3 to 3.1. The
        // object stays active throughout.
        pulse->from = open ? engine::Vector3{0, 0, 0} : engine::Vector3{3, 3, 3};
        pulse->to = open ? engine::Vector3{0, 0, 0} : engine::Vector3{3.1f, 3.1f, 3.1f};
      }
      if (!open) engine::log().info(o->name());
    }
    if (adsShown) menu::Show(newCust_DisNoAds, !open, "newCust_DisNoAds");
  } else {
    for (const ObjectRef& ref : newCust_DisArray_MainMenu)
      if (engine::GameObject* o = ref.get()) o->SetActive(!open);
    if (adsShown) menu::Show(newCust_DisNoAds_MainMenu, !open, "newCust_DisNoAds_MainMenu");
  }
  newCustomizationPanelFlag = open;
  if (backdrop && !open) {
    engine::TweenAlpha::Begin(backdrop, 0.3f, 0.0f);
    backdrop->SetActive(false);
  }
  menu::Show(CustomizationScreenController, open, "CustomizationScreenController");
  // The screen covers the picker screen the menu shows for "customizationType" and gives it back.
  const int shown = shownPicker();
  if (MenuPicker* picker = MenuPickerOf(*gameObject(), shown)) {
    // The panel is only switched off and on here; `closeCustomize` and `openCustomize` are not
    // called, so the picker's own closing and opening work does not run.
    if (engine::GameObject* panel = picker->customizeMainPanelObj.get()) panel->SetActive(!open);
  } else {
    engine::log().error("menu: no picker " + std::to_string(shown) + " whose panel the customization screen covers");
  }
  menu::Show(NewCust_Canvas, open, "NewCust_Canvas");
}

}  // namespace game
