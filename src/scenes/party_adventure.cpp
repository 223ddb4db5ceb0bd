// PartyAdventure: the board game. A loop of four pathways of tiles round a central block: up the
// west side (pathway 0), over the north end as a fork of an inner and an outer branch (pathway 1),
// down the east side (pathway 2) and back along the south (pathway 3) to the start. The pawns
// "Steal_1" .. "Steal_4" start in a pocket south-west of the first tile, behind which the barrier
// "ReverseLock" closes the way back into the last pathway. Every tile type lies on the loop; the
// first tile and the first tiles of both branches are `isFirst` tiles (each branch's closes the
// other branch's entry when it fires).
//
// Tiles: a trigger box (its own volume, 6 × 6) with a detector child "Detector" (6 wide, 3 long,
// at its centre) and a solid "Lock" box switched on while the tile is locked, at its forward edge
// (at its entry edge on the branches' first tiles). A pawn's trigger "PawnTrigger" (3 × 3, tagged
// "Trigger") standing on a tile touches only that tile's detector. The way-point graph has a node
// on every tile; consecutive nodes differ in z by 4 or more. Walls line the way on both sides, so a
// pawn cannot walk round a locked tile.
//
// The HUD: the player blocks "Player 1 UI" .. "Player 4 UI", the banners under "PlayerTurns" and
// "Winners", the result rows under "EndResults", the panels, and the dice "CornerDice_<Colour>"
// and "CenterDice_<Colour>" (tap to roll).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/adventure_camera_controller.h"
#include "board/adventure_game_controller.h"
#include "board/adventure_player_controller.h"
#include "board/bot_controller.h"
#include "board/dice_controller.h"
#include "board/pathway_controller.h"
#include "board/test_module.h"
#include "board/ui_controller.h"
#include "core/player_slots.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/ui_visual.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::TileType;
namespace sa = scenes::steal_arena;

constexpr TileType S = TileType::standart, K = TileType::key, T = TileType::trophy, D = TileType::doubleRoll,
                   X = TileType::kill;

struct TileSpot {
  float x, z;
  TileType type;
};
using Route = std::vector<TileSpot>;

// The pathways in walking order (x, z of each tile's centre, and its type).
const Route kPathway0 = {{-24, 0, S}, {-24, 8, K}, {-24, 16, D}, {-24, 24, K}, {-24, 32, S}};
const Route kForkOne = {{-16, 40, K}, {-8, 46, T}, {0, 50, X}, {8, 46, K}, {16, 40, S}};
const Route kForkTwo = {{-29, 42, K}, {-25, 51, S}, {-15, 59, K}, {0, 64, T}, {15, 59, K}, {25, 51, D}, {29, 42, K}};
const Route kPathway2 = {{24, 32, S}, {24, 24, K}, {24, 16, X}, {24, 8, T}, {24, 0, K}};
const Route kPathway3 = {{16, -8, K}, {8, -13, D}, {0, -16, S}, {-8, -13, T}, {-16, -8, K}};

const Vector3 kStarts[4] = {{-38, 0, -10}, {-34, 0, -13}, {-30, 0, -16}, {-26, 0, -19}};

// The pawns' layer: pawns pass through one another, so that a walking pawn never shoves a standing
// one off its tile.
constexpr int kPawnLayer = 20;

constexpr float kTileSize = 6.0f;
constexpr float kDetectorLength = 3.0f;
constexpr float kTileHeight = 2.0f;

engine::AudioClip Clip(const char* name, float seconds) { return engine::AudioClip(name, seconds); }

// The yaw (degrees) that turns local +z along (dx, dz).
float YawAlong(float dx, float dz) { return std::atan2(dx, dz) * 57.2957795f; }

struct BuiltTile {
  game::MapTile* tile = nullptr;
  GameObject* lock = nullptr;
};

