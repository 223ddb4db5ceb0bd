/*
 * Links MainScript and the online client in both directions. Requests from the client arrive at
 * BallMenuOnline as names, which are resolved through the two tables below or passed on to
 * CallMethod; calls from MainScript go through Screens to the client's own screens. menuStart has
 * to run first, since it creates the BallMenuOnline that both directions use, and before that a
 * forwarded operation is logged and dropped. A missing menu, picker or sound player is tolerated
 * at each call.
 */
#include "ballgame/menu/scene_port.h"

#include <array>
#include <utility>

#include "ballgame/ball_sounds.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/ui_steps.h"
#include "core/store_keys.h"
#include "cosmetics/customization.h"
#include "ballgame/menu/menu_panels.h"

namespace game {

namespace {
using MS = MainScript;

// The flags that can be reached by name. A MainScript flag that is not listed here reads as false
// and cannot be set through the port, so a new one needs a row whose string is exactly what the
// client asks for.
constexpr std::pair<std::string_view, bool MS::*> kFlags[] = {
    {"canGoal", &MS::canGoal},
    {"escCanClickable", &MS::escCanClickable},
    {"endlessMode", &MS::endlessMode},
    {"oneButtonMode", &MS::oneButtonMode},
    {"dailyRewardOpenFlag", &MS::dailyRewardOpenFlag},
    {"cupsOpenFlag", &MS::cupsOpenFlag},
    {"cupsExplanationOpenFlag", &MS::cupsExplanationOpenFlag},
    {"mpRoomEnterSpamFlag", &MS::mpRoomEnterSpamFlag},
    {"multiRematchSpamFlag", &MS::multiRematchSpamFlag},
    {"firstRegistertoMultiplayer", &MS::firstRegistertoMultiplayer},
    {"areyousureexitPanel", &MS::areyousureexitPanel},
    {"serverErrorOccurred", &MS::serverErrorOccurred},
    {"netProblemDetectFlag", &MS::netProblemDetectFlag},
    {"joinRoomFlag", &MS::joinRoomFlag},
    {"multiplayerOpenFlag", &MS::multiplayerOpenFlag},
    {"leaderBoardFullFlag", &MS::leaderBoardFullFlag},
    {"multiRematchRequestFlag", &MS::multiRematchRequestFlag},
    {"inMultiOppSearching", &MS::inMultiOppSearching},
};

// The panels that object() can hand out. Some names differ from a flag's only by their ending,
// such as "areyousureexitPanelObj" here and "areyousureexitPanel" in kFlags, and the two are not
// interchangeable.
constexpr std::pair<std::string_view, engine::Ref<engine::GameObject> MS::*> kObjects[] = {
    {"MultiEndGamePanel", &MS::MultiEndGamePanel},
    {"OnlinePanel", &MS::OnlinePanel},
    {"areyousureexitPanelObj", &MS::areyousureexitPanelObj},
    {"firstRegisterScreenPanel", &MS::firstRegisterScreenPanel},
    {"ServerErrorOccurredObj", &MS::ServerErrorOccurredObj},
    {"netProblemDetectedPanel", &MS::netProblemDetectedPanel},
    {"joinRoomPanelObj", &MS::joinRoomPanelObj},
    {"MuliplayerMenuPanel", &MS::MuliplayerMenuPanel},
    {"leaderBoardFullPanel", &MS::leaderBoardFullPanel},
    {"MultiRematchRequestPanel", &MS::MultiRematchRequestPanel},
};

Customization* Picker() { return engine::FindComponent<Customization>("MainObj"); }
}  // namespace

// `client` may be null, which leaves the online mode off while the object itself still works. The
// promotion component is looked up separately and gets its port whether or not there is a client.
BallMenuOnline::BallMenuOnline(MainScript& ms, online::ApiClass_* client)
    : ms_(ms), client_(client), screens_(*this, engine::Ref<online::ApiClass_>(client)) {
  if (client) client->setPort(this);
  promotion_ = engine::FindComponent<online::tolvane_ads>("tolvaneAds");
  if (online::tolvane_ads* p = promotion_.get()) p->setPort(this);
}

// Both go through their Ref again, since either object may have been destroyed before this one; a
// survivor must not keep a pointer to a port that is gone.
BallMenuOnline::~BallMenuOnline() {
  if (online::ApiClass_* c = client_.get()) c->setPort(nullptr);
  if (online::tolvane_ads* p = promotion_.get()) p->setPort(nullptr);
}

// A linear search by exact, case-sensitive name. flag() and setFlag() both go through it, so they
// accept the same set of names.
bool MainScript::*BallMenuOnline::FlagField(std::string_view name) {
  for (const auto& [n, field] : kFlags)
    if (n == name) return field;
  return nullptr;
}

void BallMenuOnline::forgetOpponents() {
  if (online::ApiClass_* c = client_.get()) c->clearOpponentLists();
}

// Can be called before menuStart has run, when there are no lists to empty.
void MainScript::forgetOnlineOpponents() {
  if (online_) online_->forgetOpponents();
}

void BallMenuOnline::mainScript(std::string_view operation) { ms_.CallMethod(operation); }

void BallMenuOnline::mainMenu(std::string_view operation) {
  MainMenuScript* menu = MenuOf(ms_);
  if (!menu) {
    engine::log().error("ball game: no MainMenuScript for " + std::string(operation));
    return;
  }
  // "fadeOutMainButtons" is carried out here as a fade, and any other name must be an operation of
  // the menu. The check for a menu comes first, so without one even the fade is skipped and
  // logged.
  if (operation == "fadeOutMainButtons") ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 0, 0.1f);
  else menu->CallMethod(operation);
}

