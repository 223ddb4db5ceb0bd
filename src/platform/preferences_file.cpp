// The preferences store's SQLite file: opening and checking it, moving a bad one aside, waiting
// out one that cannot be written now, and the flush in one transaction. The in-memory half is in
// preferences.cpp.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log.h"
#include "platform/preferences.h"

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

// SQLite's word that the file itself is bad, as opposed to the disk, the permissions or a lock.
bool SaysBad(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Why a failed call makes the file unusable, for the log line.
std::string Describe(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (rc & 0xff) {
    case SQLITE_NOTADB: return "is not a SQLite database";
    case SQLITE_CORRUPT: return "is corrupt (" + msg + ")";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "is locked by another process (" + msg + ")";
    case SQLITE_FULL: return "cannot be written: the disk is full (" + msg + ")";
    case SQLITE_READONLY: return "cannot be written (" + msg + ")";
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

// A connection that only looks: it never writes to the file, not even when it closes.
void LookOnly(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// Whether a second, read-only look agrees that the file is bad: an error code alone may come from
// a failing disk rather than from the file.
bool CheckAgrees(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  bool bad = SaysBad(rc);
  if (rc == SQLITE_OK) {
    LookOnly(db);
    std::string check;
    rc = Query(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* st) {
      check = ColumnText(st, 0);
      return false;
    });
    bad = rc == SQLITE_OK ? check != "ok" : SaysBad(rc);
  }
  sqlite3_close(db);
  return bad;
}

// Milliseconds left until `deadline`, 0 once it has passed.
int MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, std::numeric_limits<int>::max()));
}

// True when `path` has a write-ahead log that may hold saves its main file does not.
bool HasLog(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path + "-wal", ec);
  return !ec && size > 0;
}

// A folder of our own in the temporary folder, removed with everything in it when this goes.
class TempFolder {
 public:
  TempFolder() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "partygame-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// `path` as a SQLite file URI with the given query.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      uri += hex;
    } else {
      uri.push_back(c);
    }
  }
  return uri + "?" + query;
}

}  // namespace

// ---- opening ----

bool Preferences::open(const std::string& path) {
  if (db_ || waiting_ || readWithoutLog_) {
    if (dirty() && !flushAtQuit())
      log_.error("prefs: closing " + path_ + " with changes that could not be saved");
    closeDb();
  }
  resetMemory();
  path_ = path;
  if (path.empty()) {
    log_.error("prefs: no file path given; working in memory only, changes will not be saved");
    return false;
  }
  return openForWriting(kOpenWaitMs, true);
}

bool Preferences::openForWriting(int waitMs, bool atStart) {
  const fs::path file(path_);
  std::string reason;
  bool fresh = false;  // a new file: everything in memory goes into it
  bool moved = false;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    reason = "cannot be made: its folder " + file.parent_path().string() + " cannot be created (" + ec.message() + ")";
  } else if (Exists(file)) {
    Map loaded;
    bool readAny = false;
    Verdict verdict = openExisting(reason, loaded, readAny, waitMs);
    if (verdict == Verdict::Ok) {
      mergeFile(loaded);
      waiting_ = false;
      if (atStart) log_.info("prefs: loaded " + std::to_string(live_) + " keys from " + path_);
      else log_.info("prefs: " + path_ + " can be written again");
      return true;
    }
    closeDb();
    if (verdict == Verdict::Unavailable) {
      if (atStart) {
        const ReadOnly read = readAny ? ReadOnly::Whole : loadReadOnly(loaded);
        if (read != ReadOnly::Nothing) mergeFile(loaded);
        if (read == ReadOnly::WithoutLog) {
          readWithoutLog_ = true;
          waiting_ = false;
          lastFailure_ = "was read without its write-ahead log, whose saves may be newer";
          log_.error("prefs: " + path_ + " " + reason + ", and its last saves, in " + path_ +
                     "-wal, cannot be read now; loaded the " + std::to_string(live_) +
                     " keys of the file without them, which may be older than what was saved last. Nothing of "
                     "this session will be saved to it, so as not to overwrite those saves: its changes are kept "
                     "in memory only");
          return false;
        }
        reason += read == ReadOnly::Whole ? "; loaded its " + std::to_string(live_) + " keys read-only"
                                          : "; nothing could be read from it";
      }
    } else {
      std::string movedTo;
      if (!moveAside(movedTo)) {
        log_.error("prefs: " + path_ + " " + reason +
                   ", and it could not be moved aside; working in memory only, changes will not be saved");
        waiting_ = false;
        lastFailure_ = reason + ", and could not be moved aside";
        return false;
      }
      log_.error("prefs: " + path_ + " " + reason + "; moved it to " + movedTo + " and starting " +
                 (atStart ? "empty" : "a fresh file"));
      fresh = moved = true;
    }
  } else if (Exists(path_ + "-wal") || Exists(path_ + "-shm")) {
    // A log without its database belongs to no file we could open; keep it, out of the way.
    std::string movedTo;
    if (!moveAside(movedTo)) {
      log_.error("prefs: " + path_ + " is missing but its -wal/-shm files could not be moved aside; "
                 "working in memory only, changes will not be saved");
      waiting_ = false;
      lastFailure_ = "is missing, and its -wal/-shm files could not be moved aside";
      return false;
    }
    log_.error("prefs: " + path_ + " is missing but its -wal/-shm files were there; moved them to " + movedTo +
               "-wal/-shm and starting empty");
    fresh = moved = true;
  } else {
    fresh = true;
  }

  if (fresh && !ec) {
    if (createFresh(reason)) {
      // Nothing of memory is in the new file yet.
      for (auto& node : map_) {
        node.second.inFile = false;
        if (node.second.present) markPending(node);
      }
      waiting_ = false;
      return !moved;
    }
    closeDb();
    reason = "cannot be created (" + reason + ")";
  }
  if (!waiting_)
    log_.error("prefs: " + path_ + " " + reason +
               "; the file is left as it is, changes are kept in memory and saving it is retried");
  waiting_ = true;
  lastFailure_ = reason;
  return false;
}

