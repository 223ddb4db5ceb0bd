// Sumos: four characters in a round ring; the last one standing takes the round, three rounds
// win. The ring "ColSphere" is a trigger sphere centred on the floor; a ring of "SumoAIStopFlag"
// triggers inside its edge stops the bots' pushes. The players start on a circle, facing the middle.
#include "minigames/arena/sumo_controller.h"
#include "scenes/player_kit.h"
#include "scenes/sumo_arena_kit.h"

namespace {

constexpr float kStartRadius = 6.0f;

}  // namespace

ENGINE_SCENE("Sumos", 1) {
  scenes::MinigameKitOptions options;
  options.gameTime = 90;
  options.controlsIn = game::SetupArray::SumoObjects;
  scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
  game::GameController& gc = *kit.controller;

  engine::GameObject* world = scenes::Object("Arena");
  engine::Transform* root = world->transform();
  scenes::ring::RingLayout ring;
  scenes::ring::Ring(root, ring);
  engine::GameObject* dummy = scenes::ring::CharacterTemplate(root);
  if (kit.camera) {
    kit.camera->transform()->setPosition({0.0f, 34.0f, -20.0f});
    kit.camera->transform()->setRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
  }

  // Players slide off one another instead of locking into a shoving knot, and only their own spin
  // turns them (a shove does not).
  const engine::PhysicMaterialPtr slick = engine::PhysicMaterial::Create("sumoSkin", 0.0f, 0.1f);
  engine::Ref<game::SumoController>* family[4] = {&gc.Sumo_1C, &gc.Sumo_2C, &gc.Sumo_3C, &gc.Sumo_4C};
  for (int slot = 1; slot <= 4; ++slot) {
    scenes::PlayerDesc place;
    place.prefix = "Sumo";
    place.slot = slot;
    place.parent = root;
    place.position = scenes::ring::StartOnCircle(ring.center, kStartRadius, slot);
    place.rotation = scenes::ring::FacingCenter(place.position, ring.center);
    place.colliderSize = {2.0f, 2.0f, 2.0f};
    place.mass = 1.0f;
    game::SumoController* sumo = scenes::AddPlayer<game::SumoController>(kit, place);
    if (!sumo) continue;
    engine::GameObject* o = sumo->gameObject();
    auto* box = o->GetComponent<engine::BoxCollider>();
    box->center = {0.0f, 1.0f, 0.0f};
    box->material = slick;
    auto* body = o->GetComponent<engine::Rigidbody>();
    body->setDrag(4.0f);
    body->setAngularDrag(5.0f);
    body->setFreezeRotation(true);
    scenes::ring::RigSumoLayer(*sumo, dummy);
    *family[static_cast<std::size_t>(slot - 1)] = sumo;
    scenes::PutInArray(gc.SumoObjects, scenes::SlotArrayIndex(scenes::SlotRow::Second, slot), o);
  }
}
