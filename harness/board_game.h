// A headless board game on the real scene "PartyAdventure": a fresh engine, the launch keys the
// menu writes, and a player for the human pawns that taps their dice and steers them with the
// pointer on their joystick towards the next tile of the loop.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/adventure_game_controller.h"
#include "core/adventure_game_data.h"
#include "board/adventure_player_controller.h"
#include "board/dice_controller.h"
#include "board/pathway_controller.h"
#include "minigames/touch_joystick.h"
#include "minigames/steal/steal_controller.h"
#include "platform/engine.h"
#include "platform/ui_rect.h"

namespace board_test {

class BoardGame {
 public:
  explicit BoardGame(std::uint64_t seed = 1) {
    engine::EngineOptions options;
    options.seed = seed;
    engine_ = std::make_unique<engine::Engine>(options);
  }
  engine::Engine& eng() { return *engine_; }

  // The menu's party launch for `players` (1: one human with three bots) and the board scene.
  bool launch(int players) {
    engine::Preferences& p = eng().prefs();
    p.setInt("partyMode", 1);
    p.setInt("playerCount", players);
    p.setString("gameType", "PartyAdventure");
    p.setString("localUsername_Player1", "Ada");
    p.setString("localUsername_Player2", "Bo");
    p.setString("localUsername_Player3", "Cy");
    p.setString("localUsername_Player4", "Di");
    p.setString("localBotname_Player1", "Alex");
    p.setString("localBotname_Player2", "Angel");
    p.setString("localBotname_Player3", "George");
    game::AdventureGameData::initialize(players);
    return reload();
  }
  bool reload() {
    if (!eng().scenes().loadNow("PartyAdventure")) return false;
    eng().runFrames(1);
    return board() != nullptr;
  }

  game::AdventureGameController* board() {
    refresh();
    return board_.get();
  }
  bool onBoard() { return eng().scenes().activeSceneName() == "PartyAdventure"; }

  // A human pawn whose turn it is: taps its die when shown, steers to the next tile while walking.
  void playHumans() {
    if (!onBoard()) return;
    game::AdventureGameController* b = board();
    if (!b) return;
    using game::AdventureGameData;
    game::DiceController* dice = b->_diceController.get();
    for (int i = 0; dice && i < AdventureGameData::playerCount; ++i) {
      if (AdventureGameData::hasBots && i > 0) break;
      for (auto* list : {&dice->playerDicesCorner, &dice->playerDicesCenter}) {
        game::Dice* d = static_cast<std::size_t>(i) < list->size() ? (*list)[static_cast<std::size_t>(i)].get() : nullptr;
        if (d && d->gameObject()->activeInHierarchy() && d->_animator && d->_animator->enabled() &&
            d->_animator->currentState() == "Idle" && tapDelay_++ % 30 == 29)
          tap(d->gameObject());
      }
    }
    steer();
  }

  // One frame, with the humans played. With `scriptLine` set, what the humans do goes out as the
  // script's lines, each of which runs a frame itself.
  void frame() {
    acted_ = false;
    playHumans();
    if (!scriptLine || !acted_) eng().runFrames(1);
  }

  int walks = 0;  // pointer walks begun
  // Where the humans' taps and pointer go: straight to the input (unset), or as script lines
  // ("tap NAME", "pointer down|move|up ID X Y") to a script runner on this engine.
  std::function<void(const std::string&)> scriptLine;

 private:
  void steer();
  // The scene's board controller and joysticks, found again after every scene load.
  void refresh() {
    if (seenLoads_ == eng().scenes().loadCount()) return;
    seenLoads_ = eng().scenes().loadCount();
    board_ = engine::FindComponent<game::AdventureGameController>("AdventureGame");
    for (int i = 0; i < 4; ++i)
      sticks_[static_cast<std::size_t>(i)] =
          engine::FindComponent<game::TouchJoystick>("Joystick_" + std::string(game::ColourOfSlot(i)));
  }
  std::unique_ptr<engine::Engine> engine_;
  int seenLoads_ = -1;
  engine::Ref<game::AdventureGameController> board_;
  std::array<engine::Ref<game::TouchJoystick>, 4> sticks_;
  int tapDelay_ = 0;
  int held_ = -1;  // the player index whose joystick the pointer holds
  bool acted_ = false;

