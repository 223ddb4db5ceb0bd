// The ball game's scene as the online client's port: `MainScript`'s flags, panels and operations
// by their names, the menu, the uniform picker and the sound player, found at each use. MainScript
// keeps one from its scene start, wires it into the client on "Online Root" and unwires it when
// the scene goes, so a client kept across loads never reaches a dead scene.
#pragma once

#include <memory>

#include "ballgame/main_script.h"
#include "ballgame/online/api_class.h"
#include "ballgame/online/main_script_online.h"
#include "ballgame/online/tolvane_ads.h"

namespace game {

class BallMenuOnline final : public online::BallGamePort {
 public:
  BallMenuOnline(MainScript& ms, online::ApiClass_* client);
  ~BallMenuOnline() override;
  BallMenuOnline(const BallMenuOnline&) = delete;
  BallMenuOnline& operator=(const BallMenuOnline&) = delete;

  online::MainScriptOnline& screens() { return screens_; }
  // Empties the client's opponent lists (nothing without a client).
  void forgetOpponents();

  void mainScript(std::string_view operation) override;
  void mainMenu(std::string_view operation) override;
  void arrowActivatorTrig(int team) override;
  void customization(std::string_view operation) override;
  void sound(std::string_view operation) override;
  bool flag(std::string_view name) const override;
  void setFlag(std::string_view name, bool on) override;
  int teamScore(bool blue) const override;
  engine::GameObject* object(std::string_view field) override;
  std::vector<engine::GameObject*> dummiesForMPEnd() override;
  bool hasUniforms() const override;
  std::string uniformTexture(bool redSet, int n) const override;
  int opponentForm(int player, int candidate) const override;
  void showGold(int gold) override;

  // The flag field of `MainScript` named `name`, or null.
  static bool MainScript::*FlagField(std::string_view name);

 private:
  MainScript& ms_;
  engine::Ref<online::ApiClass_> client_;
  engine::Ref<online::tolvane_ads> promotion_;
  online::MainScriptOnline screens_;
  mutable bool pickerMissingLogged_ = false;
};

}  // namespace game
