/*
 * Runs the championship of several games in a row from the menu: its panels, the choice of mode,
 * the draw or choice of games, their reveal and the cups screen. A mode button stores the mode and
 * number of games and calls the menu controller's launch method. The picking methods then fill
 * randBlockIds or selectableBlockIds and start one coroutine per game by name. revealGame shows a
 * single game in its slot and stores its id under "championShip_Game<k>_Id", and the last one
 * loads the first stage. The two lists differ in meaning: the random one holds tile positions from
 * 0, the selectable one holds game ids from 1.
 */
#include "progression/championship_mode.h"

#include <algorithm>

#include "core/game_types.h"
#include "core/panels.h"
#include "core/menu_link.h"
#include "core/menu_util.h"
#include "core/store_keys.h"
#include "platform/button.h"
#include "platform/collider.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "progression/screen_util.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChampionshipMode);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// The twelve keys a menu start clears, in the order they are written.
constexpr std::array<std::string_view, 12> kChampionshipKeys = {
    "championshipMode",           "championshipMode_GameCount",       "championShip_Game1_Id",
    "championShip_Game2_Id",      "championShip_Game3_Id",            "championShip_Game4_Id",
    "championShip_Game5_Id",      "championShip_Player1_CurrentScore", "championShip_Player2_CurrentScore",
    "championShip_Player3_CurrentScore", "championShip_Player4_CurrentScore", "championShipSelectableGamesMode"};

// Where the carousel rests after the choosing was cancelled.
constexpr float kCarouselRest = 0.135f;

// The path may lead through several children, parted by slashes. A missing child and a child
// without a label both give null, so callers must test the result.
engine::Label* ChildLabel(engine::GameObject& o, std::string_view path) {
  engine::Transform* t = o.transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::Label>() : nullptr;
}

// A missing part is logged and skipped, so a tile built differently is still shown, only with its
// depth unchanged.
void SetDepth(engine::GameObject& copy, std::string_view path, int depth) {
  engine::Transform* t = copy.transform()->Find(path);
  auto* w = t ? t->gameObject()->GetComponent<engine::Widget>() : nullptr;
  if (w) w->depth = depth;
  else engine::log().error("championship: the shown game has no \"" + std::string(path) + "\" to draw in order");
}

// Does nothing when the object has no such component, so it suits tiles that carry only some of
// them.
template <class C>
void Remove(engine::GameObject& o) {
  if (C* c = o.GetComponent<C>()) engine::Destroy(c);
}

}  // namespace

// An id that belongs to no game type gives nullopt and leaves the stored game type as it was. A
// known id both stores the type's name and returns it.
std::optional<std::string> ChampionshipNextStage(int checkInt) {
  std::optional<GameType> type = StageGameTypeFromId(checkInt);
  if (!type) return std::nullopt;
  std::string name(GameTypeName(*type));
  keys::kGameType.set(name, Prefs());
  return name;
}

// The row number goes into the label and into its shadow child; writing only one would leave two
// different texts over each other. Missing children are passed over silently.
void MarkChampionshipTile(engine::GameObject& tile, int row) {
  if (engine::Transform* bg = tile.transform()->Find("Background"))
    if (auto* tween = bg->gameObject()->GetComponent<engine::TweenColor>()) tween->setEnabled(true);
  const std::string text = std::to_string(row);
  if (engine::Label* l = ChildLabel(tile, "selectedCsGameRow")) l->setText(text);
  if (engine::Label* l = ChildLabel(tile, "selectedCsGameRow/selectedCsGameRowShad")) l->setText(text);
}

