// "WheelRace": the wheel-steered race, reached by name only (no game type selects it). Four cars
// "Race_1" .. "Race_4" on the vehicle track's ground with its six gates and "FinishLine" and the
// arena "ColSphere", each steered by its own on-screen wheel "SteeringWheel_<Colour>" in a corner
// of the screen, its slot's button held to stop it dead (press `moveTank`, release `stopTank`), and
// a read-out "wheelDebugInfo" of Blue's wheel at the top of the screen.
#include "minigames/cars/racing_controller.h"
#include "platform/renderer.h"
#include "platform/ui_rect.h"
#include "scenes/builders.h"
#include "scenes/vehicle_track_kit.h"

ENGINE_SCENE("WheelRace", -1) {
  scenes::vehicles::TrackOptions options;
  options.prefix = "Race";
  options.gates = game::RacingController::kGates;
  options.loopRadius = 30.0f;
  options.arenaRadius = 52.0f;
  scenes::vehicles::TrackGround ground = scenes::vehicles::OpenGround(options);
  scenes::MinigameKit& kit = ground.scene.kit;
  engine::Transform* ui = kit.ui->transform();

  const engine::Vector3 wheelAt[4] = {{-700, -300, 0}, {700, -300, 0}, {-700, 250, 0}, {700, 250, 0}};
  game::SteeringWheel* blueWheel = nullptr;
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string colour(game::ColourOfSlot(slot - 1));
    scenes::PlayerDesc desc = scenes::vehicles::StartPlace(options, slot, slot, ground.root);
    auto* car = scenes::AddPlayer<game::RacingController>(kit, desc);
    if (!car) continue;
    car->a = car->gameObject()->AddComponent<engine::Animator>();
    car->defaultY = car->transform()->position().y;
    car->checkPoints.assign(static_cast<std::size_t>(game::RacingController::kGates), false);
    engine::GameObject* model = scenes::Object("carModel", car->transform());
    model->AddComponent<engine::MeshRenderer>()->mainTexture = "raceCar_" + colour;
    car->thisCar = model;
    car->sumoHitSumo = engine::AudioClip("sumoHitSumo", 0.3f);
    car->sumoWalkSound = engine::AudioClip("sumoWalkSound", 0.4f);
    car->scoreSumoSound = engine::AudioClip("scoreSumoSound", 0.8f);
    car->hitHurtSound = engine::AudioClip("hitHurtSound", 0.6f);
    car->arrowIndicatorObj = scenes::Object("arrowIndicator", car->transform(), {0.0f, 4.0f, 0.0f});
    // The driver's template, cloned when the car is brought back.
    engine::GameObject* driver = scenes::Object("DummySumoObject", car->transform());
    driver->AddComponent<engine::Animator>();
    driver->SetActive(false);
    car->DummySumoObject = driver;

    engine::GameObject* wheel = scenes::Object("SteeringWheel_" + colour, ui, wheelAt[slot - 1]);
    wheel->AddComponent<engine::UiRect>()->sizeDelta = {320, 320};
    wheel->AddComponent<engine::Sprite>()->spriteName = "steeringWheel";
    auto* steering = wheel->AddComponent<game::SteeringWheel>();
    steering->freeWheel = true;
    steering->clickedScale = {1.1f, 1.1f, 1.1f};
    car->steeringWheelController = steering;
    if (slot == 1) blueWheel = steering;
  }
  engine::GameObject* info = scenes::LabelObject("wheelDebugInfo", ui, "", {0, 400, 0});
  auto* debug = info->AddComponent<game::DebugInfo>();
  debug->debugLabel = info->GetComponent<engine::Label>();
  debug->steeringWheelController = blueWheel;
  scenes::DressSolids();
}
