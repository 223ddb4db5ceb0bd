// The players of a family's slots, as the referee reaches them every frame through their port.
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

// The referee walks a family's slots every frame through their port: each slot answers with the
// player put there, also for a class whose port does not start where the object does.
TEST_F(SlotCast, EverySlotAnswersWithThePortOfThePlayerPutThere) {
  engine::GameObject* host = engine::CreateObject("host");
  auto* gc = host->AddComponent<GameController>();
  engine::GameObject* a = engine::CreateObject("a");
  SlotPlayer* players[4] = {a->AddComponent<BallastPlayer<1>>(), a->AddComponent<PlainPlayer>(),
                            engine::CreateObject("b")->AddComponent<BallastPlayer<3>>(), nullptr};
  auto* shifted = static_cast<BallastPlayer<1>*>(players[0]);
  ASSERT_NE(static_cast<void*>(static_cast<SlotPlayer*>(shifted)), static_cast<void*>(shifted));
  for (std::size_t i = 0; i < 4; ++i) gc->slots(Family::Steal).players[i] = players[i];
  for (int round = 0; round < 2; ++round) {
    const std::array<SlotPlayer*, 4> found = PlayersOf(*gc, Family::Steal);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(found[i], players[i]) << "slot " << i;
      EXPECT_EQ(PlayerAt(*gc, Family::Steal, static_cast<int>(i)), players[i]) << "slot " << i;
    }
  }
  EXPECT_EQ(PlayersOf(*gc, Family::Steal)[0]->slotInPlay(), std::optional<bool>(false));
  EXPECT_EQ(PlayersOf(*gc, Family::Steal)[2]->slotInPlay(), std::optional<bool>(false));
  EXPECT_EQ(PlayerAt(*gc, Family::Steal, -1), nullptr);
  EXPECT_EQ(PlayerAt(*gc, Family::Steal, 4), nullptr);
  EXPECT_EQ(PlayerAt(*gc, Family::None, 0), nullptr);
  // The typed look-up answers only for the slot's own class.
  EXPECT_EQ(gc->player<PlainPlayer>(Family::Steal, 1), players[1]);
  EXPECT_EQ(gc->player<PlainPlayer>(Family::Steal, 0), nullptr);
  EXPECT_EQ(gc->player<PlainPlayer>(Family::Steal, 3), nullptr);
  // A destroyed player leaves its slot empty.
  engine::Destroy(a);
  frames(1);
  EXPECT_EQ(PlayerAt(*gc, Family::Steal, 0), nullptr);
  EXPECT_EQ(PlayerAt(*gc, Family::Steal, 2), players[2]);
}

}  // namespace
