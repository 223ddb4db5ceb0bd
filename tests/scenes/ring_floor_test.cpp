// The ring players held at their height (KnockOut, RunAway): while the hard bots play and the rocks
// fly, no player leaves the floor's height and none ever touches the floor: no contact with it
// and every player's box stays above the floor's top (where the floor is only a picture, the box
// is what would show a player sunk into it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui_visual.h"
#include "harness/whole_match.h"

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
    whole_match::WriteLaunchKeys(eng.prefs(), setup);
    ASSERT_TRUE(eng.scenes().loadNow(c.game));
    eng.runFrames(1);
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc, nullptr);
    engine::GameObject* ground = engine::Find("ground");
    ASSERT_NE(ground, nullptr);
    auto* floorContacts = ground->AddComponent<ContactCount>();
    // The floor's top: its solid box or, for a picture, its plain box.
    float floorTop = ground->transform()->position().y;
    if (auto* box = ground->GetComponent<engine::BoxCollider>()) floorTop += box->center->y + 0.5f * box->size->y;
    else if (auto* look = ground->GetComponent<engine::Visual>()) floorTop += look->offset.y + 0.5f * look->size.y;
    else FAIL() << "the floor has neither a collider nor a look";
    engine::Transform* players[4] = {};
    engine::BoxCollider* boxes[4] = {};
    engine::Vector3 start[4];
    for (int slot = 1; slot <= 4; ++slot) {
      engine::GameObject* o = engine::Find(std::string(c.game) + "_" + std::to_string(slot));
      ASSERT_NE(o, nullptr) << slot;
      players[slot - 1] = o->transform();
      boxes[slot - 1] = o->GetComponent<engine::BoxCollider>();
      ASSERT_NE(boxes[slot - 1], nullptr) << slot;
      start[slot - 1] = o->transform()->position();
    }
    float farthest = 0.0f;
    for (int frame = 0; frame < 60 * 8 && !gc->matchEnded(); ++frame) {
      eng.runFrames(1);
      for (int i = 0; i < 4; ++i) {
        const engine::Vector3 at = players[i]->position();
        ASSERT_NEAR(at.y, 0.0f, 1e-4f) << "slot " << i + 1 << " at frame " << frame;
        const float boxBottom = at.y + boxes[i]->center->y - 0.5f * boxes[i]->size->y;
        ASSERT_GT(boxBottom, floorTop + 0.1f) << "slot " << i + 1 << " at frame " << frame;
        farthest = std::max(farthest, std::hypot(at.x - start[i].x, at.z - start[i].z));
      }
    }
    EXPECT_EQ(floorContacts->enters, 0);
    EXPECT_GT(farthest, c.minTravel) << "the bots played";
  }
}

}  // namespace