Preferences::Verdict Preferences::ReadAll(sqlite3* db, std::string& reason, Map& loaded, bool& byCode) {
  auto failed = [&](int code) {
    reason = Describe(db, code);
    byCode = true;
    return SaysBad(code) ? Verdict::Condemned : Verdict::Unavailable;
  };

  std::string encoding;
  int rc = Query(db, "PRAGMA encoding", [&](sqlite3_stmt* st) {
    encoding = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (encoding != "UTF-8") {
    reason = "holds another schema (text encoding " + encoding + ")";
    return Verdict::Condemned;
  }

  std::string check;
  rc = Query(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* st) {
    check = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    reason = "is corrupt (quick_check: " + check.substr(0, 200) + ")";
    return Verdict::Condemned;
  }

  // Only our table (and the index of its primary key) may be there.
  bool hasTable = false;
  std::string unexpected;
  rc = Query(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* st) {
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
    return Verdict::Condemned;
  }
  if (!hasTable) return Verdict::Ok;

  // quick_check does not compare the table with its key index, and every upsert and delete goes
  // through that index: a key missing from it would be deleted in vain or stored twice. The
  // table is small, so the full check of it costs little.
  check.clear();
  rc = Query(db, "PRAGMA integrity_check(prefs)", [&](sqlite3_stmt* st) {
    check = ColumnText(st, 0);
    return false;
  });
  if (rc != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    reason = "is corrupt (integrity_check: " + check.substr(0, 200) + ")";
    return Verdict::Condemned;
  }

  std::string badRow;
  rc = Query(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* st) {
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
        if (std::isnan(v) || (std::isfinite(v) && std::fabs(v) > FLT_MAX)) return bad("float value out of range");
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
    return Verdict::Condemned;
  }
  return Verdict::Ok;
}

Preferences::Verdict Preferences::openExisting(std::string& reason, Map& loaded, bool& readAny, int waitMs) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return SaysBad(rc) && CheckAgrees(path_) ? Verdict::Condemned : Verdict::Unavailable;
  }
  // Until the file has passed every check, closing it must not write to it: a bad file is moved
  // aside exactly as it was found.
  LookOnly(db_);
  sqlite3_busy_timeout(db_, waitMs);
  bool byCode = false;
  Verdict verdict = ReadAll(db_, reason, loaded, byCode);
  if (verdict == Verdict::Condemned && byCode && !CheckAgrees(path_)) verdict = Verdict::Unavailable;
  if (verdict != Verdict::Ok) return verdict;
  readAny = true;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "cannot be written (read-only)";
    return Verdict::Unavailable;
  }
  if (!configure(reason)) return Verdict::Unavailable;
  return Verdict::Ok;
}

bool Preferences::ReadRows(const std::string& name, int flags, const char* prepare, Map& loaded) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    LookOnly(db);
    std::string reason;
    bool byCode = false;
    Map rows;
    ok = (!prepare || Exec(db, prepare) == SQLITE_OK) && ReadAll(db, reason, rows, byCode) == Verdict::Ok;
    if (ok) loaded = std::move(rows);
  }
  sqlite3_close(db);
  return ok;
}

bool Preferences::readCopyWithLog(Map& loaded) {
  TempFolder folder;
  if (folder.path().empty()) return false;
  const fs::path copy = folder.path() / "prefs.sqlite3";
  const fs::path log = copy.string() + "-wal";
  std::error_code ec;
  fs::copy_file(path_, copy, ec);
  if (!ec) fs::copy_file(path_ + "-wal", log, ec);
  // The copies take the originals' modes; SQLite opens a file and its log read-write to read the
  // log, so the copies (ours alone, in a folder only we may enter) are made writable by us.
  for (const fs::path& p : {copy, log})
    if (!ec) fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  if (ec) return false;
  // With the exclusive locking mode SQLite keeps the log's index in memory: no -shm file is made.
  return ReadRows(copy.string(), SQLITE_OPEN_READWRITE, "PRAGMA locking_mode=EXCLUSIVE", loaded);
}

