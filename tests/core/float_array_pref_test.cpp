/*
 * Checks how a list of floats is kept as Base64 text in the preferences and read back. Each test
 * writes through writeFloatArray, or plants a raw value under the key, and then reads through the
 * fixture's own log. The reader answers any unusable value with an empty list, so the log line is
 * what tells a corrupt value from an absent one.
 */
#include "core/float_array_pref.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/base64.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

using game::readFloatArray;
using game::writeFloatArray;

class FloatArrayPref : public ::testing::Test {
 public:
  // Must stay above prefs, which is built from it: members are initialised in the order they are
  // declared.
  engine::Log log;
  engine::Preferences prefs{log};
  std::vector<float> read(std::string_view key) { return readFloatArray(prefs, key, log); }
  // Goes round writeFloatArray to plant byte sequences that it would not produce.
  void storeBytes(std::string_view key, std::vector<std::uint8_t> bytes) {
    prefs.setString(key, engine::Base64Encode(bytes));
  }
};

TEST_F(FloatArrayPref, TheStoredFormOfTheMenuDefaults) {
  const float half[] = {0.5f, 0.5f, 0.5f, 0.5f};
  ASSERT_TRUE(writeFloatArray(prefs, "tankSize", half));
  EXPECT_EQ(prefs.getString("tankSize"), "AAAAAD8AAAA/AAAAPwAAAD8=");
  EXPECT_EQ(read("tankSize"), std::vector<float>(4, 0.5f));
  // An empty list is a real stored value: it reads back empty without an error line.
  ASSERT_TRUE(writeFloatArray(prefs, "empty", std::span<const float>{}));
  EXPECT_EQ(prefs.getString("empty"), "AA==");
  EXPECT_TRUE(read("empty").empty());
  EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(FloatArrayPref, EveryFiniteValueComesBackBitForBit) {
  const float values[] = {-0.0f,
                          0.0f,
                          -1.5f,
                          1e-38f,
                          3.4e38f,
                          0.1f,
                          12345.678f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  ASSERT_TRUE(writeFloatArray(prefs, "k", values));
  auto back = read("k");
  ASSERT_EQ(back.size(), std::size(values));
  // Bits are compared because -0.0f == 0.0f holds, so a lost sign would go unseen by value.
  for (std::size_t i = 0; i < back.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(values[i])) << i;
}

// One NaN refuses the whole list, and the value stored earlier stays untouched.
TEST_F(FloatArrayPref, ListWithNaNIsNotStored) {
  prefs.setString("k", "AA==");
  const float values[] = {0.5f, std::nanf("")};
  EXPECT_FALSE(writeFloatArray(prefs, "k", values));
  EXPECT_EQ(prefs.getString("k"), "AA==");
}

TEST_F(FloatArrayPref, BadValuesReadAsAbsentWithALine) {
  struct Case {
    const char* what;
    std::function<void(FloatArrayPref&)> store;
    const char* line;  // nullptr: nothing logged
  } cases[] = {
      {"never written", [](FloatArrayPref&) {}, nullptr},
      {"empty text", [](FloatArrayPref& t) { t.prefs.setString("k", ""); }, "Corrupt preference file for k"},
      {"six bytes",
       [](FloatArrayPref& t) {
         // After the leading type byte come five bytes, which is not a whole number of four-byte
         // floats.
         t.storeBytes("k", {0, 1, 2, 3, 4, 5});
       },
       "Corrupt preference file for k"},
      {"type 1",
       [](FloatArrayPref& t) {
         // The length fits one float, so the type byte 1 alone is what gets this refused, with a
         // line of its own.
         t.storeBytes("k", {1, 0, 0, 0, 63});
       },
       "k is not a Float array"},
      {"not Base64", [](FloatArrayPref& t) { t.prefs.setString("k", "AAAA$D8="); }, "Corrupt preference file for k"},
      {"an int", [](FloatArrayPref& t) { t.prefs.setInt("k", 5); }, "Corrupt preference file for k"},
  };
  for (const auto& c : cases) {
    // Both are emptied for each case, so neither an earlier value nor an earlier error line can
    // satisfy it.
    prefs.deleteAll();
    log.clear();
    c.store(*this);
    EXPECT_TRUE(read("k").empty()) << c.what;
    if (c.line)
      EXPECT_TRUE(log.containsError(c.line)) << c.what;
    else
      EXPECT_EQ(log.errorCount(), 0u) << c.what;
  }
}

TEST_F(FloatArrayPref, ReadsAnyCountItIsGiven) {
  const float three[] = {1, 2, 3};
  writeFloatArray(prefs, "k", three);
  EXPECT_EQ(read("k"), (std::vector<float>{1, 2, 3}));
}

}  // namespace
