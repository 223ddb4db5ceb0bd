// The game server's request form and reply reading, shared by every online operation.
//
// The server's base address comes from the environment variable PARTYGAME_GAMESERVER_URL
// ("https://host[:port][/prefix]"; "http://" only for a loopback host). Nothing is built in: with
// the variable absent or unusable the online mode acts as offline.
//
// Requests are one path: "<base>/games/Fernhollow_3Dx/import/<op>" followed by "&key=value" for
// each parameter in order (no "?"), and "&hash=<request hash>" last. Values are percent-encoded;
// a value of several texts ("user_ids", "baskets") joins them with a plain ",".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "platform/random.h"

namespace game::online {

inline constexpr const char* kGameServerEnv = "PARTYGAME_GAMESERVER_URL";
inline constexpr const char* kImportPath = "/games/Fernhollow_3Dx/import/";
inline constexpr const char* kFeedPath = "/games/Fernhollow_3Dx/export/oyun_reklam?device=";

// The base address from a value of the variable: trailing "/" removed; nullopt (with the reason
// in `why`) when absent, empty, not http(s), plain http to another host, or carrying a user name,
// password, query or fragment.
std::optional<std::string> ParseServerBase(const char* value, std::string* why = nullptr);
// The base address from the environment. Logs one line when it is absent or unusable (once per
// engine and value, however often it is asked for).
std::optional<std::string> GameServerBase();

// One parameter's value: one text, or several that the request joins with a plain "," ("42,916").
struct ParamValue {
  ParamValue(std::string text) : texts{std::move(text)} {}
  ParamValue(const char* text) : texts{text} {}
  ParamValue(std::initializer_list<std::string> list) : texts(list) {}
  std::vector<std::string> texts;
};
using Params = std::vector<std::pair<std::string, ParamValue>>;
// "<base>/games/Fernhollow_3Dx/import/<op>&k1=v1&...&hash=<hash>", each text of a value and the
// hash percent-encoded (`engine::PercentEncode`), the texts of one value joined by ",".
std::string BuildApiUrl(std::string_view base, std::string_view op, const Params& params, std::string_view hash);

// The URL with the values of identifying keys (ids, hash, nickname) replaced by "***", and its user
// part as engine::RedactAddress shows it, for logs.
std::string RedactUrl(std::string_view url);
// A text that may identify the player, for logs: "***" unless empty.
std::string Redact(std::string_view text);

// MD5 of the text as 32 lower-case hexadecimal digits.
std::string ComputeHash(std::string_view text);
// The request hash of an id: the last 16 digits of MD5(id), then the first 16 of MD5(reversed id).
std::string RequestHash(std::string_view id);
// A device id: the decimal text of a number from 100000 to 999998.
std::string MakeDeviceId(engine::Random& random);

// Server text made safe for a label that reads colour markup: "[" can no longer open markup.
std::string EscapeMarkup(std::string_view text);

// Reads reply fields for one reply routine; each failed read logs one line naming the routine
// and the field and returns nullopt. Replies are untrusted: nothing here throws.
class ReplyReader {
 public:
  explicit ReplyReader(std::string routine) : routine_(std::move(routine)) {}
  const std::string& routine() const { return routine_; }

  // A JSON integer that fits 32 bits.
  std::optional<std::int32_t> integer(const engine::Json& obj, std::string_view key) const;
  // A JSON string (unchanged) or number (its decimal text).
  std::optional<std::string> scalar(const engine::Json& obj, std::string_view key) const;
  // A scalar whose text is a decimal integer that fits 32 bits.
  std::optional<std::int32_t> decimal(const engine::Json& obj, std::string_view key) const;
  // An array member, with at least `min` entries.
  const engine::Json* array(const engine::Json& obj, std::string_view key, std::size_t min = 0) const;
  // Entry `index` of an array as a scalar (field named "<key>[index]" in the log).
  std::optional<std::string> scalarAt(const engine::Json& arr, std::size_t index, std::string_view key) const;
  // "status" == 1 (a JSON integer); logs when "status" is missing or of another type.
  std::optional<bool> statusOk(const engine::Json& reply) const;
  // The text of "code" for a log line ("" when missing or null).
  static std::string codeText(const engine::Json& reply);

  void fail(std::string_view field, std::string_view what) const;

 private:
  std::string routine_;
};

// The text of a scalar value (string unchanged, number in decimal); nullopt for other types.
std::optional<std::string> ScalarText(const engine::Json& value);
// A decimal integer text that fits 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace game::online
