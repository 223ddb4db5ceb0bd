/*
 * Checks UI widgets and the helpers around them against an engine world built by the EngineTest
 * fixture. Most tests build a few objects, change component fields and compare what the widgets
 * report at once. Those about buttons queue taps or presses and run frames before they look, since
 * queued input takes effect while a frame runs. Expected values are worked out by hand from the
 * inputs, and refused input is checked through the fixture's error log as well as through the
 * value left behind.
 */
#include "platform/ui_widget.h"

#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/ui_button.h"
#include "platform/ui_texture.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A target for Button::bind, which finds its method by name: the string "pressed" registered in
// Describe has to match the one given to bind.
class Clicks : public Component {
  ENGINE_COMPONENT(Clicks)
 public:
  int count = 0;
  void pressed() { ++count; }
  static void Describe(Describer<Clicks>& d) { d.method("pressed", &Clicks::pressed); }
};

}  // namespace

class WidgetTest : public EngineTest {
 protected:
  // A tappable button at `scale` whose press effect grows it 1.5 times in 0.1 s.
  GameObject* pressButton(Vector3 scale) {
    GameObject* b = CreateObject("button");
    // The scale is in place before PressScale is added, so the effect has it as its starting
    // scale: from 2, a full press reaches 2 × 1.5 = 3.
    b->transform()->setLocalScale(scale);
    b->AddComponent<BoxCollider>();
    auto* press = b->AddComponent<PressScale>();
    press->pressed = {1.5f, 1.5f, 1.5f};
    press->duration = 0.1f;
    return b;
  }
};

TEST_F(WidgetTest, OpacityGroupsMultiplyDownTheTreeAndOnlyWhileEnabled) {
  GameObject* panel = CreateObject("panel");
  auto* outer = panel->AddComponent<OpacityGroup>();
  GameObject* box = CreateObject("box", panel->transform());
  auto* inner = box->AddComponent<OpacityGroup>();
  GameObject* text = CreateObject("text", box->transform());
  auto* label = text->AddComponent<Label>();
  outer->alpha = 0.5f;
  inner->alpha = 0.5f;
  label->color.a = 0.8f;
  // The label's own alpha times both groups: 0.8 × 0.5 × 0.5 = 0.2. With the inner group disabled
  // one factor drops out, which gives 0.4.
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.2f);
  inner->setEnabled(false);
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.4f);
  inner->setEnabled(true);
  // Ignoring parents cuts off the outer group but keeps the inner group's own 0.5, so the result
  // is again 0.8 × 0.5 = 0.4.
  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.4f);
  outer->alpha = 0.0f;
  inner->ignoreParentGroups = false;
  EXPECT_FALSE(label->isVisible());
  // Alpha and interactability are separate: the label is invisible under an outer alpha of 0 and
  // still counts as interactable until a group above it says otherwise.
  EXPECT_TRUE(OpacityGroup::InteractableAt(*text));
  outer->interactable = false;
  EXPECT_FALSE(OpacityGroup::InteractableAt(*text));
}

TEST_F(WidgetTest, AlphaAndFillAreClampedAndNotANumberIsRefused) {
  GameObject* o = CreateObject("o");
  auto* img = o->AddComponent<Image>();
  auto* group = o->AddComponent<OpacityGroup>();
  struct Case {
    float in, alpha, fill;
  };
  for (Case c : {Case{0.25f, 0.25f, 0.25f}, Case{-1, 0, 0}, Case{7, 1, 1}}) {
    img->setAlpha(c.in);
    img->setFillAmount(c.in);
    group->setAlpha(c.in);
    EXPECT_EQ(img->alpha(), c.alpha);
    EXPECT_EQ(img->fillAmount(), c.fill);
    EXPECT_EQ(group->alpha, c.alpha);
  }
  // The loop ended with 7, clamped to 1, so both values are 1 here. NaN has to leave them there,
  // and each refusal logs one error, hence the count of 2.
  img->setAlpha(NAN);
  img->setFillAmount(NAN);
  EXPECT_EQ(img->alpha(), 1.0f);
  EXPECT_EQ(img->fillAmount(), 1.0f);
  EXPECT_EQ(log().errorCount(), 2u);
}

