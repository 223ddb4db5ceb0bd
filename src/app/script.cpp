/*
 * Turns script text into commands one line at a time and turns commands back into text.
 * ScriptReader cuts its input, a stream or a text in memory, into lines and hands each to
 * parseLine, which checks the bytes, looks the first word up in kCommands and lets that entry's
 * parser fill a Command from the remaining tokens. Parsers report trouble as a Problem, a message
 * without context; parseLine puts the command word in front and makeError the line number. The
 * first error ends the reader for good. Token views point into the line being parsed, so that line
 * must stay in place until its parser returns.
 */
#include "app/script.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace app {

static_assert(sizeof(int) == 4, "pref set int stores a 32-bit value in an int");

namespace {

using Problem = std::optional<std::string>;

// Only space and tab separate tokens. A '\r' does not count, which is why parseLine strips it from
// the end of the line itself.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A token as it appears in a message: quoted, and cut short (at a character boundary) when long.
std::string quote(std::string_view token) {
  // The limit is in bytes, not characters.
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  if (token.size() <= kShown) {
    out += token;
  } else {
    // token[cut] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the
    // cut would split a character, so it moves back to that character's lead byte: a two-byte
    // character at bytes 39 and 40 moves the cut from 40 to 39 and is dropped whole.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) --cut;
    out += token.substr(0, cut);
    out += "...";
  }
  out += '"';
  return out;
}

// Takes a 0-based byte index and shows it 1-based. Columns count bytes, so a two-byte character
// earlier in the line moves later columns by two.
std::string columnText(std::size_t index) { return "column " + std::to_string(index + 1); }

// The first byte that makes `s` not a line of script text, described; nullopt when all is well.
Problem findBadByte(std::string_view s) {
  // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
  // fail the range tests.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // An index past the end is simply not in range, so a sequence cut off by the end of the line is
  // rejected without reading beyond it.
  const auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) {
    return i < s.size() && byte(i) >= lo && byte(i) <= hi;
  };
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned c = byte(i);
    if (c < 0x80) {
      if (c == 0) return "NUL byte at " + columnText(i);
      // Tab is the one control character let through. A '\r' inside the line is refused here,
      // since parseLine has removed only those at the end.
      if ((c < 0x20 && c != '\t') || c == 0x7F) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // c is below 0x80 here, so both halves index within the 16 digits; 0x1B gives "0x1B".
        const std::string hex = {'0', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
        return "control character " + hex + " at " + columnText(i);
      }
      ++i;
      continue;
    }
    // Well-formed sequences per RFC 3629: the second byte's range depends on the lead byte.
    std::size_t length = 0;
    // The usual range of a continuation byte; four lead bytes narrow it below for the second byte
    // only. A lead byte that matches no branch (0x80 to 0xC1, or 0xF5 and up) leaves length at 0
    // and is reported as invalid.
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) lo = 0xA0;       // no overlong forms
      else if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) lo = 0x90;       // no overlong forms
      else if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    }
    // The second byte is tested against the narrowed range, any later ones against the full one.
    // For example E2 82 AC passes, while E0 80 80 fails because E0 requires a second byte of at
    // least A0. The column reported is that of the lead byte.
    bool good = length != 0 && inRange(i + 1, lo, hi);
    for (std::size_t k = 2; good && k < length; ++k) good = inRange(i + k, 0x80, 0xBF);
    if (!good) return "invalid UTF-8 at " + columnText(i);
    i += length;
  }
  return std::nullopt;
}

// Walks the tokens of a line whose trailing blanks are already gone.
class Tokens {
 public:
  // Keeps a view, not a copy: the tokens handed out are slices of the caller's line.
  explicit Tokens(std::string_view rest) : rest_(rest) {}

  bool atEnd() {
    skipBlanks();
    return rest_.empty();
  }
  // The next blank-free run; empty at the end of the line.
  std::string_view next() {
    skipBlanks();
    std::size_t n = 0;
    while (n < rest_.size() && !isBlank(rest_[n])) ++n;
    // At the end of the line n is 0 and the token is empty. The parsers rely on this to tell a
    // missing argument from a bad one.
    std::string_view token = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return token;
  }
  // Everything after the blanks that follow the last token; empty at the end of the line.
  std::string_view restOfLine() {
    // Blanks inside the rest are kept, so an object name may hold spaces; blanks before it are
    // dropped.
    skipBlanks();
    std::string_view all = rest_;
    rest_ = {};
    return all;
  }

