// The ring players held at their height (KnockOut, RunAway): while the hard bots play and the rocks
// fly, no player leaves the floor's height and none ever touches the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "whole_match.h"

namespace {

// Counts the solid contacts its object meets.
class ContactCount : public engine::Component {
  ENGINE_COMPONENT(ContactCount)
 public:
  int enters = 0;
  void OnCollisionEnter(const engine::Collision&) override { ++enters; }
};

struct Case {
  const char* game;
  float minTravel;  // how far at least one player goes: the bots played
};

TEST(RingFloor, HeldPlayersKeepTheirHeightAndNeverTouchTheFloor) {
  for (const Case& c : {Case{"KnockOut", 2.0f}, Case{"RunAway", 0.5f}}) {
    SCOPED_TRACE(c.game);
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine eng(options);
    whole_match::Setup setup;
    setup.game = c.game;
    setup.difficulty = 2;
    whole_match::MenuDefaults(eng.prefs(), setup);
    ASSERT_TRUE(eng.scenes().loadNow(c.game));
    eng.runFrames(1);
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc, nullptr);
    engine::GameObject* ground = engine::Find("ground");
    ASSERT_NE(ground, nullptr);
    auto* floorContacts = ground->AddComponent<ContactCount>();
    engine::Transform* players[4] = {};
    engine::Vector3 start[4];
    for (int slot = 1; slot <= 4; ++slot) {
      engine::GameObject* o = engine::Find(std::string(c.game) + "_" + std::to_string(slot));
      ASSERT_NE(o, nullptr) << slot;
      players[slot - 1] = o->transform();
      start[slot - 1] = o->transform()->position();
    }
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 8 && !gc->matchEnded(); ++frame) {
      eng.runFrames(1);
      for (int i = 0; i < 4; ++i) {
        const engine::Vector3 at = players[i]->position();
        ASSERT_NEAR(at.y, 0.0f, 1e-4f) << "slot " << i + 1 << " at frame " << frame;
        farthest = std::max(farthest, std::hypot(at.x - start[i].x, at.z - start[i].z));
      }
    }
    EXPECT_EQ(floorContacts->enters, 0);
    EXPECT_GT(farthest, c.minTravel) << "the bots played";
  }
}

}  // namespace
