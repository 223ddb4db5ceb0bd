// The slot port found on an object, as the referee reaches it every frame: the same answer as a
// dynamic_cast for every class, asked once or many times, and in any order.
#include <gtest/gtest.h>

#include <vector>

#include "match/game_controller_slots.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;

// A player whose port does not start where the object does: `N` doubles before it.
template <int N>
struct Ballast {
  virtual ~Ballast() = default;
  double weight[N] = {};
};
template <int N>
class BallastPlayer final : public Ballast<N>, public SlotPlayer {
  ENGINE_COMPONENT(BallastPlayer)
 public:
  std::optional<bool> slotInPlay() const override { return N % 2 == 0; }
  static void Describe(engine::Describer<BallastPlayer>&) {}
};

class PlainPlayer final : public SlotPlayer {
  ENGINE_COMPONENT(PlainPlayer)
 public:
  static void Describe(engine::Describer<PlainPlayer>&) {}
};

class SlotCast : public testing_support::EngineTest {};

TEST_F(SlotCast, EveryObjectAnswersAsADynamicCastDoesEveryTime) {
  engine::GameObject* a = engine::CreateObject("a");
  engine::GameObject* b = engine::CreateObject("b");
  std::vector<engine::Object*> objects = {
      a->AddComponent<BallastPlayer<1>>(), a->AddComponent<PlainPlayer>(), b->AddComponent<BallastPlayer<1>>(),
      b->AddComponent<testing_support::Recorder>(), a, a->transform(), nullptr};
  // Twice round, so the second round answers from what the first one learned.
  for (int round = 0; round < 2; ++round)
    for (engine::Object* o : objects)
      EXPECT_EQ(AsSlotPlayer(o), o ? dynamic_cast<SlotPlayer*>(o) : nullptr)
          << "round " << round << ", " << (o ? o->describe() : "null");

  auto* shifted = static_cast<BallastPlayer<1>*>(objects[0]);
  ASSERT_NE(static_cast<void*>(static_cast<SlotPlayer*>(shifted)), static_cast<void*>(shifted));
  EXPECT_EQ(AsSlotPlayer(shifted)->slotInPlay(), std::optional<bool>(false));

  // More classes than it keeps, each port at its own place, met again and again.
  engine::GameObject* c = engine::CreateObject("c");
  const std::vector<engine::Object*> many = {
      c->AddComponent<BallastPlayer<2>>(), c->AddComponent<BallastPlayer<3>>(), c->AddComponent<BallastPlayer<4>>(),
      c->AddComponent<BallastPlayer<5>>(), c->AddComponent<BallastPlayer<6>>(), c->AddComponent<BallastPlayer<7>>(),
      c->AddComponent<BallastPlayer<8>>(), c->AddComponent<BallastPlayer<9>>(), c->AddComponent<BallastPlayer<10>>(),
      c->AddComponent<BallastPlayer<11>>(), objects[0], objects[1], objects[3]};
  for (int round = 0; round < 3; ++round)
    for (engine::Object* o : many) {
      SlotPlayer* port = AsSlotPlayer(o);
      ASSERT_EQ(port, dynamic_cast<SlotPlayer*>(o)) << "round " << round << ", " << o->describe();
      if (port) {
        EXPECT_EQ(port->id(), o->id()) << o->describe();
      }
    }
}

}  // namespace
