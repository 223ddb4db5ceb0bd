// A reachability checker: a component that asks a configured address whether the network can
// reach it and tells its subscribers (on the main thread) each time its status changes.
//
//   any HTTP reply (whatever its status)   -> Verified
//   a TLS handshake or certificate failure -> Error
//   no reply (refused, timed out, no host) -> Offline
//   no address, or one the HTTP client refuses -> Offline, without a request
// A check runs when the component starts, every `intervalSeconds` of real time after the last one
// ended, and at once after setStatus(PendingVerification) (a request to check again). Mismatch is
// a status subscribers may be told of; this checker never finds it itself. Reports come from the
// frame work (Update), never from inside a caller's call, except setStatus's own report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace engine {

class HttpRequest;

enum class NetStatus : std::uint8_t { Offline, PendingVerification, Error, Mismatch, Verified };
// "Offline", "PendingVerification", "Error", "Mismatch", "NetVerified".
std::string_view NetStatusName(NetStatus status);

class ReachabilityChecker final : public Component {
  ENGINE_COMPONENT(ReachabilityChecker)
 public:
  std::string url;              // the address asked
  float intervalSeconds = 5.0f; // real seconds between checks

  NetStatus status() const { return status_; }
  // Why the last check found no reply ("no address is set", the refusal, the request's error);
  // empty after a reply.
  const std::string& lastFailure() const { return lastFailure_; }
  // Sets the status and reports it when it changed; PendingVerification also starts a check.
  void setStatus(NetStatus status);
  using Listener = std::function<void(NetStatus)>;
  int subscribe(Listener listener);
  void unsubscribe(int id);
  int checksStarted() const { return checks_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(Describer<ReachabilityChecker>& d) {
    d.field("url", &ReachabilityChecker::url).field("intervalSeconds", &ReachabilityChecker::intervalSeconds);
  }

 private:
  void check();
  void report(NetStatus status);
  NetStatus status_ = NetStatus::PendingVerification;
  std::string lastFailure_;
  std::shared_ptr<HttpRequest> request_;
  double nextCheckAt_ = 0;  // real time
  bool checkNow_ = false;
  int checks_ = 0;
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace engine
