// The window under a display (the test command starts Xvfb; without a display these tests skip,
// or fail when PARTYGAME_REQUIRE_DISPLAY is set): drawing checked by colours at known points,
// input by SDL events pushed into the window's queue.
#if PARTYGAME_WINDOW

#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/runner.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/renderer.h"
#include "platform/ui_controls.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "platform/ui_visual.h"
#include "platform/ui_widget.h"
#include "platform/window/renderer.h"
#include "support/png.h"

using namespace engine;

namespace {

class TapCounter : public Component {
  ENGINE_COMPONENT(TapCounter)
 public:
  int taps = 0;
  void tap() { ++taps; }
  static void Describe(Describer<TapCounter>& d) { d.method("tap", &TapCounter::tap); }
};

// Takes every pointer on the screen and notes its id.
class FingerPad : public Component {
  ENGINE_COMPONENT(FingerPad)
 public:
  std::vector<std::string> events;
  bool HitTest(Vector2) const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { events.push_back("down" + std::to_string(e.id)); }
  void OnPointerUp(const PointerEvent& e) override { events.push_back("up" + std::to_string(e.id)); }
};

class AppEvents : public Component {
  ENGINE_COMPONENT(AppEvents)
 public:
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (input().getKeyDown(kBackKey)) journal->push_back("back");
  }
  void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override {
    journal->push_back("quit");
    prefs().setInt("savedAtQuit", 1);
  }
};

constexpr int kW = 640, kH = 360;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) {
      if (std::getenv("PARTYGAME_REQUIRE_DISPLAY")) FAIL() << "no DISPLAY, and the test command asks for one";
      GTEST_SKIP() << "no display (scripts/dev.sh test starts Xvfb)";
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("window_test_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EngineOptions eo;
    eo.dataDir = dir_;
    engine_ = std::make_unique<Engine>(eo);
    WindowOptions wo;
    wo.width = kW;
    wo.height = kH;
    wo.paced = false;
    std::string why;
    window_ = Window::Open(*engine_, wo, &why);
    ASSERT_TRUE(window_) << why;
  }
  void TearDown() override {
    window_.reset();
    engine_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) window_->frame();
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Window coordinates of a screen point (screen from the bottom left, window from the top left).
  SDL_Event mouse(bool down, Vector2 screen) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_->sdlWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(screen.x);
    e.button.y = window_->viewportHeight() - static_cast<int>(screen.y);
    return e;
  }
  SDL_Event finger(Uint32 type, SDL_FingerID id, Vector2 screen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = screen.x / kW;
    e.tfinger.y = 1.0f - screen.y / kH;
    e.tfinger.windowID = SDL_GetWindowID(window_->sdlWindow());
    return e;
  }
  SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(window_->sdlWindow());
    return e;
  }
  GameObject* uiRoot() {
    GameObject* root = CreateObject("UI");
    root->AddComponent<UiRoot>();
    return root;
  }
  GameObject* orthoCamera() {
    GameObject* cam = CreateObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 5;
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    return cam;
  }
  GameObject* rect(const char* name, Transform* parent, Vector3 at, Vector2 size, Color color) {
    GameObject* o = CreateObject(name, parent);
    o->transform()->setLocalPosition(at);
    o->AddComponent<UiRect>()->sizeDelta = size;
    o->AddComponent<Image>()->color = color;
    return o;
  }
  void save(const Window::Picture& p, const char* name) {
    testing_support::WritePng((dir_.parent_path() / name).string(), p.width, p.height, p.rgba);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
};

bool Near(std::array<int, 4> px, int r, int g, int b, int tol = 3) {
  return std::abs(px[0] - r) <= tol && std::abs(px[1] - g) <= tol && std::abs(px[2] - b) <= tol;
}

