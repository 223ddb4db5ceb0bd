#include "core/float_array_pref.h"

#include <bit>
#include <cstring>

#include "platform/base64.h"
#include "platform/engine.h"

namespace game {
namespace {

constexpr std::uint8_t kFloatListType = 0;

// The value of four bytes read least significant first, on either byte order.
std::uint32_t FromLittleEndian(std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::big)
    v = ((v & 0xffu) << 24) | ((v & 0xff00u) << 8) | ((v >> 8) & 0xff00u) | (v >> 24);
  return v;
}

}  // namespace

std::string EncodeFloatArray(std::span<const float> values) {
  std::vector<std::uint8_t> block;
  block.reserve(1 + 4 * values.size());
  block.push_back(kFloatListType);
  for (float f : values) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    // The bytes go out least significant first whatever the machine's order.
    for (int b = 0; b < 4; ++b) block.push_back(static_cast<std::uint8_t>((bits >> (8 * b)) & 0xffu));
  }
  return engine::Base64Encode(block);
}

bool writeFloatArray(engine::Preferences& prefs, std::string_view key, std::span<const float> values) {
  for (float f : values)
    if (f != f) {
      // The store cannot keep NaN; refuse the whole list rather than store a part of it.
      return false;
    }
  std::string text = EncodeFloatArray(values);
  prefs.setString(key, text);
  return prefs.kindOf(key) == engine::Preferences::Kind::String && prefs.getStringView(key) == text;
}

bool writeFloatArray(std::string_view key, std::span<const float> values) {
  return writeFloatArray(engine::prefs(), key, values);
}

std::vector<float> readFloatArray(const engine::Preferences& prefs, std::string_view key, engine::Log& log) {
  auto kind = prefs.kindOf(key);
  if (!kind) return {};
  if (*kind != engine::Preferences::Kind::String) {
    log.error("Corrupt preference file for " + std::string(key) + " (it holds a " +
              std::string(engine::Preferences::KindName(*kind)) + ", not a float array)");
    return {};
  }
  auto block = engine::Base64Decode(prefs.getStringView(key), &log);
  if (!block) {
    log.error("Corrupt preference file for " + std::string(key) + " (not Base64)");
    return {};
  }
  if (block->empty() || (block->size() - 1) % 4 != 0) {
    log.error("Corrupt preference file for " + std::string(key));
    return {};
  }
  if ((*block)[0] != kFloatListType) {
    log.error(std::string(key) + " is not a Float array");
    return {};
  }
  std::size_t n = (block->size() - 1) / 4;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t le = 0;
    std::memcpy(&le, block->data() + 1 + 4 * i, 4);
    // memcpy gave the bytes in the machine's order; they were written least significant first.
    out[i] = std::bit_cast<float>(FromLittleEndian(le));
  }
  return out;
}

std::vector<float> readFloatArray(std::string_view key) { return readFloatArray(engine::prefs(), key, engine::log()); }

}  // namespace game
