/*
 * Runs the whole program as a user would start it and checks its exit code, its printed text and
 * the preferences it leaves on disk. Most runs call app::Main inside the test process with string
 * streams; those that need a real process, standard input, a changed environment or a window start
 * the built binary through a pipe. Runs of one test that name the same data folder see each
 * other's saved preferences, so their order matters. The exit codes expected are 0 for success, 1
 * for a script command that failed, 2 for a refused start and 3 for changes that could not be
 * saved.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

// What one run left behind, whether it ran in this process or in a shell. Shell merges both
// streams into `out`, so `err` is filled by the in-process runs alone.
struct RunResult {
  int code;
  std::string out;
  std::string err;
};

// Gives each test a folder of its own for scripts and data, gone again when the test ends.
class ProgramTest : public ::testing::Test {
 protected:
  // The test's name in the path keeps tests from sharing a folder, and with it a preference store.
  ProgramTest() {
    dir_ = std::filesystem::temp_directory_path() /
           ("partygame-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached the destructor; preferences left from it would change
    // the counts and first-run values expected here.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ProgramTest() override { std::filesystem::remove_all(dir_); }

  // Runs a script against the folder "data" of this test. A second call overwrites the script but
  // keeps the data, which is how the tests check what lasts from one run to the next. `extra` goes
  // after the standard arguments.
  RunResult runScript(const std::string& script, std::vector<std::string> extra = {}) {
    std::string path = (dir_ / "s.script").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program reads it.
    std::ofstream(path) << script;
    std::vector<std::string> args = {"partygame", "--data-dir", (dir_ / "data").string(), "--script", path};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }
  // Calls the program's entry point in this process. The pointers in `argv` borrow from `args`,
  // which must stay unchanged until Main returns.
  RunResult run(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    // The array has no null entry after the last argument, so the count alone marks its end.
    int code = app::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
  }
  std::filesystem::path dir_;
};

}  // namespace

TEST_F(ProgramTest, ScriptDrivesTheFirstScreenAndPrefsPersistAcrossRuns) {
  // No count is stored yet, so two taps give 2. The next run starts from that 2 and taps once,
  // giving 3.
  RunResult r = runScript("tap TapButton\ntap TapButton\npref get bootTapCount\n", {"--scene", "Boot"});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("pref bootTapCount = 2\n"), std::string::npos) << r.out;
  r = runScript("tap TapButton\npref get bootTapCount\npref set string who Blue Team\npref get who\n",
                {"--scene", "Boot"});
  EXPECT_NE(r.out.find("pref bootTapCount = 3\n"), std::string::npos) << r.out;
  // A string value may contain a space without quotes: both words after the key are stored.
  EXPECT_NE(r.out.find("pref who = Blue Team\n"), std::string::npos) << r.out;
}

// A command that parses but finds nothing to act on, and a line that does not parse, both end the
// run with 1 and name the line in the program's output, not on the error stream.
TEST_F(ProgramTest, CommandsThatCannotActFailWithAClearMessage) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tap NoSuchButton\n", "script line 1: tap: no active object named \"NoSuchButton\""},
      {"frames 1\nexpect-scene Sumos\n", "script line 2: expect-scene: the scene is \"Boot\", not \"Sumos\""},
      {"until-scene BootRoom 0.5\n", "script line 1: until-scene: scene \"BootRoom\" not reached within 0.5 s"},
      {"key NotAKey\n", "\"NotAKey\" is not a key name"},
      {"tap Light\n", "\"Light\" has no enabled box collider"},
      {"frames x\n", "script line 1: frames: \"x\" is not a whole number"},
      {"type TapButton Al\n", "script line 1: type: \"TapButton\" has no active input field on it or below it"},
      {"type \"No Such\" Al\n", "script line 1: type: no active object named \"No Such\""},
  };
  for (const Case& c : cases) {
    RunResult r = runScript(c.script, {"--scene", "Boot"});
    EXPECT_EQ(r.code, 1) << c.script;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << "\n" << r.out;
  }
}

TEST_F(ProgramTest, ALineThatDoesNotReadStopsTheScriptWhenItIsReached) {
  // The script is read as it runs: the commands before the bad line have acted (and were saved).
  RunResult r = runScript("tap TapButton\npref set int kept 5\nframes x\ntap TapButton\n", {"--scene", "Boot"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("script line 3: frames: \"x\" is not a whole number"), std::string::npos) << r.out;
  // A second run reads the same store. The kept 5 shows that a failing script still saves what it
  // did before, and a count of 1, not 2, shows that the tap after the bad line never ran.
  r = runScript("pref get kept\npref get bootTapCount\n", {"--scene", "Boot"});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("pref kept = 5\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("pref bootTapCount = 1\n"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, ScenesQuitAndDump) {
  // The last tap names an object that does not exist and would end the run with 1, so the exit
  // code 0 below also proves that `quit` stops the script at once.
  RunResult r = runScript("tap RoomButton\nuntil-scene BootRoom 1\nexpect-scene BootRoom\nkey Escape\n"
                          "until-scene Boot 1\ndump-scene\nquit\ntap NoSuchButton\n",
                          {"--scene", "Boot"});
  EXPECT_EQ(r.code, 0) << r.out;
  // The dump shows depth by indentation, so the leading spaces are part of what is checked. It is
  // taken after Escape has led back to Boot.
  EXPECT_NE(r.out.find("scene Boot\n  Scene [Untagged] layer 0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("    TapButton [Untagged] layer 0\n"), std::string::npos);
  EXPECT_NE(r.out.find("        Button.onClick = [BootScreen on \"Scene\".tapCounter()]\n"), std::string::npos);
  // Started in another scene by name.
  r = runScript("expect-scene BootRoom\n", {"--scene", "BootRoom"});
  EXPECT_EQ(r.code, 0) << r.out;
  // A minigame opened by name plays as that game: its match sets itself up by "gameType".
  r = runScript("expect-scene Derby\npref get gameType\nframes 30\n", {"--scene", "Derby"});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("Derby"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("gate"), std::string::npos) << "no gate-list errors: " << r.out;
}

// A quick pass over the options: the help names the main ones, bad values exit with 2, and a run
// with `--frames` and no script ends by itself with 0.
TEST_F(ProgramTest, OptionsAreChecked) {
  RunResult r = run({"partygame", "--help"});
  EXPECT_EQ(r.code, 0);
  for (const char* word : {"--data-dir", "--script", "--seed", "--frames", "--platform", "--language", "--scene",
                           "until-scene", "pointer", "dump-scene"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  EXPECT_EQ(run({"partygame", "--frames", "-3"}).code, 2);
  EXPECT_EQ(run({"partygame", "--platform", "windows"}).code, 2);
  EXPECT_EQ(run({"partygame", "--bogus"}).code, 2);
  EXPECT_EQ(run({"partygame", "--script", (dir_ / "missing").string()}).code, 2);
  r = run({"partygame", "--data-dir", (dir_ / "d").string(), "--frames", "5"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(run({"partygame", "--data-dir", (dir_ / "d").string(), "--scene", "NoScene", "--frames", "1"}).code, 2);
}

// Every bad option exits 2 with its message on the error stream and nothing on the output, before
// the data dir is touched.
TEST_F(ProgramTest, BadOptionsExitTwoWithTheirMessageOnTheErrorStream) {
  // `args` is the bad part of a command line and `says` the pieces its message must hold. Among
  // the cases are a number too large for 64 bits, which must come back as typed, an option
  // standing where a value belongs (`--script --frames`), and a language in the wrong case.
  struct Case {
    std::vector<std::string> args;
    std::vector<const char*> says;
  } cases[] = {
      {{"--scene", "NoSuchScene"}, {"the scene \"NoSuchScene\" is not in the scene list", "Boot"}},
      {{"--scene", "999"}, {"no scene has the build index 999", "Boot"}},
      {{"--scene", "99999999999999999999"}, {"no scene has the build index 99999999999999999999"}},
      {{"--scene", ""}, {"--scene needs a scene name or build index"}},
      {{"--script", "--frames", "1"}, {"--script needs a file"}},
      {{"--frames"}, {"--frames needs a whole number"}},
      {{"--data-dir", "--seed", "1"}, {"--data-dir needs a folder"}},
      {{"--language", "Klingon"}, {"--language is one of English, ", "ChineseTraditional", "not \"Klingon\""}},
      {{"--language", ""}, {"--language is one of English, ", "not \"\""}},
      {{"--language", "english"}, {"--language is one of English, "}},
      {{"--seed", "x"}, {"--seed takes a whole number"}},
      {{"--bogus"}, {"unknown option \"--bogus\""}},
  };
  // The folder is never created by the test, so its existence would show that the program had
  // opened its store.
  const std::filesystem::path data = dir_ / "untouched";
  for (const Case& c : cases) {
    // A valid data folder comes before the bad option, so the refusal has to hold even when that
    // folder has already been read from the command line.
    std::vector<std::string> args = {"partygame", "--data-dir", data.string(), "--frames", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Names the failing case by its option and first value, such as "--scene 999".
    const std::string trace = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : std::string());
    SCOPED_TRACE(trace);
    const RunResult r = run(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    for (const char* part : c.says) EXPECT_NE(r.err.find(part), std::string::npos) << part << " in: " << r.err;
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing opened";
  }
  // The counterpart: the same folder with good values must be accepted, so the refusals above are
  // not owed to the other arguments.
  for (const char* language : {"English", "Turkish", "ChineseSimplified", "Vietnamese"})
    EXPECT_EQ(run({"partygame", "--data-dir", data.string(), "--language", language, "--frames", "1"}).code, 0) << language;
  EXPECT_EQ(run({"partygame", "--data-dir", data.string(), "--scene", "Boot", "--frames", "1"}).code, 0);
}

TEST_F(ProgramTest, AFolderGivenAsTheScriptIsRefused) {
  // On Linux a folder can be opened for reading and fail only at the first read, so a check that
  // the path exists or opens would not catch this.
  RunResult r = run({"partygame", "--data-dir", (dir_ / "d").string(), "--script", dir_.string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, WhatTheStoreSaysWhenItOpensReachesTheErrorStream) {
  std::filesystem::create_directories(dir_ / "data");
  // 4096 bytes of 'x' lack the header every SQLite database starts with. The run still ends with
  // 0: an unreadable store is reported but does not stop the game.
  std::ofstream(dir_ / "data" / "prefs.sqlite3") << std::string(4096, 'x');
  RunResult r = runScript("frames 1\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("[error] prefs: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is not a SQLite database"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, ASessionWhoseChangesCouldNotBeSavedExitsNonZero) {
  // The data folder is a file: nothing can be saved.
  std::ofstream(dir_ / "data") << "in the way";
  // runScript passes this same path as the data folder. Exit code 3 sets lost changes apart from a
  // failed command (1) and a refused start (2), since every command here succeeded.
  RunResult r = runScript("pref set int gold 5\nframes 2\n", {"--scene", "Boot"});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("could not be saved"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("None of this session's changes were saved, and they are lost (1 key: \"gold\")"),
            std::string::npos)
      << r.err;
  // Without changes there is nothing lost (the small screen writes nothing).
  EXPECT_EQ(runScript("frames 2\n", {"--scene", "Boot"}).code, 0);
}

// The last word says what was saved and what was not: here the early saves went to the file, and
// the last changes met a lock held by another process.
TEST_F(ProgramTest, TheLineOfUnsavedChangesTellsWhatWasSavedAndWhatWasNot) {
  engine::Log log;
  engine::Preferences prefs(log);
  const std::string path = (dir_ / "prefs.sqlite3").string();
  ASSERT_TRUE(prefs.open(path));
  prefs.setInt("early", 1);
  // This is the one save that the message must count as kept.
  ASSERT_TRUE(prefs.flush());
  sqlite3* other = nullptr;
  // A second connection stands in for the other process: SQLite's locks hold between connections
  // of one process too.
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock now; a plain BEGIN would wait for the first write and leave the
  // flush below free to succeed.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Seven keys go past the number the message lists by name: it shows five, late0 to late4, and
  // counts the remaining 2.
  for (int k = 0; k < 7; ++k) prefs.setInt("late" + std::to_string(k), k);
  EXPECT_FALSE(prefs.flush());
  const std::string line = app::UnsavedLine(prefs);
  for (const char* part : {"could not be saved", "is locked by another process", "This session's last changes are lost",
                           "7 keys: \"late0\", \"late1\", \"late2\", \"late3\", \"late4\" and 2 more",
                           "what it saved before them (1 save) is kept"})
    EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
  // The key saved earlier must not be listed among the lost ones.
  EXPECT_EQ(line.find("early"), std::string::npos) << line;
  // Releases the lock before `prefs` is destroyed at the end of the test.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

TEST_F(ProgramTest, TheBuiltProgramRunsTheDemoScript) {
  // The two capitalised names are string macros set from outside this code: the path of the built
  // program and the root of the source tree.
  std::string cmd = std::string(PARTYGAME_BINARY) + " --data-dir " + (dir_ / "bin").string() + " --script " +
                    PARTYGAME_SOURCE_DIR + "/scripts/demo.script";
  // The pipe carries standard output only; what the program writes to its error stream goes to the
  // test's own.
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // Called after reading to the end of the output, since a child writing into a full pipe would
  // otherwise never finish. The result is a raw wait status, and 0 means a normal exit with code
  // 0.
  int status = pclose(p);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("pref gameType = Tanks"), std::string::npos) << out;
}

// The demo told in short: the scenes as they are entered, the match's result, the gold from the
// start to the end, and no log lines.
TEST_F(ProgramTest, TheSummaryTellsTheDemosRoadInShort) {
  std::ifstream demo(std::string(PARTYGAME_SOURCE_DIR) + "/scripts/demo.script");
  std::ostringstream text;
  text << demo.rdbuf();
  // The demo's text runs in this process against an empty data folder, so the gold starts at the
  // first-run 50.
  RunResult r = runScript(text.str(), {"--summary"});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("[info]"), std::string::npos) << r.out;
  // Each search starts where the last one matched, so the lines must come in this order. The
  // second "scene Menu" is sought from the result line on, and the first one cannot satisfy it.
  std::size_t at = 0;
  for (const char* line : {"scene Menu\n", "pref gameType = Tanks\n", "scene Tanks\n", "Tanks: ", "scene Menu\n", "gold 50 -> "}) {
    const std::size_t found = r.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << r.out;
    at = found;
  }
  EXPECT_LT(std::count(r.out.begin(), r.out.end(), '\n'), 10) << r.out;
}

namespace {
// Runs a shell command line; returns its exit status and what it printed on both streams.
RunResult Shell(const std::string& cmd) {
  // In a pipeline the added redirection belongs to the last command, which is the program under
  // test, so its messages reach `out` as well.
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return {-1, "", ""};
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  // Unpacks the wait status into the plain exit code the tests compare; -1 means there was none,
  // because the command did not start or was ended by a signal. For a pipeline it is the last
  // command's code.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ""};
}
}  // namespace

TEST_F(ProgramTest, AScriptOnStandardInputRunsAndStopsAtItsBadLine) {
  // Both runs use the folder "in", so the second finds the 7 stored by the first.
  const std::string program = std::string(PARTYGAME_BINARY) + " --scene Boot --data-dir " + (dir_ / "in").string();
  // The doubled backslash leaves `\n` for the shell's printf to turn into line ends. `--script -`
  // reads the script from standard input.
  RunResult r = Shell("printf 'pref set int fed 7\\npref get fed\\n' | " + program + " --script -");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("pref fed = 7"), std::string::npos) << r.out;
  r = Shell("printf 'pref get fed\\nframes -1\\npref get fed\\n' | " + program + " --script -");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("pref fed = 7\nscript line 2: frames: \"-1\" is negative"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, HeadlessNeedsNoDisplayAndTheWindowOptionsAreChecked) {
  const std::string bin = std::string(PARTYGAME_BINARY) + " --data-dir " + (dir_ / "d").string();
  // `env -u` removes both display variables, so this run fails if the program looks for a screen
  // without being asked for a window.
  RunResult r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + bin + " --frames 5");
  EXPECT_EQ(r.code, 0) << r.out;
  // Naming the x11 driver keeps SDL from falling back to one that needs no display, so opening the
  // window has to fail.
  r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + bin + " --window --frames 1");
  EXPECT_NE(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("window"), std::string::npos) << r.out;
  // The sizes cover a zero side, a missing side or separator, a fraction, a side that is too large
  // and a third number.
  for (const char* bad : {"0x720", "1280", "1280x", "x720", "12.5x7", "20000x100", "1280x720x3"})
    EXPECT_EQ(run({"partygame", "--size", bad, "--frames", "1"}).code, 2) << bad;
  EXPECT_NE(run({"partygame", "--help"}).out.find("--window"), std::string::npos);
  // The tests' own scenes are no part of the program.
  r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + bin + " --scene MatchKitTest --frames 1");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.out.find("not in the scene list"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, TheScriptRunnerDrivesAVisibleWindow) {
#if PARTYGAME_WINDOW
  if (!std::getenv("DISPLAY")) {
    // With this variable set, a missing display is a failure, so a test command meant to cover the
    // window cannot pass by skipping it.
    if (std::getenv("PARTYGAME_REQUIRE_DISPLAY")) FAIL() << "no DISPLAY, and the test command asks for one";
    GTEST_SKIP() << "no display (scripts/dev.sh test starts Xvfb)";
  }
  RunResult r = Shell(std::string(PARTYGAME_BINARY) + " --window --size 320x180 --data-dir " + (dir_ / "w").string() +
                      " --script " + PARTYGAME_SOURCE_DIR + "/scripts/demo.script");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("pref gameType = Tanks"), std::string::npos) << r.out;
  // The reported size must be the one asked for with `--size`.
  EXPECT_NE(r.out.find("window: 320x180"), std::string::npos) << r.out;
#else
  GTEST_SKIP() << "built without the window";
#endif
}

TEST_F(ProgramTest, PlayerNamesAreTypedIntoTheMenuSettingsAndKept) {
  // Typed text waits in the field; Backspace takes a whole character; Return stores the name.
  RunResult r = runScript(
      "frames 5\ntap settingsButton\nwait 0.2\ntype Player2_Username Zo\xC3\xAB!\nkey Backspace\n"
      "pref get localUsername_Player2\nkey Return\npref get localUsername_Player2\n"
      "type \"Bot3_Username\" \xE7\x8E\xA9\xE5\xAE\xB6 Bob\nkey Backspace\nkey Backspace\nkey Return\n");
  EXPECT_EQ(r.code, 0) << r.out;
  // The first read comes before Return and still shows the default name, so typing alone stores
  // nothing.
  EXPECT_NE(r.out.find("pref localUsername_Player2 = \xE7\x8E\xA9\xE5\xAE\xB6-2\n"), std::string::npos) << r.out;
  // Backspace took the "!" and left the two-byte letter before it whole.
  EXPECT_NE(r.out.find("pref localUsername_Player2 = Zo\xC3\xAB\n"), std::string::npos) << r.out;
  // A new run reads both names back from the store.
  r = runScript("frames 2\npref get localUsername_Player2\npref get localBotname_Player2\n");
  EXPECT_NE(r.out.find("pref localUsername_Player2 = Zo\xC3\xAB\n"), std::string::npos) << r.out;
  // What was typed into Bot3_Username is kept under localBotname_Player2. Two Backspaces turned
  // "Bob" into "B".
  EXPECT_NE(r.out.find("pref localBotname_Player2 = \xE7\x8E\xA9\xE5\xAE\xB6 B\n"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, TheRoadFromTheMenuThroughAMatchAndBack) {
  // A fresh install starts at the menu with its first-run keys.
  const std::string pick =
      "frames 5\npref get currentGold_\npref get gameVersion\npref get localBotname_Player3\n"
      "press 5\nwait 1\npref get gameType\ntap STARTMATCH_MiniGames\nwait 0.5\n";
  // One match from entry to end, used twice: for the first game and for the rematch. That is why
  // playedGameCount is expected to be 2.
  const std::string match = "until-scene Tanks 3\nwait 4\nkey Z\nwait 12\n";
  RunResult r = runScript(pick + "tap selectPlayer_2Button\nwait 1\ntap _1playerStartButton\n" + match +
                          "tap rematchButtonEndGame\n" + match + "tap menuButtonEndGame\nuntil-scene Menu 5\n"
                          "pref get playedGameCount\npref get playerCount\n");
  EXPECT_EQ(r.code, 0) << r.out;
  // Only the presence of these lines is checked, not their order.
  for (const char* line : {"scene loaded: Menu", "pref currentGold_ = 50\n", "pref gameVersion = ver_1_2\n",
                           "pref localBotname_Player3 = George\n", "pref gameType = Tanks\n",
                           "pref playedGameCount = 2\n", "pref playerCount = 2\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // Sumos (id 1) for one player against bots: the bots get names from the lists.
  r = runScript("press 1\nwait 1\ntap STARTMATCH_MiniGames\nwait 0.5\ntap selectPlayer_1Button\nwait 1\n"
                "pref get playerCount\ntap _1playerStartButton\nuntil-scene Sumos 3\nwait 2\n");
  EXPECT_EQ(r.code, 0) << r.out;
  // This run shares the data folder with the one before, which left 2 here, so the 1 shows that
  // the new choice replaced it.
  EXPECT_NE(r.out.find("pref playerCount = 1\n"), std::string::npos) << r.out;
  // Without the phone's start gold on a desktop.
  std::ofstream(dir_ / "d.script") << "frames 2\npref get currentGold_\npref get currentHaptic_Factor\n";
  // Uses a fresh folder and `run` directly: in the folder used above the start gold is already
  // stored, and the first-run values for a desktop would not show.
  r = run({"partygame", "--data-dir", (dir_ / "desk").string(), "--script", (dir_ / "d.script").string(),
           "--platform", "desktop"});
  // A key without a value prints nothing after the equals sign.
  EXPECT_NE(r.out.find("pref currentGold_ = \n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("pref currentHaptic_Factor = 5\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Editor"), std::string::npos) << r.out;
}