// Pixels in a picture region (top-left origin) that pass a test.
template <class F>
int CountPixels(const Window::Picture& p, int x0, int y0, int x1, int y1, F&& f) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += f(p.at(x, y)) ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(WindowTest, DrawsTheCameraShapesWidgetsAndLabelsWhereTheyStand) {
  orthoCamera();
  // A red cube of 2 units in the middle: 72 pixels across at 36 pixels a unit.
  GameObject* cube = CreateObject("Cube");
  auto* v = cube->AddComponent<Visual>();
  v->shape = VisualShape::Cube;
  v->size = {2, 2, 2};
  v->color = {1, 0, 0, 1};
  GameObject* root = uiRoot();
  Transform* ui = root->transform();
  rect("Green", ui, {-220, 100, 0}, {80, 60}, {0, 1, 0, 1});
  GameObject* bar = rect("Bar", ui, {220, 100, 0}, {100, 40}, {0, 0, 1, 1});
  auto* fill = bar->GetComponent<Image>();
  fill->imageType = Image::Type::Filled;
  fill->setFillAmount(0.5f);
  // A panel faded out hides what it holds.
  GameObject* panel = CreateObject("Panel", ui);
  panel->AddComponent<OpacityGroup>()->alpha = 0;
  rect("Hidden", panel->transform(), {0, 120, 0}, {60, 40}, {1, 0, 1, 1});
  GameObject* text = CreateObject("Text", ui);
  text->transform()->setLocalPosition({0, -120, 0});
  text->AddComponent<UiRect>()->sizeDelta = {300, 80};
  auto* label = text->AddComponent<Label>();
  label->fontSize = 48;
  label->setText("HELLO");
  GameObject* marked = CreateObject("Marked", ui);
  marked->transform()->setLocalPosition({-200, -40, 0});
  marked->AddComponent<UiRect>()->sizeDelta = {200, 50};
  auto* red = marked->AddComponent<Label>();
  red->fontSize = 36;
  red->setText("[ff0000]RED[-]");
  frames(3);
  const Window::Picture p = window_->screenshot();
  save(p, "window_test_scene.png");
  ASSERT_EQ(p.width, kW);
  ASSERT_EQ(p.height, kH);

  EXPECT_TRUE(Near(p.at(5, 5), 26, 51, 77)) << "background";
  const auto c = p.at(kW / 2, kH / 2);
  EXPECT_GT(c[0], 140);
  EXPECT_LT(c[1], 40);
  EXPECT_LT(c[2], 40);
  // The cube's edge: red inside 36 pixels of the centre, background past it.
  EXPECT_GT(p.at(kW / 2 + 33, kH / 2)[0], 140);
  EXPECT_TRUE(Near(p.at(kW / 2 + 40, kH / 2), 26, 51, 77));
  // The widget: centre (100, 280) from the bottom, 80 × 60.
  EXPECT_TRUE(Near(p.at(100, 80), 0, 255, 0));
  EXPECT_TRUE(Near(p.at(138, 80), 0, 255, 0));
  EXPECT_TRUE(Near(p.at(145, 80), 26, 51, 77));
  // Half the bar (490..590 across), from the left.
  EXPECT_TRUE(Near(p.at(495, 80), 0, 0, 255));
  EXPECT_TRUE(Near(p.at(535, 80), 0, 0, 255));
  EXPECT_TRUE(Near(p.at(545, 80), 26, 51, 77));
  EXPECT_TRUE(Near(p.at(320, 60), 26, 51, 77)) << "a faded panel shows nothing";
  // The label's white ink lies in its box around (320, 300), and nowhere far beside it.
  auto white = [](std::array<int, 4> px) { return px[0] > 200 && px[1] > 200 && px[2] > 200; };
  const int ink = CountPixels(p, 170, 260, 470, 340, white);
  EXPECT_GT(ink, 300);
  EXPECT_EQ(CountPixels(p, 500, 260, 640, 340, white), 0);
  // The marked-up label draws red ink.
  auto redInk = [](std::array<int, 4> px) { return px[0] > 180 && px[1] < 80 && px[2] < 100; };
  EXPECT_GT(CountPixels(p, 20, 195, 220, 245, redInk), 50);
}

