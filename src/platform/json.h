// The JSON reader: nlohmann-json's ordered value tree, parsed without exceptions.
//
// Values keep their members in the order of the text. A text that is not JSON gives nullopt and
// the reason in `error` (when given); nothing throws. Readers of untrusted replies test each
// value's type before they read it (is_number_integer(), is_string()...).
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
