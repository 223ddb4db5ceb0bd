/*
 * Leads from the main menu through uniform, ball and match settings into a match, and also runs
 * the daily-reward canvas and the hint arrows. An opener stores the kind of set-up in the
 * preference "sira_customizePanel" (0 or 1 for one player, 2 or 3 for two); the later screens and
 * StartAfterMatchSettings read it back to pick the launch. A computers' match shares panel 2 and
 * is told apart by _cpuvscpumode on MainScript, which must therefore survive from opening to
 * launch. Delays and fades run as coroutines started by name.
 */
#include "ballgame/menu/ball_menu.h"

#include <utility>

#include "ballgame/ads_manager.h"
#include "ballgame/fps_display.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/open_box.h"
#include "ballgame/missions.h"
#include "ballgame/online/api_class.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/ui_steps.h"
#include "cosmetics/customization.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/achievements.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainMenuScript);

// The result is null when the reference is empty or holds some other component type, so callers
// have to check it.
MainMenuScript* MenuOf(const MainScript& ms) { return dynamic_cast<MainMenuScript*>(ms.mms.get()); }

namespace {
Customization* Picker() { return engine::FindComponent<Customization>("MainObj"); }
// Without a picker the call is silently dropped, so the set-up flow goes on.
void PickerCall(const char* operation) {
  if (Customization* c = Picker()) c->CallMethod(operation);
}
adsManager* Ads() { return engine::FindComponent<adsManager>("PluginDeposu"); }
void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}
// The object is activated before the fade because a screen that was left earlier has been switched
// off by panelDeaktif.
void FadeIn(const engine::Ref<engine::GameObject>& o, float seconds) {
  if (engine::GameObject* g = o.get()) {
    g->SetActive(true);
    ballgame::Fade(g, 1, seconds);
  }
}
// The canvas group of the daily-reward canvas: a linear alpha tween and its interactivity.
void CanvasTo(const engine::Ref<engine::GameObject>& canvas, float alpha, float seconds, bool interactive) {
  engine::GameObject* c = canvas.get();
  if (!c) {
    engine::log().error("MainMenuScript: no daily-reward canvas \"Canvas\"");
    return;
  }
  engine::TweenAlpha::Begin(c, seconds, alpha);
  // Interactivity changes at once, not at the end of the tween: a canvas that is fading out stops
  // taking input from its first frame, and one fading in accepts it before it is fully visible.
  if (auto* group = c->GetComponent<engine::OpacityGroup>()) group->interactable = interactive;
}
// The openers write only 0 and 2; 1 and 3 are accepted as the same two kinds. A value outside 0 to
// 3 belongs to neither, and each user decides what to do with it.
bool OnePlayerSetUp(int panel) { return panel == 0 || panel == 1; }
bool TwoPlayerSetUp(int panel) { return panel == 2 || panel == 3; }
}  // namespace

// The three set-up openers differ only in these steps.
struct MainMenuScript::Opener {
  bool videoAds;       // asks for the (empty) video advert
  bool loadSlots;      // loads the four slots' uniforms into the picker and dresses the figures
  int panel;           // "sira_customizePanel"
  // Chooses which start button is shown, and also whether the picker's currentStartStatus becomes
  // "1" or "2".
  bool onePlayerButton;
  // Puts the core into computers' mode as soon as the set-up opens, since the stored panel number
  // cannot express it.
  bool cpuAgainstCpu;
};

// An existing m is kept, while the other three references are looked up afresh.
void MainMenuScript::Start() {
  if (!m) m = engine::FindComponent<MainScript>("MainObj");
  achievements = engine::FindComponent<Achievements>("PluginDeposu");
  mis = engine::FindComponent<Missions>("PluginDeposu");
  ob = engine::FindComponent<openBox>("PluginDeposu");
  StartCoroutine("goldSpriteTurner");
}

