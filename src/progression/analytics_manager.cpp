#include "progression/analytics_manager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/attribution.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnalyticsManager);
ENGINE_REGISTER_COMPONENT(H_Analytic);

namespace {

// The deployment's key, read once; "" (logged once) when it is missing or malformed.
const std::string& DeploymentKey() {
  static const std::string key = [] {
    const char* text = std::getenv("PARTYGAME_ATTRIBUTION_KEY");
    if (!text || !*text) {
      engine::log().info("attribution: PARTYGAME_ATTRIBUTION_KEY is not set; nothing is sent");
      return std::string();
    }
    const std::optional<std::string> k = AttributionKey(text);
    if (!k) engine::log().error("attribution: PARTYGAME_ATTRIBUTION_KEY is not 32 upper-case letters and digits; nothing is sent");
    return k.value_or(std::string());
  }();
  return key;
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
