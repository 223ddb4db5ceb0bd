#include "platform/ui_controls.h"

#include <gtest/gtest.h>

#include "platform/collider.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A scene handler bound to control events by name. Its value handlers take texts and bools: a
// method taking a float does not compile in a Describe table at present (the by-name argument
// extraction deduces two return types for floats).
class Handler : public Component {
  ENGINE_COMPONENT(Handler)
 public:
  std::vector<std::string> texts;
  std::vector<bool> flags;
  int plain = 0;
  void onText(std::string s) { texts.push_back(std::move(s)); }
  void onFlag(bool b) { flags.push_back(b); }
  void onAny() { ++plain; }
  static void Describe(Describer<Handler>& d) {
    d.method("onText", &Handler::onText).method("onFlag", &Handler::onFlag).method("onAny", &Handler::onAny);
  }
};

class ControlTest : public EngineTest {
 protected:
  // A UI root at the screen's centre and a control rectangle under it.
  GameObject* uiChild(const char* name, Vector2 size, Vector2 at = {0, 0}) {
    if (!root_) root_ = CreateObject("UI Root");
    if (!root_->GetComponent<UiRoot>()) root_->AddComponent<UiRoot>();
    GameObject* o = CreateObject(name, root_->transform());
    auto* r = o->AddComponent<UiRect>();
    r->sizeDelta = size;
    r->setAnchoredPosition(at);
    return o;
  }
  Vector2 screenAt(float x, float y) const {
    return {static_cast<float>(app().screenWidth()) / 2 + x, static_cast<float>(app().screenHeight()) / 2 + y};
  }
  GameObject* root_ = nullptr;
};

}  // namespace

TEST_F(ControlTest, ASlidersChangeEventFiresOnAProgrammaticSetAsOnAUsersChange) {
  auto* s = CreateObject("tankSpeedBar")->AddComponent<Slider>();
  auto* h = CreateObject("Scene")->AddComponent<Handler>();
  s->onChange.bind(h, "onAny");
  std::vector<std::pair<GameObject*, float>> heard;
  s->onChange.add([&](float v) { heard.emplace_back(s->gameObject(), v); });
  struct Case {
    float set;
    Notify notify;
    float value;
    bool fires;
  };
  const Case cases[] = {
      {0.8f, Notify::OnChange, 0.8f, true},   {0.8f, Notify::OnChange, 0.8f, false},
      {0.8f, Notify::Always, 0.8f, true},     {0.3f, Notify::Never, 0.3f, false},
      {2.0f, Notify::OnChange, 1.0f, true},   {-1.0f, Notify::OnChange, 0.0f, true},
      {NAN, Notify::Always, 0.0f, false},
  };
  std::size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    s->setValue(c.set, c.notify);
    EXPECT_EQ(s->value(), c.value);
    if (c.fires) ++expected;
    ASSERT_EQ(heard.size(), expected);
    ASSERT_EQ(h->plain, static_cast<int>(expected)) << "the scene binding is called too";
    if (c.fires) {
      EXPECT_EQ(heard.back().second, c.value);
      EXPECT_EQ(heard.back().first, s->gameObject());
    }
  }
  EXPECT_TRUE(log().containsError("not a number"));
}

TEST_F(ControlTest, StepsSnapTheValueAndTheForegroundFillFollowsIt) {
  GameObject* o = CreateObject("levelXpSlider");
  auto* bar = o->AddComponent<ProgressBar>();
  auto* fill = CreateObject("fg", o->transform())->AddComponent<Image>();
  fill->imageType = Image::Type::Filled;
  bar->foreground = fill;
  bar->setValue(0.45f);
  EXPECT_EQ(fill->fillAmount(), 0.45f);
  bar->numberOfSteps = 5;
  bar->setValue(0.3f);
  EXPECT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(fill->fillAmount(), 0.25f);
}

TEST_F(ControlTest, ASliderFollowsThePointerInsideItsRectangleWhileInteractable) {
  GameObject* o = uiChild("slider", {200, 20}, {0, 100});
  auto* s = o->AddComponent<Slider>();
  GameObject* thumb = CreateObject("thumb", o->transform());
  s->thumb = thumb->transform();
  frames(1);
  input().queuePointer(0, 1, screenAt(50, 100));
  frames(1);
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, 50.0f);
  input().queuePointer(1, 1, screenAt(-300, 100));  // dragged past the left end
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 1, screenAt(-300, 100));
  input().queuePointer(0, 2, screenAt(0, 300));  // outside the rectangle
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 2, screenAt(0, 300));

  s->interactable = false;
  input().queuePointer(0, 3, screenAt(90, 100));
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 3, screenAt(90, 100));
  s->interactable = true;
  root_->AddComponent<OpacityGroup>()->interactable = false;
  input().queuePointer(0, 4, screenAt(90, 100));
  frames(1);
  EXPECT_EQ(s->value(), 0.0f) << "a group that is not interactable blocks the controls below it";
}

