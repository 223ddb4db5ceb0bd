// The ball game's menu screens, notices, settings and online screens in the "BallGame" scene:
// every panel, label and control the menu and the online client use, each control named after the
// operation it is bound to.
#pragma once

#include "platform/engine.h"

namespace game {
class MainScript;
class MainMenuScript;
}  // namespace game

namespace scenes {

// Builds them under `ui` (the widget root "UI Root"); `menuPanel` is "MainMenuButtonsPanel".
void BallGameMenu(game::MainScript& ms, game::MainMenuScript& menu, engine::Transform* ui,
                  engine::GameObject* menuPanel);

}  // namespace scenes
