#include "progression/analytics_manager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/attribution.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnalyticsManager);
ENGINE_REGISTER_COMPONENT(H_Analytic);

namespace {

// The deployment's key as the environment holds it now; "" when it is missing or malformed. The
// reason is logged once for each setting seen (the program reads it at every start and resume).
std::string DeploymentKey() {
  const char* text = std::getenv("PARTYGAME_ATTRIBUTION_KEY");
  const std::string setting = text ? text : "";
  static std::optional<std::string> logged;
  const bool fresh = logged != setting;
  logged = setting;
  if (setting.empty()) {
    if (fresh) engine::log().info("attribution: PARTYGAME_ATTRIBUTION_KEY is not set; nothing is recorded");
    return std::string();
  }
  const std::optional<std::string> k = AttributionKey(setting);
  if (!k && fresh)
    engine::log().error("attribution: PARTYGAME_ATTRIBUTION_KEY is not 32 upper-case letters and digits; nothing is recorded");
  return k.value_or(std::string());
}

}  // namespace

std::optional<std::string> AttributionKey(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  const bool ok = std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
  if (!ok) return std::nullopt;
  return std::string(text);
}

void AnalyticsManager::AttributionConnect() { engine::attribution().connect(DeploymentKey()); }

void AnalyticsManager::AttributionCustomEvent() { engine::attribution().customEvent(DeploymentKey(), "Init Event"); }

void AnalyticsManager::Start() {
  AttributionConnect();
  StartCoroutine("SendEventNum");
}

void AnalyticsManager::OnApplicationPause(bool paused) {
  if (!paused) AttributionConnect();
}

engine::Routine AnalyticsManager::SendEventNum() {
  co_await engine::WaitForSeconds(5.0f);
  AttributionCustomEvent();
}

void H_Analytic::Start() { engine::prefs().setInt("isFirebaseStatus_Live", 0); }

}  // namespace game