TEST_F(ControlTest, TogglesOfOneGroupAreExclusiveAndATapFlipsAToggle) {
  auto make = [&](const char* name, int group) {
    GameObject* o = CreateObject(name);
    o->AddComponent<BoxCollider>();
    auto* t = o->AddComponent<Toggle>();
    t->group = group;
    t->checkmark = CreateObject("mark", o->transform())->AddComponent<Sprite>();
    return t;
  };
  Toggle* easy = make("easyText", 1);
  Toggle* normal = make("normalText", 1);
  Toggle* hard = make("hardText", 1);
  Toggle* alone = make("privacyPolicyCheckbox", 0);
  auto* h = CreateObject("Scene")->AddComponent<Handler>();
  alone->onChange.bind(h, "onFlag");  // the binding takes the toggle's state
  std::vector<std::string> journal;
  for (Toggle* t : {easy, normal, hard})
    t->onChange.add([&journal, t](bool on) { journal.push_back(t->name() + (on ? " on" : " off")); });
  easy->set(true);
  normal->set(true);
  EXPECT_FALSE(easy->isOn());
  EXPECT_TRUE(normal->isOn());
  EXPECT_EQ(easy->checkmark->color.a, 0.0f);
  EXPECT_EQ(normal->checkmark->color.a, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"easyText on", "easyText off", "normalText on"}));
  frames(1);
  input().queueTap(normal->gameObject());  // the one that is on stays on
  input().queueTap(hard->gameObject());
  input().queueTap(alone->gameObject());
  frames(1);
  EXPECT_TRUE(hard->isOn());
  EXPECT_FALSE(normal->isOn());
  EXPECT_TRUE(alone->isOn());
  input().queueTap(alone->gameObject());
  frames(1);
  EXPECT_FALSE(alone->isOn());
  alone->interactable = false;
  input().queueTap(alone->gameObject());
  frames(1);
  EXPECT_FALSE(alone->isOn());
  alone->set(true, Notify::Never);
  EXPECT_TRUE(alone->isOn());
  EXPECT_EQ(h->flags, (std::vector<bool>{true, false}));
}

