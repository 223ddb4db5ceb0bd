// The match controller's per-frame referee (target: under 5 µs a frame): developer keys, the gold
// counters and the block of the game type, on a minigame scene of the shared kit with four
// players still in, so that every frame does the whole check and decides nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "core/player_slots.h"
#include "match/game_controller.h"
#include "minigames/arena/sumo_controller.h"
#include "minigames/arena/tank_controller.h"
#include "minigames/cars/racing_controller2.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/one_button/run_controller.h"
#include "scenes/minigame_kit.h"

namespace {

// Fills the four slots of one family with fresh objects named from the prefix, so "Tank" gives
// Tank_1 to Tank_4, with slot 0 holding Tank_1. C must offer GM and thisPlayerColor and be
// assignable to the family's player slot. It runs inside the scene builder, so the objects are
// made as part of the scene being loaded.
template <class C>
void AddPlayers(game::GameController& gc, game::Family family, const char* prefix) {
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* o = engine::CreateObject(std::string(prefix) + "_" + std::to_string(i + 1));
    C* c = o->AddComponent<C>();
    c->GM = &gc;
    c->thisPlayerColor = std::string(game::ColourOfSlot(i));
    gc.slots(family).players[static_cast<std::size_t>(i)] = c;
  }
}

// A started match of `type` with `players` humans, every player still in.
game::GameController* Match(engine::Engine& eng, const char* type, int players) {
  eng.prefs().setString("gameType", type);
  eng.prefs().setInt("playerCount", players);
  // The builder runs at loadNow below and captures the pointer, not the text, so `type` has to
  // outlive this call; the callers pass string literals, which live as long as the program.
  engine::SceneList::add("BenchMatch", -1, [type] {
    scenes::MinigameKit kit = scenes::BuildMinigameKit();
    game::GameController& gc = *kit.controller;
    // A std::string makes the == tests below compare text; on the bare pointers they would compare
    // addresses.
    std::string t = type;
    if (t == "Tanks") AddPlayers<game::TankController>(gc, game::Family::Tank, "Tank");
    if (t == "Sumos") AddPlayers<game::SumoController>(gc, game::Family::Sumo, "Sumo");
    if (t == "Run") AddPlayers<game::RunController>(gc, game::Family::Run, "Run");
    if (t == "Taxi") AddPlayers<game::RacingController2>(gc, game::Family::Race, "Racing");
    if (t == "PumpUp") {
      AddPlayers<game::PushCarsController>(gc, game::Family::Push, "PushCars");
      // Reads back the slots that AddPlayers has just filled, so it has to come after that call.
      for (int i = 0; i < 4; ++i)
        gc.player<game::PushCarsController>(game::Family::Push, i)->thisBalloon = engine::CreateObject("balloon");
    }
    // These chickens are bare objects carrying only the tag, with no controller, and no player
    // slots are filled for this type.
    if (t == "Chicken")
      for (int i = 0; i < 20; ++i) engine::CreateObject("chicken")->setTag("Chickens_");
    if (t == "Run") {
      gc.runCamera = engine::CreateObject("runCamera");
      gc.deadTriggerAnchor = engine::CreateObject("deadTriggerAnchor");
      gc.winTriggerAnchor = engine::CreateObject("winTriggerAnchor");
      gc.winFinishTextObj = engine::CreateObject("winFinishText");
    }
  });
  eng.scenes().loadNow("BenchMatch");
  // At 60 frames a second, 260 frames are about 4.3 s.
  eng.runFrames(260);  // past the count-down
  return engine::FindComponent<game::GameController>("_Scene");
}

// Times the controller's Update alone: the engine runs no frame inside the loop, so the other
// components' work stays out of the figure. `players` sets only the playerCount preference; Tanks
// with 1 still gets four tank controllers.
void RefereeFrame(benchmark::State& state, const char* type, int players) {
  engine::Engine eng;
  game::GameController* gc = Match(eng, type, players);
  if (!gc || !gc->GAMESTARTED_ || gc->matchEnded()) {
    state.SkipWithError("the match did not start or is already over");
    return;
  }
  for (auto _ : state) gc->Update();
  // Tested once after the loop, to keep the check out of the timing; a match that ended midway
  // would have mixed two kinds of frame in the average.
  if (gc->matchEnded()) state.SkipWithError("the referee ended the match");
}

void BM_RefereeFrame_Tanks_OneHuman(benchmark::State& s) { RefereeFrame(s, "Tanks", 1); }
void BM_RefereeFrame_Sumos_FourHumans(benchmark::State& s) { RefereeFrame(s, "Sumos", 4); }
void BM_RefereeFrame_Run_OneHuman(benchmark::State& s) { RefereeFrame(s, "Run", 1); }
void BM_RefereeFrame_Taxi(benchmark::State& s) { RefereeFrame(s, "Taxi", 2); }
void BM_RefereeFrame_PumpUp(benchmark::State& s) { RefereeFrame(s, "PumpUp", 4); }
void BM_RefereeFrame_Chicken(benchmark::State& s) { RefereeFrame(s, "Chicken", 1); }
// "Reflex" matches no branch of the builder, so the scene is the plain kit, a baseline to hold the
// other types against.
void BM_RefereeFrame_Reflex_NoBlock(benchmark::State& s) { RefereeFrame(s, "Reflex", 2); }
BENCHMARK(BM_RefereeFrame_Tanks_OneHuman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_Sumos_FourHumans)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_Run_OneHuman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_Taxi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_PumpUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_Chicken)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefereeFrame_Reflex_NoBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
