#include "progression/screen_util.h"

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
  if (found) *found = label != nullptr;
  if (!label) {
    engine::log().error(std::string(what) + (object ? " has no label" : " is missing"));
    return {};
  }
  return label->text();
}

}  // namespace game
