// Feeds arbitrary bytes to the reward clock's reading of a world-time service's reply: the JSON
// object and the date it holds, read in the services' default format; and, with the input's first
// line as the format and the rest as the text, the format reader itself. Whatever the bytes,
// nothing may crash or throw, and every date read is a real date that the round-trip form writes
// and reads back the same.
//
// Seeds live in fuzz/corpus/worldtime/: replies with `datetime` or `currentDateTime`, good and bad,
// and format lines followed by a text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "progression/reward_clock.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "worldtime_fuzz: %s: %.*s\n", what, static_cast<int>(text.size() > 200 ? 200 : text.size()),
               text.data());
  std::abort();
}

void Check(const std::optional<engine::DateTime>& date, std::string_view text) {
  if (!date) return;
  if (date->month() < 1 || date->month() > 12 || date->day() < 1 || date->day() > 31 || date->hour() > 23 ||
      date->minute() > 59 || date->second() > 59)
    Fail("a date that is no date", text);
  const std::string again = engine::FormatRoundTrip(*date);
  if (engine::ParseRoundTrip(again) != date) Fail("a date that does not read back", again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string format = game::CloudClock{}.timeFormat;
  if (const std::optional<game::CloudClockResult> reply = game::ReadCloudClockResult(text)) {
    Check(game::ParseWithFormat(reply->currentDateTime, format), reply->currentDateTime);
    Check(game::ParseWithFormat(reply->datetime, format), reply->datetime);
  }
  if (const std::size_t line = text.find('\n'); line != std::string_view::npos)
    Check(game::ParseWithFormat(text.substr(line + 1), text.substr(0, line)), text);
  return 0;
}
