// The board controller's tile actions, the win and the minigame hand-off.
#include <string>

#include "board/adventure_game_controller.h"
#include "board/adventure_player_controller.h"
#include "board/bot_controller.h"
#include "board/pathway_controller.h"
#include "board/ui_controller.h"
#include "match/game_controller.h"
#include "minigames/steal/steal_controller.h"

namespace game {

// Counts one step of the current pawn's walk per event. On the last step it ends the walk, stores
// the pawn's place, applies the tile's effect and chooses what follows. After a roll of 3, two
// tiles only lower the count and the third one acts.
void AdventureGameController::tileTrigger(MapTile& _tile) {
  AdventurePlayerController* p = currentPawn();
  // An event outside a walk must not count, or it could start a second chain of turns beside the
  // pending one.
  if (!p || !walking_) {
    engine::log().error("board: the tile " + _tile.tileCode.text() + " fired with no pawn walking");
    return;
  }
  const int index = p->getPlayerIndex();
  const auto ui = static_cast<std::size_t>(index);
  playTileChangeSound();
  PathwayController* board = _pathwayController.get();
  // getLast may be empty, so it is tested before the comparison. This runs ahead of the early
  // return below, so passing over the tile is enough; the walk need not end on it.
  if (board)
    if (std::optional<pathCode> last = board->getLast(); last && *last == _tile.tileCode) board->unlockFirsts();
  p->reduceMoveCount();
  UIController* hud = _UIController.get();
  if (hud) hud->updateMove(index, p->moveCount);
  if (p->moveCount > 0) return;

  // Cleared before the effect, so further tile events are refused until activatePlayer starts the
  // next walk.
  walking_ = false;
  if (AdventureGameData::hasBots && p->playerNumber != 1) {
    p->deactivateBot();
    if (BotController* bots = _botController.get()) bots->disableBot(index);
  } else {
    p->deactivePlayer();
  }
  if (ui >= AdventureGameData::playerPathCodes.size()) {
    engine::log().error("board: player index " + std::to_string(index) + " has no place in the board state");
    return;
  }
  // Kept in the static record, from which setupScene puts the pawn back after the minigame.
  AdventureGameData::playerPathCodes[ui] = _tile.tileCode;
  AdventureGameData::playerCoords[ui] = _tile.transform()->position();

  int& keys = AdventureGameData::playerKeys[ui];
  // Hands the next step to the reward panel, or takes it at once without a HUD, so the turn goes
  // on either way. It captures locals by reference and must not outlive this call.
  auto reward = [&](TileType type, void (AdventureGameController::*then)()) {
    if (hud)
      hud->showReward(type, bind(then));
    else
      (this->*then)();
  };
  switch (_tile.GetTileType()) {
    case TileType::key:
      keys += kKeyTileKeys;
      playClip(plus3KeysSound, 1.0f);
      reward(TileType::key, &AdventureGameController::nextPlayersTurn);
      break;
    case TileType::trophy:
      // 30 keys are not enough; 31 buy the trophy and leave 1.
      if (keys > kTrophyPrice) {
        keys -= kTrophyPrice;
        AdventureGameData::playerTropies[ui] += 1;
        playClip(plusThrophySound, 1.0f);
        reward(TileType::trophy, &AdventureGameController::gameWin);
      } else {
        engine::log().info("not enough keys for the trophy at " + _tile.tileCode.text());
        if (hud)
          hud->sufficientKey(bind(&AdventureGameController::nextPlayersTurn));
        else
          nextPlayersTurn();
      }
      break;
    case TileType::doubleRoll: reward(TileType::doubleRoll, &AdventureGameController::startPlayerSequence); break;
    case TileType::kill:
      if (StealController* c = p->character()) c->PlayerDead("partyMode");
      // Takes back the code stored above. playerCoords may keep its value, as setupScene reads it
      // only where a code is set.
      AdventureGameData::playerPathCodes[ui].reset();
      playClip(deadSound, 1.0f);
      reward(TileType::kill, &AdventureGameController::nextPlayersTurn);
      break;
    default:
      // No panel is shown for these tiles, so a pause of one second takes its place; the null
      // means there is no object to switch off afterwards.
      StartCoroutine(waitThenContinue(1.0f, bind(&AdventureGameController::nextPlayersTurn), nullptr));
      break;
  }
  // The pawn's block shows its keys and trophies as the tile left them (the winner banner of a
  // trophy stands over it).
  if (hud) hud->updateMove(index, p->moveCount);
}

engine::Routine AdventureGameController::waitThenContinue(float _waitFor, waitCallback _callback, ObjectRef _turnOff) {
  co_await engine::WaitForSeconds(_waitFor);
  if (engine::GameObject* o = _turnOff.get()) o->SetActive(false);
  if (_callback) _callback();
}

void AdventureGameController::gameWin() {
  playEndGameSound(1);
  const int index = currentIndex();
  // Opens the way for leaveBoard. No next step is bound here, so no further turn follows.
  gameWon_ = true;
  if (UIController* hud = _UIController.get(); hud && index >= 0) hud->showWinner(index);
}

void AdventureGameController::leaveBoard() {
  if (!gameWon_) return;
  engine::log().info("board: the game is won; back to the menu");
  engine::scenes().loadScene(0);
}

void AdventureGameController::startMinigame() {
  engine::log().info("Move To Minigame");
  // Started by name, so the string has to match the one registered in Describe.
  StartCoroutine("startMinigameNum");
}

int AdventureGameController::minigameIdFor(int drawn) {
  if (engine::SceneList::find(drawn)) return drawn;
  // Gathers the scenes that exist before drawing, so a single draw is enough.
  std::vector<int> present;
  for (int id = kFirstMinigameId; id <= kLastMinigameId; ++id)
    if (engine::SceneList::find(id)) present.push_back(id);
  if (present.empty()) {
    engine::log().error("board: no minigame scene 1 to 30 is in the build; back to the menu");
    return 0;
  }
  const int id = present[static_cast<std::size_t>(random().range(0, static_cast<int>(present.size())))];
  engine::log().error("board: the minigame scene " + std::to_string(drawn) + " is not in the build; scene " +
                      std::to_string(id) + " is played instead");
  return id;
}

engine::Routine AdventureGameController::startMinigameNum() {
  // The upper bound is exclusive, so the + 1 keeps id 30 in the draw.
  const int nextGameId = minigameIdFor(random().range(kFirstMinigameId, kLastMinigameId + 1));
  // The next game type is set before the load, while this scene's match controller can still be
  // found.
  if (GameController* gc = engine::FindComponent<GameController>("_Scene"))
    gc->checkAndSetChampionShipNextStage(nextGameId);
  else
    engine::log().error("board: no match controller on \"_Scene\" to set the next game type");
  co_await engine::WaitForEndOfFrame();
  engine::scenes().loadScene(nextGameId);
  co_await engine::NextFrame();
}

}  // namespace game
