// The ball game's screens as a window lays them out, headless, at three window sizes: every
// control shown lies inside the window, is drawn the size of its box, and takes a tap at its
// middle (nothing drawn over it takes it instead); no label runs past the window's edges; and the
// script's check-screen finds nothing a player could not read or click.
#include <cmath>
#include <sstream>

#include "ball_menu_fixture.h"
#include "ballgame/missions.h"
#include "ballgame/online/api_class.h"
#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "progression/achievements.h"
#include "support/script_lines.h"

namespace ball_menu_test {
namespace {

struct WindowSize {
  int width, height;
};

class BallScreenTest : public BallMenuTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    BallMenuTest::SetUp();
    eng_->app().setScreenSize(GetParam().width, GetParam().height);
  }
  // Real seconds for the widget tweens (a frame is 1/60 s of real time headless).
  void realSeconds(double s) { frames(static_cast<int>(s * 60) + 1); }

  engine::UiRoot* root() { return engine::FindComponent<engine::UiRoot>("UI Root"); }

  // The screen rectangle (pixels) of a box on the UI.
  struct Rect {
    float x0, y0, x1, y1;
  };
  Rect screenRect(const engine::BoxCollider& box) {
    const engine::Transform& t = *box.transform();
    const engine::Vector3 h = engine::Vector3(box.size) * 0.5f;
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Vector3 corner : {engine::Vector3{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}}) {
      const engine::Vector2 p = root()->WorldToScreen(t.TransformPoint(engine::Vector3(box.center) + corner));
      r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y), r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
    }
    return r;
  }

  // Every control shown on the screen: active, with a box that takes taps, a button or a press
  // trigger, and drawn (its picture and the panels around it not faded out).
  std::vector<engine::GameObject*> shownControls() {
    std::vector<engine::GameObject*> out;
    eng_->world().forEachObject([&](engine::GameObject& o) {
      if (!o.activeInHierarchy() || !engine::UiRoot::Of(*o.transform())) return;
      auto* box = o.GetComponent<engine::BoxCollider>();
      if (!box || !box->enabled()) return;
      if (!o.GetComponent<engine::Button>() && !o.GetComponent<engine::PressTrigger>()) return;
      if (engine::OpacityGroup::AlphaAt(o) < 0.5f || !engine::OpacityGroup::InteractableAt(o)) return;
      out.push_back(&o);
    });
    return out;
  }

  // The child of "UI Root" that `o` lies under.
  static const engine::Transform* Screen(const engine::GameObject& o) {
    const engine::Transform* t = o.transform();
    while (t->parent() && t->parent()->name() != "UI Root") t = t->parent();
    return t;
  }
  // Whether `a` lies on a screen drawn after the one `b` lies on.
  static bool drawnLater(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::Transform *sa = Screen(a), *sb = Screen(b);
    return sa != sb && sa->GetSiblingIndex() > sb->GetSiblingIndex();
  }

  // The failures of the screen now shown, one line each.
  std::string check(const std::string& screen) {
    std::ostringstream failures;
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    const std::vector<engine::GameObject*> controls = shownControls();

    int onTop = 0;
    for (engine::GameObject* o : controls) {
      auto* box = o->GetComponent<engine::BoxCollider>();
      const Rect r = screenRect(*box);
      if (r.x1 < 0 || r.y1 < 0 || r.x0 > w || r.y0 > h) continue;  // parked out of sight
      const engine::Vector2 middle{(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f};
      engine::GameObject* hit = eng_->input().tapTargetAt(middle);
      // Under a screen drawn over it (its plate or its controls): not shown. What takes the tap
      // must be seen, though.
      if (hit && hit != o && engine::OpacityGroup::AlphaAt(*hit) >= 0.5f &&
          (hit->name().ends_with("Backdrop") || drawnLater(*hit, *o)))
        continue;
      // Or the shown plate of such a screen stops the tap.
      if (!hit) {
        const engine::UiLayout layout = engine::UiLayout::Of(eng_->world());
        const engine::UiTap tap = layout.tapAt(middle);
        if (tap.top && tap.top->source) {
          const engine::GameObject& stopper = *tap.top->source->gameObject();
          if (&stopper != o && engine::OpacityGroup::AlphaAt(stopper) >= 0.5f &&
              (stopper.name().ends_with("Backdrop") || drawnLater(stopper, *o)))
            continue;
        }
      }
      ++onTop;
      if (r.x0 < -1 || r.y0 < -1 || r.x1 > w + 1 || r.y1 > h + 1)
        failures << screen << ": " << o->name() << " lies outside the window (" << r.x0 << ", " << r.y0 << " to " << r.x1
                 << ", " << r.y1 << ")\n";
      if (auto* sprite = o->GetComponent<engine::Sprite>();
          sprite && (std::fabs(sprite->drawSize().x - box->size->x) > 0.5f ||
                     std::fabs(sprite->drawSize().y - box->size->y) > 0.5f))
        failures << screen << ": " << o->name() << " is drawn " << sprite->drawSize().x << "x" << sprite->drawSize().y
                 << " but takes taps on " << box->size->x << "x" << box->size->y << "\n";
      if (hit != o)
        failures << screen << ": a tap on " << o->name() << " lands on " << (hit ? hit->name() : "nothing") << "\n";
    }
    if (onTop == 0) failures << screen << ": no control shown\n";
    {
      test_support::ScriptLines script(*eng_);
      if (!script.run("check-screen")) failures << screen << ": check-screen\n" << script.output();
    }
    eng_->world().forEachObject([&](engine::GameObject& o) {
      auto* label = o.GetComponent<engine::Label>();
      if (!label || !o.activeInHierarchy() || label->text().empty() || !engine::UiRoot::Of(*o.transform())) return;
      if (engine::OpacityGroup::AlphaAt(o) * label->alpha() < 0.5f) return;
      const engine::Vector2 at = root()->WorldToScreen(o.transform()->position());
      // A label that wraps or shrinks its text to its box takes no more than its box.
      float printed = label->printedSize().x;
      if (label->overflow != engine::LabelOverflow::ResizeFreely && label->size.x > 0) printed = std::min(printed, label->size.x);
      const float halfWidth = printed * 0.5f / root()->unitsPerPixel() * o.transform()->lossyScale().x;
      const bool outOfSight = at.x + halfWidth < 0 || at.x - halfWidth > w || at.y < 0 || at.y > h;
      if (!outOfSight && (at.x - halfWidth < -1 || at.x + halfWidth > w + 1))
        failures << screen << ": the label " << o.name() << " (\"" << label->text() << "\") runs past the window\n";
    });
    return failures.str();
  }
};

