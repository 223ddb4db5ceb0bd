// The script's `click NAME`: a press and release where the screen draws NAME, refused with a clear
// message when the point is off the screen or something else drawn there would take it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "app/runner.h"
#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Taps : public Component {
  ENGINE_COMPONENT(Taps)
 public:
  std::string last;
  int count = 0;
  void tap(std::string who) {
    last = std::move(who);
    ++count;
  }
  static void Describe(Describer<Taps>& d) { d.method("tap", &Taps::tap); }
};
ENGINE_REGISTER_COMPONENT(Taps);

class ClickTest : public EngineTest {
 protected:
  void SetUp() override {
    engine::app().setScreenSize(1280, 720);
    GameObject* o = CreateObject("UI Root");
    auto* r = o->AddComponent<UiRoot>();
    r->scalingHeight = 1080;
    r->scalingWidth = 1920;
    ui_ = o->transform();
    taps_ = CreateObject("Taps")->AddComponent<Taps>();
  }
  GameObject* button(const char* name, Vector3 at, Vector2 size = {200, 80}) {
    GameObject* o = CreateObject(name, ui_);
    o->transform()->setLocalPosition(at);
    o->AddComponent<UiRect>()->sizeDelta = size;
    o->AddComponent<Sprite>();
    o->AddComponent<BoxCollider>()->size = {size.x, size.y, 1};
    o->AddComponent<Button>()->bind(taps_, "tap", std::string(name));
    return o;
  }
  // Runs one script line; the runner's message when it fails.
  std::string click(const std::string& line) {
    auto parsed = app::parseLine(line, 1);
    const auto* c = std::get_if<app::Command>(&parsed);
    if (!c) return "(does not parse)";
    std::ostringstream out;
    app::Runner runner(eng(), out);
    return runner.run(*c) ? "" : out.str();
  }
  Transform* ui_ = nullptr;
  Taps* taps_ = nullptr;
};

}  // namespace

TEST_F(ClickTest, AClickPressesAndReleasesWhereTheButtonIsDrawn) {
  button("claim", {0, -400, 0});
  GameObject* inside = button("insideCorner", {850, 450, 0}, {120, 120});
  EXPECT_EQ(click("click claim"), "");
  EXPECT_EQ(taps_->last, "claim");
  EXPECT_EQ(click("click insideCorner"), "");
  EXPECT_EQ(taps_->last, "insideCorner");
  EXPECT_EQ(taps_->count, 2);
  EXPECT_EQ(input().pointersDown(), 0) << "the pointer is lifted again";
  // A label on a button: the click goes to its button.
  GameObject* text = CreateObject("claimText", inside->transform());
  text->AddComponent<Label>()->setText("OK");
  EXPECT_EQ(click("click claimText"), "");
  EXPECT_EQ(taps_->last, "insideCorner");
}

TEST_F(ClickTest, AClickThatCannotLandWhereItIsDrawnFailsWithTheReason) {
  button("offscreen", {1000, 0, 0});
  button("covered", {-400, 0, 0});
  GameObject* blocker = CreateObject("blocker", ui_);
  blocker->transform()->setLocalPosition({-400, 0, 0});
  blocker->AddComponent<UiRect>()->sizeDelta = {400, 400};
  blocker->AddComponent<Sprite>();
  button("under", {400, 0, 0});
  button("over", {400, 0, 0});
  button("faded", {0, 300, 0})->GetComponent<Sprite>()->color.a = 0;
  CreateObject("inTheWorld")->AddComponent<BoxCollider>();
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"click nobody", "script line 1: click: no active object named \"nobody\""},
      {"click offscreen", "script line 1: click: the centre of \"offscreen\" (1306.7, 360) lies outside the window (1280x720)"},
      {"click covered", "the click at (373.3, 360) is stopped by the Sprite of \"blocker\", drawn over \"covered\""},
      {"click under", "another control would take the click at (906.7, 360): \"over\""},
      {"click faded", "\"faded\" is not drawn (nothing of it is visible)"},
      {"click inTheWorld", "\"inTheWorld\" is not in the UI (no widget or box collider under a UI root)"},
  };
  for (const Case& c : cases) {
    const std::string message = click(c.line);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.line << ": " << message;
  }
  EXPECT_EQ(taps_->count, 0) << "nothing was clicked";
}