BuiltTile MakeTile(Transform* parent, const std::string& name, const TileSpot& spot, float yaw, bool lockAtEntry) {
  // The tile stands on the floor (a pawn put back on it stands there too); its volumes above it.
  GameObject* o = scenes::Object(name, parent, {spot.x, 0.0f, spot.z});
  o->transform()->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  auto* volume = o->AddComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->center = {0.0f, kTileHeight * 0.5f, 0.0f};
  volume->size = {kTileSize, kTileHeight, kTileSize};
  auto* tile = o->AddComponent<game::MapTile>();
  tile->tileType = spot.type;

  GameObject* detector = scenes::Object("Detector", o->transform(), {0.0f, kTileHeight * 0.5f, 0.0f});
  auto* box = detector->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {kTileSize, kTileHeight, kDetectorLength};
  tile->TriggerScript = detector->AddComponent<game::MapTileEventTrigger>();

  const float edge = kTileSize * 0.5f - 0.25f;
  GameObject* lock = scenes::Object("Lock", o->transform(), {0.0f, 1.5f, lockAtEntry ? -edge : edge});
  auto* wall = lock->AddComponent<engine::BoxCollider>();
  wall->size = {kTileSize, kTileHeight + 1.0f, 0.5f};
  wall->setEnabled(false);
  tile->lockingCollider = wall;

  static const engine::Color kTypeColours[5] = {
      {0.8f, 0.8f, 0.8f, 1}, {1.0f, 0.85f, 0.1f, 1}, {0.6f, 0.2f, 0.9f, 1}, {0.1f, 0.7f, 1.0f, 1}, {0.2f, 0.2f, 0.2f, 1}};
  GameObject* mesh = scenes::Object("TileMesh", o->transform(), {0.0f, 0.05f, 0.0f});
  mesh->transform()->setLocalScale({kTileSize - 0.4f, 0.1f, kTileSize - 0.4f});
  mesh->AddComponent<engine::MeshRenderer>()->color = kTypeColours[static_cast<int>(spot.type)];
  return {tile, lock};
}

// One pathway's list of tiles and its way-point nodes; `before` and `after` are the centres of the
// tiles around the list (for the tiles' directions).
struct BuiltList {
  std::vector<BuiltTile> tiles;
  game::WaypointNodeList::NodeArray nodes;
};

BuiltList MakeList(Transform* tiles, Transform* nodes, const std::string& tag, const Route& route, Vector3 before,
                   Vector3 after, bool firstLocksAtEntry) {
  BuiltList out;
  for (std::size_t i = 0; i < route.size(); ++i) {
    const Vector3 prev = i == 0 ? before : Vector3{route[i - 1].x, 0, route[i - 1].z};
    const Vector3 next = i + 1 == route.size() ? after : Vector3{route[i + 1].x, 0, route[i + 1].z};
    const std::string suffix = tag + "_" + std::to_string(i);
    out.tiles.push_back(MakeTile(tiles, "Tile_" + suffix, route[i], YawAlong(next.x - prev.x, next.z - prev.z),
                                 firstLocksAtEntry && i == 0));
    GameObject* node = scenes::Object("Node_" + suffix, nodes, {route[i].x, 1.0f, route[i].z});
    auto* n = node->AddComponent<game::WaypointNode>();
    n->nodeSize = {4.0f, 1.0f, 4.0f};
    out.nodes.push_back(n);
  }
  return out;
}

Vector3 At(const TileSpot& s) { return {s.x, 0.0f, s.z}; }

// The corridor: a wall on each side of the way from one tile to the next, half a tile out from it
// (and a little longer, closing the outer side of a bend), so a pawn walks from tile to tile and
// cannot go round a locked one. Where two ways meet (the fork's two ends) the walls between them
// stand back, and where the start's pocket opens beside the last way only its inner wall stands.
enum class Walls { both, left, right };  // left and right as seen walking the way

constexpr float kWallOffset = kTileSize * 0.5f + 0.25f;
constexpr float kWallOverlap = 1.5f;

