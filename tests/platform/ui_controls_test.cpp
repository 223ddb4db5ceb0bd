/*
 * Builds UI controls in an engine fixture, feeds them values and pointer, wheel, tap and key
 * input, and checks their state, the events they announce and the errors they log. Input is queued
 * first and takes effect when frames() runs, so expectations about it come after a frame, whereas
 * values set from code are checked at once. Handler records what arrives through bindings by name,
 * and lambdas record the code listeners of the same events. ControlTest gives a root at the
 * screen's centre and coordinates relative to it; StripTest adds a scrolling strip with a grid and
 * a bar, laid out by the frame that ends its SetUp.
 */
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
  // Counts the calls of onAny, which takes no argument and so can be bound to an event whatever
  // value that event carries, such as a slider's float.
  int plain = 0;
  void onText(std::string s) { texts.push_back(std::move(s)); }
  void onFlag(bool b) { flags.push_back(b); }
  void onAny() { ++plain; }
  // The strings given here are the names that the tests pass to bind(), so the two must be kept
  // the same.
  static void Describe(Describer<Handler>& d) {
    d.method("onText", &Handler::onText).method("onFlag", &Handler::onFlag).method("onAny", &Handler::onAny);
  }
};

class ControlTest : public EngineTest {
 protected:
  // A UI root at the screen's centre and a control rectangle under it.
  GameObject* uiChild(const char* name, Vector2 size, Vector2 at = {0, 0}) {
    // The root is made on the first call and shared by later ones, so a strip and its bar lie in
    // one coordinate space. Tests that never call uiChild leave root_ null.
    if (!root_) root_ = CreateObject("UI Root");
    if (!root_->GetComponent<UiRoot>()) root_->AddComponent<UiRoot>();
    GameObject* o = CreateObject(name, root_->transform());
    auto* r = o->AddComponent<UiRect>();
    r->sizeDelta = size;
    r->setAnchoredPosition(at);
    return o;
  }
  // Turns an offset from the screen's centre, y upwards, into screen coordinates. The offsets
  // match those of uiChild: a control placed at {0, 100} is hit at screenAt(0, 100). On a screen
  // of 800 x 600, screenAt(50, 100) gives (450, 400).
  Vector2 screenAt(float x, float y) const {
    return {static_cast<float>(app().screenWidth()) / 2 + x, static_cast<float>(app().screenHeight()) / 2 + y};
  }
  GameObject* root_ = nullptr;
};

}  // namespace

