/*
 * Gets the current date from a list of world-time services and turns spans and settings into what
 * the reward clocks need. CloudClocksFromEnvironment builds the list, and InitializeCloudClock
 * walks it: each request is polled once a frame, its reply goes through ReadCloudClockResult, and
 * the date text through ParseWithFormat. The outcome lands in the static members of
 * CloudClockBuilder, which the reward components read once the state has left Initializing.
 * GetFormattedTime stands apart and only formats a countdown.
 */
#include "progression/reward_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/http.h"

namespace game {

// One set of values for the whole program, shared by the reward components. The date does not stay
// at the moment of the reply: an initialized component that uses the cloud clock writes its
// advanced time back in TickTime, and RefreshTime reads it from here.
std::string CloudClockBuilder::errorMessage;
engine::DateTime CloudClockBuilder::cloudClockDate;
CloudClockBuilder::State CloudClockBuilder::currentState = CloudClockBuilder::State::NotInitialized;
int CloudClockBuilder::connectionRetries = 0;
namespace {
// A world-time request on the platform's HTTP client (its time-outs and size cap).
class PlatformClockRequest final : public ClockRequest {
 public:
  explicit PlatformClockRequest(std::shared_ptr<engine::HttpRequest> request) : request_(std::move(request)) {}
  bool done() override { return request_->isDone(); }
  // An empty error text counts as success only once the request is done, so a request still
  // running is not taken for a good one.
  bool ok() const override { return request_->isDone() && request_->error().empty(); }
  std::string body() const override { return request_->body(); }
  std::string error() const override { return request_->error(); }

