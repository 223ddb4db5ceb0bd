// A stand-in for the game server on a loopback port, for tests: plain sockets, a thread per
// connection, one request per connection. Each request's target (path and the "&..." parameters) is handed to a
// script that says how to answer; every request is counted and kept.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct StandinReply {
  int status = 200;
  std::string body = R"({"status":1})";
  int delayMs = 0;          // wait before answering
  bool drop = false;        // close the connection without a reply
  long declaredLength = -1; // Content-Length to send (-1: the body's size)
};

class GameServerStandin {
 public:
  using Script = std::function<StandinReply(const std::string& target)>;
  explicit GameServerStandin(Script script, int port = 0);  // 0: a free port
  // A stand-in that speaks TLS with a self-signed certificate made at start: a client that
  // verifies its peer must refuse it.
  struct UntrustedTls {};
  GameServerStandin(Script script, UntrustedTls);
  ~GameServerStandin();
  GameServerStandin(const GameServerStandin&) = delete;
  GameServerStandin& operator=(const GameServerStandin&) = delete;

  int port() const { return port_; }
  std::string base() const { return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_); }
  void setScript(Script script);
  int requestCount() const;
  std::vector<std::string> targets() const;
  // Requests whose target contains `part`.
  int count(const std::string& part) const;

 private:
  void serve();
  void answer(int fd);
  void* tls_ = nullptr;  // SSL_CTX* when speaking TLS
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  Script script_;
  std::vector<std::string> targets_;
  std::thread thread_;
  std::vector<std::thread> workers_;  // touched by the serving thread only
};

// A loopback port that nothing listens on.
int ClosedLoopbackPort();

}  // namespace testing_support
