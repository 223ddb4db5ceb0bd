/*
 * Turns runs of coloured text into laid-out lines and then into RGBA pictures with SDL2_ttf.
 * layout chooses a wrap width from the overflow mode and calls layoutAt, which gives characters
 * their faces, breaks paragraphs and sets pieces side by side; rasterise then draws those pieces
 * at the font size stored in the layout. Measuring and drawing share one cache of open fonts,
 * filled on demand, so a piece is drawn with the font that gave its width. Without the Latin face,
 * layouts come out empty and printedSize falls back to the label's estimate.
 */
#include "platform/window/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine.h"

namespace engine {

namespace {

// The values index faces_ and form half of the fonts_ key, so they must stay consecutive from 0
// with kFaceCount last.
enum Face { kLatin = 0, kCjk = 1, kArabic = 2, kFaceCount = 3 };

// Debian's font files, in order of preference per face.
const std::vector<std::pair<const char*, long>>& Candidates(int face) {
  static const std::vector<std::pair<const char*, long>> latin = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
  static const std::vector<std::pair<const char*, long>> cjk = {
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
      {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 0}};
  // The second entry is the Latin face's file; opened as kArabic it is still set right to left by
  // font().
  static const std::vector<std::pair<const char*, long>> arabic = {
      {"/usr/share/fonts/truetype/kacst-one/KacstOne.ttf", 0},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
  return face == kLatin ? latin : (face == kCjk ? cjk : arabic);
}

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
bool IsHebrew(char32_t c) { return c >= 0x0590 && c <= 0x05FF; }
// Also decides where lines may break (see layoutAt), so widening a range changes wrapping as well
// as the choice of face.
bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
// Spaces, digits and punctuation of the first block take the face of the text around them.
bool IsNeutral(char32_t c) { return c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
// Strong characters settle a line's direction. ASCII digits, spaces and punctuation do not, so a
// line that starts with "12 " and goes on in Arabic is still right to left.
bool IsStrong(char32_t c) { return !IsNeutral(c) && c != 0x00A0; }

// A decoded character with the index of its run and its Face, so that lines can be cut as index
// ranges over one array.
struct Char {
  char32_t cp;
  int run;
  int face;
};

}  // namespace

TextRenderer::TextRenderer() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log().error(std::string("text: SDL2_ttf did not start: ") + TTF_GetError());
    return;
  }
  for (int f = 0; f < kFaceCount; ++f) {
    std::pair<std::string, long> chosen{"", 0};
    for (const auto& [path, index] : Candidates(f)) {
      std::error_code ec;
      // The overload with an error code does not throw; a path that cannot be examined counts as
      // not found.
      if (std::filesystem::exists(path, ec)) {
        chosen = {path, index};
        break;
      }
    }
    if (chosen.first.empty()) log().error("text: no font file found for face " + std::to_string(f));
    // Pushed even when empty, so that faces_[f] keeps matching the Face value f. If SDL2_ttf did
    // not start, faces_ stays empty and the range check in font() answers null.
    faces_.push_back(chosen);
  }
  ready_ = !faces_[kLatin].first.empty();
  if (!ready_) log().error("text: labels are not drawn without DejaVu Sans (Debian fonts-dejavu-core)");
}

// Fonts are closed before TTF_Quit ends the library they belong to. The shared text measure is
// reset if it is this object, so that nobody measures through a destroyed one.
TextRenderer::~TextRenderer() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (CurrentTextMeasure() == this) SetTextMeasure(nullptr);
  if (TTF_WasInit() > 0) TTF_Quit();
}

TTF_Font* TextRenderer::font(int face, int pixels) {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  // Clamped before the key is made, so sizes beyond the range share one entry: 3000 and 1024 are
  // the same font.
  pixels = std::clamp(pixels, 1, 1024);
  auto key = std::make_pair(face, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (!faces_[static_cast<std::size_t>(face)].first.empty()) {
    const auto& [path, index] = faces_[static_cast<std::size_t>(face)];
    f = TTF_OpenFontIndex(path.c_str(), pixels, index);
    if (!f) {
      log().error("text: cannot open " + path + ": " + TTF_GetError());
    } else {
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
      if (face == kArabic) {
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, "Arab");
      }
    }
  }
  // A failure is kept too, as null, so a font that does not open is tried and logged once per face
  // and size. Open fonts stay here until the destructor, and callers must not close them.
  fonts_[key] = f;
  return f;
}

