// One whole match of the two-a-side ball game, headless, from the scene's load to the fifth goal:
// an idle human (blue never presses) against the bot, or bot against bot. Shared by the benchmark
// and by the tests that measure how the bot plays over a fixed set of seeds.
#pragma once

#include <cstdint>
#include <memory>

#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "platform/engine.h"

namespace ball_match {

struct Outcome {
  bool ended = false;
  int blue = 0, red = 0;
  double playedSeconds = 0;  // scaled seconds from the kick-off to the end
  double realSeconds = 0;    // the frames' real time (1/60 s each)
  int frames = 0;
};

// `botAgainstBot` false: one idle human on blue against the bot.
inline Outcome Play(std::uint64_t seed, bool botAgainstBot, double maxSeconds = 1200) {
  Outcome out;
  engine::EngineOptions options;
  options.seed = seed;
  engine::Engine eng(options);
  eng.prefs().setInt("firstOpenforDailyRew", 1);
  if (!eng.scenes().loadNow("BallGame")) return out;
  eng.runFrames(2);
  auto* ms = engine::FindComponent<game::MainScript>("MainObj");
  auto* menu = engine::FindComponent<game::MainMenuScript>("MainMenuButtonsPanel");
  if (!ms || !menu) return out;
  if (botAgainstBot) menu->cpuvscpuPlayersgo();
  else menu->onePlayergo();
  const double start = eng.time().time();
  const int maxFrames = static_cast<int>(maxSeconds / 1.4 * 60);
  for (; out.frames < maxFrames && !ms->gameEndFlag; ++out.frames) eng.runFrames(1);
  out.ended = ms->gameEndFlag;
  out.blue = ms->blueTeamScore;
  out.red = ms->redTeamScore;
  out.playedSeconds = eng.time().time() - start;
  out.realSeconds = out.frames / 60.0;
  return out;
}

}  // namespace ball_match
