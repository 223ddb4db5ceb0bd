/*
 * Answers the game's advert calls from one preset outcome instead of playing videos. show and
 * showContent both pass through isReady and record what they showed in shows_; show also queues
 * its callback with the result in pending_. update counts the frames and delivers what is queued,
 * so a callback never runs inside show itself. initialize has to come first, because nothing is
 * ready before it.
 */
#include "platform/adverts.h"

#include <algorithm>

namespace engine {

ENGINE_DEFAULT_SERVICE(Adverts, 260);

Adverts& adverts() { return need(Engine::current().service<Adverts>(), "advert service"); }

std::optional<AdvertOutcome> AdvertOutcomeFromName(std::string_view name) {
  if (name == "none") return AdvertOutcome::None;
  if (name == "finished") return AdvertOutcome::Finished;
  if (name == "skipped") return AdvertOutcome::Skipped;
  if (name == "failed") return AdvertOutcome::Failed;
  return std::nullopt;
}

Adverts::Adverts(Engine& engine) : engine_(engine) {}

void Adverts::setMetaData(const std::string& record, const std::string& key, const std::string& value) {
  meta_[record][key] = value;
}

std::optional<std::string> Adverts::metaData(const std::string& record, const std::string& key) const {
  auto r = meta_.find(record);
  if (r == meta_.end()) return std::nullopt;
  auto k = r->second.find(key);
  if (k == r->second.end()) return std::nullopt;
  return k->second;
}

void Adverts::initialize(std::string gameId, bool testMode) {
  gameId_ = std::move(gameId);
  testMode_ = testMode;
  initialized_ = true;
}

// The placement is ignored: readiness is the same for all of them.
bool Adverts::isReady(std::string_view) const { return initialized_ && outcome_ != AdvertOutcome::None; }

bool Adverts::show(std::string_view placement, Callback callback) {
  if (!isReady(placement)) return false;
  shows_.push_back({std::string(placement), static_cast<bool>(callback)});
  // The result is fixed at the time of the show, so a later setOutcome does not change it. None
  // cannot get here, because isReady has already refused it.
  ShowResult result = outcome_ == AdvertOutcome::Finished  ? ShowResult::Finished
                      : outcome_ == AdvertOutcome::Skipped ? ShowResult::Skipped
                                                           : ShowResult::Failed;
  if (callback) pending_.push_back({frames_, result, std::move(callback)});
  return true;
}

Adverts::Content Adverts::content(std::string_view placement) const {
  bool ready = isReady(placement);
  return {ready, ready};
}

bool Adverts::showContent(std::string_view placement) {
  if (!content(placement).showable) return false;
  shows_.push_back({std::string(placement), false});
  return true;
}

std::size_t Adverts::showCount(std::string_view placement) const {
  return static_cast<std::size_t>(
      std::count_if(shows_.begin(), shows_.end(), [&](const Shown& s) { return s.placement == placement; }));
}

void Adverts::update() {
  ++frames_;
  if (pending_.empty()) return;
  // Results of shows made before this frame; a callback may show again (it then waits a frame).
  std::vector<Pending> due;
  // A show made at frame count 5 is stored with 5; the next update raises the count to 6, and the
  // entry is due. The stable partition keeps the results in the order of the shows. Due entries
  // leave pending_ before any callback runs, since a callback that shows again adds to that
  // vector.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return p.frame >= frames_; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  for (Pending& p : due) {
    // One callback that throws a standard exception is logged, and the remaining results are still
    // delivered.
    try {
      p.callback(p.result);
    } catch (const std::exception& e) {
      engine_.log().error(std::string("advert result callback: ") + e.what());
    }
  }
}

}  // namespace engine