// A finger put down where the screen draws a control, or at a share of the window, lands as the
// same finger at those pixels would: lifted over the control, it taps it.
TEST_F(ClickTest, APointerOnANameOrAtAShareOfTheWindowTouchesWhatIsDrawnThere) {
  button("middle", {0, 0, 0});
  button("corner", {850, 450, 0}, {120, 120});
  button("offscreen", {1000, 0, 0});
  EXPECT_EQ(click("pointer down 0 on corner"), "");
  EXPECT_EQ(click("pointer up 0 on corner"), "");
  EXPECT_EQ(taps_->last, "corner");
  EXPECT_EQ(click("pointer down 1 50% 50%"), "");
  EXPECT_EQ(click("pointer up 1 640 360"), "");
  EXPECT_EQ(taps_->last, "middle");
  EXPECT_EQ(taps_->count, 2);
  const std::string refused = click("pointer down 0 on offscreen");
  EXPECT_NE(refused.find("the centre of \"offscreen\" (1306.7, 360) lies outside the window (1280x720)"), std::string::npos)
      << refused;
  EXPECT_EQ(input().pointersDown(), 0) << "a refused finger is never put down";
}

// A panel faded out to nothing (its opacity group at 0) takes no click, its backdrop's collider
// included: the control under it takes the click again; shown, the panel stops it.
TEST_F(ClickTest, APanelFadedOutToNothingTakesNoClick) {
  button("menuButton", {0, 0, 0});
  GameObject* panel = CreateObject("endPanel", ui_);
  auto* group = panel->AddComponent<OpacityGroup>();
  group->alpha = 0;
  GameObject* backdrop = button("endPanelBackdrop", {0, 0, 0}, {1920, 1080});
  backdrop->transform()->SetParent(panel->transform(), false);
  EXPECT_EQ(click("click menuButton"), "");
  EXPECT_EQ(taps_->last, "menuButton");
  group->alpha = 1;
  EXPECT_NE(click("click menuButton").find("another control would take the click"), std::string::npos);
  EXPECT_EQ(taps_->count, 1);
}

// `check-screen` fails, listing what a player could not read or click, until the screen is clear;
// `screenshot` needs a window.
TEST_F(ClickTest, CheckScreenListsWhatIsWrongAndFailsUntilTheScreenIsClear) {
  GameObject* cup = button("cup", {0, 0, 0}, {200, 200});
  GameObject* tile = button("tile", {0, 0, 0}, {100, 100});
  tile->GetComponent<Sprite>()->depth = 1;
  const std::string listed = click("check-screen");
  EXPECT_NE(listed.find("check-screen: 3 things a player could not read or click on"), std::string::npos) << listed;
  EXPECT_NE(listed.find("at 1280x720:\n  \"cup\": its centre is covered by the control \"tile\""), std::string::npos) << listed;
  EXPECT_NE(listed.find("\"cup\": it shows the name \"cup\" as its caption"), std::string::npos) << listed;
  tile->SetActive(false);
  GameObject* words = CreateObject("cupText", cup->transform());
  words->AddComponent<UiRect>()->sizeDelta = {200, 200};
  words->AddComponent<Label>()->setText("CUP");
  EXPECT_EQ(click("check-screen"), "");
  EXPECT_NE(click("screenshot /tmp/x.png").find("there is no window"), std::string::npos);
}

// `text NAME` prints what the label on NAME, or the first below it, shows now; without one it fails.
TEST_F(ClickTest, TextPrintsTheLabelOfAnObjectOrFailsWithoutOne) {
  GameObject* settings = button("settingsButton", {0, 0, 0});
  GameObject* caption = CreateObject("settingsButtonText", settings->transform());
  caption->AddComponent<Label>()->setText("EINSTELLUNGEN");
  button("bare", {0, 300, 0});
  auto run = [&](const std::string& line, std::string& printed) {
    auto parsed = app::parseLine(line, 1);
    const auto* c = std::get_if<app::Command>(&parsed);
    if (!c) return false;
    std::ostringstream out;
    app::Runner runner(eng(), out);
    const bool ok = runner.run(*c);
    printed = out.str();
    return ok;
  };
  std::string printed;
  EXPECT_TRUE(run("text settingsButton", printed));
  EXPECT_EQ(printed, "text settingsButton = EINSTELLUNGEN\n");
  EXPECT_TRUE(run("text settingsButtonText", printed));
  EXPECT_EQ(printed, "text settingsButtonText = EINSTELLUNGEN\n");
  EXPECT_FALSE(run("text bare", printed));
  EXPECT_NE(printed.find("\"bare\" has no active label on it or below it"), std::string::npos) << printed;
  EXPECT_FALSE(run("text nowhere", printed));
}
