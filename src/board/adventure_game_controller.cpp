/*
 * Runs a board round as a chain of callbacks over the static state in AdventureGameData. Start
 * either opens a new game, where the start rolls fix playerSort before the chest tour leads to
 * startGame, or pays out a minigame's finishing order and shows the results first. From there
 * beginTurn, startPlayerSequence and activatePlayer carry a turn from banner to roll to walk, and
 * tile events end it. nextPlayersTurn moves on until playerSort is used up, then asks for a
 * minigame. playerIndex is a position in playerSort, while the state arrays go by the pawn's own
 * player index.
 */
#include "board/adventure_game_controller.h"

#include <string>

#include "board/adventure_camera_controller.h"
#include "board/adventure_player_controller.h"
#include "board/bot_controller.h"
#include "board/dice_controller.h"
#include "board/pathway_controller.h"
#include "board/ui_controller.h"
#include "core/feedback.h"
#include "core/store_keys.h"
#include "minigames/steal/steal_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdventureGameController);

namespace {
constexpr std::string_view kBoardScene = "PartyAdventure";
}  // namespace

void AdventureGameController::Describe(engine::Describer<AdventureGameController>& d) {
  using A = AdventureGameController;
  d.field("_diceController", &A::_diceController)
      .field("_pathwayController", &A::_pathwayController)
      .field("_UIController", &A::_UIController)
      .field("_cameraController", &A::_cameraController)
      .field("_botController", &A::_botController)
      .field("_playerControllers", &A::_playerControllers)
      .field("chests", &A::chests)
      .field("spawnPoints", &A::spawnPoints)
      .field("blueSpawnPoint", &A::blueSpawnPoint)
      .field("redSpawnPoint", &A::redSpawnPoint)
      .field("yellowSpawnPoint", &A::yellowSpawnPoint)
      .field("greenSpawnPoint", &A::greenSpawnPoint)
      .field("playerIndex", &A::playerIndex)
      .field("customAudioSource", &A::customAudioSource)
      .field("defaultTime", &A::defaultTime)
      .method("playDiceSound", &A::playDiceSound)
      .method("playTileTakeSound", &A::playTileTakeSound)
      .method("playDeadSound", &A::playDeadSound)
      .method("playplus3KeysSound", &A::playplus3KeysSound)
      .method("playplusThrophySoundSound", &A::playplusThrophySoundSound)
      .method("playnextTurnSound", &A::playnextTurnSound)
      .method("playCrowdPleasureSound", &A::playCrowdPleasureSound)
      .method("playEndGameSound", &A::playEndGameSound)
      .method("playTileChangeSound", &A::playTileChangeSound)
      .method("gameStartSequence", &A::gameStartSequence)
      .method("startSequenceEnd", &A::startSequenceEnd)
      .method("startGame", &A::startGame)
      .method("startPlayerSequence", &A::startPlayerSequence)
      .method("activatePlayer", &A::activatePlayer)
      .method("nextPlayersTurn", &A::nextPlayersTurn)
      .method("gameWin", &A::gameWin)
      .method("startMinigame", &A::startMinigame)
      .method("startMinigameNum", &A::startMinigameNum)
      .method("saveData", &A::saveData)
      .method("leaveBoard", &A::leaveBoard)
      .order(-10);  // before the match controller, which reads "gameType" when it wakes
}

std::vector<engine::Color> AdventureGameController::PlayerColors() {
  // The order matters: initializeSystems gives entry i to the pawn in slot i of
  // _playerControllers.
  return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f},
          {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}};
}

waitCallback AdventureGameController::bind(void (AdventureGameController::*method)()) {
  // Holds a Ref instead of a bare this and resolves it at call time, since a panel, a die or a
  // routine may run the callback much later.
  return [self = engine::Ref<AdventureGameController>(this), method] {
    if (AdventureGameController* c = self.get()) (c->*method)();
  };
}

// ---- sounds ----

void AdventureGameController::playClip(const engine::AudioClip& clip, float volume) {
  // The setting is read at each call, so a change counts from the next sound. With effects off, a
  // missing audio source is not logged either.
  if (!SoundEffectsOn()) return;
  if (engine::AudioSource* s = customAudioSource.get())
    s->PlayOneShot(clip, volume);
  else
    engine::log().error("board: no customAudioSource to play \"" + clip.name + "\"");
}

