// Feeds arbitrary bytes to the preferences store as its database file. Whatever the bytes, open()
// must not crash or leak, the store must work afterwards, and once it has flushed, the file must
// open again cleanly with what was written.
//
// Seeds live in fuzz/corpus/prefs/: small SQLite files with 512-byte pages: a valid store with a
// few keys of each kind, one left in WAL mode, one with another table, one with an 'int' row
// holding text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

namespace fs = std::filesystem;

// Bigger inputs add nothing but time: a database page is at most 64 KiB.
constexpr std::size_t kMaxInput = 256 * 1024;

fs::path g_dir;

void RemoveDir() {
  std::error_code ec;
  if (!g_dir.empty()) fs::remove_all(g_dir, ec);
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "prefs_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed /dev/shm when there is one: the store syncs its file, and a disk makes every
  // run wait for that.
  const char* tmp = std::getenv("TMPDIR");
  std::error_code ec;
  std::string base = "/tmp";
  if (tmp && *tmp)
    base = tmp;
  else if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0)
    base = "/dev/shm";
  std::string pattern = base + "/prefs_fuzz_XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
  g_dir = pattern;
  std::atexit(RemoveDir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  // A clean folder each run: no file moved aside by an earlier input stays around.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(g_dir, ec)) fs::remove_all(entry.path(), ec);
  const fs::path file = g_dir / "prefs.sqlite3";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write the input file");
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  bool flushed = false;
  std::string firstKey;
  {
    engine::Log log;
    engine::Preferences prefs(log);
    prefs.open(file.string());
    // Read back everything that was loaded, through every getter.
    std::size_t seen = 0;
    prefs.forEach([&](std::string_view key, engine::Preferences::Kind, std::string_view) {
      if (seen++ == 0) firstKey = key;
      (void)prefs.getInt(key);
      (void)prefs.getFloat(key, 1.0f);
      (void)prefs.getString(key, "d");
    });
    if (seen != prefs.size()) Fail("forEach and size() disagree");
    if (!firstKey.empty()) prefs.deleteKey(firstKey);
    prefs.setInt("fuzz.int", static_cast<std::int32_t>(size));
    prefs.setFloat("fuzz.float", 0.1f);
    prefs.setString("fuzz.string", bytes.substr(0, 64));
    flushed = prefs.flush();
    if (prefs.getInt("fuzz.int") != static_cast<std::int32_t>(size)) Fail("lost an in-memory value");
    if (flushed && prefs.dirty()) Fail("dirty after a successful flush");
  }

  if (flushed) {
    // Written by the store itself: must load without complaint and hold what was flushed.
    engine::Log log;
    engine::Preferences prefs(log);
    if (!prefs.open(file.string())) Fail("a file the store flushed to did not open again");
    if (prefs.getInt("fuzz.int") != static_cast<std::int32_t>(size) || prefs.getFloat("fuzz.float") != 0.1f ||
        prefs.getString("fuzz.string") != bytes.substr(0, 64))
      Fail("flushed values did not come back");
    if (!firstKey.empty() && firstKey.rfind("fuzz.", 0) != 0 && prefs.hasKey(firstKey))
      Fail("a flushed delete did not stick");
    prefs.deleteAll();
    if (!prefs.flush()) Fail("deleteAll could not be flushed");
  }
  return 0;
}