TEST_F(WindowTest, CamerasClearTheirViewportsInDepthOrderAndRadialFillsSweepFromTheirOrigin) {
  auto camera = [&](const char* name, float depth, Vector4 rect, CameraClearFlags flags, Color bg) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition({0, 0, -10});
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    c->viewportRect = rect;
    c->clearFlags = flags;
    c->backgroundColor = bg;
    return c;
  };
  camera("Under", 0, {0, 0, 1, 1}, CameraClearFlags::SolidColor, {1, 0, 0, 1});
  camera("RightHalf", 1, {0.5f, 0, 0.5f, 1}, CameraClearFlags::SolidColor, {0, 0, 1, 1});
  // A perspective camera that clears only the depth draws its sphere over both.
  camera("Over", 2, {0, 0, 1, 1}, CameraClearFlags::Depth, {0, 1, 0, 1});
  GameObject* ball = CreateObject("Ball");
  auto* v = ball->AddComponent<Visual>();
  v->shape = VisualShape::Sphere;
  v->size = {1, 1, 1};
  v->color = {1, 1, 1, 1};
  // A quarter of a radial fill from the top, clockwise: the top-right quarter of its box.
  GameObject* root = uiRoot();
  GameObject* dial = rect("Dial", root->transform(), {-200, 0, 0}, {100, 100}, {1, 1, 0, 1});
  auto* img = dial->GetComponent<Image>();
  img->imageType = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillOrigin = 2;
  img->setFillAmount(0.25f);
  // A named sprite is its colour tinted by its name, never another hue.
  GameObject* sprite = CreateObject("Sprite", root->transform());
  sprite->transform()->setLocalPosition({200, 0, 0});
  sprite->AddComponent<Sprite>()->spriteName = "gold";
  sprite->GetComponent<Sprite>()->size = {60, 60};
  frames(2);
  const Window::Picture p = window_->screenshot();
  save(p, "window_test_cameras.png");
  EXPECT_TRUE(Near(p.at(20, 20), 255, 0, 0));
  EXPECT_TRUE(Near(p.at(620, 20), 0, 0, 255));
  const auto mid = p.at(kW / 2, kH / 2);
  EXPECT_GT(mid[0] + mid[1] + mid[2], 3 * 150) << "the sphere, lit white";
  // Dial centre (120, 180): top right filled, the other quarters not.
  EXPECT_TRUE(Near(p.at(140, 160), 255, 255, 0));
  EXPECT_TRUE(Near(p.at(100, 160), 255, 0, 0));
  EXPECT_TRUE(Near(p.at(140, 200), 255, 0, 0));
  EXPECT_TRUE(Near(p.at(100, 200), 255, 0, 0));
  const auto gold = p.at(520, 180);
  const Color tint = NameTint("gold");
  EXPECT_TRUE(Near(gold, static_cast<int>(std::lround(255 * tint.r)), static_cast<int>(std::lround(255 * tint.g)),
                   static_cast<int>(std::lround(255 * tint.b))));
  EXPECT_GE(std::min({gold[0], gold[1], gold[2]}), 190);
}

TEST_F(WindowTest, ALabelInTheWorldDrawsItsTextWhereItStands) {
  orthoCamera();
  // Two units of font at 36 pixels a unit, left of the middle; another behind the camera.
  auto place = [](const char* name, Vector3 at) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    auto* l = o->AddComponent<Label>();
    l->fontSize = 2;
    l->size = {6, 3};
    l->setText("WW");
  };
  place("Sign", {-4, 0, 0});
  place("Behind", {4, 0, -20});
  frames(2);
  const Window::Picture p = window_->screenshot();
  auto white = [](std::array<int, 4> px) { return px[0] > 200 && px[1] > 200 && px[2] > 200; };
  // Around (176, 180): the sign's ink; nothing on the right half.
  EXPECT_GT(CountPixels(p, 96, 140, 256, 220, white), 200);
  EXPECT_EQ(CountPixels(p, 330, 0, 640, 360, white), 0);
}