 private:
  void skipBlanks() {
    std::size_t n = 0;
    while (n < rest_.size() && isBlank(rest_[n])) ++n;
    rest_.remove_prefix(n);
  }
  std::string_view rest_;
};

// ---- numbers ---------------------------------------------------------------------------------

// Shortest text that reads back to the same value; plain digits for everyday magnitudes ("100000",
// "0.25"), exponent form only for the very small and very large.
template <typename T>
std::string shortest(T v) {
  char buf[128];
  // The magnitude is compared so that negative values get the same format as positive ones. NaN
  // fails both tests and falls through to the general form.
  const T magnitude = std::fabs(v);
  if (magnitude == 0 || (magnitude >= T(1e-4) && magnitude < T(1e15))) {
    // Without the fixed format the shortest form of 100000 would be "1e+05". The range limit also
    // keeps the digits well within the buffer.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec == std::errc()) return std::string(buf, ptr);
  }
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// Kept apart from the messages so that each caller can word the same failure for its own kind of
// argument.
enum class ReadResult { Ok, NotNumber, OutOfRange };

// Reads a decimal integer that must fill the whole token: "12x" stops at the 'x' and is NotNumber,
// and so are "+5" and "1.0", because from_chars takes neither a plus sign nor a fraction for an
// integer. `out` is left alone unless the result is Ok.
template <typename T>
ReadResult readWholeNumber(std::string_view token, T& out) {
  T value{};
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  // Tested before the end pointer, so a run of too many digits followed by a letter is reported as
  // out of range rather than as no number.
  if (ec == std::errc::result_out_of_range) return ReadResult::OutOfRange;
  if (ec != std::errc() || ptr != end) return ReadResult::NotNumber;
  out = value;
  return ReadResult::Ok;
}

// The same contract as readWholeNumber for float and double, independent of the locale. The
// general format takes "0.5" and "1e3" but also "inf" and "nan", so callers must check for a
// finite value themselves.
template <typename T>
ReadResult readDecimal(std::string_view token, T& out) {
  T value{};
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return ReadResult::OutOfRange;
  if (ec != std::errc() || ptr != end) return ReadResult::NotNumber;
  out = value;
  return ReadResult::Ok;
}

// A whole number from 0 to `max`.
Problem readCount(std::string_view token, long long max, long long& out) {
  long long value = 0;
  switch (readWholeNumber(token, value)) {
    case ReadResult::NotNumber:
      return quote(token) + " is not a whole number";
    case ReadResult::OutOfRange:
      // A number too far below zero to fit in a long long also arrives as OutOfRange; the sign
      // tells it from one that is too large. The token cannot be empty here, since it held digits.
      if (token.front() == '-') return quote(token) + " is negative";
      return quote(token) + " is too large (at most " + std::to_string(max) + ")";
    case ReadResult::Ok:
      break;
  }
  if (value < 0) return quote(token) + " is negative";
  if (value > max) return quote(token) + " is too large (at most " + std::to_string(max) + ")";
  out = value;
  return std::nullopt;
}

// Real seconds: finite, at least 0 (more than 0 unless `zeroAllowed`), at most kMaxSeconds.
Problem readSeconds(std::string_view token, bool zeroAllowed, double& out) {
  double value = 0;
  switch (readDecimal(token, value)) {
    case ReadResult::NotNumber:
      return quote(token) + " is not a number of seconds";
    case ReadResult::OutOfRange:
      return quote(token) + " is out of range";
    case ReadResult::Ok:
      break;
  }
  // This has to come before the comparisons: NaN compares false with everything and would pass all
  // the range tests below.
  if (!std::isfinite(value)) return quote(token) + " is not a finite number";
  if (value < 0) return quote(token) + " is negative";
  if (value == 0 && !zeroAllowed) return quote(token) + " must be more than 0";
  if (value > kMaxSeconds) return quote(token) + " is too long (at most " + shortest(kMaxSeconds) + " seconds)";
  // "-0" is not less than 0, so it gets this far; storing plain 0.0 keeps formatCommand from
  // printing "-0".
  out = value == 0 ? 0.0 : value;  // no "-0"
  return std::nullopt;
}

// Parses straight into a float, so "1e39" is reported as not fitting instead of being rounded to
// infinity by a conversion from double.
Problem readFloat(std::string_view token, float& out) {
  float value = 0;
  switch (readDecimal(token, value)) {
    case ReadResult::NotNumber:
      return quote(token) + " is not a number";
    case ReadResult::OutOfRange:
      return quote(token) + " does not fit in a float";
    case ReadResult::Ok:
      break;
  }
  if (!std::isfinite(value)) return quote(token) + " is not a finite number";
  out = value;
  return std::nullopt;
}

// Reads into a type of exactly 32 bits, so the limit is the same everywhere: 2147483647 is taken
// and 2147483648 refused. The assertion at the top makes the assignment to int lossless.
Problem readInt32(std::string_view token, int& out) {
  std::int32_t value = 0;
  switch (readWholeNumber(token, value)) {
    case ReadResult::NotNumber:
      return quote(token) + " is not a whole number";
    case ReadResult::OutOfRange:
      return quote(token) + " does not fit in a 32-bit integer";
    case ReadResult::Ok:
      break;
  }
  out = value;
  return std::nullopt;
}

// ---- commands --------------------------------------------------------------------------------

Problem extraArgument(Tokens& t) {
  // Run last by the parsers with a fixed number of arguments, so "frames 5 6" fails on the "6"
  // instead of silently ignoring it.
  if (t.atEnd()) return std::nullopt;
  return "unexpected " + quote(t.next()) + " after the arguments";
}

// One blank-free argument, then the end of the line.
Problem lastToken(Tokens& t, std::string_view what, std::string& out) {
  std::string_view token = t.next();
  if (token.empty()) return "missing the " + std::string(what);
  // Stored before the check for extra arguments; if that fails, parseLine returns the error and
  // drops the command.
  out = token;
  return extraArgument(t);
}

// Zero is a valid count; readCount refuses negative ones and those above kMaxFrames.
Problem parseFrames(Tokens& t, Command& c) {
  std::string_view token = t.next();
  if (token.empty()) return "missing the frame count";
  if (auto p = readCount(token, kMaxFrames, c.count)) return p;
  return extraArgument(t);
}

// Passes true for zeroAllowed: "wait 0" is valid, unlike a timeout of 0 in parseUntilScene.
Problem parseWait(Tokens& t, Command& c) {
  std::string_view token = t.next();
  if (token.empty()) return "missing the number of seconds";
  if (auto p = readSeconds(token, true, c.seconds)) return p;
  return extraArgument(t);
}

// The name is the whole rest of the line, so no extra argument can follow and nothing needs
// checking after it. Trailing blanks are already gone, so a name cannot end in one.
Problem parseObjectName(Tokens& t, Command& c) {
  std::string_view name = t.restOfLine();
  if (name.empty()) return "missing the object name";
  c.name = name;
  return std::nullopt;
}

Problem parseFileName(Tokens& t, Command& c) {
  std::string_view name = t.restOfLine();
  if (name.empty()) return "missing the file name";
  c.name = name;
  return std::nullopt;
}

// Checks only that there is exactly one word; whether it names a real key is not decided here.
Problem parseKey(Tokens& t, Command& c) { return lastToken(t, "key name", c.name); }

// Splits the line into a name and the text to type. In `type "Name Field" hello world` the closing
// quote is at index 11 of the rest, so the name is the 10 characters between the quotes and the
// text is "hello world". There is no escape for a quote inside a quoted name. The text may be
// empty.
Problem parseType(Tokens& t, Command& c) {
  std::string_view rest = t.restOfLine();
  if (rest.empty()) return "missing the object name";
  std::size_t end = 0;
  if (rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return "the object name " + quote(rest) + " has no closing '\"'";
    if (close == 1) return "the object name in quotes is empty";
    c.name = rest.substr(1, close - 1);
    end = close + 1;
    // Rejects `"Name"text`, where the end of the name and the start of the text would run
    // together.
    if (end < rest.size() && !isBlank(rest[end])) return "a blank must follow the object name in quotes";
  } else {
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    c.name = rest.substr(0, end);
  }
  // A second Tokens over what follows the name, used just to skip the blanks between name and
  // text.
  Tokens text(rest.substr(end));
  c.stringValue = text.restOfLine();
  return std::nullopt;
}

Problem parsePointer(Tokens& t, Command& c) {
  std::string_view phase = t.next();
  if (phase.empty()) return "missing the phase (down, move or up)";
  if (phase == "down") c.kind = CommandKind::PointerDown;
  else if (phase == "move") c.kind = CommandKind::PointerMove;
  else if (phase == "up") c.kind = CommandKind::PointerUp;
  else return quote(phase) + " is not a phase (down, move or up)";

  std::string_view id = t.next();
  if (id.empty()) return "missing the pointer id";
  long long value = 0;
  // INT_MAX as the limit makes the cast to int below lossless.
  if (auto p = readCount(id, INT_MAX, value)) return "pointer id " + *p;
  c.pointerId = static_cast<int>(value);

  // A position in pixels, or with '%' a share of the window's width or height.
  auto position = [](std::string_view token, float& value, bool& share) -> Problem {
    // A lone "%" is not a share: it keeps its sign and then fails as "not a number". "75%" stores
    // 75 with the share flag set, not 0.75, so whoever uses the position must divide by 100.
    share = token.size() > 1 && token.back() == '%';
    if (share) token.remove_suffix(1);
    return readFloat(token, value);
  };
  std::string_view x = t.next();
  if (x.empty()) return "missing the x position";
  if (x == "on") {  // at the centre of an object as the screen draws it, as `click` finds it
    std::string_view name = t.restOfLine();
    // The name runs to the end of the line and may hold blanks, so this form returns without a
    // check for extra arguments.
    if (name.empty()) return "missing the object name after \"on\"";
    c.name = name;
    return std::nullopt;
  }
  if (auto p = position(x, c.x, c.xShare)) return "x " + *p;
  std::string_view y = t.next();
  if (y.empty()) return "missing the y position";
  if (auto p = position(y, c.y, c.yShare)) return "y " + *p;
  return extraArgument(t);
}

Problem parseUntilScene(Tokens& t, Command& c) {
  std::string_view scene = t.next();
  if (scene.empty()) return "missing the scene name";
  c.name = scene;
  // Set first, then overwritten if a timeout is given. An explicit timeout must be more than 0.
  c.seconds = kDefaultSceneTimeout;
  std::string_view timeout = t.next();
  if (timeout.empty()) return std::nullopt;
  if (auto p = readSeconds(timeout, false, c.seconds)) return "timeout " + *p;
  return extraArgument(t);
}

Problem parseExpectScene(Tokens& t, Command& c) { return lastToken(t, "scene name", c.name); }

// The kind is set as soon as the action is known, and the type decides how the value is read: a
// string takes the rest of the line and may be empty, while int and float take exactly one token.
// The key is a single token, so it cannot hold blanks.
Problem parsePref(Tokens& t, Command& c) {
  std::string_view action = t.next();
  if (action.empty()) return "missing the action (set or get)";
  if (action == "get") {
    c.kind = CommandKind::PrefGet;
    return lastToken(t, "key", c.name);
  }
  if (action != "set") return quote(action) + " is not an action (set or get)";
  c.kind = CommandKind::PrefSet;

  std::string_view type = t.next();
  if (type.empty()) return "missing the type (int, float or string)";
  if (type == "int") c.prefKind = PrefKind::Int;
  else if (type == "float") c.prefKind = PrefKind::Float;
  else if (type == "string") c.prefKind = PrefKind::String;
  else return quote(type) + " is not a type (int, float or string)";

  std::string_view key = t.next();
  if (key.empty()) return "missing the key";
  c.name = key;

  if (c.prefKind == PrefKind::String) {
    c.stringValue = t.restOfLine();
    return std::nullopt;
  }
  std::string_view value = t.next();
  if (value.empty()) return "missing the value";
  if (c.prefKind == PrefKind::Int) {
    if (auto p = readInt32(value, c.intValue)) return p;
  } else {
    if (auto p = readFloat(value, c.floatValue)) return p;
  }
  return extraArgument(t);
}

Problem parseNothingMore(Tokens& t, Command&) { return extraArgument(t); }

// One row of the command table: the word that starts the line, the kind it stands for and the
// function that reads its arguments.
struct CommandEntry {
  std::string_view word;
  std::optional<CommandKind> kind;  // none: pointer and pref set it from their first argument
  Problem (*parse)(Tokens&, Command&);
};

// A new command needs a row here, a case in commandWord and formatCommand, and its lines in
// usage(). Words must be unique, as findCommand returns the first match.
constexpr CommandEntry kCommands[] = {
    {"frames", CommandKind::Frames, parseFrames},
    {"wait", CommandKind::Wait, parseWait},
    {"tap", CommandKind::Tap, parseObjectName},
    {"press", CommandKind::Press, parseObjectName},
    {"release", CommandKind::Release, parseObjectName},
    {"click", CommandKind::Click, parseObjectName},
    {"key", CommandKind::Key, parseKey},
    {"type", CommandKind::Type, parseType},
    {"pointer", std::nullopt, parsePointer},
    {"until-scene", CommandKind::UntilScene, parseUntilScene},
    {"expect-scene", CommandKind::ExpectScene, parseExpectScene},
    {"pref", std::nullopt, parsePref},
    {"dump-scene", CommandKind::DumpScene, parseNothingMore},
    {"check-screen", CommandKind::CheckScreen, parseNothingMore},
    {"text", CommandKind::Text, parseObjectName},
    {"screenshot", CommandKind::Screenshot, parseFileName},
    {"quit", CommandKind::Quit, parseNothingMore},
};

// Matches the exact, case-sensitive word. The pointer refers to the static table and stays valid;
// nullptr means no such command.
const CommandEntry* findCommand(std::string_view word) {
  for (const CommandEntry& entry : kCommands)
    if (entry.word == word) return &entry;
  return nullptr;
}

// Changes only A to Z and leaves other bytes alone, whatever the locale. It serves the hint for an
// unknown command: "Frames" is still refused, but the message says that command words are lower
// case.
std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

ParseError makeError(int lineNumber, std::string_view what) {
  return {lineNumber, "script line " + std::to_string(lineNumber) + ": " + std::string(what)};
}

}  // namespace

