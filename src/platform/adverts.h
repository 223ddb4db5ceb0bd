// The video-advert service, in process.
//
// The game initialises it with a numeric game id (as text), a test-mode flag and metadata records
// (the game hands over "privacy" with "mode" = "mixed"); asks whether a placement is ready; shows a
// placement with a result callback, or shows a ready placement's content without one; and hides
// the banner. Every show is recorded (tests and scripts read them).
//
// Nothing is fetched: how a shown video ends is set for the whole run (`partygame --adverts`):
//   None      no placement is ever ready (the default; as without a network)
//   Finished  every placement is ready once initialised; a shown video is watched to the end
//   Skipped   ready; the viewer skips the video
//   Failed    ready; the video fails to play
// The result of a show arrives one frame later, on the main thread, in the service's frame work.
// A show does not touch the time scale; the game goes on behind the video.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace engine {

enum class AdvertOutcome { None, Finished, Skipped, Failed };
// "none", "finished", "skipped", "failed"; nullopt for any other text.
std::optional<AdvertOutcome> AdvertOutcomeFromName(std::string_view name);

// What a shown video reports. Values outside these three can reach a callback only through a
// fault of the caller; receivers log them.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class Adverts final : public Service {
 public:
  explicit Adverts(Engine& engine);

  void setOutcome(AdvertOutcome o) { outcome_ = o; }
  AdvertOutcome outcome() const { return outcome_; }

  // A metadata record handed to the service ("privacy": "mode" = "mixed").
  void setMetaData(const std::string& record, const std::string& key, const std::string& value);
  std::optional<std::string> metaData(const std::string& record, const std::string& key) const;

  // The service runs on the phone platforms and on the desktop stand-in.
  bool isSupported() const { return true; }
  void initialize(std::string gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

  // Ready: initialised and the run's outcome is not None. An empty placement is the default one.
  bool isReady(std::string_view placement = {}) const;

  using Callback = std::function<void(ShowResult)>;
  // Shows the placement when it is ready; the callback (may be empty) gets the result one frame
  // later. Returns whether a video was shown.
  bool show(std::string_view placement, Callback callback);

  // The content of a placement: whether it holds an advert that can be shown now.
  struct Content {
    bool ready = false;
    bool showable = false;
  };
  Content content(std::string_view placement) const;
  // Shows a ready placement's content with no callback. Returns whether it was shown.
  bool showContent(std::string_view placement);

  void hideBanner() { ++bannerHides_; }
  int bannerHides() const { return bannerHides_; }

  struct Shown {
    std::string placement;
    bool withCallback = false;
  };
  const std::vector<Shown>& shows() const { return shows_; }
  std::size_t showCount(std::string_view placement) const;
  void clearShows() { shows_.clear(); }

  void update() override;

 private:
  struct Pending {
    std::uint64_t frame = 0;
    ShowResult result = ShowResult::Finished;
    Callback callback;
  };
  Engine& engine_;
  AdvertOutcome outcome_ = AdvertOutcome::None;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  std::map<std::string, std::map<std::string, std::string>> meta_;
  std::vector<Shown> shows_;
  std::vector<Pending> pending_;
  std::uint64_t frames_ = 0;
  int bannerHides_ = 0;
};

Adverts& adverts();

}  // namespace engine
