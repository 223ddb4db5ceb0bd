// The float-array preference: a list of 32-bit floats kept under one key as one text value.
//
// The text is the standard Base64 (RFC 4648, '=' padded, no line breaks) of a byte block: one type
// byte 0 (a list of floats), then every element as IEEE 754 single precision, least significant
// byte first on every machine. There is no count: n elements make 1 + 4n bytes. The list
// 0.5, 0.5, 0.5, 0.5 is stored as "AAAAAD8AAAA/AAAAPwAAAD8=", the empty list as "AA==".
//
// The menu writes the per-player match settings of Tanks, Combat and Sumos in this form and the
// match set-up reads them back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Preferences;
}  // namespace engine

namespace game {

// The stored text of a list.
std::string EncodeFloatArray(std::span<const float> values);

// Stores `values` under `key`, replacing whatever the key held. False when the value was not
// stored: a list holding a NaN is refused whole (nothing is written).
bool writeFloatArray(engine::Preferences& prefs, std::string_view key, std::span<const float> values);
// The same on the running engine's store.
bool writeFloatArray(std::string_view key, std::span<const float> values);

// The list stored under `key`, decoded afresh. A missing key reads as the empty list and logs
// nothing. A value that is not a float array reads as the empty list with an error line: text
// that is not a string or not strict Base64, a block whose length is not 1 + 4n ("Corrupt
// preference file for <key>"), or a type byte other than 0 ("<key> is not a Float array").
std::vector<float> readFloatArray(const engine::Preferences& prefs, std::string_view key, engine::Log& log);
// The same on the running engine's store and log.
std::vector<float> readFloatArray(std::string_view key);

}  // namespace game
