// Calendar date-times and the device's clock.
//
// DateTime is a point in time counted in ticks of 100 ns from 0001-01-01 00:00:00 on the clock of
// its zone, with the zone's offset from UTC in minutes. Spans are plain tick counts
// (kTicksPerSecond). Arithmetic keeps the offset; differences of two date-times compare them on
// the UTC line.
//
// The round-trip text form is "yyyy-MM-ddTHH:mm:ss.fffffff" followed by the offset "+hh:mm" or
// "-hh:mm" ("Z" for UTC reads as +00:00): FormatRoundTrip writes it, ParseRoundTrip reads it back
// (and also accepts fewer than seven decimals or none).
//
// DeviceNow() is the device's local time. Tests (and tools) can pin it with SetDeviceNowForTests;
// passing nullopt returns to the real clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

struct DateTime {
  std::int64_t ticks = 0;     // local clock of the zone, from 0001-01-01 00:00
  int offsetMinutes = 0;      // the zone's offset from UTC

  // From calendar fields (month 1..12, day 1..31); nullopt for a date that does not exist.
  static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, std::int64_t subTicks = 0, int offsetMinutes = 0);
  static DateTime MinValue() { return {}; }

  // Ticks on the UTC line.
  std::int64_t utcTicks() const { return ticks - static_cast<std::int64_t>(offsetMinutes) * kTicksPerMinute; }
  DateTime plusTicks(std::int64_t span) const { return {ticks + span, offsetMinutes}; }
  DateTime plusSeconds(double seconds) const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;

  bool operator==(const DateTime&) const = default;
};

// a - b in ticks, on the UTC line.
inline std::int64_t Difference(const DateTime& a, const DateTime& b) { return a.utcTicks() - b.utcTicks(); }

std::string FormatRoundTrip(const DateTime& t);
std::optional<DateTime> ParseRoundTrip(std::string_view text);

DateTime DeviceNow();
void SetDeviceNowForTests(std::optional<DateTime> pinned);

}  // namespace engine
