/*
 * Gives the board's tiles their codes, turns a pawn's passage into callbacks and closes the tiles
 * behind it. PathwayController::initialize has to run first: it numbers the pathways, and through
 * them gives each tile its pathCode, the board's callback and a link from its detector. From then
 * on a detector entry runs the tile's triggerEvent, which marks the tile and calls the board, and
 * the pawn's exit locks the tile. lockTiles sets up the closed and open tiles in one go for a pawn
 * standing at a given code.
 */
#include "board/pathway_controller.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(MapTileEventTrigger);
ENGINE_REGISTER_COMPONENT(MapTile);
ENGINE_REGISTER_COMPONENT(Pathway);
ENGINE_REGISTER_COMPONENT(PathwayController);

namespace {
constexpr std::string_view kTriggerTag = "Trigger";
}  // namespace

// ---- the detector ----

void MapTileEventTrigger::initialize(waitCallback _callback) { triggerEvent = std::move(_callback); }
void MapTileEventTrigger::reset() { isTriggered = false; }
void MapTileEventTrigger::makeUninteractable() { isTriggered = true; }

void MapTileEventTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(kTriggerTag) || isTriggered) return;
  // Set before the callback runs, so the detector fires once and ignores further entries until
  // reset is called, even entries caused by the callback itself.
  isTriggered = true;
  if (triggerEvent) {
    // A copy: the tile's action may set up the detector anew.
    waitCallback callback = triggerEvent;
    callback();
  } else {
    engine::log().error("board tile detector " + describe() + ": fired with no tile to tell");
  }
}

// ---- the tile ----

void MapTile::Describe(engine::Describer<MapTile>& d) {
  d.field("type", &MapTile::tileType)
      .field("lockingCollider", &MapTile::lockingCollider)
      .field("TriggerScript", &MapTile::TriggerScript)
      .field("isFirst", &MapTile::isFirst)
      .field("lastCollider", &MapTile::lastCollider)
      .field("isTriggered", &MapTile::isTriggered)
      .method("lockTile", &MapTile::lockTile)
      .method("unlockTile", &MapTile::unlockTile)
      .method("makeUninteractable", &MapTile::makeUninteractable)
      .method("triggerEvent", static_cast<void (MapTile::*)()>(&MapTile::triggerEvent));
}

void MapTile::logOnce(const char* what, const std::string& line) {
  // The first letter of what picks the bit: "lock" gives 1, "detector" gives 2 and anything else
  // 4. A new kind starting with l or d would share a bit and could be silenced by the other.
  const unsigned bit = what[0] == 'l' ? 1u : what[0] == 'd' ? 2u : 4u;
  if (logged_ & bit) return;
  logged_ |= bit;
  engine::log().error(line);
}

void MapTile::initialize(pathCode _code, tileTrigger _callback) {
  tileCode = _code;
  triggerCallback = std::move(_callback);
  if (MapTileEventTrigger* detector = TriggerScript.get())
    detector->initialize([self = engine::Ref<MapTile>(this)] {
      if (MapTile* t = self.get()) t->triggerEvent();
    });
  else
    logOnce("detector", "board tile " + describe() + " " + tileCode.text() + ": no detector (TriggerScript); it never fires");
}

void MapTile::lockTile() {
  if (engine::Collider* c = lockingCollider.get())
    c->setEnabled(true);
  else
    logOnce("lock", "board tile " + describe() + ": no lockingCollider; it cannot be closed");
  // The tile's own flag is set, but the detector's is not; it is the enabled collider that closes
  // the tile.
  isTriggered = true;
}

void MapTile::unlockTile() {
  // The tile and its detector each keep a flag, and both must be cleared for the tile to fire and
  // be passed again.
  isTriggered = false;
  if (engine::Collider* c = lockingCollider.get()) c->setEnabled(false);
  if (MapTileEventTrigger* detector = TriggerScript.get()) detector->reset();
}

void MapTile::makeUninteractable() {
  // Unlike lockTile, this leaves the collider alone, so a pawn standing on the tile is not shut
  // in. The detector no longer fires, yet the set flag lets OnTriggerExit lock the tile once the
  // pawn leaves.
  isTriggered = true;
  if (MapTileEventTrigger* detector = TriggerScript.get()) detector->makeUninteractable();
}

