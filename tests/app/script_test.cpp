/*
 * Pins down the script language that drives the program, from single lines up to endless streams.
 * parseLine turns one line into a command, an error or nothing, and formatCommand must write a
 * command back as a line that parses to the same thing, so the goodLines() table feeds both the
 * parsing test and the round trip. parseScript takes a whole text, while readScript and
 * ScriptReader take a stream and must agree with it. Small stream buffers that count what they
 * hand out show how far the reader runs ahead. The last tests cover turning seconds into frames
 * and the usage text.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace app {
// Readable failures: the command as a script line plus the fields that line does not show.
void PrintTo(const Command& c, std::ostream* os) {
  *os << "{" << formatCommand(c) << " | line " << c.line << ", text \"" << c.text << "\"}";
}
}  // namespace app

using namespace app;

namespace {

// A line that must parse and the command it must give. The round-trip and parsing tests share
// these rows, but the round trip uses only the line.
struct GoodLine {
  std::string line;
  Command expected;  // line and text are not compared here
};

// Unwraps a result that should be a command. Anything else is recorded with ADD_FAILURE, because
// the ASSERT macros cannot be used in a function that returns a value; the test then goes on with
// a default Command, so callers can read a field straight from the returned value.
Command commandOf(const std::variant<std::monostate, Command, ParseError>& result) {
  if (const auto* error = std::get_if<ParseError>(&result)) ADD_FAILURE() << error->message;
  if (std::holds_alternative<std::monostate>(result)) ADD_FAILURE() << "line was ignored";
  const auto* command = std::get_if<Command>(&result);
  return command ? *command : Command{};
}

// Takes a copy, so the caller's command keeps its line and text for later checks. Both must be
// cleared before comparing by meaning: "frames 007" and its formatted form "frames 7" differ in
// text but are the same command.
Command withoutPosition(Command c) {
  c.line = 0;
  c.text.clear();
  return c;
}

// Expected commands, each with only the fields of its kind set.
Command bare(CommandKind kind) {
  // Fields not set here stay at their defaults. Since the tests compare whole commands, a parser
  // that also filled a field belonging to another kind would fail.
  Command c;
  c.kind = kind;
  return c;
}
Command frames(long long count) {
  Command c = bare(CommandKind::Frames);
  // The count is a number, so leading zeros are lost: "frames 007" must equal frames(7).
  c.count = count;
  return c;
}
Command wait(double seconds) {
  Command c = bare(CommandKind::Wait);
  c.seconds = seconds;
  return c;
}
Command named(CommandKind kind, std::string name) {
  Command c = bare(kind);
  // The name is held without quotes or outer blanks, whatever the line looked like.
  c.name = std::move(name);
  return c;
}
Command pointer(CommandKind kind, int id, float x, float y) {
  Command c = bare(kind);
  c.pointerId = id;
  // Positions are floats, so the expected values must be the nearest float too: "0.1" is compared
  // with 0.1f, not with the double 0.1.
  c.x = x;
  c.y = y;
  return c;
}
// Marks which positions were written with a percent sign, each axis on its own. The number stays
// as written: "75%" is x = 75 with xShare set, not 0.75, and "12.5% 300" sets only xShare.
Command shared(Command c, bool x, bool y) {
  c.xShare = x;
  c.yShare = y;
  return c;
}
// Adds an object name to a finished command, for the "pointer down 0 on NAME" form. Such a command
// has x and y at 0, so the name is what tells it from a pointer at the corner.
Command named(Command c, std::string name) {
  c.name = std::move(name);
  return c;
}
Command untilScene(std::string scene, double timeout) {
  Command c = named(CommandKind::UntilScene, std::move(scene));
  // The timeout shares the seconds field with wait. A line without one gets 30, so the expected
  // command for "until-scene Menu" must say 30 as well.
  c.seconds = timeout;
  return c;
}
Command typed(std::string name, std::string text) {
  Command c = named(CommandKind::Type, std::move(name));
  // The text to type shares stringValue with string preferences. It may be empty: "type Bar" is a
  // good line.
  c.stringValue = std::move(text);
  return c;
}
// Sets the key and the type only. The three helpers below each add the one value field that
// belongs to their type, leaving the other two at their defaults.
Command pref(std::string key, PrefKind kind) {
  Command c = named(CommandKind::PrefSet, std::move(key));
  c.prefKind = kind;
  return c;
}
Command prefInt(std::string key, int value) {
  Command c = pref(std::move(key), PrefKind::Int);
  c.intValue = value;
  return c;
}
Command prefFloat(std::string key, float value) {
  Command c = pref(std::move(key), PrefKind::Float);
  c.floatValue = value;
  return c;
}
Command prefString(std::string key, std::string value) {
  Command c = pref(std::move(key), PrefKind::String);
  c.stringValue = std::move(value);
  return c;
}

// Shared by ParsesGoodLines and FormattedCommandsReadBackTheSame, so a row added here is also
// formatted and read back. The table is built on the first call and lives until the program ends,
// which makes the returned reference good for any test.
const std::vector<GoodLine>& goodLines() {
  using K = CommandKind;
  // A name runs to the end of the line: blanks around it and a final "\r" are dropped, but those
  // inside stay, so "tap   Start  \tButton  \r" names "Start  \tButton". A "#" opens a comment
  // only as the first mark on a line, hence "tap #1" is a name. For type, the name ends at the
  // first blank unless it is quoted; quotes further on are part of the text. Numbers are tried
  // right at their limits, whose other side is in the bad lines below.
  static const std::vector<GoodLine> lines = {
      {"frames 0", frames(0)},
      {"frames 10000000", frames(10'000'000)},
      {"frames 007", frames(7)},
      {"  frames\t3  ", frames(3)},
      {"frames 3\r", frames(3)},
      {"frames 3 \t\r", frames(3)},
      {"wait 1.5", wait(1.5)},
      {"wait 0", wait(0)},
      {"wait -0", wait(0)},
      {"wait .25", wait(0.25)},
      {"wait 2e-3", wait(0.002)},
      {"wait 100000", wait(100'000)},
      {"tap Start Button", named(K::Tap, "Start Button")},
      {"tap   Start  \tButton  \r", named(K::Tap, "Start  \tButton")},
      {"tap #1", named(K::Tap, "#1")},
      {"tap 5", named(K::Tap, "5")},
      {"tap Gölge Düğme ✓", named(K::Tap, "Gölge Düğme ✓")},
      {"press Button_Blue", named(K::Press, "Button_Blue")},
      {"release Button Blue", named(K::Release, "Button Blue")},
      {"click daily_buttonClose Window", named(K::Click, "daily_buttonClose Window")},
      {"key Escape", named(K::Key, "Escape")},
      {"key A\r", named(K::Key, "A")},
      {"type Player1_Username Big Blue", typed("Player1_Username", "Big Blue")},
      {"type nicknameInput \xE7\x8E\xA9\xE5\xAE\xB6-1  \r", typed("nicknameInput", "\xE7\x8E\xA9\xE5\xAE\xB6-1")},
      {"type\t\"Input Area\"\tAl  Bo", typed("Input Area", "Al  Bo")},
      {"type \"Input Area\"", typed("Input Area", "")},
      {"type Bar", typed("Bar", "")},
      {"type name \"quoted\" text", typed("name", "\"quoted\" text")},
      {"pointer down 0 100 200.5", pointer(K::PointerDown, 0, 100, 200.5f)},
      {"pointer move 3 -10.25 1e3", pointer(K::PointerMove, 3, -10.25f, 1000)},
      {"pointer up 2147483647 0 0", pointer(K::PointerUp, 2147483647, 0, 0)},
      {"pointer\tdown\t1\t0.1\t0.2", pointer(K::PointerDown, 1, 0.1f, 0.2f)},
      {"pointer move 0 75% 50%", shared(pointer(K::PointerMove, 0, 75, 50), true, true)},
      {"pointer up 1 12.5% 300", shared(pointer(K::PointerUp, 1, 12.5f, 300), true, false)},
      {"pointer down 0 on Joystick_Blue", named(pointer(K::PointerDown, 0, 0, 0), "Joystick_Blue")},
      {"pointer down 0 on 14", named(pointer(K::PointerDown, 0, 0, 0), "14")},
      {"pointer up 2 on Kick Hold", named(pointer(K::PointerUp, 2, 0, 0), "Kick Hold")},
      {"until-scene Menu", untilScene("Menu", 30)},
      {"until-scene Sumos 5.5", untilScene("Sumos", 5.5)},
      {"until-scene Sumos 100000", untilScene("Sumos", 100'000)},
      {"expect-scene PartyAdventure", named(K::ExpectScene, "PartyAdventure")},
      {"pref set int gold 50", prefInt("gold", 50)},
      {"pref set int k -2147483648", prefInt("k", std::numeric_limits<int>::min())},
      {"pref set int k 2147483647", prefInt("k", std::numeric_limits<int>::max())},
      {"pref set float volume 0.5", prefFloat("volume", 0.5f)},
      {"pref set float k -1e-3", prefFloat("k", -1e-3f)},
      {"pref set string playerName Big Blue  Bot\r", prefString("playerName", "Big Blue  Bot")},
      {"pref set string playerName", prefString("playerName", "")},
      {"pref set string playerName   \r", prefString("playerName", "")},
      {"pref set string tag #1 12x", prefString("tag", "#1 12x")},
      {"pref get gold", named(K::PrefGet, "gold")},
      {"dump-scene", bare(K::DumpScene)},
      {"quit", bare(K::Quit)},
      {"quit \r", bare(K::Quit)},
  };
  return lines;
}

TEST(ScriptLine, ParsesGoodLines) {
  for (const GoodLine& good : goodLines()) {
    SCOPED_TRACE(good.line);
    Command actual = commandOf(parseLine(good.line, 4));
    // Line and text are left out here because the table does not give them; the line number is
    // checked on its own, and the text has its own test.
    EXPECT_EQ(withoutPosition(actual), good.expected);
    EXPECT_EQ(actual.line, 4);
  }
}

// Only the end of the line is trimmed in the stored text. The indent stays, although the parsed
// name is free of it.
TEST(ScriptLine, KeepsTheLineWithoutItsEnding) {
  EXPECT_EQ(commandOf(parseLine("  tap Start Button \t\r", 1)).text, "  tap Start Button");
}

// The limit counts the whole line, command word included: "tap " takes 4 bytes, so a line of 65536
// leaves 65532 for the name. One byte more is refused in the bad lines below.
TEST(ScriptLine, AcceptsTheLongestLine) {
  std::string line = "tap " + std::string(kMaxLineBytes - 4, 'a');
  ASSERT_EQ(line.size(), kMaxLineBytes);
  EXPECT_EQ(commandOf(parseLine(line, 1)).name.size(), kMaxLineBytes - 4);
}

// An ignored line gives monostate, which is neither a command nor an error. "# frames abc" and
// "#frames -1\r" would be errors if the words after the mark were read.
TEST(ScriptLine, IgnoresBlankAndCommentLines) {
  for (std::string line : {"", "   ", "\t \t", "\r", "  \r", "#", "# frames abc", "   # indented",
                           "\t#tabbed", "#frames -1\r"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parseLine(line, 1)));
  }
}

// A line that must be refused and a part its message must contain. A fragment may be shorter than
// the message, so only what matters to the case need be spelled out.
struct BadLine {
  std::string line;
  std::string fragment;
};

// Every row must give an error, carry the line number passed in, and say what was wrong in words
// that name the offending token.
TEST(ScriptLine, RejectsBadLinesWithAClearMessage) {
  // Many rows sit one step past a limit that goodLines() accepts, such as 10000001 frames or
  // pointer id 2147483648. Numbers too long for any integer type must still be called too large or
  // negative, not malformed. One percent sign is taken off before a position is read, which is why
  // "50%%" is reported as "50%". Columns count from 1 and point at the start of a bad sequence: in
  // "tap ab\xE2\x82" the columns 1 to 6 are good and 7 is reported.
  const BadLine cases[] = {
      // Commands.
      {"jump", "unknown command \"jump\""},
      {"Frames 3", "unknown command \"Frames\" (command words are lower case)"},
      {"QUIT", "(command words are lower case)"},
      {"frame 3", "unknown command \"frame\""},
      {"tapStart", "unknown command \"tapStart\""},
      {"frames3", "unknown command \"frames3\""},
      // frames
      {"frames", "frames: missing the frame count"},
      {"frames \r", "frames: missing the frame count"},
      {"frames 3 4", "frames: unexpected \"4\" after the arguments"},
      {"frames -1", "frames: \"-1\" is negative"},
      {"frames abc", "frames: \"abc\" is not a whole number"},
      {"frames 1.5", "frames: \"1.5\" is not a whole number"},
      {"frames +5", "frames: \"+5\" is not a whole number"},
      {"frames 0x10", "frames: \"0x10\" is not a whole number"},
      {"frames 3x", "frames: \"3x\" is not a whole number"},
      {"frames 10000001", "frames: \"10000001\" is too large (at most 10000000)"},
      {"frames 99999999999999999999999", "is too large (at most 10000000)"},
      {"frames -99999999999999999999999", "is negative"},
      // wait
      {"wait", "wait: missing the number of seconds"},
      {"wait nan", "wait: \"nan\" is not a finite number"},
      {"wait NaN", "wait: \"NaN\" is not a finite number"},
      {"wait inf", "wait: \"inf\" is not a finite number"},
      {"wait -infinity", "wait: \"-infinity\" is not a finite number"},
      {"wait -0.5", "wait: \"-0.5\" is negative"},
      {"wait 1e400", "wait: \"1e400\" is out of range"},
      {"wait 100000.5", "wait: \"100000.5\" is too long (at most 100000 seconds)"},
      {"wait 1s", "wait: \"1s\" is not a number of seconds"},
      {"wait 1,5", "wait: \"1,5\" is not a number of seconds"},
      {"wait 0x1p3", "wait: \"0x1p3\" is not a number of seconds"},
      {"wait 1 2", "wait: unexpected \"2\" after the arguments"},
      // Object names.
      {"tap", "tap: missing the object name"},
      {"tap   \t \r", "tap: missing the object name"},
      {"click", "click: missing the object name"},
      {"press", "press: missing the object name"},
      {"release ", "release: missing the object name"},
      // type
      {"type", "type: missing the object name"},
      {"type \"Input Area", "type: the object name \"\"Input Area\" has no closing '\"'"},
      {"type \"\" text", "type: the object name in quotes is empty"},
      {"type \"Input Area\"text", "type: a blank must follow the object name in quotes"},
      // key
      {"key", "key: missing the key name"},
      {"key Left Arrow", "key: unexpected \"Arrow\" after the arguments"},
      // pointer
      {"pointer", "pointer: missing the phase (down, move or up)"},
      {"pointer drag 0 1 2", "pointer: \"drag\" is not a phase (down, move or up)"},
      {"pointer Down 0 1 2", "pointer: \"Down\" is not a phase"},
      {"pointer down", "pointer down: missing the pointer id"},
      {"pointer down x 1 2", "pointer down: pointer id \"x\" is not a whole number"},
      {"pointer move 1.5 1 2", "pointer move: pointer id \"1.5\" is not a whole number"},
      {"pointer up -1 1 2", "pointer up: pointer id \"-1\" is negative"},
      {"pointer down 2147483648 1 2", "pointer id \"2147483648\" is too large (at most 2147483647)"},
      {"pointer down 0", "pointer down: missing the x position"},
      {"pointer down 0 1", "pointer down: missing the y position"},
      {"pointer move 0 nan 1", "pointer move: x \"nan\" is not a finite number"},
      {"pointer up 0 1 -inf", "pointer up: y \"-inf\" is not a finite number"},
      {"pointer down 0 1e39 1", "pointer down: x \"1e39\" does not fit in a float"},
      {"pointer down 0 %", "pointer down: x \"%\" is not a number"},
      {"pointer down 0 50%% 1", "pointer down: x \"50%\" is not a number"},
      {"pointer move 0 10 x%", "pointer move: y \"x\" is not a number"},
      {"pointer up 0 on", "pointer up: missing the object name after \"on\""},
      {"pointer down 0 1px 1", "pointer down: x \"1px\" is not a number"},
      {"pointer down 0 1 2 3", "pointer down: unexpected \"3\" after the arguments"},
      // Scenes.
      {"until-scene", "until-scene: missing the scene name"},
      {"until-scene Menu 0", "until-scene: timeout \"0\" must be more than 0"},
      {"until-scene Menu -1", "until-scene: timeout \"-1\" is negative"},
      {"until-scene Menu nan", "until-scene: timeout \"nan\" is not a finite number"},
      {"until-scene Menu 100001", "until-scene: timeout \"100001\" is too long"},
      {"until-scene Main Menu", "until-scene: timeout \"Menu\" is not a number of seconds"},
      {"until-scene Menu 5 6", "until-scene: unexpected \"6\" after the arguments"},
      {"expect-scene", "expect-scene: missing the scene name"},
      {"expect-scene Main Menu", "expect-scene: unexpected \"Menu\" after the arguments"},
      // pref
      {"pref", "pref: missing the action (set or get)"},
      {"pref delete k", "pref: \"delete\" is not an action (set or get)"},
      {"pref set", "pref set: missing the type (int, float or string)"},
      {"pref set bool k 1", "pref set: \"bool\" is not a type (int, float or string)"},
      {"pref set Int k 1", "pref set: \"Int\" is not a type"},
      {"pref set int", "pref set: missing the key"},
      {"pref set string", "pref set: missing the key"},
      {"pref set int k", "pref set: missing the value"},
      {"pref set float k \r", "pref set: missing the value"},
      {"pref set int k 12x", "pref set: \"12x\" is not a whole number"},
      {"pref set int k 1.0", "pref set: \"1.0\" is not a whole number"},
      {"pref set int k 2147483648", "pref set: \"2147483648\" does not fit in a 32-bit integer"},
      {"pref set int k -2147483649", "pref set: \"-2147483649\" does not fit in a 32-bit integer"},
      {"pref set int k 1 2", "pref set: unexpected \"2\" after the arguments"},
      {"pref set float k abc", "pref set: \"abc\" is not a number"},
      {"pref set float k inf", "pref set: \"inf\" is not a finite number"},
      {"pref set float k 1e39", "pref set: \"1e39\" does not fit in a float"},
      {"pref set float k 0.5 x", "pref set: unexpected \"x\" after the arguments"},
      {"pref get", "pref get: missing the key"},
      {"pref get a b", "pref get: unexpected \"b\" after the arguments"},
      // No arguments.
      {"dump-scene now", "dump-scene: unexpected \"now\" after the arguments"},
      {"quit now", "quit: unexpected \"now\" after the arguments"},
      // Bytes: checked on every line, comments included.
      {std::string("frames\0 1", 9), "NUL byte at column 7"},
      {std::string("\0", 1), "NUL byte at column 1"},
      {"tap A\x1B", "control character 0x1B at column 6"},
      {"tap A\rB", "control character 0x0D at column 6"},
      {"tap A\x7F", "control character 0x7F at column 6"},
      {"tap A\nB", "control character 0x0A at column 6"},
      {"tap \xFF", "invalid UTF-8 at column 5"},
      {"tap \xC0\xAF", "invalid UTF-8 at column 5"},          // overlong '/'
      {"tap \xE0\x80\xAF", "invalid UTF-8 at column 5"},      // overlong '/'
      {"tap \xED\xA0\x80", "invalid UTF-8 at column 5"},      // surrogate
      {"tap \xF4\x90\x80\x80", "invalid UTF-8 at column 5"},  // past U+10FFFF
      {"tap ab\xE2\x82", "invalid UTF-8 at column 7"},        // cut short at the end
      {"tap \xE2\x82x", "invalid UTF-8 at column 5"},         // cut short inside
      {"tap \x80", "invalid UTF-8 at column 5"},              // stray continuation byte
      {"# caf\xE9", "invalid UTF-8 at column 6"},             // Latin-1 in a comment
      // Length.
      {std::string(kMaxLineBytes + 1, ' '), "line is 65537 bytes long (at most 65536)"},
  };
  for (const BadLine& bad : cases) {
    // Cut to 80 bytes, since the last row is a line of 65537 blanks that would flood a failure
    // report.
    SCOPED_TRACE(bad.line.substr(0, 80));
    // Kept in a variable because get_if returns a pointer into it, which is used until the end of
    // the loop body.
    auto result = parseLine(bad.line, 7);
    const auto* error = std::get_if<ParseError>(&result);
    // Must be an ASSERT: the checks below read through the pointer, which is null when the line
    // was accepted.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 7);
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begins with the prefix.
    EXPECT_EQ(error->message.rfind("script line 7: ", 0), 0u) << error->message;
    EXPECT_NE(error->message.find(bad.fragment), std::string::npos) << error->message;
  }
}

// The table above looks for fragments; here the message is compared whole, to fix the order of its
// parts: script line, command word, quoted token, reason.
TEST(ScriptLine, MessageFormat) {
  auto result = parseLine("frames abc", 3);
  ASSERT_TRUE(std::holds_alternative<ParseError>(result));
  EXPECT_EQ(std::get<ParseError>(result).message, "script line 3: frames: \"abc\" is not a whole number");
}

TEST(ScriptLine, LongTokensAreCutShortInMessagesAtACharacterBoundary) {
  // Both tokens are 1000 bytes long and fail for different reasons, one as too large and one as
  // not a number. The second is made of two-byte characters, so a cut at a fixed byte could leave
  // half a character behind.
  for (std::string token : {std::string(1000, '9'), [] {
         std::string s;
         for (int i = 0; i < 500; ++i) s += "\xC3\xBC";  // "ü", two bytes each
         return s;
       }()}) {
    auto result = parseLine("frames " + token, 1);
    ASSERT_TRUE(std::holds_alternative<ParseError>(result));
    const std::string& message = std::get<ParseError>(result).message;
    EXPECT_LT(message.size(), 200u) << message;
    // The dots stand inside the closing quote, so the shortened token still reads as one quoted
    // piece.
    EXPECT_NE(message.find("...\""), std::string::npos) << message;
    // The message itself is clean UTF-8: as a comment line it passes the byte checks.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(parseLine("# " + message, 1))) << message;
  }
}

// Parses, formats and parses again; the two commands must be equal, so formatting may lose
// nothing. That includes floats: a position read as 0.1 has to be written with enough digits to
// give the same float again.
TEST(ScriptLine, FormattedCommandsReadBackTheSame) {
  for (const GoodLine& good : goodLines()) {
    SCOPED_TRACE(good.line);
    Command first = commandOf(parseLine(good.line, 2));
    std::string formatted = formatCommand(first);
    // Adds the formatted line to the trace of the original, so a failure shows both.
    SCOPED_TRACE(formatted);
    Command second = commandOf(parseLine(formatted, 2));
    // The text always comes from the line that was parsed, and formatting may change that, so
    // position and text are left out.
    EXPECT_EQ(withoutPosition(second), withoutPosition(first));
  }
}

TEST(ScriptLine, FormatWritesCanonicalLines) {
  // Equal commands get one spelling. The default timeout is written out, blanks between words
  // become one while those inside a name or value stay, and "050%" becomes "50%". Quotes are
  // written where the object name of a type command holds a blank, as in "Input Area", and not for
  // "Bar". Very large or small numbers use an exponent, as in -1e+20, but 1e5 is written 100000.
  const std::pair<const char*, const char*> cases[] = {
      {"until-scene Menu", "until-scene Menu 30"},
      {"  frames\t007 ", "frames 7"},
      {"wait .250", "wait 0.25"},
      {"pointer\tmove 1  0.1 -2e1", "pointer move 1 0.1 -20"},
      {"pref set float k 1e-3", "pref set float k 0.001"},
      {"pref set string k", "pref set string k"},
      {"pref set string k   a  b ", "pref set string k a  b"},
      {"tap  Start Button", "tap Start Button"},
      {"type  \"Input Area\"  Al Bo ", "type \"Input Area\" Al Bo"},
      {"type  Bar\tAl", "type Bar Al"},
      {"wait 1e5", "wait 100000"},
      {"pointer up 0 2.5e-7 -1e20", "pointer up 0 2.5e-07 -1e+20"},
      {"pointer move 0 75.0% 050%", "pointer move 0 75% 50%"},
      {"pointer down 3 on  Joystick_Blue ", "pointer down 3 on Joystick_Blue"},
  };
  for (auto [line, formatted] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(formatCommand(commandOf(parseLine(line, 1))), formatted);
  }
}

// ---- whole scripts ---------------------------------------------------------------------------

TEST(ScriptParse, ReadsAScriptWithCommentsBlankLinesAndCrlf) {
  // Eight lines, of which the comment, the empty line and the line with only a tab give no command
  // but still count. That is why the expected line numbers are 3, 4, 6, 7 and 8.
  const std::string text =
      "# open the menu and start a match\r\n"
      "\r\n"
      "until-scene Menu 10\r\n"
      "  tap Start Button\r\n"
      "\t\r\n"
      "pref set string playerName Blue Bot\r\n"
      "frames 120\r\n"
      "quit";  // no line break at the end
  Script script = parseScript(text);
  ASSERT_TRUE(script.ok()) << script.error->message;
  // Must stop the test on a mismatch, since the loop below uses the same index for the five
  // expected pairs.
  ASSERT_EQ(script.commands.size(), 5u);
  const std::pair<int, CommandKind> expected[] = {{3, CommandKind::UntilScene},
                                                  {4, CommandKind::Tap},
                                                  {6, CommandKind::PrefSet},
                                                  {7, CommandKind::Frames},
                                                  {8, CommandKind::Quit}};
  for (std::size_t i = 0; i < script.commands.size(); ++i) {
    EXPECT_EQ(script.commands[i].line, expected[i].first);
    EXPECT_EQ(script.commands[i].kind, expected[i].second);
  }
  EXPECT_EQ(script.commands[1].name, "Start Button");
  EXPECT_EQ(script.commands[1].text, "  tap Start Button");
  EXPECT_EQ(script.commands[2].stringValue, "Blue Bot");
}

TEST(ScriptParse, StopsAtTheFirstErrorAndReportsItsLine) {
  engine::Log log;
  Script script = parseScript("frames 1\n\nbogus 2\nquit\nframes -1\n", &log);
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 3);
  EXPECT_EQ(script.error->message, "script line 3: unknown command \"bogus\"");
  ASSERT_EQ(script.commands.size(), 1u);  // only what came before the error
  EXPECT_EQ(script.commands[0].kind, CommandKind::Frames);
  EXPECT_EQ(log.errorCount(), 1u);
  EXPECT_TRUE(log.containsError("script line 3: unknown command \"bogus\""));
}

TEST(ScriptParse, LogsNothingForAGoodScript) {
  engine::Log log;
  EXPECT_TRUE(parseScript("frames 1\nquit\n", &log).ok());
  // Asks for no log line of any level, not merely for no errors.
  EXPECT_TRUE(log.lines().empty());
}

TEST(ScriptParse, EdgeTexts) {
  struct Case {
    std::string text;
    // How many commands must be kept; with an error, those read before it.
    std::size_t commands;
    int errorLine;  // 0: none
  };
  const Case cases[] = {
      {"", 0, 0},
      {"\n\n\n", 0, 0},
      {"# only a comment", 0, 0},
      {"\n\n\nquit", 1, 0},
      {"quit\n\n", 1, 0},
      {"\xEF\xBB\xBFquit\n", 1, 0},                // byte-order mark at the start is skipped
      {"quit\n\xEF\xBB\xBFquit\n", 1, 2},          // ... but nowhere else
      {"frames 1\r\nframes 2\rframes 3\r\n", 1, 2},  // a lone "\r" does not end a line
      {"quit\n" + std::string(kMaxLineBytes + 1, 'a') + "\nquit", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    Script script = parseScript(c.text);
    EXPECT_EQ(script.commands.size(), c.commands);
    // A missing error is turned into 0, which cannot be mistaken for a line because lines are
    // numbered from 1.
    EXPECT_EQ(script.error ? script.error->line : 0, c.errorLine);
  }
  // A NUL inside the text.
  Script withNul = parseScript(std::string_view("frames 1\nframes 2\ntap A\0B\nquit\n", 31));
  // The text above is passed with its length, 9 + 9 + 8 + 5 = 31 bytes, because a plain literal
  // would be taken to end at the NUL, leaving a good "tap A" as its last line.
  ASSERT_FALSE(withNul.ok());
  EXPECT_EQ(withNul.error->line, 3);
  EXPECT_NE(withNul.error->message.find("NUL byte at column 6"), std::string::npos) << withNul.error->message;
}

TEST(ScriptParse, ManyLines) {
  std::string text;
  // Odd steps add a command and even steps a comment, so 100,000 lines give 50,000 commands. The
  // bad line after them must be number 100,001, which holds only if comments are counted.
  for (int i = 0; i < 100'000; ++i) text += i % 2 ? "frames 1\n" : "# note\n";
  text += "frames x\n";
  Script script = parseScript(text);
  EXPECT_EQ(script.commands.size(), 50'000u);
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 100'001);
}

// An endless stream of one byte: what a huge one-line file looks like to the reader.
class EndlessLine : public std::streambuf {
 public:
  // Grows by a whole buffer at each refill, so it measures what was taken from the source, not
  // what the reader has used.
  std::size_t handedOut = 0;

 protected:
  // The stream calls this when its buffer is used up. It never reports the end, so only the
  // reader's own limit can stop the reading.
  int_type underflow() override {
    std::fill(std::begin(buffer_), std::end(buffer_), 'a');
    setg(buffer_, buffer_, buffer_ + sizeof buffer_);
    handedOut += sizeof buffer_;
    // The contract of underflow is to return the first byte of the new buffer without consuming
    // it.
    return traits_type::to_int_type('a');
  }

 private:
  char buffer_[4096];
};

TEST(ScriptRead, ReadsAStreamLineByLineAsTheTextWouldBe) {
  // Good, bad and empty texts alike must give the same result both ways. The "a" line is exactly
  // at the length limit, so it fails as an unknown command and not for its size; past the limit
  // the stream reader has its own wording, tested below.
  const std::string texts[] = {
      "frames 1\r\n\n# note\ntap Start Button\nquit",
      "\xEF\xBB\xBFquit\n",
      "frames 1\nbogus\nquit\n",
      std::string(60'000, '#') + "\n" + std::string(10'000, '#') + "\nquit\n",  // a block ends inside a line
      "quit\n" + std::string(kMaxLineBytes, 'a') + "\nquit",
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    std::istringstream in(text);
    EXPECT_EQ(readScript(in).commands, parseScript(text).commands);
    // The first stream has been read to its end or to an error, so a second one is needed for
    // comparing the errors.
    std::istringstream again(text);
    Script read = readScript(again), parsed = parseScript(text);
    EXPECT_EQ(read.error, parsed.error);
  }
}

// The reader gives up once the limit is passed, so its message can say only "longer than", where
// parseLine, holding the whole line, gives the exact size.
TEST(ScriptRead, AnOverLongLineIsRefusedWithItsNumberWithoutReadingItAll) {
  std::istringstream in("frames 1\nquit\n" + std::string(kMaxLineBytes + 10, 'a') + "\nquit\n");
  Script script = readScript(in);
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 3);
  EXPECT_NE(script.error->message.find("script line 3: line is longer than"), std::string::npos)
      << script.error->message;
  // Commands read before the refused line are kept, as with any other error.
  EXPECT_EQ(script.commands.size(), 2u);

  EndlessLine endless;
  std::istream stream(&endless);
  Script huge = readScript(stream);
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error->line, 1);
  // Four times the limit is 262144 bytes, or 64 refills of 4096. That leaves room for reading in
  // blocks while still showing that the reader gave up soon after the limit.
  EXPECT_LT(endless.handedOut, 4 * kMaxLineBytes) << "the reader stops at the limit";
}

// A script of `lines` lines made as it is read, counting the bytes handed out: what a script of
// hundreds of megabytes looks like to the reader, without the file.
class GeneratedScript : public std::streambuf {
 public:
  // The line must include its own line break and be at most 4096 bytes, as only lines that fit
  // whole into a refill are handed out. The tail follows once, after the last repeated line.
  GeneratedScript(std::string line, long long lines, std::string tail = {})
      : line_(std::move(line)), left_(lines), tail_(std::move(tail)) {}
  std::size_t handedOut = 0;

 protected:
  // Builds each refill from as many whole lines as fit: with 10-byte lines that is 409 lines, 4090
  // bytes. Memory stays at about one refill however many lines are asked for.
  int_type underflow() override {
    buffer_.clear();
    while (left_ > 0 && buffer_.size() + line_.size() <= 4096) {
      buffer_ += line_;
      --left_;
    }
    // The exchange empties the tail as it is taken, so it is handed out once; the next call finds
    // nothing to add and reports the end.
    if (left_ == 0) buffer_ += std::exchange(tail_, std::string());
    if (buffer_.empty()) return traits_type::eof();
    // Set only after the last append, because growing the string may move its bytes and leave the
    // stream's pointers dangling.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    handedOut += buffer_.size();
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::string line_;
  long long left_;
  std::string tail_;
  std::string buffer_;
};

TEST(ScriptRead, AScriptIsReadAsItRunsWithBoundedReadAhead) {
  // 3,000,000 lines, 30 MB: the reader hands out each command having taken at most a block more
  // of the stream than it has read as lines, so what it holds does not grow with the script.
  constexpr long long kLines = 3'000'000;
  const std::string line = "frames 10\n";
  GeneratedScript source(line, kLines, "frames many\nquit\n");
  std::istream in(&source);
  ScriptReader reader(in);
  long long read = 0;
  std::size_t mostAhead = 0;
  // next() gives no value both at the end and at an error; error(), checked after the loop, tells
  // the two apart.
  while (std::optional<Command> c = reader.next()) {
    ++read;
    // ASSERT rather than EXPECT, so that a mistake ends the test at once instead of being reported
    // for up to three million lines.
    ASSERT_EQ(c->count, 10);
    ASSERT_EQ(c->line, read);
    // Each line is 10 bytes and gives one command, so after the third command 30 bytes are used.
    // The difference below cannot wrap around, as a command's bytes have to be handed out before
    // the command can be.
    const std::size_t consumed = static_cast<std::size_t>(read) * line.size();
    mostAhead = std::max(mostAhead, source.handedOut - consumed);
  }
  EXPECT_EQ(read, kLines);
  // One block of the reader plus one refill of the source, which arrives as a whole even when the
  // reader needs only part of it.
  EXPECT_LE(mostAhead, ScriptReader::kBlockBytes + 4096);
  // The bad line far down is reported when it is reached, after every line before it.
  ASSERT_TRUE(reader.error());
  EXPECT_EQ(reader.error()->message, "script line 3000001: frames: \"many\" is not a whole number");
  // A good "quit" still follows the bad line in the stream, so this fails if the reader carries
  // on.
  EXPECT_FALSE(reader.next()) << "nothing is read after the error";
}

// A pipe that hands out one line at each read, as a program feeding the game line by line does:
// each command is handed out without asking the pipe for more, which would wait.
TEST(ScriptRead, EachLineRunsAsItComesThroughAPipe) {
  class OneLineAtATime : public std::streambuf {
   public:
    // Counts the refills that gave a line; reaching the end does not add to it.
    int reads = 0;

   protected:
    // One line for each refill, so the read count tells exactly how far the reader has asked
    // ahead.
    int_type underflow() override {
      static const std::string lines[] = {"frames 1\n", "# a note\n", "tap Start\n", "quit\n"};
      if (reads == static_cast<int>(std::size(lines))) return traits_type::eof();
      // Copied into a member because the stream needs writable characters that stay in place until
      // the next refill.
      line_ = lines[reads++];
      setg(line_.data(), line_.data(), line_.data() + line_.size());
      return traits_type::to_int_type(line_[0]);
    }

   private:
    std::string line_;
  } pipe;
  std::istream in(&pipe);
  ScriptReader reader(in);
  ASSERT_TRUE(reader.next());
  // A reader that filled a whole block before looking for a line would have made all four reads by
  // now.
  EXPECT_EQ(pipe.reads, 1);
  std::optional<Command> tap = reader.next();
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->name, "Start");
  EXPECT_EQ(pipe.reads, 3);  // the comment line, then the tap
  // The quit line is handed out like any other command; the end of the pipe shows only at the next
  // call, and it is not an error.
  ASSERT_TRUE(reader.next());
  EXPECT_FALSE(reader.next());
  EXPECT_FALSE(reader.error());
}

// ---- helpers ---------------------------------------------------------------------------------

TEST(ScriptFrames, ConvertsSecondsToFramesRoundingToNearest) {
  // A second is 60 frames. Of the two halves, only 0.375 tells the roundings apart: 22.5 gives 23,
  // where rounding to even would give 22, while 7.5 gives 8 either way. Negative values and NaN
  // give 0, and anything too long is held at kMaxFrames, infinity included, because converting a
  // double that does not fit into an int is undefined.
  const std::pair<double, int> cases[] = {
      {0, 0},
      {1, 60},
      {0.5, 30},
      {0.1, 6},
      {0.375, 23},     // 22.5 frames: halves round up, not to even
      {0.125, 8},      // 7.5 frames
      {0.008, 0},      // 0.48 frames
      {0.009, 1},      // 0.54 frames
      {-1, 0},
      {-0.0, 0},
      {std::nan(""), 0},
      {kMaxSeconds, 6'000'000},
      {1e300, static_cast<int>(kMaxFrames)},
      {std::numeric_limits<double>::infinity(), static_cast<int>(kMaxFrames)},
  };
  for (auto [seconds, frames] : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(framesForSeconds(seconds), frames);
  }
}

// Looks for each form anywhere in the text, whatever the order or layout. The list is written by
// hand, so a new command is checked only once its form is added here.
TEST(ScriptUsage, ListsEveryCommand) {
  const std::string text = usage();
  for (const char* word : {"frames N", "wait SECONDS", "tap NAME", "press NAME", "release NAME", "key KEY",
                           "pointer down|move|up ID X Y", "until-scene NAME [TIMEOUT]", "expect-scene NAME",
                           "pref set int|float|string KEY VALUE", "pref get KEY", "dump-scene", "quit"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

}  // namespace
