#include "harness/game_server_world.h"

#include <vector>

namespace testing_support {

std::string TargetParam(const std::string& target, const std::string& key) {
  const std::string needle = "&" + key + "=";
  const std::size_t at = target.find(needle);
  if (at == std::string::npos) return {};
  const std::size_t from = at + needle.size();
  const std::size_t to = target.find('&', from);
  const std::string raw = target.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '%' && i + 2 < raw.size()) {
      out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += raw[i];
    }
  }
  return out;
}

GameServerWorld::GameServerWorld(int onlinePerRoom) : online_(onlinePerRoom) {
  for (int i = 0; i < 30; ++i) players_[std::to_string(i + 1)] = {"bot" + std::to_string(i + 1), i, 30 - i, 1000 - 10 * i};
}

GameServerStandin::Script GameServerWorld::script() {
  return [this](const std::string& target) { return answer(target); };
}

std::map<std::string, GameServerWorld::Player> GameServerWorld::players() const {
  std::lock_guard lock(mutex_);
  return players_;
}

StandinReply GameServerWorld::answer(const std::string& target) {
  std::lock_guard lock(mutex_);
  auto ok = [](const std::string& body) { return StandinReply{200, body}; };
  const std::string import = "/games/Fernhollow_3Dx/import/";
  if (target.rfind("/games/Fernhollow_3Dx/export/oyun_reklam?device=", 0) == 0)
    return ok(R"({"status":"0"})");
  if (target.rfind(import, 0) != 0) return {404, "not here"};
  std::string op = target.substr(import.size());
  op = op.substr(0, op.find('&'));
  if (TargetParam(target, "hash").size() != 32) return ok(R"({"status":0,"code":"hash"})");
  const std::string me = TargetParam(target, "user_id");
  if (op == "openGame") return ok(R"({"status":1})");
  if (op == "saveName") {
    const std::string id = std::to_string(nextId_++);
    players_[id] = {TargetParam(target, "username")};
    return ok(R"({"status":1,"user_id":")" + id + "\"}");
  }
  if (op == "getMyInfo") {
    auto it = players_.find(me);
    if (it == players_.end()) return ok(R"({"status":0})");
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
    const int page = std::max(1, std::atoi(TargetParam(target, "page").c_str()));
    std::string users;
    for (std::size_t k = (page - 1) * 10u; k < ranked.size() && k < page * 10u; ++k) {
      const auto& [id, p] = ranked[k];
      users += std::string(users.empty() ? "" : ",") + R"({"username":")" + p.name + R"(","score":)" + std::to_string(p.score) +
               R"(,"win":)" + std::to_string(p.win) + R"(,"loss":)" + std::to_string(p.loss) + R"(,"is_me":)" +
               (id == me ? "1" : "0") + "}";
    }
    return ok(R"({"status":1,"page_count":")" + std::to_string((ranked.size() + 9) / 10) + R"(","users":[)" + users + "]}");
  }
  if (op == "getUsers" || op == "getUsers2") {
    std::string users;
    for (const auto& [id, p] : players_) {
      if (id == me) continue;
      users += std::string(users.empty() ? "" : ",") + "[" + id + ",\"" + p.name + "\",\"" + std::to_string(p.score) + "\"]";
    }
    return ok(R"({"status":1,"users":[)" + users + "]}");
  }
  if (op == "startGame") return ok(players_.count(TargetParam(target, "other_user")) ? R"({"status":1})" : R"({"status":0,"code":"no such player"})");
  if (op == "gameData") {
    const std::string ids = TargetParam(target, "user_ids"), baskets = TargetParam(target, "baskets");
    const std::size_t c1 = ids.find(','), c2 = baskets.find(',');
    if (c1 == std::string::npos || c2 == std::string::npos) return ok(R"({"status":0,"code":"bad result"})");
    const std::string a = ids.substr(0, c1), b = ids.substr(c1 + 1);
    const int ga = std::atoi(baskets.substr(0, c2).c_str()), gb = std::atoi(baskets.substr(c2 + 1).c_str());
    if (!players_.count(a) || !players_.count(b)) return ok(R"({"status":0,"code":"no such player"})");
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
