#include "platform/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log.h"
#include "platform/math.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";
// The table as SQLite records it in sqlite_schema, compared after Normalize().
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// A lock held by another process is waited for this long before a flush gives up (and retries on
// the next one).
constexpr int kBusyTimeoutMs = 100;
// Longest key plus value accepted: far beyond any preference, far below SQLite's own limits.
constexpr std::size_t kMaxEntryBytes = std::size_t{16} << 20;

// Lower case, white space only where it separates two words, no identifier quotes: two spellings of
// one table compare equal, and "keyTEXT" stays different from "key TEXT".
std::string Normalize(std::string_view sql) {
  auto separator = [](char c) { return c == '(' || c == ')' || c == ','; };
  std::string out;
  out.reserve(sql.size());
  bool space = false;
  for (char c : sql) {
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '`' || c == '[' || c == ']') continue;
    if (std::isspace(u)) {
      space = true;
      continue;
    }
    if (space && !out.empty() && !separator(out.back()) && !separator(c)) out.push_back(' ');
    space = false;
    out.push_back(static_cast<char>(std::tolower(u)));
  }
  return out;
}

// A key or value as it appears in a log line: quoted, control bytes shown as '?', cut short when
// long.
std::string Quote(std::string_view text) {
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

std::optional<Preferences::Kind> KindFromName(std::string_view name) {
  if (name == "int") return Preferences::Kind::Int;
  if (name == "float") return Preferences::Kind::Float;
  if (name == "string") return Preferences::Kind::String;
  return std::nullopt;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int col) {
  const unsigned char* text = sqlite3_column_text(stmt, col);
  int bytes = sqlite3_column_bytes(stmt, col);
  if (!text || bytes <= 0) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)};
}

// Prepared statement owned for one query.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// Runs `sql`, handing each row to `row` until it returns false; returns SQLITE_OK or the error.
template <typename RowFn>
int Query(sqlite3* db, const char* sql, RowFn&& row) {
  Statement st(db, sql);
  if (st.prepareResult() != SQLITE_OK) return st.prepareResult();
  for (;;) {
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) return SQLITE_OK;
    if (rc != SQLITE_ROW) return rc;
    if (!row(st.get())) return SQLITE_OK;
  }
}

int Exec(sqlite3* db, const char* sql) {
  return Query(db, sql, [](sqlite3_stmt*) { return true; });
}

bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Why a failed call makes the file unusable, for the log line.
std::string Describe(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (rc & 0xff) {
    case SQLITE_NOTADB: return "is not a SQLite database";
    case SQLITE_CORRUPT: return "is corrupt (" + msg + ")";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked by another process (" + msg + ")";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_AUTH: return "cannot be read (" + msg + ")";
    default: return "cannot be used (" + msg + ")";
  }
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

bool IdenticalBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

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
  if (db_ && dirty()) flush();
  closeDb();
}

// ---- in-memory reads and writes ----

const Preferences::Entry* Preferences::findLive(std::string_view key) const {
  auto it = map_.find(key);
  if (it == map_.end() || !it->second.present) return nullptr;
  return &it->second;
}

Preferences::Entry& Preferences::slot(std::string_view key, Node*& node) {
  auto it = map_.find(key);
  if (it == map_.end()) it = map_.emplace(std::string(key), Entry{}).first;
  node = &*it;
  return it->second;
}

void Preferences::markPending(Node& node) {
  if (node.second.pending) return;
  node.second.pending = true;
  pending_.push_back(&node);
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t def) const {
  const Entry* e = findLive(key);
  return e && e->kind == Kind::Int ? e->i : def;
}

float Preferences::getFloat(std::string_view key, float def) const {
  const Entry* e = findLive(key);
  return e && e->kind == Kind::Float ? e->f : def;
}

std::string Preferences::getString(std::string_view key, std::string_view def) const {
  return std::string(getStringView(key, def));
}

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
  if (key.size() > kMaxEntryBytes) {
    log_.error("prefs: key of " + std::to_string(key.size()) + " bytes is too long; not stored");
    return;
  }
  Node* node = nullptr;
  Entry& e = slot(key, node);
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
  map_.clear();
  pending_.clear();
  live_ = 0;
}

