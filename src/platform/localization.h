// Keyed texts per language.
//
// The tables hold one text per key and language, loaded from code or from a CSV text whose first
// row is "KEY,<language>,<language>..." and whose other rows are a key and its texts (fields may
// be quoted, with "" for a quote inside). The known languages are those of the data, in the data's
// order. The current language lives in the preference "Language" ("English" when absent).
// Setting another language stores it and tells every listener and every enabled keyed label;
// setting the current one again changes nothing. A key without a text in the current language
// falls back to the English text, then to the key itself (logged once per key). All texts are
// UTF-8.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_widget.h"

namespace engine {

class Localization final : public Service {
 public:
  static constexpr const char* kPreferenceKey = "Language";
  static constexpr const char* kDefaultLanguage = "English";

  explicit Localization(Engine& engine);

  // Adds (or replaces) the texts of one language.
  void addLanguage(std::string_view language, const std::map<std::string, std::string>& texts);
  // Loads CSV text as above, adding its languages; false (logged, with the row) on a malformed
  // row, the rows before it kept.
  bool loadCsv(std::string_view csv);
  void clear();

  const std::vector<std::string>& knownLanguages() const { return languages_; }
  std::string language() const;
  // Stores and announces a new language; the same language again changes nothing. A language
  // the data does not hold is still stored (its keys fall back to English), with a log line.
  void setLanguage(std::string_view language);

  // The text of a key in the current language (see the fallbacks above).
  std::string get(std::string_view key) const;
  bool has(std::string_view key) const;
  bool hasText(std::string_view language, std::string_view key) const;

  // Told after every change of language; returns an id for removeListener.
  int addListener(std::function<void()> fn);
  void removeListener(int id);

  // Keyed labels register while enabled.
  void enroll(Component& label);
  void withdraw(Component& label);

 private:
  void announce();
  Engine& engine_;
  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts_;  // language -> key -> text
  mutable std::unordered_map<std::string, bool> reportedMissing_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListener_ = 1;
  std::vector<ObjectId> labels_;
};

Localization& localization();
// The text of `key` in the current language.
std::string Localize(std::string_view key);

// A label whose text comes from a key: fetched each time it is enabled and at every change of
// language. Needs a Label on the same object.
class LocalizedLabel final : public Component {
  ENGINE_COMPONENT(LocalizedLabel)
 public:
  std::string key;
  void setKey(std::string k);
  void refresh();
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Describer<LocalizedLabel>& d) { d.field("key", &LocalizedLabel::key); }
};

}  // namespace engine