// Picks the face for `cp`, given the face of the character before it (-1 at the start of the
// text). If no face has the glyph, the face of the script is returned all the same.
int TextRenderer::faceFor(char32_t cp, int previous) {
  if (IsNeutral(cp) && previous >= 0) return previous;
  int first = IsArabic(cp) ? kArabic : (IsCjk(cp) ? kCjk : kLatin);
  // The face of the script first, then the others, at a small size just to ask for the glyph.
  for (int k = 0; k < kFaceCount; ++k) {
    // Visits `first` and then the rest in ascending order: for first = 1 the order is 1, 0, 2, and
    // for first = 2 it is 2, 0, 1.
    const int f = k == 0 ? first : (k <= first ? k - 1 : k);
    TTF_Font* probe = font(f, 16);
    if (probe && TTF_GlyphIsProvided32(probe, cp)) return f;
  }
  return first;
}

// Lays out at exactly `fontPixels`; a `wrapWidth` of 0 leaves line feeds as the only breaks. The
// runs are joined into one character array first, so a word may change colour without becoming
// breakable there.
TextRenderer::Layout TextRenderer::layoutAt(const std::vector<TextRun>& runs, int fontPixels, float wrapWidth) {
  Layout out;
  out.fontPixels = fontPixels;
  if (!ready_) return out;
  std::vector<Char> chars;
  int previous = -1;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (char32_t cp : Utf8Decode(runs[r].text)) {
      if (cp == '\r') continue;
      // A line feed does not touch `previous`, so digits opening the next line keep the face of
      // the text before the break.
      const int face = cp == '\n' ? previous : faceFor(cp, previous);
      chars.push_back({cp, static_cast<int>(r), face < 0 ? kLatin : face});
      if (cp != '\n') previous = chars.back().face;
    }

  // Width of chars [a, b) drawn as pieces of one face.
  auto measure = [&](std::size_t a, std::size_t b) {
    int total = 0;
    std::string piece;
    for (std::size_t i = a; i < b; ++i) {
      Utf8Append(piece, chars[i].cp);
      if (i + 1 == b || chars[i + 1].face != chars[i].face) {
        int w = 0, h = 0;
        if (TTF_Font* f = font(chars[i].face, fontPixels)) TTF_SizeUTF8(f, piece.c_str(), &w, &h);
        total += w;
        piece.clear();
      }
    }
    return total;
  };
  // Trailing blanks neither count against the wrap width nor widen a finished line, which would
  // push right-aligned text off the edge.
  auto trimEnd = [&](std::size_t a, std::size_t b) {
    while (b > a && (chars[b - 1].cp == ' ' || chars[b - 1].cp == '\t')) --b;
    return b;
  };

  auto addLine = [&](std::size_t a, std::size_t b) {
    b = trimEnd(a, b);
    Line line;
    for (std::size_t i = a; i < b; ++i)
      if (IsStrong(chars[i].cp)) {
        line.rightToLeft = IsArabic(chars[i].cp) || IsHebrew(chars[i].cp);
        break;
      }
    std::size_t start = a;
    for (std::size_t i = a; i < b; ++i) {
      // A piece ends where the face or the run changes, because it is drawn with one font and one
      // colour.
      if (i + 1 < b && chars[i + 1].face == chars[i].face && chars[i + 1].run == chars[i].run) continue;
      Piece p;
      for (std::size_t k = start; k <= i; ++k) Utf8Append(p.text, chars[k].cp);
      p.color = runs[static_cast<std::size_t>(chars[i].run)].color;
      p.face = chars[i].face;
      int w = 0, h = 0;
      if (TTF_Font* f = font(p.face, fontPixels)) TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
      p.width = w;
      line.pieces.push_back(std::move(p));
      start = i + 1;
    }
    // Line metrics: the tallest face on the line (the Latin face for an empty line).
    std::vector<int> facesUsed;
    for (const Piece& p : line.pieces) facesUsed.push_back(p.face);
    if (facesUsed.empty()) facesUsed.push_back(kLatin);
    int descent = 0;
    for (int f : facesUsed)
      if (TTF_Font* font_ = font(f, fontPixels)) {
        line.ascent = std::max(line.ascent, TTF_FontAscent(font_));
        // SDL2_ttf gives the descent as a negative number below the baseline, hence the sign
        // change.
        descent = std::max(descent, -TTF_FontDescent(font_));
        line.height = std::max(line.height, TTF_FontLineSkip(font_));
      }
    line.height = std::max(line.height, line.ascent + descent);
    // Pieces from the left: in reading order, or reversed on a right-to-left line.
    if (line.rightToLeft) std::reverse(line.pieces.begin(), line.pieces.end());
    for (Piece& p : line.pieces) {
      p.x = line.width;
      line.width += p.width;
    }
    out.width = std::max(out.width, line.width);
    out.height += line.height;
    out.lines.push_back(std::move(line));
  };

  std::size_t para = 0;
  // Runs one step past the end so that the last paragraph is closed without a line feed. "a\n"
  // thus gives two lines, the second empty but as high as the Latin face.
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    if (i < chars.size() && chars[i].cp != '\n') continue;
    // Paragraph [para, i): break opportunities after spaces and around CJK characters.
    std::size_t lineStart = para, lastBreak = para;
    if (wrapWidth > 0) {
      for (std::size_t k = para; k < i; ++k) {
        const bool breakAfter = chars[k].cp == ' ' || IsCjk(chars[k].cp) || (k + 1 < i && IsCjk(chars[k + 1].cp));
        const std::size_t end = k + 1;
        if (!breakAfter && end != i) continue;
        // The line is closed at the break before the one that overflowed. With "aa bb cc" and room
        // for "aa" alone, the overflow shows at the break after "bb", and the line takes [0, 3).
        // The test on lastBreak keeps a word wider than the box whole on a line of its own.
        if (lastBreak > lineStart && static_cast<float>(measure(lineStart, trimEnd(lineStart, end))) > wrapWidth) {
          addLine(lineStart, lastBreak);
          lineStart = lastBreak;
          while (lineStart < i && chars[lineStart].cp == ' ') ++lineStart;
        }
        lastBreak = end;
      }
    }
    addLine(lineStart, i);
    para = i + 1;
  }
  // Empty text has produced one blank line by now; it is dropped so that the layout measures 0 by
  // 0.
  if (chars.empty()) out.lines.clear(), out.height = 0;
  return out;
}

