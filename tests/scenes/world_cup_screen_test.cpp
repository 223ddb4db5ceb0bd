// The world cup's screen as a window lays it out, headless, at three window sizes, with the
// longest country names a league can bring: the top ten, the league table with its points and the
// choose-country buttons lie wholly inside the window (so none of them needs to scroll), and the
// table's rows do not run into its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/application.h"
#include "platform/collider.h"
#include "platform/http.h"
#include "platform/scene_manager.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/world_cup.h"
#include "support/engine_fixture.h"
#include "support/world_cup_standin.h"

namespace {

struct WindowSize {
  int width, height;
};

// A rectangle on the screen, in pixels from the bottom left.
struct Box {
  float x0, y0, x1, y1;
};

class WorldCupScreen : public testing_support::EngineTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override { eng().app().setScreenSize(GetParam().width, GetParam().height); }

  // Opens the screen against the stand-in, lets every reply arrive and shows the league table.
  game::globalWorldCup& open(testing_support::WorldCupStandin& service) {
    ::setenv("PARTYGAME_WORLDCUP_URL", service.base().c_str(), 1);
    EXPECT_TRUE(eng().scenes().loadNow("WorldCup"));
    ::unsetenv("PARTYGAME_WORLDCUP_URL");
    frames(2);
    for (int i = 0; i < 400 && engine::http().inFlight() > 0; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    game::globalWorldCup& cup = *engine::FindComponent<game::globalWorldCup>("WorldCup");
    cup.openWorldCupPanel();
    frames(6 * 60);  // the widget switch shows the table after five seconds
    return cup;
  }

  engine::UiRoot& root() { return *engine::FindComponent<engine::UiRoot>("2D UI"); }

  // Where a label's text lies. The headless measure estimates the text; the window's font takes
  // up to a tenth more across and a sixth more a line, so the estimate is widened by a fifth.
  Box textBox(const engine::GameObject& o) {
    const auto* label = o.GetComponent<engine::Label>();
    const engine::Vector2 at = root().WorldToScreen(o.transform()->position());
    const float scale = 1.2f / root().unitsPerPixel() * o.transform()->lossyScale().x;
    const float hw = label->printedSize().x * 0.5f * scale, hh = label->printedSize().y * 0.5f * scale;
    return {at.x - hw, at.y - hh, at.x + hw, at.y + hh};
  }
  Box colliderBox(const engine::GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    const engine::Transform& t = *o.transform();
    const engine::Vector2 a = root().WorldToScreen(t.TransformPoint({-box->size->x * 0.5f, -box->size->y * 0.5f, 0}));
    const engine::Vector2 b = root().WorldToScreen(t.TransformPoint({box->size->x * 0.5f, box->size->y * 0.5f, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  std::string outside(const std::string& what, Box b) {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    if (b.x0 >= 0 && b.y0 >= 0 && b.x1 <= w && b.y1 <= h) return "";
    std::ostringstream out;
    out << what << " lies outside the window (" << b.x0 << ", " << b.y0 << " to " << b.x1 << ", " << b.y1 << ")\n";
    return out.str();
  }
};

TEST_P(WorldCupScreen, TheTopTenTheLeagueTableAndTheCountriesFitTheWindow) {
  testing_support::WorldCupStandin service;
  // Forty-eight long names: the league and the countries as wide as they come.
  std::string league = "[", countries = "[";
  for (int k = 1; k <= 48; ++k) {
    const std::string name = "\"Bosnia and Herzegovina\"";
    league += (k > 1 ? "," : "") + std::string("[") + name + ",\"" + std::to_string(1000 - k) + "\"]";
    countries += (k > 1 ? "," : "") + std::string("[") + name + ",\"B" + std::to_string(k) + "\"]";
  }
  service.set("league", {200, league + "]"});
  service.set("countries", {200, countries + "]"});
  game::globalWorldCup& cup = open(service);

  engine::GameObject* table = cup.fullFixtureWidget->transform()->Find("Table")->gameObject();
  engine::GameObject* points = cup.fullFixtureWidget->transform()->Find("Points")->gameObject();
  ASSERT_EQ(table->GetComponent<engine::Label>()->lineCount(), 11);
  ASSERT_EQ(cup.top10List->GetComponent<engine::Label>()->lineCount(), 11);  // ten rows, each with its break
  ASSERT_GT(engine::OpacityGroup::AlphaAt(*table), 0.9f) << "the league table is shown";

  std::string failures;
  const struct {
    const char* what;
    engine::GameObject* label;
  } lists[] = {{"the top ten", cup.top10List.get()}, {"the league table", table}, {"the league's points", points}};
  for (const auto& list : lists) failures += outside(list.what, textBox(*list.label));
  if (textBox(*table).x1 >= textBox(*points).x0) failures += "the league table runs into its points\n";
  if (textBox(*cup.top10List).x1 >= textBox(*table).x0) failures += "the top ten runs into the league table\n";
  for (const auto* group : {&cup.countryButtons1, &cup.countryButtons2, &cup.countryButtons3, &cup.countryButtons4,
                            &cup.countryButtons5, &cup.countryButtons6})
    for (const auto& button : *group) failures += outside("the country button " + button->name(), colliderBox(*button));
  EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WorldCupScreen,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
