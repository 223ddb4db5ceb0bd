// "TopDownCar": the self-contained top-down car on the 2D physics, reached by name only (no game
// type selects it). A walled yard of 200 × 120 ("WallCollider" all round), the car "Car" with its
// skid and smoke emitters and wheels, two other cars "Car1" and "Car2" to bump, two boost zones
// "speedUpperCol", the main camera following the car, and three on-screen buttons: hold
// "leftButton" or "rightButton" to steer, let go to straighten.
#include "minigames/cars/car_behavior.h"
#include "minigames/player_shape.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/ui_rect.h"
#include "scenes/builders.h"

namespace {

using engine::Vector2;
using engine::Vector3;

engine::GameObject* Block(const std::string& name, Vector3 at, Vector2 size, bool trigger = false) {
  engine::GameObject* o = scenes::Object(name, nullptr, at);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->setSize(size);
  box->setIsTrigger(trigger);
  o->AddComponent<engine::MeshRenderer>()->mainTexture = name;
  return o;
}

engine::GameObject* Car(const std::string& name, Vector3 at, float mass) {
  engine::GameObject* o = Block(name, at, {2.0f, 4.0f});
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->setGravityScale(0.0f);
  body->setMass(mass);
  body->setDrag(2.0f);
  body->setAngularDrag(5.0f);
  return o;
}

}  // namespace

ENGINE_SCENE("TopDownCar", -1) {
  engine::GameObject* camera = scenes::Object("Main Camera", nullptr, {0.0f, 0.0f, -8.0f});
  camera->setTag("MainCamera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 30.0f;

  for (const auto& [at, size] : {std::pair<Vector3, Vector2>{{0.0f, 61.0f, 0.0f}, {204.0f, 2.0f}},
                                 {{0.0f, -61.0f, 0.0f}, {204.0f, 2.0f}},
                                 {{101.0f, 0.0f, 0.0f}, {2.0f, 120.0f}},
                                 {{-101.0f, 0.0f, 0.0f}, {2.0f, 120.0f}}})
    Block("WallCollider", at, size);
  Car("Car1", {20.0f, 30.0f, 0.0f}, 1.0f);
  Car("Car2", {-40.0f, -20.0f, 0.0f}, 1.0f);
  Block("speedUpperCol", {0.0f, 40.0f, 0.0f}, {10.0f, 10.0f}, true);
  Block("speedUpperCol", {-60.0f, 0.0f, 0.0f}, {10.0f, 10.0f}, true);

  engine::GameObject* car = Car("Car", {0.0f, -40.0f, 0.0f}, 1.0f);
  for (const char* part : {"smokeRB", "smokeLB", "sledLB", "sledRB", "sledLF", "sledRF"}) {
    engine::GameObject* fx = scenes::Object(part, car->transform());
    fx->AddComponent<engine::ParticleSystem>()->setEmissionRate(0.0f);
  }
  scenes::Object("wheel L", car->transform(), {-1.0f, 1.2f, 0.0f})->AddComponent<engine::MeshRenderer>();
  scenes::Object("wheel R", car->transform(), {1.0f, 1.2f, 0.0f})->AddComponent<engine::MeshRenderer>();
  auto* behavior = car->AddComponent<game::CarBehavior>();
  behavior->moveCamera = true;
  behavior->power1 = 5.0f;
  behavior->power2 = 1.0f;
  behavior->power3 = 1.0f;
  behavior->min_power = -30.0f;
  behavior->maxsteer = 30.0f;
  behavior->destabilization = 2.0f;

  engine::GameObject* ui = scenes::Object("2D UI");
  scenes::DesignUiRoot(ui);
  const std::pair<const char*, float> buttons[] = {{"leftButton", -780.0f}, {"rightButton", -520.0f}};
  for (const auto& [name, x] : buttons) {
    engine::GameObject* b = scenes::SpriteObject(name, ui->transform(), name, {x, -400.0f, 0.0f});
    b->AddComponent<engine::BoxCollider>()->size = {220, 220, 1};
    game::shape::BindButton(b, behavior, std::string(name) == "leftButton" ? "goLeftHmm" : "goRightHmm",
                            "goStraightHmm");
  }
}