// Opens any of the three set-ups from the steps in the opener. It is also the way back from the
// ball and match-settings screens, so it may run several times before a match and must give the
// same screen each time.
void MainMenuScript::openSetUp(const Opener& o) {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.1f);
  if (o.videoAds) ms.requestVideoAdsFunc();
  engine::Preferences& p = engine::prefs();
  Customization* picker = Picker();
  if (o.loadSlots && picker) {
    // siraMirror is filled in the order of kPickerSlots, so both use the same index for a slot.
    // All four values must be in place before the start operations below are called.
    for (std::size_t k = 0; k < kPickerSlots.size(); ++k)
      picker->siraMirror[k] = p.getInt(AppliedKey(kUniformKeys, kPickerSlots[k]));
    for (const char* slot : {"bluepivotStart", "blueguardStart", "redpivotStart", "redguardStart"})
      picker->CallMethod(slot);
  }
  if (picker) picker->currentStartStatus = o.onePlayerButton ? "1" : "2";
  p.setInt("sira_customizePanel", o.panel);
  // Stores each slot's current choice under the same key with a 2 added, for instance
  // "sira_bluepivot" into "sira_bluepivot2". custSelectBallBlue does the same for the ball.
  for (const char* slot : {"sira_bluepivot", "sira_blueguard", "sira_redpivot", "sira_redguard"})
    p.setInt(std::string(slot) + "2", p.getInt(slot));
  // Back from the match-settings screen lands here: that screen is left.
  ms.closeMatchSettingsScreen();
  FadeIn(blueCustPanel, 0.1f);
  if (picker) picker->CallMethod("openCustomize");
  Activate(_1playerStartButton, o.onePlayerButton);
  Activate(_2playersStartButton, !o.onePlayerButton);
  // Only the computers' opener touches the mode flags. The two-player opener leaves _cpuvscpumode
  // alone, so coming back through it keeps a computers' set-up what it was; leaveSetUp is what
  // clears the flag.
  if (o.cpuAgainstCpu) {
    ms._2players = ms._1player = ms._penaltymode = false;
    ms._cpuvscpumode = true;
  }
}

// The values follow Opener's field order. One player is the only kind that does not reload the
// slots into the picker, and the computers' match is the only one that asks for no video advert at
// this point.
void MainMenuScript::onePlayerStart() { openSetUp({true, false, 0, true, false}); }
void MainMenuScript::twoPlayerStart() { openSetUp({true, true, 2, false, false}); }
void MainMenuScript::cpuvscpuPlayerStart() { openSetUp({false, true, 2, false, true}); }

void MainMenuScript::custSelectBallBlue() {
  PickerCall("closeCustomize");
  engine::Preferences& p = engine::prefs();
  p.setInt("sira_selectBall2", p.getInt("sira_selectBall"));
  FadeIn(BallCustPanel, 0.1f);
  const int panel = p.getInt("sira_customizePanel");
  // With an unknown panel number the ball screen still opens, but its sub-panels and start buttons
  // keep their former state.
  if (!OnePlayerSetUp(panel) && !TwoPlayerSetUp(panel)) return;
  const bool one = OnePlayerSetUp(panel);
  Activate(BallblueCustPanel, one);
  Activate(_1playerStartButton, one);
  Activate(BallredCustPanel, !one);
  Activate(_2playersStartButton, !one);
}

void MainMenuScript::custSelectUniform() { StartCoroutine("custSelectUniformNum"); }

// The panel number is read after the wait, so the set-up that opens is the one stored at that
// moment.
engine::Routine MainMenuScript::custSelectUniformNum() {
  co_await engine::WaitForSeconds(0.2);
  const int panel = engine::prefs().getInt("sira_customizePanel");
  if (OnePlayerSetUp(panel)) onePlayerStart();
  else if (TwoPlayerSetUp(panel)) twoPlayerStart();
}

void MainMenuScript::readyToGoMatchSettingsScreen() {
  // Presses within 1.5 seconds of an accepted one are dropped, so a double tap cannot open the
  // match settings twice.
  if (!readyToGoButtonSpamFlag) return;
  // The picker is closed this way only offline; with "isMultiplayer_" set, that step is left out.
  if (engine::prefs().getInt("isMultiplayer_") == 0) PickerCall("successcloseCustomize");
  StartCoroutine("readyToGoMatchSettingsScreenSpamFlagNum");
  // The ready control leads on to the match-settings screen, which opens the start control's gate.
  if (MainScript* ms = m.get()) ms->openMatchSettingsScreen();
}

