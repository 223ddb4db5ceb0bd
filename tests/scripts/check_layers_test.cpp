// scripts/check_layers.sh on a small tree of its own: the folders of src/ with a file each that
// includes only what the layers allow, and one breaking include at a time, which the check must
// refuse with its file:line and the rule it breaks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  // Stays -1 until the script has exited by itself, so a pipe that did not open or a shell ended
  // by a signal matches neither the 0 nor the 1 that the tests expect.
  int code = -1;
  std::string out;
};

// Gives each test a small source tree in the temporary folder with the real script copied into it.
// A test adds files with Write() and then judges the whole tree with Run(), so whatever an earlier
// step left in the tree counts too.
class LayerCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running side by side apart. Within one test the path
    // stays the same, so a second SetUp() builds in the same folder.
    root_ = fs::temp_directory_path() /
            ("partygame-layers-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // The folder must be empty here: copy_file below throws when its target exists, and a leftover
    // source file would be checked along with the new ones.
    fs::remove_all(root_);
    fs::create_directories(root_ / "scripts");
    // The script comes from the source folder that the build passes in as a macro, so the tests
    // exercise the script as it stands there.
    fs::copy_file(fs::path(PARTYGAME_SOURCE_DIR) / "scripts" / "check_layers.sh", root_ / "scripts" / "check_layers.sh");
    // Every include here is allowed: each floor on the ones below, the rooms in their order.
    const std::vector<std::pair<std::string, std::string>> clean = {
        {"src/platform/engine.h", "#include <vector>\n#include \"platform/object.h\"\n"},
        {"src/platform/object.h", ""},
        {"src/core/panels.h", "#include \"platform/engine.h\"\n"},
        {"src/core/panels.cpp", "#include \"core/panels.h\"\n#include \"panels.h\"\n#include <string>\n"},
        {"src/progression/level.h", "#include \"core/panels.h\"\n"},
        {"src/cosmetics/picker.h", "#include \"progression/level.h\"\n"},
        {"src/match/game_controller.h", "#include \"cosmetics/picker.h\"\n"},
        {"src/match/dressing/hat_fitter.h", "#include \"match/game_controller.h\"\n"},
        {"src/minigames/player_shape.h", "#include \"match/game_controller.h\"\n"},
        {"src/minigames/arena/tank.h", "#include \"minigames/player_shape.h\"\n"},
        {"src/minigames/steal/steal.h", "#include \"minigames/player_shape.h\"\n"},
        {"src/board/board.h", "#include \"minigames/steal/steal.h\"\n"},
        {"src/menu/menu.h", "#include \"board/board.h\"\n"},
        {"src/ballgame/online/api.h", "#include \"platform/engine.h\"\n"},
        {"src/ballgame/main_script.h", "#include \"ballgame/online/api.h\"\n#include \"progression/level.h\"\n"},
        {"src/ballgame/menu/ball_menu.h", "#include \"ballgame/main_script.h\"\n#include \"ballgame/online/api.h\"\n"},
        {"src/scenes/ball_game.cpp", "#include \"ballgame/menu/ball_menu.h\"\n#include \"menu/menu.h\"\n"},
        {"src/app/main.cpp", "#include \"scenes/kit.h\"\n"},
        {"harness/whole_match.h", "#include \"match/game_controller.h\"\n"},
        {"tests/support/fixture.h", "#include \"harness/whole_match.h\"\n"},
        {"tests/core/panels_test.cpp", "#include <gtest/gtest.h>\n#include \"support/fixture.h\"\n"},
        {"bench/core_bench.cpp", "#include <benchmark/benchmark.h>\n#include \"harness/whole_match.h\"\n"},
    };
    for (const auto& [path, text] : clean) Write(path, text);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Creates the missing parent folders first, since a file stream makes none, and replaces a file
  // that exists. The unnamed stream closes at the end of its statement, so the text is written out
  // before Run() starts the script.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }

  // Runs the check in a git work tree (it lists the files through git), the files untracked.
  CheckRun Run() {
    // A failing cd or git init stops the chain and its code becomes the result. The -q matters
    // because the passing test compares the entire output, and 2>&1 brings in the script's error
    // stream, which popen would not capture.
    const std::string command = "cd '" + root_.string() + "' && git init -q . && bash scripts/check_layers.sh 2>&1";
    CheckRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than 511 characters arrives in pieces, which the appending joins again.
    // Reading to the end before pclose keeps the script from blocking on a full pipe.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = ::pclose(pipe);
    // pclose returns a wait status and not the exit code: on Linux an exit with 1 arrives as 256,
    // which WEXITSTATUS turns back into 1.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path root_;
};

// The baseline for the refusals below: only if the untouched tree passes can a code of 1 there be
// put down to the one added file.
TEST_F(LayerCheck, ATreeThatKeepsTheLayersPasses) {
  const CheckRun run = Run();
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out, "layers: ok\n");
}

