// Script lines run one at a time on a test's engine, as the program's `--script` runs them: each line
// is read by the script reader and acted on by the runner, so a test can play the game through the
// same commands a script file holds while deciding the next line from what it sees.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/runner.h"
#include "app/script.h"

namespace test_support {

class ScriptLines {
 public:
  explicit ScriptLines(engine::Engine& eng) : runner_(eng, out_) {}

  // Runs one line; a line that does not read or cannot act fails the test with the runner's output.
  bool run(const std::string& text) {
    app::Script script = app::parseScript(text + "\n");
    if (script.error || script.commands.size() != 1) {
      ADD_FAILURE() << "not one script command: " << text;
      return ok_ = false;
    }
    if (!runner_.run(script.commands[0])) {
      ADD_FAILURE() << text << "\n" << out_.str();
      ok_ = false;
    }
    return ok_;
  }
  bool ok() const { return ok_; }
  std::string output() const { return out_.str(); }

 private:
  std::ostringstream out_;
  app::Runner runner_;
  bool ok_ = true;
};

}  // namespace test_support
