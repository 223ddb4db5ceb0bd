#include "platform/log.h"

#include <ostream>

namespace engine {

void Log::info(std::string_view text) { add(Level::Info, text); }
void Log::error(std::string_view text) { add(Level::Error, text); }

void Log::add(Level level, std::string_view text) {
  if (level == Level::Error) ++errors_;
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back({level, std::string(text)});
  std::ostream* out = level == Level::Error && errorEcho_ ? errorEcho_ : echo_;
  if (!out) return;
  // The info lines before an error are written before it, wherever each goes.
  if (level == Level::Error && echo_ && echo_ != out) echo_->flush();
  *out << (level == Level::Error ? "[error] " : "[info] ") << text << '\n';
  if (level == Level::Error) out->flush();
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

void Log::clear() {
  lines_.clear();
  errors_ = 0;
}

}  // namespace engine
