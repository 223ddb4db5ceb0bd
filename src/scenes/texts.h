// The localisation data of the scenes' keyed labels (texts.cpp): the texts per key and language.
#pragma once

#include <string_view>

namespace scenes {

// The data as CSV text: a header "KEY,English,..." and one row a key.
std::string_view TextsCsv();

// Gives the running engine's localisation service the data, once: nothing happens while it holds
// languages already.
void LoadTexts();

}  // namespace scenes