// `openStart`: the way starts where pawns come in from the side (the start's pocket), so its walls
// begin at its first tile's centre.
void LayCorridor(Transform* parent, const std::vector<Vector3>& way, Walls walls, bool openStart = false) {
  for (std::size_t i = 0; i + 1 < way.size(); ++i) {
    const Vector3 a = way[i], b = way[i + 1];
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-3f) continue;
    const Vector3 along{dx / length, 0.0f, dz / length};
    const Vector3 left{-along.z, 0.0f, along.x};
    const float back = openStart && i == 0 ? 0.0f : kWallOverlap * 0.5f, ahead = kWallOverlap * 0.5f;
    for (const float side : {1.0f, -1.0f}) {
      if ((side > 0 && walls == Walls::right) || (side < 0 && walls == Walls::left)) continue;
      const Vector3 centre = (a + b) * 0.5f + along * ((ahead - back) * 0.5f) + left * (kWallOffset * side) +
                             Vector3{0.0f, 1.5f, 0.0f};
      GameObject* wall = sa::Block("CorridorWall", parent, centre, {0.5f, 3.0f, length + back + ahead});
      wall->transform()->setRotation(engine::Quaternion::Euler(0.0f, YawAlong(dx, dz), 0.0f));
    }
  }
}

std::vector<Vector3> Way(std::initializer_list<const Route*> routes) {
  std::vector<Vector3> out;
  for (const Route* r : routes)
    for (const TileSpot& t : *r) out.push_back(At(t));
  return out;
}

game::Pathway::TileList Tiles(const BuiltList& list) {
  game::Pathway::TileList out;
  for (const BuiltTile& t : list.tiles) out.push_back(t.tile);
  return out;
}

// What shows a pawn from the board's camera high above: a disc in its colour at its feet and a
// ball over its head. Neither has a collider; play does not see them.
void AddPawnMarker(Transform* pawn, const engine::Color& colour) {
  struct Part {
    const char* name;
    engine::VisualShape shape;
    Vector3 at, size;
  };
  for (const Part& part : {Part{"PawnDisc", engine::VisualShape::Cylinder, {0, 0.1f, 0}, {3.4f, 0.2f, 3.4f}},
                           Part{"PawnBall", engine::VisualShape::Sphere, {0, 4.2f, 0}, {1.8f, 1.8f, 1.8f}}}) {
    GameObject* o = scenes::Object(part.name, pawn, part.at);
    auto* look = o->AddComponent<engine::Visual>();
    look->shape = part.shape;
    look->size = part.size;
    look->color = colour;
  }
}

// ---- the HUD ----

// A HUD text, outlined so that it reads on the players' colours and on the board.
GameObject* Text(const std::string& name, Transform* parent, const std::string& text, Vector3 at, int size = 36) {
  return scenes::Outlined(scenes::Sized(scenes::LabelObject(name, parent, text, at), size));
}

engine::Widget* Background(Transform* parent, Vector3 size) {
  GameObject* o = scenes::Object("Background", parent);
  auto* image = o->AddComponent<engine::Image>();
  image->size = {size.x, size.y};
  image->depth = -1;
  return image;
}

// A message over the board: its lines on a plate, each fitted to the plate's width, the first
// one large.
GameObject* PanelWithTexts(const std::string& name, Transform* parent, std::vector<std::string> texts,
                           std::vector<engine::Ref<GameObject>>* into) {
  constexpr float kWidth = 1040, kLineStep = 70;  // clear of the player blocks at the sides
  GameObject* panel = scenes::Object(name, parent);
  const float lines = static_cast<float>(texts.size());
  GameObject* plate = scenes::Plate(name + "Plate", panel->transform(), {kWidth + 60, kLineStep * (lines - 1) + 140});
  plate->transform()->setLocalPosition({0.0f, 60.0f - kLineStep * 0.5f * (lines - 1), 0.0f});
  plate->GetComponent<engine::Sprite>()->depth = -1;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int size = i == 0 ? 64 : 36;
    GameObject* t = Text(name + "Text_" + std::to_string(i), panel->transform(), texts[i],
                         {0.0f, 60.0f - kLineStep * static_cast<float>(i), 0.0f}, size);
    scenes::Wrapped(t, {kWidth, kLineStep}, size);
    if (into) into->push_back(t);
  }
  panel->SetActive(false);
  return panel;
}