void BallMenuOnline::arrowActivatorTrig(int team) {
  if (MainMenuScript* menu = MenuOf(ms_)) menu->arrowActivatorTrig(team);
}

void BallMenuOnline::customization(std::string_view operation) {
  // This operation arrives by the picker's route but belongs to MainScript, so it is handled
  // before the picker is looked up and works without one.
  if (operation == "endlessSwitchOff") {
    ms_.endlessSwitchOff();
    return;
  }
  if (Customization* c = Picker()) c->CallMethod(operation);
  else if (!std::exchange(pickerMissingLogged_, true))
    engine::log().info("ball game: no uniform picker on \"MainObj\"; " + std::string(operation) + " is not run");
}

void BallMenuOnline::sound(std::string_view operation) {
  if (auto* fx = engine::FindComponent<effectController>("effectSource")) fx->CallMethod(operation);
}

// An unknown name is logged and reads as false, which the caller cannot tell from a flag that is
// down.
bool BallMenuOnline::flag(std::string_view name) const {
  if (bool MS::*field = FlagField(name)) return ms_.*field;
  engine::log().error("ball game: no flag \"" + std::string(name) + "\" on MainScript");
  return false;
}

void BallMenuOnline::setFlag(std::string_view name, bool on) {
  if (bool MS::*field = FlagField(name)) ms_.*field = on;
  else engine::log().error("ball game: no flag \"" + std::string(name) + "\" on MainScript to set");
}

int BallMenuOnline::teamScore(bool blue) const { return blue ? ms_.blueTeamScore : ms_.redTeamScore; }

// Null has two causes: an unknown name, which is logged, and a listed panel whose Ref is empty,
// which is not.
engine::GameObject* BallMenuOnline::object(std::string_view field) {
  for (const auto& [n, member] : kObjects)
    if (n == field) return (ms_.*member).get();
  engine::log().error("ball game: no panel field \"" + std::string(field) + "\" on MainScript");
  return nullptr;
}

// Empty references are left out, so the result can be shorter than the field and its positions
// need not match.
std::vector<engine::GameObject*> BallMenuOnline::dummiesForMPEnd() {
  std::vector<engine::GameObject*> out;
  for (const auto& d : ms_.dummiesForMPEnd)
    if (engine::GameObject* o = d.get()) out.push_back(o);
  return out;
}

// Const, yet it may set the logging mark, which is why that member is mutable.
bool BallMenuOnline::hasUniforms() const {
  if (Picker()) return true;
  if (!std::exchange(pickerMissingLogged_, true))
    engine::log().info("ball game: no uniform picker on \"MainObj\"; the online figures keep their uniforms");
  return false;
}