// The flag is down for the whole wait. If this routine were stopped before its last line, the
// ready button would stay dead.
engine::Routine MainMenuScript::readyToGoMatchSettingsScreenSpamFlagNum() {
  readyToGoButtonSpamFlag = false;
  co_await engine::WaitForSeconds(1.5);
  readyToGoButtonSpamFlag = true;
}

// Launches the match that was set up. The settings are applied first, then the screens are left,
// then the launch for the stored panel runs, and only after that come the names, arrows and
// mission, which depend on the mode the launch has settled.
void MainMenuScript::StartAfterMatchSettings() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  // Two gates: the 1.5-second lock against repeated presses, and matchSettingsEnable, which keeps
  // the start control from launching anything while the match-settings screen is not up.
  if (!startMatchButtonSpamFlag || !ms.matchSettingsEnable) return;
  ms.matchSettingsInitialize();
  engine::Preferences& p = engine::prefs();
  const int panel = p.getInt("sira_customizePanel");
  // The set-up screens are left as the match begins.
  ms.closeMatchSettingsScreen();
  for (const Obj& screen : {blueCustPanel, BallCustPanel})
    if (engine::GameObject* s = screen.get(); s && s->activeSelf()) {
      // Fading alone would leave the screen active, so panelDeaktif switches it off once the 0.1
      // seconds are over. Screens that are already inactive are passed over.
      ballgame::Fade(s, 0, 0.1f);
      StartCoroutine("panelDeaktif", screen);
    }
  if (OnePlayerSetUp(panel)) onePlayergo();
  else if (TwoPlayerSetUp(panel)) twoPlayersgo();
  else engine::log().error("MainMenuScript: \"sira_customizePanel\" " + std::to_string(panel) + " is not a set-up screen");
  if (p.getInt("isMultiplayer_") == 0) {
    // This has to be tested before the panel number, because a computers' match is stored as panel
    // 2 and would otherwise be given the empty two-player names.
    if (ms._cpuvscpumode) {
      ballgame::SetText(engine::Find("playerinfo_Red"), "CPU");
      ballgame::SetText(engine::Find("playerinfo_Blue"), "CPU");
    } else if (OnePlayerSetUp(panel)) {
      // An empty nickname is shown as YOU, so the blue side always has a label against the CPU.
      const std::string nick = p.getString("myUserNickName");
      ballgame::SetText(engine::Find("playerinfo_Red"), "CPU");
      ballgame::SetText(engine::Find("playerinfo_Blue"), nick.empty() ? "YOU" : nick);
      arrowActivatorTrig(1);
    } else if (TwoPlayerSetUp(panel)) {
      ballgame::SetText(engine::Find("playerinfo_Red"), "");
      ballgame::SetText(engine::Find("playerinfo_Blue"), "");
      arrowActivatorTrig(2);
    }
    // The mission begins only after the launch has started its round, and only in offline play.
    if (p.getInt("isThisMissionMode") == 1) {
      engine::log().info("currentMissionId");
      if (Missions* missions = ms.mis.get()) missions->GorevBaslat(p.getInt("currentMissionId"));
    }
  }
  StartCoroutine("StartAfterMatchSettingsSpamFlagNum");
}

// Abandons a set-up without playing: it closes the picker and both screens and brings the level
// bar back. It does not touch the stored panel number.
void MainMenuScript::leaveSetUp() {
  PickerCall("closeCustomize");
  if (MainScript* ms = m.get()) {
    ms->closeMatchSettingsScreen();
    ms->_cpuvscpumode = false;  // a computers' set-up left unplayed leaves no launch behind
  }
  for (const Obj& screen : {blueCustPanel, BallCustPanel})
    if (engine::GameObject* s = screen.get(); s && s->activeSelf()) {
      ballgame::Fade(s, 0, 0.1f);
      StartCoroutine("panelDeaktif", screen);
    }
  ballgame::Fade(engine::Find("levelPanel"), 1, 0.1f);
}

