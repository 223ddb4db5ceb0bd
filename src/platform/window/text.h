// Label text drawn with the system's fonts (SDL2_ttf): DejaVu Sans for most scripts, Noto Sans
// CJK for Chinese, Japanese and Korean, and an Arabic face (shaped right to left). Each character
// takes the first face that has it, starting from the face of its script.
//
// A label is laid out in pixels at a font size: its colour runs (markup) are cut into pieces of
// one colour and one face, paragraphs are wrapped at word ends (and between CJK characters) by its
// overflow mode, and lines are aligned by its alignment. SDL2_ttf keeps the rendered glyphs of
// each open font; the renderer keeps each label's finished image until the label changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui_widget.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRenderer final : public TextMeasure {
 public:
  TextRenderer();
  ~TextRenderer() override;
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when SDL2_ttf could not start or no font face was found (logged once).
  bool ready() const { return ready_; }

  struct Piece {
    std::string text;  // UTF-8
    Color color;
    int face = 0;
    int x = 0, width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0, height = 0, ascent = 0;
    bool rightToLeft = false;
  };
  struct Layout {
    int fontPixels = 0;
    std::vector<Line> lines;
    int width = 0, height = 0;
  };
  // Lays the runs out at `fontPixels` in a box of `boxWidth` × `boxHeight` pixels by `overflow`.
  Layout layout(const std::vector<TextRun>& runs, int fontPixels, float boxWidth, float boxHeight,
                LabelOverflow overflow, TextAlignment alignment);

  struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, straight alpha
  };
  // Draws a layout into an image as large as its text.
  Image rasterise(const Layout& layout);
  std::uint64_t rasterisations() const { return rasterisations_; }

  // The label's printed size in its own units (one font pixel per unit).
  Vector2 printedSize(const Label& label) override;

 private:
  TTF_Font* font(int face, int pixels);
  int faceFor(char32_t cp, int previous);
  Layout layoutAt(const std::vector<TextRun>& runs, int fontPixels, float wrapWidth);

  bool ready_ = false;
  std::vector<std::pair<std::string, long>> faces_;  // path, index; empty path: not found
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  std::uint64_t rasterisations_ = 0;
};

}  // namespace engine
