// Writes the reachability checker's status into "netStatus_", the one channel the online mode
// reads ("NetVerified" alone means connected). Sits on the object of the checker.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/reachability.h"

namespace game::online {

class NetStatusWriter : public engine::Component {
  ENGINE_COMPONENT(NetStatusWriter)
 public:
  engine::Ref<engine::ReachabilityChecker> reachabilityChecker;
  std::string netStatus;

  void netStatusChanged(engine::NetStatus status);
  bool isNetVerified() const;
  void forceReverification();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(engine::Describer<NetStatusWriter>& d) {
    d.field("netStatus", &NetStatusWriter::netStatus)
        .method("forceReverification", &NetStatusWriter::forceReverification);
  }

 private:
  int subscription_ = 0;
};

}  // namespace game::online
