// WreckedShip: the players fly helicopters between a wreck, where the rescue figures wait around
// the pick-up point "Bag", and the boats "boatTrigger_<Colour>"; carrying a figure into any boat
// scores for the carrier, and the figure runs off the deck. Two helicopters that touch both crash
// and fall apart; a crashed player loses its figure and is back at its start 3 s later. The clock
// decides.
#include "match/dressing/in_game_customization.h"
#include "minigames/rescue_figure.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/tween_widget.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

// The pieces of a crashed helicopter do not meet one another: they fall and tumble on the deck, the
// players and the pick-up point as before (three boxes pushing one another apart were most of the
// step's contacts, and no rule of the game reads those touches).
constexpr int kWreckLayer = 30;

void WreckPiecesPassThroughOneAnother() {
  // The table outlasts the scene: the row is written whole.
  for (int other = 0; other < 32; ++other) engine::IgnoreLayerCollision(kWreckLayer, other, other == kWreckLayer);
}

// A helicopter part rides light: its box stays switched off and it has no body of its own until a
// crash loosens it (the players' own boxes are what touch).
engine::GameObject* Part(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size) {
  engine::GameObject* o = sa::Block(name, parent, at, size, true);
  o->GetComponent<engine::BoxCollider>()->setEnabled(false);
  o->setLayer(kWreckLayer);
  o->AddComponent<engine::MeshRenderer>()->mainTexture = name;
  return o;
}

}  // namespace

MINIGAME_SCENE(WreckedShip) {
  sa::StealArenaOptions options;
  options.floorCenter = {-80.0f, 0.0f, 0.0f};
  options.floorHalf = {45.0f, 36.0f};
  options.starts = {Vector3{-100.0f, 0.0f, -24.0f}, Vector3{-100.0f, 0.0f, -8.0f}, Vector3{-100.0f, 0.0f, 8.0f},
                    Vector3{-100.0f, 0.0f, 24.0f}};
  options.startYaw = 90.0f;
  options.boatsAt = {Vector3{-116.0f, 1.0f, -24.0f}, Vector3{-116.0f, 1.0f, -8.0f}, Vector3{-116.0f, 1.0f, 8.0f},
                     Vector3{-116.0f, 1.0f, 24.0f}};
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;
  WreckPiecesPassThroughOneAnother();

  engine::GameObject* pickUp = sa::Block("Bag", root, {-44.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 6.0f});
  sa::SetBotGoals(arena, pickUp);

  // Player 1's uniforms, for the figures' random dress.
  if (auto* dresser = arena.kit.host->GetComponent<game::inGameCustomization>())
    for (int i = 1; i <= 40; ++i) dresser->Blue_formalar.push_back("Blue_forma_" + std::to_string(i));

  // Twelve figures on the wreck beside the pick-up point.
  for (int i = 0; i < 12; ++i) {
    engine::GameObject* guy =
        scenes::Object("RescueGuy_" + std::to_string(i + 1), root, {-40.0f + (i % 2) * 2.0f, 0.0f, -11.0f + 2.0f * i});
    guy->setTag("RescueGuys_");
    auto* animator = guy->AddComponent<engine::Animator>();
    animator->SetBool("Jump_b", false);
    animator->SetFloat("Speed_f", 0.0f);
    scenes::Object("SC_Character_WeightLifter", guy->transform())->AddComponent<engine::SkinnedMeshRenderer>();
    guy->AddComponent<game::rescueGuyController>();
  }

  for (game::StealController* p : arena.players) {
    if (!p) continue;
    engine::Transform* body = p->transform();
    engine::GameObject* heli = Part("small_heli_Model", body, {0.0f, 10.0f, 0.0f}, {3.0f, 2.0f, 5.0f});
    for (const char* rotor : {"rotor_main", "rotor_tail"}) {
      engine::GameObject* r = Part(rotor, heli->transform(), {0.0f, 1.5f, 0.0f}, {5.0f, 0.2f, 0.5f});
      auto* spin = r->AddComponent<engine::TweenRotation>();
      spin->to = {0.0f, 360.0f, 0.0f};
      spin->duration = 0.3f;
      spin->style = engine::WidgetTween::Style::Loop;
    }
    engine::GameObject* engineSound = scenes::Object("helicopterEngine", body);
    engineSound->AddComponent<engine::AudioSource>()->playOnAwake = false;
    if (p->st) {
      p->st->clip = engine::AudioClip("heliEngineLoop", 2.0f);
      p->st->loop = true;
    }
    engine::GameObject* carried = scenes::Object("carriedRescue", body, {0.0f, 2.5f, 0.0f});
    carried->AddComponent<engine::SkinnedMeshRenderer>();
    p->thisMoneyBagRescue = carried;
  }
}
