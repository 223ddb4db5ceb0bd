// game-server-standin: the tests' loopback stand-in of the game server as a program, for headless
// runs of the online mode:
//
//   build/game-server-standin [--port N] [--online N]
//   PARTYGAME_GAMESERVER_URL=http://127.0.0.1:N build/partygame ...
//
// It listens on 127.0.0.1 only, plays the documented operations over an in-memory world and
// prints its base address; it stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "harness/game_server_world.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }
}  // namespace

int main(int argc, char** argv) {
  int port = 0, online = 24;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--port" || a == "--online") && i + 1 < argc) {
      char* end = nullptr;
      const long v = std::strtol(argv[++i], &end, 10);
      if (!end || *end || v < 0 || v > 65535) {
        std::cerr << "game-server-standin: " << a << " wants a number\n";
        return 2;
      }
      (a == "--port" ? port : online) = static_cast<int>(v);
    } else {
      std::cerr << "usage: game-server-standin [--port N] [--online N]\n";
      return a == "--help" ? 0 : 2;
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  testing_support::GameServerWorld world(online);
  testing_support::GameServerStandin server(world.script(), port);
  if (server.port() == 0) {
    std::cerr << "game-server-standin: could not listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << server.base() << std::endl;
  while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}