TEST_F(WindowTest, ALabelThatDoesNotChangeIsNotRasterisedAgain) {
  orthoCamera();
  GameObject* root = uiRoot();
  GameObject* o = CreateObject("Text", root->transform());
  auto* label = o->AddComponent<Label>();
  label->setText("Score 0");
  frames(3);
  TextRenderer& text = window_->renderer().text();
  const auto once = text.rasterisations();
  EXPECT_EQ(once, 1u);
  // A fade changes the colour drawn, not the picture.
  for (float a : {0.8f, 0.5f, 0.2f}) {
    label->setAlpha(a);
    frames(1);
  }
  EXPECT_EQ(text.rasterisations(), once);
  label->setText("Score 1");
  frames(2);
  EXPECT_EQ(text.rasterisations(), once + 1);
}

TEST_F(WindowTest, MouseAndFingersTapTheButtonsUnderThem) {
  orthoCamera();
  GameObject* counters = CreateObject("Counters");
  auto* left = counters->AddComponent<TapCounter>();
  auto* right = CreateObject("Counters2")->AddComponent<TapCounter>();
  auto* inWorld = CreateObject("Counters3")->AddComponent<TapCounter>();
  GameObject* root = uiRoot();
  auto* pad = root->AddComponent<FingerPad>();
  auto button = [&](const char* name, Vector3 at, TapCounter* target) {
    GameObject* b = CreateObject(name, root->transform());
    b->transform()->setLocalPosition(at);
    b->AddComponent<BoxCollider>()->size = {100, 100, 1};
    b->AddComponent<Button>()->bind(target, "tap");
  };
  button("Left", {-160, 0, 0}, left);
  button("Right", {160, 0, 0}, right);
  // A world object 3 units above the middle: 108 pixels up on the screen.
  GameObject* box = CreateObject("Box");
  box->transform()->setPosition({0, 3, 0});
  box->AddComponent<BoxCollider>()->size = {2, 1, 1};
  box->AddComponent<Button>()->bind(inWorld, "tap");
  frames(1);

  const Vector2 atLeft{160, 180}, atRight{480, 180}, atBox{320, 288}, nowhere{320, 20};
  push(mouse(true, atLeft));
  frames(1);
  push(mouse(false, atLeft));
  frames(1);
  EXPECT_EQ(left->taps, 1);
  EXPECT_EQ(right->taps, 0);

  // Two fingers at once, on both buttons; each keeps its id until it lifts.
  push(finger(SDL_FINGERDOWN, 9001, atLeft));
  push(finger(SDL_FINGERDOWN, 4242, atRight));
  frames(1);
  EXPECT_EQ(engine_->input().pointersDown(), 2);
  push(finger(SDL_FINGERUP, 4242, atRight));
  push(finger(SDL_FINGERUP, 9001, atLeft));
  frames(1);
  EXPECT_EQ(left->taps, 2);
  EXPECT_EQ(right->taps, 1);
  EXPECT_EQ(engine_->input().pointersDown(), 0);

  // Lifted away from what it pressed: no tap.
  push(finger(SDL_FINGERDOWN, 7, atLeft));
  frames(1);
  push(finger(SDL_FINGERMOTION, 7, nowhere));
  push(finger(SDL_FINGERUP, 7, nowhere));
  frames(1);
  EXPECT_EQ(left->taps, 2);

  // Through the camera onto the world object.
  push(mouse(true, atBox));
  push(mouse(false, atBox));
  frames(1);
  EXPECT_EQ(inWorld->taps, 1);
  EXPECT_EQ(left->taps + right->taps, 3);

  const std::vector<std::string> fingers(pad->events.begin() + 2, pad->events.begin() + 6);
  EXPECT_EQ(fingers, (std::vector<std::string>{"down0", "down1", "up1", "up0"}));
  EXPECT_EQ(pad->events[0], "down-1") << "the mouse is pointer -1";
}