TextRenderer::Layout TextRenderer::layout(const std::vector<TextRun>& runs, int fontPixels, float boxWidth,
                                          float boxHeight, LabelOverflow overflow, TextAlignment alignment) {
  fontPixels = std::clamp(fontPixels, 1, 1024);
  // 0 means no wrapping to layoutAt, so a box of no width is raised to 1 and still wraps.
  const float wrap = overflow == LabelOverflow::ResizeFreely ? 0.0f : std::max(1.0f, boxWidth);
  Layout l = layoutAt(runs, fontPixels, wrap);
  if (overflow == LabelOverflow::ShrinkContent) {
    // Best fit: the largest size whose wrapped text fits the box.
    int px = fontPixels;
    // Each try scales by the tighter side, and by at least one pixel so that it always moves on: a
    // 200 x 50 layout at size 40 in a 100 x 50 box goes to 20. The text is wrapped anew each time,
    // since smaller glyphs may need fewer lines.
    for (int tries = 0; tries < 24 && px > 1 && (l.width > boxWidth + 0.5f || l.height > boxHeight + 0.5f); ++tries) {
      const float scale = std::min(boxWidth / std::max(1, l.width), boxHeight / std::max(1, l.height));
      int next = static_cast<int>(std::floor(static_cast<float>(px) * std::min(scale, 1.0f)));
      px = std::max(1, std::min(next, px - 1));
      l = layoutAt(runs, px, wrap);
    }
  } else if (overflow == LabelOverflow::ClampContent) {
    int h = 0;
    std::size_t keep = 0;
    while (keep < l.lines.size() && h + l.lines[keep].height <= boxHeight + 0.5f) h += l.lines[keep++].height;
    // Only whole lines stay: three lines of 20 in a box 50 high leave two, height 40. If even the
    // first is too high, nothing is left.
    l.lines.resize(keep);
    l.height = h;
    l.width = 0;
    for (const Line& line : l.lines) l.width = std::max(l.width, line.width);
  }
  // Alignment across the text's own width.
  for (Line& line : l.lines) {
    // The widest line has no spare room. In a text 100 wide, a line of 60 moves by 20 when centred
    // and by 40 when right-aligned.
    const int spare = l.width - line.width;
    const int shift = alignment == TextAlignment::Left ? 0 : (alignment == TextAlignment::Center ? spare / 2 : spare);
    for (Piece& p : line.pieces) p.x += shift;
  }
  return l;
}