engine::Routine MainMenuScript::StartAfterMatchSettingsSpamFlagNum() {
  startMatchButtonSpamFlag = false;
  co_await engine::WaitForSeconds(1.5);
  startMatchButtonSpamFlag = true;
}

// Lets go of both sides' one-button kicks. The one-player, two-player and computers' launches all
// end with it, so a button held down in an earlier match does not carry over.
void MainMenuScript::releaseKicks() {
  if (auto* b = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel")) {
    b->twoplayersRed_onebuttonmodeKickRelease();
    b->twoplayersBlue_onebuttonmodeKickRelease();
  }
}

// A missing camera or display component counts as off. onePlayergo then launches nothing, whereas
// the two-player and computers' launches merely skip closing the picker.
bool MainMenuScript::cameraOn() const {
  FPSDisplay* cam = engine::FindComponent<FPSDisplay>("Main Camera");
  return cam && cam->enabled();
}

// The menu's level bar goes with the main buttons (the set-up's screens have hidden it already;
// a quick match leaves the menu straight for the pitch), and comes back with them.
void MainMenuScript::fadeOutMainButtons() {
  ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 0, 0.1f);
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.1f);
}

// The steps shared by the offline launches. The players are dressed from the uniform numbers in
// the preferences, so the picker must be closed before this is called, as the launches do.
void MainMenuScript::commitSetUp() {
  dressMatchPlayers();
  if (adsManager* ads = Ads()) ads->requestIntAd();
  fadeOutMainButtons();
}

namespace {
// The match players and the slot whose applied uniform each wears, from the set of its own side
// (as the online launch dresses them).
struct MatchDress {
  const char* player;
  bool redSet;
  std::size_t slot;
};
// The slot number indexes both kPickerSlots and reportedUniform_, so all three must keep the same
// order: blue 0 and 1, red 2 and 3.
constexpr MatchDress kMatchDress[] = {
    {"BluePlayer1", false, 0}, {"BluePlayer2", false, 1}, {"RedPlayer1", true, 2}, {"RedPlayer2", true, 3}};
}  // namespace

void MainMenuScript::dressMatchPlayers() {
  const Customization* c = Picker();
  if (!c) {
    engine::log().error("MainMenuScript: no uniform picker on \"MainObj\"; the players keep their uniforms");
    return;
  }
  for (const MatchDress& d : kMatchDress) {
    // The number is an index into the player's own side's list, so the same number means different
    // uniforms for blue and red.
    const int n = engine::prefs().getInt(AppliedKey(kUniformKeys, kPickerSlots[d.slot]));
    const std::vector<std::string>& set = d.redSet ? c->Red_formalar : c->Blue_formalar;
    if (n < 0 || static_cast<std::size_t>(n) >= set.size()) {
      // A bad number is reported once per slot: exchange stores it and returns the previous one,
      // and the message is written only if they differ. If a slot holds 40 in a set of 20, the
      // first launch logs it and later launches stay quiet until another bad number turns up.
      if (std::exchange(reportedUniform_[d.slot], n) != n)
        engine::log().error("MainMenuScript: no uniform " + std::to_string(n) + " in the " + (d.redSet ? "red" : "blue") +
                            " set; " + d.player + " keeps its uniform");
      continue;
    }
    engine::GameObject* player = engine::Find(d.player);
    // A player that is missing or cannot be dressed is logged and the loop goes on, so one failure
    // does not cost the others their uniforms.
    if (!player || !online::WearUniform(*player, set[static_cast<std::size_t>(n)]))
      engine::log().error(std::string("MainMenuScript: ") + d.player + " has no skinned \"Base_mesh\" to dress");
  }
}

// The part common to the offline one-player launch and the online match: the mode flags, a new
// round and a bot.
void MainMenuScript::matchStart() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms._1player = true;
  ms._2players = ms._penaltymode = false;
  ms.newRound();
  ms.Kale_InFunction();
  ms.cpuMode = true;
}