TEST_F(WindowTest, TypedTextTheWheelAndAMouseDragReachTheFieldAndTheScrollView) {
  GameObject* root = uiRoot();
  // A name field at the top; a list that scrolls down below it, three times its height.
  GameObject* f = CreateObject("nickname", root->transform());
  f->transform()->setLocalPosition({0, 120, 0});
  f->AddComponent<UiRect>()->sizeDelta = {200, 40};
  f->AddComponent<BoxCollider>()->size = {200, 40, 1};
  auto* field = f->AddComponent<InputField>();
  GameObject* v = CreateObject("list", root->transform());
  v->transform()->setLocalPosition({0, -60, 0});
  v->AddComponent<UiRect>()->sizeDelta = {200, 100};
  auto* view = v->AddComponent<ScrollView>();
  GameObject* c = CreateObject("rows", v->transform());
  auto* content = c->AddComponent<UiRect>();
  content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
  content->sizeDelta = {200, 300};
  view->content = content;
  view->scrollSensitivity = 20;
  frames(1);
  EXPECT_FALSE(SDL_IsTextInputActive()) << "text input is off while no field has the focus";
  const Vector2 atField{320, 180 + 120};
  push(mouse(true, atField));
  push(mouse(false, atField));
  frames(1);
  ASSERT_TRUE(field->isSelected());
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = SDL_GetWindowID(window_->sdlWindow());
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "B\xC3\xB6rk");  // Börk
  push(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  key.key.windowID = text.text.windowID;
  push(key);
  key.key.repeat = 1;  // held: deletes again
  push(key);
  frames(1);
  EXPECT_EQ(field->value(), "B\xC3\xB6");
  key.key.repeat = 0;
  key.key.keysym.sym = SDLK_RETURN;
  push(key);
  frames(2);
  EXPECT_FALSE(field->isSelected());
  EXPECT_FALSE(SDL_IsTextInputActive());

  // The wheel over the list, then a drag on it.
  const Vector2 atList{320, 180 - 60};
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = text.text.windowID;
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1.0f;
  wheel.wheel.mouseX = static_cast<Sint32>(atList.x);
  wheel.wheel.mouseY = kH - static_cast<Sint32>(atList.y);
  push(wheel);
  frames(1);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.9f);
  push(mouse(true, atList));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = text.text.windowID;
  motion.motion.state = SDL_BUTTON_LMASK;
  motion.motion.x = static_cast<Sint32>(atList.x);
  motion.motion.y = kH - static_cast<Sint32>(atList.y) - 100;  // 100 pixels up
  push(motion);
  push(mouse(false, {atList.x, atList.y + 100}));
  frames(1);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.4f);
}

TEST_F(WindowTest, KeysFocusAndCloseReachTheGameAndTheStoreIsFlushed) {
  std::vector<std::string> journal;
  CreateObject("App")->AddComponent<AppEvents>()->journal = &journal;
  frames(1);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  key.key.windowID = SDL_GetWindowID(window_->sdlWindow());
  push(key);
  frames(1);
  EXPECT_TRUE(engine_->input().getKey(kBackKey));
  key.type = SDL_KEYUP;
  push(key);
  frames(1);
  EXPECT_FALSE(engine_->input().getKey(kBackKey));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "back"), 1);
  // Focus, handled at once (other windows on the test display move the real focus about, so the
  // window starts focused here and nothing is pumped in between).
  window_->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  journal.clear();
  window_->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window_->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window_->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
  journal.clear();

  // Closing the window ends the runner's loop; the program's shutdown flushes the store.
  std::ostringstream out;
  app::Runner runner(*engine_, out);
  runner.setFrameDriver([this] { window_->frame(); });
  push(windowEvent(SDL_WINDOWEVENT_CLOSE));
  runner.runFrames(10000);
  EXPECT_TRUE(engine_->app().quitRequested());
  EXPECT_LT(engine_->time().frameCount(), 100u);
  engine_->shutdown();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "quit");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "quit"), 1);
  window_.reset();
  engine_.reset();
  EngineOptions eo;
  eo.dataDir = dir_;
  Engine reopened(eo);
  EXPECT_EQ(reopened.prefs().getInt("savedAtQuit"), 1);
}

