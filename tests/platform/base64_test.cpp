#include "platform/base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/log.h"

using namespace engine;

namespace {
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Base64, Rfc4648Vectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                        {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
    const auto bytes = Bytes(c.plain);
    EXPECT_EQ(Base64Encode(std::span<const std::uint8_t>(bytes)), c.encoded);
    auto back = Base64Decode(c.encoded);
    ASSERT_TRUE(back.has_value()) << c.encoded;
    EXPECT_EQ(*back, bytes) << c.encoded;
  }
}

TEST(Base64, WholeAlphabetAndBinaryBytes) {
  // The last two letters of the alphabet and bytes that are not text.
  const std::vector<std::uint8_t> plus{0xFB, 0xEF, 0xBE}, slash{0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Base64Encode(plus), "++++");
  EXPECT_EQ(Base64Encode(slash), "////");
  const std::vector<std::uint8_t> zeros{0, 0, 0, 0};
  EXPECT_EQ(Base64Encode(zeros), "AAAAAA==");
  // A stored float list: type byte 0, then 0.5f four times, least significant byte first.
  std::vector<std::uint8_t> block{0};
  for (int i = 0; i < 4; ++i) block.insert(block.end(), {0x00, 0x00, 0x00, 0x3F});
  EXPECT_EQ(Base64Encode(block), "AAAAAD8AAAA/AAAAPwAAAD8=");
  EXPECT_EQ(Base64Decode("AAAAAD8AAAA/AAAAPwAAAD8="), block);
  EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>{0}), "AA==");

  // Every byte value and every remainder of the length round-trips.
  std::vector<std::uint8_t> all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<std::uint8_t>(b));
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
  std::mt19937 rng(77);
  for (std::size_t len = 0; len < 64; ++len) {
    std::vector<std::uint8_t> data(len);
    for (auto& b : data) b = static_cast<std::uint8_t>(rng());
    std::string text = Base64Encode(data);
    EXPECT_EQ(text.size(), (len + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(text), data) << len;
  }
}

TEST(Base64, RejectsMalformedText) {
  struct Case {
    std::string text;
    const char* why;  // part of the logged line
  };
  const Case cases[] = {
      {"Zg=", "multiple of 4"},
      {"Zg", "multiple of 4"},
      {"Z", "multiple of 4"},
      {"Zm9vY", "multiple of 4"},
      {"Z===", "padding"},
      {"====", "padding"},
      {"=Zg=", "padding"},
      {"Zg==Zg==", "padding"},  // padding inside the text
      {"Zm=v", "padding"},
      {"Zm9v====", "padding"},
      {"Zh==", "bits left over"},  // "f" is Zg==; the low bits of 'h' must be 0
      {"Zm9=", "bits left over"},  // "fo" is Zm8=
      {"Zm9v\n", "multiple of 4"},
      {"Zm9v\nZm8=", "multiple of 4"},
      {" Zm8", "not in the alphabet"},
      {"Zm9v YmE", "not in the alphabet"},
      {"Zm-v", "not in the alphabet"},  // the URL-safe alphabet is not accepted
      {"Zm_v", "not in the alphabet"},
      {"Zm9v!A==", "not in the alphabet"},
      {std::string("Zm\0v", 4), "not in the alphabet"},
      {"Zm\xC3\xA9", "not in the alphabet"},
  };
  for (const Case& c : cases) {
    Log log;
    EXPECT_FALSE(Base64Decode(c.text, &log).has_value()) << '"' << c.text << '"';
    EXPECT_TRUE(log.containsError(c.why)) << '"' << c.text << "\": " << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_FALSE(Base64Decode(c.text).has_value());  // and without a log
  }
}
