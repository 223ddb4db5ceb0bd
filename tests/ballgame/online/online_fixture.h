// A ball-game scene stand-in for the online client: "Online Root" with `ApiClass_`, the labels
// and figures the online routines find by name, a recording port in place of the match, and the
// loopback stand-in of the game server named by the environment.
#pragma once

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "ballgame/online/api_class.h"
#include "platform/http.h"
#include "platform/renderer.h"
#include "platform/ui_text.h"
#include "platform/ui_widget.h"
#include "support/engine_fixture.h"
#include "harness/game_server_standin.h"
#include "harness/online_scene.h"

namespace online_test {

using game::online::ApiClass_;
using testing_support::GameServerStandin;
using testing_support::StandinReply;

using testing_support::RecordingPort;

class OnlineTest : public testing_support::EngineTest {
 protected:
  OnlineTest() : server([](const std::string&) { return StandinReply{}; }) {
    setenv(game::online::kGameServerEnv, server.base().c_str(), 1);
    scene = std::make_unique<testing_support::OnlineScene>(port);
    root = scene->root;
    api = scene->api;
    prefs().setString("netStatus_", "NetVerified");
    frames(1);
  }
  ~OnlineTest() override { unsetenv(game::online::kGameServerEnv); }

  engine::Preferences& prefs() { return eng().prefs(); }
  engine::GameObject* label(const std::string& name) { return scene->label(name); }
  engine::GameObject* figure(const std::string& name) { return scene->figure(name); }
  std::string text(std::string_view name) {
    engine::GameObject* o = engine::Find(name);
    return o && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->text() : "<none>";
  }
  std::string text(const engine::Ref<engine::GameObject>& o) {
    return o && o->GetComponent<engine::Label>() ? o->GetComponent<engine::Label>()->text() : "<none>";
  }
  std::string uniform(std::string_view figureName) {
    engine::GameObject* o = engine::Find(figureName);
    engine::Transform* t = o ? o->transform()->Find("Base_mesh") : nullptr;
    return t ? t->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture : "<none>";
  }
  // Frames with a short real pause each, so the stand-in gets real time, until `done` holds.
  template <class F>
  bool pumpUntil(F done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Frames until no request is in flight and the stand-in has seen `requests` requests.
  void settle(int requests) {
    pumpUntil([&] { return server.requestCount() >= requests && engine::http().inFlight() == 0; });
    frames(2);
  }
  int logCount(std::string_view part) const {
    int n = 0;
    for (const auto& l : engine_->log().lines()) n += l.text.find(part) != std::string::npos;
    return n;
  }
  void runScaled(double seconds) { frames(static_cast<int>(seconds * 60 / std::max(0.01f, eng().time().timeScale())) + 1); }

  GameServerStandin server;
  RecordingPort port;
  std::unique_ptr<testing_support::OnlineScene> scene;
  engine::GameObject* root = nullptr;
  ApiClass_* api = nullptr;
};

}  // namespace online_test