// Returns monostate for a blank or comment line, a Command for a good one and a ParseError
// otherwise. It keeps no state between calls; the line number is only used for messages and stored
// in the command.
std::variant<std::monostate, Command, ParseError> parseLine(std::string_view line, int lineNumber) {
  if (line.size() > kMaxLineBytes)
    return makeError(lineNumber, "line is " + std::to_string(line.size()) + " bytes long (at most " +
                                     std::to_string(kMaxLineBytes) + ")");
  while (!line.empty() && (isBlank(line.back()) || line.back() == '\r')) line.remove_suffix(1);
  // Runs before the comment test, so a comment must be valid UTF-8 too. It also has to run before
  // any parser, because quote finds character boundaries on the assumption that the bytes are well
  // formed.
  if (auto bad = findBadByte(line)) return makeError(lineNumber, *bad);

  Tokens tokens(line);
  if (tokens.atEnd()) return std::monostate{};
  std::string_view word = tokens.next();
  // Only a '#' that starts the first word makes a comment. In "frames 5 # note" the '#' is an
  // unexpected argument, and after an object name it is part of the name.
  if (word.front() == '#') return std::monostate{};

  const CommandEntry* entry = findCommand(word);
  if (!entry) {
    std::string what = "unknown command " + quote(word);
    if (findCommand(lowerAscii(word))) what += " (command words are lower case)";
    return makeError(lineNumber, what);
  }
  // Quit stands for "not known yet" while pointer and pref read their first argument; once they know
  // it, messages name the full command ("pref set: ...", "pointer down: ...").
  Command command;
  command.kind = entry->kind.value_or(CommandKind::Quit);
  command.line = lineNumber;
  if (auto problem = entry->parse(tokens, command)) {
    std::string_view shown = entry->word;
    // With a known phase or action the message names both words, as in "pref set: missing the
    // key"; with a bad one the kind is still Quit and just the table's word "pref" is shown.
    if (!entry->kind && command.kind != CommandKind::Quit) shown = commandWord(command.kind);
    return makeError(lineNumber, std::string(shown) + ": " + *problem);
  }
  // The line without its trailing blanks and line ending, otherwise as written.
  command.text = line;
  return command;
}

