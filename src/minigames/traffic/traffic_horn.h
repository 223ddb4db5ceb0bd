// The horn of the traffic components (the lane traffic of GiftPack, RugbyRun and Street, and the
// two horn cars): one pass of an engine sound that fades away and a random horn, on one audio
// source. What differs between the components is an option:
//
//                          lane traffic            horn cars
//   source volume          0.2                     0.25
//   engine clip's scale    0.2                     0.3
//   light shown            no                      while the horn sounds
//   after the horn         wait 1.5-2.5 s, then    the pass ends
//                          again by name
//
// Every step reads "effectToggleStatus" anew: with sound effects off nothing plays (and no light
// flashes); the lane horn keeps cycling silently.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace game::traffic {

// Lines a component logs once for its life (a scene fault seen at every pass is told once).
class OnceLog {
 public:
  void error(const engine::Component& host, const std::string& line);

 private:
  std::set<std::string> said_;
};

struct HornOptions {
  float sourceVolume = 0.2f;     // the source's volume as the engine sound starts
  float engineScale = 0.2f;      // the engine clip's volume scale
  bool loops = true;             // restart by name after the horn (else the pass ends)
  std::string_view routine;      // the routine's own name, to restart by
};

inline constexpr HornOptions kLaneHorn{0.2f, 0.2f, true, "playHornRandomNum"};
inline constexpr HornOptions kCarHorn{0.25f, 0.3f, false, ""};

inline constexpr float kHornFadeSeconds = 15.0f;

// What one pass plays on: fields of the host, read at each step.
struct HornParts {
  const engine::Ref<engine::AudioSource>& source;
  const engine::AudioClip& engineClip;
  const std::vector<engine::AudioClip>& horns;
  engine::Tween& fade;                              // the running volume fade
  const engine::Ref<engine::GameObject>* light;     // shown while the horn sounds; nullptr: none
  OnceLog& log;
};

// One pass of the horn routine (return it from the host's routine).
engine::Routine HornPass(engine::Component& host, HornParts parts, HornOptions options);

}  // namespace game::traffic