// Starts a one-player match, or hands over to the game-server client when "isMultiplayer_" is 1.
// Both need the camera to be on; without it only the preparation at the top and the kick release
// at the end happen.
void MainMenuScript::onePlayergo() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms.topAktifles();
  engine::Preferences& p = engine::prefs();
  const int online = p.getInt("isMultiplayer_");
  if (cameraOn() && online == 0) {
    // A tournament match is not played endless, so the switch is turned off before the round
    // begins; menuFrameStep then sets the goal threshold back to 5.
    if (p.getInt("isThisTournamentMatch") == 1 && ms.endlessMode) ms.endlessSwitchOff();
    PickerCall("successcloseCustomize");
    commitSetUp();
    if (ms.oneButtonMode) ms.oneplayer_onebuttonIn();
    else ms.oneplayer_twobuttonsIn();
    matchStart();
    const int m1 = p.getInt("turnuvaReadymatch1Start"), m2 = p.getInt("turnuvaReadymatch2Start");
    // The status is written only when exactly one of the two is ready: 1 and 0 store 1, 0 and 1
    // store 2. With both or neither, the stored status stays as it was.
    if (m1 == 1 && m2 == 0) p.setInt("tournamentMatchStatus", 1);
    else if (m2 == 1 && m1 == 0) p.setInt("tournamentMatchStatus", 2);
    // The random uniforms are chosen after the round has started, from the tournament operation or
    // the normal one.
    if (p.getInt("isThisTournamentMatch") != 0) {
      engine::log().info("blueRandomCust Tournament");
      PickerCall("randomCustFormsTournament");
    } else {
      engine::log().info("blueRandomCust");
      PickerCall("randomCustFormsNormal");
    }
  } else if (cameraOn() && online == 1) {
    // No round is started here. The online match gets its round through onePlayerMatchStart, which
    // skips the dressing, the advert and the picker.
    if (auto* client = engine::FindComponent<online::ApiClass_>("Online Root")) client->onlineLaunch();
    else engine::log().error("MainMenuScript: no game-server client on \"Online Root\"; the online match does not start");
  }
  releaseKicks();
}

void MainMenuScript::onePlayerMatchStart() {
  if (MainScript* ms = m.get()) ms->topAktifles();
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.1f);  // the online match leaves no level bar over its score bar
  matchStart();
  releaseKicks();
}

void MainMenuScript::twoPlayersgo() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  // The panel number alone leads here for a computers' match too, so it is sent on before any
  // two-player state is set.
  if (ms._cpuvscpumode) {
    cpuvscpuPlayersgo();
    return;
  }
  ms.topAktifles();
  if (cameraOn()) PickerCall("successcloseCustomize");
  commitSetUp();
  // The button layout is put in before the round starts, so newRound finds the controls of this
  // mode in place.
  if (ms.oneButtonMode) ms.twoplayers_onebuttonIn();
  else ms.twoplayers_twobuttonsIn();
  ms._2players = true;
  ms._1player = ms._penaltymode = false;
  ms.newRound();
  ms.Kale_InFunction();
  releaseKicks();
}

void MainMenuScript::cpuvscpuPlayersgo() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms.requestVideoAdsFunc();
  ms.topAktifles();
  if (cameraOn()) PickerCall("successcloseCustomize");
  commitSetUp();
  ms.cpuvscpuIn();
  ms._2players = ms._1player = ms._penaltymode = false;
  // Both flags are needed: cpuMode says that a bot plays and _cpuvscpumode that bots hold both
  // sides. They are set again here, so the launch does not depend on the opener having run.
  ms._cpuvscpumode = ms.cpuMode = true;
  ms.newRound();
  ms.Kale_InFunction();
  releaseKicks();
}

// Goes straight from the menu to the penalties: no set-up is read, no players are dressed, and no
// call to newRound is made here.
void MainMenuScript::penaltyMode() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  fadeOutMainButtons();
  ms.penaltyMode_oneButtonIn();
  ms._penaltymode = true;
  ms._1player = ms._2players = false;
}

void MainMenuScript::turnToMainMenu() {
  ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 1, 0.1f);
  // With these three flags down, the Back chain no longer treats Back as a pause for those modes.
  if (MainScript* ms = m.get()) ms->_1player = ms->_2players = ms->_penaltymode = false;
}

