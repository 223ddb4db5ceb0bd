// The preferences store's hot paths: reads and writes of existing keys (done every physics step by
// the joysticks and controllers) and the end-of-frame flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

namespace fs = std::filesystem;

// About as many keys as the game keeps, with names like its own.
std::vector<std::string> KeyNames() {
  std::vector<std::string> keys;
  for (const char* colour : {"Blue", "Red", "Green", "Yellow"})
    for (const char* part : {"_X", "_Y", "_isPressed", "_walkSoundBool"})
      keys.push_back(std::string("joystick") + colour + part);
  for (int n = 0; keys.size() < 300; ++n) keys.push_back("playedGameCount_" + std::to_string(n));
  return keys;
}

void Fill(engine::Preferences& prefs, const std::vector<std::string>& keys) {
  for (std::size_t n = 0; n < keys.size(); ++n) {
    switch (n % 3) {
      case 0: prefs.setInt(keys[n], static_cast<std::int32_t>(n)); break;
      case 1: prefs.setFloat(keys[n], static_cast<float>(n) * 0.5f); break;
      default: prefs.setString(keys[n], "value " + std::to_string(n)); break;
    }
  }
}

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/prefs_bench_XXXXXX";
    if (char* made = mkdtemp(pattern)) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_PrefsGetInt(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  prefs.setInt("joystickBlue_isPressed", 1);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("joystickBlue_isPressed"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetFloat(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  prefs.setFloat("joystickRed_X", 0.75f);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.getFloat("joystickRed_X"));
}
BENCHMARK(BM_PrefsGetFloat);

// Returns a copy: a short value fits in the string itself, so nothing is allocated.
void BM_PrefsGetString(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  prefs.setString("gameType", "Sumos");
  for (auto _ : state) benchmark::DoNotOptimize(prefs.getString("gameType"));
}
BENCHMARK(BM_PrefsGetString);

void BM_PrefsGetStringView(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  prefs.setString("gameType", "Sumos");
  for (auto _ : state) benchmark::DoNotOptimize(prefs.getStringView("gameType"));
}
BENCHMARK(BM_PrefsGetStringView);

// A new value every time, so each set is a real change.
void BM_PrefsSetIntExisting(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  std::int32_t value = 0;
  for (auto _ : state) prefs.setInt("joystickGreen_isPressed", ++value);
  benchmark::DoNotOptimize(prefs.dirty());
}
BENCHMARK(BM_PrefsSetIntExisting);

void BM_PrefsSetIntUnchanged(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  prefs.setInt("joystickGreen_isPressed", 1);
  for (auto _ : state) prefs.setInt("joystickGreen_isPressed", 1);
  benchmark::DoNotOptimize(prefs.dirty());
}
BENCHMARK(BM_PrefsSetIntUnchanged);

void BM_PrefsSetStringExisting(benchmark::State& state) {
  engine::Log log;
  engine::Preferences prefs(log);
  Fill(prefs, KeyNames());
  const char* names[] = {"Blue", "Red"};
  std::size_t n = 0;
  for (auto _ : state) prefs.setString("player1Name", names[++n & 1]);
  benchmark::DoNotOptimize(prefs.dirty());
}
BENCHMARK(BM_PrefsSetStringExisting);

// One end-of-frame flush of 20 changed keys (ints, floats and strings) to a file of 300 keys. The
// 20 sets are inside the timing; they cost well under a microsecond of it.
void BM_PrefsFlush20ChangedKeys(benchmark::State& state) {
  TempDir dir;
  engine::Log log;
  engine::Preferences prefs(log);
  if (dir.path().empty() || !prefs.open((dir.path() / "prefs.sqlite3").string())) {
    state.SkipWithError("cannot open the store in a temporary folder");
    return;
  }
  const std::vector<std::string> keys = KeyNames();
  Fill(prefs, keys);
  if (!prefs.flush()) {
    state.SkipWithError("first flush failed");
    return;
  }
  std::int32_t round = 0;
  for (auto _ : state) {
    ++round;
    for (std::size_t n = 0; n < 20; ++n) {
      const std::string& key = keys[(n * 13 + static_cast<std::size_t>(round)) % keys.size()];
      switch (n % 3) {
        case 0: prefs.setInt(key, round); break;
        case 1: prefs.setFloat(key, static_cast<float>(round) * 0.25f); break;
        default: prefs.setString(key, "name " + std::to_string(round)); break;
      }
    }
    if (!prefs.flush()) {
      state.SkipWithError("flush failed");
      break;
    }
  }
}
BENCHMARK(BM_PrefsFlush20ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