TEST_F(ControlTest, APopupListPicksItemsAndAnnouncesTheSelection) {
  GameObject* o = CreateObject("languages");
  o->AddComponent<BoxCollider>();
  auto* list = o->AddComponent<PopupList>();
  list->textLabel = CreateObject("label", o->transform())->AddComponent<Label>();
  auto* h = CreateObject("h")->AddComponent<Handler>();
  list->onChange.bind(h, "onText");
  for (const char* l : {"English", "Turkish", "\xE4\xB8\xAD\xE6\x96\x87"}) list->addItem(l);
  list->setValue("English");
  EXPECT_EQ(list->selectedIndex(), 0);
  EXPECT_EQ(list->textLabel->text(), "English");
  frames(1);
  input().queueTap(o);
  frames(1);
  EXPECT_TRUE(list->isOpen());
  EXPECT_TRUE(list->choose(2));
  EXPECT_FALSE(list->isOpen());
  EXPECT_EQ(list->value(), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_FALSE(list->choose(3));
  EXPECT_FALSE(list->choose(-1));
  EXPECT_TRUE(log().containsError("item 3 chosen from a list of 3"));
  EXPECT_EQ(h->texts, (std::vector<std::string>{"English", "\xE4\xB8\xAD\xE6\x96\x87"}));
  list->clear();
  EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ControlTest, AnInputFieldChecksTypedTextAndCountsItsLimitInCharacters) {
  auto* f = CreateObject("Input Area")->AddComponent<InputField>();
  f->textLabel = CreateObject("label")->AddComponent<Label>();
  f->defaultText = "Name";
  f->characterLimit = 5;
  std::vector<std::string> changes, submits;
  f->onChange.add([&](const std::string& s) { changes.push_back(s); });
  f->onSubmit.add([&](const std::string& s) { submits.push_back(s); });
  EXPECT_EQ(f->textLabel->text(), "");
  f->type("\xE7\x8E\xA9\xE5\xAE\xB6");  // two characters of three bytes each
  f->type("abcdef");
  EXPECT_EQ(f->value(), "\xE7\x8E\xA9\xE5\xAE\xB6" "abc");
  f->backspace();
  EXPECT_EQ(f->value(), "\xE7\x8E\xA9\xE5\xAE\xB6" "ab");
  f->submit();
  EXPECT_EQ(submits, (std::vector<std::string>{"\xE7\x8E\xA9\xE5\xAE\xB6" "ab"}));
  EXPECT_FALSE(f->isSelected());

  f->validation = InputField::Validation::Integer;
  f->characterLimit = 0;
  f->setValue("-12a3-");
  EXPECT_EQ(f->value(), "-123");
  EXPECT_TRUE(log().containsError("dropped"));
  f->setValue("");
  EXPECT_EQ(f->textLabel->text(), "Name");
  f->validation = InputField::Validation::Name;
  f->type("Jo  hn\n2");
  EXPECT_EQ(f->value(), "Jo hn");
  EXPECT_EQ(changes.size(), 6u);
}

TEST_F(ControlTest, AScrollViewMovesItsContentByItsOverflow) {
  GameObject* view = uiChild("scrollRect", {300, 400});
  auto* sv = view->AddComponent<ScrollView>();
  GameObject* content = CreateObject("content", view->transform());
  auto* cr = content->AddComponent<UiRect>();
  cr->sizeDelta = {300, 1400};
  sv->content = cr;
  std::vector<float> heard;
  sv->onChange.add([&](float, float y) { heard.push_back(y); });
  EXPECT_EQ(sv->overflow(), Vector2(0, 1000));
  sv->setVerticalNormalizedPosition(0.0f);
  EXPECT_EQ(cr->anchoredPosition().y, 1000.0f);
  sv->setVerticalNormalizedPosition(3 / 7.0f);  // a tile's sibling index over the children
  EXPECT_NEAR(cr->anchoredPosition().y, 1000.0f * 4 / 7.0f, 1e-3f);
  sv->setVerticalNormalizedPosition(9.0f);
  EXPECT_EQ(sv->verticalNormalizedPosition(), 1.0f);
  EXPECT_EQ(cr->anchoredPosition().y, 0.0f);
  EXPECT_EQ(heard.size(), 3u);
  frames(1);
  input().queuePointer(0, 1, screenAt(0, 0));
  input().queuePointer(1, 1, screenAt(0, 100));
  frames(1);
  EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.9f, 1e-5f);
}

TEST_F(ControlTest, AScrollBarTakesThePointerAllowingForItsBar) {
  GameObject* o = uiChild("mainGamesScrollBar", {400, 20});
  auto* bar = o->AddComponent<ScrollBar>();
  bar->barSize = 0.5f;
  frames(1);
  input().queuePointer(0, 1, screenAt(0, 0));  // the middle: the bar centred
  frames(1);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  input().queuePointer(1, 1, screenAt(100, 0));
  frames(1);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(ControlTest, ACloneKeepsTheSceneBindingsOfItsEventsButNotTheCodeListeners) {
  GameObject* row = CreateObject("row");
  auto* h = row->AddComponent<Handler>();
  auto* s = CreateObject("bar", row->transform())->AddComponent<Slider>();
  s->onChange.bind(h, "onAny");
  int code = 0;
  s->onChange.add([&](float) { ++code; });
  GameObject* copy = Instantiate(*row);
  auto* cs = copy->GetComponentInChildren<Slider>();
  auto* ch = copy->GetComponent<Handler>();
  ASSERT_NE(cs, nullptr);
  cs->setValue(0.5f);
  EXPECT_EQ(ch->plain, 1) << "the copy's binding points at the copied handler";
  EXPECT_EQ(h->plain, 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(cs->onChange.listenerCount(), 0u);
}

TEST_F(ControlTest, AHandlerThatFailsIsLoggedAndTheOthersStillRun) {
  auto* s = CreateObject("s")->AddComponent<Slider>();
  int after = 0;
  s->onChange.add([](float) { throw std::runtime_error("handler broke"); });
  s->onChange.add([&](float) { ++after; });
  s->onChange.bind(nullptr, "onAny");
  s->setValue(1.0f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log().containsError("handler broke"));
  EXPECT_TRUE(log().containsError("target of 'onAny' is missing"));
}
