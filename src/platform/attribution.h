// The install-attribution service, headless: no network. A connect or a custom event with the
// deployment's API key is recorded (tests read what was sent); the key itself is never written to
// the log or kept in the records (only whether one was given).
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine {

class Attribution final : public Service {
 public:
  explicit Attribution(Engine&) {}

  void connect(const std::string& apiKey);
  void customEvent(const std::string& apiKey, const std::string& name);

  int connects() const { return connects_; }
  const std::vector<std::string>& events() const { return events_; }

 private:
  int connects_ = 0;
  std::vector<std::string> events_;
};

Attribution& attribution();

}  // namespace engine
