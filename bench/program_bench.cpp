// The program itself: peak memory of an idle headless run (`partygame --frames 600` in a fresh
// data folder; target under 30 MB). Runs the built program as a child and reads its peak resident
// size from the kernel's accounting, the same way every time. Run it under its own filter: the
// kernel carries a process's peak across fork and exec, so a child of a benchmark process that has
// already grown (after the window benchmarks, say) reports at least that process's size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_IdleRunPeakMemory(benchmark::State& state) {
  char pattern[] = "/tmp/partygame_idle_XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("cannot make a data folder");
    return;
  }
  const std::string dataDir = pattern;
  double peakMb = 0;
  for (auto _ : state) {
    pid_t child = fork();
    if (child < 0) {
      state.SkipWithError("fork failed");
      break;
    }
    if (child == 0) {
      std::freopen("/dev/null", "w", stdout);
      execl(PARTYGAME_BINARY, PARTYGAME_BINARY, "--data-dir", dataDir.c_str(), "--frames", "600",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  state.counters["peak_MB"] = peakMb;
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_IdleRunPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
