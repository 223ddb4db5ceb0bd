#include "platform/localization.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(LocalizedLabel);
ENGINE_DEFAULT_SERVICE(Localization, 220);

Localization& localization() { return need(Engine::current().service<Localization>(), "localisation"); }

std::string Localize(std::string_view key) { return localization().get(key); }

Localization::Localization(Engine& engine) : engine_(engine) {}

namespace {
std::string CheckedUtf8(std::string_view s, Log& log, std::string_view where) {
  if (Utf8Valid(s)) return std::string(s);
  log.error("localisation: " + std::string(where) + " is not valid UTF-8: broken bytes replaced");
  return Utf8Sanitize(s);
}

// Splits CSV text into rows of fields. Returns false at a quote that is never closed.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::size_t& badLine) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, fieldStarted = false;
  std::size_t line = 1, rowLine = 1;
  auto endRow = [&] {
    row.push_back(std::move(field));
    field.clear();
    bool blank = row.size() == 1 && row[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row.clear();
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
    } else if (c == '\r') {
      // dropped: lines may end in CR LF
    } else if (c == '\n') {
      endRow();
      rowLine = ++line;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) {
    badLine = rowLine;
    return false;
  }
  if (fieldStarted || !field.empty() || !row.empty()) endRow();
  return true;
}
}  // namespace

void Localization::addLanguage(std::string_view language, const std::map<std::string, std::string>& texts) {
  const std::string name = CheckedUtf8(language, engine_.log(), "a language name");
  if (name.empty()) {
    engine_.log().error("localisation: a language without a name is refused");
    return;
  }
  if (std::find(languages_.begin(), languages_.end(), name) == languages_.end()) languages_.push_back(name);
  auto& table = texts_[name];
  for (const auto& [k, v] : texts) table[k] = CheckedUtf8(v, engine_.log(), "the text of \"" + k + "\"");
}

bool Localization::loadCsv(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  std::size_t badLine = 0;
  const bool closed = ParseCsv(csv, rows, badLine);
  if (rows.empty()) {
    engine_.log().error("localisation: the CSV text has no header row");
    return false;
  }
  const std::vector<std::string>& header = rows.front();
  std::vector<std::string> langs;
  for (std::size_t i = 1; i < header.size(); ++i) {
    std::string name = CheckedUtf8(header[i], engine_.log(), "a language name");
    if (name.empty() || std::find(langs.begin(), langs.end(), name) != langs.end()) {
      engine_.log().error("localisation: the header names a language twice or leaves one empty (column " +
                          std::to_string(i + 1) + ")");
      return false;
    }
    langs.push_back(std::move(name));
  }
  if (langs.empty()) {
    engine_.log().error("localisation: the header row names no language");
    return false;
  }
  for (const std::string& l : langs)
    if (std::find(languages_.begin(), languages_.end(), l) == languages_.end()) languages_.push_back(l);
  bool ok = closed;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row.empty() || row[0].empty()) {
      engine_.log().error("localisation: row " + std::to_string(r + 1) + " has no key; skipped");
      ok = false;
      continue;
    }
    if (row.size() > langs.size() + 1) {
      engine_.log().error("localisation: row " + std::to_string(r + 1) + " (\"" + row[0] + "\") has more texts than languages; the extra ones are ignored");
      ok = false;
    }
    const std::string key = CheckedUtf8(row[0], engine_.log(), "a key");
    for (std::size_t i = 1; i < row.size() && i <= langs.size(); ++i)
      if (!row[i].empty()) texts_[langs[i - 1]][key] = CheckedUtf8(row[i], engine_.log(), "the text of \"" + key + "\"");
  }
  if (!closed)
    engine_.log().error("localisation: a quoted field opened on line " + std::to_string(badLine) +
                        " is never closed; the rows from there on are dropped");
  return ok;
}

void Localization::clear() {
  languages_.clear();
  texts_.clear();
  reportedMissing_.clear();
}

std::string Localization::language() const {
  std::string l = engine_.prefs().getString(kPreferenceKey, kDefaultLanguage);
  return l.empty() ? std::string(kDefaultLanguage) : l;
}

void Localization::setLanguage(std::string_view wanted) {
  const std::string name = CheckedUtf8(wanted, engine_.log(), "a language name");
  if (name.empty()) {
    engine_.log().error("localisation: an empty language name is refused");
    return;
  }
  if (name == language()) return;
  if (!languages_.empty() && std::find(languages_.begin(), languages_.end(), name) == languages_.end())
    engine_.log().info("localisation: no texts for \"" + name + "\"; its keys show the English texts");
  engine_.prefs().setString(kPreferenceKey, name);
  announce();
}

bool Localization::hasText(std::string_view language, std::string_view key) const {
  auto t = texts_.find(std::string(language));
  return t != texts_.end() && t->second.count(std::string(key)) != 0;
}

bool Localization::has(std::string_view key) const { return hasText(language(), key) || hasText(kDefaultLanguage, key); }

std::string Localization::get(std::string_view key) const {
  const std::string k(key);
  const std::string lang = language();
  for (const std::string& l : {lang, std::string(kDefaultLanguage)}) {
    auto t = texts_.find(l);
    if (t == texts_.end()) continue;
    auto it = t->second.find(k);
    if (it != t->second.end()) return it->second;
  }
  if (!reportedMissing_[k]) {
    reportedMissing_[k] = true;
    engine_.log().error("localisation: no text for the key \"" + k + "\" in " + lang);
  }
  return k;
}

int Localization::addListener(std::function<void()> fn) {
  if (!fn) return 0;
  listeners_.emplace_back(nextListener_, std::move(fn));
  return nextListener_++;
}

void Localization::removeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
                   listeners_.end());
}

void Localization::enroll(Component& label) {
  if (std::find(labels_.begin(), labels_.end(), label.id()) == labels_.end()) labels_.push_back(label.id());
}

void Localization::withdraw(Component& label) {
  labels_.erase(std::remove(labels_.begin(), labels_.end(), label.id()), labels_.end());
}

void Localization::announce() {
  const std::vector<ObjectId> labels = labels_;
  for (ObjectId id : labels)
    if (auto* l = dynamic_cast<LocalizedLabel*>(Object::resolve(id)))
      if (l->isActiveAndEnabled()) engine_.world().safeCall(*l, "language change", [l] { l->refresh(); });
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners) {
    try {
      fn();
    } catch (const std::exception& e) {
      engine_.log().error(std::string("a language-change listener stopped: ") + e.what());
    } catch (...) {
      engine_.log().error("a language-change listener stopped by an unknown error");
    }
  }
}

// ---- LocalizedLabel ----

void LocalizedLabel::setKey(std::string k) {
  key = std::move(k);
  if (isActiveAndEnabled()) refresh();
}

void LocalizedLabel::refresh() {
  if (key.empty()) return;
  Label* l = GetComponent<Label>();
  if (!l) {
    log().error(describe() + " has no label to write its text to");
    return;
  }
  l->setText(localization().get(key));
}

void LocalizedLabel::OnEnable() {
  localization().enroll(*this);
  refresh();
}

void LocalizedLabel::OnDisable() {
  if (Engine::exists())
    if (auto* loc = Engine::current().service<Localization>()) loc->withdraw(*this);
}

}  // namespace engine