TEST_F(ControlTest, ASlidersChangeEventFiresOnAProgrammaticSetAsOnAUsersChange) {
  auto* s = CreateObject("tankSpeedBar")->AddComponent<Slider>();
  auto* h = CreateObject("Scene")->AddComponent<Handler>();
  // The same event gets a binding by name and a code listener, so that the loop below can check
  // that both hear each change and neither hears more than the other.
  s->onChange.bind(h, "onAny");
  std::vector<std::pair<GameObject*, float>> heard;
  s->onChange.add([&](float v) { heard.emplace_back(s->gameObject(), v); });
  struct Case {
    float set;
    Notify notify;
    float value;
    bool fires;
  };
  // The cases run in order on one slider, each starting from the value the last one left. Setting
  // 0.8 again is no change and stays silent unless Always is given; Never stores 0.3 without an
  // event; 2.0 and -1.0 are clamped to 1 and 0 and announce the clamped value. NaN is refused: the
  // value stays 0, nothing fires even with Always, and an error is logged.
  const Case cases[] = {
      {0.8f, Notify::OnChange, 0.8f, true},   {0.8f, Notify::OnChange, 0.8f, false},
      {0.8f, Notify::Always, 0.8f, true},     {0.3f, Notify::Never, 0.3f, false},
      {2.0f, Notify::OnChange, 1.0f, true},   {-1.0f, Notify::OnChange, 0.0f, true},
      {NAN, Notify::Always, 0.0f, false},
  };
  // A running total rather than a flag for each case, so an event that fires twice or fires when
  // it should be silent breaks the count at once.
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
  // Five steps make the stops 0, 0.25, 0.5, 0.75 and 1, so 0.3 goes to 0.25. The 0.45 above was
  // kept as it was because no steps had been set.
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
  // The arguments are the phase (0 press, 1 move, 2 release), the pointer's id and the position.
  // The slider is 200 wide and centred on x = 0, so x = 50 is 150 units from its left end: 150 /
  // 200 = 0.75. The thumb's local x is counted from the centre, hence 50.
  input().queuePointer(0, 1, screenAt(50, 100));
  frames(1);
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, 50.0f);
  // A drag that began inside keeps hold of the slider outside its rectangle, and the value is
  // clamped at the end it passed.
  input().queuePointer(1, 1, screenAt(-300, 100));  // dragged past the left end
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 1, screenAt(-300, 100));
  // At x = 0 the value would be 0.5 if the height were ignored, so a value still at 0 shows that a
  // press must begin inside the rectangle.
  input().queuePointer(0, 2, screenAt(0, 300));  // outside the rectangle
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 2, screenAt(0, 300));

  s->interactable = false;
  // Inside the rectangle this press would give 190 / 200 = 0.95; the slider's own flag holds it
  // back.
  input().queuePointer(0, 3, screenAt(90, 100));
  frames(1);
  EXPECT_EQ(s->value(), 0.0f);
  input().queuePointer(2, 3, screenAt(90, 100));
  // The slider's own flag is restored first, so that the group on the root is the one thing left
  // to block the next press.
  s->interactable = true;
  root_->AddComponent<OpacityGroup>()->interactable = false;
  input().queuePointer(0, 4, screenAt(90, 100));
  frames(1);
  EXPECT_EQ(s->value(), 0.0f) << "a group that is not interactable blocks the controls below it";
}

