// Every minigame as a player meets it, at three window sizes: the screen check (the script's
// `check-screen`, labels measured with the window's fonts where the program has them) lists
// nothing in the count-down, at GO, on the pause panel and on the result panel, with one human against the bots and
// with two humans; the players' floating names are drawn under the pause and result panels; the
// clock reads the scene's time before GO; and in a two-human match nothing of the UI but the
// names lies over a player at GO.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "core/game_types.h"
#include "harness/whole_match.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/game_table.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/hud.h"
#include "platform/scene_manager.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace {

struct WindowSize {
  int width, height;
};
constexpr WindowSize kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}};

// Every minigame of the carousel (the board game has its own test).
std::vector<game::GameType> Minigames() {
  std::vector<game::GameType> out;
  for (const game::GameIdRow& row : game::GameIdTable())
    if (row.type != game::GameType::PartyAdventure) out.push_back(row.type);
  return out;
}

// The end entry a match of `type` ends with when it is decided.
std::string EndEntry(game::GameType type) {
  const game::GameTypeInfo& info = game::InfoOf(type);
  for (std::string_view e : {info.timeOut.end, info.standing.end, info.totals.end, info.instant.end})
    if (!e.empty()) return std::string(e);
  return "";
}

class MatchScreens : public ::testing::TestWithParam<std::tuple<game::GameType, int, WindowSize>> {
 protected:
  void SetUp() override {
    engine::EngineOptions options;
    options.seed = 3;
    eng_ = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override { eng_.reset(); }
  engine::Engine& eng() { return *eng_; }

  // What the screen check lists now, each line after `when`.
  std::string checked(const std::string& when) {
    std::ostringstream out;
    app::Runner runner(eng(), out);
    std::string listed;
    for (const std::string& line : runner.checkScreen()) listed += when + ": " + line + "\n";
    return listed;
  }

  // Whether every name label shown is drawn before the first plate of the panel `panel`.
  std::string namesUnder(const std::string& panel, const std::string& when) {
    const engine::UiLayout layout = engine::UiLayout::Of(engine::world());
    const auto& entries = layout.entries();
    std::size_t plateAt = entries.size();
    int names = 0;
    std::string found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const engine::UiEntry& e = entries[i];
      const engine::GameObject* o = e.source->gameObject();
      if (plateAt == entries.size() && e.kind == engine::UiEntry::Kind::Plate && o->name() == panel) plateAt = i;
      if (e.kind == engine::UiEntry::Kind::Label && o->name() == "HudLine") {
        ++names;
        if (i > plateAt) found += when + ": the name \"" + static_cast<const engine::Label*>(e.source)->text() +
                                  "\" is drawn over \"" + panel + "\"\n";
      }
    }
    if (plateAt == entries.size()) found += when + ": no plate \"" + panel + "\" drawn\n";
    return found;
  }

  // The plates of the UI that hide the players in play (drawn over their centres as the game
  // camera shows them, at three quarters' opacity or more), each a line.
  std::string platesOverPlayers(game::GameController& gc, game::GameType type, const std::string& when) {
    engine::GameObject* cameraObject = gc.MainCam.get();
    const auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return when + ": no game camera\n";
    const engine::UiLayout layout = engine::UiLayout::Of(engine::world());
    std::string found;
    for (game::SlotPlayer* p : game::PlayersOf(gc, game::InfoOf(type).family)) {
      if (!p || !p->gameObject()->activeInHierarchy()) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(p->transform()->position());
      const engine::Vector2 point{at.x, at.y};
      for (const engine::UiEntry& e : layout.entries()) {
        if (e.kind != engine::UiEntry::Kind::Plate || !e.at(point)) continue;
        const auto* widget = dynamic_cast<const engine::Widget*>(e.source);
        const float alpha = widget ? widget->color.a * engine::OpacityGroup::AlphaAt(*widget->gameObject()) : 1.0f;
        if (alpha > 0.75f) found += when + ": " + engine::DescribeUiEntry(e) + " lies over " + p->gameObject()->name() + "\n";
      }
    }
    return found;
  }

  std::unique_ptr<engine::Engine> eng_;
};