TEST_F(WidgetTest, LabelsKeepUtf8TextsAndRepairBrokenOnes) {
  auto* l = CreateObject("label")->AddComponent<Label>();
  l->fontSize = 20;
  const std::string chinese = "\xE6\x97\xB6\xE9\x97\xB4\xE5\x88\xB0\xE4\xBA\x86\xEF\xBC\x81";  // 时间到了！
  // Five characters of three bytes each. The full-width exclamation mark counts as wide too, so
  // the width is 5 × 20 = 100, where counting bytes would see 15.
  l->setText(chinese);
  EXPECT_EQ(l->text(), chinese);
  // Counted in characters, not bytes; the estimate takes a wide (CJK) character a whole font
  // size wide, others half of it.
  EXPECT_EQ(l->printedSize(), Vector2(5 * 20.0f, 20.0f));
  l->setText("\xE7\x8E\xA9\xE5\xAE\xB6-1");  // 玩家-1
  EXPECT_EQ(l->printedSize(), Vector2(2 * 20.0f + 2 * 10.0f, 20.0f));
  l->setText("\xEA\xB2\x8C\xEC\x9E\x84 ab");  // 게임 ab: Hangul is wide too
  EXPECT_EQ(l->printedSize(), Vector2(2 * 20.0f + 3 * 10.0f, 20.0f));
  const std::string arabic = "\xD8\xA7\xD9\x86\xD8\xAA\xD9\x87\xD9\x89 \xD8\xA7\xD9\x84\xD9\x88\xD9\x82\xD8\xAA!";
  l->setText(arabic);
  // Five letters, a space, five letters and an exclamation mark make 12 characters, although each
  // Arabic letter takes two bytes.
  EXPECT_EQ(Utf8Length(l->text()), 12u);
  const std::uint64_t v = l->textVersion();
  l->setText(arabic);
  EXPECT_EQ(l->textVersion(), v) << "the same text changes nothing";
  // 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte sequence that "(" can't complete. Each
  // bad byte becomes one U+FFFD, and the "(" after them is kept.
  l->setText("ok\xFF\xC3(");
  EXPECT_TRUE(Utf8Valid(l->text()));
  EXPECT_EQ(l->text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD(");
  EXPECT_TRUE(log().containsError("not valid UTF-8"));
  l->setText("two\nlines, the second longer");
  EXPECT_EQ(l->lineCount(), 2);
  EXPECT_EQ(l->printedSize().y, 40.0f);
}

TEST_F(WidgetTest, ColourMarkupSplitsALabelIntoRuns) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, Color>> runs;
  };
  const Color base{0.2f, 0.2f, 0.2f, 0.5f};
  // Six hex digits, in either case, take their alpha from the base colour (0.5 here), while eight
  // bring their own: 80 is 128 / 255. A colour left open runs to the end of the text. Brackets
  // that hold no valid colour stay as text, but a [-] with nothing open is dropped. No empty runs
  // appear, so a text that starts with a tag still gives a single run.
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"You have [00FF00]3[-] bag", {{"You have ", base}, {"3", Color(0, 1, 0, 0.5f)}, {" bag", base}}},
      {"[ff000080]half red", {{"half red", Color(1, 0, 0, 128 / 255.0f)}}},
      {"[a]b[zzzzzz]c[-]", {{"[a]b[zzzzzz]c", base}}},
      {"10[00ff00] + 25[-][-]x", {{"10", base}, {" + 25", Color(0, 1, 0, 0.5f)}, {"x", base}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto runs = ParseColourMarkup(c.text, base);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].color, c.runs[i].second);
    }
  }
  auto* l = CreateObject("l")->AddComponent<Label>();
  l->setText("[ffcc00]Gold[-] 50");
  EXPECT_EQ(l->plainText(), "Gold 50");
  // The switch acts on text already set: the same string reads differently without another
  // setText.
  l->supportMarkup = false;
  EXPECT_EQ(l->plainText(), "[ffcc00]Gold[-] 50");
}

