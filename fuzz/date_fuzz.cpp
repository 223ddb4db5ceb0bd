// Feeds arbitrary bytes to the reader of stored date-times (the round-trip form the reward
// components keep in the preferences, which a store file from anywhere may hold). Whatever the
// bytes, nothing may crash, and a text that reads gives a date that writes and reads back the same.
//
// Seeds live in fuzz/corpus/date/: texts of the round-trip form, with and without decimals, "Z" and
// offsets, and some that are not dates.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<engine::DateTime> date = engine::ParseRoundTrip(text);
  if (!date) return 0;
  const std::string written = engine::FormatRoundTrip(*date);
  if (engine::ParseRoundTrip(written) != date) {
    std::fprintf(stderr, "date_fuzz: \"%s\" does not read back\n", written.c_str());
    std::abort();
  }
  // Arithmetic on a date read from outside stays defined.
  (void)date->plusSeconds(86400.5).year();
  (void)engine::Difference(*date, engine::DateTime::MinValue());
  return 0;
}
