/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit number and cutting
 * it into four 6-bit alphabet indexes, or the reverse. Both directions rest on one alphabet
 * constant, from which the decoder's lookup table is derived at compile time. Decoding returns its
 * output only once the entire text has passed, so a caller never gets partial bytes.
 */
#include "platform/base64.h"

#include <array>

#include "platform/log.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeReverse() {
  std::array<std::int8_t, 256> r{};
  // -1 marks a character outside the alphabet. '=' is one of them, which is how the decoder
  // notices misplaced padding.
  for (auto& v : r) v = -1;
  for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return r;
}
constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

std::optional<std::vector<std::uint8_t>> Fail(Log* log, const std::string& why) {
  if (log) log->error("Base64: " + why);
  return std::nullopt;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, padding included.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    // Two characters carry 12 bits for 8 of data, so the low four are zero: "M" (0x4D) becomes
    // 010011 010000, written "TQ==".
    const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text, Log* log) {
  if (text.size() % 4 != 0)
    return Fail(log, "length " + std::to_string(text.size()) + " is not a multiple of 4");
  std::size_t pad = 0;
  // Non-empty text has at least four characters after the length check, so the second to last
  // exists.
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;

  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  // At most two '=' are cut off, so one met in the loop is misplaced: "A===" has a body of "A="
  // and fails at position 1.
  const std::size_t body = text.size() - pad;
  std::uint32_t acc = 0;
  for (std::size_t i = 0; i < body; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::int8_t v = kReverse[c];
    if (v < 0) {
      if (c == '=') return Fail(log, "padding '=' at position " + std::to_string(i) + " before the end");
      return Fail(log, "character code " + std::to_string(c) + " at position " + std::to_string(i) +
                           " is not in the alphabet");
    }
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (i % 4 == 3) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
    }
  }
  // `pad` is 0, 1 or 2 here, so the last group holds 4, 3 or 2 data characters: never fewer.
  if (pad == 2) {
    // "TQ==" leaves acc at 0x4D0, whose low four bits are zero, and the shift yields 0x4D. "TR=="
    // leaves 0x4D1 and is refused.
    if (acc & 0xF) return Fail(log, "bits left over before the padding are not zero");
    out.push_back(static_cast<std::uint8_t>(acc >> 4));
  } else if (pad == 1) {
    // Three characters carry 18 bits for two bytes, leaving two over.
    if (acc & 0x3) return Fail(log, "bits left over before the padding are not zero");
    out.push_back(static_cast<std::uint8_t>(acc >> 10));
    out.push_back(static_cast<std::uint8_t>(acc >> 2));
  }
  return out;
}

}  // namespace engine
