// AdventureGameController: the one component that runs the board game in the scene
// "PartyAdventure". Every time the scene loads it starts a new game (after the menu's
// AdventureGameData::initialize) or the continuation after a minigame, sets up the pawns, tiles,
// HUD, dice and camera, decides the order of play and runs the turns of a round: turn banner, die,
// the pawn's walk, the action of the tile it stops on. After the last pawn it draws a minigame
// (ids 1 to 30) and loads its scene; the minigame's end writes the finishing order into the board
// state and loads the board again, which pays 10, 7, 4 and 1 keys by place. A trophy (30 keys, with
// more than 30 in hand) wins the game.
//
// The flow is a chain of continuations: every step hands its successor to the step that takes time
// (a HUD panel, a die, the camera's chest tour), so exactly one step is pending at a time.
//
// Files: adventure_game_controller.cpp (start, order and turns), adventure_game_tiles.cpp (tile
// actions, the win and the minigame hand-off).
#pragma once

#include <optional>
#include <vector>

#include "core/adventure_game_data.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace game {

class AdventureCameraController;
class AdventurePlayerController;
class BotController;
class DiceController;
class MapTile;
class PathwayController;
class UIController;

class AdventureGameController : public engine::Component {
  ENGINE_COMPONENT(AdventureGameController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using PawnRef = engine::Ref<AdventurePlayerController>;

  engine::Ref<DiceController> _diceController;
  engine::Ref<PathwayController> _pathwayController;
  engine::Ref<UIController> _UIController;
  engine::Ref<AdventureCameraController> _cameraController;
  engine::Ref<BotController> _botController;
  std::vector<PawnRef> _playerControllers;  // by player index; four in the scene
  std::vector<ObjectRef> chests;
  std::vector<ObjectRef> spawnPoints;
  ObjectRef blueSpawnPoint, redSpawnPoint, yellowSpawnPoint, greenSpawnPoint;
  std::vector<PawnRef> playerSort;
  int playerIndex = 0;
  engine::AudioClip diceSound, deadSound, plus3KeysSound, tileTakeSound, plusThrophySound, crowdPleasureSound;
  std::vector<engine::AudioClip> nextTurnSound;
  engine::AudioClip endGameSound, tileChangeSound;
  engine::Ref<engine::AudioSource> customAudioSource;
  float defaultTime = 1.25f;

  static constexpr int kKeyTileKeys = 3;
  static constexpr int kTrophyPrice = 30;
  static constexpr int kFirstMinigameId = 1;
  static constexpr int kLastMinigameId = 30;

  // The four player colours of the board, RGBA 0..1: Blue, Red, Green, Yellow.
  static std::vector<engine::Color> PlayerColors();

  // The scene's match controller sets itself up by "gameType" in its Start: a board opened with
  // another game type there (a stale key) is logged and the key set to "PartyAdventure" first.
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- sounds (each only while "effectToggleStatus" is 0) ----
  void playDiceSound();
  void playTileTakeSound(int vol);
  void playDeadSound(int vol);
  void playplus3KeysSound(int vol);
  void playplusThrophySoundSound(int vol);
  void playnextTurnSound(int vol);
  void playCrowdPleasureSound(int vol);
  void playEndGameSound(int vol);
  void playTileChangeSound();

  // ---- set-up, order and turns ----
  void initializeSystems();
  void setupScene();
  std::vector<int> calculateKeys(const std::vector<PawnRef>& _results);
  void sortPlayers(std::vector<int>& _data, int playerCount);
  void gameStartSequence();
  void startSequenceEnd();
  void startGame();
  void startPlayerSequence();
  void activatePlayer();
  void nextPlayersTurn();

  // ---- tiles, the win and the minigame ----
  void tileTrigger(MapTile& _tile);
  void gameWin();
  void startMinigame();
  engine::Routine startMinigameNum();
  engine::Routine waitThenContinue(float _waitFor, waitCallback _callback, ObjectRef _turnOff);
  void saveData() {}
  // The winner banner's control (and the Back key while it shows): back to the menu, scene 0.
  void leaveBoard();

  // ---- queries ----
  AdventurePlayerController* currentPawn();
  // The pawn of a player index, nullptr (logged) when the scene has none.
  AdventurePlayerController* pawnOf(int index);
  bool gameWon() const { return gameWon_; }
  // A game id 1..30 whose scene is in the build: the drawn one, or (logged) one of those present.
  int minigameIdFor(int drawn);

  static void Describe(engine::Describer<AdventureGameController>& d);

 private:
  // A continuation bound to a method of this controller (nothing happens once it is gone).
  waitCallback bind(void (AdventureGameController::*method)());
  void playClip(const engine::AudioClip& clip, float volume);
  // Mends a record the board cannot play from: no arrays (logged, initialised from "playerCount"),
  // stored codes naming no tile (logged, the pawn at the start).
  void checkRecord();
  void setupReturn();
  void followCurrent();
  // The turn of the pawn at playerIndex: its banner (then its roll), the tiles behind it closed,
  // the camera on it.
  void beginTurn();
  int currentIndex();

  bool gameWon_ = false;
  bool walking_ = false;
};

}  // namespace game
