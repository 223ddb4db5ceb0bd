// A small screen reached by name ("Boot"; the program tests drive it): a button that counts taps
// in the preferences store, a button that opens a second room, and a blinking light; the room
// returns to the first screen on the Back key.
#pragma once

#include "platform/engine.h"

namespace game {

class BootScreen : public engine::Component {
  ENGINE_COMPONENT(BootScreen)
 public:
  engine::Ref<engine::GameObject> light;  // blinks every half second of game time
  float blinkSeconds = 0.5f;

  void Start() override;
  void tapCounter();
  void openRoom();
  engine::Routine blinkNum();

  static void Describe(engine::Describer<BootScreen>& d) {
    d.field("light", &BootScreen::light)
        .field("blinkSeconds", &BootScreen::blinkSeconds)
        .method("tapCounter", &BootScreen::tapCounter)
        .method("openRoom", &BootScreen::openRoom)
        .method("blinkNum", &BootScreen::blinkNum);
  }
};

class BootRoom : public engine::Component {
  ENGINE_COMPONENT(BootRoom)
 public:
  void Update() override;
};

}  // namespace game
