#include "platform/ui_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_button.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Labels measured as a fixed-width font would print them: half the font size a character.
class HalfWidthMeasure : public TextMeasure {
 public:
  Vector2 printedSize(const Label& l) override { return l.estimatedSize(); }
};

class ScreenCheckTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    SetTextMeasure(&measure_);
    app().setScreenSize(1920, 1080);
    ui_ = root();
  }
  void TearDown() override { SetTextMeasure(nullptr); }
  // A label in a box of its own, printed at 40 units (20 a character).
  GameObject* label(const char* name, GameObject* parent, const char* text, Vector3 at = {}, Vector2 box = {400, 60}) {
    GameObject* o = UiTest::label(name, parent, text);
    o->transform()->setLocalPosition(at);
    o->AddComponent<UiRect>()->sizeDelta = box;
    o->GetComponent<Label>()->fontSize = 40;
    return o;
  }
  std::vector<std::string> findings() {
    std::vector<std::string> out;
    const UiLayout layout = UiLayout::Of(world());
    for (const ScreenFinding& f : CheckScreen(layout, 1920, 1080)) out.push_back(f.text);
    return out;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }

  HalfWidthMeasure measure_;
  GameObject* ui_ = nullptr;
};

}  // namespace

TEST_F(ScreenCheckTest, AClearScreenListsNothing) {
  GameObject* back = plate("backdrop", ui_, {}, {1920, 1080});
  GameObject* ok = button("ok", back, {0, -300, 0});
  label("okText", ok, "OK", {}, {200, 80});
  label("title", back, "CHOOSE", {0, 300, 0});
  GameObject* cancel = button("cancel", back, {300, -300, 0});
  label("cancelText", cancel, "NO", {}, {200, 80});
  EXPECT_TRUE(findings().empty()) << Joined(findings());
}

TEST_F(ScreenCheckTest, AControlUnderAnotherIsListedByItsCentreOrByAQuarterOfItsArea) {
  GameObject* cup = button("cup", ui_, {0, 0, 0}, {200, 200});
  label("cupText", cup, "CUP", {}, {200, 200});
  GameObject* tile = button("tile", ui_, {0, 0, 0}, {100, 100}, 1);  // on top, over the cup's centre
  label("tileText", tile, "T", {}, {100, 100});
  GameObject* left = button("left", ui_, {600, 0, 0}, {200, 200});
  label("leftText", left, "L", {}, {200, 200});
  GameObject* edge = button("edge", ui_, {700, 0, 0}, {160, 200}, 1);  // over 40% of "left", not its centre
  label("edgeText", edge, "E", {}, {160, 200});
  GameObject* right = button("right", ui_, {-600, 0, 0}, {200, 200});
  label("rightText", right, "R", {}, {200, 200});
  GameObject* sliver = button("sliver", ui_, {-510, 0, 0}, {40, 200}, 1);  // over 10%: fine
  label("sliverText", sliver, "S", {}, {40, 200});
  const std::string all = Joined(findings());
  EXPECT_NE(all.find("\"cup\": its centre is covered by the control \"tile\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"left\": 37% of it is covered by the control \"edge\""), std::string::npos) << all;
  EXPECT_EQ(all.find("\"right\""), std::string::npos) << all;
  EXPECT_EQ(all.find("\n\"tile\""), std::string::npos) << all;
}

TEST_F(ScreenCheckTest, ControlsBehindAnotherScreensBackgroundAreHiddenNotCovered) {
  GameObject* menuButton = button("menuButton", ui_, {0, 0, 0});
  label("menuText", menuButton, "PLAY", {}, {200, 80});
  GameObject* popup = CreateObject("popup", ui_->transform());
  popup->AddComponent<OpacityGroup>()->depth = 5;
  GameObject* back = plate("popupBack", popup, {}, {1920, 1080});
  GameObject* close = button("close", back, {0, 0, 0});  // right over the menu's button
  label("closeText", close, "CLOSE", {}, {200, 80});
  EXPECT_TRUE(findings().empty()) << Joined(findings());
}

TEST_F(ScreenCheckTest, AControlWithNothingDrawnAndAButtonCaptionedWithItsNameAreListed) {
  GameObject* tick = CreateObject("privacyTick", ui_->transform());
  tick->AddComponent<UiRect>()->sizeDelta = {60, 60};
  tick->AddComponent<BoxCollider>()->size = {60, 60, 1};
  GameObject* pictured = button("buttonCloseWindow", ui_, {500, 0, 0}, {100, 100});
  const std::string all = Joined(findings());
  EXPECT_NE(all.find("\"privacyTick\": it takes clicks but nothing of it is drawn"), std::string::npos) << all;
  EXPECT_NE(all.find("\"buttonCloseWindow\": it shows the name \"buttonCloseWindow\" as its caption"), std::string::npos) << all;
  // A worded label on it ends the caption.
  label("closeText", pictured, "X", {}, {100, 100});
  EXPECT_EQ(Joined(findings()).find("caption"), std::string::npos) << Joined(findings());
}

