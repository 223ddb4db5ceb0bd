// The headless runner: drives an engine frame by frame through script commands, and the
// `partygame` program built on it.
#pragma once

#include <functional>
#include <memory>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/account.h"
#include "app/script.h"
#include "platform/engine.h"
#include "platform/ui_layout.h"
#include "platform/ui_widget.h"

namespace app {

class Runner {
 public:
  Runner(engine::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  // Runs one command, advancing the game as it says. Returns false, having printed a message,
  // when the command cannot act (no active object of that name, a timeout, a failed expectation).
  bool run(const Command& c);
  // Runs the commands in order as the reader gives them, and stops at the first that fails, at
  // the first line that does not read (its message is printed) or at `quit`.
  bool runScript(ScriptReader& reader);
  // Runs frames until the game quits or `maxFrames` have run (negative: no limit).
  void runFrames(long long maxFrames);
  bool quit() const { return quit_ || engine_.app().quitRequested(); }
  // What one frame is: by default one engine frame; a window adds its events, drawing and pacing.
  void setFrameDriver(std::function<void()> driver) { driver_ = std::move(driver); }
  // An account told after every frame (`--summary`); nullptr tells none.
  void setAccount(RunAccount* account) { account_ = account; }
  // How `screenshot FILE` saves the last drawn picture (a window sets it; without one the command
  // fails). Returns false with the reason.
  using Screenshooter = std::function<bool(const std::string& path, std::string* why)>;
  void setScreenshooter(Screenshooter shoot) { shoot_ = std::move(shoot); }

  // What `check-screen` finds on the screen as drawn now, one line each (nothing: all is well).
  // Labels are measured with the system's fonts when the build has them, as a window prints them.
  std::vector<std::string> checkScreen();

  // The active scene (and kept objects) as an indented tree with every declared field.
  static void DumpScene(const engine::World& world, std::ostream& out);

 private:
  bool fail(const Command& c, const std::string& why);
  // `click NAME`: a press and release at the centre of NAME's drawn box, after checking that the
  // point is on the screen and that NAME is what takes a click there.
  bool click(const Command& c);
  bool checkScreen(const Command& c);
  // The centre of the active object c.name as the screen draws it (`click`, `pointer ... on`);
  // nullopt, having said why, when it is not drawn or its centre lies outside the window.
  std::optional<engine::Vector2> drawnCentre(const Command& c, const engine::UiLayout& layout);
  void frames(long long n);
  void step() {
    if (driver_) driver_();
    else engine_.frame();
    if (account_) account_->afterFrame();
  }
  engine::GameObject* activeObject(const Command& c);

  engine::Engine& engine_;
  std::ostream& out_;
  bool quit_ = false;
  std::function<void()> driver_;
  RunAccount* account_ = nullptr;
  Screenshooter shoot_;
  std::shared_ptr<engine::TextMeasure> measure_;  // headless: the fonts that `check-screen` measures with
};

// The program: parses the options, starts the game at its first scene and runs the script or the
// frames asked for. Returns the exit code (0 success, 1 a failed command, 2 bad options, 3 the
// session's changes to the preferences could not be saved).
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

std::string ProgramUsage();

// The program's last word on a session whose changes to the preferences could not all be saved:
// why, which keys are lost, and whether earlier changes of the session were saved.
std::string UnsavedLine(const engine::Preferences& prefs);

}  // namespace app