void Preferences::forEach(
    const std::function<void(std::string_view key, Kind kind, std::string_view valueText)>& fn) const {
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

void Preferences::resetMemory() {
  map_.clear();
  pending_.clear();
  live_ = 0;
  clearPending_ = false;
  failing_ = false;
  failedFlushes_ = 0;
  memoryOnlyLogged_ = false;
}

// ---- the file ----

bool Preferences::open(const std::string& path) {
  if (db_) {
    if (dirty() && !flush())
      log_.error("prefs: closing " + path_ + " with changes that could not be saved");
    closeDb();
  }
  resetMemory();
  path_ = path;
  if (path.empty()) {
    log_.error("prefs: no file path given; working in memory only, changes will not be saved");
    return false;
  }

  const fs::path file(path);
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      log_.error("prefs: cannot create the folder " + file.parent_path().string() + " for " + path + " (" +
                 ec.message() + "); working in memory only, changes will not be saved");
      return false;
    }
  }

  bool movedAside = false;
  std::string reason;
  if (Exists(file)) {
    Map loaded;
    OpenResult result = openExisting(path, reason, loaded);
    if (result == OpenResult::Ok) {
      map_ = std::move(loaded);
      live_ = map_.size();
      log_.info("prefs: loaded " + std::to_string(live_) + " keys from " + path);
      return true;
    }
    closeDb();
    if (result == OpenResult::InUse) {
      log_.error("prefs: " + path + " " + reason + "; working in memory only, changes will not be saved");
      return false;
    }
    std::string movedTo;
    if (!moveAside(path, movedTo)) {
      log_.error("prefs: " + path + " " + reason +
                 ", and it could not be moved aside; working in memory only, changes will not be saved");
      return false;
    }
    log_.error("prefs: " + path + " " + reason + "; moved it to " + movedTo + " and starting empty");
    movedAside = true;
  } else if (Exists(path + "-wal") || Exists(path + "-shm")) {
    // A log without its database belongs to no file we could open; keep it, out of the way.
    std::string movedTo;
    if (!moveAside(path, movedTo)) {
      log_.error("prefs: " + path + " is missing but its -wal/-shm files could not be moved aside; "
                 "working in memory only, changes will not be saved");
      return false;
    }
    log_.error("prefs: " + path + " is missing but its -wal/-shm files were there; moved them to " + movedTo +
               "-wal/-shm and starting empty");
    movedAside = true;
  }

  if (!createFresh(path, reason)) {
    closeDb();
    log_.error("prefs: cannot create " + path + " (" + reason + "); working in memory only, changes will not be saved");
    return false;
  }
  return !movedAside;
}