TEST_F(ControlTest, TogglesOfOneGroupAreExclusiveAndATapFlipsAToggle) {
  // Toggles that share a group number other than 0 exclude each other; group 0 leaves a toggle on
  // its own. The collider gives a tap something to hit, and the mark shows the state through its
  // alpha.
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
  // The order matters to listeners: the toggle that loses its place announces "off" before the new
  // one announces "on", so no listener hears of two toggles on at the same time.
  EXPECT_EQ(journal, (std::vector<std::string>{"easyText on", "easyText off", "normalText on"}));
  frames(1);
  // Three taps are handled in one frame, in the order queued. A grouped toggle that is on ignores
  // its own tap, since otherwise the group could end with none on; the ungrouped one flips both
  // ways.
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
  // The interactable flag stops taps but not code, so set() still works here. Never keeps it
  // silent, which is why the handler holds just the two changes made by taps.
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
  // The last item is six bytes of UTF-8, so that the value passes through the list, the label and
  // the handler's text as bytes beyond ASCII.
  for (const char* l : {"English", "Turkish", "\xE4\xB8\xAD\xE6\x96\x87"}) list->addItem(l);
  list->setValue("English");
  EXPECT_EQ(list->selectedIndex(), 0);
  EXPECT_EQ(list->textLabel->text(), "English");
  frames(1);
  input().queueTap(o);
  frames(1);
  EXPECT_TRUE(list->isOpen());
  // Picking by index sets the value, announces it and closes the list. Valid indices run from 0 to
  // 2 here; 3 and -1 return false and leave the selection and the handler's texts as they were.
  EXPECT_TRUE(list->choose(2));
  EXPECT_FALSE(list->isOpen());
  EXPECT_EQ(list->value(), "\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_FALSE(list->choose(3));
  EXPECT_FALSE(list->choose(-1));
  EXPECT_TRUE(log().containsError("item 3 chosen from a list of 3"));
  EXPECT_EQ(h->texts, (std::vector<std::string>{"English", "\xE4\xB8\xAD\xE6\x96\x87"}));
  // With no items left there is no selection, which is shown by the index -1.
  list->clear();
  EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ControlTest, APopupListsOptionsPickTheirItemsByTapAndMarkTheOneChosen) {
  GameObject* o = CreateObject("LanguageList");
  auto* list = o->AddComponent<PopupList>();
  auto* h = CreateObject("h")->AddComponent<Handler>();
  list->onChange.bind(h, "onText");
  for (const char* l : {"English", "German", "Turkish"}) list->addItem(l);
  // Set silently, so that the handler's texts below hold nothing but what the taps picked.
  list->setValue("English", Notify::Never);
  struct Row {
    GameObject* button;
    GameObject* mark;
  };
  std::vector<Row> rows;
  // The third option names an item that was never added to the list, for the failing tap further
  // down.
  for (const char* l : {"English", "German", "Klingon"}) {
    GameObject* b = CreateObject(std::string("language_") + l, o->transform());
    b->AddComponent<BoxCollider>();
    auto* option = b->AddComponent<PopupListOption>();
    option->list = list;
    option->item = l;
    GameObject* mark = CreateObject("chosen", b->transform());
    option->chosenMark = mark;
    rows.push_back({b, mark});
  }
  // The marks follow the list's value and are brought up to date by a frame, even though the value
  // was set without an event.
  frames(1);
  EXPECT_TRUE(rows[0].mark->activeSelf());
  EXPECT_FALSE(rows[1].mark->activeSelf());
  input().queueTap(rows[1].button);
  frames(1);
  EXPECT_EQ(list->value(), "German");
  EXPECT_EQ(h->texts, (std::vector<std::string>{"German"}));
  EXPECT_FALSE(rows[0].mark->activeSelf());
  EXPECT_TRUE(rows[1].mark->activeSelf());
  // An option for an item the list does not hold picks nothing and says so.
  input().queueTap(rows[2].button);
  frames(1);
  EXPECT_EQ(list->value(), "German");
  EXPECT_TRUE(log().containsError("the list holds no item \"Klingon\""));
  // A list that cannot be used takes no pick.
  list->interactable = false;
  input().queueTap(rows[0].button);
  frames(1);
  EXPECT_EQ(list->value(), "German");
}

TEST_F(ControlTest, AnInputFieldChecksTypedTextAndCountsItsLimitInCharacters) {
  auto* f = CreateObject("Input Area")->AddComponent<InputField>();
  f->textLabel = CreateObject("label")->AddComponent<Label>();
  f->defaultText = "Name";
  f->characterLimit = 5;
  std::vector<std::string> changes, submits;
  f->onChange.add([&](const std::string& s) { changes.push_back(s); });
  f->onSubmit.add([&](const std::string& s) { submits.push_back(s); });
  // Assigning defaultText does not write the label by itself; it appears further down, when
  // setValue("") leaves the field empty.
  EXPECT_EQ(f->textLabel->text(), "");
  f->type("\xE7\x8E\xA9\xE5\xAE\xB6");  // two characters of three bytes each
  // Two characters are in the field already, so the limit of 5 leaves room for "abc" and the rest
  // is cut. Counted in bytes, the first text alone would be 6 and already over the limit.
  f->type("abcdef");
  EXPECT_EQ(f->value(), "\xE7\x8E\xA9\xE5\xAE\xB6" "abc");
  f->backspace();
  EXPECT_EQ(f->value(), "\xE7\x8E\xA9\xE5\xAE\xB6" "ab");
  f->submit();
  EXPECT_EQ(submits, (std::vector<std::string>{"\xE7\x8E\xA9\xE5\xAE\xB6" "ab"}));
  EXPECT_FALSE(f->isSelected());

  f->validation = InputField::Validation::Integer;
  f->characterLimit = 0;
  // The minus sign is taken at the start alone: the "a" and the last "-" are dropped and the rest
  // is kept as "-123", with an error logged. A limit of 0 does not hold the text back.
  f->setValue("-12a3-");
  EXPECT_EQ(f->value(), "-123");
  EXPECT_TRUE(log().containsError("dropped"));
  f->setValue("");
  EXPECT_EQ(f->textLabel->text(), "Name");
  f->validation = InputField::Validation::Name;
  // The second of two spaces, the line break and the digit are not taken into a name.
  f->type("Jo  hn\n2");
  EXPECT_EQ(f->value(), "Jo hn");
  // One event for each call that changed the text, not for each character: two type() calls,
  // backspace, setValue("-123" in effect), setValue("") and the last type(). submit() adds none.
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
  // The overflow is the content's size less the view's: 300 - 300 across and 1400 - 400 down. It
  // is the distance the content can travel.
  EXPECT_EQ(sv->overflow(), Vector2(0, 1000));
  // The vertical position is 1 at the top and 0 at the bottom, so the content's y is 1000 * (1 -
  // position). Position 0 gives 1000, 3 / 7 gives about 571.4, and 9 is clamped to 1, which gives
  // 0.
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
  // The press and the move fall in the same frame and still scroll by the whole way: 100 units up
  // out of 1000 lower the position from 1 to 0.9.
  input().queuePointer(1, 1, screenAt(0, 100));
  frames(1);
  EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.9f, 1e-5f);
}