namespace {
// The hint arrows in the order they are switched: the blue side's two, then the red side's.
constexpr int kArrowOrder[4] = {2, 3, 0, 1};
// Arrows 0 and 1 are the red side's, 2 and 3 the blue side's. Team 0 lights red, 1 lights blue, 2
// lights all four and -1 none; for team 1, arrows 2 and 3 go on while 0 and 1 are switched off in
// the same pass.
void Arrows(MainScript* ms, int team) {
  if (!ms) return;
  for (int i : kArrowOrder) {
    const bool on = team == 2 || (team == 1 && i >= 2) || (team == 0 && i < 2);
    if (engine::GameObject* o = ballgame::Entry(ms->arrowIcons, static_cast<std::size_t>(i), "arrowIcons"))
      o->SetActive(on);
  }
}
}  // namespace

void MainMenuScript::arrowActivatorTrig(int team) {
  // The earlier timer must be stopped first. One started 4 seconds ago would otherwise put out the
  // new arrows after 1.25 seconds instead of 5.25.
  StopCoroutine("arrowActivator");
  Arrows(m.get(), -1);
  StartCoroutine("arrowActivator", team);
}

void MainMenuScript::arrowActivatorStop() {
  StopCoroutine("arrowActivator");
  // A stopped routine never reaches its own switching-off, so the arrows are put out here.
  Arrows(m.get(), -1);
}

engine::Routine MainMenuScript::arrowActivator(int Whichteam) {
  // A team outside 0 to 2 lights nothing, and the routine simply runs out its wait.
  if (Whichteam >= 0 && Whichteam <= 2) Arrows(m.get(), Whichteam);
  co_await engine::WaitForSeconds(5.25);
  Arrows(m.get(), -1);
}

engine::Routine MainMenuScript::panelDeaktif(Obj g) {
  // The wait matches the 0.1-second fades of the callers; a shorter one would cut the fade off.
  // The reference is looked up again afterwards, in case the object went away meanwhile.
  co_await engine::WaitForSeconds(0.1);
  if (engine::GameObject* o = g.get()) o->SetActive(false);
}

void MainMenuScript::dailyAc() { CanvasTo(Canvas, 1, 0.25f, true); }

// Also what the Back chain calls for the daily-reward row. The canvas stops taking input at once,
// while the level bar returns during the fade.
void MainMenuScript::closeDailyFull() {
  CanvasTo(Canvas, 0, 0.35f, false);
  if (MainScript* ms = m.get()) ms->dailyRewPanelClose();
  ballgame::Fade(engine::Find("levelPanel"), 1, 0.3f);
}

engine::Routine MainMenuScript::claimclaim(int GoldAmounth) {
  MainScript* ms = m.get();
  if (!ms) co_return;
  // Keeps Back from closing the reward while the canvas is away and the coins are shown; Holds
  // tests this flag. Every path that gets past this line has to raise it again.
  ms->dailyRewardcanClosable = false;
  CanvasTo(Canvas, 0, 0.25f, false);
  const std::string text = "YOU GOT [FFff00]" + std::to_string(GoldAmounth) + " [-]COINS!!!";
  ballgame::SetText(dailyrewLabelAmounthtext1.get(), text);
  ballgame::SetText(dailyrewLabelAmounthtext2.get(), text);
  co_await engine::WaitForSeconds(0.25);
  // The coin animation runs on the match core and is not awaited; the fixed 1.25 seconds below
  // leave it time before the canvas returns. A longer animation needs a longer wait.
  ms->StartCoroutine("gainGoldAnimDailyRew", GoldAmounth);
  co_await engine::WaitForSeconds(1.25);
  CanvasTo(Canvas, 1, 0.25f, true);
  co_await engine::WaitForSeconds(0.25);
  // Closing is allowed again after 0.25 + 1.25 + 0.25 = 1.75 seconds, when the canvas is back in
  // full. The core is fetched anew because it may have gone during the waits.
  if (MainScript* again = m.get()) again->dailyRewardcanClosable = true;
}

