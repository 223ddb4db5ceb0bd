/*
 * Counts connects and lists custom event names in call order; a call with an empty key leaves both
 * records unchanged.
 */
#include "platform/attribution.h"

namespace engine {

ENGINE_DEFAULT_SERVICE(Attribution, 265);

Attribution& attribution() { return need(Engine::current().service<Attribution>(), "attribution service"); }

void Attribution::connect(const std::string& apiKey) {
  if (apiKey.empty()) return;
  ++connects_;
}

void Attribution::customEvent(const std::string& apiKey, const std::string& name) {
  if (apiKey.empty()) return;
  events_.push_back(name);
}

}  // namespace engine
