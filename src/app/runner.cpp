/*
 * Turns a command line into a running engine and plays a script, or a number of plain frames, on
 * it. Main checks the options, the start scene and the script file before it builds the engine, so
 * a refused command line opens no preferences. A script command is then looked up in the current
 * world, queued as input and followed by a frame that lets the game act on it. A command that
 * cannot be carried out prints its reason through fail, and the false it returns travels through
 * run and runScript to the exit code. Unsaved preferences are looked for last, after the engine
 * has shut down.
 */
#include "app/runner.h"

#include "core/store_keys.h"
#include "platform/adverts.h"
#include "platform/png_file.h"
#include "platform/ui_check.h"
#include "platform/ui_controls.h"
#include "platform/ui_layout.h"

#include "core/game_types.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <filesystem>
#include <sstream>
#include <streambuf>
#include <system_error>

#if PARTYGAME_WINDOW
#include "platform/window/text.h"
#include "platform/window/window.h"
#endif

namespace app {

using engine::GameObject;

// Always returns false, so a caller can report and give up in one `return fail(...)`. The message
// starts with the script line and the command's word, and runScript stops at that command.
bool Runner::fail(const Command& c, const std::string& why) {
  out_ << "script line " << c.line << ": " << commandWord(c.kind) << ": " << why << '\n';
  return false;
}

// Ends early, without an error, once quit() is true. A count of zero or less steps nothing.
void Runner::frames(long long n) {
  for (long long i = 0; i < n && !quit(); ++i) step();
}

// A negative limit means no limit, which is what Main passes when --frames is absent; then quit()
// alone ends the loop. A limit of 0 runs no frame.
void Runner::runFrames(long long maxFrames) {
  for (long long i = 0; (maxFrames < 0 || i < maxFrames) && !quit(); ++i) step();
}

// On null the failure has already been printed, so callers just return false and add no message of
// their own.
GameObject* Runner::activeObject(const Command& c) {
  GameObject* o = engine_.world().find(c.name);
  if (!o) fail(c, "no active object named \"" + c.name + "\"");
  return o;
}

// Returns false only after fail has printed the reason. A quit while frames are being stepped is
// no failure: the command still returns true. The exception is UntilScene, where a quit before the
// scene is reached fails.
bool Runner::run(const Command& c) {
  switch (c.kind) {
    case CommandKind::Frames: frames(c.count); return true;
    case CommandKind::Wait: frames(framesForSeconds(c.seconds)); return true;
    case CommandKind::Tap:
    case CommandKind::Press:
    case CommandKind::Release: {
      GameObject* o = activeObject(c);
      if (!o) return false;
      std::string blocked = engine::Input::tapBlocker(*o);
      // The blocker text is tested before anything is queued. A refused tap therefore leaves no
      // input behind and runs no frame, and the script ends with the blocker's own words.
      if (!blocked.empty()) return fail(c, blocked);
      if (c.kind == CommandKind::Tap) engine_.input().queueTap(o);
      else engine_.input().queuePress(o, c.kind == CommandKind::Press);
      // The queued input needs a frame to take effect, so the next command finds its result. Press
      // and Release are separate commands, which lets a script put frames between them.
      frames(1);
      return true;
    }
    case CommandKind::Click: return click(c);
    case CommandKind::Key: {
      auto key = engine::KeyFromName(c.name);
      if (!key) return fail(c, "\"" + c.name + "\" is not a key name");
      engine_.input().pressKey(*key);
      frames(1);
      return true;
    }
    case CommandKind::Type: {
      GameObject* o = activeObject(c);
      if (!o) return false;
      // The field may sit on a child of the named object, so the checks and the tap below use the
      // field's own object and not the one the script named.
      auto* field = o->GetComponentInChildren<engine::InputField>();
      if (!field) return fail(c, "\"" + c.name + "\" has no active input field on it or below it");
      if (!field->isInteractable()) return fail(c, "the input field \"" + field->gameObject()->name() + "\" does not take input now");
      std::string blocked = engine::Input::tapBlocker(*field->gameObject());
      if (!blocked.empty()) return fail(c, blocked);
      // Focused as a tap focuses it, then typed, in one frame.
      engine_.input().queueTap(field->gameObject());
      engine_.input().queueText(c.stringValue);
      frames(1);
      return true;
    }
    case CommandKind::PointerDown:
    case CommandKind::PointerMove:
    case CommandKind::PointerUp: {
      int phase = c.kind == CommandKind::PointerDown ? 0 : (c.kind == CommandKind::PointerMove ? 1 : 2);
      const float w = static_cast<float>(engine_.app().screenWidth()), h = static_cast<float>(engine_.app().screenHeight());
      // A coordinate marked as a share is a percentage of the screen, otherwise it is used as
      // pixels. At 1280x720 a share of 50 for x gives 50 * 1280 / 100 = 640, and 25 for y gives
      // 180. The two can be mixed.
      engine::Vector2 at{c.xShare ? c.x * w / 100.0f : c.x, c.yShare ? c.y * h / 100.0f : c.y};
      // A name overrides the coordinates: the point becomes the centre of where that object is
      // drawn now. When there is no usable centre, drawnCentre has already printed why.
      if (!c.name.empty()) {
        const std::optional<engine::Vector2> centre = drawnCentre(c, engine::UiLayout::Of(engine_.world()));
        if (!centre) return false;
        at = *centre;
      }
      engine_.input().queuePointer(phase, c.pointerId, at);
      frames(1);
      return true;
    }
    case CommandKind::UntilScene: {
      long long limit = framesForSeconds(c.seconds);
      // The scene is tested before a frame is stepped, so a scene that is already active costs no
      // frame. With a limit of 3, frames run for i = 0, 1 and 2, and the name is tested once more
      // before i = 3 fails. A scene reached on the last frame thus still counts.
      for (long long i = 0; engine_.scenes().activeSceneName() != c.name; ++i) {
        if (i >= limit || quit())
          return fail(c, "scene \"" + c.name + "\" not reached within " + engine::FormatFloat(static_cast<float>(c.seconds)) +
                             " s (the scene is \"" + engine_.scenes().activeSceneName() + "\")");
        step();
      }
      return true;
    }
    case CommandKind::ExpectScene:
      if (engine_.scenes().activeSceneName() != c.name)
        return fail(c, "the scene is \"" + engine_.scenes().activeSceneName() + "\", not \"" + c.name + "\"");
      return true;
    case CommandKind::PrefSet:
      switch (c.prefKind) {
        case PrefKind::Int: engine_.prefs().setInt(c.name, c.intValue); break;
        case PrefKind::Float: engine_.prefs().setFloat(c.name, c.floatValue); break;
        case PrefKind::String: engine_.prefs().setString(c.name, c.stringValue); break;
      }
      return true;
    case CommandKind::PrefGet: {
      auto& p = engine_.prefs();
      std::string value;
      // The stored kind picks the getter, so a number is read as what it was saved as. A key that
      // is not stored prints an empty value and the command still succeeds.
      if (auto kind = p.kindOf(c.name)) {
        switch (*kind) {
          case engine::Preferences::Kind::Int: value = std::to_string(p.getInt(c.name)); break;
          case engine::Preferences::Kind::Float: value = engine::FormatFloat(p.getFloat(c.name)); break;
          case engine::Preferences::Kind::String: value = p.getString(c.name); break;
        }
      }
      out_ << "pref " << c.name << " = " << value << '\n';
      return true;
    }
    case CommandKind::DumpScene: DumpScene(engine_.world(), out_); return true;
    case CommandKind::CheckScreen: return checkScreen(c);
    case CommandKind::Text: {
      GameObject* o = activeObject(c);
      if (!o) return false;
      const auto* label = o->GetComponentInChildren<engine::Label>();
      if (!label) return fail(c, "\"" + c.name + "\" has no active label on it or below it");
      out_ << "text " << c.name << " = " << label->text() << '\n';
      return true;
    }
    case CommandKind::Screenshot: {
      // Main sets this callback only when it has opened a window, so a headless script fails here
      // with a hint at the option.
      if (!shoot_) return fail(c, "there is no window to take a picture of (--window)");
      std::string why;
      if (!shoot_(c.name, &why)) return fail(c, why);
      return true;
    }
    case CommandKind::Quit:
      // Reports success, so a script that stops itself this way is not counted as failed.
      quit_ = true;
      engine_.app().quit();
      return true;
  }
  return true;
}

namespace {
// A screen point to a tenth of a pixel.
std::string PointText(engine::Vector2 p) {
  auto tenth = [](float v) { return engine::FormatFloat(std::round(v * 10.0f) / 10.0f); };
  return "(" + tenth(p.x) + ", " + tenth(p.y) + ")";
}

// Whether `o` lies on the chain from `below` up to the top.
bool AtOrAbove(const GameObject& o, const GameObject& below) {
  // The walk starts at `below` itself, so an object counts as being at or above itself. Reaching
  // the top without a match gives false.
  for (const engine::Transform* t = below.transform(); t; t = t->parent())
    if (t->gameObject() == &o) return true;
  return false;
}
}  // namespace

// The tests go from the general to the particular: the object exists, it has a place in the UI,
// something of it is visible, and its centre is on the screen. The first that fails prints its own
// reason, so callers return without another message. The layout is passed in so that click can use
// the same one for its hit tests.
std::optional<engine::Vector2> Runner::drawnCentre(const Command& c, const engine::UiLayout& layout) {
  GameObject* o = activeObject(c);
  if (!o) return std::nullopt;
  const std::string name = "\"" + c.name + "\"";
  const auto quad = layout.drawnQuad(*o);
  if (!quad) {
    fail(c, name + " is not in the UI (no widget or box collider under a UI root)");
    return std::nullopt;
  }
  if (!layout.shows(*o)) {
    fail(c, name + " is not drawn (nothing of it is visible)");
    return std::nullopt;
  }
  const engine::Vector2 p = quad->center();
  const int w = engine_.app().screenWidth(), h = engine_.app().screenHeight();
  // Written as a negated test that all bounds hold, so a coordinate that is not a number also
  // counts as outside. The borders are included: at 1280x720 a centre at x = 1280 is accepted.
  if (!(p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(w) && p.y <= static_cast<float>(h))) {
    fail(c, "the centre of " + name + " " + PointText(p) + " lies outside the window (" + std::to_string(w) + "x" +
                std::to_string(h) + ")");
    return std::nullopt;
  }
  return p;
}

// Clicks where a player would, at the drawn centre, and first works out from the layout who would
// receive it. A covered control therefore fails with the name of what covers it, where a blind
// click would land on something else.
bool Runner::click(const Command& c) {
  const engine::UiLayout layout = engine::UiLayout::Of(engine_.world());
  const std::optional<engine::Vector2> centre = drawnCentre(c, layout);
  if (!centre) return false;
  // Cannot be null here: drawnCentre has just found the same name, and no frame has run since.
  GameObject* o = engine_.world().find(c.name);
  const std::string name = "\"" + c.name + "\"";
  const engine::Vector2 p = *centre;
  const engine::UiTap tap = layout.tapAt(p);
  const engine::UiPointer pointer = layout.pointerAt(p);
  // The object itself takes it, or (for a part without a collider of its own) the button it is part of.
  const bool ownBox = engine::Input::tapBlocker(*o).empty();
  // A tap target above the object counts only when the object cannot take a tap itself, as with a
  // picture inside a button. If the object could take one and its parent still got the point, the
  // click would miss what the script named, so it is refused. A pointer target has to be the
  // object itself.
  const bool taken = (tap.target && (tap.target == o || (!ownBox && AtOrAbove(*tap.target, *o)))) ||
                     (pointer.target && pointer.target->gameObject() == o);
  if (!taken) {
    // The most telling reason comes first: another control that would react, then something drawn
    // on top that stops the click, and last that nothing is there to take it.
    if (tap.target)
      return fail(c, "another control would take the click at " + PointText(p) + ": \"" + tap.target->name() + "\"");
    if (tap.top)
      return fail(c, "the click at " + PointText(p) + " is stopped by " + engine::DescribeUiEntry(*tap.top) +
                         ", drawn over " + name);
    return fail(c, "nothing takes a click at " + PointText(p) + " (" + name + " has no enabled box collider)");
  }
  const int id = -1;  // the mouse's pointer, apart from the script's fingers
  engine_.input().queuePointer(0, id, p);
  // Down (phase 0) and up (phase 2) go out in separate frames at the same point and under the same
  // id. A click therefore takes two frames of the script's time, where a tap takes one.
  frames(1);
  engine_.input().queuePointer(2, id, p);
  frames(1);
  return true;
}

std::vector<std::string> Runner::checkScreen() {
#if PARTYGAME_WINDOW
  // Without a current text measure, one is lent for the length of this call. The renderer is
  // created on first use and kept in measure_, so later checks do not build it again. A measure
  // that is already set is left in place.
  if (!engine::CurrentTextMeasure()) {
    if (!measure_) measure_ = std::make_shared<engine::TextRenderer>();
    engine::SetTextMeasure(measure_.get());
  }
#endif
  const engine::UiLayout layout = engine::UiLayout::Of(engine_.world());
  std::vector<std::string> lines;
  for (const engine::ScreenFinding& f : engine::CheckScreen(layout, engine_.app().screenWidth(), engine_.app().screenHeight()))
    lines.push_back(f.text);
#if PARTYGAME_WINDOW
  // Takes back only the measure lent above, recognised by its pointer. One set by someone else
  // stays, and the engine is not left holding a raw pointer to an object that this runner shares
  // in owning.
  if (measure_ && engine::CurrentTextMeasure() == measure_.get()) engine::SetTextMeasure(nullptr);
#endif
  return lines;
}

// An empty list is a pass. Otherwise fail prints a heading with the count, the scene and the
// screen size, and the findings follow it, indented by two spaces.
bool Runner::checkScreen(const Command& c) {
  const std::vector<std::string> lines = checkScreen();
  if (lines.empty()) return true;
  fail(c, std::to_string(lines.size()) + (lines.size() == 1 ? " thing" : " things") + " a player could not read or click on \"" +
              engine_.scenes().activeSceneName() + "\" at " + std::to_string(engine_.app().screenWidth()) + "x" +
              std::to_string(engine_.app().screenHeight()) + ":");
  for (const std::string& l : lines) out_ << "  " << l << '\n';
  return false;
}

bool Runner::runScript(ScriptReader& reader) {
  while (!quit()) {
    // A line is fetched only after the command before it has run, so commands ahead of a bad line
    // still take effect.
    std::optional<Command> c = reader.next();
    if (!c) break;
    if (!run(*c)) return false;
  }
  // next() gives nothing both at the end of the script and at a line that does not read; error()
  // tells the two apart. Its message is printed as it is, without the prefix that fail adds.
  if (reader.error()) {
    out_ << reader.error()->message << '\n';
    return false;
  }
  return true;
}

namespace {
// Prints an object and then, by recursion, its children one level deeper. The indent is two spaces
// a level, so a root at depth 1 starts after 2 spaces and its component lines after 6. Inactive
// objects and disabled components are printed too, and marked; the normal state is left unsaid.
void DumpObject(const GameObject& o, int depth, std::ostream& out) {
  std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
  out << pad << o.name() << " [" << o.tag() << "] layer " << o.layer();
  if (!o.activeSelf()) out << " (inactive)";
  out << '\n';
  for (const auto& c : o.components()) {
    const engine::TypeInfo& t = c->type();
    if (!c->enabled()) out << pad << "    " << t.name << ".enabled = false\n";
    for (const auto& f : t.fields) out << pad << "    " << t.name << '.' << f.name << " = " << f.dump(*c) << '\n';
  }
  for (const engine::Transform* k : o.transform()->children()) DumpObject(*k->gameObject(), depth + 1, out);
}
}  // namespace

void Runner::DumpScene(const engine::World& world, std::ostream& out) {
  // There may be no active scene; the dump then says "(none)" and still goes on to the kept
  // objects. Their heading appears only when there are some.
  engine::Scene* s = world.activeScene();
  out << "scene " << (s ? s->name() : std::string("(none)")) << '\n';
  if (s)
    for (const GameObject* o : s->roots()) DumpObject(*o, 1, out);
  if (!world.keptScene()->roots().empty()) {
    out << "kept objects\n";
    for (const GameObject* o : world.keptScene()->roots()) DumpObject(*o, 1, out);
  }
}

// ---- the program ----

std::string ProgramUsage() {
  return "usage: partygame [options]\n"
         "  --data-dir DIR        where the preferences live (default $XDG_DATA_HOME/partygame\n"
         "                        or ~/.local/share/partygame)\n"
         "  --script FILE         run a script (- for standard input), then stop\n"
         "  --seed N              seed of the game's random source\n"
         "  --frames N            headless without a script: stop after N frames\n"
         "  --platform NAME       android (default), ios or desktop\n"
         "  --language NAME       the device's language: English, Turkish, German, ... (an\n"
         "                        unknown name lists them; default: from the locale)\n"
         "  --scene NAME|INDEX    start in this scene instead of scene 0\n"
         "  --adverts RESULT      how shown video adverts end: none (never ready, default),\n"
         "                        finished, skipped or failed\n"
         "  --developer           the menu's developer keys act (G gold, C clears every key...)\n"
         "  --window              show the game in a window (mouse, touch and keys play it)\n"
         "  --size WxH            the screen's size: the window's (resizable, aspect kept), or\n"
         "                        headless the size the UI is laid out for (default 1280x720)\n"
         "  --summary             print a short account of the run (the scenes entered, each\n"
         "                        match's winner, the gold) instead of the log lines\n"
         "  --help                this text\n"
         "\n" +
         usage();
}

std::string UnsavedLine(const engine::Preferences& prefs) {
  const engine::Preferences::Unsaved u = prefs.unsaved();
  // Keys can hold any characters, so control characters become '?' to keep the message on one
  // line, and a long key is cut. A key of 70 characters shows its first 60 followed by "...".
  auto quote = [](std::string_view key) {
    std::string out = "\"";
    for (char c : key.substr(0, 60)) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    return out + (key.size() > 60 ? "...\"" : "\"");
  };
  constexpr std::size_t kNamed = 5;
  std::string lost;
  // Names at most five keys and counts the rest: with 8 unsaved keys the list shows five and ends
  // in "and 3 more".
  for (std::size_t i = 0; i < u.keys.size() && i < kNamed; ++i) lost += (i ? ", " : "") + quote(u.keys[i]);
  if (u.keys.size() > kNamed) lost += " and " + std::to_string(u.keys.size() - kNamed) + " more";
  // The delete is put in front because it comes before the key changes listed after it.
  if (u.everyKey) lost = "the delete of every key" + std::string(lost.empty() ? "" : ", then ") + lost;
  const std::string count = std::to_string(u.keys.size()) + (u.keys.size() == 1 ? " key" : " keys");
  std::string line = "partygame: the preferences could not be saved: " + prefs.path() + " " +
                     (u.why.empty() ? std::string("cannot be written") : u.why) + ". ";
  // With no successful save in the session the file is as it was at the start. Otherwise the
  // earlier saves are in it and only the changes since the last one are lost, so the two cases
  // need different wording.
  if (u.savedFlushes == 0)
    line += "None of this session's changes were saved, and they are lost (" + count + (lost.empty() ? "" : ": ") +
            lost + "); the file holds what it held at the start";
  else
    line += "This session's last changes are lost (" + count + (lost.empty() ? "" : ": ") + lost +
            "); what it saved before them (" + std::to_string(u.savedFlushes) +
            (u.savedFlushes == 1 ? " save" : " saves") + ") is kept";
  return line;
}

namespace {
std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty is treated as unset. With neither variable the folder is a
  // relative one, so it then depends on where the program is started.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "partygame";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/partygame";
  return std::filesystem::path(".partygame");
}

// Standard input as the script reader wants it: each read takes what the pipe or terminal holds,
// so a script fed a line at a time runs each line when it arrives. A failed read makes the stream
// bad (the reader then says the script could not be read).
class StandardInput final : public std::streambuf {
 protected:
  int_type underflow() override {
    ssize_t n = 0;
    // A signal can interrupt the read before a byte has arrived; that is tried again and not taken
    // for a failure.
    do n = ::read(STDIN_FILENO, buffer_, sizeof buffer_);
    while (n < 0 && errno == EINTR);
    if (n < 0) throw std::system_error(errno, std::generic_category(), "reading standard input");
    if (n == 0) return traits_type::eof();
    // The bytes just read become the whole get area. The next call overwrites the buffer, which is
    // fine because the stream asks for more only once these are used up.
    setg(buffer_, buffer_, buffer_ + n);
    // The conversion keeps a byte of 0xFF apart from the end-of-file value, which a plain signed
    // char would be confused with.
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  char buffer_[64 * 1024];
};

template <class T>
bool ParseNumber(std::string_view s, T& out) {
  // The whole text has to be the number: "12x" stops at the x and is refused, as are an empty
  // text, a leading space or plus sign, and a value too large for T. `out` can already be changed
  // on a refusal ("12x" leaves 12 in it), so callers must not use it then.
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// What each option that takes a value needs, for the line that says it is missing.
constexpr std::pair<std::string_view, const char*> kOptionValues[] = {
    {"--data-dir", "a folder"},
    {"--script", "a file (or - for standard input)"},
    {"--seed", "a whole number"},
    {"--frames", "a whole number"},
    {"--platform", "a platform: android, ios or desktop"},
    {"--language", "a language name"},
    {"--scene", "a scene name or build index"},
    {"--adverts", "a result: none, finished, skipped or failed"},
    {"--size", "WIDTHxHEIGHT"},
};
const char* OptionValue(std::string_view option) {
  for (const auto& [name, what] : kOptionValues)
    if (name == option) return what;
  return "a value";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The start-up scene of --scene (a name, or a build index in digits; "" for scene 0): its name,
// or nullopt with the reason in `why`.
std::optional<std::string> StartScene(const std::string& scene, std::string& why) {
  const bool digits = std::all_of(scene.begin(), scene.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  const engine::SceneList::Entry* entry = nullptr;
  if (scene.empty() || digits) {
    int index = 0;
    // Digits can still overflow an int, as 99999999999 does. The index is then set to -1, which
    // skips the lookup and gives the same "no scene" message as an unused index.
    if (!scene.empty() && !ParseNumber(std::string_view(scene), index)) index = -1;
    entry = index >= 0 ? engine::SceneList::find(index) : nullptr;
    if (!entry) why = "no scene has the build index " + (scene.empty() ? std::string("0") : scene);
  } else {
    entry = engine::SceneList::find(std::string_view(scene));
    if (!entry) why = "the scene \"" + scene + "\" is not in the scene list";
  }
  if (!entry) {
    // The scenes by build index, then those reached by name only.
    std::vector<const engine::SceneList::Entry*> scenes;
    for (const auto& e : engine::SceneList::all()) scenes.push_back(&e);
    std::sort(scenes.begin(), scenes.end(), [](const auto* x, const auto* y) {
      // As unsigned, a build index of -1 becomes the largest value, so scenes without an index
      // sort behind the numbered ones. Those share that value and are ordered by name.
      const unsigned ix = static_cast<unsigned>(x->buildIndex), iy = static_cast<unsigned>(y->buildIndex);
      return ix != iy ? ix < iy : x->name < y->name;
    });
    std::vector<std::string> names;
    for (const auto* e : scenes) names.push_back(e->buildIndex >= 0 ? std::to_string(e->buildIndex) + " " + e->name : e->name);
    why += "; the scenes: " + Joined(names);
    return std::nullopt;
  }
  return entry->name;
}
}  // namespace

// Returns 0 for a good run, 1 when the script fails or the scene or window cannot be opened, 2 for
// an option or script file that cannot be used, and 3 when preferences stay unsaved.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  engine::EngineOptions options;
  options.echoLog = false;
  std::string scriptPath, scene;
  long long maxFrames = -1;
  engine::AdvertOutcome adverts = engine::AdvertOutcome::None;
  bool dataDirGiven = false;
  bool windowed = false;
  bool developer = false;
  bool summary = false;
  int width = 1280, height = 720;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // The next word is the option's value, unless there is none or it is an option itself.
    auto value = [&](std::string_view& v) {
      // Only two dashes mark an option, so "-" for --script and a negative number still arrive as
      // values: `--frames -5` gets as far as its own range check. Taking the value also moves `i`
      // on, so the loop does not read it again as an option.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
        err << "partygame: " << a << " needs " << OptionValue(a) << '\n' << ProgramUsage();
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      out << ProgramUsage();
      return 0;
    } else if (a == "--data-dir") {
      if (!value(v)) return 2;
      options.dataDir = std::string(v);
      dataDirGiven = true;
    } else if (a == "--script") {
      if (!value(v)) return 2;
      scriptPath = std::string(v);
    } else if (a == "--seed") {
      if (!value(v)) return 2;
      if (!ParseNumber(v, options.seed)) {
        err << "partygame: --seed takes a whole number, not \"" << v << "\"\n";
        return 2;
      }
    } else if (a == "--frames") {
      if (!value(v)) return 2;
      if (!ParseNumber(v, maxFrames) || maxFrames < 0) {
        err << "partygame: --frames takes a whole number of 0 or more, not \"" << v << "\"\n";
        return 2;
      }
    } else if (a == "--platform") {
      if (!value(v)) return 2;
      if (v != "android" && v != "ios" && v != "desktop") {
        err << "partygame: --platform is android, ios or desktop, not \"" << v << "\"\n";
        return 2;
      }
      options.platform = std::string(v);
    } else if (a == "--language") {
      if (!value(v)) return 2;
      const std::vector<std::string>& names = engine::Application::SystemLanguages();
      if (std::find(names.begin(), names.end(), v) == names.end()) {
        err << "partygame: --language is one of " << Joined(names) << ", not \"" << v << "\"\n";
        return 2;
      }
      options.language = std::string(v);
    } else if (a == "--adverts") {
      if (!value(v)) return 2;
      if (!engine::AdvertOutcomeFromName(v)) {
        err << "partygame: --adverts is none, finished, skipped or failed, not \"" << v << "\"\n";
        return 2;
      }
      adverts = *engine::AdvertOutcomeFromName(v);
    } else if (a == "--scene") {
      if (!value(v)) return 2;
      if (v.empty()) {
        err << "partygame: --scene needs " << OptionValue(a) << ", not an empty word\n";
        return 2;
      }
      scene = std::string(v);
    } else if (a == "--window") {
      windowed = true;
    } else if (a == "--developer") {
      developer = true;
    } else if (a == "--summary") {
      summary = true;
    } else if (a == "--size") {
      if (!value(v)) return 2;
      const auto x = v.find('x');
      // The missing x is tested first, because the two substr calls rely on its position.
      // "1280x720" splits into 1280 and 720, while "1280x720x2" fails since "720x2" is not wholly
      // a number.
      if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), width) || !ParseNumber(v.substr(x + 1), height) ||
          width < 1 || height < 1 || width > 16384 || height > 16384) {
        err << "partygame: --size takes WIDTHxHEIGHT (1 to 16384 each), not \"" << v << "\"\n";
        return 2;
      }
    } else {
      err << "partygame: unknown option \"" << a << "\"\n" << ProgramUsage();
      return 2;
    }
  }
  if (!dataDirGiven) options.dataDir = DefaultDataDir();
  // Start-up scene: --scene by name or build index, else scene 0; refused before anything opens.
  std::string noScene;
  const std::optional<std::string> start = StartScene(scene, noScene);
  if (!start) {
    err << "partygame: " << noScene << '\n';
    // Without --scene the user gave nothing wrong, so a missing scene 0 is a failed run and not a
    // usage error.
    return scene.empty() ? 1 : 2;
  }

  // The script is read a line at a time as it runs; a line that does not read stops the run when
  // it is reached.
  std::ifstream scriptFile;
  // The streams are declared out here because the reader works on them by reference until
  // runScript ends; inside the branch below they would be gone before the first command.
  StandardInput standardInput;
  std::istream standardStream(&standardInput);
  std::unique_ptr<ScriptReader> reader;
  if (!scriptPath.empty()) {
    if (scriptPath == "-") {
      reader = std::make_unique<ScriptReader>(standardStream);
    } else {
      std::error_code ec;
      // A folder can be opened as a stream on some systems and then fails only when read, so it is
      // ruled out first. The error code keeps the test from throwing.
      if (!std::filesystem::is_directory(scriptPath, ec)) scriptFile.open(scriptPath, std::ios::binary);
      if (!scriptFile.is_open()) {
        err << "partygame: cannot read the script \"" << scriptPath << "\""
            << (std::filesystem::is_directory(scriptPath, ec) ? ": it is a folder" : "") << '\n';
        return 2;
      }
      reader = std::make_unique<ScriptReader>(scriptFile);
    }
  }

  // The log reaches the output before the engine opens anything: what the preferences store says
  // about its file is seen. Errors go to the error stream.
  // With --summary only the account reaches the output; warnings and errors still reach theirs.
  options.echo = summary ? nullptr : &out;
  options.echoErrors = &err;
  engine::Engine eng(options);
  engine::adverts().setOutcome(adverts);
  eng.app().setDeveloperKeys(developer);
  Runner runner(eng, out);
  RunAccount account(eng, out);
  if (summary) runner.setAccount(&account);
  // Headless, the screen is the size a window would have: the UI is laid out, and `click` finds
  // its points, as there.
  eng.app().setScreenSize(width, height);