// A die: 180 units square, tapped where it is drawn. Its body (the mesh the dice tint in the
// player's colour) frames a light face that carries the value in dark figures.
constexpr float kDieSize = 180.0f;

game::Dice* MakeDie(const std::string& name, Transform* parent, Vector3 at, bool center) {
  GameObject* o = scenes::Object(name, parent, at);
  o->AddComponent<engine::BoxCollider>()->size = {kDieSize, kDieSize, 1};
  auto* die = o->AddComponent<game::Dice>();
  o->AddComponent<engine::Button>()->bind(die, "diceClick");
  auto* a = o->AddComponent<engine::Animator>();
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.loop = true;
  engine::AnimatorState roll;
  roll.name = "Roll";
  roll.length = 1.0f;
  roll.next = "Idle";
  roll.events.push_back({0.95f, "particleSpawn", {}});
  roll.events.push_back({1.0f, "finishEvent", {}});
  a->states = {idle, roll};
  a->transitions.push_back({"Idle", "Roll", "Clicked", engine::AnimatorTransition::Condition::Trigger, 0.0f});
  die->_animator = a;
  die->isCenter = center;
  GameObject* mesh = scenes::Object("DiceMesh", o->transform());
  mesh->transform()->setLocalScale({kDieSize, kDieSize, 1.0f});
  die->diceMeshes.push_back(mesh->AddComponent<engine::MeshRenderer>());
  scenes::Plate("DiceFace", o->transform(), {kDieSize * 0.76f, kDieSize * 0.76f}, {0.97f, 0.96f, 0.92f, 1.0f});
  GameObject* value = scenes::Sized(scenes::LabelObject("RollText", o->transform(), "1", {}, {0.1f, 0.1f, 0.14f, 1}), 104);
  die->rollText = value->GetComponent<engine::Label>();
  // The start roll's die says what a tap on it does.
  if (!center)
    scenes::Outlined(scenes::Sized(scenes::KeyedLabel("RollCaption", o->transform(), "board_roll", {0, -kDieSize * 0.5f - 30, 0}), 36));
  o->SetActive(false);
  return die;
}

// The HUD on the 1920 x 1080 screen: the level and the gold stand along the top edge and the four
// joysticks in the corners, so the player blocks stand between the joysticks, two on each side,
// with each player's start die beside its block, towards the board.
constexpr float kBlockX = 760, kTopBlockY = 65, kBottomBlockY = -145, kCornerDieX = 460;

