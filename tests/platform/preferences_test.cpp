/*
 * Tests a key-value store that keeps ints, floats and strings in memory and saves them to a SQLite
 * file on a flush. A typical test opens a store on a path in a fresh temporary folder, changes
 * keys and flushes or destroys it, then opens another store or a plain connection on the same path
 * to see what reached the disk. Failures come from a wrapping SQLite VFS, locks of a second
 * connection, file size limits, permissions and forked children that are killed or report by exit
 * code. Block scopes matter: leaving one flushes and closes the store in it.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

using engine::Log;
using engine::Preferences;
using Kind = engine::Preferences::Kind;
namespace fs = std::filesystem;

namespace {

// Gives an empty string for a missing file as well as for an empty one, so an empty result does
// not prove that the file is there.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The folder has to exist, since a stream does not make it; tests that
// write before any store was opened create it first.
void WriteBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Comparing bit patterns tells -0.0 (0x80000000) from 0.0 (0), which == on floats does not.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A plain SQLite connection, to build files by hand and to look at what the store wrote.
class RawDb {
 public:
  // Creates the file if it is missing. A failure marks the test as failed but does not stop it;
  // SQLite usually hands out a handle even then, and the destructor closes it.
  explicit RawDb(const fs::path& p) {
    if (sqlite3_open(p.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << p;
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // Runs several statements separated by semicolons and stops at the first error, whose code it
  // returns. A transaction begun here stays open between calls, which is how tests hold a lock on
  // the store's file.
  int exec(const std::string& sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    return rc;
  }
  // The first column of every row, as text ("<null>" for NULL).
  std::vector<std::string> column(const std::string& sql) {
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot prepare " << sql << ": " << sqlite3_errmsg(db_);
      return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      // The text is asked for before its length, because turning a number into text can change the
      // byte count. The length keeps NUL bytes inside the value.
      auto* text = sqlite3_column_text(st, 0);
      out.push_back(text ? std::string(reinterpret_cast<const char*>(text),
                                       static_cast<std::size_t>(sqlite3_column_bytes(st, 0)))
                         : "<null>");
    }
    // An unfinished statement would keep its read transaction open and make sqlite3_close refuse.
    sqlite3_finalize(st);
    return out;
  }
  std::string one(const std::string& sql) {
    auto rows = column(sql);
    return rows.empty() ? "<no row>" : rows.front();
  }
  sqlite3* get() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// A SQLite VFS over the default one that makes the store's file read-only, fails opening or
// reading it with an I/O error, or cannot make its -shm file (as in a read-only folder), while it is
// installed (as the default). With a scope, only files whose names start with it are touched.
class FaultVfs {
 public:
  // ReadOnly and FailOpen act when a main database file is opened; FailRead and NoShm are looked
  // up at each call, so they also act on files that are already open.
  enum class Mode { None, ReadOnly, FailOpen, FailRead, NoShm };
  // Has to be built before the store opens its file, as SQLite picks the VFS at open time. Mode
  // and scope are static because SQLite calls plain functions that get no pointer to this object,
  // so one instance at a time can be in use.
  explicit FaultVfs(Mode mode, std::string scope = {}) {
    mode_ = mode;
    scope_ = std::move(scope);
    // Looked up before registering: afterwards the default would be this VFS, and Open would call
    // itself without end.
    base_ = sqlite3_vfs_find(nullptr);
    // The copy keeps the default's other entry points, such as deleting a file or testing that it
    // exists.
    vfs_ = *base_;
    vfs_.zName = "fault";
    // SQLite allocates this many bytes for each open file, which has to hold our File and the
    // default VFS's own structure after it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Connections opened through this VFS keep a pointer to it, so they have to be closed first; the
  // tests declare the store after the fault to get that order.
  ~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    mode_ = Mode::None;
  }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;
  // Ends the faults but leaves the VFS installed, so open files go on through it. A database
  // already opened read-only stays so until it is opened again.
  void heal() { mode_ = Mode::None; }

 private:
  // Our file, with the default VFS's file right behind it.
  struct File {
    sqlite3_file base;
    sqlite3_io_methods methods;
    // The default VFS's structure starts at the first byte after this one, in the space szOsFile
    // asked for.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* out, int flags, int* outFlags) {
    auto* f = reinterpret_cast<File*>(out);
    // A null method table tells SQLite that there is nothing to close, so it has to be null on
    // each path that fails.
    f->base.pMethods = nullptr;
    const bool inScope = scope_.empty() || (name && std::string_view(name).starts_with(scope_));
    // The log and journal files of a database are opened with other flags, so opening them is left
    // alone.
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0 && inScope;
    if (mainDb && mode_ == Mode::FailOpen) return SQLITE_IOERR;
    if (mainDb && mode_ == Mode::ReadOnly)
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // The changed flags go to the real open, which reports through outFlags what it granted; that
    // is how SQLite learns that the file is read-only.
    int rc = base_->xOpen(base_, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->real()->pMethods) return rc;
    // Starting from the real table keeps its iVersion, by which SQLite knows whether the shared
    // memory and mapping methods exist.
    f->methods = *f->real()->pMethods;
    f->methods.xRead = &Read;
    // Every other call goes straight to the real file.
    Forward(f->methods);
    // After Forward, which sets a plain xShmMap that would otherwise replace this one.
    if (mainDb) f->methods.xShmMap = &ShmMap;
    f->base.pMethods = &f->methods;
    return SQLITE_OK;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }
  static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // The -shm file is the index to the log that connections share; when it cannot be mapped,
    // opening a WAL database for ordinary use fails.
    if (mode_ == Mode::NoShm) return SQLITE_CANTOPEN;
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
  }
  static int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    if (mode_ == Mode::FailRead) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buf, n, at);
  }
  // The real methods cast the file pointer to their own structure, so each call has to pass
  // Real(f) and not our File. Copying the table without this step would make them read our fields
  // as theirs.
  static void Forward(sqlite3_io_methods& m) {
    m.xClose = [](sqlite3_file* f) {
      int rc = Real(f)->pMethods->xClose(Real(f));
      return rc;
    };
    m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
      return Real(f)->pMethods->xWrite(Real(f), b, n, at);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); };
    m.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
    m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
      return Real(f)->pMethods->xFetch(Real(f), at, n, out);
    };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); };
  }
  static inline Mode mode_ = Mode::None;
  static inline std::string scope_;
  static inline sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs vfs_{};
};

// Flushes until the store has tried to open its file again once (it does so every
// kRetryEvery-th flush); true once a flush saved.
bool FlushWithinRetries(Preferences& prefs) {
  // One more flush than the interval, so a try to open the file falls inside the loop wherever the
  // store's count stands.
  for (int i = 0; i <= Preferences::kRetryEvery; ++i)
    if (prefs.flush()) return true;
  return false;
}

// In a child process: writes to files past `bytes` fail, as on a full disk (instead of the signal
// that would end the process). Returns the limit to put back with SetFileSizeLimit.
std::optional<rlim_t> SetFileSizeLimit(rlim_t bytes) {
  // Both the ignored signal and the limit hold for the whole process, hence the child.
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return std::nullopt;
  const rlim_t before = limit.rlim_cur;
  // Only the soft limit is lowered. The hard limit stays, so the same process can raise the soft
  // one again without privileges.
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::nullopt;
  return before;
}

// Gives each test a folder of its own. The store's path lies in a subfolder data that does not
// exist yet, so opening has to make it, and tests that put a file there by hand make it first.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/prefs_test_XXXXXX";
    char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    dir_ = made;
    path_ = (dir_ / "data" / "prefs.sqlite3").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Files moved aside next to the store (the databases, not their -wal/-shm companions).
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path(), ec)) {
      std::string name = entry.path().filename().string();
      bool companion = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.starts_with("prefs.sqlite3.bad-") && !companion) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
  std::string path_;
  // Shared by the stores a test makes with it, so error counts add up over them until
  // log_.clear().
  Log log_;
};

// ---- in memory ----

TEST_F(PreferencesTest, AbsentKeysReadAsDefaults) {
  Preferences prefs(log_);
  EXPECT_EQ(prefs.getInt("missing"), 0);
  EXPECT_EQ(Bits(prefs.getFloat("missing")), Bits(0.0f));
  EXPECT_EQ(prefs.getString("missing"), "");
  EXPECT_EQ(prefs.getInt("missing", -7), -7);
  EXPECT_EQ(prefs.getFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(prefs.getString("missing", "fallback"), "fallback");
  EXPECT_FALSE(prefs.hasKey("missing"));
  EXPECT_FALSE(prefs.kindOf("missing").has_value());
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_FALSE(prefs.dirty());

  // A deleted key is absent again.
  prefs.setInt("gold", 50);
  prefs.deleteKey("gold");
  EXPECT_FALSE(prefs.hasKey("gold"));
  EXPECT_EQ(prefs.getInt("gold", 3), 3);
  EXPECT_EQ(prefs.size(), 0u);
}

TEST_F(PreferencesTest, OtherKindReadsAsDefaultAndSetReplacesKind) {
  Preferences prefs(log_);
  prefs.setInt("k", 5);
  EXPECT_EQ(prefs.getFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(prefs.getString("k", "d"), "d");
  EXPECT_EQ(prefs.getInt("k", 9), 5);

  prefs.setString("k", "text");
  EXPECT_EQ(prefs.kindOf("k"), Kind::String);
  EXPECT_EQ(prefs.getInt("k", 9), 9);
  EXPECT_EQ(prefs.getString("k"), "text");

  prefs.setFloat("k", 0.25f);
  EXPECT_EQ(prefs.kindOf("k"), Kind::Float);
  EXPECT_EQ(prefs.getString("k"), "");
  EXPECT_EQ(prefs.getFloat("k"), 0.25f);
  EXPECT_EQ(prefs.size(), 1u);
}

TEST_F(PreferencesTest, SettingTheStoredValueMarksNothingDirty) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  prefs.setInt("i", 3);
  prefs.setFloat("f", 0.5f);
  prefs.setString("s", "abc");
  ASSERT_TRUE(prefs.flush());
  ASSERT_FALSE(prefs.dirty());

  prefs.setInt("i", 3);
  prefs.setFloat("f", 0.5f);
  prefs.setString("s", "abc");
  prefs.deleteKey("never-there");
  EXPECT_FALSE(prefs.dirty());

  // -0.0 and 0.0 compare equal but are different values to store.
  prefs.setFloat("f", 0.0f);
  // Stores 0.0 first, so that the next set differs in the sign bit alone.
  ASSERT_TRUE(prefs.flush());
  prefs.setFloat("f", -0.0f);
  EXPECT_TRUE(prefs.dirty());

  // The same number under another kind is a change too.
  ASSERT_TRUE(prefs.flush());
  prefs.setFloat("i", 3.0f);
  EXPECT_TRUE(prefs.dirty());
}

TEST_F(PreferencesTest, NaNIsRefusedAndLeavesTheKeyAsItWas) {
  Preferences prefs(log_);
  prefs.setFloat("axis", 0.75f);
  prefs.setFloat("axis", std::numeric_limits<float>::quiet_NaN());
  // A refused value for a new key has to leave no key behind; for a known key the old 0.75 stays.
  prefs.setFloat("fresh", std::nanf(""));
  EXPECT_EQ(prefs.getFloat("axis"), 0.75f);
  EXPECT_FALSE(prefs.hasKey("fresh"));
  EXPECT_TRUE(log_.containsError("NaN"));
  EXPECT_TRUE(log_.containsError("'axis'"));
}

TEST_F(PreferencesTest, KeysAskedAgainAndAgainAnswerWhatIsStoredNow) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  // One buffer rewritten in place with other keys, as the bots build theirs: its text is at the
  // same address every time.
  std::string key;
  // Room for the longest key used here, so assign does not move the text; ask checks that.
  key.reserve(64);
  const char* const at = key.data();
  auto ask = [&](std::string_view text) -> const std::string& {
    key.assign(text);
    EXPECT_EQ(key.data(), at);
    return key;
  };
  prefs.setFloat("joystickBlue_X", 0.25f);
  prefs.setFloat("joystickBlue_Y", -0.5f);
  prefs.setInt("joystickBlue_isPressed", 1);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(prefs.getFloat(ask("joystickBlue_X")), 0.25f) << round;
    EXPECT_EQ(prefs.getFloat(ask("joystickBlue_Y")), -0.5f) << round;
    EXPECT_EQ(prefs.getInt(ask("joystickBlue_isPressed")), 1) << round;
    EXPECT_FALSE(prefs.hasKey(ask("joystickBlue_Z"))) << round;
  }
  prefs.setFloat(ask("joystickBlue_Y"), 0.75f);
  EXPECT_EQ(prefs.getFloat("joystickBlue_X"), 0.25f);
  EXPECT_EQ(prefs.getFloat("joystickBlue_Y"), 0.75f);
  // A key asked while absent, then set from another text: the first text finds it.
  const char* const absent = "isMultiplayer_";
  for (int round = 0; round < 3; ++round) EXPECT_EQ(prefs.getInt(absent, -1), -1) << round;
  // The key is set from a text at another address, so a remembered absence has to give way to the
  // new value.
  prefs.setInt(std::string("isMultiplayer_"), 0);
  EXPECT_EQ(prefs.getInt(absent, -1), 0);
  prefs.setFloat(ask("joystickBlue_Z"), 1.5f);
  EXPECT_TRUE(prefs.hasKey(ask("joystickBlue_Z")));
  EXPECT_EQ(prefs.getFloat(ask("joystickBlue_Z")), 1.5f);

  // More keys than it keeps notes of, each asked from a text of its own, twice round.
  std::vector<std::string> keys;
  for (int i = 0; i < 300; ++i) keys.push_back("key_" + std::to_string(i));
  for (int i = 0; i < 300; ++i) prefs.setInt(keys[static_cast<std::size_t>(i)], i);
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 300; ++i) ASSERT_EQ(prefs.getInt(keys[static_cast<std::size_t>(i)], -1), i) << round;

  // A key deleted and its deletion written (the entry leaves the store), then set again.
  ASSERT_TRUE(prefs.flush());
  // Asked right before the delete, so that anything remembered about the key refers to the entry
  // that the next flush takes out.
  EXPECT_EQ(prefs.getInt(ask("joystickBlue_isPressed"), -1), 1);
  prefs.deleteKey("joystickBlue_isPressed");
  EXPECT_EQ(prefs.getInt(ask("joystickBlue_isPressed"), -1), -1);
  ASSERT_TRUE(prefs.flush());
  EXPECT_FALSE(prefs.hasKey(ask("joystickBlue_isPressed")));
  prefs.setInt("joystickBlue_isPressed", 0);
  EXPECT_EQ(prefs.getInt(ask("joystickBlue_isPressed"), -1), 0);
  ASSERT_TRUE(prefs.flush());

  // Everything deleted, then one key back.
  prefs.deleteAll();
  EXPECT_EQ(prefs.getFloat(ask("joystickBlue_X"), 9.0f), 9.0f);
  EXPECT_EQ(prefs.getInt(keys[7], -1), -1);
  prefs.setInt(keys[7], 70);
  EXPECT_EQ(prefs.getInt(keys[7], -1), 70);
  ASSERT_TRUE(prefs.flush());

  // The file changed by another store, then read again: the reopened store answers from it.
  EXPECT_EQ(prefs.getInt("fromTheFile", -1), -1);
  {
    // prefs has nothing unsaved here, so its reopening writes nothing over the changes of other,
    // which are saved when other is destroyed.
    Preferences other(log_);
    ASSERT_TRUE(other.open(path_));
    other.setInt(keys[7], 71);
    other.setFloat("joystickBlue_X", 0.5f);
    other.setInt("fromTheFile", 5);
  }
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt(keys[7], -1), 71);
  EXPECT_EQ(prefs.getFloat(ask("joystickBlue_X")), 0.5f);
  EXPECT_EQ(prefs.getInt("fromTheFile", -1), 5);
  // keys[7], joystickBlue_X and fromTheFile: deleteAll had taken out the rest.
  EXPECT_EQ(prefs.size(), 3u);
}

TEST_F(PreferencesTest, ForEachListsLiveKeysInOrderWithValueText) {
  Preferences prefs(log_);
  prefs.setString("name", "Blue \"one\"");
  prefs.setFloat("volume", 0.1f);
  // The literal rounds to the negative float nearest zero, about -1.4e-45; -1e-45 is the shortest
  // text that reads back as the same float.
  prefs.setFloat("tiny", -1e-45f);
  prefs.setInt("gold", -50);
  prefs.setInt("gone", 1);
  prefs.deleteKey("gone");
  std::vector<std::string> seen;
  prefs.forEach([&](std::string_view key, Kind kind, std::string_view text) {
    seen.push_back(std::string(key) + "|" + std::string(Preferences::KindName(kind)) + "|" + std::string(text));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"gold|int|-50", "name|string|Blue \"one\"", "tiny|float|-1e-45",
                                            "volume|float|0.1"}));
}

// ---- the file ----

TEST_F(PreferencesTest, ValuesRoundTripThroughReopen) {
  struct Case {
    std::string key;
    Kind kind;
    std::int32_t i = 0;
    float f = 0;
    std::string s = {};
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The NUL case gives its length, or the string would end at the a. The UTF-8 case is split
  // before the e because a hex escape takes in every hex digit that follows.
  const std::vector<Case> cases = {
      {"int zero", Kind::Int, 0},
      {"int min", Kind::Int, std::numeric_limits<std::int32_t>::min()},
      {"int max", Kind::Int, std::numeric_limits<std::int32_t>::max()},
      {"int minus one", Kind::Int, -1},
      {"float 0.1", Kind::Float, 0, 0.1f},
      {"float minus zero", Kind::Float, 0, -0.0f},
      {"float max", Kind::Float, 0, std::numeric_limits<float>::max()},
      {"float lowest", Kind::Float, 0, std::numeric_limits<float>::lowest()},
      {"float denormal", Kind::Float, 0, std::numeric_limits<float>::denorm_min()},
      {"float 2^24+2", Kind::Float, 0, 16777218.0f},
      {"float third", Kind::Float, 0, 1.0f / 3.0f},
      {"float inf", Kind::Float, 0, inf},
      {"float minus inf", Kind::Float, 0, -inf},
      {"string empty", Kind::String, 0, 0, ""},
      {"string utf8", Kind::String, 0, 0, "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\x89"},
      {"string quotes", Kind::String, 0, 0, "it's \"quoted\" `too` \\ ; --"},
      {"string nul byte", Kind::String, 0, 0, std::string("a\0b", 3)},
      {"string raw bytes", Kind::String, 0, 0, "\xFF\xFE\x80 not utf-8"},
      {"string newlines", Kind::String, 0, 0, "line1\nline2\r\n\t"},
      {"string long", Kind::String, 0, 0, std::string(100000, 'x')},
      {"", Kind::String, 0, 0, "the empty key"},
      {"key with 'quote' and \xC3\xA9", Kind::Int, 42},
  };
  const std::string nested = (dir_ / "a" / "b" / "c" / "prefs.sqlite3").string();
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(nested));  // creates the missing folders
    for (const Case& c : cases) {
      if (c.kind == Kind::Int) prefs.setInt(c.key, c.i);
      if (c.kind == Kind::Float) prefs.setFloat(c.key, c.f);
      if (c.kind == Kind::String) prefs.setString(c.key, c.s);
    }
    ASSERT_TRUE(prefs.flush());
  }
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(nested));
  EXPECT_EQ(prefs.size(), cases.size());
  RawDb raw(nested);
  for (const Case& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    ASSERT_EQ(prefs.kindOf(c.key), c.kind);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.get(), "SELECT kind, typeof(value), value FROM prefs WHERE key = ?", -1, &st,
                                 nullptr),
              SQLITE_OK);
    // The key outlives the statement, so SQLite need not copy it. Passing the length binds the
    // empty key as empty text.
    sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    switch (c.kind) {
      case Kind::Int:
        EXPECT_EQ(prefs.getInt(c.key), c.i);
        EXPECT_EQ(kind, "int");
        EXPECT_EQ(type, "integer");
        EXPECT_EQ(sqlite3_column_int64(st, 2), c.i);
        break;
      // Widening a float to a double is exact, so narrowing it on reading gives back the same
      // bits: 0.1f is stored as about 0.10000000149, not as 0.1.
      case Kind::Float:
        EXPECT_EQ(Bits(prefs.getFloat(c.key)), Bits(c.f));
        EXPECT_EQ(kind, "float");
        EXPECT_EQ(type, "real");
        // Stored widened, not as the float's decimal text.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sqlite3_column_double(st, 2)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(c.f)));
        break;
      case Kind::String:
        EXPECT_EQ(prefs.getString(c.key), c.s);
        EXPECT_EQ(prefs.getStringView(c.key), c.s);
        EXPECT_EQ(kind, "string");
        EXPECT_EQ(type, "text");
        break;
    }
    sqlite3_finalize(st);
  }
  EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(PreferencesTest, FileHoldsExactlyThePrefsTableInWalMode) {
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("x", 1);
    ASSERT_TRUE(prefs.flush());
    RawDb raw(path_);
    EXPECT_EQ(raw.one("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.column("SELECT sql FROM sqlite_schema WHERE type = 'table'"),
              std::vector<std::string>{"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)"});
  }
  // A file made by hand with the same table, spelled differently, is accepted.
  fs::remove(path_);
  {
    RawDb raw(path_);
    ASSERT_EQ(raw.exec("CREATE TABLE \"prefs\" (\n  key   text PRIMARY KEY,\n  kind  TEXT NOT NULL,\n  value NOT NULL\n);"
                       "INSERT INTO prefs VALUES ('hand', 'int', 12)"),
              SQLITE_OK);
  }
  Preferences prefs(log_);
  EXPECT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt("hand"), 12);
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(PreferencesTest, SqlLookingKeysAndValuesAreStoredVerbatim) {
  const std::vector<std::string> texts = {
      "'; DROP TABLE prefs; --",
      "\"); DELETE FROM prefs; --",
      "x' OR '1'='1",
      "?1 ?2 :name @v $x",
      "%s %n %%",
  };
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    for (const std::string& t : texts) prefs.setString(t, t + " (value)");
    ASSERT_TRUE(prefs.flush());
    prefs.deleteKey(texts[0]);
    // Quotes and comment marks now stand in the key and in the value of one row, which a delete
    // and a set reach in the same flush.
    prefs.setString(texts[0], texts[1]);
    ASSERT_TRUE(prefs.flush());
  }
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.size(), texts.size());
  EXPECT_EQ(prefs.getString(texts[0]), texts[1]);
  for (std::size_t n = 1; n < texts.size(); ++n) EXPECT_EQ(prefs.getString(texts[n]), texts[n] + " (value)");
  RawDb raw(path_);
  EXPECT_EQ(raw.one("SELECT count(*) FROM prefs"), std::to_string(texts.size()));
}

TEST_F(PreferencesTest, DeletesArePersisted) {
  // Opens a fresh store each time, so what it returns comes from the file. Values come as text:
  // the int 1 is "1".
  auto reopenedKeys = [&] {
    Preferences prefs(log_);
    EXPECT_TRUE(prefs.open(path_));
    std::map<std::string, std::string> out;
    prefs.forEach([&](std::string_view k, Kind, std::string_view v) { out[std::string(k)] = std::string(v); });
    return out;
  };
  using Keys = std::map<std::string, std::string>;
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.setInt("c", 3);
    ASSERT_TRUE(prefs.flush());
    prefs.deleteKey("b");
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_EQ(reopenedKeys(), (Keys{{"a", "1"}, {"c", "3"}}));
  {
    // Deleted, then set again before the flush: the later value wins.
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.deleteKey("a");
    prefs.setString("a", "back");
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_EQ(reopenedKeys(), (Keys{{"a", "back"}, {"c", "3"}}));
  {
    // deleteAll then sets, in one flush: only the later sets remain.
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.deleteAll();
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_FALSE(prefs.hasKey("c"));
    prefs.setInt("d", 4);
    // The file still has c as 3 from before deleteAll; the row has to end as 30.
    prefs.setInt("c", 30);
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_EQ(reopenedKeys(), (Keys{{"c", "30"}, {"d", "4"}}));
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.deleteAll();
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_EQ(reopenedKeys(), Keys{});
}

TEST_F(PreferencesTest, FlushWithNothingChangedWritesNothing) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  prefs.setInt("a", 1);
  prefs.setString("b", "two");
  ASSERT_TRUE(prefs.flush());

  RawDb watcher(path_);
  auto version = [&] { return watcher.one("PRAGMA data_version"); };
  const std::string before = version();
  // The log's length is a second witness, for pages written without a commit.
  const auto walSize = fs::file_size(path_ + "-wal");

  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Step> steps = {
      {"nothing", [] {}},
      {"same values", [&] { prefs.setInt("a", 1); prefs.setString("b", "two"); }},
      {"delete of an absent key", [&] { prefs.deleteKey("zzz"); }},
      {"new key set then deleted", [&] { prefs.setInt("tmp", 5); prefs.deleteKey("tmp"); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(version(), before);
    EXPECT_EQ(fs::file_size(path_ + "-wal"), walSize);
  }
  // ...and a real change is seen by the other connection.
  prefs.setInt("a", 2);
  ASSERT_TRUE(prefs.flush());
  EXPECT_NE(version(), before);
}

TEST_F(PreferencesTest, DestructorFlushesAndReopenReplacesContents) {
  const std::string other = (dir_ / "other" / "prefs.sqlite3").string();
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("first", 1);
    ASSERT_TRUE(prefs.open(other));  // flushes and closes the first file
    EXPECT_FALSE(prefs.hasKey("first"));
    // Not flushed by hand: the destructor at the end of the block has to save it.
    prefs.setInt("second", 2);
  }
  Preferences a(log_), b(log_);
  ASSERT_TRUE(a.open(path_));
  ASSERT_TRUE(b.open(other));
  EXPECT_EQ(a.getInt("first"), 1);
  EXPECT_FALSE(a.hasKey("second"));
  EXPECT_EQ(b.getInt("second"), 2);
  EXPECT_EQ(b.size(), 1u);
}

TEST_F(PreferencesTest, EmptyFileIsAcceptedAsAnEmptyStore) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  // SQLite takes a file of zero bytes for an empty database, so this is not a file to move aside.
  WriteBytes(path_, "");
  Preferences prefs(log_);
  EXPECT_TRUE(prefs.open(path_));
  EXPECT_EQ(log_.errorCount(), 0u);
  EXPECT_TRUE(movedAside().empty());
  prefs.setInt("a", 1);
  EXPECT_TRUE(prefs.flush());
}

// ---- killed processes ----

TEST_F(PreferencesTest, KilledProcessKeepsExactlyTheFlushedChanges) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("old", 1);
    prefs.setInt("to delete", 2);
    ASSERT_TRUE(prefs.flush());
  }
  // The store above is closed before the fork, since SQLite connections must not be carried into a
  // child.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child leaves by _exit or by a signal, so it does not run the test framework's cleanup or
    // remove the folder. Its codes from 10 up name the step that failed.
    Log log;
    Preferences prefs(log);
    if (!prefs.open(path_)) _exit(10);
    prefs.setInt("flushed", 7);
    prefs.setString("text", "kept");
    prefs.deleteKey("to delete");
    if (!prefs.flush()) _exit(11);
    // These three changes come after the flush and have to be lost: flushed reads 7 and old is
    // still there.
    prefs.setInt("flushed", 8);
    prefs.setInt("unflushed", 9);
    prefs.deleteKey("old");
    // SIGKILL cannot be caught, so no destructor runs and nothing is flushed on the way out.
    raise(SIGKILL);
    _exit(12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.size(), 3u);
  EXPECT_EQ(prefs.getInt("old"), 1);
  EXPECT_EQ(prefs.getInt("flushed"), 7);
  EXPECT_EQ(prefs.getString("text"), "kept");
  EXPECT_FALSE(prefs.hasKey("to delete"));
  EXPECT_FALSE(prefs.hasKey("unflushed"));
}

// Kills a process that flushes in a loop at arbitrary moments: every flush it finished is there,
// and no flush is there in part.
TEST_F(PreferencesTest, KillAtAnyMomentLeavesWholeFlushes) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The child writes each number here after the flush that saved it has returned, so what the
    // parent reads is known to be saved.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Log log;
      Preferences prefs(log);
      if (!prefs.open(path_)) _exit(10);
      for (std::int32_t n = prefs.getInt("counter") + 1;; ++n) {
        prefs.setInt("counter", n);
        prefs.setString("mirror", std::to_string(n));
        // Rows of changing length over 50 keys can make a flush touch several pages. For n = 1203
        // the key is n3 and holds 503 bytes.
        prefs.setString("n" + std::to_string(n % 50), std::string(static_cast<std::size_t>(n % 700), 'p'));
        if (!prefs.flush()) _exit(11);
        if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(12);
      }
    }
    // With its own write end open the parent would not see the end of the pipe after the child's
    // death, and the last read loop would block.
    close(fds[1]);
    // Once the child is flushing, let it run a little and kill it wherever it is.
    std::int32_t lastReported = 0, n = 0;
    // Blocks until the first flush is done; the wait after it grows from 1 ms to 26 ms over the
    // rounds to spread the moments of the kill.
    if (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) lastReported = n;
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + 5 * round));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) lastReported = n;
    close(fds[0]);

    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    const std::int32_t counter = prefs.getInt("counter");
    EXPECT_GT(lastReported, 0);
    EXPECT_GE(counter, lastReported);
    EXPECT_LE(counter, lastReported + 1);  // the one in flight may have committed
    // The mirror and the padded row are written in the same flush as the counter, so a partly
    // saved flush would show as a mismatch.
    EXPECT_EQ(prefs.getString("mirror"), std::to_string(counter));
    EXPECT_EQ(prefs.getString("n" + std::to_string(counter % 50)).size(), static_cast<std::size_t>(counter % 700));
  }
  EXPECT_EQ(log_.errorCount(), 0u);
}

// ---- files that cannot be used ----

struct BadFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the logged error
};

void MakeDb(const std::string& path, const std::string& sql) {
  RawDb raw(path);
  ASSERT_EQ(raw.exec(sql), SQLITE_OK) << sql;
}

// The schema the store accepts, ended by a semicolon so that cases can add one row or object that
// spoils the file.
const char* const kTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);";

const std::vector<BadFile>& BadFiles() {
  static const std::vector<BadFile> files = {
      {"garbage bytes",
       [](const std::string& p) {
         std::string junk;
         // A fixed sequence, the same on each run; it begins 0, 138, 25 and so cannot match the
         // text that starts a SQLite file.
         for (int n = 0; n < 3000; ++n) junk.push_back(static_cast<char>((n * 7919) % 251));
         WriteBytes(p, junk);
       },
       "is not a SQLite database"},
      {"text file", [](const std::string& p) { WriteBytes(p, "gold=50\nplayerCount=2\n"); },
       "is not a SQLite database"},
      {"another table", [](const std::string& p) { MakeDb(p, "CREATE TABLE settings(name TEXT, value);"); },
       "another schema"},
      {"prefs missing a column",
       [](const std::string& p) { MakeDb(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value NOT NULL);"); },
       "another schema"},
      {"prefs without a primary key",
       [](const std::string& p) { MakeDb(p, "CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value NOT NULL);"); },
       "another schema"},
      {"prefs with run-together column names",
       [](const std::string& p) {
         // keyTEXT is one column name here. A comparison that dropped all spaces would take this
         // for the right table.
         MakeDb(p, "CREATE TABLE prefs(keyTEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);");
       },
       "another schema"},
      {"prefs plus a trigger",
       [](const std::string& p) {
         // The table itself is right, but the trigger would empty it after each insert.
         MakeDb(p, std::string(kTable) + "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
       },
       "another schema"},
      {"unknown kind",
       [](const std::string& p) { MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES('a', 'double', 1.5);"); },
       "unknown kind"},
      {"int row holding text",
       [](const std::string& p) { MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES('a', 'int', 'seven');"); },
       "int value that is not an integer"},
      {"int row out of range",
       [](const std::string& p) {
         // A valid SQLite integer, but above 2147483647, the largest 32-bit value.
         MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES('a', 'int', 5000000000);");
       },
       "out of range"},
      {"float row holding text",
       [](const std::string& p) { MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES('a', 'float', '0.5');"); },
       "not a real number"},
      {"string row holding a blob",
       [](const std::string& p) { MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES('a', 'string', x'00ff');"); },
       "not text"},
      {"null key",
       [](const std::string& p) { MakeDb(p, std::string(kTable) + "INSERT INTO prefs VALUES(NULL, 'int', 1);"); },
       "key that is not text"},
      {"utf-16 database",
       [](const std::string& p) { MakeDb(p, std::string("PRAGMA encoding='UTF-16le';") + kTable); },
       "encoding"},
      {"truncated database",
       [](const std::string& p) {
         // The page size has to be set before the table is made. 400 values of 200 characters need
         // at least 78 pages of 1024 bytes, so half the file keeps its header but lacks pages that
         // the rest points to.
         MakeDb(p, std::string("PRAGMA page_size=1024;") + kTable +
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                       "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.*c', 200, 'v') FROM n;");
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       "corrupt"},
      {"key index missing its rows",  // passes quick_check, yet deletes through the index would miss
       [](const std::string& p) {
         // Small pages and no WAL put each page of the finished database into the main file at a
         // fixed place, which the overwriting below counts on.
         MakeDb(p, std::string("PRAGMA page_size=512; PRAGMA journal_mode=DELETE;") + kTable +
                       "INSERT INTO prefs VALUES('a', 'int', 1), ('b', 'int', 2), ('c', 'int', 3);");
         std::string root;
         {
           // Closed before the bytes are changed, so no connection holds the old page. The quick
           // check shows that the file is whole up to here.
           RawDb raw(p);
           root = raw.one("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
           ASSERT_EQ(raw.one("PRAGMA quick_check"), "ok");
         }
         // Overwrite the index's root with an empty leaf page.
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         // SQLite numbers pages from 1, so page 3 starts at byte 1024.
         f.seekp((std::stoll(root) - 1) * 512);
         const char emptyLeaf[] = {0x0A, 0, 0, 0, 0, 0x02, 0x00, 0};
         f.write(emptyLeaf, sizeof emptyLeaf);
       },
       "integrity_check"},
  };
  return files;
}

TEST_F(PreferencesTest, BadFilesAreMovedAsideAndTheStoreStartsEmpty) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    std::error_code ec;
    // Takes out what the case before moved aside, or the count of moved files below would be too
    // high.
    fs::remove_all(fs::path(path_).parent_path(), ec);
    ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
    bad.make(path_);
    const std::string original = ReadBytes(path_);
    ASSERT_FALSE(original.empty());
    log_.clear();

    {
      Preferences prefs(log_);
      // False reports that the file was not usable, although the store then works with a new file
      // and counts as persistent.
      EXPECT_FALSE(prefs.open(path_));
      EXPECT_TRUE(log_.containsError(path_));
      EXPECT_TRUE(log_.containsError(bad.reason)) << (log_.lines().empty() ? "" : log_.lines().back().text);
      EXPECT_TRUE(prefs.persistent());
      EXPECT_EQ(prefs.size(), 0u);
      prefs.setInt("after", 1);
      EXPECT_TRUE(prefs.flush());
    }
    const auto moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    EXPECT_TRUE(log_.containsError(moved[0].string()));

    Log again;
    Preferences prefs(again);
    EXPECT_TRUE(prefs.open(path_));
    EXPECT_EQ(prefs.getInt("after"), 1);
    EXPECT_EQ(prefs.size(), 1u);
    EXPECT_EQ(again.errorCount(), 0u);
  }
}

TEST_F(PreferencesTest, MovedAsideFilesNeverOverwriteEachOther) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  std::vector<std::string> originals;
  for (int n = 0; n < 3; ++n) {
    // The number makes the contents distinct and already sorted, so the sorted finds can be
    // compared with this list as it is.
    originals.push_back("not a database, take " + std::to_string(n) + std::string(600, '#'));
    WriteBytes(path_, originals.back());
    WriteBytes(path_ + "-wal", "wal of take " + std::to_string(n));
    Preferences prefs(log_);
    EXPECT_FALSE(prefs.open(path_));
  }
  const auto moved = movedAside();
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> found, wals;
  for (const auto& p : moved) {
    found.push_back(ReadBytes(p));
    wals.push_back(ReadBytes(p.string() + "-wal"));  // the companion moved with its database
  }
  std::sort(found.begin(), found.end());
  std::sort(wals.begin(), wals.end());
  EXPECT_EQ(found, originals);
  EXPECT_EQ(wals, (std::vector<std::string>{"wal of take 0", "wal of take 1", "wal of take 2"}));
}

TEST_F(PreferencesTest, StrayLogWithoutItsDatabaseIsMovedAside) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  // Left in place, the file would have the name that SQLite uses for the log of the new database.
  WriteBytes(path_ + "-wal", "left behind");
  Preferences prefs(log_);
  EXPECT_FALSE(prefs.open(path_));
  EXPECT_TRUE(log_.containsError("-wal"));
  // movedAside leaves out names ending in -wal, so the folder is searched by hand for the
  // contents.
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path()))
    if (entry.path().filename().string().find(".bad-") != std::string::npos &&
        ReadBytes(entry.path()) == "left behind")
      kept = true;
  EXPECT_TRUE(kept);
  prefs.setInt("a", 1);
  EXPECT_TRUE(prefs.flush());
}

TEST_F(PreferencesTest, UnusableLocationWorksInMemoryOnly) {
  // The folder the file should go in is a regular file.
  WriteBytes(dir_ / "data", "in the way");
  Preferences prefs(log_);
  EXPECT_FALSE(prefs.open(path_));
  EXPECT_FALSE(prefs.persistent());
  EXPECT_TRUE(log_.containsError(path_));
  EXPECT_EQ(ReadBytes(dir_ / "data"), "in the way");

  prefs.setInt("gold", 5);
  EXPECT_EQ(prefs.getInt("gold"), 5);
  const auto errors = log_.errorCount();
  EXPECT_FALSE(prefs.flush());  // nothing was saved: never reported as success
  EXPECT_EQ(log_.errorCount(), errors + 1);
  prefs.setInt("gold", 6);
  EXPECT_FALSE(prefs.flush());
  EXPECT_EQ(log_.errorCount(), errors + 1);  // logged once
  EXPECT_EQ(prefs.getInt("gold"), 6);
}

TEST_F(PreferencesTest, FileLockedByAnotherProcessIsLeftAloneAndSavedOnceFree) {
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("gold", 50);
    prefs.setInt("level", 7);
  }
  {
    Preferences prefs(log_);
    {
      auto other = std::make_unique<RawDb>(path_);
      // The update is not committed, so 60 is a value no one else may see; the exclusive mode
      // keeps the lock even between transactions.
      ASSERT_EQ(other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 60"), SQLITE_OK);
      EXPECT_FALSE(prefs.open(path_));
      EXPECT_FALSE(prefs.persistent());
      EXPECT_TRUE(log_.containsError("locked"));
      EXPECT_TRUE(movedAside().empty());
      EXPECT_EQ(prefs.getInt("level"), 7) << "what could be read is loaded";
      prefs.setInt("gold", 1);  // works in memory
      EXPECT_EQ(prefs.getInt("gold"), 1);
      EXPECT_FALSE(prefs.flush());
      // In this locking mode the rollback does not give up the lock; closing other at the end of
      // the block does.
      ASSERT_EQ(other->exec("ROLLBACK"), SQLITE_OK);
    }
    // The lock is gone: a later flush saves what the session changed.
    EXPECT_TRUE(FlushWithinRetries(prefs));
    EXPECT_TRUE(prefs.persistent());
  }
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt("gold"), 1);
  EXPECT_EQ(prefs.getInt("level"), 7);
}

TEST_F(PreferencesTest, AFrameNeverWaitsForALockAndQuitWaitsABoundedTime) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.flush());
  RawDb other(path_);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 30; ++frame) {
    // Runs from 2 to 31, so each flush has a change to write, and 31 is what the reopened store
    // has to show.
    prefs.setInt("a", frame + 2);
    EXPECT_FALSE(prefs.flush());
  }
  // Waiting the old busy timeout at every frame would take 3 s; not waiting takes next to nothing.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(log_.errorCount(), 1u) << "logged once";
  // At quit the store waits for the lock, for a while: here it is let go a little later.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.exec("COMMIT");
  });
  EXPECT_TRUE(prefs.flush(Preferences::kQuitWaitMs));
  release.join();
  Preferences reopened(log_);
  ASSERT_TRUE(reopened.open(path_));
  EXPECT_EQ(reopened.getInt("a"), 31);
}

// A file that cannot be used for a reason outside the file (the disk, the permissions) stays as it
// is; what can be read is loaded, and the changes are saved once the file can be written again.
TEST_F(PreferencesTest, AFileThatCannotBeWrittenNowIsKeptAndSavedLater) {
  struct Case {
    const char* name;
    FaultVfs::Mode mode;
    bool readable;  // its keys are loaded at the start
  };
  const Case cases[] = {
      {"read-only file", FaultVfs::Mode::ReadOnly, true},
      {"opening fails with an I/O error", FaultVfs::Mode::FailOpen, false},
      {"reading fails with an I/O error", FaultVfs::Mode::FailRead, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(fs::path(path_).parent_path(), ec);
    {
      Preferences prefs(log_);
      ASSERT_TRUE(prefs.open(path_));
      prefs.setInt("gold", 50);
      prefs.setString("name", "Blue");
    }
    // The store has closed, so the main file holds both keys and can be compared byte by byte.
    const std::string original = ReadBytes(path_);
    log_.clear();
    {
      FaultVfs fault(c.mode);
      Preferences prefs(log_);
      EXPECT_FALSE(prefs.open(path_));
      EXPECT_FALSE(prefs.persistent());
      EXPECT_TRUE(log_.containsError(path_));
      EXPECT_EQ(log_.errorCount(), 1u);
      EXPECT_TRUE(movedAside().empty()) << "good data is never condemned";
      EXPECT_EQ(ReadBytes(path_), original);
      EXPECT_EQ(prefs.getInt("gold"), c.readable ? 50 : 0);
      prefs.setInt("gold", 60);
      prefs.setInt("new", 1);
      // Long enough to include new tries to open the file while the fault lasts; these have to
      // fail without a further log line.
      for (int i = 0; i < 2 * Preferences::kRetryEvery; ++i) EXPECT_FALSE(prefs.flush());
      EXPECT_EQ(log_.errorCount(), 2u) << "the open and the first failed save, each said once";
      fault.heal();
      // The session's 60 has to win over the 50 in the file, while name, which the session did not
      // touch, comes from the file at this point in the two cases where it could not be read
      // before.
      EXPECT_TRUE(FlushWithinRetries(prefs));
      EXPECT_EQ(prefs.getString("name"), "Blue") << "the file's keys come back once it is read";
    }
    EXPECT_TRUE(movedAside().empty());
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    EXPECT_EQ(prefs.getInt("gold"), 60);
    EXPECT_EQ(prefs.getInt("new"), 1);
    EXPECT_EQ(prefs.getString("name"), "Blue");
  }
}

// A full disk at the start (here a file size limit, so the -shm file cannot be made).
TEST_F(PreferencesTest, AFullDiskAtTheStartCondemnsNothing) {
  {
    Preferences prefs(log_);
    ASSERT_TRUE(prefs.open(path_));
    prefs.setInt("gold", 50);
  }
  // If the file were still there, nothing would have to be created and the limit would not be felt
  // at the open.
  ASSERT_FALSE(fs::exists(path_ + "-shm"));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With a limit of 0 no file can take a single byte, new or old.
    const std::optional<rlim_t> unlimited = SetFileSizeLimit(0);
    if (!unlimited) _exit(11);
    Log log;
    Preferences prefs(log);
    prefs.open(path_);
    if (prefs.getInt("gold") != 50) _exit(12);  // loaded what could be read
    prefs.setInt("gold", 70);
    if (prefs.flush()) _exit(13);
    if (!SetFileSizeLimit(*unlimited)) _exit(14);
    _exit(FlushWithinRetries(prefs) ? 0 : 15);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(movedAside().empty());
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt("gold"), 70);
}

// ---- the last saves of a killed session, only in the write-ahead log ----

// A session saved 50 gold and quit; the next saved 5000 and was killed, so that save is only in the
// -wal file; then the -shm file went missing.
void KilledWithItsLastSaveInTheLog(const std::string& path) {
  {
    Log log;
    Preferences prefs(log);
    ASSERT_TRUE(prefs.open(path));
    prefs.setInt("gold", 50);
    prefs.setString("name", "Blue");
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log log;
    Preferences prefs(log);
    if (!prefs.open(path)) _exit(10);
    prefs.setInt("gold", 5000);
    if (!prefs.flush()) _exit(11);
    // A normal exit would close the store, and closing the last connection copies the log into the
    // main file. The kill leaves 5000 in the log alone.
    raise(SIGKILL);
    _exit(12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
  // Whoever opens the file next has to build the -shm file anew, which is what the callers then
  // prevent.
  fs::remove(path + "-shm");
  // The main file alone still says 50.
  sqlite3* db = nullptr;
  // immutable=1 makes SQLite ignore the log, take no locks and create no files, so the look does
  // not disturb what was set up.
  ASSERT_EQ(sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'gold'", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 50);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// What the file holds, read whole by SQLite as a fresh program would.
std::string GoldInTheFile(const std::string& path) {
  // This connection reads the log too, and as the last one to close it folds the log into the main
  // file, so call it after other checks of the files.
  RawDb raw(path);
  return raw.one("SELECT value FROM prefs WHERE key = 'gold'");
}

// The folder cannot take a -shm file (read-only): the file and its log are read from a copy and
// the session is saved once the folder can be written; without room for a copy the main file is
// read alone, and then the session saves nothing over the newer saves.
TEST_F(PreferencesTest, ALogThatCannotBeReadInPlaceIsReadFromACopyOrNothingIsSavedOverIt) {
  struct Case {
    const char* name;
    bool roomForACopy;
  };
  for (const Case c : {Case{"read-only folder", true}, Case{"read-only folder, no room for a copy", false}}) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(fs::path(path_).parent_path(), ec);
    KilledWithItsLastSaveInTheLog(path_);
    log_.clear();
    const char* tmp = std::getenv("TMPDIR");
    // Kept as a copy, because setenv may make the pointer from getenv invalid; tmp itself is later
    // used just as a flag.
    const std::string oldTmp = tmp ? tmp : "";
    const fs::path notAFolder = dir_ / "not-a-folder";
    WriteBytes(notAFolder, "x");
    if (!c.roomForACopy) setenv("TMPDIR", notAFolder.c_str(), 1);
    {
      // The scope is the store's folder, so a copy in the temporary folder can still get its own
      // -shm file.
      FaultVfs fault(FaultVfs::Mode::NoShm, fs::path(path_).parent_path().string());
      Preferences prefs(log_);
      EXPECT_FALSE(prefs.open(path_));
      EXPECT_FALSE(prefs.persistent());
      EXPECT_EQ(prefs.readWithoutLog(), !c.roomForACopy);
      EXPECT_EQ(prefs.getString("name"), "Blue");
      if (c.roomForACopy) {
        EXPECT_EQ(prefs.getInt("gold"), 5000) << "the last save is read";
      } else {
        EXPECT_TRUE(log_.containsError("-wal")) << log_.lines().back().text;
        EXPECT_TRUE(log_.containsError("Nothing of this session will be saved"));
      }
      // 5001 with the log read, 51 without it. The 51 must not reach the file, where 5000 is the
      // newer truth.
      prefs.setInt("gold", prefs.getInt("gold") + 1);
      EXPECT_FALSE(prefs.flush());
      fault.heal();
      if (tmp) setenv("TMPDIR", oldTmp.c_str(), 1);
      else unsetenv("TMPDIR");
      // Both the fault and the temporary folder are back to normal, yet a session that started
      // from the main file alone goes on refusing to save.
      EXPECT_EQ(FlushWithinRetries(prefs), c.roomForACopy);
      EXPECT_EQ(prefs.dirty(), !c.roomForACopy);
    }
    EXPECT_TRUE(movedAside().empty());
    EXPECT_EQ(GoldInTheFile(path_), c.roomForACopy ? "5001" : "5000");
  }
}

// A user who may only read the store (its files 0444 in a folder 0555, not root, who may write
// anything): SQLite cannot make the -shm file, so the file and its log are read from a copy, which
// the user must be able to open read-write although the originals are read-only. The originals
// stay as they were. As root the reading runs in a child that is the user "nobody".
TEST_F(PreferencesTest, AStoreTheUserMayOnlyReadIsReadWithItsLogFromACopy) {
  KilledWithItsLastSaveInTheLog(path_);
  const fs::path data = fs::path(path_).parent_path();
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  const std::string main = ReadBytes(path_), log = ReadBytes(path_ + "-wal");
  using P = fs::perms;
  const P readOnly = P::owner_read | P::group_read | P::others_read;
  for (const std::string& f : {path_, path_ + "-wal"}) fs::permissions(f, readOnly);
  // Execute without write lets a user open files in the folder but not create any.
  fs::permissions(data, readOnly | P::owner_exec | P::group_exec | P::others_exec);
  // mkdtemp makes the folder for its owner alone; the other user has to be able to pass through it
  // to the store.
  fs::permissions(dir_, P::all & ~(P::group_write | P::others_write));
  fs::permissions(tmp, P::all);

  // Exit codes of the child: 0 is success, 10 to 14 name what went wrong and 77 leads to a skip.
  enum Outcome { Read = 0, Opened = 10, Stale, WithoutLog, NoName, CopyLeft, NoUser = 77 };
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      // Groups go first and the user last, because after setuid the process may no longer change
      // its groups.
      if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(NoUser);
    }
    if (geteuid() == 0) _exit(NoUser);
    setenv("TMPDIR", tmp.c_str(), 1);
    Outcome outcome = Read;
    {
      Log childLog;
      Preferences prefs(childLog);
      if (prefs.open(path_)) outcome = Opened;
      else if (prefs.getInt("gold") != 5000) outcome = Stale;
      else if (prefs.readWithoutLog()) outcome = WithoutLog;
      else if (prefs.getString("name") != "Blue") outcome = NoName;
    }
    // The store is destroyed by now, so its copy has to be gone.
    if (outcome == Read && !fs::is_empty(tmp)) outcome = CopyLeft;
    _exit(outcome);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const int outcome = WEXITSTATUS(status);
  // Modes are put back before the skip below, as TearDown cannot remove files from a folder
  // without write access.
  for (const std::string& f : {path_, path_ + "-wal"}) {
    EXPECT_EQ(fs::status(f).permissions(), readOnly) << f << " keeps its mode";
    fs::permissions(f, P::owner_read | P::owner_write);
  }
  fs::permissions(data, P::owner_all);
  if (outcome == NoUser) GTEST_SKIP() << "root, and no user \"nobody\" to read as";
  const std::map<int, const char*> says = {{Opened, "the store opened for writing"},
                                           {Stale, "the main file was read alone: an older gold"},
                                           {WithoutLog, "the store says it read without the log"},
                                           {NoName, "the name was lost"},
                                           {CopyLeft, "the copy was left in the temporary folder"}};
  EXPECT_EQ(outcome, Read) << (says.count(outcome) ? says.at(outcome) : "the child ended otherwise");
  EXPECT_EQ(ReadBytes(path_), main) << "the main file is untouched";
  EXPECT_EQ(ReadBytes(path_ + "-wal"), log) << "its log is untouched";
  EXPECT_FALSE(fs::exists(path_ + "-shm"));
  EXPECT_TRUE(movedAside().empty());
}

// The disk is full at the next start (a file size limit: neither the -shm file nor a copy can be
// written): the stale main file is shown, and once the disk has room again nothing is saved over
// the last saves.
TEST_F(PreferencesTest, AStaleReadOnAFullDiskIsNeverSavedOverTheLastSaves) {
  KilledWithItsLastSaveInTheLog(path_);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::optional<rlim_t> unlimited = SetFileSizeLimit(0);
    if (!unlimited) _exit(11);
    Log log;
    Preferences prefs(log);
    if (prefs.open(path_)) _exit(12);
    if (!prefs.readWithoutLog() || !log.containsError("-wal")) _exit(13);
    prefs.setInt("gold", prefs.getInt("gold") + 10);  // earned in this session, from the stale 50
    if (prefs.flush()) _exit(14);
    if (!SetFileSizeLimit(*unlimited)) _exit(15);
    // Room on the disk does not change the answer: the session started from 50, and its 60 would
    // replace the 5000 that is only in the log.
    if (FlushWithinRetries(prefs) || prefs.flushAtQuit()) _exit(16);
    if (prefs.unsaved().keys != std::vector<std::string>{"gold"} || prefs.unsaved().savedFlushes != 0) _exit(17);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(GoldInTheFile(path_), "5000");
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt("gold"), 5000);
}

// ---- quitting ----

// The engine's quit flush and the store's close after the teardown wait for a lock once in all.
TEST_F(PreferencesTest, TheQuitWaitsForALockOnceInAll) {
  engine::EngineOptions options;
  // The engine keeps its store in this folder under the name path_ ends in, so the lock below is
  // on the same file.
  options.dataDir = fs::path(path_).parent_path();
  auto eng = std::make_unique<engine::Engine>(options);
  eng->prefs().setInt("gold", 1);
  // A frame saves what was set before it, which leaves the store clean before the lock is taken.
  eng->frame();
  ASSERT_FALSE(eng->prefs().dirty());
  RawDb other(path_);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  eng->prefs().setInt("gold", 2);
  const auto start = std::chrono::steady_clock::now();
  eng->shutdown();
  // Gives the store something to save when it closes, so a second wait would show in the time.
  eng->prefs().setInt("written in the teardown", 1);
  eng.reset();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(Preferences::kQuitWaitMs - 100)) << "the lock is waited for";
  // Two waits would take twice kQuitWaitMs, which is above this limit of one and a half.
  EXPECT_LT(waited, std::chrono::milliseconds(Preferences::kQuitWaitMs * 3 / 2)) << "once, not at each flush";
  other.exec("ROLLBACK");
}

TEST_F(PreferencesTest, WhatASessionCouldNotSaveIsKnown) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  prefs.setInt("a", 1);
  prefs.setInt("gone", 1);
  ASSERT_TRUE(prefs.flush());
  prefs.setInt("a", 2);
  ASSERT_TRUE(prefs.flush());
  RawDb other(path_);
  ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
  prefs.setInt("c", 3);
  prefs.setInt("b", 2);
  // gone is in the file, so its deletion is unsaved work and is listed; "made and dropped" did not
  // get there and leaves nothing to save.
  prefs.deleteKey("gone");
  prefs.setInt("made and dropped", 1);
  prefs.deleteKey("made and dropped");
  EXPECT_FALSE(prefs.flush());
  const Preferences::Unsaved u = prefs.unsaved();
  EXPECT_EQ(u.keys, (std::vector<std::string>{"b", "c", "gone"}));
  EXPECT_FALSE(u.everyKey);
  // The two flushes before the lock; the failed one is not counted.
  EXPECT_EQ(u.savedFlushes, 2u);
  EXPECT_NE(u.why.find("locked"), std::string::npos) << u.why;
  other.exec("ROLLBACK");
}

// ---- failing flushes ----

TEST_F(PreferencesTest, FlushBlockedByALockKeepsChangesForTheNextFlush) {
  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.flush());

  {
    RawDb other(path_);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    prefs.setInt("a", 2);
    prefs.setString("b", "new");
    // Wipes the unsaved a and b as well as the saved a, so just c is left to come out of the flush
    // that succeeds.
    prefs.deleteAll();
    prefs.setInt("c", 3);
    EXPECT_FALSE(prefs.flush());
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_TRUE(log_.containsError(path_));
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
  }
  EXPECT_TRUE(prefs.flush());
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(log_.contains("again"));

  Preferences reopened(log_);
  ASSERT_TRUE(reopened.open(path_));
  EXPECT_EQ(reopened.size(), 1u);
  EXPECT_EQ(reopened.getInt("c"), 3);
}

// A file size limit makes the disk refuse writes part-way through a flush.
TEST_F(PreferencesTest, FlushFailingOnADiskErrorIsRetried) {
  ASSERT_TRUE(fs::create_directories(fs::path(path_).parent_path()));
  // 2 MiB, eight times the 256 KiB limit set below, so the flush runs into it while writing this
  // value.
  const std::string big(2 << 20, 'b');
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log log;
    Preferences prefs(log);
    if (!prefs.open(path_)) _exit(10);
    prefs.setInt("small", 1);
    if (!prefs.flush()) _exit(11);
    const std::optional<rlim_t> unlimited = SetFileSizeLimit(256 * 1024);
    if (!unlimited) _exit(13);
    prefs.setString("big", big);
    // In the same flush as the big value, so both have to arrive or neither.
    prefs.setInt("small", 2);
    if (prefs.flush()) _exit(14);  // must not claim success
    if (prefs.flush()) _exit(15);
    if (!prefs.dirty() || log.errorCount() != 1) _exit(16);
    if (!SetFileSizeLimit(*unlimited)) _exit(17);
    // A plain flush on the same store has to succeed at once, without the retries used when
    // opening had failed.
    if (!prefs.flush()) _exit(18);
    if (prefs.dirty()) _exit(19);
    // Leaves without running the store's destructor, so the parent sees what the flush saved and
    // nothing more.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  Preferences prefs(log_);
  ASSERT_TRUE(prefs.open(path_));
  EXPECT_EQ(prefs.getInt("small"), 2);
  EXPECT_EQ(prefs.getString("big"), big);
}

}  // namespace