TEST_F(ControlTest, AScrollBarTakesThePointerAllowingForItsBar) {
  GameObject* o = uiChild("mainGamesScrollBar", {400, 20});
  auto* bar = o->AddComponent<ScrollBar>();
  // The bar takes half of the 400 units, which leaves 200 for its centre to travel, from x = -100
  // to x = 100. So x = 0 gives 0.5 and x = 100 already gives 1; without allowing for the bar's
  // size it would be 0.75.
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
  // The handler sits on the object that is cloned, with the slider below it, so the binding's
  // target is inside the copied tree and can be replaced by its copy.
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
  // The count covers the code listeners alone: the binding by name has just been called, yet the
  // count is 0.
  EXPECT_EQ(cs->onChange.listenerCount(), 0u);
}

TEST_F(ControlTest, AHandlerThatFailsIsLoggedAndTheOthersStillRun) {
  auto* s = CreateObject("s")->AddComponent<Slider>();
  int after = 0;
  // One change runs a listener that throws, one that counts and a binding with no target. The
  // exception must not leave setValue(), and each of the two failures leaves its own error in the
  // log.
  s->onChange.add([](float) { throw std::runtime_error("handler broke"); });
  s->onChange.add([&](float) { ++after; });
  s->onChange.bind(nullptr, "onAny");
  s->setValue(1.0f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log().containsError("handler broke"));
  EXPECT_TRUE(log().containsError("target of 'onAny' is missing"));
}

namespace {

// An item of a list: counts what the input does to it.
class Item : public Component {
  ENGINE_COMPONENT(Item)
 public:
  int presses = 0, releases = 0, clicks = 0;
  void OnPress(bool p) override { (p ? presses : releases)++; }
  void OnClick() override { ++clicks; }
};

// A strip 400 x 300 that scrolls across, its content a grid of ten items of 100 x 100 in one
// row (1000 units: 600 beyond the view), with a scroll bar below it.
class StripTest : public ControlTest {
 protected:
  void SetUp() override {
    GameObject* view = uiChild("strip", {400, 300});
    strip = view->AddComponent<ScrollView>();
    strip->horizontal = true;
    strip->vertical = false;
    GameObject* c = CreateObject("content", view->transform());
    auto* rect = c->AddComponent<UiRect>();
    // Anchored and pivoted at the middle of the left edge, the content grows to the right from the
    // view's left end, so an unscrolled strip shows item 0 first.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
    // The cell size and spacing are not set, and the expected positions below rely on cells of 100
    // x 100 with no gap.
    grid = c->AddComponent<GridLayout>();
    strip->content = rect;
    for (int k = 0; k < 10; ++k) {
      GameObject* o = CreateObject(std::to_string(k), c->transform());
      o->AddComponent<BoxCollider>()->size = {100, 100, 1};
      items.push_back(o->AddComponent<Item>());
    }
    GameObject* b = uiChild("bar", {400, 20}, {0, -200});
    bar = b->AddComponent<ScrollBar>();
    auto* handle = CreateObject("handle", b->transform())->AddComponent<UiRect>();
    // The width of 10 is a start value; the bar resizes its handle to the share of the content in
    // view.
    handle->sizeDelta = {10, 20};
    bar->handle = handle;
    strip->horizontalScrollBar = bar;
    frames(1);  // laid out
  }
  // The centre of item k on the screen.
  Vector2 itemAt(int k) const {
    const Vector3 w = items[static_cast<std::size_t>(k)]->transform()->position();
    return UiRoot::First()->WorldToScreen(w);
  }
  // Each event gets a frame to itself, so the state between a press, a move and a release can be
  // checked.
  void pointer(int phase, Vector2 at) {
    input().queuePointer(phase, 5, at);
    frames(1);
  }
  ScrollView* strip = nullptr;
  GridLayout* grid = nullptr;
  ScrollBar* bar = nullptr;
  std::vector<Item*> items;
};

}  // namespace

