// A small game server for the stand-in: plays the documented operations over an in-memory world
// (players, their records, three rooms, the promotion feed), so that a whole online round can run
// against it. Answers every operation with "status" 1 unless the request lacks what it needs.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "harness/game_server_standin.h"

namespace testing_support {

class GameServerWorld {
 public:
  explicit GameServerWorld(int onlinePerRoom = 24);
  // The script for a GameServerStandin (shares this world; keep the world alive while it runs).
  GameServerStandin::Script script();
  StandinReply answer(const std::string& target);

  struct Player {
    std::string name;
    int win = 0, loss = 0, score = 100;
  };
  std::map<std::string, Player> players() const;

 private:
  mutable std::mutex mutex_;
  int online_;
  int nextId_ = 1000;
  std::map<std::string, Player> players_;  // by account id
};

// The value of `key` in a target's "&key=value" parameters ("" when absent), percent-decoded.
std::string TargetParam(const std::string& target, const std::string& key);
// The texts of a value that joins several with a plain "," ("42,916"), each percent-decoded; one
// text when the value has no plain ",".
std::vector<std::string> TargetList(const std::string& target, const std::string& key);

}  // namespace testing_support
