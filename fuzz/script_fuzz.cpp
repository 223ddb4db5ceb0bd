// Feeds arbitrary bytes to the script reader. Beyond not crashing, it checks what the reader promises:
// line numbers rise, an error names a line after the last command, messages are clean script text,
// waits stay within their frame budget, and every command written back reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "app/script.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "script_fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

void checkCommand(const app::Command& c) {
  if (c.kind == app::CommandKind::Wait || c.kind == app::CommandKind::UntilScene) {
    const int frames = app::framesForSeconds(c.seconds);
    if (frames < 0 || frames > app::kMaxFrames) fail("frames out of range", c.text);
  }
  const std::string line = app::formatCommand(c);
  auto again = app::parseLine(line, c.line);
  const auto* back = std::get_if<app::Command>(&again);
  if (!back) fail("formatted command does not read back", line);
  app::Command expected = c;
  expected.text = line;
  if (!(*back == expected)) fail("formatted command reads back differently", c.text + " -> " + line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::Script script = app::parseScript(text);

  int lastLine = 0;
  for (const app::Command& c : script.commands) {
    if (c.line <= lastLine) fail("line numbers do not rise", c.text);
    lastLine = c.line;
    checkCommand(c);
  }
  if (script.error) {
    const app::ParseError& e = *script.error;
    if (e.line <= lastLine) fail("error line not after the last command", e.message);
    const std::string prefix = "script line " + std::to_string(e.line) + ": ";
    if (e.message.compare(0, prefix.size(), prefix) != 0) fail("message without its line", e.message);
    if (e.message.size() > 400) fail("message too long", e.message.substr(0, 400));
    // Messages quote the script; as a comment they must pass the reader's own byte checks.
    if (!std::holds_alternative<std::monostate>(app::parseLine("# " + e.message, 1)))
      fail("message is not clean text", e.message);
  }
  return 0;
}