  void tap(engine::GameObject* o) {
    acted_ = true;
    if (scriptLine) scriptLine("tap " + o->name());
    else eng().input().queueTap(o);
  }
  void pointer(int phase, engine::Vector2 at) {
    acted_ = true;
    static constexpr const char* kPhases[3] = {"down", "move", "up"};
    if (scriptLine)
      scriptLine(std::string("pointer ") + kPhases[phase] + " 7 " + std::to_string(at.x) + " " + std::to_string(at.y));
    else eng().input().queuePointer(phase, 7, at);
  }
};

}  // namespace board_test

namespace board_test {

inline void BoardGame::steer() {
  game::AdventureGameController* b = board();
  game::PathwayController* paths = b ? b->_pathwayController.get() : nullptr;
  game::AdventurePlayerController* pawn = nullptr;
  if (b && b->playerIndex >= 0 && static_cast<std::size_t>(b->playerIndex) < b->playerSort.size())
    pawn = b->playerSort[static_cast<std::size_t>(b->playerIndex)].get();
  const int index = pawn ? pawn->getPlayerIndex() : -1;
  const bool human = pawn && !(game::AdventureGameData::hasBots && index > 0);
  const bool walking = human && pawn->triggerCollider && pawn->triggerCollider->activeSelf() && pawn->moveCount > 0;
  auto joystickOf = [this](int i) -> game::TouchJoystick* {
    return i >= 0 && i < 4 ? sticks_[static_cast<std::size_t>(i)].get() : nullptr;
  };
  auto screen = [](game::TouchJoystick* j, engine::Vector2 local) {
    return engine::UiRect::WorldToScreenPoint(*j, j->transform()->TransformPoint({local.x, local.y, 0}));
  };
  if (!walking) {
    if (held_ >= 0)
      if (game::TouchJoystick* j = joystickOf(held_)) pointer(2, screen(j, {0, 0}));
    held_ = -1;
    return;
  }
  // The loop in walking order, over the first branch of the fork.
  std::vector<game::MapTile*> loop;
  int from = -1;
  const auto& code = game::AdventureGameData::playerPathCodes[static_cast<std::size_t>(index)];
  for (const auto& p : paths->pathList) {
    game::Pathway* w = p.get();
    const game::Pathway::TileList& list =
        w->HaveFork ? (code && code->listID == w->pathwayIndex && code->forkID == 2 ? w->forkTwo : w->forkOne) : w->tileList;
    for (const auto& t : list) {
      if (code && t->tileCode == *code) from = static_cast<int>(loop.size());
      loop.push_back(t.get());
    }
  }
  game::MapTile* target = nullptr;
  for (std::size_t k = 1; k <= loop.size(); ++k) {
    game::MapTile* t = loop[(static_cast<std::size_t>(from + static_cast<int>(k)) + loop.size()) % loop.size()];
    if (!t->isTriggered) {
      target = t;
      break;
    }
  }
  game::TouchJoystick* j = joystickOf(index);
  if (!target || !j) return;
  const engine::Vector3 at = pawn->transform()->position();
  const engine::Vector3 to = target->transform()->position();
  engine::Vector2 d{to.x - at.x, to.z - at.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length > 1e-4f) d = {d.x / length * 100.0f, d.y / length * 100.0f};
  if (held_ != index) {
    pointer(0, screen(j, {0, 0}));
    held_ = index;
    ++walks;
  }
  pointer(1, screen(j, d));
}

}  // namespace board_test
