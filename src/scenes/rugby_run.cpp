// RugbyRun: a walled rugby ground crossed by six lanes of running rugby players "car_Body" (the
// GiftPack lanes at RugbyRun's slower pace; the middle road stays empty). A runner that touches a
// player knocks it down; it is back at its start 3 s later. Whoever is the only one still standing
// at any moment wins; at the whistle the last one standing wins, or it is a draw. There is no ball
// to carry and no point to score.
//
// Blue starts where two of the lanes cross, on the try line; the bots start on the empty middle
// road and run out to the marks "rugbyMark_<Colour>" on the side lanes. The scene has no build
// index: the match controller's test mode opens it for one player.
#include <string>

#include "core/player_slots.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/lane_traffic_kit.h"
#include "scenes/steal_arena_kit.h"
#include "scenes/view_frame.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

// How many running-player templates the lanes draw from.
constexpr int kRunnerTemplates = 6;

}  // namespace

MINIGAME_SCENE(RugbyRun) {
  sa::StealArenaOptions options;
  options.kit.testMode = true;
  options.floorHalf = {110.0f, 120.0f};
  options.boats = false;
  options.starts = {Vector3{-54.0f, 0.0f, 106.0f}, Vector3{-6.0f, 0.0f, -100.0f}, Vector3{0.0f, 0.0f, -100.0f},
                    Vector3{6.0f, 0.0f, -100.0f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  // The whole ground: Blue starts on one try line, the bots by the other.
  scenes::FramePlayArea(arena.kit.camera, {{0.0f, 1.0f, 0.0f}, {options.floorHalf.x, 1.0f, options.floorHalf.y}});
  engine::Transform* root = arena.root;

  // The ground: the two try lines, the halfway line and the posts at each end.
  for (float z : {-112.0f, 0.0f, 112.0f})
    scenes::Object(z == 0.0f ? "halfwayLine" : "tryLine", root, {0.0f, 0.01f, z})
        ->AddComponent<engine::MeshRenderer>()
        ->mainTexture = "pitchLine";
  for (float z : {-118.0f, 118.0f})
    for (float x : {-4.0f, 4.0f})
      sa::Block("rugbyPost", root, {x, 5.0f, z}, {0.6f, 10.0f, 0.6f})
          ->AddComponent<engine::MeshRenderer>()
          ->mainTexture = "rugbyPost";

  // Each bot's mark on a side lane, where the runners keep coming.
  const Vector3 marks[3] = {{54.0f, 0.0f, 0.0f}, {66.0f, 0.0f, -60.0f}, {-66.0f, 0.0f, -60.0f}};
  for (int slot = 2; slot <= 4; ++slot) {
    game::StealController* bot = arena.players[static_cast<std::size_t>(slot - 1)];
    engine::GameObject* mark = scenes::Object("rugbyMark_" + std::string(game::ColourOfSlot(slot - 1)), root,
                                              marks[slot - 2]);
    if (bot) bot->thisPlayer_TargetCash = mark;
  }

  scenes::traffic::LaneSetOptions lanes;
  lanes.kind = scenes::traffic::LaneKind::GiftPack;
  lanes.center = {0.0f, sa::kLaneLift, 0.0f};
  lanes.rugbyPlayers = true;
  lanes.templates = kRunnerTemplates;
  scenes::traffic::BuildLaneSet(root, lanes);
}