// Keeps a pointer to the stream, which must outlive the reader.
ScriptReader::ScriptReader(std::istream& in) : in_(&in), block_(kBlockBytes) {}

// The text is viewed, not copied, so it must outlive the reader. ended_ starts true because all
// the input is already in rest_ and fill has nothing to fetch.
ScriptReader::ScriptReader(std::string_view text) : rest_(text), ended_(true) {}

// Puts the next bytes of the stream in block_ and points rest_ at them. It overwrites the block
// that rest_ views, so it may be called only once rest_ is used up, as next does. Returns false at
// the end of the input.
bool ScriptReader::fill() {
  if (ended_ || !in_) return false;
  // One byte, waited for; then what the stream holds already, up to a block. A script fed through
  // a pipe runs each line as it comes instead of waiting for a block to fill.
  const auto first = in_->get();
  if (first == std::istream::traits_type::eof()) {
    ended_ = true;
    return false;
  }
  block_[0] = std::istream::traits_type::to_char_type(first);
  // readsome does not wait and may give 0 bytes; the block then holds just the first byte, and the
  // 1 added below accounts for it.
  const std::streamsize more = in_->readsome(block_.data() + 1, static_cast<std::streamsize>(block_.size() - 1));
  rest_ = std::string_view(block_.data(), 1 + static_cast<std::size_t>(more));
  return true;
}

