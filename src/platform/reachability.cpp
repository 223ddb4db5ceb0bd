/*
 * Polls an address and turns the outcome into a status passed to subscribers. Start and setStatus
 * only raise a flag; Update first collects a finished request, then starts the next check if the
 * flag is set or the time has come. At most one request runs at a time, and the interval counts
 * from the end of a check.
 */
#include "platform/reachability.h"

#include "platform/http.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ReachabilityChecker);

std::string_view NetStatusName(NetStatus status) {
  switch (status) {
    case NetStatus::Offline: return "Offline";
    case NetStatus::PendingVerification: return "PendingVerification";
    case NetStatus::Error: return "Error";
    case NetStatus::Mismatch: return "Mismatch";
    case NetStatus::Verified: return "NetVerified";
  }
  return "Offline";
}

void ReachabilityChecker::setStatus(NetStatus status) {
  report(status);
  // Set even when the status was already pending and report() did nothing; a request in flight is
  // left to finish first.
  if (status == NetStatus::PendingVerification) checkNow_ = true;
}

int ReachabilityChecker::subscribe(Listener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void ReachabilityChecker::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ReachabilityChecker::report(NetStatus status) {
  if (status == status_) return;
  status_ = status;
  auto listeners = listeners_;  // a listener may unsubscribe
  for (auto& [id, fn] : listeners)
    if (fn) fn(status);
}

void ReachabilityChecker::Start() { checkNow_ = true; }

void ReachabilityChecker::OnDestroy() {
  if (request_) request_->release();
  request_.reset();
}

void ReachabilityChecker::check() {
  ++checks_;
  checkNow_ = false;
  const std::string refused = url.empty() ? std::string() : Http::CheckUrl(url);
  if (url.empty() || !refused.empty()) {
    lastFailure_ = url.empty() ? "no address is set" : "the address is refused: " + refused;
    report(NetStatus::Offline);
    // Without this wait a refused address would be checked again every frame.
    nextCheckAt_ = time().unscaledTime() + intervalSeconds;
    return;
  }
  if (request_) request_->release();
  request_ = http().get(url);
}

void ReachabilityChecker::Update() {
  if (request_ && request_->isDone()) {
    const HttpErrorKind kind = request_->errorKind();
    // An error status or an oversized reply still proves that a server answered.
    const bool replied = kind == HttpErrorKind::None || kind == HttpErrorKind::HttpStatus || kind == HttpErrorKind::TooLarge;
    // Read before the reset below drops the request, and set before report() so that listeners can
    // ask why.
    lastFailure_ = replied ? std::string() : request_->error();
    request_.reset();
    nextCheckAt_ = time().unscaledTime() + intervalSeconds;
    if (replied)
      report(NetStatus::Verified);
    else if (kind == HttpErrorKind::Tls)
      report(NetStatus::Error);
    else
      report(NetStatus::Offline);
  }
  if (request_) return;
  if (checkNow_ || time().unscaledTime() >= nextCheckAt_) check();
}

}  // namespace engine