void AdventureGameController::playDiceSound() { playClip(diceSound, 1.0f); }
// The argument is ignored; this sound has a fixed volume of 0.5.
void AdventureGameController::playTileTakeSound(int) { playClip(tileTakeSound, 0.5f); }
// vol becomes the volume unscaled, so 1 means 1.0 and nothing between 0 and 1 can be asked for.
void AdventureGameController::playDeadSound(int vol) { playClip(deadSound, static_cast<float>(vol)); }
void AdventureGameController::playplus3KeysSound(int vol) { playClip(plus3KeysSound, static_cast<float>(vol)); }
void AdventureGameController::playplusThrophySoundSound(int vol) { playClip(plusThrophySound, static_cast<float>(vol)); }
void AdventureGameController::playnextTurnSound(int vol) {
  // The draw below needs at least one clip. Its upper bound is exclusive: with 3 clips it gives 0,
  // 1 or 2.
  if (nextTurnSound.empty()) {
    engine::log().error("board: no next-turn sounds");
    return;
  }
  const int i = random().range(0, static_cast<int>(nextTurnSound.size()));
  playClip(nextTurnSound[static_cast<std::size_t>(i)], static_cast<float>(vol));
}
void AdventureGameController::playCrowdPleasureSound(int vol) { playClip(crowdPleasureSound, static_cast<float>(vol)); }
void AdventureGameController::playEndGameSound(int vol) {
  // vol applies only to the end-of-game clip; the crowd is played at full volume whatever the
  // caller passes.
  playClip(crowdPleasureSound, 1.0f);
  playClip(endGameSound, static_cast<float>(vol));
}
void AdventureGameController::playTileChangeSound() { playClip(tileChangeSound, 1.0f); }

// ---- queries ----

AdventurePlayerController* AdventureGameController::pawnOf(int index) {
  // An index out of range and an empty slot both end as nullptr, so callers have just the pointer
  // to test.
  AdventurePlayerController* p = index >= 0 && static_cast<std::size_t>(index) < _playerControllers.size()
                                     ? _playerControllers[static_cast<std::size_t>(index)].get()
                                     : nullptr;
  if (!p) engine::log().error("board: no pawn for player index " + std::to_string(index));
  return p;
}

AdventurePlayerController* AdventureGameController::currentPawn() {
  // Looks in playerSort, not in _playerControllers, because playerIndex counts turns. With the
  // order {2, 0, 1}, position 0 is the pawn with player index 2.
  AdventurePlayerController* p = playerIndex >= 0 && static_cast<std::size_t>(playerIndex) < playerSort.size()
                                     ? playerSort[static_cast<std::size_t>(playerIndex)].get()
                                     : nullptr;
  if (!p) engine::log().error("board: no pawn at turn position " + std::to_string(playerIndex));
  return p;
}

int AdventureGameController::currentIndex() {
  // Turns the turn position into the player index; callers have to test for -1 before they use it
  // as an array index.
  AdventurePlayerController* p = currentPawn();
  return p ? p->getPlayerIndex() : -1;
}

// ---- the start ----

void AdventureGameController::checkRecord() {
  if (!AdventureGameData::ready()) {
    const int count = keys::kPlayerCount.get();
    engine::log().error("board: no board game was set up before the board opened; a new one starts from \"playerCount\" " +
                        std::to_string(count));
    AdventureGameData::initialize(count);
  }
  PathwayController* board = _pathwayController.get();
  for (std::size_t i = 0; i < AdventureGameData::playerPathCodes.size(); ++i) {
    std::optional<pathCode>& code = AdventureGameData::playerPathCodes[i];
    // An empty code means a pawn without a tile yet and is left alone. A set code is dropped when
    // the board does not know it, and also when there is no board to ask.
    if (!code || (board && board->findMapTile(*code))) continue;
    engine::log().error("board: the stored tile " + code->text() + " of player index " + std::to_string(i) +
                        " names no tile of this board; the pawn starts at the start");
    code.reset();
  }
}

void AdventureGameController::Awake() {
  engine::Preferences& p = engine::prefs();
  if (keys::kGameType.view(p) == kBoardScene) return;
  engine::log().error("board: \"gameType\" is \"" + keys::kGameType.get(p) + "\" as the board opens; it is set to \"" +
                      std::string(kBoardScene) + "\"");
  keys::kGameType.set(std::string(kBoardScene), p);
}

