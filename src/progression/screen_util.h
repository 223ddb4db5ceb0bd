// Small checked helpers of the progression screens: a label's text and a wired object's
// visibility, each logging a line instead of failing silently, and the row of a text table for the
// device's system language.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui_widget.h"

namespace game {

// Writes `text` into the label of `object`; a missing object or label logs one line naming `what`.
void SetLabelText(engine::GameObject* object, std::string_view text, std::string_view what);
// The text of the label of `object`; "" with `found` false (after one line) when it has none.
std::string LabelTextOf(engine::GameObject* object, std::string_view what, bool* found = nullptr);

// A wired label's text and a wired object's visibility; a missing one logs one info line (once a
// process for each text, so a per-frame refresh does not flood the log).
void SetScreenText(const engine::Ref<engine::Label>& label, std::string_view text);
void ShowScreenObject(const engine::Ref<engine::GameObject>& object, bool on);

// The row of `table` (rows with a `language` member) for the device's system language, or
// nullptr: the scene's own texts stay.
template <class Table>
const typename Table::value_type* RowOfSystemLanguage(const Table& table) {
  const std::string& language = engine::app().systemLanguage();
  for (const auto& row : table)
    if (row.language == language) return &row;
  return nullptr;
}

}  // namespace game