TEST_F(StripTest, AGridLaysTheItemsInARowAndTheStripShowsItsLeftEnd) {
  EXPECT_EQ(strip->content->size(), Vector2(1000, 100)) << "the grid fits its content to its cells";
  EXPECT_EQ(strip->overflow(), Vector2(600, 0));
  EXPECT_EQ(itemAt(0), screenAt(-150, 0)) << "the first cell at the view's left edge";
  EXPECT_EQ(itemAt(3), screenAt(150, 0));
  // The view shows 400 of 1000 units, so the handle is 0.4 * 400 = 160 wide. At position 0 its
  // left end meets the bar's, which puts its centre at -200 + 80 = -120.
  EXPECT_FLOAT_EQ(bar->barSize, 0.4f);
  EXPECT_FLOAT_EQ(bar->handle->size().x, 160.0f);
  EXPECT_FLOAT_EQ(bar->handle->transform()->localPosition().x, -120.0f);
}

TEST_F(StripTest, AShortPressTapsAnItemAndADragScrollsWithoutPressingIt) {
  // A press and release in place, and one that moves less than the drag threshold: taps.
  pointer(0, itemAt(1));
  EXPECT_EQ(items[1]->presses, 0) << "the press waits: the pointer may yet drag";
  // The press held back until now is delivered together with its release and the click, once it is
  // certain that the pointer did not drag.
  pointer(2, itemAt(1));
  pointer(0, itemAt(2));
  pointer(1, itemAt(2) + Vector2{Input::kDragThreshold - 1, 0});
  pointer(2, itemAt(2) + Vector2{Input::kDragThreshold - 1, 0});
  for (int k : {1, 2}) {
    EXPECT_EQ(items[static_cast<std::size_t>(k)]->presses, 1) << k;
    EXPECT_EQ(items[static_cast<std::size_t>(k)]->releases, 1) << k;
    EXPECT_EQ(items[static_cast<std::size_t>(k)]->clicks, 1) << k;
  }
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f);

  // A drag that starts on an item scrolls by the whole way the pointer went, and the item is
  // never pressed.
  const Vector2 start = itemAt(3);
  pointer(0, start);
  pointer(1, start - Vector2{5, 0});
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f) << "not yet a drag";
  // Once the threshold is passed, the scroll counts from the press, including the first 5 units:
  // 150 / 600 = 0.25, and then 300 / 600 = 0.5.
  pointer(1, start - Vector2{150, 0});
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 0.25f);
  pointer(1, start - Vector2{300, 0});
  pointer(2, start - Vector2{300, 0});
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(items[3]->presses + items[3]->releases + items[3]->clicks, 0);
  for (const Item* i : items) EXPECT_EQ(i->clicks, i == items[1] || i == items[2] ? 1 : 0);
  EXPECT_EQ(itemAt(3), (start - Vector2{300, 0})) << "the content followed the pointer";
  EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "the bar shows the position";

  // On the view's background, off the items, a drag scrolls as well; past the end it stops.
  pointer(0, screenAt(0, 120));
  pointer(1, screenAt(-1000, 120));
  pointer(2, screenAt(-1000, 120));
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 1.0f);
  EXPECT_EQ(itemAt(9), (screenAt(150, 0))) << "the last item at the right edge";
}