void AdventureGameController::Start() {
  // Has to come first: it may initialise the record, and the lines below read playerCount and
  // isNewGame from it.
  checkRecord();
  const int count = AdventureGameData::playerCount;
  if (AdventureGameData::isNewGame) {
    playClip(crowdPleasureSound, 1.0f);
    if (UIController* ui = _UIController.get()) {
      ui->showStartPanel(bind(&AdventureGameController::gameStartSequence));
    } else {
      engine::log().error("board: no HUD (_UIController); the start panel is skipped");
      gameStartSequence();
    }
    // Cleared now so that the next load of this scene, after a minigame, takes the setupReturn
    // branch.
    AdventureGameData::isNewGame = false;
    playerSort.assign(static_cast<std::size_t>(count), nullptr);
    initializeSystems();
  } else {
    setupReturn();
  }
  // Replaces any value the scene gave the field. nextPlayersTurn uses it as the time scale.
  defaultTime = 1.25f;
}

void AdventureGameController::setupReturn() {
  const int count = AdventureGameData::playerCount;
  // The loops below index playerOrder up to count - 1 and pay each player once, so the list must
  // name every player exactly once. A rejected list is replaced by 0, 1, 2 and so on, which also
  // means that player 0 is then paid as first.
  if (!AdventureGameData::isCompleteOrder(AdventureGameData::playerOrder, count)) {
    std::string got;
    for (int p : AdventureGameData::playerOrder) got += (got.empty() ? "" : ", ") + std::to_string(p);
    engine::log().error("board: the finishing order {" + got + "} does not name each of the " + std::to_string(count) +
                        " players once; the order 0 to " + std::to_string(count - 1) + " is used");
    AdventureGameData::playerOrder.clear();
    for (int p = 0; p < count; ++p) AdventureGameData::playerOrder.push_back(p);
  }
  setupScene();
  playerSort.clear();
  for (int k = 0; k < count; ++k) {
    const int index = AdventureGameData::playerOrder[static_cast<std::size_t>(k)];
    // The finishing order becomes the turn order, so the winner of the minigame moves first in the
    // next round.
    playerSort.push_back(pawnOf(index));
  }
  const std::vector<int> gains = calculateKeys(playerSort);
  // gains is ordered by player index, not by place, so entry i belongs to playerKeys[i]. The
  // second bound covers a shorter key array.
  for (std::size_t i = 0; i < gains.size() && i < AdventureGameData::playerKeys.size(); ++i)
    AdventureGameData::playerKeys[i] += gains[i];
  if (UIController* ui = _UIController.get()) {
    ui->showResults(bind(&AdventureGameController::startGame), AdventureGameData::playerOrder, gains);
  } else {
    engine::log().error("board: no HUD (_UIController); the results are skipped");
    startGame();
  }
  initializeSystems();
  // All pawns are switched off here; activatePlayer later starts the one whose turn it is.
  for (const PawnRef& p : _playerControllers)
    if (AdventurePlayerController* pawn = p.get()) pawn->deactivePlayer();
}

void AdventureGameController::initializeSystems() {
  const int count = AdventureGameData::playerCount;
  // The pawn's own index decides, not its slot. With 2 players, the pawns with index 2 and 3 are
  // hidden.
  for (std::size_t i = 0; i < _playerControllers.size(); ++i)
    if (AdventurePlayerController* p = _playerControllers[i].get(); p && p->getPlayerIndex() >= count)
      if (StealController* c = p->character()) c->hideThisPlayerInPartyMode();
  // Walks are counted down in tileTrigger, which the tiles reach through this callback. The Ref
  // keeps a late tile event from calling a controller that is gone.
  if (PathwayController* board = _pathwayController.get())
    board->initialize([self = engine::Ref<AdventureGameController>(this)](MapTile& tile) {
      if (AdventureGameController* c = self.get()) c->tileTrigger(tile);
    });
  else
    engine::log().error("board: no pathways (_pathwayController); no tile will count");
  const std::vector<engine::Color> colours = PlayerColors();
  // Stops at the shorter of the two lists, so a pawn beyond the fourth gets no colour here.
  for (std::size_t i = 0; i < _playerControllers.size() && i < colours.size(); ++i)
    if (AdventurePlayerController* p = _playerControllers[i].get()) p->setColor(colours[i]);
  if (UIController* ui = _UIController.get()) ui->initialize(count, colours);
  if (DiceController* dice = _diceController.get())
    dice->initialize(AdventureGameData::hasBots, _botController.get(), colours, bind(&AdventureGameController::playDiceSound));
  else
    engine::log().error("board: no dice (_diceController)");
  if (BotController* bots = _botController.get()) bots->initialize(this);
}

