// The headless runner's script language: reading and checking only; the runner executes the commands.
//
// A script is UTF-8 text, one command a line, run in order. Lines end in "\n"; a "\r" before it (CRLF
// files) and trailing spaces or tabs are dropped. A byte-order mark at the very start is skipped.
// Blank lines and lines whose first non-blank character is '#' are ignored ('#' anywhere else is an
// ordinary character, so "tap #1" taps the object "#1"). Tokens are separated by runs of spaces and tabs;
// blanks before the command word are allowed. Command words are case-sensitive.
//
//   frames N                       N a whole number, 0 to kMaxFrames
//   wait SECONDS                   real seconds, a finite decimal, 0 to kMaxSeconds
//   tap NAME | press NAME | release NAME | click NAME
//                                  NAME is the rest of the line after the command word and its blanks
//                                  (object names may contain spaces); must not be empty
//   key KEY                        one token; the runner maps it to a key
//   type NAME TEXT                 NAME one token, or a name in double quotes that may hold blanks
//                                  (no '"' inside); TEXT the rest of the line after NAME and its
//                                  blanks, may be empty (so it cannot start or end with a blank).
//                                  The runner focuses NAME's input field as a tap would and types
//                                  TEXT into it; nothing is submitted (`key Return` submits)
//   pointer down|move|up ID X Y    ID a whole number >= 0 (int), X and Y finite floats (screen pixels
//                                  from the bottom left), each or both with '%' a share of the window's
//                                  width or height in per cent ("75%"), for scripts run at any size
//   pointer down|move|up ID on NAME the same at the centre of NAME's drawn box (as `click` finds it);
//                                  NAME the rest of the line
//   until-scene NAME [TIMEOUT]     NAME one token; TIMEOUT real seconds, > 0 and at most kMaxSeconds,
//                                  default kDefaultSceneTimeout
//   expect-scene NAME
//   pref set int KEY VALUE         VALUE must read fully as a 32-bit integer
//   pref set float KEY VALUE       VALUE must read fully as a finite float
//   pref set string KEY VALUE      VALUE is the rest of the line after KEY and its blanks; may be empty
//                                  (so a string value cannot start or end with a blank)
//   pref get KEY
//   dump-scene
//   check-screen
//   screenshot FILE                FILE the rest of the line; must not be empty
//   quit
//
// Numbers are read with std::from_chars (no locale): whole numbers are an optional '-' and digits
// ("+5" and "0x10" are rejected); decimals also take a fraction and an exponent ("1.5", ".5", "2e-3").
// "inf" and "nan" are read but rejected as not finite; values a float or double cannot hold are rejected.
//
// Bytes: the whole line, comments included, must be valid UTF-8 (no overlong forms, surrogates or code
// points past U+10FFFF) and hold no control characters other than tab. A NUL, a stray control byte or
// broken UTF-8 almost always means the file is not a script or was saved in another encoding, so it is
// reported (with its column) rather than skipped. Non-ASCII text is therefore meaningful only in names,
// keys and string values; a non-ASCII character in a command word or number makes that word unknown or
// that number unreadable. Lines longer than kMaxLineBytes bytes are rejected.
//
// Error messages read "script line N: <command>: <what is wrong>", e.g.
//   script line 3: frames: "abc" is not a whole number
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Log;
}

