#include "ballgame/online/net_status_writer.h"

#include "ballgame/online/game_server.h"

namespace game::online {

ENGINE_REGISTER_COMPONENT(NetStatusWriter);

void NetStatusWriter::Awake() {
  // The checker asks the game server itself: a reply from it is what the online mode needs.
  auto* checker = GetComponent<engine::ReachabilityChecker>();
  if (checker && checker->url.empty())
    if (auto base = GameServerBase()) checker->url = *base + "/";
}

void NetStatusWriter::Start() {
  engine::prefs().setString("netStatus_", "");  // a previous run's status is never trusted
  reachabilityChecker = GetComponent<engine::ReachabilityChecker>();
  engine::ReachabilityChecker* checker = reachabilityChecker.get();
  if (!checker) {
    engine::log().error("NetStatusWriter: no reachability checker on \"" + gameObject()->name() +
                        "\"; the online mode stays offline");
    return;
  }
  subscription_ = checker->subscribe([this](engine::NetStatus s) { netStatusChanged(s); });
}

void NetStatusWriter::OnDestroy() {
  if (auto* checker = reachabilityChecker.get()) checker->unsubscribe(subscription_);
}

void NetStatusWriter::netStatusChanged(engine::NetStatus status) {
  netStatus = std::string(engine::NetStatusName(status));
  engine::prefs().setString("netStatus_", netStatus);
  // A failed check says why, once for each change (without an address, GameServerBase said so).
  const engine::ReachabilityChecker* checker = reachabilityChecker.get();
  if (checker && !checker->url.empty() && (status == engine::NetStatus::Offline || status == engine::NetStatus::Error))
    engine::log().warning("online: the game server " + engine::RedactAddress(checker->url) + " cannot be reached (" +
                          checker->lastFailure() + "); the online mode is offline");
}

bool NetStatusWriter::isNetVerified() const {
  const auto* checker = reachabilityChecker.get();
  return checker && checker->status() == engine::NetStatus::Verified;
}

void NetStatusWriter::forceReverification() {
  if (auto* checker = reachabilityChecker.get()) checker->setStatus(engine::NetStatus::PendingVerification);
}

}  // namespace game::online
