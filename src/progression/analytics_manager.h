// Install attribution: `AnalyticsManager` connects the attribution service when it starts and
// whenever the application resumes, and sends the custom event "Init Event" 5 s (scaled) after it
// starts. The service's API key is a setting of the deployment, read from the environment
// (PARTYGAME_ATTRIBUTION_KEY: 32 upper-case letters and digits); without a valid key nothing is
// sent (one log line that never shows the key).
//
// `H_Analytic` is the analytics stub: it writes 0 to "isFirebaseStatus_Live" when it starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

// The key as given, when it has the service's form (32 characters of A-Z and 0-9).
std::optional<std::string> AttributionKey(std::string_view text);

class AnalyticsManager : public engine::Component {
  ENGINE_COMPONENT(AnalyticsManager)
 public:
  void Start() override;
  void OnApplicationPause(bool paused) override;

  static void AttributionConnect();
  static void AttributionCustomEvent();
  engine::Routine SendEventNum();

  static void Describe(engine::Describer<AnalyticsManager>& d) {
    d.method("SendEventNum", &AnalyticsManager::SendEventNum);
  }
};

class H_Analytic : public engine::Component {
  ENGINE_COMPONENT(H_Analytic)
 public:
  void Start() override;
  void testEvent() {}
  static void Describe(engine::Describer<H_Analytic>& d) { d.method("testEvent", &H_Analytic::testEvent); }
};

}  // namespace game