TEST_P(BallScreenTest, EveryScreenFitsTheWindowAndEachControlTakesItsTap) {
  prefs().setInt("currentGold_", 5000);
  load(false);  // the first start: the daily panel is up
  game::MainScript& m = *ms;
  game::MainMenuScript& mm = *menu;
  auto tapped = [this](std::string name) { return [this, name] { EXPECT_TRUE(tap(name)); }; };
  // The road through the screens: each step acts, lets the screen settle for its real seconds
  // and, when it names one, checks the screen then shown.
  struct Step {
    std::function<void()> act;
    double seconds;
    const char* screen;  // nullptr: no check
  };
  const Step road[] = {
      {[] {}, 1, "the daily reward"},
      {[&] { mm.closeDailyFull(); }, 1, "the menu"},
      {[&] { m.settingsMenuIn(); }, 1, "the settings"},
      {[&] { m.settingsMenuOut(); }, 1, nullptr},
      {[&] { mm.playerMissionMode(); }, 1, "the missions"},
      {tapped("missionLeftSkipButton"), 1, "the mission skip"},
      {tapped("missionCancel"), 0, nullptr},
      {[&] { mm.closeMissionModeScreen(); }, 1, nullptr},
      {[&] { mm.playerCupsMode(); }, 1, "the cups"},
      {tapped(std::string(game::CupTapTarget(2))), 1, "a cup's close-up"},
      {[&] { mm.closeCupsExplanationModeScreen(); mm.closeCupsModeScreen(); }, 1, nullptr},
      {[&] { mm.bagOpen(); }, 1, "the reward bag"},
      {[&] { mm.closeBagOpenScreen(); }, 1, nullptr},
      {[&] {
         // A page of the full leaderboard, its rows as wide as they come.
         m.leaderBoardFullMenuIn();
         for (game::online::ApiClass_* api : eng_->world().findObjectsOfType<game::online::ApiClass_>())
           for (int k = 0; k < 10; ++k) {
             const std::string number = std::to_string(991 + k);
             const std::string row[] = {number + ".", "WWWWWWWWWWWWWWWW", number, number, number};
             const std::vector<engine::Ref<engine::GameObject>>* columns[] = {&api->Lobjs, &api->LNobjs, &api->LSobjs,
                                                                             &api->LWobjs, &api->LLobjs};
             for (int c = 0; c < 5; ++c)
               if (auto* label = (*columns[c])[k]->GetComponent<engine::Label>()) label->setText(row[c]);
           }
       },
       1, "the full leaderboard"},
      {[&] { m.leaderBoardFullMenuOut(); }, 1, nullptr},
      {[&] { m.inGoldPanelOpen(); }, 1, "the gold panel"},
      {[&] { m.inGoldPanelClose(); }, 1, nullptr},
      {[&] { mm.playerTournamentMode(); }, 1, "the tournaments"},
      {tapped("tournament_1"), 1, "the country pick"},
      {tapped("TUR"), 1.5, "the fixture"},
      {tapped("fixturBack"), 1, nullptr},
      {[&] { mm.closeTournamentModeScreen(); }, 1, nullptr},
      {[&] { mm.onePlayerStart(); }, 1.5, "the uniforms"},
      {tapped("custSelectBallBlue"), 1.5, "the ball"},
      {tapped("readyToGoMatchSettingsScreen"), 1.5, "the match settings"},
      {tapped("StartAfterMatchSettings"), 2, "the match"},
      {[&] { m.stopFunction(); }, 1, "the pause screen"},
      {[&] { m.contiuneFunction(); }, 1, nullptr},
      {[&] { m.StartCoroutine("blueGoal_InFunction"); }, 1, "a goal"},
      {[] {}, 4, nullptr},
      {[&] { m.StartCoroutine("redAut_InFunction"); }, 0.6, "an out"},
      {[] {}, 4, nullptr},
      {[&] {
         m.blueTeamScore = 4;
         m.StartCoroutine("blueGoal_InFunction");
       },
       8, "the end of the match"},
      {[&] { m.whoWins_OutFunction(); }, 1.5, nullptr},
      {[&] { back(); }, 1, "the quit prompt"},
      {[&] { m.quitBackFunction(); }, 1, nullptr},
      // A match's mission ends, won and lost (the ladder's own watchers stand aside).
      {[&] { mm.onePlayergo(); }, 2, nullptr},
      {[&] { engine::FindComponent<game::Missions>("PluginDeposu")->gorevbasarili(); }, 5, "a mission's success"},
      {[&] { m.missionSuccessfullReturnMenuPanel(); }, 1.5, nullptr},
      {[&] { mm.onePlayergo(); }, 2, nullptr},
      {[&] { engine::FindComponent<game::Missions>("PluginDeposu")->gorevbasarisiz(); }, 5, "a mission's failure"},
      {[&] { m.missionUnsuccessfullReturnMenuPanel(); }, 1.5, nullptr},
      {[&] { m.firstRegisterOpen(); }, 1, "the nickname registration"},
      {[&] { m.firstRegisterClose(); }, 1, nullptr},
      {[&] { m.serverErrorOccurredFirstIn(); }, 1, "the server's error"},
      {[&] { m.serverErrorOccurredFirstOut(); }, 1, nullptr},
      {[&] { m.openStartMatchButtonIn(); }, 1, "the connection's error"},
  };
  std::string failures;
  for (const Step& step : road) {
    step.act();
    realSeconds(step.seconds);
    if (step.screen) failures += check(step.screen);
  }
  EXPECT_TRUE(m.gameEndFlag || !m._1player) << "the match was played to its end";
  EXPECT_EQ(failures, "");
}

