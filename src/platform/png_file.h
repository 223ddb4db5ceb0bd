// Writes an RGBA picture (rows from the top) as an uncompressed PNG file: what a screenshot is
// saved as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The PNG bytes of a `width` x `height` picture of four bytes a pixel; empty when the sizes do not
// match the pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// Writes them to `path`; false, with the reason in `error`, when it cannot.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string* error);

}  // namespace engine
