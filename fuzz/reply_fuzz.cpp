// Feeds arbitrary bytes to the game server's reply reading as a reply body. Whatever the bytes,
// parsing and every typed read of its members must neither crash nor throw, and each read must
// answer within its type's rules (a 32-bit integer, a scalar's text, a decimal of 32 bits).
//
// Seeds live in fuzz/corpus/reply/: replies of the documented operations, good and bad.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ballgame/online/game_server.h"
#include "platform/engine.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "reply_fuzz: %s\n", what);
  std::abort();
}

void ReadAll(const game::online::ReplyReader& r, const engine::Json& value, int depth) {
  if (depth > 4) return;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string& key = it.key();
      auto n = r.integer(value, key);
      if (n && !it->is_number_integer()) Fail("an integer read from a value that is not one");
      auto text = r.scalar(value, key);
      if (text && !(it->is_string() || it->is_number())) Fail("a scalar read from a value that is not one");
      auto d = r.decimal(value, key);
      if (d && (!text || game::online::ParseInt32(*text) != d)) Fail("a decimal that is not its text");
      if (const engine::Json* arr = r.array(value, key))
        for (std::size_t i = 0; i < arr->size() && i < 30; ++i) {
          (void)r.scalarAt(*arr, i, key);
          ReadAll(r, (*arr)[i], depth + 1);
        }
      ReadAll(r, *it, depth + 1);
    }
  }
  (void)r.statusOk(value);
  (void)game::online::ReplyReader::codeText(value);
  if (auto t = game::online::ScalarText(value)) (void)game::online::EscapeMarkup(*t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* eng = new engine::Engine(engine::EngineOptions{});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<engine::Json> reply = engine::ParseJson(text);
  if (reply) ReadAll(game::online::ReplyReader("fuzz"), *reply, 0);
  eng->log().clear();
  return 0;
}