// These strings are what CallMethod and StartCoroutine use, here and in the Back chain. A renamed
// method needs its string and all its callers changed together, and a new one called by name has
// to be added here.
void MainMenuScript::Describe(engine::Describer<MainMenuScript>& d) {
  using M = MainMenuScript;
  d.field("blueCustPanel", &M::blueCustPanel)
      .field("BallCustPanel", &M::BallCustPanel)
      .field("BallblueCustPanel", &M::BallblueCustPanel)
      .field("BallredCustPanel", &M::BallredCustPanel)
      .field("redCustPanel", &M::redCustPanel)
      .field("goldSpriteObjList", &M::goldSpriteObjList)
      .field("MatchSettingsPanel", &M::MatchSettingsPanel)
      .field("_1playerStartButton", &M::_1playerStartButton)
      .field("_2playersStartButton", &M::_2playersStartButton)
      .field("tournamentPanel", &M::tournamentPanel)
      .field("Canvas", &M::Canvas)
      .field("dailyrewLabelAmounthtext1", &M::dailyrewLabelAmounthtext1)
      .field("dailyrewLabelAmounthtext2", &M::dailyrewLabelAmounthtext2)
      .field("m", &M::m)
      .field("achievements", &M::achievements)
      .field("mis", &M::mis)
      .field("ob", &M::ob)
      .field("missionsPanel", &M::missionsPanel)
      .field("cupsPanelGuncel", &M::cupsPanelGuncel)
      .field("cupsInformationGuncel", &M::cupsInformationGuncel)
      .field("bagOpenPanel", &M::bagOpenPanel)
      .field("startMatchButtonSpamFlag", &M::startMatchButtonSpamFlag)
      .field("readyToGoButtonSpamFlag", &M::readyToGoButtonSpamFlag)
      .method("onePlayerStart", &M::onePlayerStart)
      .method("twoPlayerStart", &M::twoPlayerStart)
      .method("cpuvscpuPlayerStart", &M::cpuvscpuPlayerStart)
      .method("custSelectBallBlue", &M::custSelectBallBlue)
      .method("custSelectUniform", &M::custSelectUniform)
      .method("custSelectUniformNum", &M::custSelectUniformNum)
      .method("readyToGoMatchSettingsScreen", &M::readyToGoMatchSettingsScreen)
      .method("readyToGoMatchSettingsScreenSpamFlagNum", &M::readyToGoMatchSettingsScreenSpamFlagNum)
      .method("StartAfterMatchSettings", &M::StartAfterMatchSettings)
      .method("StartAfterMatchSettingsSpamFlagNum", &M::StartAfterMatchSettingsSpamFlagNum)
      .method("onePlayergo", &M::onePlayergo)
      .method("twoPlayersgo", &M::twoPlayersgo)
      .method("cpuvscpuPlayersgo", &M::cpuvscpuPlayersgo)
      .method("penaltyMode", &M::penaltyMode)
      .method("turnToMainMenu", &M::turnToMainMenu)
      .method("leaveSetUp", &M::leaveSetUp)
      .method("onePlayerMatchStart", &M::onePlayerMatchStart)
      .method("arrowActivatorTrig", &M::arrowActivatorTrig)
      .method("arrowActivatorStop", &M::arrowActivatorStop)
      .method("arrowActivator", &M::arrowActivator)
      .method("panelDeaktif", &M::panelDeaktif)
      .method("playerMissionMode", &M::playerMissionMode)
      .method("playerCupsMode", &M::playerCupsMode)
      .method("playerTournamentMode", &M::playerTournamentMode)
      .method("bagOpen", &M::bagOpen)
      .method("closeMissionModeScreen", &M::closeMissionModeScreen)
      .method("closeCupsModeScreen", &M::closeCupsModeScreen)
      .method("closeCupsExplanationModeScreen", &M::closeCupsExplanationModeScreen)
      .method("closeTournamentModeScreen", &M::closeTournamentModeScreen)
      .method("closeBagOpenScreen", &M::closeBagOpenScreen)
      .method("goldSpriteTurner", &M::goldSpriteTurner)
      .method("dailyAc", &M::dailyAc)
      .method("closeDailyFull", &M::closeDailyFull)
      .method("claimclaim", &M::claimclaim);
}

}  // namespace game
