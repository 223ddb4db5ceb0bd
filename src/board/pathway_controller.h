// The board's pathways and tiles. The board is a loop of pathways; a pathway is one straight list
// of tiles or a fork into two alternative lists. Each tile knows its address (pathCode), reports
// when the walking pawn enters it, and closes behind the pawn once the pawn has left it; before
// every turn the board closes the tiles behind the pawn to move (lockTiles).
//
// A tile has two trigger volumes, both reacting only to colliders tagged "Trigger" (the walking
// pawn's trigger): its detector child (MapTileEventTrigger), whose entry fires the tile, and its own
// volume, whose exit locks it. Its lockingCollider is a solid box switched on while it is locked.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/adventure_game_data.h"
#include "platform/collider.h"
#include "platform/engine.h"

namespace game {

class MapTile;

class MapTileEventTrigger : public engine::Component {
  ENGINE_COMPONENT(MapTileEventTrigger)
 public:
  waitCallback triggerEvent;
  bool isTriggered = false;

  void initialize(waitCallback _callback);
  void reset();
  void makeUninteractable();
  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Describer<MapTileEventTrigger>& d) {
    d.field("isTriggered", &MapTileEventTrigger::isTriggered)
        .method("reset", &MapTileEventTrigger::reset)
        .method("makeUninteractable", &MapTileEventTrigger::makeUninteractable);
  }
};

class AdventurePlayerController;

class MapTile : public engine::Component {
  ENGINE_COMPONENT(MapTile)
 public:
  TileType tileType = TileType::standart;  // described as "type" (type() is the component's class)
  engine::Ref<engine::Collider> lockingCollider;
  engine::Ref<MapTileEventTrigger> TriggerScript;
  pathCode tileCode;
  tileTrigger triggerCallback;
  bool isFirst = false;
  engine::Ref<engine::GameObject> lastCollider;
  bool isTriggered = false;

  void initialize(pathCode _code, tileTrigger _callback);
  TileType GetTileType() const { return tileType; }
  void lockTile();
  void unlockTile();
  void makeUninteractable();
  void triggerEvent();
  void triggerEvent(AdventurePlayerController* _playerController);  // no effect
  void OnTriggerExit(engine::Collider& other) override;

  static void Describe(engine::Describer<MapTile>& d);

 private:
  void logOnce(const char* what, const std::string& line);
  unsigned logged_ = 0;
};

class Pathway : public engine::Component {
  ENGINE_COMPONENT(Pathway)
 public:
  using TileList = std::vector<engine::Ref<MapTile>>;
  bool HaveFork = false;
  TileList forkOne;   // forkID 1
  TileList forkTwo;   // forkID 2
  TileList tileList;  // forkID 0
  int pathwayIndex = 0;

  void init(tileTrigger _triggerCallback);
  // The tile list of a fork ID as the board reads it: on a fork, forkOne for 1 and forkTwo for
  // any other value; on a straight pathway, tileList.
  TileList& listOf(int forkID);
  // The fork IDs the pathway uses (1 and 2 on a fork, 0 on a straight pathway) and their lists.
  std::vector<int> forkIDs() const;
  std::vector<TileList*> usedLists();

  static void Describe(engine::Describer<Pathway>& d) {
    d.field("HaveFork", &Pathway::HaveFork)
        .field("forkOne", &Pathway::forkOne)
        .field("forkTwo", &Pathway::forkTwo)
        .field("tileList", &Pathway::tileList)
        .field("pathwayIndex", &Pathway::pathwayIndex);
  }
};

class PathwayController : public engine::Component {
  ENGINE_COMPONENT(PathwayController)
 public:
  std::vector<engine::Ref<Pathway>> pathList;
  engine::Ref<engine::GameObject> reverseLock;

  void initialize(tileTrigger _triggerCallback);
  // The code of the last tile of the last pathway; nullopt (logged) when the board has none.
  std::optional<pathCode> getLast();
  std::optional<pathCode> findLast();  // the same without the log line
  // The tile a code names; nullptr (logged) when it names none.
  MapTile* getMapTile(const pathCode& _pathCode);
  // The same without the log line: does a stored code name a tile of this board?
  MapTile* findMapTile(const pathCode& _pathCode);
  void unlockTiles();
  void unlockFirsts();
  // Before a turn: the whole board opened, then the tiles behind the pawn's stop closed and the stop
  // made uninteractable; a stop on the very last tile leaves the first two pathways open.
  void lockTiles(const std::optional<pathCode>& _lockingTile);

  static void Describe(engine::Describer<PathwayController>& d) {
    d.field("pathList", &PathwayController::pathList)
        .field("reverseLock", &PathwayController::reverseLock)
        .method("unlockTiles", &PathwayController::unlockTiles)
        .method("unlockFirsts", &PathwayController::unlockFirsts);
  }

 private:
  // Every tile of pathway i (both branches of a fork, or its list) gets `fn`.
  template <class F>
  void forEachTile(std::size_t i, F fn);
  Pathway* pathway(std::size_t i);
};

}  // namespace game
