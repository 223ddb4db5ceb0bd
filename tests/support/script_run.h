// Runs the program on a script, with a fresh data directory of its own under the system's
// temporary folder (removed afterwards).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner.h"

namespace testing_support {

struct ScriptRun {
  int code = 0;
  std::string out, err;
};

// `tag` names the directory beside the test's random seed.
inline ScriptRun RunScriptFresh(const std::string& tag, const std::string& script) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("partygame-" + tag + "-" +
                                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "run.script").string();
  std::ofstream(path) << script;
  const std::string data = (dir / "data").string();
  const char* argv[] = {"partygame", "--data-dir", data.c_str(), "--script", path.c_str()};
  std::ostringstream out, err;
  ScriptRun run;
  run.code = app::Main(5, argv, out, err);
  run.out = out.str();
  run.err = err.str();
  std::filesystem::remove_all(dir);
  return run;
}

}  // namespace testing_support
