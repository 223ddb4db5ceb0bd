// A small screen reached by name (the program tests drive it), and the room it opens.
#include "core/boot_screen.h"
#include "scenes/builders.h"

ENGINE_SCENE("Boot", -1) {
  engine::GameObject* root = scenes::Object("Scene");
  auto* screen = root->AddComponent<game::BootScreen>();
  scenes::ButtonObject("TapButton", root->transform(), screen, "tapCounter");
  scenes::ButtonObject("RoomButton", root->transform(), screen, "openRoom", {}, {200, 80, 1});
  engine::GameObject* light = scenes::Object("Light", root->transform(), {0, 3, 0});
  screen->light = light;
}

ENGINE_SCENE("BootRoom", -1) {
  engine::GameObject* root = scenes::Object("Room");
  root->AddComponent<game::BootRoom>();
}