// Records the error and sets done_, so later calls of next return nullopt. The nullopt returned
// here lets callers write `return fail(...)`.
std::optional<Command> ScriptReader::fail(ParseError e) {
  error_ = std::move(e);
  done_ = true;
  return std::nullopt;
}

// Counts and parses one complete line. nullopt means either a line with nothing to run or an
// error; next tells them apart by done_.
std::optional<Command> ScriptReader::take(std::string_view line) {
  if (lineNumber_ == 0) {
    // The mark is valid UTF-8 and would pass findBadByte, then stick to the first word and make it
    // an unknown command. It is removed from the first line only.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(kByteOrderMark.size());
  }
  // Checked before the increment, which would otherwise overflow a signed int.
  if (lineNumber_ == INT_MAX) return fail(makeError(lineNumber_, "script has too many lines"));
  ++lineNumber_;
  auto result = parseLine(line, lineNumber_);
  if (auto* command = std::get_if<Command>(&result)) return std::move(*command);
  if (auto* error = std::get_if<ParseError>(&result)) return fail(std::move(*error));
  return std::nullopt;
}

// Returns the next command, passing over blank and comment lines; nullopt means the end of the
// script or an error, which error() tells apart. A line that lies within one block is parsed in
// place. One that runs over several is gathered in line_, with partial_ set while it is
// unfinished.
std::optional<Command> ScriptReader::next() {
  while (!done_) {
    if (rest_.empty() && !fill()) {
      // The end of the stream: a last line without its line break still counts.
      if (in_ && in_->bad())
        return fail(makeError(lineNumber_ + 1, "the script could not be read (" + std::string(std::strerror(errno)) + ")"));
      // Set before the last line is taken, so the call after this one ends at once. A script
      // "frames 1\nquit" gives its "quit" here; had it ended in a line break, partial_ would be
      // false and there would be nothing left.
      done_ = true;
      if (!partial_) return std::nullopt;
      partial_ = false;
      std::optional<Command> last = take(line_);
      line_.clear();
      return last;
    }
    const std::size_t end = rest_.find('\n');
    // With no line break, end is npos and the piece is all that remains.
    const std::string_view piece = rest_.substr(0, end);
    // One byte more than a line may hold, for a "\r" before its "\n".
    if (in_ && line_.size() + piece.size() > kMaxLineBytes + 1) {
      // take has not counted this line, so it is counted here for the message. The test stops a
      // stream without line breaks from growing line_ without limit; a text in memory leaves the
      // length to parseLine.
      if (lineNumber_ < INT_MAX) ++lineNumber_;
      return fail(makeError(lineNumber_, "line is longer than " + std::to_string(kMaxLineBytes) + " bytes"));
    }
    if (end == std::string_view::npos) {
      // The line runs past the block: keep its start for the next one.
      line_.append(piece);
      // For a text in memory this is how a last line without a line break gets to the end branch
      // above: fill then returns false and the gathered line is taken.
      partial_ = true;
      rest_ = {};
      continue;
    }
    // Only moves the view: piece still points at the bytes, which stay in place until the next
    // fill.
    rest_.remove_prefix(end + 1);
    std::optional<Command> command;
    if (partial_) {
      line_.append(piece);
      command = take(line_);
      line_.clear();
      partial_ = false;
    } else {
      command = take(piece);
    }
    // Without a command the line was blank, a comment or an error; in the last case done_ ends the
    // loop.
    if (command) return command;
  }
  return std::nullopt;
}

