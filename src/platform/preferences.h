// The engine's persistent key-value store: ints, floats and strings by key, read and written in
// memory, saved to a SQLite file in one transaction per flush.
//
// Reads and writes never touch the disk. The engine calls flush() at the end of every frame that
// changed something, and on pause and quit; flush() writes only what changed since the last one.
//
// The file holds one table, prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL), with
// kind 'int' (value INTEGER), 'float' (value REAL, the float widened to double) or 'string'
// (value TEXT). It runs in WAL mode with synchronous=NORMAL: a commit is complete once it is in
// the write-ahead log, so a process killed at any moment keeps every completed flush and never
// leaves a half-written file; only a power cut may roll back the last few flushes (never corrupt
// the file). If WAL cannot be used the file stays in rollback-journal mode with synchronous=FULL.
//
// What the store does when the file cannot be used as it is:
//   - Not a database or corrupt (SQLite says so and its own check of the file agrees: PRAGMA
//     quick_check, or the check of the table against its key index), holding anything but the
//     table above, or a single row that does not fit it: the file is never deleted. It is renamed
//     to "<file>.bad-<unix time>" (with "-<n>" added if that name is taken), together with its
//     -wal and -shm files, an error is logged, and the store starts empty in a fresh file. One bad
//     row condemns the whole file: this store never writes such a row, so the file was written by
//     something else and none of it is trusted.
//   - Anything else (an I/O error, a full disk, no permission, a read-only file or file system, a
//     lock held by another process): the file stays where it is and as it is. What can be read is
//     loaded (read-only if need be), changes are kept in memory, and the store tries again to open
//     the file for writing at later flushes (every kRetryEvery-th one) and at quit. This is logged
//     once; a later success is logged too.
//   - The last saves of a process that was killed may still be only in the -wal file. When the
//     file cannot be opened for writing and SQLite cannot read that log in place (the -shm file is
//     missing and cannot be made: a read-only folder, a full disk), the file and its log are read
//     from a copy in the temporary folder. If even that fails, the main file is read alone, which
//     may be older than the last saves: then nothing of this session is ever written to the file
//     (its changes, made from those older values, would overwrite the newer ones); they are kept
//     in memory only, and this is logged.
// Flushes at the end of a frame never wait for a lock held by another process: they try once and
// keep the changes for the next one. Only the flushes at quit wait: the engine's, the one of the
// destructor and the one of open() before another file, at most kQuitWaitMs for all together.
//
// The store belongs to the thread that runs the engine: reads keep a note of recent look-ups, so
// not even reads may come from another thread at the same time.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

class Preferences {
 public:
  enum class Kind : std::uint8_t { Int, Float, String };
  // "int", "float" or "string": the kind column's values.
  static std::string_view KindName(Kind kind);

  explicit Preferences(Log& log);
  ~Preferences();  // flushes and closes
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Flushes between two attempts to open a file that could not be written.
  static constexpr int kRetryEvery = 30;
  // The longest the flushes at quit wait, together, for a lock held by another process.
  static constexpr int kQuitWaitMs = 2000;
  // The longest open() waits for such a lock.
  static constexpr int kOpenWaitMs = 100;

  // Loads the store from `path` (creating its folder and the file if missing), replacing what is in
  // memory; a store already open is flushed and closed first. Returns false when the file had to be
  // moved aside or cannot be written now (see above); the store then works in memory with what
  // could be read, in a fresh file when the old one was moved aside.
  bool open(const std::string& path);
  // True while changes go to a file (false before open() and while the file cannot be written).
  bool persistent() const { return db_ != nullptr; }
  // True when the file was read without its write-ahead log: this session saves nothing to it.
  bool readWithoutLog() const { return readWithoutLog_; }
  const std::string& path() const { return path_; }

