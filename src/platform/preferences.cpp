// The in-memory half of the preferences store: reads, writes and what is pending for the file.
// The SQLite file behind it is in preferences_file.cpp.
#include "platform/preferences.h"

#include <algorithm>
#include <bit>

#include "platform/log.h"
#include "platform/math.h"

namespace engine {

namespace {

// Longest key plus value accepted: far beyond any preference, far below SQLite's own limits.
constexpr std::size_t kMaxEntryBytes = std::size_t{16} << 20;

// Unlike ==, this tells 0.0 from -0.0, so a change of sign alone is stored.
bool IdenticalBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

template <std::size_t N>
std::size_t RecentIndex(std::string_view key) {
  // Hashes the address and length of the key, not its text, which makes a repeated lookup with the
  // same buffer cheap.
  const auto at = reinterpret_cast<std::uintptr_t>(key.data());
  return ((at >> 3) ^ (at >> 11) ^ key.size()) % N;
}

}  // namespace

// Makes a key fit for one log line: control characters become question marks, and of 150 bytes the
// first 100 are shown, followed by dots.
std::string Preferences::Quote(std::string_view text) {
  constexpr std::size_t kShown = 100;
  std::string out = "'";
  for (char c : text.substr(0, kShown)) {
    auto u = static_cast<unsigned char>(c);
    out.push_back(u < 0x20 || u == 0x7f ? '?' : c);
  }
  if (text.size() > kShown) out += "...";
  out += "'";
  return out;
}

std::string_view Preferences::KindName(Kind kind) {
  switch (kind) {
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::String: return "string";
  }
  return "int";
}

Preferences::Preferences(Log& log) : log_(log) { pending_.reserve(64); }

Preferences::~Preferences() {
  // Flushing comes before closing, since unsaved changes still have to reach the file.
  if (dirty()) flushAtQuit();
  closeDb();
}

// ---- in-memory reads and writes ----

std::optional<const Preferences::Node*> Preferences::recent(std::string_view key) const {
  // There are three answers: nullopt when nothing is known, a null pointer when the key is known
  // to be missing, or its node.
  const Recent& r = recent_[RecentIndex<kRecent>(key)];
  // A matching address is only a hint. The caller may have put another key into the same buffer,
  // so the text is compared as well.
  if (!r.data || r.data != key.data()) return std::nullopt;
  if (r.node) {
    if (r.node->first == key) return r.node;
  } else if (r.absent == key) {
    return nullptr;
  }
  return std::nullopt;
}

// A missing key has no node to compare with later, so its text is copied into the note.
void Preferences::remember(std::string_view key, const Node* node) const {
  if (!key.data()) return;
  Recent& r = recent_[RecentIndex<kRecent>(key)];
  r.data = key.data();
  r.node = node;
  if (node)
    r.absent.clear();
  else
    r.absent.assign(key);
}

// A new entry can make a note of absence false. Notes of nodes are kept, which relies on entries
// keeping their address while others are added.
void Preferences::forgetAbsent() {
  for (Recent& r : recent_)
    if (r.data && !r.node) r = {};
}

// An entry whose present flag is off was deleted and counts as missing, though it stays in the
// map.
const Preferences::Entry* Preferences::findLive(std::string_view key) const {
  if (const auto known = recent(key)) return *known && (*known)->second.present ? &(*known)->second : nullptr;
  auto it = map_.find(key);
  if (it == map_.end()) {
    remember(key, nullptr);
    return nullptr;
  }
  remember(key, &*it);
  return it->second.present ? &it->second : nullptr;
}

// Finds or creates the entry for a setter. It may come back not present, and the setter must then
// set the flag and raise live_.
Preferences::Entry& Preferences::slot(std::string_view key, Node*& node) {
  // The map is this store's own: a note of one of its entries may be written through.
  if (const auto known = recent(key); known && *known) {
    node = const_cast<Node*>(*known);
    return node->second;
  }
  auto it = map_.find(key);
  if (it == map_.end()) {
    it = map_.emplace(std::string(key), Entry{}).first;
    forgetAbsent();
  }
  node = &*it;
  remember(key, node);
  return it->second;
}

void Preferences::markPending(Node& node) {
  // The flag keeps a node in the list once, however often its value changes before a flush.
  if (node.second.pending) return;
  node.second.pending = true;
  pending_.push_back(&node);
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t def) const {
  const Entry* e = findLive(key);
  // There is no conversion between kinds: a key stored as the float 3 gives def here.
  return e && e->kind == Kind::Int ? e->i : def;
}

float Preferences::getFloat(std::string_view key, float def) const {
  const Entry* e = findLive(key);
  return e && e->kind == Kind::Float ? e->f : def;
}

std::string Preferences::getString(std::string_view key, std::string_view def) const {
  return std::string(getStringView(key, def));
}

// The view points into the entry or at the caller's default, so it must not be kept across a
// change of that key; getString returns a copy.
std::string_view Preferences::getStringView(std::string_view key, std::string_view def) const {
  const Entry* e = findLive(key);
  return e && e->kind == Kind::String ? std::string_view(e->s) : def;
}

bool Preferences::hasKey(std::string_view key) const { return findLive(key) != nullptr; }

std::optional<Preferences::Kind> Preferences::kindOf(std::string_view key) const {
  const Entry* e = findLive(key);
  if (!e) return std::nullopt;
  return e->kind;
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
  // The length is checked before slot runs, so a refused key leaves no empty entry behind.
  if (key.size() > kMaxEntryBytes) {
    log_.error("prefs: key of " + std::to_string(key.size()) + " bytes is too long; not stored");
    return;
  }
  Node* node = nullptr;
  Entry& e = slot(key, node);
  // Storing the same value again does not mark the entry, which saves a needless write.
  if (e.present && e.kind == Kind::Int && e.i == value) return;
  if (!e.present) {
    e.present = true;
    ++live_;
  }
  e.kind = Kind::Int;
  e.i = value;
  e.s.clear();
  markPending(*node);
}

void Preferences::setFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    log_.error("prefs: cannot store NaN under key " + Quote(key) + "; the key is left as it was");
    return;
  }
  if (key.size() > kMaxEntryBytes) {
    log_.error("prefs: key of " + std::to_string(key.size()) + " bytes is too long; not stored");
    return;
  }
  Node* node = nullptr;
  Entry& e = slot(key, node);
  if (e.present && e.kind == Kind::Float && IdenticalBits(e.f, value)) return;
  if (!e.present) {
    e.present = true;
    ++live_;
  }
  e.kind = Kind::Float;
  e.f = value;
  e.s.clear();
  markPending(*node);
}