void UnmarkChampionshipTile(engine::GameObject& tile) {
  if (engine::Transform* bg = tile.transform()->Find("Background")) {
    // The tween goes off before the colour is set. It can stop at any colour on its way, and while
    // running it would overwrite the black.
    if (auto* tween = bg->gameObject()->GetComponent<engine::TweenColor>()) tween->setEnabled(false);
    if (auto* sprite = bg->gameObject()->GetComponent<engine::Sprite>()) sprite->setColor({0, 0, 0, 1});
  }
  if (engine::Label* l = ChildLabel(tile, "selectedCsGameRow")) l->setText("");
  if (engine::Label* l = ChildLabel(tile, "selectedCsGameRow/selectedCsGameRowShad")) l->setText("");
}

MenuLink& ChampionshipMode::menu() { return MenuLinkOf(*gameObject(), "championship"); }

void ChampionshipMode::Start() {
  randBlockIds.clear();
  const int n = static_cast<int>(championshipPlayableGamesList.size());
  // Three first draws, skipped when there are no tiles. startingRandomPicking clears them, but
  // lastNumber stays, so its first draw still differs from the last one made here when there are
  // two tiles or more.
  for (int k = 0; k < 3 && n > 0; ++k) randBlockIds.push_back(GetRandom(0, n));
  resetSelectableGamesMode();
}

// Resets the stored championship and the counters but does not touch the look of the tiles.
// resetSelectableCsMode does the reverse for the tiles and leaves the keys alone; cancelling needs
// both.
void ChampionshipMode::resetSelectableGamesMode() {
  for (std::string_view key : kChampionshipKeys) Prefs().setInt(key, 0);
  csMaximumSelectableGameCount = 5;
  currentSelectableSelectedGameCounter = 0;
  selectableBlockIds.clear();
}

// ---- the panels ----

void ChampionshipMode::championShipPanelOpen() {
  MenuLink& m = menu();
  // A championship panel does not open over the daily reward. The closing methods have no such
  // test.
  if (MenuFlag(m, "dailyRewardOpenFlag")) return;
  // The menu owns the open flag and hands out a pointer to it. Without that flag the call does
  // nothing.
  if (bool* f = m.menuFlag("championShipModeOpenFlag")) m.openMenuPanel(championShipModePanel, *f, kPanelFadeSeconds, {});
}

void ChampionshipMode::championShipClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("championShipModeOpenFlag")) m.closeMenuPanel(championShipModePanel, *f, kPanelFadeSeconds, {});
}

// Closes the panel and also gives up the championship, as the reset puts mode and game count back
// to 0.
void ChampionshipMode::championShipClose2() {
  championShipClose();
  resetSelectableGamesMode();
}

void ChampionshipMode::championShipRandomGamesPanelOpen() {
  MenuLink& m = menu();
  if (MenuFlag(m, "dailyRewardOpenFlag")) return;
  if (bool* f = m.menuFlag("championShipModeRandomGamesOpenFlag"))
    m.openMenuPanel(championShipRandomGamesModePanel, *f, kPanelFadeSeconds, {});
}

void ChampionshipMode::championShipSelectableGamesPanelOpen() {
  MenuLink& m = menu();
  if (MenuFlag(m, "dailyRewardOpenFlag")) return;
  if (bool* f = m.menuFlag("championShipModeSelectableGamesOpenFlag"))
    m.openMenuPanel(championShipSelectableGamesModePanel, *f, kPanelFadeSeconds, {});
}

namespace {
// One mode button: the mode and its number of games, then the menu's launch for it.
void ChooseChampionshipMode(ChampionshipMode& c, MenuLink& m, int mode, int games, const char* logLine,
                            const char* launch) {
  // A press counts only while the mode panel is open, so a stray call cannot overwrite the stored
  // mode.
  if (!MenuFlag(m, "championShipModeOpenFlag")) return;
  Prefs().setInt("championshipMode", mode);
  Prefs().setInt("championshipMode_GameCount", games);
  engine::log().info(logLine);
  // This must be championShipClose and not championShipClose2, whose reset would zero the mode and
  // the game count written just above.
  c.championShipClose();
  m.ButtonClickPlay();
  if (engine::Component* mc = ComponentByTypeName(*c.gameObject(), "MenuController"))
    mc->CallMethod(launch);
  else
    engine::log().error(std::string("championship: no menu controller for ") + launch);
}
}  // namespace