TEST_F(WindowTest, AResizedWindowKeepsTheGamesAspect) {
  SDL_SetWindowSize(window_->sdlWindow(), 800, 800);
  for (int i = 0; i < 100 && window_->viewportWidth() != 800; ++i) {
    SDL_Delay(10);
    push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    window_->pumpEvents();
  }
  EXPECT_EQ(window_->viewportWidth(), 800);
  EXPECT_EQ(window_->viewportHeight(), 450);
  EXPECT_EQ(window_->viewportY(), 175);
  EXPECT_EQ(engine_->app().screenWidth(), 800);
  EXPECT_EQ(engine_->app().screenHeight(), 450);
}

// The match clock's case: a label whose plate is its own child, at the same depth, shows its text
// over the plate; a button drawn without its picture and without a label shows its name.
TEST_F(WindowTest, ALabelShowsOverItsPlateAndAButtonWithoutTextShowsItsName) {
  orthoCamera();
  GameObject* root = uiRoot();
  GameObject* clock = CreateObject("gameTimer", root->transform());
  clock->transform()->setLocalPosition({-150, 0, 0});
  auto* text = clock->AddComponent<Label>();
  text->setText("88:88");
  text->fontSize = 40;
  text->color = Color::white();
  rect("timerPlate", clock->transform(), {}, {200, 80}, {0.5f, 0.1f, 0.1f, 1});
  GameObject* button = CreateObject("rematchButtonEndGame", root->transform());
  button->transform()->setLocalPosition({150, 0, 0});
  button->AddComponent<Sprite>()->size = {200, 80};
  button->AddComponent<BoxCollider>()->size = {200, 80, 1};
  frames(1);
  const Window::Picture p = window_->screenshot();
  save(p, "window_test_plates.png");
  // Screen (640 x 360): the plate spans x 70..270, the button 390..590, both y 140..220.
  auto white = [](std::array<int, 4> px) { return px[0] > 200 && px[1] > 200 && px[2] > 200; };
  auto dark = [](std::array<int, 4> px) { return px[0] < 60 && px[1] < 60 && px[2] < 60; };
  EXPECT_GT(CountPixels(p, 70, 140, 270, 220, white), 80) << "the clock's digits over its plate";
  EXPECT_GT(CountPixels(p, 70, 140, 270, 220, [](std::array<int, 4> px) { return Near(px, 128, 26, 26, 8); }), 4000)
      << "and the plate around them";
  EXPECT_GT(CountPixels(p, 390, 140, 590, 220, dark), 40) << "the button's caption, dark on its light plate";
}