Preferences::ReadOnly Preferences::loadReadOnly(Map& loaded) {
  // Read-only first (SQLite reads the -wal file through the -shm file, which it may have to make).
  if (ReadRows(path_, SQLITE_OPEN_READONLY, nullptr, loaded)) return ReadOnly::Whole;
  // Then the file and its log from a copy, where the log can be read.
  const bool log = HasLog(path_);
  if (log && readCopyWithLog(loaded)) return ReadOnly::Whole;
  // Last, as an immutable file, which needs neither locks nor the -shm file, at the price of not
  // seeing what only the -wal file holds.
  if (ReadRows(FileUri(path_, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr, loaded))
    return log ? ReadOnly::WithoutLog : ReadOnly::Whole;
  return ReadOnly::Nothing;
}

void Preferences::mergeFile(Map& loaded) {
  forgetRecent();
  if (map_.empty() && !clearPending_) {
    map_ = std::move(loaded);
    live_ = map_.size();
    return;
  }
  if (clearPending_) {
    // Everything the file holds goes with the pending clear.
    for (auto& node : map_) node.second.inFile = false;
    return;
  }
  // The file stands for every key this session has not changed; the session's changes go on top.
  for (auto it = map_.begin(); it != map_.end();) {
    Entry& e = it->second;
    auto found = loaded.find(std::string_view(it->first));
    e.inFile = found != loaded.end();
    if (e.pending) {
      if (found != loaded.end()) loaded.erase(found);
      ++it;
      continue;
    }
    if (found == loaded.end()) {
      if (e.present) --live_;
      it = map_.erase(it);
      continue;
    }
    if (!e.present) ++live_;
    e = std::move(found->second);
    loaded.erase(found);
    ++it;
  }
  for (auto& node : loaded) {
    map_.emplace(node.first, std::move(node.second));
    ++live_;
  }
}

bool Preferences::createFresh(std::string& reason) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_busy_timeout(db_, kOpenWaitMs);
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

bool Preferences::moveAside(std::string& movedTo) {
  const std::string base = path_ + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string target = base;
  for (int n = 1; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
    if (n > 10000) return false;
    target = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  if (Exists(path_)) {
    fs::rename(path_, target, ec);
    if (ec) {
      log_.error("prefs: cannot rename " + path_ + " to " + target + " (" + ec.message() + ")");
      return false;
    }
  }
  movedTo = target;
  bool ok = true;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!Exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) {
      // Left in place, an old log would be replayed into the fresh file.
      log_.error("prefs: cannot rename " + path_ + suffix + " to " + target + suffix + " (" + ec.message() + ")");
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

// ---- saving ----

bool Preferences::flush(int waitMs) {
  return flushBy(Clock::now() + std::chrono::milliseconds(std::max(waitMs, 0)), waitMs > 0);
}

bool Preferences::flushAtQuit() {
  if (!quitDeadline_) quitDeadline_ = Clock::now() + std::chrono::milliseconds(kQuitWaitMs);
  return flushBy(*quitDeadline_, true);
}

bool Preferences::flushBy(Clock::time_point deadline, bool waits) {
  if (!dirty()) return true;
  if (!db_ && waiting_ && (waits || --retryIn_ <= 0)) {
    retryIn_ = kRetryEvery;
    openForWriting(MsLeft(deadline), false);
  }
  if (!db_) {
    if (waiting_) ++failedFlushes_;
    if (!readWithoutLog_ && lastFailure_.empty()) lastFailure_ = "cannot be opened";
    // A store read without its log said why when it opened.
    if (!memoryOnlyLogged_ && !readWithoutLog_) {
      if (waiting_)
        log_.error("prefs: cannot save to " + path_ + " yet; the changes are kept in memory and saving is retried");
      else
        log_.error("prefs: no file is open" + (path_.empty() ? std::string() : " for " + path_) +
                   "; changes stay in memory and will not be saved");
    }
    memoryOnlyLogged_ = true;
    return false;
  }
  sqlite3_busy_timeout(db_, MsLeft(deadline));
  if (!flushToDb()) return false;
  if (failing_ || memoryOnlyLogged_)
    log_.info("prefs: saved to " + path_ + " again after " + std::to_string(failedFlushes_) + " failed flushes");
  failing_ = false;
  memoryOnlyLogged_ = false;
  failedFlushes_ = 0;
  lastFailure_.clear();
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
      const int rc = sqlite3_extended_errcode(db_);
      lastFailure_ = (rc & 0xff) == SQLITE_IOERR ? "could not be written (" + msg + ")" : Describe(db_, rc);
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
      if (it != map_.end()) {
        forgetRecent();
        map_.erase(it);
      }
    }
  }
  pending_.clear();
  clearPending_ = false;
  if (work) ++savedFlushes_;
  return true;
}

}  // namespace engine
