// A stand-in for the world-cup service on a loopback port, for tests: a cpp-httplib server that
// answers every endpoint ("countries", "league", "start_match", "now_playing", "my_matches",
// "send_score") with a reply of its own, good by default, and keeps what it was asked.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

struct WorldCupReply {
  int status = 200;
  std::string body;
  int delayMs = 0;  // wait before answering
};

class WorldCupStandin {
 public:
  WorldCupStandin();
  ~WorldCupStandin();
  WorldCupStandin(const WorldCupStandin&) = delete;
  WorldCupStandin& operator=(const WorldCupStandin&) = delete;

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void set(const std::string& op, WorldCupReply reply);
  WorldCupReply reply(const std::string& op) const;
  // How often `op` was asked, the targets asked (path and query) and the last form body of `op`.
  int count(const std::string& op) const;
  std::vector<std::string> targets() const;
  std::string lastBody(const std::string& op) const;

  // The good replies: 48 countries "Country k" / "C<k>", the league by points (an object of
  // objects, read by position), a session id, a match today against "C2", seven fixtures.
  static std::string Countries();
  static std::string League();
  static std::string NowPlaying(int status);

 private:
  WorldCupReply replyOf(const std::string& op, const std::string& target, const std::string& body);
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, WorldCupReply> replies_;
  std::map<std::string, int> counts_;
  std::map<std::string, std::string> bodies_;
  std::vector<std::string> targets_;
};

}  // namespace testing_support