namespace {

// Reads everything before anything runs. On an error the commands read before it stay in the
// script next to the error, so a caller must check script.error. `log` may be null.
Script ReadWhole(ScriptReader& reader, engine::Log* log) {
  Script script;
  while (std::optional<Command> command = reader.next()) script.commands.push_back(std::move(*command));
  script.error = reader.error();
  if (script.error && log) log->error(script.error->message);
  return script;
}

}  // namespace

// The reader only views `text`, which the caller keeps alive for the length of this call.
Script parseScript(std::string_view text, engine::Log* log) {
  ScriptReader reader(text);
  return ReadWhole(reader, log);
}

Script readScript(std::istream& in, engine::Log* log) {
  ScriptReader reader(in);
  return ReadWhole(reader, log);
}

// Rounds to the nearest frame. At 60 frames a second 0.01 s is 0.6 of a frame and gives 1, while
// 0.005 s is 0.3 and gives 0, so a short positive time may run no frame at all.
int framesForSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  const double frames = std::floor(seconds * kFramesPerSecond + 0.5);
  // Clamped while still a double, because converting a value that does not fit in an int is
  // undefined. Infinity ends up here as well.
  if (frames >= static_cast<double>(kMaxFrames)) return static_cast<int>(kMaxFrames);
  return static_cast<int>(frames);
}

