// Install attribution: the connect at start and at every resume, the one "Init Event" 5 s after
// the start, none when the object is gone before, and the key's form.
#include "progression/analytics_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/attribution.h"
#include "support/engine_fixture.h"

namespace {

class Analytics : public testing_support::EngineTest {};

TEST_F(Analytics, ConnectsAtStartAndResumeAndSendsOneEventFiveSecondsLater) {
  ::setenv("PARTYGAME_ATTRIBUTION_KEY", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 1);
  engine::GameObject* o = engine::CreateObject("Analytics");
  o->AddComponent<game::AnalyticsManager>();
  o->AddComponent<game::H_Analytic>();
  frames(1);
  EXPECT_EQ(engine::attribution().connects(), 1);
  EXPECT_EQ(engine::prefs().getInt("isFirebaseStatus_Live", 7), 0);
  eng().pause(true);
  eng().pause(false);
  EXPECT_EQ(engine::attribution().connects(), 2);
  frames(60 * 3);
  EXPECT_TRUE(engine::attribution().events().empty());
  frames(60 * 3);  // past 5 s of scaled time at the menu's time scale or 1
  ASSERT_EQ(engine::attribution().events().size(), 1u);
  EXPECT_EQ(engine::attribution().events()[0], "Init Event");
}

TEST_F(Analytics, AnObjectGoneWithinFiveSecondsSendsNoEvent) {
  engine::GameObject* o = engine::CreateObject("Analytics");
  o->AddComponent<game::AnalyticsManager>();
  frames(60);
  engine::Destroy(o);
  frames(60 * 6);
  EXPECT_TRUE(engine::attribution().events().empty());
}

TEST(AttributionKeys, OnlyThirtyTwoUpperCaseLettersAndDigits) {
  EXPECT_TRUE(game::AttributionKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));
  for (const char* bad : {"", "abcdefghijklmnopqrstuvwxyz012345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234",
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234-"})
    EXPECT_FALSE(game::AttributionKey(bad)) << bad;
}

}  // namespace
