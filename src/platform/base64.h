// Base64 text of byte blocks: RFC 4648 standard alphabet (A-Z a-z 0-9 + /), '=' padding to a
// multiple of four characters, no line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

// Strict decoding: the text must be a multiple of four characters, all from the alphabet, with
// at most two '=' and only at the very end, and the bits that padding leaves over must be zero
// (the canonical form every encoder writes). Nothing is skipped, whitespace included. Any fault
// gives nullopt and, when `log` is given, an error line saying what and where. "" decodes to no
// bytes.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text, Log* log = nullptr);

}  // namespace engine