namespace app {

inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
inline constexpr long long kMaxFrames = 10'000'000;
inline constexpr int kFramesPerSecond = 60;
// Longest wait or scene timeout, in real seconds (6,000,000 frames, within kMaxFrames).
inline constexpr double kMaxSeconds = 100'000;
inline constexpr double kDefaultSceneTimeout = 30;

enum class CommandKind {
  Frames,
  Wait,
  Tap,
  Press,
  Release,
  Click,
  Key,
  Type,
  PointerDown,
  PointerMove,
  PointerUp,
  UntilScene,
  ExpectScene,
  PrefSet,
  PrefGet,
  DumpScene,
  CheckScreen,
  Text,
  Screenshot,
  Quit,
};

enum class PrefKind { Int, Float, String };

// One parsed command. Only the fields of its kind are set; the others keep their defaults.
struct Command {
  CommandKind kind = CommandKind::Quit;
  int line = 0;             // 1-based line number in the script
  std::string name;         // Tap/Press/Release/Click/Type/Pointer* on: object; Key: key; UntilScene/ExpectScene:
                            // scene; PrefSet/PrefGet: preference key; Screenshot: the file;
                            // Text: the object whose label is printed
  long long count = 0;      // Frames: frame count
  double seconds = 0;       // Wait: seconds to wait; UntilScene: timeout in seconds
  int pointerId = 0;        // Pointer*
  float x = 0, y = 0;       // Pointer*: screen pixels, or per cent of the window where the flag says so
  bool xShare = false, yShare = false;
  PrefKind prefKind = PrefKind::Int;  // PrefSet
  int intValue = 0;         // PrefSet int
  float floatValue = 0;     // PrefSet float
  std::string stringValue;  // PrefSet string; Type: the text
  std::string text;         // the line as written, without its line break and trailing blanks

  bool operator==(const Command&) const = default;
};

struct ParseError {
  int line = 0;          // 1-based line number
  std::string message;   // the whole message, "script line N: ..."

  bool operator==(const ParseError&) const = default;
};

// Parses one line (without its "\n"; a trailing "\r" is fine). Returns std::monostate for blank and
// comment lines, the Command, or the ParseError naming `lineNumber`.
std::variant<std::monostate, Command, ParseError> parseLine(std::string_view line, int lineNumber);

struct Script {
  std::vector<Command> commands;     // the commands before the first error (all of them when none)
  std::optional<ParseError> error;   // the first error; the script must not be run when set

  bool ok() const { return !error.has_value(); }
};

// Reads a script one command at a time, as it is run. From a stream it takes what the stream holds
// (waiting only when it holds nothing), and holds at most a block and one line, whatever the size
// of the script: a line longer than kMaxLineBytes is refused (with its line number) without being
// read in whole, and a stream that fails to read is an error. From a text in memory it reads the
// text in place.
class ScriptReader {
 public:
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  explicit ScriptReader(std::istream& in);
  explicit ScriptReader(std::string_view text);  // `text` must outlive the reader
  ScriptReader(const ScriptReader&) = delete;
  ScriptReader& operator=(const ScriptReader&) = delete;

  // The next command; nullopt at the end of the script or at its first line that does not read
  // (then error() holds it, and nothing after it is read).
  std::optional<Command> next();
  const std::optional<ParseError>& error() const { return error_; }

 private:
  bool fill();
  std::optional<Command> take(std::string_view line);
  std::optional<Command> fail(ParseError e);

  std::istream* in_ = nullptr;
  std::vector<char> block_;
  std::string_view rest_;  // what is left of the block (or of the text)
  std::string line_;       // the start of a line that runs past the block
  bool partial_ = false;   // line_ holds the start of a line
  bool ended_ = false;     // the stream has nothing more
  bool done_ = false;      // the script's end or its error was reached
  int lineNumber_ = 0;
  std::optional<ParseError> error_;
};

// Reads a whole script, stopping at the first error (for tests and tools: the program runs a
// script as it reads it). When `log` is given, the error is also written to it as an error line.
Script parseScript(std::string_view text, engine::Log* log = nullptr);
// The same, read from a stream.
Script readScript(std::istream& in, engine::Log* log = nullptr);

// Frames that `seconds` of real time last at kFramesPerSecond, rounded to nearest (halves up), clamped
// to 0..kMaxFrames; NaN gives 0.
int framesForSeconds(double seconds);

// The command word(s) of a kind: "frames", "pointer down", "pref set", ...
std::string_view commandWord(CommandKind kind);

// The command written back as a script line that parses to the same command (numbers in their
// shortest exact form; until-scene always carries its timeout). For logs and round trips.
std::string formatCommand(const Command& command);

// The list of commands, for --help.
std::string usage();

}  // namespace app