// Mode 1 plays 3 games, the number startingRandomPicking draws and reveals.
void ChampionshipMode::Cs_1_Random() {
  ChooseChampionshipMode(*this, menu(), 1, 3, "championship Mode", "startGameFULLChampionship");
}
// Mode 2 plays 5 games, matching csMaximumSelectableGameCount and the five reveals of
// startingSelectablePicking.
void ChampionshipMode::Cs_2_Selectable() {
  ChooseChampionshipMode(*this, menu(), 2, 5, "championship Mode 2", "startGameFULLChampionship2");
}

// ---- the draw ----

int ChampionshipMode::GetRandom(int min, int max) {
  // The range is min up to but not including max, so max - min is the number of tiles. An empty
  // range gives -1, which callers must test before using it as a position.
  if (max - min < 1) {
    engine::log().error("championship: nothing to draw from (" + std::to_string(max - min) + " tiles)");
    return -1;
  }
  if (max - min == 1) {
    // One tile cannot differ from the last draw: it is taken again.
    engine::log().error("championship: only one tile to draw from; it is taken again");
    lastNumber = min;
    return min;
  }
  // Draws until the number differs from the previous one. With a range of 0 to 3 and a last draw
  // of 1, another 1 is thrown away and a 2 is returned. Only the previous draw is compared, so 2,
  // 0, 2 can come out. The loop needs at least two numbers, which the tests above ensure.
  int p = lastNumber;
  while (p == lastNumber) p = engine::random().range(min, max);
  lastNumber = p;
  return p;
}

// Finds a number from 1 to r - 1 that is not in randBlockIds, or -1 when there is none. It does
// not add the number to the list.
int ChampionshipMode::NewNumber(int r) {
  bool any = false;
  // This search makes sure that a free number exists, as the drawing loop below would otherwise
  // never end. With r = 4 and a list of 1 and 3, the free number is 2.
  for (int v = 1; v < r && !any; ++v) any = std::find(randBlockIds.begin(), randBlockIds.end(), v) == randBlockIds.end();
  if (!any) {
    engine::log().error("championship: no new number below " + std::to_string(r));
    return -1;
  }
  for (;;) {
    // The draw can give 0, which is rejected like a number already in the list.
    const int v = engine::random().range(0, r);
    if (v != 0 && std::find(randBlockIds.begin(), randBlockIds.end(), v) == randBlockIds.end()) return v;
  }
}

void ChampionshipMode::startingRandomPicking() {
  randBlockIds.clear();
  engine::log().info("Player Count is = " + std::to_string(keys::kPlayerCount.get(Prefs())));
  const int n = static_cast<int>(championshipPlayableGamesList.size());
  for (int k = 0; k < 3; ++k) {
    const int p = GetRandom(0, n);
    if (p < 0) return;  // no tiles: nothing to reveal (logged)
    randBlockIds.push_back(p);
  }
  // Test games replace the finished draw. They are positions in the tile list, as the drawn ones
  // are, and an empty tile list has already returned above.
  if (csTestMode) randBlockIds.assign(csTestMode_Game.begin(), csTestMode_Game.end());
  for (std::string_view name : {"randomGamesUIHandler_1", "randomGamesUIHandler_2", "randomGamesUIHandler_3"})
    StartCoroutine(name);
}

// Nothing is drawn here: the ids were collected in selectableBlockIds beforehand, or come from the
// test list.
void ChampionshipMode::startingSelectablePicking() {
  engine::log().info("Player Count is = " + std::to_string(keys::kPlayerCount.get(Prefs())));
  if (csTestMode) selectableBlockIds.assign(csSelectableTestMode_Game.begin(), csSelectableTestMode_Game.end());
  for (std::string_view name : {"selectableGamesUIHandler_1", "selectableGamesUIHandler_2", "selectableGamesUIHandler_3",
                                "selectableGamesUIHandler_4", "selectableGamesUIHandler_5"})
    StartCoroutine(name);
}