TEST_F(ScreenCheckTest, LabelsOverEachOtherPastTheirPlateOrPastTheScreenAreListed) {
  GameObject* day = plate("day", ui_, {0, 0, 0}, {200, 200});
  label("dayText", day, "DAY 2", {0, 60, 0}, {200, 60});
  label("congrats", ui_, "CONGRATULATIONS", {0, 70, 0}, {600, 60});  // across the day's text
  GameObject* start = plate("startButton", ui_, {0, -300, 0}, {200, 80});
  label("startText", start, "START TOURNAMENT", {}, {200, 80});  // 16 x 20 units: 320 wide on a 200 plate
  label("corner", ui_, "GOLD 100", {940, 400, 0}, {100, 60});      // 160 wide, past the right edge
  label("parked", ui_, "AWAY", {3000, 0, 0}, {100, 60});           // wholly off the screen: parked
  const std::string all = Joined(findings());
  EXPECT_NE(all.find("label \"congrats\" (\"CONGRATULATIONS\") overlaps label \"dayText\""), std::string::npos) << all;
  EXPECT_NE(all.find("label \"startText\" (\"START TOURNAMENT\") runs past its plate \"startButton\""), std::string::npos) << all;
  EXPECT_NE(all.find("label \"corner\" (\"GOLD 100\") runs past the screen"), std::string::npos) << all;
  EXPECT_EQ(all.find("parked"), std::string::npos) << all;
}

TEST_F(ScreenCheckTest, ALabelUnderAnOpaquePlateIsHiddenAndNeighbouringLinesDoNotCountAsOverlapping) {
  label("under", ui_, "BEHIND", {0, 0, 0});
  plate("cover", ui_, {0, 0, 0}, {800, 400}, 3);
  label("over", ui_, "IN FRONT", {0, 0, 0})->GetComponent<Label>()->depth = 4;
  // Two lines of a list whose line boxes touch.
  label("line1", ui_, "FIRST", {0, -300, 0}, {400, 40});
  label("line2", ui_, "SECOND", {0, -336, 0}, {400, 40});
  EXPECT_TRUE(findings().empty()) << Joined(findings());
}

TEST_F(ScreenCheckTest, LabelsBehindAnotherScreensShadeAreHiddenButThoseOnItAreLooked) {
  // Two labels over each other on the menu, and a popup over them behind a translucent shade.
  label("gameName", ui_, "TANKS", {0, 300, 0});
  label("gameNameCopy", ui_, "TANKS!", {30, 300, 0});
  GameObject* popup = panel("popup", ui_, 5);
  plate("popupShade", popup, {}, {1920, 1080})->GetComponent<Sprite>()->color = {0, 0, 0, 0.6f};
  EXPECT_TRUE(findings().empty()) << Joined(findings());
  // What the popup itself shows is looked at.
  label("popupTitle", popup, "HOW MANY PLAYERS?", {0, -300, 0});
  label("popupTitleOver", popup, "PLAYERS", {0, -300, 0});
  const std::string all = Joined(findings());
  EXPECT_NE(all.find("label \"popupTitleOver\" (\"PLAYERS\") overlaps label \"popupTitle\""), std::string::npos) << all;
  EXPECT_EQ(all.find("gameName"), std::string::npos) << all;
}

TEST_F(ScreenCheckTest, ALabelsShadowCopyIsOneTextWithItButAnotherTextAtTheSamePlaceIsNot) {
  // A caption with its shadow a few units off, as the carousel's and the level display's are.
  label("levelTextShad", ui_, "12", {3, -3, 0});
  label("levelText", ui_, "12", {0, 0, 0});
  // The same text half a line off reads as two texts; so does another text in the shadow's place.
  label("goldText", ui_, "100", {0, -300, 0});
  label("goldTextCopy", ui_, "100", {20, -300, 0});
  label("day", ui_, "DAY 2", {0, 300, 0});
  label("dayOver", ui_, "DAY 3", {3, 297, 0});
  const std::string all = Joined(findings());
  EXPECT_EQ(all.find("levelText"), std::string::npos) << all;
  EXPECT_NE(all.find("label \"goldTextCopy\" (\"100\") overlaps label \"goldText\""), std::string::npos) << all;
  EXPECT_NE(all.find("label \"dayOver\" (\"DAY 3\") overlaps label \"day\""), std::string::npos) << all;
}

TEST_F(ScreenCheckTest, AScrollViewsBackgroundIsItsAreaButAnItemUnderAnotherIsStillCovered) {
  // A strip that scrolls its tiles, with a background collider that takes the taps between them.
  GameObject* strip = CreateObject("strip", ui_->transform());
  strip->AddComponent<UiRect>()->sizeDelta = {1920, 340};
  auto* view = strip->AddComponent<ScrollView>();
  GameObject* background = CreateObject("stripBackground", strip->transform());
  background->AddComponent<BoxCollider>()->size = {1920, 340, 1};
  GameObject* content = CreateObject("tiles", strip->transform());
  view->content = content->AddComponent<UiRect>();
  for (int k = 0; k < 8; ++k) {
    GameObject* tile = button(("tile" + std::to_string(k)).c_str(), content, {-840.0f + 240.0f * k, 0, 0}, {220, 300});
    label(("tileText" + std::to_string(k)).c_str(), tile, "GAME", {}, {220, 300});
  }
  EXPECT_TRUE(findings().empty()) << Joined(findings());
  // An item of the content is a control all the same.
  GameObject* over = button("badge", ui_, {-840, 0, 0}, {100, 100}, 1);
  label("badgeText", over, "B", {}, {100, 100});
  const std::string all = Joined(findings());
  EXPECT_NE(all.find("\"tile0\": its centre is covered by the control \"badge\""), std::string::npos) << all;
  EXPECT_EQ(all.find("stripBackground"), std::string::npos) << all;
}