 private:
  std::shared_ptr<engine::HttpRequest> request_;
};

std::unique_ptr<ClockRequest> PlatformClockGet(const std::string& url) {
  return std::make_unique<PlatformClockRequest>(engine::http().get(url));
}
}  // namespace

std::function<std::unique_ptr<ClockRequest>(const std::string& url)> CloudClockBuilder::http = PlatformClockGet;

namespace {

// A missing field and one that is not a string both read as empty, so a reply lacking some fields
// is still usable.
std::string Text(const nlohmann::json& j, const char* name) {
  const auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads exactly `digits` decimal digits at `at`, with no sign or space allowed. On failure neither
// `at` nor `out` changes; on success `at` stands just past the digits.
bool Number(std::string_view s, std::size_t& at, int digits, int& out) {
  if (at + static_cast<std::size_t>(digits) > s.size()) return false;
  int v = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = s[at + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  at += static_cast<std::size_t>(digits);
  out = v;
  return true;
}

// Length of the run of equal characters starting at `i`. It is at least 1, so the format loop
// always moves forward.
std::size_t RunOf(std::string_view f, std::size_t i) {
  std::size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

}  // namespace

std::optional<CloudClockResult> ReadCloudClockResult(std::string_view json) {
  // With exceptions switched off, malformed text gives a discarded value instead of a throw that
  // would end the coroutine.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  CloudClockResult r;
  r.datetime = Text(j, "datetime");
  r.currentDateTime = Text(j, "currentDateTime");
  r.utcOffset = Text(j, "utcOffset");
  r.dayOfTheWeek = Text(j, "dayOfTheWeek");
  r.timeZoneName = Text(j, "timeZoneName");
  r.ordinalDate = Text(j, "ordinalDate");
  r.serviceResponse = Text(j, "serviceResponse");
  if (const auto it = j.find("currentFileTime"); it != j.end() && it->is_number()) r.currentFileTime = it->get<double>();
  return r;
}

// Walks the format one run at a time while `at` marks the place in the text. Fields the format
// does not name keep their defaults: 1 for year, month and day, 0 for the rest. A letter run of
// another length, such as "yy", is matched as literal text.
std::optional<engine::DateTime> ParseWithFormat(std::string_view s, std::string_view f) {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, offset = 0;
  std::int64_t sub = 0;
  std::size_t at = 0;
  for (std::size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c == '\'') {  // a quoted literal
      const std::size_t end = f.find('\'', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view lit = f.substr(i + 1, end - i - 1);
      if (s.substr(at, lit.size()) != lit) return std::nullopt;
      at += lit.size();
      i = end + 1;
      continue;
    }
    const std::size_t n = RunOf(f, i);
    bool ok = true;
    if (c == 'y' && n == 4) ok = Number(s, at, 4, year);
    else if (c == 'M' && n == 2) ok = Number(s, at, 2, month);
    else if (c == 'd' && n == 2) ok = Number(s, at, 2, day);
    else if (c == 'H' && n == 2) ok = Number(s, at, 2, hour);
    else if (c == 'm' && n == 2) ok = Number(s, at, 2, minute);
    else if (c == 's' && n == 2) ok = Number(s, at, 2, second);
    else if (c == 'f' && n <= 7) {
      int v = 0;
      ok = Number(s, at, static_cast<int>(n), v);
      sub = v;
      // Scales the fraction to seven digits whatever its written length: "ffffff" on 123456 gives
      // 1234560, and "f" on 5 gives 5000000.
      for (std::size_t k = n; k < 7; ++k) sub *= 10;
    } else if (c == 'z' && n == 3) {
      int oh = 0, om = 0;
      ok = at < s.size() && (s[at] == '+' || s[at] == '-');
      const bool minus = ok && s[at] == '-';
      if (ok) ++at;
      ok = ok && Number(s, at, 2, oh) && at < s.size() && s[at] == ':';
      if (ok) ++at;
      ok = ok && Number(s, at, 2, om);
      // The offset is in minutes and the sign covers both parts: "+05:30" gives 330 and "-03:30"
      // gives -210.
      offset = (minus ? -1 : 1) * (oh * 60 + om);
    } else {
      // Any other character stands for itself.
      for (std::size_t k = 0; k < n && ok; ++k) ok = at < s.size() && s[at++] == c;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  // Text left over after the format has run out is a mismatch too.
  if (at != s.size()) return std::nullopt;
  return engine::DateTime::FromFields(year, month, day, hour, minute, second, sub, offset);
}

engine::Routine CloudClockBuilder::InitializeCloudClock(std::vector<CloudClock> list, int maxRetries) {
  // Set before the first wait, so that a component starting meanwhile no longer finds
  // NotInitialized and does not send a second round of requests.
  currentState = State::Initializing;
  for (const CloudClock& clock : list) {
    if (currentState == State::Initialized) break;
    connectionRetries = 0;
    std::string reply;
    // `maxRetries` counts all tries, the first included: 3 means at most three requests to one
    // service. Only a failed request is tried again; a reply that arrives but cannot be read moves
    // on to the next service.
    while (connectionRetries < maxRetries) {
      // Without a client the request is null, so the wait below is skipped and the tries are used
      // up within the same frame.
      std::unique_ptr<ClockRequest> request = http ? http(clock.url) : nullptr;
      while (request && !request->done()) co_await engine::NextFrame();
      if (request && request->ok()) {
        reply = request->body();
        break;
      }
      ++connectionRetries;
      engine::log().warning("Error Loading Cloud Clock " + engine::RedactAddress(clock.url) + ". Retrying connection " +
                            std::to_string(connectionRetries));
      errorMessage = request ? request->error() : "no HTTP client";
    }
    std::optional<engine::DateTime> date;
    if (!reply.empty()) {
      if (const std::optional<CloudClockResult> r = ReadCloudClockResult(reply))
        date = ParseWithFormat(r->currentDateTime.empty() ? r->datetime : r->currentDateTime, clock.timeFormat);
      // A reply without a date in the service's format counts as the service failing.
      if (!date) errorMessage = "the reply holds no date in the form " + clock.timeFormat;
    }
    if (date) {
      cloudClockDate = *date;
      char line[64];
      std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d", date->year(), date->month(), date->day(),
                    date->hour(), date->minute(), date->second());
      engine::log().info(std::string("Time Cloud Clock: ") + line);
      currentState = State::Initialized;
    } else {
      engine::log().error("Error Loading Cloud Clock: " + engine::RedactAddress(clock.url) + " Error:" + errorMessage);
      // Not final while services remain: the loop stops early only on Initialized, so a later
      // service can still replace this state.
      currentState = State::FailedToInitialize;
    }
  }
  // An empty list asks nobody: the clocks fall back to the device time.
  if (currentState == State::Initializing) {
    engine::log().info("Cloud Clock: no world-time service is listed; the device clock is used");
    cloudClockDate = engine::DeviceNow();
    currentState = State::Initialized;
  }
}

void CloudClockBuilder::ResetForTests() {
  errorMessage.clear();
  cloudClockDate = {};
  currentState = State::NotInitialized;
  connectionRetries = 0;
  // The client is restored as well, so that one test's replacement does not reach the next.
  http = PlatformClockGet;
}

std::string GetFormattedTime(std::int64_t spanTicks) {
  // The sign is taken off first because the remainders of a negative span would be negative in
  // each part. A span of -65 seconds gives "-00:01:05", and 25 hours gives "01:00:00". Fractions
  // of a second are cut, not rounded.
  const bool negative = spanTicks < 0;
  const std::int64_t t = negative ? -spanTicks : spanTicks;
  const auto hours = static_cast<long long>(t / engine::kTicksPerHour % 24);
  const auto minutes = static_cast<long long>(t / engine::kTicksPerMinute % 60);
  const auto seconds = static_cast<long long>(t / engine::kTicksPerSecond % 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld", negative ? "-" : "", hours, minutes, seconds);
  return buf;
}

std::vector<CloudClock> CloudClocksFromEnvironment() {
  const char* setting = std::getenv("PARTYGAME_WORLDTIME_URLS");
  const std::string text = setting ? setting : "";
  // Each refused address is named once for each setting seen.
  static std::string told;
  // Compared with the last text seen, so repeated calls with an unchanged setting stay quiet while
  // a changed one is reported again.
  const bool tell = told != text;
  told = text;
  std::vector<CloudClock> clocks;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t from = text.find_first_not_of(" ,\t", at);
    if (from == std::string::npos) break;
    // The last address has no separator after it; the search then gives npos, which the minimum
    // turns into the end of the text.
    const std::size_t to = std::min(text.find_first_of(" ,\t", from), text.size());
    const std::string u = text.substr(from, to - from);
    at = to;
    // The HTTP client's own rule: https, or http to a loopback host; no user name or password.
    if (const std::string why = engine::Http::CheckUrl(u); !why.empty()) {
      if (tell)
        engine::log().error("PARTYGAME_WORLDTIME_URLS: \"" + engine::RedactAddress(u) +
                            "\" is not an https address (http only on this machine) without a user part (" + why +
                            "); it is left out");
      continue;
    }
    // Numbered by the addresses kept, not by their place in the setting: if the second of three is
    // refused, the third becomes "world time 2".
    clocks.push_back(CloudClock{"world time " + std::to_string(clocks.size() + 1), u, CloudClock{}.timeFormat});
  }
  return clocks;
}

}  // namespace game