Preferences::OpenResult Preferences::openExisting(const std::string& path, std::string& reason, Map& loaded) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return IsBusy(rc) ? OpenResult::InUse : OpenResult::Bad;
  }
  // Until the file has passed every check, closing it must not write to it: a bad file is moved
  // aside exactly as it was found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "cannot be written (read-only)";
    return OpenResult::Bad;
  }
  auto failed = [&](int code) {
    reason = Describe(db_, code);
    return IsBusy(code) ? OpenResult::InUse : OpenResult::Bad;
  };

  std::string encoding;
  rc = Query(db_, "PRAGMA encoding", [&](sqlite3_stmt* st) {
    encoding = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (encoding != "UTF-8") {
    reason = "holds another schema (text encoding " + encoding + ")";
    return OpenResult::Bad;
  }

  std::string check;
  rc = Query(db_, "PRAGMA quick_check(1)", [&](sqlite3_stmt* st) {
    check = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    reason = "is corrupt (quick_check: " + check.substr(0, 200) + ")";
    return OpenResult::Bad;
  }

  // Only our table (and the index of its primary key) may be there.
  bool hasTable = false;
  std::string unexpected;
  rc = Query(db_, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* st) {
    std::string type(ColumnText(st, 0)), name = Normalize(ColumnText(st, 1));
    if (type == "table" && name == "prefs") {
      if (Normalize(ColumnText(st, 2)) == Normalize(kTableSql)) {
        hasTable = true;
        return true;
      }
      unexpected = "table 'prefs' made as " + Quote(ColumnText(st, 2));
      return false;
    }
    if (type == "index" && name == "sqlite_autoindex_prefs_1" && sqlite3_column_type(st, 2) == SQLITE_NULL)
      return true;
    unexpected = type + " " + Quote(ColumnText(st, 1));
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (!unexpected.empty()) {
    reason = "holds another schema (" + unexpected + ")";
    return OpenResult::Bad;
  }

  if (hasTable) {
    // quick_check does not compare the table with its key index, and every upsert and delete goes
    // through that index: a key missing from it would be deleted in vain or stored twice. The
    // table is small, so the full check of it costs little.
    check.clear();
    rc = Query(db_, "PRAGMA integrity_check(prefs)", [&](sqlite3_stmt* st) {
      check = ColumnText(st, 0);
      return false;
    });
    if (rc != SQLITE_OK) return failed(rc);
    if (check != "ok") {
      reason = "is corrupt (integrity_check: " + check.substr(0, 200) + ")";
      return OpenResult::Bad;
    }

    std::string badRow;
    rc = Query(db_, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* st) {
      if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
        badRow = "a key that is not text";
        return false;
      }
      std::string key(ColumnText(st, 0));
      auto bad = [&](const std::string& why) {
        badRow = "key " + Quote(key) + ": " + why;
        return false;
      };
      std::optional<Kind> kind;
      if (sqlite3_column_type(st, 1) == SQLITE_TEXT) kind = KindFromName(ColumnText(st, 1));
      if (!kind) return bad("unknown kind " + Quote(ColumnText(st, 1)));
      Entry e;
      e.kind = *kind;
      e.present = true;
      e.inFile = true;
      int type = sqlite3_column_type(st, 2);
      switch (*kind) {
        case Kind::Int: {
          if (type != SQLITE_INTEGER) return bad("int value that is not an integer");
          sqlite3_int64 v = sqlite3_column_int64(st, 2);
          if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return bad("int value " + std::to_string(v) + " out of range");
          e.i = static_cast<std::int32_t>(v);
          break;
        }
        case Kind::Float: {
          if (type != SQLITE_FLOAT) return bad("float value that is not a real number");
          double v = sqlite3_column_double(st, 2);
          if (std::isnan(v) || (std::isfinite(v) && std::fabs(v) > FLT_MAX))
            return bad("float value out of range");
          e.f = static_cast<float>(v);
          break;
        }
        case Kind::String: {
          if (type != SQLITE_TEXT) return bad("string value that is not text");
          e.s = ColumnText(st, 2);
          break;
        }
      }
      if (!loaded.emplace(std::move(key), std::move(e)).second) return bad("the key is there twice");
      return true;
    });
    if (rc != SQLITE_OK) return failed(rc);
    if (!badRow.empty()) {
      reason = "has a row that does not fit (" + badRow + ")";
      return OpenResult::Bad;
    }
  }

  if (!configure(reason)) return IsBusy(sqlite3_errcode(db_)) ? OpenResult::InUse : OpenResult::Bad;
  return OpenResult::Ok;
}

bool Preferences::createFresh(const std::string& path, std::string& reason) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return configure(reason);
}