void BuildHud(game::UIController& ui, Transform* hud, game::AdventureGameController& board, game::DiceController& dice) {
  const Vector3 corners[4] = {
      {-kBlockX, kTopBlockY, 0}, {kBlockX, kTopBlockY, 0}, {-kBlockX, kBottomBlockY, 0}, {kBlockX, kBottomBlockY, 0}};
  GameObject* turns = scenes::Object("PlayerTurns", hud);
  GameObject* winners = scenes::Object("Winners", hud);
  GameObject* results = scenes::Object("EndResults", hud);
  ui.resultUI = results;
  for (int i = 0; i < 4; ++i) {
    const auto ui4 = static_cast<std::size_t>(i);
    const std::string colour(game::ColourOfSlot(i));
    const std::string n = std::to_string(i + 1);

    GameObject* block = scenes::Object("Player " + n + " UI", hud, corners[i]);
    ui.playerUIs.push_back(block);
    ui.playerBackgrounds[ui4].push_back(Background(block->transform(), {340, 180, 0}));
    ui.playerNameTexts[ui4].push_back(Text("Name", block->transform(), "", {0, 60, 0})->GetComponent<engine::Label>());
    ui.playerKeys.push_back(Text("Keys", block->transform(), "5", {-100, -10, 0}, 48)->GetComponent<engine::Label>());
    ui.playerTrophies.push_back(Text("Trophies", block->transform(), "0", {0, -10, 0}, 48)->GetComponent<engine::Label>());
    ui.playerMoves.push_back(Text("Moves", block->transform(), "0", {100, -10, 0}, 48)->GetComponent<engine::Label>());
    for (const auto& [caption, x] : {std::pair{"KEYS", -100.0f}, {"TROPHIES", 0.0f}, {"MOVES", 100.0f}})
      Text(std::string(caption) + "Caption", block->transform(), caption, {x, -60, 0}, 20);

    GameObject* turn = scenes::Object("Turn_" + colour, turns->transform());
    ui.playerBackgrounds[ui4].push_back(Background(turn->transform(), {800, 200, 0}));
    ui.TurnTexts.push_back(Text("TurnText", turn->transform(), "TURN", {0, -40, 0}, 64));
    ui.playerNameTexts[ui4].push_back(Text("Name", turn->transform(), "", {0, 40, 0}, 64)->GetComponent<engine::Label>());
    turn->SetActive(false);
    ui.playerTurns.push_back(turn);

    GameObject* win = scenes::Object("Winner_" + colour, winners->transform());
    ui.playerBackgrounds[ui4].push_back(Background(win->transform(), {900, 400, 0}));
    ui.WinnerTexts.push_back(Text("WinnerText", win->transform(), "WINNER", {0, -60, 0}, 80));
    ui.playerNameTexts[ui4].push_back(Text("Name", win->transform(), "", {0, 60, 0}, 80)->GetComponent<engine::Label>());
    win->AddComponent<engine::BoxCollider>()->size = {900, 400, 1};
    win->AddComponent<engine::Button>()->bind(&board, "leaveBoard");
    win->SetActive(false);
    ui.playerWins.push_back(win);

    GameObject* row = scenes::Object("Result_" + colour, results->transform(), {0.0f, 150.0f - 100.0f * i, 0.0f});
    ui.playerBackgrounds[ui4].push_back(Background(row->transform(), {700, 90, 0}));
    ui.playerNameTexts[ui4].push_back(Text("Name", row->transform(), "", {-200, 0, 0})->GetComponent<engine::Label>());
    ui.resultTexts.push_back(Text("Place", row->transform(), "", {100, 0, 0})->GetComponent<engine::Label>());
    ui.keys.push_back(Text("KeysWon", row->transform(), "0", {250, 0, 0})->GetComponent<engine::Label>());
    ui.playerResults.push_back(row);

    // The dice: the corner dice beside the blocks, the centre dice in the middle of the screen.
    const Vector3 cornerDie{corners[i].x < 0 ? -kCornerDieX : kCornerDieX, corners[i].y, 0};
    dice.playerDicesCorner.push_back(MakeDie("CornerDice_" + colour, hud, cornerDie, false));
    // The turn dice stand in a row below the middle, each in its own place: a die keeps showing
    // its last roll, and on one spot the last player's would lie over the die of the player whose
    // turn it is and take its tap.
    const Vector3 centreDie{-330.0f + 220.0f * static_cast<float>(i), -120, 0};
    dice.playerDicesCenter.push_back(MakeDie("CenterDice_" + colour, hud, centreDie, true));
  }
  results->SetActive(false);

  // The dimming behind the dice covers the screen at any aspect and lies under everything of the
  // HUD, so the dice above it still take their taps.
  GameObject* dark = scenes::SpriteObject("Darken", hud, "darken", {}, {0, 0, 0, 0.5f});
  auto* shade = dark->GetComponent<engine::Sprite>();
  shade->size = {4000, 2400};
  shade->depth = -10;
  dark->SetActive(false);
  ui.darken = dark;
  ui.startPanel = PanelWithTexts("StartPanel", hud, {"ADVENTURE MODE", "Collect Trophies To Win!",
                                                     "Collect 30 Keys to Unlock Chests and Earn A Trophy"},
                                 &ui.startTexts);
  ui.minigamePopup =
      PanelWithTexts("MinigamePopup", hud, {"MINI GAME", "Win A Minigame to Earn MORE Keys"}, &ui.MiniGameTexts);
  ui.keyEarn = PanelWithTexts("KeyEarn", hud, {"+3 KEY"}, &ui.KeyTexts);
  ui.trophyEarn = PanelWithTexts("TrophyEarn", hud, {"Trophy Earned"}, &ui.ThropyEarnedTexts);
  ui.rerollEarn = PanelWithTexts("RerollEarn", hud, {"Reroll"}, &ui.ReRollTexts);
  ui.deathPanel = PanelWithTexts("DeathPanel", hud, {"You Died"}, &ui.YouDiedTexts);
  ui.needMoreKeys = PanelWithTexts("NeedMoreKeys", hud, {"NOT ENOUGH KEYS!", "YOU NEED MORE KEYS!"}, &ui.NotEnoughKeyTexts);
}

}  // namespace

