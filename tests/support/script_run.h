// Runs a script through the program, as `partygame --data-dir <fresh dir> --script <file>` would
// (with `extra` options after those), in a temporary folder of its own that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"

namespace testing_support {

struct ScriptRun {
  int code;
  std::string out;
  std::string err;
};

inline ScriptRun RunProgramScript(const std::string& name, const std::string& script,
                                  const std::vector<std::string>& extra = {}) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("partygame-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "run.script").string();
  std::ofstream(path) << script;
  const std::string data = (dir / "data").string();
  std::vector<const char*> argv = {"partygame", "--data-dir", data.c_str(), "--script", path.c_str()};
  for (const std::string& a : extra) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = app::Main(static_cast<int>(argv.size()), argv.data(), out, err);
  std::filesystem::remove_all(dir);
  return {code, out.str(), err.str()};
}

}  // namespace testing_support