// ---- the reveal ----

engine::Routine ChampionshipMode::revealGame(bool chosen, int k) {
  // k counts from 1, up to 3 for a random game and up to 5 for a chosen one. The timers and slots
  // are indexed without a check, so a caller must keep to that range.
  const std::size_t slot = static_cast<std::size_t>(k - 1);
  const std::string kind = chosen ? "chosen" : "random";
  co_await engine::WaitForSeconds(chosen ? selectableGameWaitTimer[slot] : randGameWaitTimer[slot]);
  if (MenuEconomy* e = GetComponent<MenuEconomy>()) e->popBurstSoundInstant();
  // The source tile: a drawn position, or a chosen game id at its position id - 1.
  const std::vector<int>& picks = chosen ? selectableBlockIds : randBlockIds;
  engine::GameObject* tile = nullptr;
  if (slot < picks.size()) {
    // A chosen id of 12 is the tile at position 11, while a drawn 12 is position 12 itself. A list
    // that is too short or a position outside the tiles leaves tile null, which is reported below.
    const int position = chosen ? picks[slot] - 1 : picks[slot];
    if (position >= 0 && position < static_cast<int>(championshipPlayableGamesList.size()))
      tile = championshipPlayableGamesList[static_cast<std::size_t>(position)].get();
  }
  engine::GameObject* at = chosen ? selectableGameList[slot].get() : randomGameList[slot].get();
  // The game's id: the tile's name (a chosen game's id is known without its tile).
  int id = 0;
  bool known = false;
  if (tile) {
    known = menu::ParseInt(tile->name(), id);
    if (!known) engine::log().error("championship: the tile \"" + tile->name() + "\" is not named by a game id");
  } else if (chosen && slot < picks.size()) {
    id = picks[slot];
    known = true;
  }
  // The id is stored even when nothing can be shown, so a missing slot does not lose the game. An
  // unknown id leaves the key untouched instead of writing 0.
  if (known) Prefs().setInt("championShip_Game" + std::to_string(k) + "_Id", id);
  else engine::log().error("championship: " + kind + " game " + std::to_string(k) + " is unknown; its key stays");
  if (!tile || !at) {
    engine::log().error("championship: " + kind + " game " + std::to_string(k) +
                        (tile ? " has no slot to show it" : " has no carousel tile to show"));
  } else {
    if (engine::GameObject* copy = engine::Instantiate(*tile, at->transform())) {
      // The copy only shows the game: no place in the carousel, no taps.
      if (engine::Component* c = ComponentByTypeName(*copy, "H_ScrollListMenu")) engine::Destroy(c);
      if (engine::Component* c = ComponentByTypeName(*copy, "uiSlider_InputDetect")) engine::Destroy(c);
      Remove<engine::Button>(*copy);
      Remove<engine::BoxCollider>(*copy);
      Remove<engine::PressScale>(*copy);
      copy->transform()->setLocalPosition({-24.5f, 0, 0});
      // The copy hangs under the slot and not in the carousel, so its place, rotation and scale
      // are set anew relative to the slot.
      copy->transform()->setLocalRotation(tile->transform()->localRotation());
      copy->transform()->setLocalScale({3, 3, 3});
      // A tile's name is its game id, as the parse above shows, so the copy keeps the same one.
      copy->setName(tile->name());
      // The copy starts at three times its size and shrinks to 0.95 in an eighth of a second. The
      // large scale must be set before the tween begins.
      engine::TweenScale::Begin(copy, 0.125f, {0.95f, 0.95f, 0.95f});
      engine::GameObject* hidden = nullptr;
      if (chosen) {
        // A chosen tile was copied with its row number, which is hidden on the copy. For a random
        // game the mark in the slot is hidden instead, as the game now takes its place.
        engine::Transform* row = copy->transform()->Find("selectedCsGameRow");
        hidden = row ? row->gameObject() : nullptr;
      } else {
        engine::Transform* mark = at->transform()->Find("csQuestionmarkText");
        hidden = mark ? mark->gameObject() : nullptr;
      }
      if (hidden) hidden->SetActive(false);
      // The caption at 75 stays above its shadow at 74, and both stay above the background.
      SetDepth(*copy, "Background", -72);
      SetDepth(*copy, "Caption_players", 75);
      SetDepth(*copy, "Caption_players/Caption_playersShad", 74);
    }
  }
  // Only the last game by number goes on to the start, even when it had nothing to show. It does
  // not wait for the others, so its timer has to be the longest for all games to be seen first.
  if (k != (chosen ? 5 : 3)) co_return;
  co_await engine::WaitForSeconds(1.0f);
  menu::Show(championShipStartingObj, true, "championShipStartingObj");
  co_await engine::WaitForSeconds(1.5f);
  if (engine::Component* mc = ComponentByTypeName(*gameObject(), "MenuController"))
    mc->CallMethod("championShipSceneLoad_StartStage");
  else
    engine::log().error("championship: no menu controller to load the first game");
}