void MapTile::triggerEvent() {
  // Entering a first tile also switches on the box collider of its lastCollider object, before the
  // board hears of the entry.
  if (isFirst && lastCollider)
    if (auto* box = lastCollider->GetComponent<engine::BoxCollider>()) box->setEnabled(true);
  isTriggered = true;
  if (triggerCallback) {
    // Copied because the board's action may initialize this tile again and replace triggerCallback
    // during the call.
    tileTrigger callback = triggerCallback;
    callback(*this);
  } else {
    logOnce("other", "board tile " + describe() + " " + tileCode.text() + ": fired before the board set it up");
  }
}

// Does nothing, but its presence makes the name overloaded, which is why Describe needs a cast to
// pick the version without arguments.
void MapTile::triggerEvent(AdventurePlayerController*) {}

void MapTile::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(kTriggerTag)) return;
  // A tile that has not fired stays open when the pawn leaves it. A first tile is locked only if
  // it has a lastCollider.
  if (isTriggered && (!isFirst || lastCollider)) lockTile();
}

// ---- a pathway ----

Pathway::TileList& Pathway::listOf(int forkID) {
  // On a forked pathway any id other than 1 gives forkTwo, and without forks the id is ignored.
  // Callers holding an unchecked code must test the id first, as findMapTile does.
  if (HaveFork) return forkID == 1 ? forkOne : forkTwo;
  return tileList;
}

std::vector<int> Pathway::forkIDs() const {
  // These ids are the fork part of the tile codes: 1 and 2 for branches, 0 for a pathway without
  // any.
  if (HaveFork) return {1, 2};
  return {0};
}

std::vector<Pathway::TileList*> Pathway::usedLists() {
  std::vector<TileList*> lists;
  for (int forkID : forkIDs()) lists.push_back(&listOf(forkID));
  return lists;
}

void Pathway::init(tileTrigger _triggerCallback) {
  auto number = [&](TileList& list, int forkID) {
    for (std::size_t j = 0; j < list.size(); ++j) {
      MapTile* tile = list[j].get();
      if (!tile) {
        engine::log().error("board pathway " + std::to_string(pathwayIndex) + ": tile " + std::to_string(j) +
                            " of list " + std::to_string(forkID) + " is missing");
        // A missing tile still uses up its index, so tileID stays equal to the tile's place in the
        // list.
        continue;
      }
      tile->initialize(pathCode(pathwayIndex, forkID, static_cast<int>(j)), _triggerCallback);
    }
  };
  for (int forkID : forkIDs()) number(listOf(forkID), forkID);
}

// ---- the board ----

Pathway* PathwayController::pathway(std::size_t i) {
  // An index past the end gives nullptr silently; only an empty entry within the list is logged.
  Pathway* p = i < pathList.size() ? pathList[i].get() : nullptr;
  if (!p && i < pathList.size()) engine::log().error("board: pathway " + std::to_string(i) + " is missing");
  return p;
}

template <class F>
void PathwayController::forEachTile(std::size_t i, F fn) {
  Pathway* p = pathway(i);
  if (!p) return;
  for (Pathway::TileList* list : p->usedLists())
    for (const engine::Ref<MapTile>& t : *list)
      if (MapTile* tile = t.get()) fn(*tile);
}

void PathwayController::initialize(tileTrigger _triggerCallback) {
  if (pathList.size() < 2) engine::log().error("board: " + std::to_string(pathList.size()) + " pathways; a board needs two or more");
  for (std::size_t i = 0; i < pathList.size(); ++i) {
    Pathway* p = pathway(i);
    if (!p) continue;
    // Must precede init, which copies this index into every tile's code.
    p->pathwayIndex = static_cast<int>(i);
    p->init(_triggerCallback);
  }
}

std::optional<pathCode> PathwayController::getLast() {
  std::optional<pathCode> last = findLast();
  if (!last) engine::log().error("board: the last pathway has no last tile");
  return last;
}

MapTile* PathwayController::findMapTile(const pathCode& c) {
  if (c.listID < 0 || static_cast<std::size_t>(c.listID) >= pathList.size()) return nullptr;
  Pathway* p = pathList[static_cast<std::size_t>(c.listID)].get();
  if (!p) return nullptr;
  // The fork id has to fit the kind of pathway: (2, 0, 3) on a forked pathway gives nullptr
  // instead of the tile listOf would pick from forkTwo.
  if (p->HaveFork ? (c.forkID != 1 && c.forkID != 2) : c.forkID != 0) return nullptr;
  Pathway::TileList& list = p->listOf(c.forkID);
  if (c.tileID < 0 || static_cast<std::size_t>(c.tileID) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(c.tileID)].get();
}

