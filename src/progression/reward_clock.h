// The clock of the daily and timed rewards. Each reward component keeps its own `now`, started
// from the device's local time or from a world-time service, then advanced by the real frame time
// (TickTime). `DailyRewardsCore<Derived>` is the shared base: one instance per `instanceId` that
// survives scene loads (a later twin destroys its own object), the clock start (InitializeDate),
// the refresh on resume and the formatted countdown.
//
// World-time services: `CloudClockBuilder` asks the services of a list in order, each up to
// `maxRetries` times in a row, once per run of the program: the first reply with a date in the
// service's format wins; every later component takes the stored date or the failure. The
// requests go through `CloudClockBuilder::http`, the platform's HTTP client (its connect and
// whole-request time-outs) unless a test sets another; without one every request fails at once. A reply that does not hold a date in the service's
// format counts as that service failing. With the service on and an empty list the clock starts
// from the device time (one log line). No service address is built in: the scene takes it from the environment
// (PARTYGAME_WORLDTIME_URLS). Log lines show an address without its user part.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "platform/engine.h"

namespace game {

struct CloudClock {
  std::string name;
  std::string url;
  std::string timeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";
};

struct CloudClockResult {
  std::string datetime, currentDateTime, utcOffset, dayOfTheWeek, timeZoneName, ordinalDate, serviceResponse;
  double currentFileTime = 0.0;
};
// The service's reply read from JSON by field name; nullopt for text that is no JSON object.
std::optional<CloudClockResult> ReadCloudClockResult(std::string_view json);

// Parses `text` exactly in a .NET-style custom date format (yyyy MM dd HH mm ss, f.. up to seven,
// zzz, 'quoted' literals, other characters literal); nullopt when it does not match.
std::optional<engine::DateTime> ParseWithFormat(std::string_view text, std::string_view format);

// One HTTP GET as the clock needs it: polled once a frame until done.
class ClockRequest {
 public:
  virtual ~ClockRequest() = default;
  virtual bool done() = 0;
  virtual bool ok() const = 0;  // finished without error
  virtual std::string body() const = 0;
  virtual std::string error() const = 0;
};

class CloudClockBuilder {
 public:
  enum class State { NotInitialized = 0, Initializing = 1, Initialized = 2, FailedToInitialize = 3 };
  static std::string errorMessage;
  static engine::DateTime cloudClockDate;
  static State currentState;
  static int connectionRetries;
  // Starts a GET of `url`; empty: no HTTP client (every request fails).
  static std::function<std::unique_ptr<ClockRequest>(const std::string& url)> http;

  static engine::Routine InitializeCloudClock(std::vector<CloudClock> list, int maxRetries);
  // Back to the state of a fresh run (tests).
  static void ResetForTests();
};

// "{0:D2}:{1:D2}:{2:D2}" of a span's hours, minutes and seconds; whole days are not shown.
std::string GetFormattedTime(std::int64_t spanTicks);

// The scene's world-time services, asked in order until one answers: the addresses listed in
// PARTYGAME_WORLDTIME_URLS (separated by spaces or commas), each an https address or http on a
// loopback host, without a user name or password (the HTTP client's rule); any other address is
// left out with a log line.
std::vector<CloudClock> CloudClocksFromEnvironment();

template <class Derived>
class DailyRewardsCore : public engine::Component {
 public:
  int instanceId = 0;
  bool isSingleton = true;
  std::vector<CloudClock> cloudClockList;
  bool useCloudClock = true;
  std::string errorMessage;
  bool isErrorConnect = false;
  engine::DateTime now;
  int maxRetries = 3;
  std::function<void(bool error, const std::string& message)> onInitialize;
  bool isInitialized = false;

  void Awake() override {
    if (isSingleton) engine::DontDestroyOnLoad(gameObject());
    if (GetInstanceCount() > 1) {
      // A twin (the menu loaded again): switched off at once, so that nothing of it starts, shows
      // or polls in the frame before it goes.
      gameObject()->SetActive(false);
      engine::Destroy(gameObject());
    }
  }
  void OnApplicationPause(bool paused) override { pauseHandler(paused); }

  virtual void pauseHandler(bool paused) {
    if (!paused) RefreshTime();
  }
  virtual void TickTime() {
    if (!isInitialized) return;
    now = now.plusSeconds(engine::time().unscaledDeltaTime());
    if (useCloudClock) CloudClockBuilder::cloudClockDate = now;
  }
  void RefreshTime() { now = useCloudClock ? CloudClockBuilder::cloudClockDate : engine::DeviceNow(); }

  // The screens' clock start: the environment's world-time service when the scene listed none,
  // the clock, then `clockReady` (the component reads its stored keys), the screens told
  // (`onInitialize`), then `clockReported`. A clock that could not start tells the screens the error.
  engine::Routine StartClock() {
    if (cloudClockList.empty()) cloudClockList = CloudClocksFromEnvironment();
    const engine::Coroutine starting = StartCoroutine(InitializeDate());
    co_await starting;
    if (!isInitialized) {
      if (onInitialize) onInitialize(true, errorMessage);
      co_return;
    }
    clockReady();
    if (onInitialize) onInitialize(false, "");
    clockReported();
  }
  virtual void clockReady() {}
  virtual void clockReported() {}

  engine::Routine InitializeDate() {
    using S = CloudClockBuilder::State;
    if (!useCloudClock || cloudClockList.empty()) {
      if (useCloudClock) engine::log().info("reward clock: no world-time service is listed; the device clock is used");
      now = engine::DeviceNow();
      isInitialized = true;
      co_return;
    }
    if (CloudClockBuilder::currentState == S::NotInitialized) {
      const engine::Coroutine asking = StartCoroutine(CloudClockBuilder::InitializeCloudClock(cloudClockList, maxRetries));
      co_await asking;
    }
    while (CloudClockBuilder::currentState == S::Initializing) co_await engine::NextFrame();
    if (CloudClockBuilder::currentState == S::Initialized) {
      now = CloudClockBuilder::cloudClockDate;
      isInitialized = true;
    } else {
      isErrorConnect = true;
      errorMessage = CloudClockBuilder::errorMessage;
    }
  }

  Derived* GetInstance(int id) const {
    for (Derived* d : engine::world().findObjectsOfType<Derived>())
      if (d->instanceId == id) return d;
    return nullptr;
  }
  int GetInstanceCount() const {
    int n = 0;
    for (Derived* d : engine::world().findObjectsOfType<Derived>()) n += d->instanceId == instanceId;
    return n;
  }
  // A preferences key of this component: the base name alone for instance 0, else "<base>_<id>".
  std::string key(std::string_view base) const {
    return instanceId == 0 ? std::string(base) : std::string(base) + "_" + std::to_string(instanceId);
  }

  template <class D>
  static void DescribeCore(engine::Describer<D>& d) {
    d.field("instanceId", &D::instanceId)
        .field("isSingleton", &D::isSingleton)
        .field("useCloudClock", &D::useCloudClock)
        .field("errorMessage", &D::errorMessage)
        .field("isErrorConnect", &D::isErrorConnect)
        .field("maxRetries", &D::maxRetries)
        .field("isInitialized", &D::isInitialized);
  }
};

}  // namespace game