TEST_P(MatchScreens, GoPauseAndResultReadAtEverySize) {
  const game::GameType type = std::get<0>(GetParam());
  const int players = std::get<1>(GetParam());
  const WindowSize size = std::get<2>(GetParam());
  const std::string name(game::GameTypeName(type));
  // The window keeps the shape it opened with: each size is a match of its own.
  eng().app().setScreenSize(size.width, size.height);
  whole_match::Setup setup;
  setup.game = name;
  setup.players = players;
  whole_match::WriteLaunchKeys(eng().prefs(), setup);
  eng().prefs().setString("localUsername_Player1", "\xE7\x8E\xA9\xE5\xAE\xB6-1");  // the first run's names
  eng().prefs().setString("localUsername_Player2", "\xE7\x8E\xA9\xE5\xAE\xB6-2");
  eng().prefs().setString("localBotname_Player1", "Alex");
  eng().prefs().setString("localBotname_Player2", "Angel");
  eng().prefs().setString("localBotname_Player3", "George");
  ASSERT_TRUE(eng().scenes().loadNow(name));
  eng().runFrames(1);
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(gc, nullptr);

  std::string found;
  // The clock before GO: the scene's time as minutes and seconds.
  if (gc->isThisGameContainsTimeEnd) {
    const int seconds = gc->gameTime;
    const std::string expected = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
    const engine::GameObject* clock = engine::Find("gameTimer");
    const auto* text = clock ? clock->GetComponent<engine::Label>() : nullptr;
    if (!text || text->text() != expected)
      found += "the clock reads \"" + (text ? text->text() : std::string("nothing")) + "\" before GO, not " + expected + "\n";
  }

  // The count-down's "1", grown to its size, over the shade.
  if (gc->_321Mode) {
    const engine::GameObject* one = engine::Find("StarterTimer__");
    ASSERT_NE(one, nullptr);
    auto grown = [&] {
      const auto* l = one->GetComponent<engine::Label>();
      return one->activeInHierarchy() && l && l->color.a > 0.9f && one->transform()->localScale().x > 0.9f;
    };
    for (int frame = 0; frame < 60 * 20 && !grown() && !gc->GAMESTARTED_; ++frame) eng().runFrames(1);
    if (grown()) found += checked("the count-down");
    else found += "the count-down's 1 never showed\n";
  }
  for (int frame = 0; frame < 60 * 20 && !gc->GAMESTARTED_; ++frame) eng().runFrames(1);
  ASSERT_TRUE(gc->GAMESTARTED_) << name << ": no GO";
  eng().runFrames(60);  // the controls have faded in and the names show
  found += checked("GO");
  if (players == 2) found += platesOverPlayers(*gc, type, "GO");

  gc->stopFunction();
  eng().runFrames(40);  // the pause panel's buttons have come to rest
  found += checked("pause");
  found += namesUnder("pausePlate", "pause");
  gc->contiuneFunction();
  eng().runFrames(30);

  const std::string entry = EndEntry(type);
  ASSERT_FALSE(entry.empty()) << name << ": no end entry";
  gc->EndMatch(entry, "Blue");
  for (int frame = 0; frame < 60 * 6; ++frame) eng().runFrames(1);
  found += checked("result");
  found += namesUnder("EndGamePlate", "result");
  EXPECT_EQ(found, "") << name << " with " << players << (players == 1 ? " human" : " humans") << " at " << size.width
                       << "x" << size.height;
}

// The match's questions, over the pause panel and the result: the rematch video a single player
// is offered when no rematch is left and its confirmation, the leaving of a tournament's match and
// the video that triples the gold. Each reads as a popup and takes its clicks.
class MatchPopups : public MatchScreens {};

TEST_P(MatchPopups, EveryQuestionOfTheMatchReadsAtEverySize) {
  const WindowSize size = std::get<2>(GetParam());
  eng().app().setScreenSize(size.width, size.height);
  whole_match::Setup setup;
  setup.game = "Tanks";
  setup.players = 1;
  whole_match::WriteLaunchKeys(eng().prefs(), setup);
  eng().prefs().setInt("localPlayer_RematchAvailableCount", 0);
  ASSERT_TRUE(eng().scenes().loadNow("Tanks"));
  eng().runFrames(1);
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(gc, nullptr);
  for (int frame = 0; frame < 60 * 20 && !gc->GAMESTARTED_; ++frame) eng().runFrames(1);
  ASSERT_TRUE(gc->GAMESTARTED_);
  std::string found;
  auto shown = [&](const char* panel, const std::string& when) {
    engine::GameObject* o = engine::Find(panel);
    if (!o || !o->activeInHierarchy()) return when + ": \"" + panel + "\" is not shown\n";
    return checked(when);
  };

  gc->stopFunction();
  eng().runFrames(40);
  gc->RestartRound();  // no rematch left: the video is offered
  eng().runFrames(30);
  found += shown("clickRematchVideoPanel", "rematch video");
  gc->areYouSureWatchVideoOpen_Rematch();
  eng().runFrames(30);
  found += shown("areYouSureWatchAdsPanel_Rematch", "rematch video's confirmation");
  gc->areYouSureWatchAdsPanel_Rematch->SetActive(false);

  eng().prefs().setInt("tournamentMode", 1);
  gc->ReturnMenuFunction();  // in a tournament's match: asked first
  eng().runFrames(30);
  found += shown("areYouSureExit_TounamentPanel", "leaving the tournament");
  gc->z_areyouSureReturnMenuinTournamentClose();
  eng().prefs().setInt("tournamentMode", 0);
  eng().runFrames(30);
  gc->contiuneFunction();
  eng().runFrames(30);

  gc->EndMatch(EndEntry(game::GameType::Tanks), "Blue");
  for (int frame = 0; frame < 60 * 6; ++frame) eng().runFrames(1);
  gc->areYouSureWatchVideoOpen_3x();
  eng().runFrames(30);
  found += shown("areYouSureWatchAdsPanel_3x", "three times the gold");
  EXPECT_EQ(found, "") << "at " << size.width << "x" << size.height;
}

INSTANTIATE_TEST_SUITE_P(Tanks, MatchPopups,
                         ::testing::Combine(::testing::Values(game::GameType::Tanks), ::testing::Values(1),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                           const WindowSize s = std::get<2>(info.param);
                           return std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

INSTANTIATE_TEST_SUITE_P(EveryGame, MatchScreens,
                         ::testing::Combine(::testing::ValuesIn(Minigames()), ::testing::Values(1, 2),
                                            ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                           const WindowSize s = std::get<2>(info.param);
                           return std::string(game::GameTypeName(std::get<0>(info.param))) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "players_" + std::to_string(s.width) + "x" +
                                  std::to_string(s.height);
                         });

}  // namespace
