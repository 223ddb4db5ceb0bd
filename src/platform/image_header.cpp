/*
 * Tests for the PNG signature first and the JPEG one after it, and sets the format only once a
 * check has passed in full, so ok() stays false for anything else.
 */
#include "platform/image_header.h"

#include <algorithm>
#include <cstdint>

namespace engine {

ImageHeader ReadImageHeader(std::string_view b) {
  ImageHeader h;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  // 24 bytes reach just past the width (16-19) and height (20-23), so each read below stays in
  // range.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin(), [](unsigned char a, char c) { return a == static_cast<unsigned char>(c); }) &&
      b.substr(12, 4) == "IHDR") {
    auto be32 = [&](std::size_t i) {
      return static_cast<std::uint32_t>(byte(i)) << 24 | static_cast<std::uint32_t>(byte(i + 1)) << 16 |
             static_cast<std::uint32_t>(byte(i + 2)) << 8 | byte(i + 3);
    };
    const std::uint32_t w = be32(16), hgt = be32(20);
    // Returns with the format still empty; the upper bound keeps both casts to int from
    // overflowing.
    if (w == 0 || hgt == 0 || w > 0x7fffffff || hgt > 0x7fffffff) return h;
    h.format = "png";
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(hgt);
    return h;
  }
  if (b.size() >= 4 && byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) h.format = "jpeg";
  return h;
}

}  // namespace engine