TEST_F(WidgetTest, TheDisabledLookRemovesColliderButtonAndPressScaleAndDimsTheSprite) {
  GameObject* b = CreateObject("rematchButton");
  auto* sprite = b->AddComponent<Sprite>();
  sprite->color = Color::red();
  b->AddComponent<BoxCollider>();
  auto* clicks = CreateObject("controller")->AddComponent<Clicks>();
  b->AddComponent<Button>()->bind(clicks, "pressed");
  b->AddComponent<PressScale>();
  frames(1);
  input().queueTap(b);
  frames(1);
  ASSERT_EQ(clicks->count, 1);

  DisableButtonLook(b);
  // The look replaces the colour instead of dimming it: the red sprite turns white at alpha 120 /
  // 255.
  EXPECT_EQ(sprite->color, Color(1, 1, 1, 120.0f / 255.0f));
  input().queueTap(b);
  frames(1);
  EXPECT_EQ(clicks->count, 1);
  EXPECT_EQ(b->GetComponent<BoxCollider>(), nullptr);
  EXPECT_EQ(b->GetComponent<Button>(), nullptr);
  EXPECT_EQ(b->GetComponent<PressScale>(), nullptr);
  // The alpha is set, not multiplied, so a second call can't fade the sprite further, and the
  // sprite component itself survives.
  DisableButtonLook(b);  // again: nothing more happens
  frames(1);
  EXPECT_EQ(sprite->color.a, kDisabledButtonAlpha);
  EXPECT_EQ(b->GetComponent<Sprite>(), sprite);
  DisableButtonLook(nullptr);
  EXPECT_TRUE(log().containsError("missing button"));
}

TEST_F(WidgetTest, PressScaleGrowsWhilePressedAndComesBack) {
  // From the scale it started with, and from one game code gave it after that.
  for (bool setLater : {false, true}) {
    SCOPED_TRACE(setLater);
    // Both rounds go 2, 3, 2. If the effect held on to the scale of 1 from the start in the second
    // round, the press would give 1.5 and the release 1.
    GameObject* b = pressButton(setLater ? Vector3{1, 1, 1} : Vector3{2, 2, 2});
    frames(1);
    if (setLater) b->transform()->setLocalScale({2, 2, 2});
    input().queuePress(b, true);
    // Ten frames have to cover the whole 0.1 s of the effect, because the exact end value is
    // compared.
    frames(10);
    EXPECT_EQ(b->transform()->localScale(), Vector3(3, 3, 3));
    input().queuePress(b, false);
    frames(10);
    EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 2));
    Destroy(b);
    frames(1);
  }
}

