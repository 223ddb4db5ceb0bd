// PushCars: four lanes side by side along z; each player stands behind its muscle car and shoves
// it toward -x with every press; the first car to reach the line "EndLine_" wins.
#include "core/player_slots.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/push_stage_kit.h"
#include "scenes/tank_arena_kit.h"
#include "scenes/view_frame.h"

namespace {

constexpr float kLaneGap = 8.0f;
constexpr float kEndLineX = -160.0f;
constexpr float kCarAhead = -5.0f;  // the car's place in front of its player

}  // namespace

MINIGAME_SCENE(PushCars) {
  scenes::push::StageOptions options;
  options.gameTime = 60;
  options.firstPlayerAt = {0.0f, 0.0f, -1.5f * kLaneGap};
  options.playerStep = {0.0f, 0.0f, kLaneGap};
  options.floorCenter = {-80.0f, -1.0f, 0.0f};
  options.floorSize = {220.0f, 2.0f, 40.0f};
  scenes::push::Stage<game::PushCarsController> stage = scenes::push::OpenPushStage(options, 75.0f);
  game::GameController& gc = *stage.gc;

  const auto lock = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY |
                    engine::RigidbodyConstraints::FreezePositionZ;
  for (int slot = 1; slot <= 4; ++slot) {
    game::PushCarsController* p = stage.players[static_cast<std::size_t>(slot - 1)];
    if (!p) continue;
    p->m_Rigidbody->setConstraints(lock);
    const std::string colour(game::ColourOfSlot(slot - 1));
    const engine::Vector3 at = p->transform()->localPosition() + engine::Vector3{kCarAhead, 0.0f, 0.0f};
    engine::GameObject* car = scenes::Object("SR_Veh_MuscleCar_" + colour, stage.root, at);
    car->transform()->setLocalRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->setMass(1.5f);
    body->setDrag(0.5f);
    body->setUseGravity(false);
    body->setConstraints(lock);
    auto* box = car->AddComponent<engine::BoxCollider>();
    box->size = {3.0f, 2.0f, 6.0f};
    box->center = {0.0f, 1.0f, 0.0f};
    box->material = stage.slick;
    scenes::Object("carBody", car->transform())->AddComponent<engine::MeshRenderer>()->mainTexture = "muscleCar_" + colour;
    auto* finish = car->AddComponent<game::PushCarsController2>();
    finish->GM = &gc;
    finish->thisPlayerColor = colour;
    finish->thisPlayer = p->gameObject();
    engine::GameObject* text = scenes::Object("winnerText_" + colour, stage.root, at + engine::Vector3{0, 8, 0});
    text->SetActive(false);
    finish->winnerTextObj = text;
    p->thisPushCar = car;
    scenes::PutInArray(gc.pushCarObjs, slot - 1, car);
    // The lane's markings beside the car.
    scenes::Object("laneMark_" + std::to_string(slot), stage.root, {kEndLineX / 2, 0.01f, at.z + kLaneGap / 2});
  }
  engine::GameObject* line = scenes::arena::Box("EndLine_", stage.root, {kEndLineX, 5.0f, 0.0f}, {4.0f, 10.0f, 40.0f});
  line->GetComponent<engine::BoxCollider>()->isTrigger = true;
  scenes::Object("finishFlag", stage.root, {kEndLineX, 12.0f, 0.0f});
  // The whole course in view, from the players behind their cars to the line.
  const float behind = 3.0f, beyond = kEndLineX - 2.0f;
  scenes::FramePlayArea(stage.kit.camera, {{(behind + beyond) / 2, 2.0f, 0.0f},
                                           {(behind - beyond) / 2, 2.0f, 2.0f * kLaneGap}});
}
