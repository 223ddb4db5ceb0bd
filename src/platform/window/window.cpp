/*
 * Runs an SDL window with an OpenGL 3.3 context around an engine: it turns SDL events into queued
 * input, steps the engine, draws its world and keeps the frame rate. Open builds the parts in the
 * order they depend on each other, and frame then goes through events, engine step, text focus,
 * drawing and waiting. Pointer positions and drawing share the viewport that layout() computes, a
 * centred area with the opening aspect, so a touch lands where the picture shows its target.
 * Drawing makes this window's context current first.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/window/gl.h"
#include "platform/window/renderer.h"

namespace engine {

namespace {

// Translates by offset where both sides are consecutive, so SDLK_c becomes Key::A + 2; the
// letters, digits and keypad digits of Key must stay in order for this. Keys without a counterpart
// give nullopt.
std::optional<Key> KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Keypad1) + (k - SDLK_KP_1));
  switch (k) {
    // Apart from the range above because SDL numbers the keypad's 0 after its 9.
    case SDLK_KP_0: return Key::Keypad0;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return kBackKey;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    default: return std::nullopt;
  }
}

// Fingers get ids from 0 up, so the mouse cannot be mistaken for one.
constexpr int kMousePointer = -1;

}  // namespace

// Row 0 is the top, as screenshot() stores it. In a picture 10 wide, (3, 2) starts at byte (2 * 10
// + 3) * 4 = 92; outside the picture the answer is transparent black.
std::array<int, 4> Window::Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Only stores its arguments; the SDL window, context and renderer are made by Open, which can
// report a failure.
Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

std::unique_ptr<Window> Window::Open(Engine& engine, const WindowOptions& options, std::string* error) {
  // A failure after `w` exists also destroys it, so the destructor has to cope with a window that
  // lacks a context or a renderer.
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    if (error) *error = why;
    return nullptr;
  };
  if (options.width < 1 || options.height < 1 || options.width > 16384 || options.height > 16384)
    return fail("the window size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                " is outside 1..16384");
  // Fingers stay fingers and the mouse stays the mouse: no events made up from the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  std::unique_ptr<Window> w(new Window(engine, options));
  // Taken from the requested size once; layout() keeps this aspect through later resizing.
  w->aspect_ = static_cast<float>(options.width) / static_cast<float>(options.height);
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) return fail(std::string("no window: ") + SDL_GetError());
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  // The context must be current before gl::Load, and the functions loaded before the Renderer
  // builds its shaders.
  SDL_GL_MakeCurrent(w->window_, w->context_);
  const char* missing = nullptr;
  if (!gl::Load(&missing)) return fail(std::string("OpenGL lacks ") + (missing ? missing : "a function"));
  SDL_GL_SetSwapInterval(0);  // the window paces itself
  w->renderer_ = std::make_unique<Renderer>();
  if (!w->renderer_->ok()) return fail("the shaders did not build (see the log)");
  // Gives the engine its screen size before the first frame.
  w->layout();
  SDL_StopTextInput();  // until a field takes the focus
  const char* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
  const char* device = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  engine.log().info(std::string("window: ") + std::to_string(options.width) + "x" + std::to_string(options.height) +
                    ", OpenGL " + (version ? version : "?") + " on " + (device ? device : "?"));
  return w;
}

// The renderer goes first, while its context is still current, then the context, then the window.
// Each step is guarded because Open may have stopped halfway.
Window::~Window() {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video (with the X and GL libraries it loaded) stays up until the process ends: a next
  // window does not load them again, and what they keep stays attributable to them.
}

void Window::layout() {
  SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  // As large as fits with the aspect the window opened with, centred.
  int w = drawableW_, h = static_cast<int>(std::lround(static_cast<float>(drawableW_) / aspect_));
  if (h > drawableH_) {
    h = drawableH_;
    w = static_cast<int>(std::lround(static_cast<float>(drawableH_) * aspect_));
  }
  // At least one pixel each way, even if the drawable has shrunk to nothing.
  vw_ = std::max(1, w);
  vh_ = std::max(1, h);
  vx_ = (drawableW_ - vw_) / 2;
  vy_ = (drawableH_ - vh_) / 2;
  // Keeps the engine's screen equal to the viewport, which Renderer::draw requires.
  engine_.app().setScreenSize(vw_, vh_);
}

// From window units, y down from the top left, to viewport pixels, y up from the bottom left. For
// a 500 x 400 window with a 1000 x 800 drawable and vy_ = 150, (250, 100) becomes (500, 800 - 200
// - 150) = (500, 450). Points on the bars are not clamped: they come out negative or beyond the
// viewport's size.
Vector2 Window::toScreen(float windowX, float windowY) const {
  const float sx = windowW_ > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW_) : 1.0f;
  const float sy = windowH_ > 0 ? static_cast<float>(drawableH_) / static_cast<float>(windowH_) : 1.0f;
  return {windowX * sx - static_cast<float>(vx_), (static_cast<float>(drawableH_) - windowY * sy) - static_cast<float>(vy_)};
}

// The first argument of queuePointer is the phase: 0 down, 1 move, 2 up.
void Window::pointerDown(int id, Vector2 p) { engine_.input().queuePointer(0, id, p); }

void Window::pointerMove(int id, Vector2 p) { engine_.input().queuePointer(1, id, p); }

void Window::pointerUp(int id, Vector2 p) { engine_.input().queuePointer(2, id, p); }

void Window::keyEvent(int sdlKey, bool down) {
  const auto key = KeyOf(sdlKey);
  if (!key) return;
  if (down) engine_.input().queueKeyDown(*key);
  else engine_.input().queueKeyUp(*key);
}

// Input is only queued here, while quitting, pausing and resizing act at once.
void Window::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: engine_.app().quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != SDL_GetWindowID(window_)) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: engine_.app().quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: layout(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Minimising can also take the focus away, so two events may arrive for one change;
          // paused_ lets the first through and drops the second.
          if (!paused_) engine_.pause(paused_ = true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (paused_) engine_.pause(paused_ = false);
          break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) pointerDown(kMousePointer, toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else pointerUp(kMousePointer, toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so the mouse behaves like a finger: no
      // moves without a press.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      pointerMove(kMousePointer, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vector2 p = toScreen(e.tfinger.x * static_cast<float>(windowW_), e.tfinger.y * static_cast<float>(windowH_));
      // SDL's finger ids can be large and arbitrary; fingers_ maps them to small pointer ids while
      // the fingers are down.
      const std::int64_t finger = e.tfinger.fingerId;
      auto it = fingers_.find(finger);
      if (e.type == SDL_FINGERDOWN) {
        // A second press of a finger already down is ignored, so it keeps its id.
        if (it != fingers_.end()) break;
        int id = 0;
        // Finds the lowest free id. With 0 and 1 in use and 0 lifted, the next finger gets 0
        // again.
        for (bool taken = true; taken; ++id) {
          taken = false;
          for (const auto& [f, used] : fingers_) taken = taken || used == id;
          if (!taken) break;
        }
        fingers_[finger] = id;
        pointerDown(id, p);
      } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          pointerMove(it->second, p);
        } else {
          const int id = it->second;
          // The id is copied out before the entry goes, since erasing invalidates `it`.
          fingers_.erase(it);
          pointerUp(id, p);
        }
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports its amounts with the opposite sign; this turns them back to one
      // convention.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      engine_.input().queueWheel(toScreen(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                                 {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_TEXTINPUT: engine_.input().queueText(e.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key go to a queue call of their own, so they do not look like new
      // presses.
      if (e.key.repeat) {
        if (e.type == SDL_KEYDOWN)
          if (const auto key = KeyOf(e.key.keysym.sym)) engine_.input().queueKeyRepeat(*key);
        break;
      }
      keyEvent(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      break;
    default: break;
  }
}

void Window::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
}

void Window::followTextFocus() {
  // Text input (and a touch screen's keyboard) is on while a field has the focus.
  const bool want = engine_.input().textFocus() != nullptr;
  // SDL is called only when the wish changes, not on every frame.
  if (want == textInput_) return;
  textInput_ = want;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void Window::draw() {
  SDL_GL_MakeCurrent(window_, context_);
  renderer_->draw(engine_.world(), vx_, vy_, vw_, vh_);
  SDL_GL_SwapWindow(window_);
}

// One turn of the main loop. Event handling lies before `start`, so it is not part of
// engineSeconds_.
void Window::frame() {
  pumpEvents();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const int target = engine_.time().targetFrameRate() > 0 ? engine_.time().targetFrameRate() : 60;
  const std::uint64_t period = static_cast<std::uint64_t>(freq / target);
  const std::uint64_t start = SDL_GetPerformanceCounter();
  // Measured from start to start, so the time includes drawing and waiting. The first frame has
  // nothing to measure from and takes one nominal period.
  const double dt = lastTicks_ ? static_cast<double>(start - lastTicks_) / freq : 1.0 / target;
  lastTicks_ = start;
  engine_.frame(static_cast<float>(dt));
  // After the engine's step, so that a focus changed during it takes effect in the same frame.
  followTextFocus();
  const std::uint64_t afterEngine = SDL_GetPerformanceCounter();
  draw();
  const std::uint64_t afterDraw = SDL_GetPerformanceCounter();
  engineSeconds_ = static_cast<double>(afterEngine - start) / freq;
  drawSeconds_ = static_cast<double>(afterDraw - afterEngine) / freq;
  if (!options_.paced) return;
  // Frames fall due every period; a late frame does not make the next ones hurry.
  nextDue_ = nextDue_ ? nextDue_ + period : start + period;
  // Say the period is 16 and a frame due at 116 ends at 120: the due time moves to 120 and the
  // next frame is due at 136, not 132.
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (nextDue_ < now) {
    nextDue_ = now;
    return;
  }
  const double wait = static_cast<double>(nextDue_ - now) / freq;
  // The delay is cut to whole milliseconds, 12.3 to 12. The error does not add up, because the
  // next due time counts from nextDue_ and not from when the sleep ended.
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

Window::Picture Window::screenshot() const {
  Picture p;
  SDL_GL_MakeCurrent(window_, context_);
  // Drawn afresh because the back buffer's content is undefined after a swap. Nothing is swapped
  // here, so the window keeps showing its last frame.
  renderer_->draw(engine_.world(), vx_, vy_, vw_, vh_);
  gl::Finish();
  p.width = vw_;
  p.height = vh_;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(vw_) * static_cast<std::size_t>(vh_) * 4);
  // Rows without padding, as the row arithmetic below assumes.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(vx_, vy_, vw_, vh_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  p.rgba.resize(raw.size());
  const std::size_t row = static_cast<std::size_t>(vw_) * 4;
  // OpenGL delivers the bottom row first, so rows are copied in reverse: with a height of 3, row 0
  // comes from raw row 2.
  for (int y = 0; y < vh_; ++y)
    std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(vh_ - 1 - y) * row), row,
                p.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
  return p;
}

}  // namespace engine
