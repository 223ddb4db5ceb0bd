/*
 * Polls the engine after a frame and prints a line when the scene load count changes or a match
 * result appears. The closing gold line needs at least one earlier poll, which takes the starting
 * amount.
 */
#include "app/account.h"

#include <ostream>

#include "core/wallet.h"
#include "match/game_controller.h"

namespace app {

void RunAccount::afterFrame() {
  auto& scenes = engine_.scenes();
  if (!startGoldRead_) {
    startGold_ = game::keys::kGold.get(engine_.prefs());
    startGoldRead_ = true;
  }
  // Compares load counts, not names, so the same scene loaded again is announced again.
  if (scenes.loadCount() != loads_) {
    loads_ = scenes.loadCount();
    scene_ = scenes.activeSceneName();
    resultTold_ = false;
    out_ << "scene " << scene_ << '\n';
  }
  if (resultTold_) return;
  engine::GameObject* host = engine_.world().find("_Scene");
  const auto* controller = host ? host->GetComponent<game::GameController>() : nullptr;
  if (!controller || controller->matchResult().empty()) return;
  resultTold_ = true;
  const std::string& winner = controller->matchResult();
  out_ << scene_ << ": " << (winner == "Draw" ? std::string("a draw") : winner + " wins") << '\n';
}

void RunAccount::finish() {
  const int gold = game::keys::kGold.get(engine_.prefs());
  out_ << "gold " << startGold_ << " -> " << gold << '\n';
}

}  // namespace app
