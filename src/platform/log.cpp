#include "platform/log.h"

#include <algorithm>
#include <ostream>

namespace engine {

std::string RedactAddress(std::string_view url) {
  // The authority runs from after "//" (or the start) to the path, the query or the fragment; its
  // user part ends at its last "@".
  const std::size_t scheme = url.find("://");
  const std::size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t to = std::min(url.find_first_of("/?#", from), url.size());
  const std::size_t at = url.substr(from, to - from).rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, from)) + "***" + std::string(url.substr(from + at));
}

void Log::info(std::string_view text) { add(Level::Info, text); }
void Log::warning(std::string_view text) { add(Level::Warning, text); }
void Log::error(std::string_view text) { add(Level::Error, text); }

void Log::add(Level level, std::string_view text) {
  if (level == Level::Error) ++errors_;
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  const bool urgent = level != Level::Info;
  std::ostream* out = urgent && errorEcho_ ? errorEcho_ : echo_;
  if (!out) return;
  // The info lines before a warning or an error are written before it, wherever each goes.
  if (urgent && echo_ && echo_ != out) echo_->flush();
  *out << (level == Level::Error ? "[error] " : level == Level::Warning ? "[warning] " : "[info] ") << text << '\n';
  if (urgent) out->flush();
}

void Log::flush() {
  if (echo_) echo_->flush();
  if (errorEcho_) errorEcho_->flush();
}

bool Log::contains(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.text.find(part) != std::string::npos) return true;
  return false;
}

bool Log::containsError(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.level == Level::Error && l.text.find(part) != std::string::npos) return true;
  return false;
}

bool Log::containsWarning(std::string_view part) const {
  for (const auto& l : lines_)
    if (l.level == Level::Warning && l.text.find(part) != std::string::npos) return true;
  return false;
}

void Log::clear() {
  lines_.clear();
  errors_ = 0;
}

}  // namespace engine
