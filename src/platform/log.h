// The engine's log: info, warning and error lines, kept in memory for tests and echoed to a stream.
#pragma once

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// An address as a log line may show it: the user part of its authority ("user:password@" in
// "https://user:password@host/") becomes "***@"; the rest is kept. Every line that names an
// address names it through this.
std::string RedactAddress(std::string_view url);

class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  // Lines kept in memory; older ones are dropped past this many.
  static constexpr std::size_t kKeptLines = 10000;

  void info(std::string_view text);
  // Something went wrong and was handled (a retry, a fallback): worth a look, not an error.
  void warning(std::string_view text);
  void error(std::string_view text);

  // Where lines are echoed as they come ("[info] ...", "[warning] ...", "[error] ..."); nullptr
  // echoes nothing. Warning and error lines go to `errors` when it is given. Info lines wait in the
  // stream's buffer; a warning or error line is written at once, after the info lines before it,
  // and flush() (the engine calls it when it shuts down) writes what waits.
  void setEcho(std::ostream* out, std::ostream* errors = nullptr) {
    echo_ = out;
    errorEcho_ = errors;
  }

  void flush();

  const std::deque<Line>& lines() const { return lines_; }
  // True when some kept line of the level (any level when omitted) contains `part`.
  bool contains(std::string_view part) const;
  bool containsError(std::string_view part) const;
  bool containsWarning(std::string_view part) const;
  std::size_t errorCount() const { return errors_; }
  void clear();

 private:
  void add(Level level, std::string_view text);
  std::deque<Line> lines_;
  std::size_t errors_ = 0;
  std::ostream* echo_ = nullptr;
  std::ostream* errorEcho_ = nullptr;
};

}  // namespace engine
