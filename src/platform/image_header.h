// What a downloaded image file is, from its first bytes: PNG or JPEG (by signature) and, for PNG,
// its size. Nothing is decoded; anything else is not an image the game takes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ImageHeader {
  std::string format;  // "png", "jpeg"; empty when the bytes are neither
  int width = 0, height = 0;  // PNG only (0 when unknown)
  bool ok() const { return !format.empty(); }
};

ImageHeader ReadImageHeader(std::string_view bytes);

}  // namespace engine