ENGINE_SCENE("PartyAdventure", -1) {
  sa::StealArenaOptions options;
  options.kit.countdown = false;
  options.kit.timer = false;
  options.kit.scoreLabels = false;
  options.floorCenter = {0.0f, 0.0f, 22.0f};
  options.floorHalf = {46.0f, 50.0f};
  options.boats = false;
  for (int i = 0; i < 4; ++i) options.starts[static_cast<std::size_t>(i)] = kStarts[i];
  options.startYaw = 0.0f;
  options.playerForce = 40.0f;
  options.drag = 4.0f;
  sa::StealArena arena = sa::OpenStealArena(options);
  Transform* root = arena.root;
  game::GameController& gc = *arena.kit.controller;
  gc.timeScale = 1.25f;

  // The board is walked by joystick: the kit's one-button squares neither show nor take taps.
  for (GameObject* button : arena.kit.controlButtons)
    if (button) {
      if (auto* face = button->GetComponent<engine::Sprite>()) face->setEnabled(false);
      if (auto* box = button->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    }
  // The joysticks' group stands visible; each joystick shows only while its human pawn walks.
  if (engine::Transform* sticks = arena.kit.ui->transform()->Find("playerControlButtons"))
    if (auto* group = sticks->gameObject()->GetComponent<engine::OpacityGroup>()) group->alpha = 1.0f;
  for (GameObject* stick : arena.kit.joysticks)
    if (stick)
      if (auto* canvas = stick->transform()->parent()->gameObject()->GetComponent<engine::OpacityGroup>())
        canvas->alpha = 1.0f;

  // The central block the loop runs round.
  sa::Block("Island", root, {0.0f, 1.5f, 14.0f}, {36.0f, 3.0f, 32.0f});

  // ---- the pathways and tiles ----
  GameObject* boardObject = scenes::Object("Board", root);
  auto* pathways = boardObject->AddComponent<game::PathwayController>();
  GameObject* tiles = scenes::Object("Tiles", root);
  GameObject* waypoints = scenes::Object("Waypoints", root);
  auto* graph = waypoints->AddComponent<game::WaypointController>();

  const Vector3 startArea{-30.0f, 0.0f, -14.0f};
  BuiltList p0 = MakeList(tiles->transform(), waypoints->transform(), "0_0", kPathway0, startArea, At(kForkOne[0]), false);
  BuiltList f1 = MakeList(tiles->transform(), waypoints->transform(), "1_1", kForkOne, At(kPathway0.back()),
                          At(kPathway2.front()), true);
  BuiltList f2 = MakeList(tiles->transform(), waypoints->transform(), "1_2", kForkTwo, At(kPathway0.back()),
                          At(kPathway2.front()), true);
  BuiltList p2 = MakeList(tiles->transform(), waypoints->transform(), "2_0", kPathway2, At(kForkOne.back()),
                          At(kPathway3.front()), false);
  BuiltList p3 = MakeList(tiles->transform(), waypoints->transform(), "3_0", kPathway3, At(kPathway2.back()),
                          At(kPathway0.front()), false);
  p0.tiles.front().tile->isFirst = true;  // the start's tile stays open behind the pawn
  f1.tiles.front().tile->isFirst = true;
  f1.tiles.front().tile->lastCollider = f2.tiles.front().lock;
  f2.tiles.front().tile->isFirst = true;
  f2.tiles.front().tile->lastCollider = f1.tiles.front().lock;

  auto straight = [&](const std::string& name, const BuiltList& list) {
    auto* p = scenes::Object(name, boardObject->transform())->AddComponent<game::Pathway>();
    p->tileList = Tiles(list);
    return p;
  };
  game::Pathway* fork = scenes::Object("Pathway_1", boardObject->transform())->AddComponent<game::Pathway>();
  fork->HaveFork = true;
  fork->forkOne = Tiles(f1);
  fork->forkTwo = Tiles(f2);
  pathways->pathList = {straight("Pathway_0", p0), fork, straight("Pathway_2", p2), straight("Pathway_3", p3)};

  // The corridor along the loop.
  GameObject* corridor = scenes::Object("Corridor", root);
  Transform* c = corridor->transform();
  const Route forkStart{kPathway0.back()}, forkEnd{kPathway2.front()};
  const Route oneIn{kForkOne.front()}, oneOut{kForkOne.back()}, twoIn{kForkTwo.front()}, twoOut{kForkTwo.back()};
  const Route loopEnd{kPathway3.back()}, loopStart{kPathway0.front()};
  LayCorridor(c, Way({&kPathway0}), Walls::both, true);
  LayCorridor(c, Way({&kForkOne}), Walls::both);  // the inner branch: forkTwo lies on its left
  LayCorridor(c, Way({&forkStart, &oneIn}), Walls::right);
  LayCorridor(c, Way({&oneOut, &forkEnd}), Walls::right);
  LayCorridor(c, Way({&kForkTwo}), Walls::both);
  LayCorridor(c, Way({&forkStart, &twoIn}), Walls::left);
  LayCorridor(c, Way({&twoOut, &forkEnd}), Walls::left);
  LayCorridor(c, Way({&kPathway2, &kPathway3}), Walls::both);
  LayCorridor(c, Way({&loopEnd, &loopStart}), Walls::right);  // the start's pocket on the left

  // The barrier between the start and the end of the loop.
  pathways->reverseLock = sa::Block("ReverseLock", root, {-19.5f, 1.5f, -13.0f}, {1.0f, 3.0f, 22.0f});

  // ---- the way-point graph ----
  auto nodeList = [&](const std::string& name, const BuiltList& list) {
    auto* l = scenes::Object(name, waypoints->transform())->AddComponent<game::WaypointNodeList>();
    l->nodeList = list.nodes;
    return l;
  };
  auto* forkNodes = scenes::Object("WaypointList_1", waypoints->transform())->AddComponent<game::WaypointNodeList>();
  forkNodes->HaveFork = true;
  forkNodes->forkCount = 2;
  forkNodes->forks[0] = f1.nodes;
  forkNodes->forks[1] = f2.nodes;
  graph->waypoint = {nodeList("WaypointList_0", p0), forkNodes, nodeList("WaypointList_2", p2),
                     nodeList("WaypointList_3", p3)};

  // ---- the bots ----
  GameObject* botObject = scenes::Object("BotController", root);
  auto* bots = botObject->AddComponent<game::BotController>();

  // ---- the pawns ----
  engine::IgnoreLayerCollision(kPawnLayer, kPawnLayer);
  GameObject* host = scenes::Object("AdventureGame", root);
  auto* board = host->AddComponent<game::AdventureGameController>();
  for (int i = 0; i < 4; ++i) {
    game::StealController* c = arena.players[static_cast<std::size_t>(i)];
    if (!c) continue;
    c->advPlayerBotController = bots;
    GameObject* o = c->gameObject();
    o->setLayer(kPawnLayer);
    // A pawn makes no copy of its character: its own "SumoGuy" is the figure that is dressed.
    if (GameObject* figure = c->DummySumoObject.get()) figure->SetActive(true);
    // The pawn's figure: its animator (walk speed, death), on a model child as in the minigames.
    GameObject* model = scenes::Object("PawnModel", o->transform());
    c->a = model->AddComponent<engine::Animator>();
    AddPawnMarker(o->transform(), game::PlayerColour(i));
    auto* pawn = o->AddComponent<game::AdventurePlayerController>();
    pawn->playerNumber = i + 1;
    pawn->_controller = c;
    if (c->Joystick) pawn->joystick = c->Joystick->GetComponent<game::TouchJoystick>();
    GameObject* trigger = scenes::Object("PawnTrigger", o->transform(), {0.0f, 1.0f, 0.0f});
    trigger->setTag("Trigger");
    trigger->setLayer(kPawnLayer);
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3.0f, 2.0f, 3.0f};
    trigger->SetActive(false);
    pawn->triggerCollider = trigger;
    board->_playerControllers.push_back(pawn);
    if (i == 0) continue;
    GameObject* f = scenes::Object("Follower_" + std::string(game::ColourOfSlot(i)), root, kStarts[i]);
    auto* follower = f->AddComponent<game::WaypointFollower>();
    follower->adventureMode = true;
    follower->_waypointController = graph;
    follower->followerObject = o;
    follower->speed = 9.0f;
    bots->followers[static_cast<std::size_t>(i - 1)] = follower;
  }

  // ---- the camera and the chests ----
  auto* camera = arena.kit.camera->AddComponent<game::AdventureCameraController>();
  camera->speed = 0.6f;
  camera->offset = {0.0f, 0.0f, 52.0f};
  arena.kit.camera->transform()->setPosition({-24.0f, 90.0f, -52.0f});
  for (const Vector3& at : {Vector3{-8, 1, 52}, Vector3{0, 1, 68}, Vector3{30, 1, 8}, Vector3{-8, 1, -19}})
    board->chests.push_back(sa::Block("Chest_" + std::to_string(board->chests.size() + 1), root, at, {3, 2, 2}));

  // ---- the HUD and the dice ----
  // A panel of its own, placed right after the pawns' floating names, so that its blocks, banners
  // and results draw over the names and the pause and result panels still draw over it.
  GameObject* hud = scenes::Object("BoardHUD", arena.kit.ui->transform());
  hud->AddComponent<engine::OpacityGroup>();
  if (engine::Transform* names = arena.kit.ui->transform()->Find("HUDText"))
    hud->transform()->SetSiblingIndex(names->GetSiblingIndex() + 1);
  auto* ui = hud->AddComponent<game::UIController>();
  GameObject* diceObject = scenes::Object("DiceController", root);
  auto* dice = diceObject->AddComponent<game::DiceController>();
  dice->_botController = bots;
  BuildHud(*ui, hud->transform(), *board, *dice);

  // ---- the controller ----
  board->_diceController = dice;
  board->_pathwayController = pathways;
  board->_UIController = ui;
  board->_cameraController = camera;
  board->_botController = bots;
  auto* source = host->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  board->customAudioSource = source;
  board->diceSound = Clip("diceSound", 0.3f);
  board->deadSound = Clip("deadSound", 0.8f);
  board->plus3KeysSound = Clip("plus3KeysSound", 0.8f);
  board->tileTakeSound = Clip("tileTakeSound", 0.3f);
  board->plusThrophySound = Clip("plusThrophySound", 1.0f);
  board->crowdPleasureSound = Clip("crowdPleasureSound", 2.0f);
  board->nextTurnSound = {Clip("nextTurnSound_1", 0.6f), Clip("nextTurnSound_2", 0.6f), Clip("nextTurnSound_3", 0.6f)};
  board->endGameSound = Clip("endGameSound", 1.5f);
  board->tileChangeSound = Clip("tileChangeSound", 0.2f);
  for (int i = 0; i < 4; ++i) {
    GameObject* spawn = scenes::Object("SpawnPoint_" + std::to_string(i + 1), root, kStarts[i]);
    board->spawnPoints.push_back(spawn);
  }
  board->blueSpawnPoint = board->spawnPoints[0];
  board->redSpawnPoint = board->spawnPoints[1];
  board->greenSpawnPoint = board->spawnPoints[2];
  board->yellowSpawnPoint = board->spawnPoints[3];
  host->AddComponent<game::TestModule>()->_controller = pathways;
  host->AddComponent<game::mapInitializer>();
}