TEST_F(StripTest, TheWheelAndTheBarScrollTheStrip) {
  strip->scrollSensitivity = 60;
  // One notch scrolls by the sensitivity, 60 of 600 units, which is 0.1. The two notches across go
  // back 120 units from 60 and stop at 0.
  input().queueWheel(screenAt(0, 0), {0, -1});  // towards the player: on along the strip
  frames(1);
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 0.1f);
  input().queueWheel(screenAt(0, 0), {-2, 0});  // across, to the left
  frames(1);
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f);
  input().queueWheel(screenAt(0, 400), {0, -1});  // not over the strip
  frames(1);
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f);

  // The link works in both directions: the strip follows its bar, and 0.75 of 600 units shifts the
  // items 450 to the left.
  bar->setValue(0.75f);  // by code, as a tween does
  frames(1);
  EXPECT_FLOAT_EQ(strip->horizontalNormalizedPosition(), 0.75f);
  EXPECT_EQ(itemAt(0), screenAt(-150 - 450, 0));
  input().queuePointer(0, 1, screenAt(-200, -200));  // the bar's left end
  frames(1);
  input().queuePointer(2, 1, screenAt(-200, -200));
  frames(1);
  EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(StripTest, TheGridFollowsItsChildrenAndItsValues) {
  items[0]->gameObject()->SetActive(false);  // an inactive child takes no cell
  frames(1);
  EXPECT_EQ(strip->content->size(), Vector2(900, 100));
  EXPECT_EQ(itemAt(1), screenAt(-150, 0));
  EXPECT_EQ(strip->overflow(), Vector2(500, 0)) << "the view follows its content's new size";
  struct Case {
    GridLayout::Axis axis;
    int constraint;
    Vector2 size;          // of the content
    int item;              // an item
    Vector2 cellOfItem;    // its column and row
  };
  // Nine items are active, so item 6 is the sixth in order. In lines of 4 it is the second of the
  // second line, cell (1, 1) along either axis. With a constraint of 0 it is sixth in a single
  // column. With 20 the content is as wide as its 9 items need, not 20 cells.
  const Case cases[] = {
      {GridLayout::Axis::Horizontal, 4, {4 * 100 + 3 * 10, 3 * 100 + 2 * 10}, 6, {1, 1}},  // items 1..9: rows of 4
      {GridLayout::Axis::Vertical, 4, {3 * 100 + 2 * 10, 4 * 100 + 3 * 10}, 6, {1, 1}},    // columns of 4
      {GridLayout::Axis::Vertical, 0, {100, 9 * 100 + 8 * 10}, 6, {0, 5}},                 // one column
      {GridLayout::Axis::Horizontal, 20, {9 * 100 + 8 * 10, 100}, 9, {8, 0}},              // fewer than a row
  };
  strip->vertical = true;
  // With both directions scrolling, the content is pinned by its top left corner, the point from
  // which the expected cells are measured.
  strip->content->anchorMin = strip->content->anchorMax = strip->content->pivot = {0.0f, 1.0f};
  grid->spacing = {10, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constraint);
    grid->startAxis = c.axis;
    grid->constraintCount = c.constraint;
    frames(1);
    EXPECT_EQ(strip->content->size(), c.size);
    // This follows the frame, because the grid has by then given the content its new size.
    strip->setNormalizedPosition({0, 1});  // the content's top left at the view's
    const Vector2 topLeft = screenAt(-200, 150);
    // Cells are 110 apart, 100 plus the spacing of 10, and y grows upwards, so rows go down by
    // subtracting. Cell (1, 1) has its centre 160 to the right of the corner and 160 below it.
    EXPECT_EQ(itemAt(c.item), (topLeft + Vector2{50 + 110 * c.cellOfItem.x, -50 - 110 * c.cellOfItem.y}));
  }
}