// Returns an empty string without a picker or for an index outside the chosen set; with 10
// entries, n = 9 is the last that gives a name and n = 10 gives "".
std::string BallMenuOnline::uniformTexture(bool redSet, int n) const {
  const Customization* c = Picker();
  if (!c) return {};
  const auto& set = redSet ? c->Red_formalar : c->Blue_formalar;
  if (n < 0 || static_cast<std::size_t>(n) >= set.size()) return {};
  return set[static_cast<std::size_t>(n)];
}

// Player 1 reads the first list and any other number the second. -1 stands for no picker or no
// such candidate, so callers must test for it before using the result as an index.
int BallMenuOnline::opponentForm(int player, int candidate) const {
  const Customization* c = Picker();
  if (!c) return -1;
  const auto& forms = player == 1 ? c->oppFoundedForms1 : c->oppFoundedForms2;
  if (candidate < 0 || static_cast<std::size_t>(candidate) >= forms.size()) return -1;
  return forms[static_cast<std::size_t>(candidate)];
}

void BallMenuOnline::showGold(int gold) { ballgame::ShowGold(ms_, gold); }

// ---- MainScript's side ----

void MainScript::menuStart() {
  online::ApiClass_* client = engine::FindComponent<online::ApiClass_>("Online Root");
  if (!client) engine::log().info("ball game: no \"Online Root\" in the scene; the online mode is off");
  // Built even without a client, so that the forwarded operations below still find a screens
  // object.
  online_ = std::make_shared<BallMenuOnline>(*this, client);
  mpRoomEnterSpamFlag = multiRematchSpamFlag = true;
  netProblemDetectFlag = settingsOpenFlag = redCostimizeEnable = false;
  // The gold counters are written where the wallet changes; at the start they show what it holds.
  ballgame::ShowGold(*this, game::keys::kGold.get());
}

namespace {
// `operation` serves only the log line. Null means menuStart has not set up the online side yet,
// and callers then do nothing.
online::MainScriptOnline* Screens(MainScript& ms, const char* operation) {
  if (!ms.online_) {
    engine::log().error(std::string("ball game: the online screens are not set up; ") + operation + " is not run");
    return nullptr;
  }
  return &ms.online_->screens();
}
}  // namespace

// Defines a MainScript method that calls the method of the same name on the online screens; #op
// turns that name into the text for the log. It fits only operations without arguments.
#define BALL_ONLINE_FORWARD(op) \
  void MainScript::op() {       \
    if (auto* s = Screens(*this, #op)) s->op(); \
  }
BALL_ONLINE_FORWARD(serverErrorOccurredFirstIn)
BALL_ONLINE_FORWARD(serverErrorOccurredFirstOut)
BALL_ONLINE_FORWARD(netProblemMenuIn)
BALL_ONLINE_FORWARD(netProblemMenuOut)
BALL_ONLINE_FORWARD(netProblemBackButton)
BALL_ONLINE_FORWARD(openRoomsButtonIn)
BALL_ONLINE_FORWARD(openRoomsButtonOut)
BALL_ONLINE_FORWARD(openRoomsButtonOutMulti)
BALL_ONLINE_FORWARD(leaderBoardFullMenuIn)
BALL_ONLINE_FORWARD(leaderBoardFullMenuOut)
BALL_ONLINE_FORWARD(quitInMultiplayerGame)
BALL_ONLINE_FORWARD(MultiGoNextMatch)
BALL_ONLINE_FORWARD(MultiEnds_OutFunction)
BALL_ONLINE_FORWARD(RematchRequestMenuIn)
BALL_ONLINE_FORWARD(RematchRequestMenuOut)
#undef BALL_ONLINE_FORWARD

void MainScript::MultiEnds_InFunction(int winnerTeam) {
  // Written out by hand because it passes an argument, which the macro cannot do.
  if (auto* s = Screens(*this, "MultiEnds_InFunction")) s->MultiEnds_InFunction(winnerTeam);
}

}  // namespace game
