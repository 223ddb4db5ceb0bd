// Engine core: a frame of 1,000 objects, the routine pass with 10,000 waiting routines, and
// building and loading a scene of 1,000 objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace {

class Spin : public engine::Component {
  ENGINE_COMPONENT(Spin)
 public:
  float angle = 0;
  void Update() override { angle += 90.0f * engine::time().deltaTime(); }
  engine::Routine sleepNum() {
    for (;;) co_await engine::WaitForSeconds(1000.0);
  }
  static void Describe(engine::Describer<Spin>& d) { d.field("angle", &Spin::angle).method("sleepNum", &Spin::sleepNum); }
};

void BuildObjects(int n) {
  engine::GameObject* root = engine::CreateObject("root");
  for (int i = 0; i < n; ++i) engine::CreateObject("o" + std::to_string(i), root->transform())->AddComponent<Spin>();
}

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
  engine::Engine eng;
  BuildObjects(1000);
  eng.frame();
  for (auto _ : state) eng.frame();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void BM_ResumePassWith10000WaitingRoutines(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* o = engine::CreateObject("host");
  auto* s = o->AddComponent<Spin>();
  for (int i = 0; i < 10000; ++i) s->StartCoroutine("sleepNum");
  eng.frame();
  for (auto _ : state) eng.scheduler().resumePass();
}
BENCHMARK(BM_ResumePassWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_BuildAndLoadSceneOf1000Objects(benchmark::State& state) {
  engine::Engine eng;
  engine::SceneList::add("Bench1000", -1, [] { BuildObjects(1000); });
  for (auto _ : state) eng.scenes().loadNow("Bench1000");
}
BENCHMARK(BM_BuildAndLoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

// An info line of the log echoed to a file, as a headless run's standard output redirected to a
// file or a pipe would be; beside it the same line written to the stream alone, which shows what
// the log's own work costs.
void BM_LogInfoLineEchoedToAFile(benchmark::State& state) {
  std::ofstream out(std::filesystem::temp_directory_path() / "partygame_log_bench.txt");
  engine::Log log;
  log.setEcho(&out);
  for (auto _ : state) log.info("steal: bot 3 heads for the bag at (12.5, 0, -4.25)");
}
BENCHMARK(BM_LogInfoLineEchoedToAFile);

void BM_LineWrittenToAFileWithoutFlush(benchmark::State& state) {
  std::ofstream out(std::filesystem::temp_directory_path() / "partygame_log_bench.txt");
  for (auto _ : state) out << "[info] " << "steal: bot 3 heads for the bag at (12.5, 0, -4.25)" << '\n';
}
BENCHMARK(BM_LineWrittenToAFileWithoutFlush);