#if PARTYGAME_WINDOW
  std::unique_ptr<engine::Window> window;
  if (windowed) {
    std::string why;
    engine::WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.title = "partygame";
    window = engine::Window::Open(eng, wo, &why);
    if (!window) {
      err << "partygame: cannot open the window: " << why << '\n';
      return 1;
    }
    // The callbacks hold `window` by reference, so it must stay open for as long as the runner
    // steps frames or takes pictures. It lives to the end of Main.
    runner.setFrameDriver([&window] { window->frame(); });
    runner.setScreenshooter([&window](const std::string& path, std::string* why) {
      const engine::Window::Picture p = window->screenshot();
      return engine::WritePng(path, p.width, p.height, p.rgba, why);
    });
  }
#else
  if (windowed) {
    err << "partygame: this build has no window (SDL2 and SDL2_ttf were missing when it was built)\n";
    return 2;
  }
#endif
  // A minigame opened straight from the command line plays as that game, as if the menu had
  // picked it ("gameType" is what its match controller sets itself up by).
  if (!scene.empty() && game::GameTypeFromName(*start) != game::GameType::Unknown)
    game::keys::kGameType.set(*start, eng.prefs());
  if (!eng.scenes().loadNow(*start)) return 1;

  bool ok = true;
  // A script alone decides how long the run is, so --frames has no effect with one. Plain frames
  // cannot fail and leave `ok` true.
  if (reader) ok = runner.runScript(*reader);
  else runner.runFrames(maxFrames);
  if (summary) account.finish();
  eng.shutdown();
  // Comes after shutdown so that whatever changes or saves happen while the engine closes are
  // taken into account. It also outranks the script's result: a failed script with unsaved
  // preferences exits with 3, not 1.
  if (eng.prefs().dirty()) {
    err << UnsavedLine(eng.prefs()) << '\n';
    return 3;
  }
  return ok ? 0 : 1;
}

}  // namespace app
