/*
 * Keeps a texture's colours in memory, samples them, and names the texture a raw image draws.
 * Pixels lie in one array, row after row, and the setters check their input before writing and
 * marking the texture dirty. Sampling reads that array directly, so it sees changes before
 * Apply(), which only counts the upload and clears the mark. Errors are logged only while an
 * engine exists, so textures also work without one.
 */
#include "platform/ui_texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

namespace {
int ClampSize(int v, const char* what, const std::string& name) {
  if (v >= 1 && v <= Texture2D::kMaxSize) return v;
  int fixed = std::clamp(v, 1, Texture2D::kMaxSize);
  if (Engine::exists())
    log().error("texture " + (name.empty() ? std::string("(unnamed)") : "\"" + name + "\"") + ": " + what + " " +
                std::to_string(v) + " outside 1.." + std::to_string(Texture2D::kMaxSize) + ", using " +
                std::to_string(fixed));
  return fixed;
}
// Refuses NaN only; infinite components pass.
bool IsNumber(Color c) { return !std::isnan(c.r) && !std::isnan(c.g) && !std::isnan(c.b) && !std::isnan(c.a); }
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : name_(std::move(name)) {
  width_ = ClampSize(width, "width", name_);
  height_ = ClampSize(height, "height", name_);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::white());
}

int Texture2D::wrapIndex(int i, int size) const {
  if (wrapMode == TextureWrap::Clamp) return std::clamp(i, 0, size - 1);
  // The remainder keeps the sign of `i`: with size 4, -1 % 4 is -1, and adding 4 gives texel 3.
  int m = i % size;
  return m < 0 ? m + size : m;
}

bool Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    if (Engine::exists())
      log().error("texture \"" + name_ + "\": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                  ") is outside " + std::to_string(width_) + "x" + std::to_string(height_));
    return false;
  }
  if (!IsNumber(c)) {
    if (Engine::exists()) log().error("texture \"" + name_ + "\": a colour that is not a number is refused");
    return false;
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
  dirty_ = true;
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  const int xi = wrapIndex(x, width_), yi = wrapIndex(y, height_);
  return pixels_[static_cast<std::size_t>(yi) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(xi)];
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != pixels_.size()) {
    if (Engine::exists())
      log().error("texture \"" + name_ + "\": " + std::to_string(pixels.size()) + " pixels given for " +
                  std::to_string(pixels_.size()));
    return false;
  }
  // Everything is checked before the copy, so a refused call leaves the old pixels and the dirty
  // mark as they were.
  if (!std::all_of(pixels.begin(), pixels.end(), IsNumber)) {
    if (Engine::exists()) log().error("texture \"" + name_ + "\": a colour that is not a number is refused");
    return false;
  }
  pixels_ = pixels;
  dirty_ = true;
  return true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!std::isfinite(u)) u = 0;
  if (!std::isfinite(v)) v = 0;
  // The half texel moves whole numbers onto texel centres. With width 4, u = 0.5 gives x = 1.5, an
  // even mix of texels 1 and 2.
  const float x = u * static_cast<float>(width_) - 0.5f;
  const float y = v * static_cast<float>(height_) - 0.5f;
  const float fx0 = std::floor(x), fy0 = std::floor(y);
  // Far outside a repeated texture the integer part can overflow an int: fold it first.
  auto toIndex = [](float f, int size) {
    // The divisor is a multiple of the size, so a repeated texture wraps to the same texel. At the
    // largest size it is 8192 * 1024 = 8388608, which leaves room in an int for the + 1 below.
    double m = std::fmod(static_cast<double>(f), static_cast<double>(size) * 1024.0);
    return static_cast<int>(m);
  };
  const int x0 = toIndex(fx0, width_), y0 = toIndex(fy0, height_);
  // Taken from the unfolded floor values, so the weights stay from 0 up to 1 for negative
  // coordinates too.
  const float tx = x - fx0, ty = y - fy0;
  const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
  const Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
  return Mix(Mix(c00, c10, tx), Mix(c01, c11, tx), ty);
}

Color Texture2D::Sample(float u, float v) const {
  if (filterMode == TextureFilter::Bilinear) return GetPixelBilinear(u, v);
  if (!std::isfinite(u)) u = 0;
  if (!std::isfinite(v)) v = 0;
  auto toIndex = [](float f, int size) {
    // Floors before the conversion to int, which would round towards zero. With size 4, u = -0.1
    // gives -0.4 and so texel -1, which repeats as 3 rather than 0.
    double m = std::fmod(std::floor(static_cast<double>(f) * size), static_cast<double>(size) * 1024.0);
    return static_cast<int>(m);
  };
  return GetPixel(toIndex(u, width_), toIndex(v, height_));
}

void Texture2D::Apply() {
  // The count never goes back, so a reader can compare it with the last value it saw to notice a
  // new upload.
  ++applies_;
  dirty_ = false;
}

std::string FieldTraits<std::shared_ptr<Texture2D>>::dump(const std::shared_ptr<Texture2D>& t) {
  if (!t) return "none";
  return "texture \"" + t->name() + "\" " + std::to_string(t->width()) + "x" + std::to_string(t->height());
}

void RawImage::fillItem(DrawItem& item) const {
  item.shape = VisualShape::Texture;
  // A run-time texture wins over `textureName`, even when it has no name of its own.
  item.texture = texture ? (texture->name().empty() ? std::string("(runtime)") : texture->name()) : textureName;
}

}  // namespace engine
