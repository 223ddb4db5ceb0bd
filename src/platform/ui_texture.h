// Textures made at run time and the raw image that shows one.
//
// A texture is a grid of colours, row 0 at the bottom. Pixels are set one by one or all at once;
// Apply() marks the current pixels as uploaded (a window uploads them then). Sampling follows the
// wrap mode (clamped or repeated) and the filter (nearest texel or bilinear between the four
// nearest texel centres, texel centres lying at (i + 0.5) / width).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui_widget.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Bilinear };

class Texture2D {
 public:
  static constexpr int kMaxSize = 8192;

  // A texture of opaque white texels. Sizes are clamped to 1..kMaxSize (logged).
  Texture2D(int width, int height, std::string name = {});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureWrap wrapMode = TextureWrap::Repeat;
  TextureFilter filterMode = TextureFilter::Bilinear;

  // False (and a logged line) for a texel outside the texture or a colour that is not a number.
  bool SetPixel(int x, int y, Color c);
  // The texel at (x, y), wrapped or clamped by the wrap mode.
  Color GetPixel(int x, int y) const;
  // All texels, row by row from the bottom; false (logged) when the count does not match.
  bool SetPixels(const std::vector<Color>& pixels);
  const std::vector<Color>& pixels() const { return pixels_; }

  // Bilinear sample at normalised coordinates (0..1 across the texture), whatever the filter.
  Color GetPixelBilinear(float u, float v) const;
  // A sample by the texture's filter mode.
  Color Sample(float u, float v) const;

  // Uploads the pixels as they are now.
  void Apply();
  std::uint64_t applyCount() const { return applies_; }
  // Pixels changed since the last Apply.
  bool dirty() const { return dirty_; }

 private:
  int wrapIndex(int i, int size) const;
  std::string name_;
  int width_ = 1, height_ = 1;
  std::vector<Color> pixels_;
  std::uint64_t applies_ = 0;
  bool dirty_ = true;
};

template <>
struct FieldTraits<std::shared_ptr<Texture2D>> {
  // A cloned image shows the same texture.
  static void copy(std::shared_ptr<Texture2D>& d, const std::shared_ptr<Texture2D>& s, const RefRemap&) { d = s; }
  static std::string dump(const std::shared_ptr<Texture2D>& t);
};

// An image element that shows a whole texture (or a part of it by `uvRect`).
class RawImage final : public Widget {
  ENGINE_COMPONENT(RawImage)
 public:
  std::shared_ptr<Texture2D> texture;
  std::string textureName;  // a named texture of the scene when no run-time texture is set
  Vector4 uvRect{0, 0, 1, 1};

  void setTexture(std::shared_ptr<Texture2D> t) { texture = std::move(t); }

  static void Describe(Describer<RawImage>& d) {
    DescribeWidget(d);
    d.field("texture", &RawImage::texture).field("textureName", &RawImage::textureName).field("uvRect", &RawImage::uvRect);
  }

 protected:
  void fillItem(DrawItem& item) const override;
};

}  // namespace engine
