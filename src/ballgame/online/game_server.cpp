/*
 * Turns the game server's base address and a request's parameters into a full URL, and turns the
 * JSON reply into checked values. GameServerBase takes the base from the environment and lets
 * ParseServerBase accept or refuse it; BuildApiUrl then adds the operation, the encoded parameters
 * and the hash its caller passes in. RedactUrl and Redact mask identifying values. ReplyReader
 * looks fields up, converts them through ScalarText and ParseInt32 where text is allowed, and logs
 * each refusal through fail while handing back an empty optional or null.
 */
#include "ballgame/online/game_server.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/digest.h"
#include "platform/engine.h"
#include "platform/http.h"

namespace game::online {

// The reason is written only on refusal, and why may be null. An accepted base comes back without
// trailing slashes, so one ending in two of them loses both before BuildApiUrl appends its path.
std::optional<std::string> ParseServerBase(const char* value, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!value) return refuse("not set");
  std::string base(value);
  if (base.empty()) return refuse("empty");
  if (base.find_first_of("?#") != std::string::npos) return refuse("has a query or fragment");
  if (base.find_first_of(" \t\r\n") != std::string::npos) return refuse("has blanks");
  if (std::string reason = engine::Http::CheckUrl(base); !reason.empty()) {
    if (why) *why = reason;
    return std::nullopt;
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::optional<std::string> GameServerBase() {
  const char* value = std::getenv(kGameServerEnv);
  std::string why;
  std::optional<std::string> base = ParseServerBase(value, &why);
  if (!base && engine::Engine::exists()) {
    // One line for each value, however often the online components ask.
    const std::string line = std::string(kGameServerEnv) + " " + why + ": the online mode is offline";
    if (!engine::log().contains(line)) engine::log().info(line);
  }
  return base;
}

std::string BuildApiUrl(std::string_view base, std::string_view op, const Params& params, std::string_view hash) {
  std::string url(base);
  url += kImportPath;
  url += op;
  for (const auto& [key, value] : params) {
    url += '&';
    url += key;
    url += '=';
    for (std::size_t i = 0; i < value.texts.size(); ++i) {
      if (i > 0) url += ',';
      // Each text is encoded on its own, so the commas between texts stay separators. Keys are not
      // encoded at all and must already be plain URL text.
      url += engine::PercentEncode(value.texts[i]);
    }
  }
  url += "&hash=";
  url += engine::PercentEncode(hash);
  return url;
}

std::string RedactUrl(std::string_view address) {
  static constexpr std::string_view kSecret[] = {"phone_id", "user_id", "user_ids", "other_user", "username", "hash"};
  const std::string redacted = engine::RedactAddress(address);
  const std::string_view url = redacted;
  std::string out;
  std::size_t i = 0;
  while (i < url.size()) {
    const std::size_t amp = url.find('&', i);
    const std::size_t end = amp == std::string_view::npos ? url.size() : amp;
    std::string_view piece = url.substr(i, end - i);
    const std::size_t eq = piece.find('=');
    bool hidden = false;
    // The piece before the first '&' carries the path and is copied as it is. After it,
    // x&user_id=42&page=3 becomes x&user_id=***&page=3; a key must match in full.
    if (i > 0 && eq != std::string_view::npos) {
      for (std::string_view key : kSecret)
        if (piece.substr(0, eq) == key) hidden = true;
    }
    out += hidden ? std::string(piece.substr(0, eq + 1)) + "***" : std::string(piece);
    if (amp == std::string_view::npos) break;
    out += '&';
    i = amp + 1;
  }
  return out;
}

std::string Redact(std::string_view text) { return text.empty() ? std::string() : std::string("***"); }

std::string ComputeHash(std::string_view text) { return engine::Md5Hex(text); }

// Joins the last 16 characters of the id's digest to the first 16 of the reversed id's digest, 32
// in all. A digest of another length gives an empty result, which also keeps substr from throwing
// on a short one.
std::string RequestHash(std::string_view id) {
  const std::string a = ComputeHash(id);
  const std::string b = ComputeHash(std::string(id.rbegin(), id.rend()));
  if (a.size() != 32 || b.size() != 32) return {};
  return a.substr(16) + b.substr(0, 16);
}

std::string MakeDeviceId(engine::Random& random) { return std::to_string(random.range(100000, 999999)); }

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is correct for UTF-8, because '[' never occurs inside a multi-byte
  // character. The added space takes three bytes, so "[-]" grows from 3 bytes to 6.
  for (char c : text) {
    out += c;
    if (c == '[') out += "\xE2\x80\x8B";  // a zero-width space: "[" followed by it is never markup
  }
  return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') return std::nullopt;
  // Parsing into 64 bits first lets the range test below see 2147483648 as a number and refuse it.
  // The end check refuses leftovers, as in "12.5".
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::string> ScalarText(const engine::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Unsigned is tested first because is_number_integer holds for both kinds, and a value above the
  // signed 64-bit maximum would come out negative from the next branch.
  if (value.is_number_integer() && value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  if (value.is_number_float()) return value.dump();
  return std::nullopt;
}

// The message promises that nothing changed, so callers have to read the fields they need before
// they write to a label or member.
void ReplyReader::fail(std::string_view field, std::string_view what) const {
  engine::log().error("bad reply to " + routine_ + ": \"" + std::string(field) + "\" " + std::string(what) +
                      "; nothing changed");
}

static const engine::Json* Member(const engine::Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::optional<std::int32_t> ReplyReader::integer(const engine::Json& obj, std::string_view key) const {
  const engine::Json* v = Member(obj, key);
  if (!v) return fail(key, "is missing"), std::nullopt;
  if (!v->is_number_integer()) return fail(key, "is not a JSON integer"), std::nullopt;
  // An unsigned value is compared as unsigned, so a huge one cannot wrap to a negative number and
  // pass.
  if (v->is_number_unsigned() ? v->get<std::uint64_t>() > 0x7fffffffULL
                              : (v->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                 v->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
    return fail(key, "does not fit 32 bits"), std::nullopt;
  return static_cast<std::int32_t>(v->get<std::int64_t>());
}

std::optional<std::string> ReplyReader::scalar(const engine::Json& obj, std::string_view key) const {
  const engine::Json* v = Member(obj, key);
  if (!v) return fail(key, "is missing"), std::nullopt;
  auto text = ScalarText(*v);
  if (!text) fail(key, "is neither a string nor a number");
  return text;
}

// Accepts 5 and "5" alike, where integer refuses the quoted form.
std::optional<std::int32_t> ReplyReader::decimal(const engine::Json& obj, std::string_view key) const {
  auto text = scalar(obj, key);
  if (!text) return std::nullopt;
  auto n = ParseInt32(*text);
  if (!n) fail(key, "is not a decimal integer of 32 bits");
  return n;
}

const engine::Json* ReplyReader::array(const engine::Json& obj, std::string_view key, std::size_t min) const {
  const engine::Json* v = Member(obj, key);
  if (!v) return fail(key, "is missing"), nullptr;
  if (!v->is_array()) return fail(key, "is not an array"), nullptr;
  if (v->size() < min) return fail(key, "has " + std::to_string(v->size()) + " entries, fewer than " + std::to_string(min)), nullptr;
  return v;
}

std::optional<std::string> ReplyReader::scalarAt(const engine::Json& arr, std::size_t index, std::string_view key) const {
  const std::string field = std::string(key) + "[" + std::to_string(index) + "]";
  if (!arr.is_array() || index >= arr.size()) return fail(field, "is missing"), std::nullopt;
  auto text = ScalarText(arr[index]);
  if (!text) fail(field, "is neither a string nor a number");
  return text;
}

// Empty means a missing or malformed status, already logged; false means a valid integer other
// than 1.
std::optional<bool> ReplyReader::statusOk(const engine::Json& reply) const {
  auto status = integer(reply, "status");
  if (!status) return std::nullopt;
  return *status == 1;
}

// A missing or null code gives empty text and, unlike the other readers, logs no failure.
std::string ReplyReader::codeText(const engine::Json& reply) {
  const engine::Json* v = Member(reply, "code");
  if (!v || v->is_null()) return {};
  if (auto t = ScalarText(*v)) return EscapeMarkup(*t);
  return v->dump();
}

}  // namespace game::online