void Preferences::setString(std::string_view key, std::string_view value) {
  // Subtracting instead of adding the two sizes cannot overflow, as the first test has already
  // bounded the key.
  if (key.size() > kMaxEntryBytes || value.size() > kMaxEntryBytes - key.size()) {
    log_.error("prefs: key " + Quote(key) + " with a value of " + std::to_string(value.size()) +
               " bytes is too long; not stored");
    return;
  }
  Node* node = nullptr;
  Entry& e = slot(key, node);
  if (e.present && e.kind == Kind::String && e.s == value) return;
  if (!e.present) {
    e.present = true;
    ++live_;
  }
  e.kind = Kind::String;
  e.s.assign(value);
  markPending(*node);
}

// The entry stays in the map as not present and pending, so that the delete can still reach the
// file. An unknown key is looked up without creating an entry.
void Preferences::deleteKey(std::string_view key) {
  auto it = map_.find(key);
  if (it == map_.end() || !it->second.present) return;
  Entry& e = it->second;
  e.present = false;
  e.s.clear();
  --live_;
  markPending(*it);
}

void Preferences::deleteAll() {
  // Every row of the file has an entry in the map (deleted ones until their delete is written), so
  // an empty map means an empty table.
  if (!map_.empty()) clearPending_ = true;
  // The recent notes and the pending list hold pointers into the map, so the notes go before it is
  // cleared and the list straight after.
  forgetRecent();
  map_.clear();
  pending_.clear();
  live_ = 0;
}

void Preferences::forEach(
    const std::function<void(std::string_view key, Kind kind, std::string_view valueText)>& fn) const {
  // Entries are visited in key order. The callback must not call deleteAll, which would free nodes
  // still to be visited, nor keep valueText, whose buffer is reused for the next entry.
  std::vector<const Node*> nodes;
  nodes.reserve(live_);
  for (const auto& node : map_)
    if (node.second.present) nodes.push_back(&node);
  std::sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) { return a->first < b->first; });
  std::string text;
  for (const Node* node : nodes) {
    const Entry& e = node->second;
    switch (e.kind) {
      case Kind::Int: text = std::to_string(e.i); break;
      case Kind::Float: text = FormatFloat(e.f); break;
      case Kind::String: text = e.s; break;
    }
    fn(node->first, e.kind, text);
  }
}

// A key that was added and deleted again before reaching the file is left out, because nothing of
// it would be lost.
Preferences::Unsaved Preferences::unsaved() const {
  Unsaved u;
  u.everyKey = clearPending_;
  u.keys.reserve(pending_.size());
  for (const Node* node : pending_)
    if (node->second.present || node->second.inFile) u.keys.push_back(node->first);
  std::sort(u.keys.begin(), u.keys.end());
  u.savedFlushes = savedFlushes_;
  u.why = lastFailure_;
  return u;
}

// Forgets everything in memory, pending changes included. Unlike deleteAll it also drops
// clearPending_, so it does not ask for the file's rows to be removed.
void Preferences::resetMemory() {
  forgetRecent();
  map_.clear();
  pending_.clear();
  live_ = 0;
  clearPending_ = false;
  failing_ = false;
  failedFlushes_ = 0;
  memoryOnlyLogged_ = false;
  waiting_ = false;
  retryIn_ = 0;
  readWithoutLog_ = false;
  savedFlushes_ = 0;
  lastFailure_.clear();
  quitDeadline_.reset();
}

}  // namespace engine