// ---- choosing five games ----

void ChampionshipMode::resetSelectableCsMode() {
  for (const ObjectRef& tile : championshipPlayableGamesList)
    if (engine::GameObject* t = tile.get()) UnmarkChampionshipTile(*t);
  // The counter and the list are emptied together with the marks, so choosing begins again at the
  // first row while the stored mode is kept.
  currentSelectableSelectedGameCounter = 0;
  selectableBlockIds.clear();
}

void ChampionshipMode::cancelSelectableCsMode() { StartCoroutine("cancelSelectableCsModeNum"); }

engine::Routine ChampionshipMode::cancelSelectableCsModeNum() {
  for (const ObjectRef& tile : championshipPlayableGamesList)
    if (engine::GameObject* t = tile.get()) UnmarkChampionshipTile(*t);
  // Clears the choice and the stored mode before the short wait, so the mode buttons come back
  // only after the old championship is gone.
  resetSelectableGamesMode();
  co_await engine::WaitForSeconds(0.05f);
  for (const ObjectRef* b : {&championShipModeButton, &partyModeButton, &tournamentModeButton})
    menu::Show(*b, true, "a mode button");
  for (const ObjectRef* b : {&championShipMode_ResetGamesButton, &championShipMode_SelectableCancelButton,
                             &championShipMode_SelectableSelectGamesText})
    menu::Show(*b, false, "a button of the choosing");
  // The carousel moves last, after the mode buttons are shown and those of the choosing are
  // hidden.
  menu().scrollCarouselTo(kCarouselRest);
}

void ChampionshipMode::cupsScreenUpdate() {
  for (std::size_t j = 0; j < kupalarDizisi.size(); ++j) {
    engine::GameObject* cup = kupalarDizisi[j].get();
    if (!cup) continue;
    // Keys count cups from 1 and the arrays from 0: the cup at j = 4 reads "Cups_5isCompleted". A
    // value other than 0 or 1 leaves the cup as it is.
    const int state = Prefs().getInt("Cups_" + std::to_string(j + 1) + "isCompleted");
    if (state != 0 && state != 1) continue;
    // A completed cup takes the texture at its own position, and all others share the one at 30.
    // The list therefore needs 31 entries before an uncompleted cup can be drawn; with fewer, that
    // cup is logged and its spin is left alone too.
    const std::size_t texture = state == 1 ? j : 30;
    if (texture >= textures.size()) {
      engine::log().error("championship: no cup texture " + std::to_string(texture) + "; cup " +
                          std::to_string(j + 1) + " unchanged");
      continue;
    }
    if (auto* r = cup->GetComponent<engine::MeshRenderer>()) r->mainTexture = textures[texture];
    if (auto* spin = cup->GetComponent<engine::TweenRotation>()) spin->setEnabled(state == 1);
  }
}

