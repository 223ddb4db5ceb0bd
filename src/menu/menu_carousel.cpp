// The game carousel: a tap on a tile picks its game (or the tournament's game, or one of the
// five chosen championship games), the black fade into the game's close-up and back, the
// diorama placement of the game id table, and the menu's small diorama animations.
#include "core/game_types.h"
#include "core/store_keys.h"
#include "menu/match_settings.h"
#include "menu/menu_controller.h"
#include "core/menu_util.h"
#include "platform/animator.h"
#include "platform/renderer.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"

namespace game {
namespace {

// Local positions along x: the chosen diorama stands at 0, and the others are parked 100 or 5000
// units to the side.
constexpr engine::Vector3 kHere{0, 0, 0}, kNear{100, 0, 0}, kFar{5000, 0, 0};

// Works on the local position, so the offset counts from the diorama's parent. A name that finds
// no object is skipped.
void MoveDiorama(std::string_view name, engine::Vector3 to) {
  if (engine::GameObject* o = menu::Named(name)) o->transform()->setLocalPosition(to);
}

void SetLabel(std::string_view name, std::string_view text) {
  engine::GameObject* o = menu::Named(name);
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  if (label) label->setText(text);
}

void Fade(engine::GameObject* o, float seconds, float alpha) {
  if (o) engine::TweenAlpha::Begin(o, seconds, alpha);
}

// Null when either the child or its label is missing, so callers must test the result.
engine::Label* ChildLabel(engine::GameObject& tile, std::string_view path) {
  engine::Transform* t = tile.transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::Label>() : nullptr;
}

// The game id of a tile, from its name; logs when the name is no number.
bool TileId(const engine::GameObject& tile, int& id) {
  // The caller may use `id` only after true; on false it leaves its own work undone.
  if (menu::ParseInt(tile.name(), id)) return true;
  engine::log().error("menu: the tile \"" + tile.name() + "\" is not named by a game id");
  return false;
}

}  // namespace

// Handles one tap according to the stored modes. The tournament is tested first and wins over the
// championship modes; then championShipSelectableGamesMode 0 opens the game's close-up, 1 adds the
// tile to a championship or takes it off, and other values do nothing.
void MenuController::selectGame(engine::GameObject* tile) {
  if (!tile) {
    engine::log().error("menu: selectGame without a tile");
    return;
  }
  engine::Preferences& p = engine::prefs();
  if (p.getInt("tournamentMode") == 1) {
    engine::Label* caption = ChildLabel(*tile, "Caption_players");
    // A tile without the caption label stores an empty name, so the name of an earlier pick does
    // not linger.
    p.setString("lastSelectedTournamentGameName", caption ? caption->text() : std::string());
    int id = 0;
    if (!TileId(*tile, id)) return;
    p.setInt("tournament_Game_Id", id);
    engine::log().info("Tournament Game Id = " + std::to_string(p.getInt("tournament_Game_Id")));
    // The panel opens only after the name and id are stored, so it can count on both being those
    // of this tap.
    tournamentModePanelIn();
    ButtonClickPlay();
    return;
  }
  int mode = p.getInt("championShipSelectableGamesMode");
  if (mode == 0) {
    // An ordinary pick is a single game, so a championship flag left from before is cleared first.
    p.setInt("championshipMode", 0);
    int id = 0;
    if (!TileId(*tile, id)) return;
    StartCoroutine("selectGameNum", engine::MethodArg(id));
    menu::Show(DailyRewardOpenButton, false, "DailyRewardOpenButton");
    ButtonClickPlay();
    // The back button's timer is started afresh, so a timer still running from an earlier pick
    // cannot unlock the button too soon.
    StopCoroutine("canClickResetGamesNum");
    StartCoroutine("canClickResetGamesNum");
    return;
  }
  if (mode != 1) return;
  auto* cs = gameObject()->GetComponent<ChampionshipMode>();
  if (!cs) {
    engine::log().error("menu: no ChampionshipMode on \"" + gameObject()->name() + "\" to compose a championship");
    return;
  }
  // A reference, so the ++ and -- below change the component's own counter. It moves in step with
  // selectableBlockIds: one id in or out for one count up or down.
  int& c = cs->currentSelectableSelectedGameCounter;
  const int m = cs->csMaximumSelectableGameCount;
  // Once the list is full, taps are ignored, on marked tiles too. With m = 5, the fifth pick takes
  // c from 4 to 5 and a sixth tap ends here.
  if (c >= m) return;
  engine::Label* row = ChildLabel(*tile, "selectedCsGameRow");
  // The text of the tile's row label decides whether this tap adds or removes: any text means the
  // tile is already chosen.
  const bool marked = row && !row->text().empty();
  int id = 0;
  if (!TileId(*tile, id)) return;
  if (!marked) {
    // The row number shown counts from 1 and is taken before the counter moves: with two games
    // chosen, c is 2 and this tile gets 3.
    openSelectedGameAnimation(tile, c + 1);
    cs->selectableBlockIds.push_back(id);
    ++c;
    ButtonClickPlay();
  } else {
    // Keeps the counter from going below zero when a tile still carries a mark but nothing is
    // counted.
    if (c == 0) return;
    closeSelectedGameAnimation(tile);
    auto& ids = cs->selectableBlockIds;
    for (auto it = ids.begin(); it != ids.end(); ++it)
      if (*it == id) {
        // Erasing invalidates the iterator, so the loop must stop here. One entry goes and the
        // rest keep their picking order.
        ids.erase(it);
        break;
      }
    --c;
    ButtonClickPlay();
  }
  // Only an added game can get here with c equal to m, since a removal starts below m and goes
  // lower. The buttons for changing the choice are hidden before the picking starts.
  if (c == m && m > 0) {
    engine::log().info("Ready to Cs Trigger Start");
    menu::Show(championShipMode_ResetGamesButton, false, "championShipMode_ResetGamesButton");
    menu::Show(championShipMode_SelectableCancelButton, false, "championShipMode_SelectableCancelButton");
    menu::Show(championShipMode_SelectableSelectGamesText, false, "championShipMode_SelectableSelectGamesText");
    scrollCarouselTo(0.0f);
    cs->championShipSelectableGamesPanelOpen();
    cs->startingSelectablePicking();
  }
}

void MenuController::scrollCarouselTo(float value) {
  engine::GameObject* barObject = menu::Need(mainGamesScrollBar_, "mainGamesScrollBar_");
  auto* bar = barObject ? barObject->GetComponent<engine::ScrollBar>() : nullptr;
  if (!bar) return;
  // The earlier scroll is stopped first; otherwise two tweens would write the bar's value at once
  // and pull it in different directions.
  tweenScrollBar.kill();
  tweenScrollBar = engine::tweens().value(
      this, [bar] { return bar->value(); }, [bar](float v) { bar->setValue(v); }, value, tweenScrollBartime);
}

void MenuController::openSelectedGameAnimation(engine::GameObject* tile, int currentSelectedGameRow) {
  if (tile) MarkChampionshipTile(*tile, currentSelectedGameRow);
}

void MenuController::closeSelectedGameAnimation(engine::GameObject* tile) {
  if (tile) UnmarkChampionshipTile(*tile);
}

// Opens a game's close-up. The carousel is disabled at once and the cameras are swapped after 2 *
// blackFadeEffectTime, when the screen has long been black. With a time of 0.5 s, black is full at
// 0.25 s and the swap comes at 1 s, just as the fade back starts.
engine::Routine MenuController::selectGameNum(int currentGameId) {
  StartCoroutine("blackFadeEffect");
  if (engine::GameObject* w = menu::Need(Scroll_UIRoot_Wrapper, "Scroll_UIRoot_Wrapper")) {
    engine::Vector3 at = w->transform()->localPosition();
    // The carousel is pushed away in depth, not hidden. The shift is relative, so
    // resetSelectGameNum must take off the same 10000: z 5 becomes 10005 and then 5 again.
    w->transform()->setLocalPosition({at.x, at.y, at.z + 10000});
  }
  menu::SetCollider(menu::Need(Scroll_UIRoot_BgObj, "Scroll_UIRoot_BgObj"), false);
  Fade(menu::Named("TimedRewards_Landscape"), 0.3f, 0.0f);
  menu::Show(championShipUIButtonObj, false, "championShipUIButtonObj");
  menu::Show(partyModeButton, false, "partyModeButton");
  menu::Show(tournamentModeButton, false, "tournamentModeButton");
  inSpecificMenuUI = true;
  co_await engine::WaitForSeconds(2 * blackFadeEffectTime);

  menu::Show(camSelect, false, "camSelect");
  menu::Show(camGameUI, true, "camGameUI");
  menu::Show(inUIGameBackButton, true, "inUIGameBackButton");
  menu::Show(STARTMATCH_MiniGamesSingle, true, "STARTMATCH_MiniGamesSingle");
  engine::prefs().setInt("currentGameId", currentGameId);
  // An id without a table row only logs: the title, light, game type and dioramas stay as they
  // were.
  if (const GameIdRow* row = GameIdRowOf(currentGameId)) {
    SetLabel("currentMiniGameName", row->title);
    SetLabel("currentMiniGameNameShad", row->title);
    if (engine::GameObject* title = menu::Named("currentMiniGameName")) {
      // The title starts at four times its final scale and shrinks to 2.25 in 0.15 s, so it
      // appears to drop into place.
      title->transform()->setLocalScale({9, 9, 9});
      engine::TweenScale::Begin(title, 0.15f, {2.25f, 2.25f, 2.25f});
    }
    if (engine::GameObject* lightObject = menu::Need(directionalSceneLight, "directionalSceneLight"))
      if (auto* light = lightObject->GetComponent<engine::Light>()) light->intensity = row->light;
    gameType = std::string(GameTypeName(row->type));
    keys::kGameType.set(gameType);
    placeDioramas(currentGameId);
  } else {
    engine::log().error("menu: the game id " + std::to_string(currentGameId) + " is not 1 to 34");
  }
  // Comes last, so the new game type is already in the field and in the preferences when the map
  // is refreshed.
  updateLocalGameMapSets();
}

// Rows that are neither chosen nor in the Near or Far group are not moved. Far rows go to 5000,
// except that for game 1 the Parking ones stop at 100; for id 12 the same Parking rows, unless
// chosen, go to 5000.
void MenuController::placeDioramas(int id) {
  for (const GameIdRow& row : GameIdTable()) {
    if (row.id == id) MoveDiorama(row.diorama, kHere);
    else if (row.group == DioramaGroup::Near) MoveDiorama(row.diorama, kNear);
    else if (row.group == DioramaGroup::Far)
      MoveDiorama(row.diorama, id == 1 && row.type == GameType::Parking ? kNear : kFar);
  }
}

void MenuController::updateLocalGameMapSets() {
  if (MenuMatchSettings* settings = matchSettings("the chosen game's map")) settings->updateLocalGameMapSets();
}

// Blacks the screen out and back, while the second overlay fades the opposite way. Going black
// takes half of blackFadeEffectTime, the hold lasts until twice that time, and the fade back takes
// one more: with 0.5 s, black at 0.25 s, held to 1 s, clear at 1.5 s.
engine::Routine MenuController::blackFadeEffect() {
  canChangeMenu = false;
  engine::GameObject* black = menu::Named("blackFadeEffect");
  Fade(black, blackFadeEffectTime / 2, 1.0f);
  Fade(menu::Need(blackFadeEffect2, "blackFadeEffect2"), blackFadeEffectTime / 2, 0.0f);
  co_await engine::WaitForSeconds(2 * blackFadeEffectTime);
  Fade(menu::Named("blackFadeEffect"), blackFadeEffectTime, 0.0f);
  Fade(menu::Need(blackFadeEffect2, "blackFadeEffect2"), blackFadeEffectTime, 1.0f);
  // Menu changes are allowed again when the fade back begins, not when it ends.
  canChangeMenu = true;
}

engine::Routine MenuController::canClickResetGamesNum() {
  // The extra 0.1 s puts the unlock just after selectGameNum has finished its swap, so a return
  // cannot start in the middle of an opening.
  co_await engine::WaitForSeconds(2 * blackFadeEffectTime + 0.1f);
  canClickResetGames = true;
}

void MenuController::resetSelectGame() {
  // Only a pick that has run its timer raises this flag, and it is lowered again below, so a
  // double tap on the back button returns once.
  if (!canClickResetGames) return;
  engine::log().info("current Reset Games");
  ButtonClickPlay();
  for (const GameIdRow& row : GameIdTable())
    if (row.id >= 9) MoveDiorama(row.diorama, kFar);
  if (engine::prefs().getInt("partyMode") == 1) engine::prefs().setInt("partyMode", 0);
  StartCoroutine("resetSelectGameNum");
  canClickResetGames = false;
}

// Reverses selectGameNum in two steps. The cameras swap after one blackFadeEffectTime, under full
// black, and the carousel comes back after the second, when the fade back starts. A change to what
// selectGameNum hides or moves needs its counterpart here.
engine::Routine MenuController::resetSelectGameNum() {
  SetLabel("currentMiniGameName", "");
  SetLabel("currentMiniGameNameShad", "");
  StartCoroutine("blackFadeEffect");
  co_await engine::WaitForSeconds(blackFadeEffectTime);
  menu::Show(DailyRewardOpenButton, true, "DailyRewardOpenButton");
  menu::Show(camSelect, true, "camSelect");
  menu::Show(camGameUI, false, "camGameUI");
  menu::Show(inUIGameBackButton, false, "inUIGameBackButton");
  menu::Show(STARTMATCH_MiniGamesSingle, false, "STARTMATCH_MiniGamesSingle");
  co_await engine::WaitForSeconds(blackFadeEffectTime);
  if (engine::GameObject* w = menu::Need(Scroll_UIRoot_Wrapper, "Scroll_UIRoot_Wrapper")) {
    engine::Vector3 at = w->transform()->localPosition();
    w->transform()->setLocalPosition({at.x, at.y, at.z - 10000});
  }
  menu::SetCollider(menu::Need(Scroll_UIRoot_BgObj, "Scroll_UIRoot_BgObj"), true);
  Fade(menu::Named("TimedRewards_Landscape"), 0.3f, 1.0f);
  menu::Show(championShipUIButtonObj, true, "championShipUIButtonObj");
  menu::Show(partyModeButton, true, "partyModeButton");
  menu::Show(tournamentModeButton, true, "tournamentModeButton");
  inSpecificMenuUI = false;
}

void MenuController::partyModePanelIn(engine::GameObject* tile) {
  engine::log().info("Party Mode Starting - Scene Loading");
  // Stored before the pick so that the flag is already set while selectGame runs; resetSelectGame
  // clears it when the player goes back.
  engine::prefs().setInt("partyMode", 1);
  selectGame(tile);
}

void MenuController::partyModePanelOut() { engine::prefs().setInt("partyMode", 0); }

void MenuController::startGameFULL() {
  // The mode keys are set before the player count panel opens, so it starts from a game that is
  // neither multiplayer nor championship.
  engine::prefs().setInt("isMultiplayer_", 0);
  engine::prefs().setInt("championshipMode", 0);
  engine::prefs().setInt("cameLocalGamePlay", 1);  // read by the championship and cosmetics screens
  PlayerCountPanelOpen();
}

// Walks the figure to one end, turns it, walks it back, turns it again and then starts itself
// anew, a round of 10.5 s. Each wait equals the length of the tween before it, so the two must be
// changed together. Without the figure the cycle ends for good.
engine::Routine MenuController::menuRunRunnerNum() {
  engine::GameObject* runner = menu::Need(menuRunRunnerObj, "menuRunRunnerObj");
  if (!runner) co_return;
  if (engine::Transform* guy = runner->transform()->Find("SumoGuy"))
    if (auto* anim = guy->gameObject()->GetComponent<engine::Animator>()) anim->SetFloat("Speed_f", 0.6f);
  // The walk runs on the game's clock, as the waits do, so the figure turns at each end.
  auto moveX = [runner](float x) {
    engine::Vector3 at = runner->transform()->localPosition();
    if (engine::TweenPosition* walk = engine::TweenPosition::Begin(runner, 5.0f, {x, at.y, at.z}))
      walk->ignoreTimeScale = false;
  };
  moveX(-535.0f);
  co_await engine::WaitForSeconds(5.0f);
  engine::TweenRotation::Begin(runner, 0.25f, {0, 90, 0});
  co_await engine::WaitForSeconds(0.25f);
  moveX(-430.4f);
  co_await engine::WaitForSeconds(5.0f);
  engine::TweenRotation::Begin(runner, 0.25f, {0, -90, 0});
  co_await engine::WaitForSeconds(0.25f);
  StartCoroutine("menuRunRunnerNum");
}

// ---- dioramas ----

namespace {
// One jump and pause of a diorama figure's child "SumoGuy".
void SetJump(const MenuController::ObjectList& figures, int index, bool on) {
  // A missing figure, child or animator makes the call do nothing, so the spawner's timing goes on
  // regardless.
  engine::GameObject* figure = menu::At(figures, index, "menuCombatPlayers");
  engine::Transform* guy = figure ? figure->transform()->Find("SumoGuy") : nullptr;
  if (auto* anim = guy ? guy->gameObject()->GetComponent<engine::Animator>() : nullptr) anim->SetBool("Jump_b", on);
}

// An index into menuCombatPlayers, then the ranges in seconds for how long the jump flag stays on
// and how long it stays off.
struct Jumper {
  int figure;
  float jumpLo, jumpHi, pauseLo, pauseHi;
};
// The third figure jumps more often: its round lasts 2 to 3.25 s, against 3 to 4.75 s for the
// other two.
constexpr Jumper kJumpers[3] = {{32, 2, 3, 1, 1.75f}, {33, 2, 3, 1, 1.75f}, {34, 1, 2, 1, 1.25f}};
}  // namespace

// `n` counts from 1 and picks row n - 1. It is also pasted into the method's name and into the
// string that restarts it, so the two cannot drift apart. Each restart draws new random times,
// which keeps the figures out of step.
#define MENU_JUMPER(n)                                                                         \
  engine::Routine MenuController::JumpUpSpawner_##n() {                                        \
    const Jumper& j = kJumpers[n - 1];                                                         \
    SetJump(menuCombatPlayers, j.figure, true);                                                \
    co_await engine::WaitForSeconds(random().range(j.jumpLo, j.jumpHi));                       \
    SetJump(menuCombatPlayers, j.figure, false);                                               \
    co_await engine::WaitForSeconds(random().range(j.pauseLo, j.pauseHi));                     \
    StartCoroutine("JumpUpSpawner_" #n);                                                       \
  }
// A further jumper needs its own row in kJumpers and a declaration in MenuController besides a
// line here.
MENU_JUMPER(1)
MENU_JUMPER(2)
MENU_JUMPER(3)
#undef MENU_JUMPER

engine::Routine MenuController::FlashLighter(ObjectRef light) {
  co_await engine::WaitForSeconds(random().range(0.55f, 0.85f));
  const int n = random().range(1, 5);
  for (int k = 0; k < n; ++k) {
    // The reference is asked again after each wait and a null is skipped, because the light may go
    // away while the routine sleeps.
    if (engine::GameObject* l = light.get()) l->SetActive(false);
    co_await engine::WaitForSeconds(random().range(0.05f, 0.15f));
    if (engine::GameObject* l = light.get()) l->SetActive(true);
  }
  // The same light is handed on, so routines for several lights can run side by side.
  StartCoroutine("FlashLighter", engine::MethodArg(light));
  co_await engine::NextFrame();
}

// Shows six pictures in turn, 0.2 s each, so a round takes 1.2 s. It expects picture 0 to be
// showing at the start and restores that state before it restarts.
engine::Routine MenuController::diceTextureAnim() {
  co_await engine::WaitForSeconds(0.2f);
  // Stops at k = 4 because k + 1 is shown as well: the last step swaps picture 4 for 5, the end of
  // the list.
  for (int k = 0; k < 5; ++k) {
    menu::ShowAt(partyModeDices_6, k, false, "partyModeDices_6");
    menu::ShowAt(partyModeDices_6, k + 1, true, "partyModeDices_6");
    co_await engine::WaitForSeconds(0.2f);
  }
  menu::ShowAt(partyModeDices_6, 5, false, "partyModeDices_6");
  menu::ShowAt(partyModeDices_6, 0, true, "partyModeDices_6");
  StartCoroutine("diceTextureAnim");
}

engine::Routine MenuController::menuCombatPlayerGunAnimNum() {
  co_await engine::WaitForSeconds(0.1f);
  // Covers indices 1 to 21, so index 0 and the jumpers at 32 to 34 are left alone. The animator is
  // taken from the figure itself, not from a "SumoGuy" child as in SetJump, and the pose is set
  // once without a restart.
  for (int i = 1; i <= 21; ++i) {
    engine::GameObject* figure = menu::At(menuCombatPlayers, i, "menuCombatPlayers");
    if (auto* anim = figure ? figure->GetComponent<engine::Animator>() : nullptr) anim->SetInteger("WeaponType_int", 1);
  }
}

}  // namespace game
