// Writes RGBA pictures as PNG files, so a failing drawing test leaves a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_file.h"

namespace testing_support {

inline void WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  engine::WritePng(path, width, height, rgba, nullptr);
}

}  // namespace testing_support
