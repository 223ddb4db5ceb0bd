#include "harness/game_server_world.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace testing_support {

namespace {

// The raw text of `key` in a target's "&key=value" parameters ("" when absent).
std::string RawParam(const std::string& target, const std::string& key) {
  // The leading "&" and the closing "=" make the match exact: looking for "user" does not stop at
  // "user_id", nor does "id" match inside it.
  const std::string needle = "&" + key + "=";
  const std::size_t at = target.find(needle);
  if (at == std::string::npos) return {};
  const std::size_t from = at + needle.size();
  const std::size_t to = target.find('&', from);
  return target.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "%XX" decoded; a "%" without two hexadecimal digits after it stays as it is.
std::string PercentDecode(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // Both digits must lie inside the text, so a trailing "%4" is copied unchanged, while "%2C"
    // becomes a comma and moves the index past its digits.
    const int hi = raw[i] == '%' && i + 2 < raw.size() ? HexDigit(raw[i + 1]) : -1;
    const int lo = hi >= 0 ? HexDigit(raw[i + 2]) : -1;
    if (lo >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += raw[i];
    }
  }
  return out;
}

}  // namespace

std::string TargetParam(const std::string& target, const std::string& key) { return PercentDecode(RawParam(target, key)); }

std::vector<std::string> TargetList(const std::string& target, const std::string& key) {
  const std::string raw = RawParam(target, key);
  const std::string_view rest(raw);
  std::vector<std::string> texts;
  // Splitting comes before decoding, so "a%2Cb,c" gives "a,b" and "c". Empty pieces are kept, and
  // an absent key gives one empty text, not an empty list.
  for (std::size_t from = 0;;) {
    const std::size_t comma = rest.find(',', from);
    const std::size_t end = comma == std::string_view::npos ? rest.size() : comma;
    texts.push_back(PercentDecode(rest.substr(from, end - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return texts;
}

GameServerWorld::GameServerWorld(int onlinePerRoom) : online_(onlinePerRoom) {
  // Ids run from "1" to "30" with scores falling by 10: "1" has 0 wins, 30 losses and 1000 points,
  // "30" has 29 wins, 1 loss and 710.
  for (int i = 0; i < 30; ++i) players_[std::to_string(i + 1)] = {"bot" + std::to_string(i + 1), i, 30 - i, 1000 - 10 * i};
}

GameServerStandin::Script GameServerWorld::script() {
  return [this](const std::string& target) { return answer(target); };
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// world.
std::map<std::string, GameServerWorld::Player> GameServerWorld::players() const {
  std::lock_guard lock(mutex_);
  return players_;
}

StandinReply GameServerWorld::answer(const std::string& target) {
  std::lock_guard lock(mutex_);
  auto ok = [](const std::string& body) { return StandinReply{200, body}; };
  const std::string import = "/games/Fernhollow_3Dx/import/";
  // Answered ahead of the hash check, so this request needs no hash.
  if (target.rfind("/games/Fernhollow_3Dx/export/oyun_reklam?device=", 0) == 0)
    return ok(R"({"status":"0"})");
  if (target.rfind(import, 0) != 0) return {404, "not here"};
  std::string op = target.substr(import.size());
  op = op.substr(0, op.find('&'));
  // Only the length of the hash is looked at; any 32 characters pass.
  if (TargetParam(target, "hash").size() != 32) return ok(R"({"status":0,"code":"hash"})");
  const std::string me = TargetParam(target, "user_id");
  if (op == "openGame") return ok(R"({"status":1})");
  if (op == "saveName") {
    // New ids count up from 1000, clear of the thirty starting ones. The account starts with no
    // wins or losses and 100 points.
    const std::string id = std::to_string(nextId_++);
    players_[id] = {TargetParam(target, "username")};
    return ok(R"({"status":1,"user_id":")" + id + "\"}");
  }
  if (op == "getMyInfo") {
    auto it = players_.find(me);
    if (it == players_.end()) return ok(R"({"status":0})");
    // The position is one more than the number of players with a higher score, so equal scores
    // share a position. A new account with 100 points starts behind all thirty bots, at 31.
    int position = 1;
    for (const auto& [id, p] : players_) position += p.score > it->second.score;
    return ok(R"({"status":1,"user_status":0,"win":)" + std::to_string(it->second.win) + R"(,"loss":)" +
              std::to_string(it->second.loss) + R"(,"score":")" + std::to_string(it->second.score) + R"(","position":)" +
              std::to_string(position) + "}");
  }
  if (op == "getSeasonInfo") return ok(R"({"status":1,"season":"3","days_left":12})");
  if (op == "penalty") return ok(R"({"status":1})");
  if (op == "getOnlineCount") return ok(R"({"status":1,"online_count":)" + std::to_string(online_) + "}");
  if (op == "getBoard") {
    std::vector<std::pair<std::string, Player>> ranked(players_.begin(), players_.end());
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    // A missing, non-numeric or zero page becomes page 1. Page 2 covers ranks 10 to 19 counted
    // from zero, and a page past the end gives an empty list, not an error.
    const int page = std::max(1, std::atoi(TargetParam(target, "page").c_str()));
    std::string users;
    for (std::size_t k = (page - 1) * 10u; k < ranked.size() && k < page * 10u; ++k) {
      const auto& [id, p] = ranked[k];
      users += std::string(users.empty() ? "" : ",") + R"({"username":")" + p.name + R"(","score":)" + std::to_string(p.score) +
               R"(,"win":)" + std::to_string(p.win) + R"(,"loss":)" + std::to_string(p.loss) + R"(,"is_me":)" +
               (id == me ? "1" : "0") + "}";
    }
    // Rounded up: 30 players make 3 pages, 31 make 4.
    return ok(R"({"status":1,"page_count":")" + std::to_string((ranked.size() + 9) / 10) + R"(","users":[)" + users + "]}");
  }
  if (op == "getUsers" || op == "getUsers2") {
    std::string users;
    for (const auto& [id, p] : players_) {
      // The asking player is left out, so a client is not offered itself as an opponent. The rest
      // come in the map's text order of ids: "1", "10", "11", and so on.
      if (id == me) continue;
      users += std::string(users.empty() ? "" : ",") + "[" + id + ",\"" + p.name + "\",\"" + std::to_string(p.score) + "\"]";
    }
    return ok(R"({"status":1,"users":[)" + users + "]}");
  }
  // Only checks that the opponent exists; nothing is reserved or stored.
  if (op == "startGame") return ok(players_.count(TargetParam(target, "other_user")) ? R"({"status":1})" : R"({"status":0,"code":"no such player"})");
  if (op == "gameData") {
    // Two values each, joined by a plain ",": an encoded comma ("%2C") is part of one value.
    const std::vector<std::string> ids = TargetList(target, "user_ids"), baskets = TargetList(target, "baskets");
    // Checked before indexing: an absent parameter still yields one text, so it fails here too.
    if (ids.size() != 2 || baskets.size() != 2) return ok(R"({"status":0,"code":"bad result"})");
    const std::string &a = ids[0], &b = ids[1];
    const int ga = std::atoi(baskets[0].c_str()), gb = std::atoi(baskets[1].c_str());
    if (!players_.count(a) || !players_.count(b)) return ok(R"({"status":0,"code":"no such player"})");
    // The lookups above guarantee that both ids exist, so operator[] adds no account. With ids
    // "42,916" and baskets "5,3", 42 gains a win and 25 points and 916 a loss and minus 25; equal
    // baskets go to the second id.
    Player& winner = players_[ga > gb ? a : b];
    Player& loser = players_[ga > gb ? b : a];
    ++winner.win;
    winner.score += 25;
    ++loser.loss;
    loser.score -= 25;
    return ok(R"({"status":1})");
  }
  return ok(R"({"status":0,"code":"unknown operation"})");
}

}  // namespace testing_support