void AdventureGameController::setupScene() {
  for (int i = 0; i < AdventureGameData::playerCount; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    // Without a stored tile the pawn stays where the scene puts it. That holds for a pawn that has
    // not finished a walk yet and for one whose code a kill tile has reset.
    if (ui >= AdventureGameData::playerPathCodes.size() || !AdventureGameData::playerPathCodes[ui]) continue;
    AdventurePlayerController* p = pawnOf(i);
    StealController* c = p ? p->character() : nullptr;
    // The stored coordinates are the tile's own position, so the pawn is set down 0.1 above it.
    if (c) c->teleportPlayer(AdventureGameData::playerCoords[ui] + engine::Vector3{0.0f, 0.1f, 0.0f});
  }
}

std::vector<int> AdventureGameController::calculateKeys(const std::vector<PawnRef>& _results) {
  static constexpr int kByPlace[4] = {10, 7, 4, 1};
  // The place picks the pay and the player index picks the slot. A finishing order of {2, 0, 3, 1}
  // gives gains of {7, 1, 10, 4}.
  std::vector<int> gains(_results.size(), 0);
  for (std::size_t k = 0; k < _results.size(); ++k) {
    AdventurePlayerController* p = _results[k].get();
    if (!p) continue;
    const int index = p->getPlayerIndex();
    // There is one slot per result, so a larger index has nowhere to go. That pawn goes unpaid,
    // but k still moves on, so those after it keep the pay of their own place.
    if (index < 0 || static_cast<std::size_t>(index) >= gains.size()) {
      engine::log().error("board: the pawn of player number " + std::to_string(p->playerNumber) +
                          " is not one of the " + std::to_string(gains.size()) + " players paid");
      continue;
    }
    // The cap at 3 keeps k inside the table; a place beyond the fourth would also earn 1.
    gains[static_cast<std::size_t>(index)] = kByPlace[std::min<std::size_t>(k, 3)];
  }
  return gains;
}

void AdventureGameController::sortPlayers(std::vector<int>& _data, int playerCount) {
  // Orders pawns by falling roll and uses up its input: each pass takes the highest value left and
  // sets it to 0. Rolls of {3, 6, 6, 2} give the order 1, 2, 0, 3, since the strict comparison
  // lets the lower index win a tie.
  playerSort.assign(static_cast<std::size_t>(std::max(0, playerCount)), nullptr);
  for (int k = 0; k < playerCount; ++k) {
    int picked = -1;
    int best = 0;
    std::size_t from = 0;
    // The first pass starts from entry 0 whatever its value, so it finds a pick even if no roll is
    // above 0. Later passes need a value above 0.
    if (k == 0 && !_data.empty()) {
      picked = 0;
      best = _data[0];
      from = 1;
    }
    for (std::size_t j = from; j < _data.size(); ++j)
      if (_data[j] > best) {
        best = _data[j];
        picked = static_cast<int>(j);
      }
    // A taken entry is 0, so finding nothing above 0 means the rolls are used up. The remaining
    // positions stay null, and currentPawn logs them when their turn comes.
    if (picked < 0) {
      engine::log().error("board: the start roll has no value left for turn position " + std::to_string(k));
      break;
    }
    playerSort[static_cast<std::size_t>(k)] = pawnOf(picked);
    _data[static_cast<std::size_t>(picked)] = 0;
  }
}

void AdventureGameController::gameStartSequence() {
  // The screen stays dark through the shared roll, and startSequenceEnd lifts it. Without dice the
  // next step is called directly, so the chain does not stop here.
  if (UIController* ui = _UIController.get())
    if (engine::GameObject* dark = ui->darken.get()) dark->SetActive(true);
  if (DiceController* dice = _diceController.get())
    dice->rollDicesSimultaneously(AdventureGameData::playerCount, bind(&AdventureGameController::startSequenceEnd));
  else
    startSequenceEnd();
}

