// What the online mode needs of the ball game's match scene, as one narrow port.
//
// The online code (the game-server client, its screens, the watch) reaches the match controller
// "MainObj" (`MainScript`), the menu (`MainMenuScript`), the uniform picker (`Customization`) and
// the sound player only through this port, so it can be tested on its own and wired to the real
// scene in one place. Operations are named as the scene's components name them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game::online {

class BallGamePort {
 public:
  virtual ~BallGamePort() = default;

  // An operation of `MainScript` on "MainObj" by name ("serverErrorOccurredFirstIn",
  // "insuffGoldOpen", "returnMenuinGame", "netProblemMenuIn", "multiplayer_blue_onebuttonIn"...).
  virtual void mainScript(std::string_view operation) = 0;
  // An operation of `MainMenuScript` ("onePlayergo", "onePlayerMatchStart", "fadeOutMainButtons").
  virtual void mainMenu(std::string_view operation) = 0;
  virtual void arrowActivatorTrig(int team) = 0;
  // `Customization.successcloseCustomize` and the endless switch-off of the settings panel.
  virtual void customization(std::string_view operation) = 0;
  // The sound player's clips ("coin_spending", "playMultiClick", "PlayClick").
  virtual void sound(std::string_view operation) = 0;

  // Flags of `MainScript` by their field names ("escCanClickable", "mpRoomEnterSpamFlag",
  // "canGoal", "dailyRewardOpenFlag", "multiRematchSpamFlag", "endlessMode", "oneButtonMode"...).
  virtual bool flag(std::string_view name) const = 0;
  virtual void setFlag(std::string_view name, bool on) = 0;
  // `MainScript.blueTeamScore` / `redTeamScore`.
  virtual int teamScore(bool blue) const = 0;
  // An object field of `MainScript` by name ("MultiEndGamePanel", "OnlinePanel",
  // "MultiRematchRequestPanel", "firstRegisterScreenPanel", "areyousureexitPanelObj"), or null.
  virtual engine::GameObject* object(std::string_view field) = 0;
  virtual std::vector<engine::GameObject*> dummiesForMPEnd() = 0;

  // Whether the scene has uniform sets at all (without them the figures keep what they wear; the
  // port says so once).
  virtual bool hasUniforms() const { return true; }
  // The texture name of uniform `n` of the red or the blue set; "" when there is none.
  virtual std::string uniformTexture(bool redSet, int n) const = 0;
  // Entry `candidate` of `oppFoundedForms1` (player 1) or `oppFoundedForms2` (player 2); -1 when
  // there is none.
  virtual int opponentForm(int player, int candidate) const = 0;
  // Writes the balance into the gold counters (`Customization.goldBarLabels`).
  virtual void showGold(int gold) = 0;
};

// A port that finds nothing: every call logs once that the scene has no ball-game match.
class NoBallGamePort final : public BallGamePort {
 public:
  void mainScript(std::string_view op) override { missing(op); }
  void mainMenu(std::string_view op) override { missing(op); }
  void arrowActivatorTrig(int) override { missing("arrowActivatorTrig"); }
  void customization(std::string_view op) override { missing(op); }
  void sound(std::string_view) override {}
  bool flag(std::string_view) const override { return false; }
  void setFlag(std::string_view, bool) override {}
  int teamScore(bool) const override { return 0; }
  engine::GameObject* object(std::string_view) override { return nullptr; }
  std::vector<engine::GameObject*> dummiesForMPEnd() override { return {}; }
  std::string uniformTexture(bool, int) const override { return {}; }
  int opponentForm(int, int) const override { return -1; }
  void showGold(int) override {}

 private:
  void missing(std::string_view op) {
    if (logged_) return;
    logged_ = true;
    engine::log().error("online: no ball-game match is wired to the client (" + std::string(op) + " not run)");
  }
  bool logged_ = false;
};

}  // namespace game::online
