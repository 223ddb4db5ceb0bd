/*
 * Converts between calendar fields, tick counts and round-trip text, and reads the device's clock.
 * Ticks count local wall-clock time from 0001-01-01, with the UTC offset kept beside them and not
 * subtracted. Both directions go through day numbers relative to 1970-01-01, shifted by
 * kEpochDays. Parsing checks only the text's layout and leaves most range checks to FromFields.
 */
#include "platform/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (the civil-from-days algorithm's inverse).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the end of its year and does not shift
  // the months before it.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March span 153 days, so the formula gives the days before each month: 0 for
  // March, 31 for April, 61 for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 2024-03-01, era is 5 and doe
  // 8766, giving 730485 + 8766 - 719468 = 19783.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t y;
  unsigned m, d;
};

constexpr Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days first keeps the last day of a cycle in its own year: doe 146096
  // becomes 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  return {y + (m <= 2), m, d};
}

constexpr std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);  // 0001-01-01 from 1970-01-01

Civil CivilOf(std::int64_t ticks) {
  std::int64_t days = ticks / kTicksPerDay;
  // Division truncates toward zero, so a negative remainder needs one day less: tick -1 lies on
  // the day before 0001-01-01. TimeOfDay makes the matching correction.
  if (ticks % kTicksPerDay < 0) --days;
  return CivilFromDays(days + kEpochDays);
}

std::int64_t TimeOfDay(std::int64_t ticks) {
  std::int64_t t = ticks % kTicksPerDay;
  return t < 0 ? t + kTicksPerDay : t;
}

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  // Callers may ask past the end of the text; it fails here before a character is read.
  if (at + n > s.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

std::optional<DateTime>& Pinned() {
  static std::optional<DateTime> pinned;
  return pinned;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t subTicks, int offsetMinutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59 || subTicks < 0 || subTicks >= kTicksPerSecond ||
      offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60)
    return std::nullopt;
  // A day past the month's end comes back as another day: 31 April returns as 1 May. Comparing the
  // day alone is enough to catch this.
  const Civil back = CivilFromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
  if (back.d != static_cast<unsigned>(day)) return std::nullopt;  // 31 April and the like
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
  DateTime t;
  t.ticks = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond + subTicks;
  t.offsetMinutes = offsetMinutes;
  return t;
}

DateTime DateTime::plusSeconds(double seconds) const {
  // llround has no usable result for NaN or infinity, so the time is returned unchanged.
  if (!std::isfinite(seconds)) return *this;
  return plusTicks(static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond))));
}

int DateTime::year() const { return static_cast<int>(CivilOf(ticks).y); }
int DateTime::month() const { return static_cast<int>(CivilOf(ticks).m); }
int DateTime::day() const { return static_cast<int>(CivilOf(ticks).d); }
int DateTime::hour() const { return static_cast<int>(TimeOfDay(ticks) / kTicksPerHour); }
int DateTime::minute() const { return static_cast<int>(TimeOfDay(ticks) / kTicksPerMinute % 60); }
int DateTime::second() const { return static_cast<int>(TimeOfDay(ticks) / kTicksPerSecond % 60); }

std::string FormatRoundTrip(const DateTime& t) {
  const Civil c = CivilOf(t.ticks);
  const std::int64_t tod = TimeOfDay(t.ticks);
  // The sign is printed on its own, since an offset of -30 minutes has 0 hours and would lose it;
  // -90 prints as -01:30.
  const int off = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d", static_cast<long long>(c.y),
                c.m, c.d, static_cast<long long>(tod / kTicksPerHour), static_cast<long long>(tod / kTicksPerMinute % 60),
                static_cast<long long>(tod / kTicksPerSecond % 60), static_cast<long long>(tod % kTicksPerSecond),
                t.offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
  return buf;
}

std::optional<DateTime> ParseRoundTrip(std::string_view s) {
  int y, mo, d, h, mi, se;
  // The length check must stay ahead of s[4]; it covers each fixed position up to 18.
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
      s[16] != ':' || !Digits(s, 17, 2, se))
    return std::nullopt;
  std::size_t at = 19;
  std::int64_t sub = 0;
  if (at < s.size() && s[at] == '.') {
    ++at;
    int n = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
      // Digits beyond the seventh are dropped, not rounded.
      if (n < 7) sub = sub * 10 + (s[at] - '0');
      ++n;
      ++at;
    }
    if (n == 0) return std::nullopt;
    // Pads a short fraction to seven digits, so .5 becomes 5000000.
    for (int k = n; k < 7; ++k) sub *= 10;
  }
  // Text with no zone suffix gets offset 0, the same as Z.
  int offset = 0;
  if (at < s.size() && s[at] == 'Z') {
    ++at;
  } else if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    int oh, om;
    if (!Digits(s, at + 1, 2, oh) || at + 3 >= s.size() || s[at + 3] != ':' || !Digits(s, at + 4, 2, om) || om > 59)
      return std::nullopt;
    // The sign covers the minutes too. An offset such as +14:30 passes here and is refused by
    // FromFields.
    offset = (s[at] == '-' ? -1 : 1) * (oh * 60 + om);
    at += 6;
  }
  if (at != s.size()) return std::nullopt;
  return DateTime::FromFields(y, mo, d, h, mi, se, sub, offset);
}

DateTime DeviceNow() {
  if (Pinned()) return *Pinned();
  const auto now = std::chrono::system_clock::now();
  const std::int64_t unixTicks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
          now.time_since_epoch())
          .count();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff is in seconds east of UTC and includes any daylight saving in force at that moment.
  const int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  DateTime t;
  t.offsetMinutes = offsetMinutes;
  // kEpochDays is negative (-719162), so subtracting it moves the count's start back from 1970 to
  // year 1; adding the offset then turns UTC into local time.
  t.ticks = unixTicks - kEpochDays * kTicksPerDay + static_cast<std::int64_t>(offsetMinutes) * kTicksPerMinute;
  return t;
}

// A pinned time stands still until it is replaced; an empty value brings back the system clock.
void SetDeviceNowForTests(std::optional<DateTime> pinned) { Pinned() = pinned; }

}  // namespace engine