// What an opaque plate drawn later covers is not drawn, nor the world behind a plate over the
// whole screen; the picture is the same as with everything drawn.
TEST_F(WindowTest, WhatAnOpaquePlateCoversIsNotDrawnAndThePictureStaysTheSame) {
  orthoCamera();
  GameObject* cube = CreateObject("Cube");
  cube->AddComponent<Visual>()->size = {2, 2, 2};
  GameObject* root = uiRoot();
  Transform* ui = root->transform();
  rect("under", ui, {-100, 0, 0}, {80, 60}, {0, 1, 0, 1});
  GameObject* text = CreateObject("underText", ui);
  text->transform()->setLocalPosition({-100, 0, 0});
  text->AddComponent<UiRect>()->sizeDelta = {80, 60};
  text->AddComponent<Label>()->setText("HIDDEN");
  rect("seen", ui, {200, 0, 0}, {80, 60}, {0, 0, 1, 1});           // beside the panel: drawn
  GameObject* panel = rect("panel", ui, {-100, 0, 0}, {300, 200}, {0.5f, 0.2f, 0.2f, 1});
  panel->GetComponent<Image>()->depth = 1;
  GameObject* glass = rect("glass", ui, {200, 0, 0}, {200, 200}, {1, 1, 1, 0.5f});  // see-through: hides nothing
  glass->GetComponent<Image>()->depth = 2;
  frames(1);
  const Renderer::Stats covered = window_->renderer().stats();
  const Window::Picture withPanel = window_->screenshot();
  EXPECT_EQ(covered.hiddenQuads, 2u) << "the green plate and its label under the panel";
  EXPECT_FALSE(covered.worldHidden);
  EXPECT_TRUE(Near(withPanel.at(kW / 2 - 100, kH / 2), 128, 51, 51, 8)) << "the panel";
  EXPECT_TRUE(Near(withPanel.at(kW / 2 + 200, kH / 2), 128, 128, 255, 8)) << "the blue plate through the glass";
  // A backdrop over the whole screen hides the world.
  GameObject* backdrop = rect("backdrop", ui, {}, {4000, 4000}, {0.2f, 0.2f, 0.2f, 1});
  backdrop->GetComponent<Image>()->depth = 5;
  frames(1);
  EXPECT_TRUE(window_->renderer().stats().worldHidden);
  EXPECT_TRUE(Near(window_->screenshot().at(kW / 2, kH / 2), 51, 51, 51, 3));
}

// The daily calendar of a fresh start, laid out for 1080 units high, lies inside the window at
// 1280 x 720 and 1024 x 768: its title, claim and close buttons are drawn on the screen (each a
// picture of its own over the calendar's blocker), and a mouse click where the close button is
// drawn closes the calendar.
TEST_F(WindowTest, TheDailyCalendarFitsTheWindowAndItsCloseButtonTakesAClick) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1280, 720}, Size{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    window_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
    EngineOptions eo;
    eo.dataDir = dir_;
    engine_ = std::make_unique<Engine>(eo);
    WindowOptions wo;
    wo.width = size.w;
    wo.height = size.h;
    wo.paced = false;
    std::string why;
    window_ = Window::Open(*engine_, wo, &why);
    ASSERT_TRUE(window_) << why;
    ASSERT_TRUE(engine_->scenes().loadNow("Menu"));
    frames(10);
    GameObject* canvas = Find("dailyRewardsCanvas");
    ASSERT_TRUE(canvas && canvas->activeSelf()) << "the calendar opens at the start";
    const UiLayout layout = UiLayout::Of(world());
    const Window::Picture p = window_->screenshot();
    save(p, size.w == 1280 ? "window_test_calendar_1280.png" : "window_test_calendar_1024.png");
    const std::array<int, 4> blocker = p.at(5, size.h / 2);
    EXPECT_TRUE(Near(p.at(size.w / 2, 3), blocker[0], blocker[1], blocker[2], 6)) << "the blocker covers the top";
    EXPECT_TRUE(Near(p.at(size.w / 2, size.h - 3), blocker[0], blocker[1], blocker[2], 6)) << "and the bottom";
    for (const char* name : {"dailyRewText", "daily_buttonClaim", "buttonCloseWindow"}) {
      GameObject* o = Find(name);
      ASSERT_NE(o, nullptr) << name;
      const auto quad = layout.drawnQuad(*o);
      ASSERT_TRUE(quad) << name;
      const RectF b = quad->bounds();
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= static_cast<float>(size.w) &&
                  b.y + b.height <= static_cast<float>(size.h))
          << name << " at " << b.x << ", " << b.y << " (" << b.width << " x " << b.height << ")";
      // Picture rows run from the top.
      const int x0 = static_cast<int>(b.x), y0 = size.h - static_cast<int>(b.y + b.height);
      const int x1 = static_cast<int>(b.x + b.width), y1 = size.h - static_cast<int>(b.y);
      EXPECT_GT(CountPixels(p, x0, y0, x1, y1, [&](std::array<int, 4> px) { return !Near(px, blocker[0], blocker[1], blocker[2], 6); }),
                (x1 - x0) * (y1 - y0) / 20)
          << name << " is drawn over the blocker";
    }
    const Vector2 close = layout.drawnQuad(*Find("buttonCloseWindow"))->center();
    push(mouse(true, close));
    frames(1);
    push(mouse(false, close));
    frames(2);
    EXPECT_FALSE(canvas->activeSelf()) << "the click closed the calendar";
  }
}

