// The window of a test that draws with the real fonts and OpenGL under a display (the test
// command starts Xvfb).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/window/window.h"

namespace testing_support {

// Opens an unpaced window of `width` x `height` on `eng`. Without a display it gives nullptr and
// `skip` says why the test should skip; with PARTYGAME_REQUIRE_DISPLAY set, or when the window
// cannot open, the test fails.
inline std::unique_ptr<engine::Window> OpenTestWindow(engine::Engine& eng, int width, int height, std::string& skip) {
  if (!std::getenv("DISPLAY")) {
    if (std::getenv("PARTYGAME_REQUIRE_DISPLAY")) ADD_FAILURE() << "no DISPLAY, and the test command asks for one";
    skip = "no display (scripts/dev.sh test starts Xvfb)";
    return nullptr;
  }
  engine::WindowOptions wo;
  wo.width = width;
  wo.height = height;
  wo.paced = false;
  std::string why;
  std::unique_ptr<engine::Window> window = engine::Window::Open(eng, wo, &why);
  if (!window) {
    ADD_FAILURE() << "the window did not open: " << why;
    skip = why;
  }
  return window;
}

}  // namespace testing_support
