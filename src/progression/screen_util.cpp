/*
 * Looks up labels and objects before touching them and turns a missing one into a log line. The
 * functions that take a plain object log an error at every call; those that take a wired reference
 * go through Once, which logs a given line a single time.
 */
#include "progression/screen_util.h"

#include <set>

#include "platform/ui_widget.h"

namespace game {

void SetLabelText(engine::GameObject* object, std::string_view text, std::string_view what) {
  auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
  if (!label) {
    engine::log().error(std::string(what) + (object ? " has no label" : " is missing") + "; its text stays");
    return;
  }
  label->setText(text);
}

std::string LabelTextOf(engine::GameObject* object, std::string_view what, bool* found) {
  auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
  // Written before the check, so the caller can tell an empty label from a missing one.
  if (found) *found = label != nullptr;
  if (!label) {
    engine::log().error(std::string(what) + (object ? " has no label" : " is missing"));
    return {};
  }
  return label->text();
}

namespace {
void Once(const std::string& line) {
  // Keyed by the whole line: two missing labels given the same text share one entry.
  static std::set<std::string> told;
  // Info, not error: a scene may carry a screen's component without all of its widgets (the ball
  // game's cups have no shelf).
  if (told.insert(line).second) engine::log().info(line);
}
}  // namespace

void SetScreenText(const engine::Ref<engine::Label>& label, std::string_view text) {
  if (engine::Label* l = label.get()) l->setText(text);
  else Once("a screen's label is missing: \"" + std::string(text) + "\" is not shown");
}

void ShowScreenObject(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
  else Once(std::string("a screen's wired object is missing: it is not ") + (on ? "shown" : "hidden"));
}

}  // namespace game