// A white label on a white plate is unreadable without its outline: with one, dark ink rings the
// letters. A mesh renderer under a UI root shows as its face, in its colour.
TEST_F(WindowTest, AnOutlinedLabelReadsOnItsOwnColourAndAUiMeshShowsItsFace) {
  orthoCamera();
  Transform* ui = uiRoot()->transform();
  rect("WhitePlate", ui, {0, 60, 0}, {600, 160}, {1, 1, 1, 1});
  auto words = [&](const char* name, Vector3 at, LabelEffect effect) {
    GameObject* o = CreateObject(name, ui);
    o->transform()->setLocalPosition(at);
    o->AddComponent<UiRect>()->sizeDelta = {260, 70};
    auto* l = o->AddComponent<Label>();
    l->fontSize = 48;
    l->effect = effect;
    l->effectDistance = 2;
    l->setText("DRAW");
    return l;
  };
  words("Plain", {-150, 60, 0}, LabelEffect::None);
  words("Outlined", {150, 60, 0}, LabelEffect::Outline);
  GameObject* die = CreateObject("Die", ui);
  die->transform()->setLocalPosition({0, -100, 0});
  die->transform()->setLocalScale({80, 80, 1});
  die->AddComponent<MeshRenderer>()->color = {1, 0, 0, 1};
  frames(3);
  const Window::Picture p = window_->screenshot();
  save(p, "window_test_outline.png");
  auto dark = [](std::array<int, 4> px) { return px[0] < 90 && px[1] < 90 && px[2] < 90; };
  // The plate spans 20..620 across and 80..240 down; the plain label's half is white only.
  EXPECT_EQ(CountPixels(p, 40, 90, 300, 150, dark), 0);
  EXPECT_GT(CountPixels(p, 340, 90, 600, 150, dark), 150);
  // The die: 80 units about (320, 280) from the top, red (tinted by no texture).
  EXPECT_GT(p.at(kW / 2, kH / 2 + 100)[0], 200);
  EXPECT_LT(p.at(kW / 2, kH / 2 + 100)[1], 60);
  EXPECT_TRUE(Near(p.at(kW / 2 + 50, kH / 2 + 100), 26, 51, 77));
}

// An arena scene of the game is drawn: its solids have shapes, and its players show in their
// slot colours (Blue's and Red's ink in the picture).
TEST_F(WindowTest, AnArenaSceneShowsItsPlayersInTheirColours) {
  ASSERT_TRUE(engine_->scenes().loadNow("KnockOut"));
  frames(5);
  const Window::Picture p = window_->screenshot();
  save(p, "window_test_knockout.png");
  // The players' lit faces: darker than the slot colours, and Blue's still brighter than the
  // dark blue the camera clears to (26, 51, 77). KnockOut shows no score plates, so no other
  // ink of these colours is on the screen.
  auto blue = [](std::array<int, 4> px) { return px[2] > 85 && px[2] * 2 > px[0] * 5 && px[2] > px[1] + 25; };
  auto red = [](std::array<int, 4> px) { return px[0] > 85 && px[0] > 3 * px[1] && px[0] > 3 * px[2]; };
  EXPECT_GT(CountPixels(p, 0, 0, kW, kH, blue), 40);
  EXPECT_GT(CountPixels(p, 0, 0, kW, kH, red), 40);
}

#endif  // PARTYGAME_WINDOW