bool Preferences::configure(std::string& reason) {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  auto fail = [&](const char* what) {
    reason = std::string(what) + ": " + sqlite3_errmsg(db_);
    return false;
  };
  std::string mode;
  int rc = Query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
    mode = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return fail("cannot set the journal mode");
  // WAL: a commit is one append to the log, durable across process kills without a sync per
  // commit. Without WAL, the rollback journal with full syncs keeps the same guarantee.
  bool wal = mode == "wal";
  if (!wal) log_.info("prefs: " + path_ + " cannot use WAL (journal mode " + mode + "); using full syncs");
  if (Exec(db_, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL") != SQLITE_OK)
    return fail("cannot set synchronous");
  if (Exec(db_, kCreateTable) != SQLITE_OK) return fail("cannot create the table");

  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {{&begin_, "BEGIN IMMEDIATE"},
                    {&commit_, "COMMIT"},
                    {&rollback_, "ROLLBACK"},
                    {&upsert_, kUpsertSql},
                    {&delete_, "DELETE FROM prefs WHERE key = ?1"},
                    {&clear_, "DELETE FROM prefs"}};
  for (auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK)
      return fail("cannot prepare statements");
  }
  return true;
}

bool Preferences::moveAside(const std::string& path, std::string& movedTo) {
  const std::string base = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  for (int n = 1; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
    if (n > 10000) return false;
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  if (Exists(path)) {
    fs::rename(path, target, ec);
    if (ec) {
      log_.error("prefs: cannot rename " + path + " to " + target + " (" + ec.message() + ")");
      return false;
    }
  }
  movedTo = target;
  bool ok = true;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, ec);
    if (ec) {
      // Left in place, an old log would be replayed into the fresh file.
      log_.error("prefs: cannot rename " + path + suffix + " to " + target + suffix + " (" + ec.message() + ")");
      ok = false;
    }
  }
  return ok;
}

void Preferences::closeDb() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &clear_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) {
    if (sqlite3_close(db_) != SQLITE_OK) log_.error("prefs: closing " + path_ + " failed: " + sqlite3_errmsg(db_));
    db_ = nullptr;
  }
}

bool Preferences::flush() {
  if (!dirty()) return true;
  if (!db_) {
    if (!memoryOnlyLogged_) {
      log_.error("prefs: no file is open" + (path_.empty() ? std::string() : " for " + path_) +
                 "; changes stay in memory and will not be saved");
      memoryOnlyLogged_ = true;
    }
    return false;
  }
  if (!flushToDb()) return false;
  if (failing_)
    log_.info("prefs: saved to " + path_ + " again after " + std::to_string(failedFlushes_) + " failed flushes");
  failing_ = false;
  failedFlushes_ = 0;
  return true;
}

bool Preferences::flushToDb() {
  bool work = clearPending_;
  for (const Node* node : pending_) work = work || node->second.present || node->second.inFile;

  if (work) {
    auto run = [](sqlite3_stmt* stmt) {
      int rc = sqlite3_step(stmt);
      sqlite3_reset(stmt);
      return rc == SQLITE_DONE;
    };
    bool ok = run(begin_);
    if (ok && clearPending_) ok = run(clear_);
    for (std::size_t n = 0; ok && n < pending_.size(); ++n) {
      const std::string& key = pending_[n]->first;
      const Entry& e = pending_[n]->second;
      if (e.present) {
        std::string_view kind = KindName(e.kind);
        ok = sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
             sqlite3_bind_text(upsert_, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC) == SQLITE_OK;
        if (ok) {
          int rc = SQLITE_OK;
          switch (e.kind) {
            case Kind::Int: rc = sqlite3_bind_int(upsert_, 3, e.i); break;
            case Kind::Float: rc = sqlite3_bind_double(upsert_, 3, static_cast<double>(e.f)); break;
            case Kind::String:
              rc = sqlite3_bind_text64(upsert_, 3, e.s.data(), e.s.size(), SQLITE_STATIC, SQLITE_UTF8);
              break;
          }
          ok = rc == SQLITE_OK && run(upsert_);
        }
      } else if (e.inFile) {
        ok = sqlite3_bind_text64(delete_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK &&
             run(delete_);
      }
    }
    if (ok) ok = run(commit_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_clear_bindings(delete_);
    if (!ok) {
      std::string msg = sqlite3_errmsg(db_);
      if (!sqlite3_get_autocommit(db_)) run(rollback_);
      ++failedFlushes_;
      if (!failing_) {
        log_.error("prefs: cannot save to " + path_ + " (" + msg +
                   "); the changes are kept for the next flush (further failures are not logged until one "
                   "succeeds)");
        failing_ = true;
      }
      return false;
    }
  }

  for (Node* node : pending_) {
    Entry& e = node->second;
    e.pending = false;
    if (e.present) {
      e.inFile = true;
    } else {
      auto it = map_.find(std::string_view(node->first));
      if (it != map_.end()) map_.erase(it);
    }
  }
  pending_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace engine