void AdventureGameController::startSequenceEnd() {
  if (UIController* ui = _UIController.get())
    if (engine::GameObject* dark = ui->darken.get()) dark->SetActive(false);
  // The order must stand before startGame runs, because its first turn looks up playerSort[0].
  sortPlayers(AdventureGameData::diceDatas, AdventureGameData::playerCount);
  if (AdventureCameraController* cam = _cameraController.get()) {
    StartCoroutine(cam->showChests(chests, bind(&AdventureGameController::startGame)));
  } else {
    engine::log().error("board: no camera (_cameraController); the chest tour is skipped");
    startGame();
  }
}

void AdventureGameController::followCurrent() {
  // The camera follows the character's Root, not the pawn component's own object. If the pawn, its
  // character or the camera is missing, the camera's target stays as it was.
  AdventurePlayerController* p = currentPawn();
  StealController* c = p ? p->character() : nullptr;
  if (AdventureCameraController* cam = _cameraController.get(); cam && c) cam->followCharacter(c->Root.get());
}

void AdventureGameController::beginTurn() {
  const int index = currentIndex();
  if (index < 0) return;
  if (UIController* ui = _UIController.get()) ui->showPlayerTurn(index, bind(&AdventureGameController::startPlayerSequence));
  // The stored code goes over as an optional, which is empty while the pawn has no tile.
  if (PathwayController* board = _pathwayController.get())
    board->lockTiles(AdventureGameData::playerPathCodes[static_cast<std::size_t>(index)]);
  followCurrent();
}

void AdventureGameController::startGame() {
  if (UIController* ui = _UIController.get())
    if (engine::GameObject* dark = ui->darken.get()) dark->SetActive(false);
  // A new game comes here after the chest tour and a continued one after the results, so each
  // round begins at position 0.
  playerIndex = 0;
  beginTurn();
}

void AdventureGameController::startPlayerSequence() {
  // Also the way to a second roll: the doubleRoll tile returns here with playerIndex unchanged, so
  // the same pawn rolls and walks again.
  const int index = currentIndex();
  if (index < 0) return;
  if (UIController* ui = _UIController.get())
    if (engine::GameObject* dark = ui->darken.get()) dark->SetActive(true);
  if (DiceController* dice = _diceController.get())
    dice->rollDices(index, bind(&AdventureGameController::activatePlayer));
  else
    activatePlayer();
}

void AdventureGameController::activatePlayer() {
  AdventurePlayerController* p = currentPawn();
  if (!p) return;
  const int index = p->getPlayerIndex();
  const auto ui = static_cast<std::size_t>(index);
  playnextTurnSound(1);
  // Without a stored roll for this index the pawn moves one tile, so the turn can still end.
  const int roll = ui < AdventureGameData::diceDatas.size() ? AdventureGameData::diceDatas[ui] : 1;
  if (UIController* hud = _UIController.get()) {
    hud->updateMove(index, roll);
    if (engine::GameObject* dark = hud->darken.get()) dark->SetActive(false);
  }
  // Both values have to be set before the pawn or bot is released below: tileTrigger refuses tiles
  // while walking_ is false and counts moveCount down.
  p->moveCount = roll;
  walking_ = true;
  // In a game with bots, player number 1 is played by hand and the others are walked by the bot
  // controller. tileTrigger makes the same test to switch off what is switched on here, so the two
  // must change together.
  if (AdventureGameData::hasBots && p->playerNumber != 1) {
    if (BotController* bots = _botController.get())
      bots->moveBot(AdventureGameData::playerPathCodes[ui], index);
    else
      engine::log().error("board: no bot controller (_botController) to walk a bot");
    p->activateBot();
  } else {
    p->activatePlayer();
  }
}

void AdventureGameController::nextPlayersTurn() {
  // Set at each hand-over, so a time scale changed during a walk does not carry over into the next
  // turn.
  engine::time().setTimeScale(defaultTime);
  ++playerIndex;
  // With four pawns the fourth call raises playerIndex to 4, which ends the round.
  if (static_cast<std::size_t>(playerIndex) >= playerSort.size()) {
    if (UIController* ui = _UIController.get())
      ui->minigameUI(bind(&AdventureGameController::startMinigame));
    else
      startMinigame();
    return;
  }
  beginTurn();
}

void AdventureGameController::Update() {
  // The flag is tested first, so the Back key does nothing here while the game is still being
  // played.
  if (gameWon_ && engine::input().getKeyDown(engine::kBackKey)) leaveBoard();
}

}  // namespace game
