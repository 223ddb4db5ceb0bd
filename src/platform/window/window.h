// The platform's window: an SDL2 window with an OpenGL 3.3 core context that shows the running
// engine and feeds it input.
//
// Each frame it reads the window's events into the engine (mouse and fingers as pointers and
// taps, keys as keys, closing as quit, focus as pause and resume), runs one engine frame with the
// real time that passed, draws the world (see renderer.h), shows it, and waits until the next
// frame is due at the target frame rate (60 when the game sets none).
//
// The picture keeps the aspect of the size the window opened with: a resized window shows it as
// large as fits, centred, with black bars; the engine's screen is that picture, in pixels.
//
// Pointers: the mouse is pointer -1; each finger on a touch screen gets the smallest free id from
// 0 and keeps it until it lifts, so several fingers (players) act at once. What a pointer presses,
// drags and taps is the input's to decide (input.h), as headless. The mouse wheel scrolls the
// scroll view under the mouse; typed text (SDL's text input, on while an input field has the
// focus) goes to that field, and a held Backspace repeats.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title;  // the program names its window
  bool resizable = true;
  bool hidden = false;  // tests: a window that is not shown on the screen
  bool paced = true;    // wait for the target frame rate (off: as fast as it draws)
};

class Window {
 public:
  // Opens the window on `engine`. nullptr, with the reason in `error`, when there is no display
  // or no OpenGL 3.3 core context.
  static std::unique_ptr<Window> Open(Engine& engine, const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Events, one engine frame, drawing, presenting and the wait for the next frame.
  void frame();
  // Reads the waiting events into the engine's input (frame() does it first).
  void pumpEvents();
  // Draws the engine's world as it stands and presents it (frame() does it after the engine).
  void draw();
  // Handles one event as if the window had received it (tests inject events this way too).
  void handleEvent(const SDL_Event& event);

  // The last drawn picture: `width` × `height` RGBA, rows from the top.
  struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel at (x, y) from the top left as 0..255 components; zeros outside.
    std::array<int, 4> at(int x, int y) const;
  };
  Picture screenshot() const;

  // The picture's place in the drawable area (pixels from the bottom left) and the window's size.
  int viewportX() const { return vx_; }
  int viewportY() const { return vy_; }
  int viewportWidth() const { return vw_; }
  int viewportHeight() const { return vh_; }
  Renderer& renderer() { return *renderer_; }
  SDL_Window* sdlWindow() const { return window_; }

  // Real seconds of the last frame spent in the engine's frame and in drawing.
  double lastEngineSeconds() const { return engineSeconds_; }
  double lastDrawSeconds() const { return drawSeconds_; }

 private:
  Window(Engine& engine, const WindowOptions& options);
  void layout();
  // A point of the window (pixels from the top left) in the engine's screen (from the bottom left).
  Vector2 toScreen(float windowX, float windowY) const;
  void pointerDown(int id, Vector2 p);
  void pointerMove(int id, Vector2 p);
  void pointerUp(int id, Vector2 p);
  void keyEvent(int sdlKey, bool down);
  void followTextFocus();

  Engine& engine_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  float aspect_ = 16.0f / 9.0f;
  int vx_ = 0, vy_ = 0, vw_ = 0, vh_ = 0;
  int drawableW_ = 0, drawableH_ = 0, windowW_ = 0, windowH_ = 0;
  std::map<std::int64_t, int> fingers_;  // SDL finger id -> pointer id
  bool paused_ = false;
  bool textInput_ = false;
  std::uint64_t lastTicks_ = 0;
  std::uint64_t nextDue_ = 0;
  double engineSeconds_ = 0, drawSeconds_ = 0;
};

}  // namespace engine
