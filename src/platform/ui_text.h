// Text helpers of the widget toolkit: UTF-8 checks and counts, and the labels' inline colour
// markup ("[ff0000]red[-] plain", six or eight hex digits; "[-]" returns to the previous colour).
//
// Every text the toolkit stores is valid UTF-8: a text with broken sequences is repaired (each
// bad byte becomes U+FFFD) and the repair is logged by the caller.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace engine {

// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool Utf8Valid(std::string_view s);
// `s` with every byte that does not start a well-formed sequence replaced by U+FFFD.
std::string Utf8Sanitize(std::string_view s);
// Number of code points; a malformed byte counts as one.
std::size_t Utf8Length(std::string_view s);
// The first `maxCodePoints` code points of `s` (whole sequences only).
std::string Utf8Truncate(std::string_view s, std::size_t maxCodePoints);
// The code points of `s` (malformed bytes as U+FFFD).
std::vector<char32_t> Utf8Decode(std::string_view s);
void Utf8Append(std::string& out, char32_t cp);

// One run of text in one colour.
struct TextRun {
  std::string text;
  Color color;
};
// Splits a label text at its colour markup. `base` is the label's own colour; a markup colour
// keeps the base alpha unless it gives eight digits. Brackets that are not markup stay as text.
std::vector<TextRun> ParseColourMarkup(std::string_view text, Color base);
// The text without its colour markup.
std::string StripColourMarkup(std::string_view text);

}  // namespace engine