MapTile* PathwayController::getMapTile(const pathCode& c) {
  MapTile* tile = findMapTile(c);
  if (!tile) engine::log().error("board: the code " + c.text() + " names no tile of this board");
  return tile;
}

void PathwayController::unlockTiles() {
  if (engine::GameObject* barrier = reverseLock.get())
    barrier->SetActive(true);
  else
    engine::log().error("board: no reverseLock barrier at the start");
  for (std::size_t i = 0; i < pathList.size(); ++i) forEachTile(i, [](MapTile& t) { t.unlockTile(); });
}

void PathwayController::unlockFirsts() {
  for (std::size_t i = 0; i < 2 && i < pathList.size(); ++i) forEachTile(i, [](MapTile& t) { t.unlockTile(); });
}

void PathwayController::lockTiles(const std::optional<pathCode>& _lockingTile) {
  // Starting from an open board makes the result depend on the code alone, not on earlier locks.
  // Without a code the board simply stays open.
  unlockTiles();
  if (!_lockingTile) return;
  const pathCode c = *_lockingTile;
  engine::log().info(std::to_string(c.listID) + " " + std::to_string(c.tileID));
  // The barrier stays up only for a pawn on tile 0 of pathway 0; from tile 1 onwards it is taken
  // down.
  if (c.listID > 0 || c.tileID > 0)
    if (engine::GameObject* barrier = reverseLock.get()) barrier->SetActive(false);
  // For the code (2, 1, 3) with pathway 2 forked, pathways 0 and 1 are locked whole, then all of
  // forkTwo, then tiles 0 to 2 of forkOne. Later tiles and pathways stay open.
  for (std::size_t i = 0; i < pathList.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index > c.listID) break;
    if (index < c.listID) {
      forEachTile(i, [](MapTile& t) { t.lockTile(); });
      continue;
    }
    Pathway* p = pathway(i);
    if (!p) break;
    auto lockBelow = [&](Pathway::TileList& list, bool byOwnCode) {
      for (std::size_t j = 0; j < list.size(); ++j) {
        MapTile* t = list[j].get();
        if (!t) continue;
        const int position = byOwnCode ? t->tileCode.tileID : static_cast<int>(j);
        // The stopping tile itself is not locked, as the pawn stands on it. Own codes rise along
        // the list, so the first one reached ends the loop; with slot numbers the rest are merely
        // skipped, and the same tiles end up locked.
        if (position >= c.tileID) {
          if (byOwnCode) break;
          continue;
        }
        t->lockTile();
      }
    };
    if (p->HaveFork) {
      if (c.forkID == 1 || c.forkID == 2) {
        // 3 - forkID swaps the branches: 1 gives 2 and 2 gives 1.
        for (const auto& t : p->listOf(3 - c.forkID))  // the other branch, whole
          if (t) t->lockTile();
        lockBelow(p->listOf(c.forkID), false);
      }
    } else {
      lockBelow(p->listOf(0), true);
    }
  }
  // A pawn that stopped on the last tile walks on into the start of the loop without firing that
  // tile again, so the first two pathways stay open for it (as the last tile's entry opens them).
  if (std::optional<pathCode> last = findLast(); last && *last == c) unlockFirsts();
  // This has to come last because unlockTile clears the flags it sets. On a board of two pathways
  // the last tile is among those unlockFirsts reopens, so an earlier mark would be lost.
  if (MapTile* stop = getMapTile(c)) stop->makeUninteractable();
}

std::optional<pathCode> PathwayController::findLast() {
  Pathway* last = pathList.empty() ? nullptr : pathList.back().get();
  if (!last) return std::nullopt;
  const Pathway::TileList& list = last->listOf(0);
  // The last pathway must be unforked and end in a tile that is present; otherwise there is no
  // single last tile to name.
  if (last->HaveFork || list.empty() || !list.back()) return std::nullopt;
  // The code is the one stored in the tile, so it is meaningful only after initialize has numbered
  // the board.
  return list.back()->tileCode;
}

}  // namespace game
