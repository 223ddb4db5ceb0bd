/*
 * Runs a tap-counting screen and a second room, each loading the other by scene name; the tap
 * count is reread from the preferences store at each tap, not held in a field.
 */
#include "core/boot_screen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BootScreen);
ENGINE_REGISTER_COMPONENT(BootRoom);

void BootScreen::Start() {
  // At this scale the default 0.5 second wait in blinkNum lasts about 0.36 seconds of real time.
  engine::time().setTimeScale(1.4f);
  engine::time().setTargetFrameRate(60);
  engine::log().info("boot screen ready; taps so far: " + std::to_string(engine::prefs().getInt("bootTapCount")));
  StartCoroutine("blinkNum");
}

void BootScreen::tapCounter() {
  int n = engine::prefs().getInt("bootTapCount") + 1;
  engine::prefs().setInt("bootTapCount", n);
  engine::log().info("tap counted: " + std::to_string(n));
}

void BootScreen::openRoom() { engine::scenes().loadScene("BootRoom"); }

engine::Routine BootScreen::blinkNum() {
  for (;;) {
    co_await engine::WaitForSeconds(blinkSeconds);
    light->SetActive(!light->activeSelf());
  }
}

void BootRoom::Update() {
  if (engine::input().getKeyDown(engine::kBackKey)) engine::scenes().loadScene("Boot");
}

}  // namespace game
