/*
 * Checks, repairs, counts and encodes UTF-8, and splits label text into coloured runs. The reading
 * functions walk the bytes through SequenceAt, which returns a sequence's length or 0 when it is
 * malformed; apart from Utf8Valid, which stops there, they then step a single byte, so they always
 * advance and agree on what counts as one code point. The markup parser works on bytes, which is
 * sound because '[' never occurs inside a multi-byte sequence.
 */
#include "platform/ui_text.h"

namespace engine {

namespace {

// Length of the well-formed sequence starting at s[i], or 0 when it is malformed.
std::size_t SequenceAt(std::string_view s, std::size_t i, char32_t* out = nullptr) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) {
    if (out) *out = c;
    return 1;
  }
  std::size_t n;
  char32_t cp;
  // C0 and C1 could only begin overlong forms, and bytes from F5 up would pass U+10FFFF, so
  // neither is accepted as a lead byte.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char t = b(i + k);
    if ((t & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (t & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  if (out) *out = cp;
  return n;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "rrggbb" or "rrggbbaa" at text[i+1 ..] closed by ']' at text[i+7] or text[i+9].
bool ReadColour(std::string_view text, std::size_t i, Color base, Color& out, std::size_t& len) {
  for (std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
    // The place of the closing bracket decides between six and eight digits; the size check comes
    // first so that the index stays inside the text.
    if (i + digits + 1 >= text.size() || text[i + digits + 1] != ']') continue;
    int v[4] = {0, 0, 0, 255};
    bool ok = true;
    for (std::size_t k = 0; k < digits / 2 && ok; ++k) {
      int hi = HexDigit(text[i + 1 + 2 * k]), lo = HexDigit(text[i + 2 + 2 * k]);
      ok = hi >= 0 && lo >= 0;
      v[k] = hi * 16 + lo;
    }
    if (!ok) continue;
    out = Color::FromBytes(v[0], v[1], v[2], v[3]);
    // Six digits take the alpha of the label's own colour, not that of an enclosing markup colour.
    if (digits == 6) out.a = base.a;
    len = digits + 2;
    return true;
  }
  return false;
}

}  // namespace

bool Utf8Valid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = SequenceAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void Utf8Append(std::string& out, char32_t cp) {
  // Values that UTF-8 cannot carry become U+FFFD, so the bytes appended are well-formed.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 splits into 3 and 0x29, giving the bytes C3 A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = SequenceAt(s, i);
    if (n == 0) {
      Utf8Append(out, 0xFFFD);
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++count) {
    std::size_t n = SequenceAt(s, i);
    i += n == 0 ? 1 : n;
  }
  return count;
}

std::string Utf8Truncate(std::string_view s, std::size_t maxCodePoints) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < s.size() && count < maxCodePoints; ++count) {
    std::size_t n = SequenceAt(s, i);
    // Stepping by whole sequences keeps the cut from splitting a character. Malformed bytes before
    // the cut are copied unrepaired.
    i += n == 0 ? 1 : n;
  }
  return std::string(s.substr(0, i));
}

std::vector<char32_t> Utf8Decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0xFFFD;
    std::size_t n = SequenceAt(s, i, &cp);
    if (n == 0) {
      cp = 0xFFFD;
      n = 1;
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::vector<TextRun> ParseColourMarkup(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The base colour at the bottom is never popped, so back() is always valid.
  std::vector<Color> stack{base};
  std::string current;
  // Must run before the stack changes, because the run takes the colour on top. Empty text makes
  // no run, so adjacent tags leave none between them.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({std::move(current), stack.back()});
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '[') {
      if (i + 2 < text.size() && text[i + 1] == '-' && text[i + 2] == ']') {
        flush();
        // A surplus "[-]" is still removed from the text but changes no colour.
        if (stack.size() > 1) stack.pop_back();
        i += 3;
        continue;
      }
      Color c;
      std::size_t len = 0;
      if (ReadColour(text, i, base, c, len)) {
        flush();
        stack.push_back(c);
        i += len;
        continue;
      }
    }
    // A bracket that opened no valid markup also arrives here and is kept as text.
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripColourMarkup(std::string_view text) {
  std::string out;
  // Only the text is used, so the base colour passed in has no effect.
  for (const TextRun& r : ParseColourMarkup(text, Color::white())) out += r.text;
  return out;
}

}  // namespace engine
