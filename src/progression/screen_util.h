// Small checked helpers of the progression screens: a label's text and a wired object's
// visibility, each logging one line naming what was missing instead of failing silently.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

// Writes `text` into the label of `object`; a missing object or label logs one line naming `what`.
void SetLabelText(engine::GameObject* object, std::string_view text, std::string_view what);
// The text of the label of `object`; "" with `found` false (after one line) when it has none.
std::string LabelTextOf(engine::GameObject* object, std::string_view what, bool* found = nullptr);

}  // namespace game
