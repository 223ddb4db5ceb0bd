// PumpUp: four players in a row, each pumping its own balloon; every press adds 1.15 to the
// balloon's scale, and the first balloon past 100 wins. The balloons sit in pushCarObjs (hidden
// for absent slots); the four pedestals are the extras at 8..11.
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/push_stage_kit.h"

namespace {

constexpr float kStartScale = 10.0f;

}  // namespace

MINIGAME_SCENE(PumpUp) {
  scenes::push::StageOptions options;
  options.gameTime = 60;
  options.firstPlayerAt = {-24.0f, 0.0f, 0.0f};
  options.playerStep = {16.0f, 0.0f, 0.0f};
  options.playerYaw = 180.0f;
  options.floorSize = {100.0f, 2.0f, 40.0f};
  options.cameraAt = {0.0f, 30.0f, -60.0f};
  options.cameraEuler = {20.0f, 0.0f, 0.0f};
  scenes::push::Stage<game::PushCarsController> stage = scenes::push::OpenPushStage(options);
  game::GameController& gc = *stage.gc;
  for (int slot = 1; slot <= 4; ++slot) {
    game::PushCarsController* p = stage.players[static_cast<std::size_t>(slot - 1)];
    if (!p) continue;
    const engine::Vector3 at = p->transform()->localPosition();
    engine::GameObject* balloon = scenes::Object("Balloon_" + std::to_string(slot), stage.root, at + engine::Vector3{0, 6, 3});
    balloon->transform()->setLocalScale({kStartScale, kStartScale, kStartScale});
    balloon->AddComponent<engine::MeshRenderer>()->mainTexture = "balloon_" + p->thisPlayerColor;
    scenes::Object("pump_" + std::to_string(slot), stage.root, at + engine::Vector3{0, 0, 1.5f});
    p->thisBalloon = balloon;
    p->boomBalloonSound = engine::AudioClip("boomBalloonSound", 0.8f);
    scenes::PutInArray(gc.pushCarObjs, slot - 1, balloon);
    engine::GameObject* stand = scenes::Object("Stand_" + std::to_string(slot), stage.root, at + engine::Vector3{0, -0.5f, 0});
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Extra1, slot), stand);
  }
}