  // Absent keys, and keys holding another kind, read as the default.
  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
  float getFloat(std::string_view key, float def = 0.0f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;
  // The stored string without a copy; valid until the store next changes.
  std::string_view getStringView(std::string_view key, std::string_view def = {}) const;

  // Setting a key of another kind replaces its kind. A set that leaves the value as it was (same
  // kind, same bits) marks nothing dirty. A NaN float cannot be stored in the file: setFloat with
  // NaN logs an error and changes nothing.
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  std::optional<Kind> kindOf(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the changes since the last successful flush in one transaction; nothing to write means
  // no transaction and no I/O (and returns true). A lock held by another process is waited for at
  // most `waitMs` (0: not at all). On failure logs an error (once per run of failures), keeps the
  // changes for the next flush and returns false; while the file cannot be written, returns false
  // for any change (and tries to open it again now and then, see above).
  bool flush(int waitMs = 0);
  bool save() { return flush(); }
  // The flush at quit: a lock held by another process is waited for, at most kQuitWaitMs from the
  // first call of this store's quit, however often it is called (the engine's shutdown, then the
  // destructor after the scene's teardown).
  bool flushAtQuit();

  // What this session could not save, for the program's last word.
  struct Unsaved {
    std::vector<std::string> keys;  // the keys changed since the last save (deleted ones too), sorted
    bool everyKey = false;          // a delete of every key is among them
    std::size_t savedFlushes = 0;   // flushes of this session that wrote to the file
    std::string why;                // why the last save failed, after the file's path: "is locked ..."
  };
  Unsaved unsaved() const;

  // True when some change has not been written yet.
  bool dirty() const { return clearPending_ || !pending_.empty(); }
  std::size_t size() const { return live_; }

  // Every key in key order with its kind and its value as text (floats in shortest round-trip
  // form), for debug dumps.
  void forEach(const std::function<void(std::string_view key, Kind kind, std::string_view valueText)>& fn) const;

 private:
  struct Entry {
    Kind kind = Kind::Int;
    bool present = false;  // false: deleted, kept until the delete is written
    bool pending = false;  // listed in pending_
    bool inFile = false;   // the file held a row for this key at the last flush
    std::int32_t i = 0;
    float f = 0.0f;
    std::string s;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  using Node = Map::value_type;

  const Entry* findLive(std::string_view key) const;
  Entry& slot(std::string_view key, Node*& node);

  // Recent look-ups, by the address of the caller's key text: most keys are literals or kept
  // strings asked every frame, and this spares hashing them. A note answers only when its entry's
  // own key (or, for a key found absent, the text noted) equals the text asked, so a reused or
  // rewritten address just misses. The notes are dropped whenever an entry leaves the map, and
  // the notes of absent keys whenever one comes in.
  struct Recent {
    const char* data = nullptr;  // nullptr: no note
    const Node* node = nullptr;  // nullptr: the key was absent
    std::string absent;          // the text of the absent key
  };
  static constexpr std::size_t kRecent = 64;
  // The note of `key`: its entry, or nullptr for a key noted absent; nullopt without a note.
  std::optional<const Node*> recent(std::string_view key) const;
  void remember(std::string_view key, const Node* node) const;
  void forgetRecent() { recent_.fill({}); }
  void forgetAbsent();
  void markPending(Node& node);
  void resetMemory();

  static std::string Quote(std::string_view text);

  // How a look at an existing file ended: usable, condemned (moved aside), or not usable now.
  enum class Verdict { Ok, Condemned, Unavailable };
  // What a read of a file that cannot be written gave: all of it, the main file without the last
  // saves in its log, or nothing.
  enum class ReadOnly { Whole, WithoutLog, Nothing };
  using Clock = std::chrono::steady_clock;
  // Runs every check of the file on `db` and reads its rows into `loaded`. `byCode` tells that a
  // condemning verdict rests on an error code of SQLite alone, which a second look must confirm.
  static Verdict ReadAll(sqlite3* db, std::string& reason, Map& loaded, bool& byCode);
  Verdict openExisting(std::string& reason, Map& loaded, bool& readAny, int waitMs);
  // Every row of the file SQLite opens as `name`, `prepare` run first when given.
  static bool ReadRows(const std::string& name, int flags, const char* prepare, Map& loaded);
  ReadOnly loadReadOnly(Map& loaded);
  bool readCopyWithLog(Map& loaded);
  bool createFresh(std::string& reason);
  bool configure(std::string& reason);
  bool moveAside(std::string& movedTo);
  bool openForWriting(int waitMs, bool atStart);
  void mergeFile(Map& loaded);
  void closeDb();
  bool flushBy(Clock::time_point deadline, bool waits);
  bool flushToDb();

  Log& log_;
  std::string path_;
  Map map_;
  std::vector<Node*> pending_;  // entries changed since the last flush (node pointers are stable)
  mutable std::array<Recent, kRecent> recent_{};
  std::size_t live_ = 0;        // present entries
  bool clearPending_ = false;   // deleteAll() not yet written

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  bool failing_ = false;           // the last flush failed (its error was logged)
  std::size_t failedFlushes_ = 0;  // failed flushes since the last success
  bool memoryOnlyLogged_ = false;
  bool waiting_ = false;  // the file is kept but cannot be written now: opening it is retried
  int retryIn_ = 0;       // flushes until the next retry
  bool readWithoutLog_ = false;  // never written this session (see above)
  std::size_t savedFlushes_ = 0;
  std::string lastFailure_;  // why the last flush failed
  std::optional<Clock::time_point> quitDeadline_;
};

}  // namespace engine