TEST_F(ControlTest, InputFieldsTakeTheFocusByATapAndTheTypedTextUntilReturn) {
  auto field = [&](const char* name, float y) {
    GameObject* o = uiChild(name, {300, 60}, {0, y});
    o->AddComponent<BoxCollider>()->size = {300, 60, 1};
    auto* f = o->AddComponent<InputField>();
    f->textLabel = CreateObject("text", o->transform())->AddComponent<Label>();
    f->defaultText = "Name";
    return f;
  };
  InputField* first = field("Player1_Username", 100);
  InputField* second = field("Player2_Username", -100);
  std::vector<std::string> submitted;
  for (InputField* f : {first, second}) f->onSubmit.add([&, f](const std::string& s) { submitted.push_back(f->name() + "=" + s); });
  frames(1);
  // Queued in the same frame as the press that follows, but ahead of it: input is handled in
  // order, so this text finds no focused field and is lost.
  input().queueText("ignored");  // no field has the focus
  input().queuePointer(0, 1, screenAt(0, 100));
  input().queuePointer(2, 1, screenAt(0, 100));
  frames(1);
  EXPECT_TRUE(first->isSelected());
  EXPECT_EQ(first->textLabel->text(), "|") << "a caret while it has the focus";
  // Text from the keyboard, UTF-8; Backspace takes a whole character, however many bytes.
  input().queueText("Gr\xC3\xBC\xC3\x9F");  // Grüß
  // Removes the two bytes of the last letter as one character, so the text queued next continues
  // after "Gr\xC3\xBC".
  input().pressKey(Key::Backspace);
  input().queueText("e \xE7\x8E\xA9");  // "e 玩"
  frames(2);
  EXPECT_EQ(first->value(), "Gr\xC3\xBC" "e \xE7\x8E\xA9");
  input().pressKey(Key::Backspace);
  input().pressKey(Key::G);  // a letter key typed into a field is not the game's
  frames(1);
  EXPECT_EQ(first->value(), "Gr\xC3\xBC" "e ");
  EXPECT_FALSE(input().getKeyDown(Key::G));
  EXPECT_FALSE(input().getKey(Key::Backspace));
  frames(1);
  // A tap on the other field moves the focus there, without submitting the first.
  input().queueTap(second->gameObject());
  input().queueText("Bo");
  // A repeat of a held key deletes just as a first press does: "Bo" becomes "B".
  input().queueKeyRepeat(Key::Backspace);
  frames(1);
  EXPECT_FALSE(first->isSelected());
  EXPECT_TRUE(second->isSelected());
  EXPECT_EQ(first->textLabel->text(), "Gr\xC3\xBC" "e ");
  EXPECT_EQ(second->value(), "B");
  EXPECT_TRUE(submitted.empty());
  input().pressKey(Key::Return);
  frames(2);
  EXPECT_EQ(submitted, (std::vector<std::string>{"Player2_Username=B"}));
  EXPECT_EQ(input().textFocus(), nullptr) << "Return ends the focus";
  EXPECT_EQ(second->textLabel->text(), "B");
  input().pressKey(Key::G);
  frames(1);
  EXPECT_TRUE(input().getKey(Key::G)) << "with no field focused the keys are the game's";

  // Escape ends the focus and stays the game's Back key; so does a press anywhere else, and a
  // field that stops taking input loses the focus.
  frames(1);
  first->select();
  input().pressKey(Key::Escape);
  frames(1);
  EXPECT_TRUE(input().getKey(Key::Escape));
  EXPECT_FALSE(first->isSelected());
  first->select();
  // The fields reach from 70 to 130 units above and below the centre, so y = 400 lies on neither
  // of them.
  input().queuePointer(0, 2, screenAt(0, 400));
  input().queuePointer(2, 2, screenAt(0, 400));
  frames(1);
  EXPECT_FALSE(first->isSelected());
  first->select();
  first->gameObject()->SetActive(false);
  input().queueText("x");
  frames(1);
  EXPECT_EQ(input().textFocus(), nullptr);
  EXPECT_EQ(first->value(), "Gr\xC3\xBC" "e ");
  // The one entry is from Return: Escape, a press elsewhere and switching the object off end the
  // focus without submitting, and the text typed so far is kept.
  EXPECT_EQ(submitted.size(), 1u);
}