TEST_F(WidgetTest, AScaleGameCodeGivesAPressScaledButtonWins) {
  struct Case {
    const char* what;
    bool setOnTap;        // the tap's handler sets the scale
    bool setThenSwitch;   // code sets the scale and switches the effect off
    bool holdThenSwitch;  // the effect is switched off while the button is held
    Vector3 expected;
  };
  // In the first two cases the scale set by game code must outlast the effect, which may not
  // restore its remembered 2. In the third nobody else sets a scale, so switching off in mid-press
  // has to undo the growth to 3 and return to 2.
  const Case cases[] = {
      {"a tap whose handler sets 3", true, false, false, {3, 3, 3}},
      {"a scale set, then the effect off", false, true, false, {1.32f, 1.32f, 1.32f}},
      {"the effect off while held", false, false, true, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* b = pressButton({2, 2, 2});
    auto* press = b->GetComponent<PressScale>();
    if (c.setOnTap) b->AddComponent<ButtonEvents>()->onClick.add([b] { b->transform()->setLocalScale({3, 3, 3}); });
    frames(1);
    if (c.setOnTap) input().queueTap(b);
    if (c.holdThenSwitch) input().queuePress(b, true);
    // These frames let the tap's handler run and the effect play out after it, so a late write by
    // PressScale would show up as a scale other than 3.
    frames(10);
    if (c.setThenSwitch) b->transform()->setLocalScale({1.32f, 1.32f, 1.32f});
    if (c.setThenSwitch || c.holdThenSwitch) press->setEnabled(false);
    frames(10);
    EXPECT_EQ(b->transform()->localScale(), c.expected);
    Destroy(b);
    frames(1);
  }
}

TEST_F(WidgetTest, ButtonColoursFollowThePressAndButtonEventsHearTaps) {
  GameObject* b = CreateObject("button");
  auto* sprite = b->AddComponent<Sprite>();
  sprite->color = Color::blue();
  b->AddComponent<BoxCollider>();
  auto* colors = b->AddComponent<ButtonColors>();
  colors->pressed = Color::red();
  // With no duration the colour arrives within the two frames run after each change, without
  // passing through blends.
  colors->duration = 0.0f;
  auto* events = b->AddComponent<ButtonEvents>();
  int taps = 0;
  std::vector<bool> presses;
  events->onClick.add([&] { ++taps; });
  events->onPress.add([&](bool p) { presses.push_back(p); });
  frames(1);
  input().queuePress(b, true);
  frames(2);
  EXPECT_EQ(sprite->color, Color::red());
  input().queuePress(b, false);
  frames(2);
  EXPECT_EQ(sprite->color, Color::blue()) << "the normal colour was taken from the widget";
  // The press and release above and this click add up to one tap, and the click leaves no entry in
  // presses. On an inactive button the click reports false.
  EXPECT_TRUE(SimulateClick(b));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  b->SetActive(false);
  EXPECT_FALSE(SimulateClick(b));
}

TEST(SameColorTest, ColoursAreEqualWhenTheirSquaredDifferencesSumBelowOneTenBillionth) {
  const Color c{0.5f, 0.25f, 1.0f, 1.0f};
  EXPECT_TRUE(SameColor(c, c));
  // 5e-6 squared is 2.5e-11, below the limit of 1e-10; 2e-5 squared is 4e-10, above it. An alpha
  // off by 0.01 gives 1e-4, far above.
  EXPECT_TRUE(SameColor(c, {0.5f + 5e-6f, 0.25f, 1.0f, 1.0f}));
  EXPECT_FALSE(SameColor(c, {0.5f + 2e-5f, 0.25f, 1.0f, 1.0f}));
  EXPECT_FALSE(SameColor(c, {0.5f, 0.25f, 1.0f, 0.99f})) << "alpha counts";
}

// Components are added from the least to the most preferred, so each new one must take over as the
// alpha target. The group takes alpha only: the colour target stays the sprite.
TEST_F(WidgetTest, AlphaAndColourTargetsPreferTheGroupThenTheWidgetThenTheVisual) {
  GameObject* a = CreateObject("a");
  auto* v = a->AddComponent<Visual>();
  EXPECT_EQ(AlphaTargetOf(*a), v);
  auto* s = a->AddComponent<Sprite>();
  EXPECT_EQ(AlphaTargetOf(*a), s);
  EXPECT_EQ(ColorTargetOf(*a), s);
  auto* g = a->AddComponent<OpacityGroup>();
  EXPECT_EQ(AlphaTargetOf(*a), g);
  EXPECT_EQ(ColorTargetOf(*a), s);
  SetAlpha(*g, 3.0f);
  EXPECT_EQ(g->alpha, 1.0f);
  EXPECT_EQ(AlphaTargetOf(*CreateObject("bare")), nullptr);
}

// Six drawable objects are made and four are listed: the sprite with alpha 0 and the inactive
// visual drop out. The crate comes first although it is created after the UI items, which follow
// by depth 2, 5, 9 and not by creation order.
TEST_F(WidgetTest, TheDrawListDescribesEveryVisibleThingWorldFirstThenUiByDepth) {
  GameObject* ui = CreateObject("UI Root");
  ui->AddComponent<UiRoot>();
  GameObject* back = CreateObject("back", ui->transform());
  auto* bs = back->AddComponent<Sprite>();
  bs->spriteName = "panel";
  bs->atlas = "Menu";
  bs->depth = 5;
  GameObject* text = CreateObject("title", ui->transform());
  auto* tl = text->AddComponent<Label>();
  tl->depth = 2;
  tl->setText("[ff0000]TIME[-] IS UP!");
  GameObject* gone = CreateObject("hidden", ui->transform());
  gone->AddComponent<Sprite>()->color.a = 0.0f;
  GameObject* cube = CreateObject("crate");
  cube->transform()->setLocalPosition({1, 2, 3});
  auto* cv = cube->AddComponent<Visual>();
  cv->color = Color::green();
  GameObject* off = CreateObject("off");
  off->AddComponent<Visual>();
  off->SetActive(false);
  GameObject* tex = CreateObject("gradient", ui->transform());
  auto* raw = tex->AddComponent<RawImage>();
  raw->depth = 9;
  raw->setTexture(std::make_shared<Texture2D>(1, 9, "gradient"));

  auto list = CollectDrawList(world());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].source, cv);
  EXPECT_FALSE(list[0].ui);
  EXPECT_EQ(list[0].shape, VisualShape::Cube);
  EXPECT_EQ(list[0].position, Vector3(1, 2, 3));
  EXPECT_EQ(list[1].source, tl);
  EXPECT_EQ(list[1].shape, VisualShape::Text);
  // The list carries the text with its colour tags removed. A sprite's texture is named
  // atlas/sprite, a raw image's by the texture's own name.
  EXPECT_EQ(list[1].text, "TIME IS UP!");
  EXPECT_EQ(list[2].source, bs);
  EXPECT_EQ(list[2].texture, "Menu/panel");
  EXPECT_TRUE(list[2].ui);
  EXPECT_EQ(list[3].shape, VisualShape::Texture);
  EXPECT_EQ(list[3].texture, "gradient");
}