// The words are those of the script itself, with both words for pointer and pref, so formatCommand
// can start its line with them.
std::string_view commandWord(CommandKind kind) {
  switch (kind) {
    case CommandKind::Frames: return "frames";
    case CommandKind::Wait: return "wait";
    case CommandKind::Tap: return "tap";
    case CommandKind::Press: return "press";
    case CommandKind::Release: return "release";
    case CommandKind::Click: return "click";
    case CommandKind::Key: return "key";
    case CommandKind::Type: return "type";
    case CommandKind::PointerDown: return "pointer down";
    case CommandKind::PointerMove: return "pointer move";
    case CommandKind::PointerUp: return "pointer up";
    case CommandKind::UntilScene: return "until-scene";
    case CommandKind::ExpectScene: return "expect-scene";
    case CommandKind::PrefSet: return "pref set";
    case CommandKind::PrefGet: return "pref get";
    case CommandKind::DumpScene: return "dump-scene";
    case CommandKind::CheckScreen: return "check-screen";
    case CommandKind::Text: return "text";
    case CommandKind::Screenshot: return "screenshot";
    case CommandKind::Quit: return "quit";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

// Writes the command from its fields in the script's own syntax, not from the saved text, so
// spacing and numbers come out in one form: "wait  2.50" becomes "wait 2.5".
std::string formatCommand(const Command& c) {
  std::string out(commandWord(c.kind));
  switch (c.kind) {
    case CommandKind::Frames:
      out += " " + std::to_string(c.count);
      break;
    case CommandKind::Wait:
      out += " " + shortest(c.seconds);
      break;
    case CommandKind::Tap:
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Click:
    case CommandKind::Key:
    case CommandKind::ExpectScene:
    case CommandKind::PrefGet:
    case CommandKind::Screenshot:
    case CommandKind::Text:
      out += " " + c.name;
      break;
    case CommandKind::Type: {
      // A name that holds a blank goes back in quotes, since parseType would otherwise end it at
      // the blank and take the remainder as text.
      const bool plain = !c.name.empty() && c.name.front() != '"' &&
                         c.name.find_first_of(" \t") == std::string::npos;
      out += plain ? " " + c.name : " \"" + c.name + "\"";
      if (!c.stringValue.empty()) out += " " + c.stringValue;
      break;
    }
    case CommandKind::PointerDown:
    case CommandKind::PointerMove:
    case CommandKind::PointerUp:
      // A name means the "on" form, whose position fields were never read from the script and are
      // therefore not printed.
      if (!c.name.empty()) out += " " + std::to_string(c.pointerId) + " on " + c.name;
      else
        out += " " + std::to_string(c.pointerId) + " " + shortest(c.x) + (c.xShare ? "%" : "") + " " + shortest(c.y) +
               (c.yShare ? "%" : "");
      break;
    case CommandKind::UntilScene:
      // The timeout is printed even when the script left it out, so the default becomes visible.
      out += " " + c.name + " " + shortest(c.seconds);
      break;
    case CommandKind::PrefSet:
      switch (c.prefKind) {
        case PrefKind::Int:
          out += " int " + c.name + " " + std::to_string(c.intValue);
          break;
        case PrefKind::Float:
          out += " float " + c.name + " " + shortest(c.floatValue);
          break;
        case PrefKind::String:
          out += " string " + c.name;
          if (!c.stringValue.empty()) out += " " + c.stringValue;
          break;
      }
      break;
    case CommandKind::DumpScene:
    case CommandKind::CheckScreen:
    case CommandKind::Quit:
      break;
  }
  return out;
}

// The limits and defaults in this text are typed in by hand, not built from the constants, so a
// change to the frame limit, the frame rate or the scene timeout has to be repeated here.
std::string usage() {
  return "Script commands, one a line (blank lines and lines starting with '#' are ignored):\n"
         "  frames N                            run N frames (0 to 10000000)\n"
         "  wait SECONDS                        run for SECONDS of real time at 60 frames a second\n"
         "  tap NAME                            tap the object NAME (the rest of the line; may hold spaces)\n"
         "  press NAME                          press the object NAME and hold it\n"
         "  release NAME                        release the object NAME\n"
         "  click NAME                          press and release the pointer at the centre of NAME as\n"
         "                                      the screen draws it (the window's, or --size headless);\n"
         "                                      fails when that point is off the screen or something\n"
         "                                      else drawn there would take the click\n"
         "  key KEY                             press a keyboard key: Escape, Space, Return, A..Z,\n"
         "                                      Alpha0..Alpha9, Keypad0..Keypad9, UpArrow, DownArrow,\n"
         "                                      LeftArrow, RightArrow, Backspace, Tab\n"
         "  type NAME TEXT                      focus the input field of NAME (on it or below it) as a\n"
         "                                      tap would and type TEXT (the rest of the line); a NAME\n"
         "                                      with blanks goes in double quotes; `key Return` submits\n"
         "  pointer down|move|up ID X Y         pointer ID (0 or more) at screen pixel X, Y (from the\n"
         "                                      bottom left), as a finger: down presses what a tap there\n"
         "                                      lands on, up over it clicks it; X or Y with '%' is a share\n"
         "                                      of the window's width or height (\"75%\")\n"
         "  pointer down|move|up ID on NAME     the same at the centre of NAME as the screen draws it\n"
         "  until-scene NAME [TIMEOUT]          run until scene NAME is active; give up after TIMEOUT\n"
         "                                      seconds (default 30)\n"
         "  expect-scene NAME                   check that scene NAME is active\n"
         "  pref set int|float|string KEY VALUE set a preference; a string VALUE is the rest of the line\n"
         "                                      and may be empty\n"
         "  pref get KEY                        print a preference\n"
         "  dump-scene                          print the active scene's objects\n"
         "  check-screen                        list what a player could not read or click on the screen\n"
         "                                      as drawn now (a control covered or not drawn, a caption\n"
         "                                      that is an object's name, a label over another or past\n"
         "                                      its plate or the screen); fails when it lists anything\n"
         "  text NAME                           print the text that the label on NAME (or the first\n"
         "                                      below it) shows now\n"
         "  screenshot FILE                     with --window: write the last drawn picture as PNG\n"
         "  quit                                end the run\n";
}

}  // namespace app
