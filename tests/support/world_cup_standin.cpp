/*
 * Runs an HTTP server on its own thread and answers from a table of replies that a test can change
 * while it runs. A request's parameter name picks the operation; the request is recorded and its
 * reply copied under one mutex, which also guards the calls made from the test's thread. The
 * constructor fills the table, binds a port and starts listening, and the destructor stops the
 * server before joining the thread.
 */
#include "support/world_cup_standin.h"

#include <httplib.h>

#include <chrono>

namespace testing_support {

std::string WorldCupStandin::Countries() {
  std::string body = "[";
  for (int k = 1; k <= 48; ++k) body += (k > 1 ? "," : "") + std::string("[\"Country ") + std::to_string(k) + "\",\"C" + std::to_string(k) + "\"]";
  return body + "]";
}

// Points fall with the row number, from 99 for C1 to 52 for C48, so the rows are already in
// ranking order.
std::string WorldCupStandin::League() {
  std::string body = "{";
  for (int k = 1; k <= 48; ++k)
    body += (k > 1 ? "," : "") + std::string("\"row") + std::to_string(k) + "\":{\"team\":\"C" + std::to_string(k) +
            "\",\"points\":" + std::to_string(100 - k) + "}";
  return body + "}";
}

std::string WorldCupStandin::NowPlaying(int status) {
  return "[\"C2\",\"C1\",\"18:30\"," + std::to_string(status) + "]";
}

WorldCupStandin::WorldCupStandin() : server_(std::make_unique<httplib::Server>()) {
  std::string fixtures = "[";
  // The opponent is one ahead of the day: k = 1 gives C2 on "day 1" and k = 7 gives C8 on "day 7".
  for (int k = 1; k <= 7; ++k) fixtures += (k > 1 ? "," : "") + std::string("[\"C") + std::to_string(k + 1) + "\",\"C1\",\"day " + std::to_string(k) + "\"]";
  fixtures += "]";
  replies_ = {{"countries", {200, Countries()}},    {"league", {200, League()}},
              {"start_match", {200, "{\"id\":\"sess-42\"}"}}, {"now_playing", {200, NowPlaying(0)}},
              {"my_matches", {200, fixtures}},       {"send_score", {200, "[\"saved\"]"}}};
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    std::string op;
    // There is no break, so the last matching name wins. With no match the name stays empty, and
    // the request is counted under it and answered with 404.
    for (const char* name : {"countries", "league", "start_match", "now_playing", "my_matches", "send_score"})
      if (req.has_param(name)) op = name;
    // Returns a copy and releases the lock, so the delay below does not hold up a test that calls
    // set() or count().
    const WorldCupReply reply = replyOf(op, req.target, req.body);
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
  };
  server_->set_keep_alive_max_count(1);  // one request a connection: a stop waits for nobody
  server_->Get("/export.php", handle);
  server_->Post("/import.php", handle);
  // Binding before the thread starts means the port is known by the time base() can be called.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits at most about a second, 500 times 2 ms, for the server to come up.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

WorldCupStandin::~WorldCupStandin() {
  // Stopping ends the listening call; without it the join would wait forever.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

WorldCupReply WorldCupStandin::replyOf(const std::string& op, const std::string& target, const std::string& body) {
  std::lock_guard lock(mutex_);
  targets_.push_back(target);
  ++counts_[op];
  bodies_[op] = body;
  auto it = replies_.find(op);
  return it == replies_.end() ? WorldCupReply{404, "unknown"} : it->second;
}

void WorldCupStandin::set(const std::string& op, WorldCupReply reply) {
  std::lock_guard lock(mutex_);
  replies_[op] = std::move(reply);
}

WorldCupReply WorldCupStandin::reply(const std::string& op) const {
  std::lock_guard lock(mutex_);
  auto it = replies_.find(op);
  // An unknown name gives the default reply, status 200 with an empty body, whereas a request for
  // it gets 404.
  return it == replies_.end() ? WorldCupReply{} : it->second;
}

int WorldCupStandin::count(const std::string& op) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(op);
  return it == counts_.end() ? 0 : it->second;
}

std::vector<std::string> WorldCupStandin::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

std::string WorldCupStandin::lastBody(const std::string& op) const {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(op);
  return it == bodies_.end() ? std::string() : it->second;
}

}  // namespace testing_support