// The notices and questions that open over the menu, the end screens and the online screens:
// each, opened over the menu, reads as a popup and takes its clicks.
TEST_P(BallScreenTest, EveryNoticeAndQuestionReadsOverTheMenu) {
  prefs().setInt("currentGold_", 5000);
  load(false);
  game::MainScript& m = *ms;
  menu->closeDailyFull();
  realSeconds(1);
  struct Popup {
    const char* name;
    void (game::MainScript::*open)();
    void (game::MainScript::*close)();
  };
  const Popup popups[] = {
      {"too little gold", &game::MainScript::insuffGoldOpen, &game::MainScript::insuffGoldClose},
      {"too little gold for a uniform", &game::MainScript::insuffGold_formOpen, &game::MainScript::insuffGold_formClose},
      {"no restart", &game::MainScript::youCantRestartOpen, &game::MainScript::youCantRestartClose},
      {"the amateur league first", &game::MainScript::amateurNeedOpen, &game::MainScript::amateurNeedClose},
      {"the senior league first", &game::MainScript::seniorNeedOpen, &game::MainScript::seniorNeedClose},
      {"the level", &game::MainScript::clickLevelPanelOpen, &game::MainScript::clickLevelPanelClose},
      {"leaving the game", &game::MainScript::areyousureexitButtonIn, &game::MainScript::areyousureexitButtonOut},
      {"leaving a mission", &game::MainScript::missionSureQuitOpen, &game::MainScript::missionSureQuitClose},
      {"leaving a tournament", &game::MainScript::tournamentSureQuitOpen, &game::MainScript::tournamentSureQuitClose},
      {"no connection at the first start", &game::MainScript::firstconnectionErrorFirstIn,
       &game::MainScript::firstconnectionErrorFirstOut},
      {"a problem with the network", &game::MainScript::netProblemMenuIn, &game::MainScript::netProblemMenuOut},
      // Last: its way out starts the scene again.
      {"no connection", &game::MainScript::connectionErrorFirstIn, nullptr},
  };
  std::string failures;
  for (const Popup& p : popups) {
    (m.*p.open)();
    realSeconds(1);
    failures += check(p.name);
    if (!p.close) break;
    (m.*p.close)();
    realSeconds(1);
  }
  EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BallScreenTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ball_menu_test
