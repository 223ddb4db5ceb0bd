// Widget toolkit and tweening: a frame with 1,000 running tweens (the library's and the widget
// toolkit's), and a frame of a busy screen: 500 widgets of which 50 labels change their text.
// Targets: each under 100 µs a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace {

// Rewrites its labels every frame, as a score or timer screen does.
class Scoreboard : public engine::Component {
  ENGINE_COMPONENT(Scoreboard)
 public:
  std::vector<engine::Label*> labels;
  int tick = 0;
  void Update() override {
    ++tick;
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i]->setText(std::to_string(tick + static_cast<int>(i)) + " / 100");
  }
};

// 1,000 library tweens of every common kind, looping so they never end.
void BM_FrameWith1000LibraryTweens(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* root = engine::CreateObject("root");
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = engine::CreateObject("t" + std::to_string(i), root->transform());
    engine::Transform* t = o->transform();
    switch (i % 5) {
      case 0: engine::tweens().localMove(t, {100, 50, 0}, 1.0f).setLoops(-1, engine::LoopType::Yoyo); break;
      case 1: engine::tweens().scale(t, 2.0f, 0.5f).setLoops(-1, engine::LoopType::Yoyo).setEase(engine::Ease::InOutBack); break;
      case 2: engine::tweens().localRotate(t, engine::Vector3{0, 0, 170}, 0.7f).setLoops(-1, engine::LoopType::Yoyo); break;
      case 3: engine::tweens().localMoveY(t, 30.0f, 0.3f).setLoops(-1, engine::LoopType::Yoyo).setRealtime(); break;
      case 4: {
        auto* g = o->AddComponent<engine::OpacityGroup>();
        engine::tweens().value(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.4f)
            .setLoops(-1, engine::LoopType::Yoyo);
        break;
      }
    }
  }
  eng.frame();
  for (auto _ : state) eng.frame();
  state.counters["tweens"] = static_cast<double>(engine::tweens().activeCount());
}
BENCHMARK(BM_FrameWith1000LibraryTweens)->Unit(benchmark::kMicrosecond);

// The tween pass alone for the same load of moves.
void BM_TweenPassWith1000Moves(benchmark::State& state) {
  engine::Engine eng;
  for (int i = 0; i < 1000; ++i) {
    engine::Transform* t = engine::CreateObject("t")->transform();
    engine::tweens().localMove(t, {100, 50, 0}, 1.0f).setLoops(-1, engine::LoopType::Yoyo);
  }
  eng.frame();
  for (auto _ : state) engine::tweens().update();
}
BENCHMARK(BM_TweenPassWith1000Moves)->Unit(benchmark::kMicrosecond);

// 1,000 widget tweens (alpha, scale, colour, position), ping-ponging.
void BM_FrameWith1000WidgetTweens(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* root = engine::CreateObject("root");
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = engine::CreateObject("w" + std::to_string(i), root->transform());
    o->AddComponent<engine::Sprite>();
    engine::WidgetTween* t = nullptr;
    switch (i % 4) {
      case 0: t = engine::TweenAlpha::Begin(o, 0.5f, 0.0f); break;
      case 1: t = engine::TweenScale::Begin(o, 0.5f, {2, 2, 2}); break;
      case 2: t = engine::TweenColor::Begin(o, 0.5f, engine::Color::red()); break;
      case 3: t = engine::TweenPosition::Begin(o, 0.5f, {0, 70, 0}); break;
    }
    t->style = engine::WidgetTween::Style::PingPong;
  }
  eng.frame();
  for (auto _ : state) eng.frame();
}
BENCHMARK(BM_FrameWith1000WidgetTweens)->Unit(benchmark::kMicrosecond);

// A busy screen: 450 sprites and 50 fixed labels, plus 50 labels rewritten every frame.
void BM_FrameWith500WidgetsAnd50ChangingLabels(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* ui = engine::CreateObject("UI Root");
  ui->AddComponent<engine::UiRoot>();
  auto* board = engine::CreateObject("board", ui->transform())->AddComponent<Scoreboard>();
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = engine::CreateObject("w" + std::to_string(i), ui->transform());
    if (i % 10 == 0) {
      auto* l = o->AddComponent<engine::Label>();
      l->setText("label");
      board->labels.push_back(l);
    } else {
      o->AddComponent<engine::Sprite>()->spriteName = "tile";
    }
  }
  eng.frame();
  for (auto _ : state) eng.frame();
  state.counters["labels"] = static_cast<double>(board->labels.size());
}
BENCHMARK(BM_FrameWith500WidgetsAnd50ChangingLabels)->Unit(benchmark::kMicrosecond);

// What a window would add each frame: the draw list of that screen.
void BM_DrawListOf500Widgets(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* ui = engine::CreateObject("UI Root");
  ui->AddComponent<engine::UiRoot>();
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = engine::CreateObject("w", ui->transform());
    if (i % 10 == 0) o->AddComponent<engine::Label>()->setText("label " + std::to_string(i));
    else o->AddComponent<engine::Sprite>();
  }
  eng.frame();
  for (auto _ : state) benchmark::DoNotOptimize(engine::CollectDrawList(eng.world()));
}
BENCHMARK(BM_DrawListOf500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
