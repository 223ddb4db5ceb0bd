// The tests' own scene: a small match on the shared minigame kit, built into the tests only (the
// program does not know it). The controller's test mode
// (RugbyRun for one human player against three bots) with four steal-family players on a plain
// floor and a 30 s clock. The players have no behaviour of their own yet, so the clock decides:
// with everyone still in, a draw.
#include "core/player_slots.h"
#include "minigames/steal/steal_controller.h"
#include "platform/audio.h"
#include "scenes/builders.h"
#include "scenes/minigame_kit.h"

ENGINE_SCENE("MatchKitTest", -1) {
  scenes::MinigameKitOptions options;
  options.testMode = true;
  options.gameTime = 30;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* arena = scenes::Object("Arena");
  engine::GameObject* floor = scenes::Object("Floor", arena->transform());
  floor->transform()->setLocalScale({80, 1, 80});

  for (int i = 0; i < 4; ++i) {
    int slot = i + 1;
    engine::GameObject* player =
        scenes::Object("Steal_" + std::to_string(slot), arena->transform(), {-24.0f + 16.0f * i, 1, 0});
    auto* c = player->AddComponent<game::StealController>();
    c->GM = &gc;
    c->thisPlayerColor = std::string(game::ColourOfSlot(i));
    auto* st = player->AddComponent<engine::AudioSource>();
    st->playOnAwake = false;
    c->st = st;
    c->cashSound = engine::AudioClip("cashSound", 0.5f);
    gc.slots(game::Family::Steal).players[i] = c;
    // The second object of the slot's pair is the player itself.
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), player);
    engine::GameObject* home =
        scenes::Object("home_" + std::to_string(slot), arena->transform(), {-24.0f + 16.0f * i, 0, 30});
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra1, slot), home);
    engine::GameObject* lane =
        scenes::Object("lane_" + std::to_string(slot), arena->transform(), {-24.0f + 16.0f * i, 0, 15});
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra2, slot), lane);
  }
}