TEST_F(LayerCheck, EveryBreakingIncludeIsRefusedWithItsPlaceAndItsRule) {
  const struct {
    // None of these paths is in the clean tree, so each case adds a file and replaces none.
    const char* file;
    // Empty in the last two cases, where the folder itself breaks the rule and the file holds just
    // a line break.
    const char* include;
    // Parts of the output that must all appear. The first case expects two from a single include,
    // one for its angle brackets and one for the floor it reaches up to.
    std::vector<std::string> says;
  } cases[] = {
      {"src/core/a.cpp", "#include <match/game_controller.h>",
       {"src/core/a.cpp:1: includes <match/game_controller.h>, a header of the project",
        "src/core/a.cpp:1: core/ includes \"match/game_controller.h\" of match/, a floor above it"}},
      {"src/core/a.cpp", "#include \"platform/../match/game_controller.h\"", {"src/core/a.cpp:1: includes \"platform/../match"}},
      {"src/core/a.cpp", "#include \"../match/game_controller.h\"", {"through \".\" or \"..\""}},
      {"src/core/a.cpp", "#include \"./panels.h\"", {"src/core/a.cpp:1: includes \"./panels.h\" through"}},
      {"src/core/a.cpp", "#include \"nothere.h\"", {"src/core/a.cpp:1: includes \"nothere.h\", which stands beside no such file"}},
      {"src/core/a.cpp", "#include \"harness/whole_match.h\"", {"which is no part of the program"}},
      {"src/menu/a.cpp", "#include \"ballgame/main_script.h\"", {"menu/ includes \"ballgame/main_script.h\" of ballgame/, which shares its floor"}},
      {"src/ballgame/a.cpp", "#include \"ballgame/menu/ball_menu.h\"",
       {"src/ballgame/a.cpp:1: src/ballgame/ (its own files) includes \"ballgame/menu/ball_menu.h\" of src/ballgame/menu/, a room above it"}},
      {"src/ballgame/online/a.cpp", "#include \"ballgame/main_script.h\"",
       {"src/ballgame/online/ includes \"ballgame/main_script.h\" of src/ballgame/ (its own files), a room above it"}},
      {"src/match/a.cpp", "  #  include   \"match/dressing/hat_fitter.h\"",
       {"src/match/a.cpp:1: src/match/ (its own files) includes \"match/dressing/hat_fitter.h\" of src/match/dressing/, a room above it"}},
      {"src/minigames/a.cpp", "#include \"minigames/arena/tank.h\"", {"src/minigames/ (its own files) includes \"minigames/arena/tank.h\""}},
      {"src/minigames/arena/a.cpp", "#include \"minigames/steal/steal.h\"",
       {"src/minigames/arena/ includes \"minigames/steal/steal.h\" of src/minigames/steal/, which shares its floor"}},
      {"tests/core/a_test.cpp", "#include <support/fixture.h>", {"tests/core/a_test.cpp:1: includes <support/fixture.h>, a header of the project"}},
      {"bench/a_bench.cpp", "#include \"core/panels_test.cpp\"", {"bench/a_bench.cpp:1: a benchmark includes \"core/panels_test.cpp\" of the tests"}},
      {"harness/a.h", "#include \"support/fixture.h\"", {"the harness includes \"support/fixture.h\" of the tests or the benchmarks"}},
      {"src/zz/a.cpp", "", {"src/zz/ stands on no floor"}},
      {"src/match/zz/a.cpp", "", {"src/match/zz/ has no room in the order of src/match/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.include);
    // Rebuilds the tree for each case. Otherwise the file in src/menu/ from one case would still
    // be there in the next and could cause the code of 1 by itself. The framework's own SetUp()
    // and TearDown() still run around the whole test, which is harmless because removing a missing
    // folder is no error.
    TearDown();
    SetUp();
    Write(c.file, std::string(c.include) + "\n");
    const CheckRun run = Run();
    // Exactly 1, not just any failure, so that a shell or git error with another code does not
    // pass for a refusal. EXPECT lets the remaining cases run after a mismatch.
    EXPECT_EQ(run.code, 1) << run.out;
    for (const std::string& line : c.says) EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("layers: ok"), std::string::npos) << run.out;
  }
}

}  // namespace