TextRenderer::Image TextRenderer::rasterise(const Layout& layout) {
  // A picture no larger than any OpenGL 3.3 takes (a runaway text is cut, said once a label).
  constexpr int kMaxSide = 4096;
  Image img;
  img.width = std::clamp(layout.width, 1, kMaxSide);
  img.height = std::clamp(layout.height, 1, kMaxSide);
  if (layout.width > kMaxSide || layout.height > kMaxSide)
    log().error("text: a label of " + std::to_string(layout.width) + "x" + std::to_string(layout.height) +
                  " pixels is cut to " + std::to_string(kMaxSide) + " on each side");
  img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
  ++rasterisations_;
  // The surface borrows the pixels of img.rgba, so the vector must not be resized until the
  // surface is freed. On a little-endian machine this format lies in memory as r, g, b, a.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!target) {
    log().error(std::string("text: no surface: ") + SDL_GetError());
    return img;
  }
  int y = 0;
  for (const Line& line : layout.lines) {
    if (y >= img.height) break;
    for (const Piece& p : line.pieces) {
      TTF_Font* f = font(p.face, layout.fontPixels);
      if (!f || p.text.empty() || p.x >= img.width) continue;
      // Only as much of a piece as the picture shows is drawn.
      std::string shown = p.text;
      if (p.x + p.width > img.width) {
        std::size_t lo = 0, hi = Utf8Length(shown);
        while (lo < hi) {
          // Rounded up so that the search ends: with lo = 3 and hi = 4, rounding down would try 3
          // for ever.
          const std::size_t mid = (lo + hi + 1) / 2;
          int w = 0, h = 0;
          TTF_SizeUTF8(f, Utf8Truncate(p.text, mid).c_str(), &w, &h);
          // One font size of extra width lets a glyph that straddles the edge be drawn; the blit
          // clips the rest.
          if (p.x + w <= img.width + layout.fontPixels) lo = mid;
          else hi = mid - 1;
        }
        shown = Utf8Truncate(p.text, lo);
        if (shown.empty()) continue;
      }
      auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
      SDL_Color c{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, shown.c_str(), c);
      if (!s) continue;
      // Copies colour and alpha as they are. Blending onto the transparent picture would change
      // the straight alpha the image promises.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      // Puts the faces of a line on one baseline: with a line ascent of 30, a face with ascent 24
      // starts 6 pixels lower.
      SDL_Rect at{p.x, y + line.ascent - TTF_FontAscent(f), s->w, s->h};
      SDL_BlitSurface(s, nullptr, target, &at);
      SDL_FreeSurface(s);
    }
    y += line.height;
  }
  SDL_FreeSurface(target);
  return img;
}

Vector2 TextRenderer::printedSize(const Label& label) {
  if (!ready_) return label.estimatedSize();
  const Vector2 box = label.drawSize();
  Layout l = layout(label.runs(), std::max(1, label.fontSize), box.x, box.y, label.overflow, label.alignment);
  return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

}  // namespace engine