void ChampionshipMode::Describe(engine::Describer<ChampionshipMode>& d) {
  using M = ChampionshipMode;
  // The picking and cancelling methods start their coroutines by the names given here, so a
  // renamed routine must be changed in both places.
  d.field("csTestMode", &M::csTestMode)
      .elements("csTestMode_Game_", "", &M::csTestMode_Game)
      .elements("csSelectableTestMode_Game_", "", &M::csSelectableTestMode_Game)
      .field("kupalarDizisi", &M::kupalarDizisi)
      .field("textures", &M::textures)
      .field("csMaximumSelectableGameCount", &M::csMaximumSelectableGameCount)
      .field("currentSelectableSelectedGameCounter", &M::currentSelectableSelectedGameCounter)
      .field("randBlockIds", &M::randBlockIds)
      .field("selectableBlockIds", &M::selectableBlockIds)
      .elements("randGameWaitTimer_", "", &M::randGameWaitTimer)
      .elements("selectableGameWaitTimer_", "", &M::selectableGameWaitTimer)
      .field("championshipPlayableGamesList", &M::championshipPlayableGamesList)
      .elements("randomGameList", "", &M::randomGameList)
      .elements("selectableGameList", "", &M::selectableGameList)
      .field("championShipStartingObj", &M::championShipStartingObj)
      .field("championShipModePanel", &M::championShipModePanel)
      .field("championShipRandomGamesModePanel", &M::championShipRandomGamesModePanel)
      .field("championShipSelectableGamesModePanel", &M::championShipSelectableGamesModePanel)
      .field("championShipModeButton", &M::championShipModeButton)
      .field("partyModeButton", &M::partyModeButton)
      .field("tournamentModeButton", &M::tournamentModeButton)
      .field("championShipMode_ResetGamesButton", &M::championShipMode_ResetGamesButton)
      .field("championShipMode_SelectableCancelButton", &M::championShipMode_SelectableCancelButton)
      .field("championShipMode_SelectableSelectGamesText", &M::championShipMode_SelectableSelectGamesText)
      .method("championShipPanelOpen", &M::championShipPanelOpen)
      .method("championShipClose", &M::championShipClose)
      .method("championShipClose2", &M::championShipClose2)
      .method("championShipRandomGamesPanelOpen", &M::championShipRandomGamesPanelOpen)
      .method("championShipSelectableGamesPanelOpen", &M::championShipSelectableGamesPanelOpen)
      .method("Cs_1_Random", &M::Cs_1_Random)
      .method("Cs_2_Selectable", &M::Cs_2_Selectable)
      .method("resetSelectableGamesMode", &M::resetSelectableGamesMode)
      .method("startingRandomPicking", &M::startingRandomPicking)
      .method("startingSelectablePicking", &M::startingSelectablePicking)
      .method("randomGamesUIHandler_1", &M::randomGamesUIHandler_1)
      .method("randomGamesUIHandler_2", &M::randomGamesUIHandler_2)
      .method("randomGamesUIHandler_3", &M::randomGamesUIHandler_3)
      .method("selectableGamesUIHandler_1", &M::selectableGamesUIHandler_1)
      .method("selectableGamesUIHandler_2", &M::selectableGamesUIHandler_2)
      .method("selectableGamesUIHandler_3", &M::selectableGamesUIHandler_3)
      .method("selectableGamesUIHandler_4", &M::selectableGamesUIHandler_4)
      .method("selectableGamesUIHandler_5", &M::selectableGamesUIHandler_5)
      .method("resetSelectableCsMode", &M::resetSelectableCsMode)
      .method("cancelSelectableCsMode", &M::cancelSelectableCsMode)
      .method("cancelSelectableCsModeNum", &M::cancelSelectableCsModeNum)
      .method("cupsScreenUpdate", &M::cupsScreenUpdate);
}

}  // namespace game
