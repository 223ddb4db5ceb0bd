/*
 * Turns a locale into an English language name through one fixed table, and keeps requests for
 * links, quitting and vibration as state that callers read back. None of these requests acts on
 * the platform here: each is stored, and links and quitting are also logged.
 */
#include "platform/application.h"

#include <algorithm>
#include <cctype>

#include "platform/log.h"

namespace engine {

namespace {
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"en", "English"}, {"tr", "Turkish"},  {"de", "German"},    {"fr", "French"},   {"es", "Spanish"},
    {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ar", "Arabic"},   {"ja", "Japanese"},
    {"ko", "Korean"},  {"zh", "Chinese"},  {"nl", "Dutch"},     {"pl", "Polish"},   {"id", "Indonesian"},
    {"hi", "Hindi"},   {"th", "Thai"},     {"vi", "Vietnamese"}, {"sv", "Swedish"}, {"uk", "Ukrainian"},
};
}  // namespace

const std::vector<std::string>& Application::SystemLanguages() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& row : kLanguages) out.emplace_back(row.second);
    out.emplace_back("ChineseSimplified");
    out.emplace_back("ChineseTraditional");
    return out;
  }();
  return names;
}

std::string Application::LanguageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // The whole leading run of letters must match: "zh_CN" stops at '_' and gives "Chinese", while
  // "C" matches no row and falls through to English.
  for (const auto& [c, name] : kLanguages)
    if (code == c) return name;
  return "English";
}

void Application::openURL(const std::string& url) {
  links_.push_back(url);
  // The stored link keeps the full address; only the log line goes through RedactAddress.
  log_.info("open link: " + RedactAddress(url));
}

void Application::quit() {
  quit_ = true;
  log_.info("quit asked for");
}

void Application::vibrate(int milliseconds) {
  // A negative duration is still recorded, as 0.
  vibrations_.push_back(std::max(0, milliseconds));
}

}  // namespace engine
