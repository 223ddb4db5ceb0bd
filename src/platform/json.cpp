#include "platform/json.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  // Depth is bounded by the parser's callback: a reply nested deeper than this is refused rather
  // than walked recursively.
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  Json value = Json::parse(
      text.begin(), text.end(),
      [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  if (value.is_discarded()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
