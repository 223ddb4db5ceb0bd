// The objects every minigame scene shares: the host "_Scene" with the match controller and its
// neighbours, the main camera, the count-down signs, the clock "gameTimer", the pause, result and
// rematch panels, the players' control groups with the "Joystick_<Colour>" objects, the back
// button, the score labels, the fail indicators, the tutorial icons, the start-indicator templates,
// the gold bar, the hint label and the instant-end button. Each minigame scene builds the kit
// first, then adds its own arena and players and wires them into the controller (the families
// `<Family>_1C` .. `_4C` and the object arrays, by the index layout below).
//
// Index layout of TankObjects, SumoObjects and RunObjects (what the set-up hides or greys for the
// slots nobody plays):
//   0..7    two objects per slot: slot s at 2s-2 (its button, which a bot does not need) and 2s-1
//   8..11   one object per slot: slot s at 7+s
//   12..15  one object per slot: slot s at 11+s
//   further indices of single games: ShootingRange lays out 8..16 by what the set-up hides there
//   (Green's at 8, 11 and 14, Yellow's at 10, 13 and 16; see its scene); PumpUp and JumpUp use 8..11 for their balloons' or jumpers' extras;
//   MonsterTrucks 16..43 (every present element with 2 players, 30..43 with 3) then 44 and 45;
//   Derby as MonsterTrucks and then 46..59 (2 players) or 53..59 (3 players).
// pushCarObjs holds one object per slot, slot s at s-1. The kit puts each slot's control button at
// 2s-2 of the array its options name; the minigame fills the rest.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "match/game_controller.h"
#include "platform/engine.h"

namespace scenes {

// The rows of the slot arrays.
enum class SlotRow { Button, Second, Extra1, Extra2 };
// The index of slot 1..4 in a row (see above); -1 for a slot outside 1..4.
int SlotArrayIndex(SlotRow row, int slot);
// Puts `object` at `index` of `list`, growing the list with empty elements as needed.
void PutInArray(std::vector<engine::Ref<engine::GameObject>>& list, int index, engine::GameObject* object);

struct MinigameKitOptions {
  bool countdown = true;  // `_321Mode`: the 3-2-1-GO start
  bool timer = true;      // `isThisGameContainsTimeEnd`: the match clock
  int gameTime = 90;      // seconds on the clock
  bool hint = false;      // `gameTrickOpen`: the hint label after the start
  std::string hintText;
  bool testMode = false;    // the controller's test mode (RugbyRun for one player)
  bool scoreLabels = true;  // four score labels, wired as the score labels of every game
  bool hatFitters = true;   // the four hat fitters on the host (a scene may bring its own)
  // The array whose button row gets the control buttons of the four slots.
  game::SetupArray controlsIn = game::SetupArray::SumoObjects;
};

struct MinigameKit {
  engine::GameObject* host = nullptr;  // "_Scene"
  game::GameController* controller = nullptr;
  engine::GameObject* camera = nullptr;                 // "Main Camera"
  engine::GameObject* ui = nullptr;                     // "2D UI"
  std::array<engine::GameObject*, 4> controlButtons{};  // "Button_<Colour>"
  std::array<engine::GameObject*, 4> joysticks{};       // "Joystick_<Colour>"
  std::array<engine::GameObject*, 4> scoreLabels{};
  engine::GameObject* instantEndButton = nullptr;
  engine::GameObject* pausePanel = nullptr;   // "InGamePanel"
  engine::GameObject* resultPanel = nullptr;  // "EndGamePanel"
  engine::GameObject* clock = nullptr;        // "gameTimer"
  engine::GameObject* hudTextTemplate = nullptr;  // the players' floating-name template
  game::GameController::ObjectList* controls = nullptr;  // the array whose button row holds the controls
};

// Builds the shared objects into the scene being built.
MinigameKit BuildMinigameKit(const MinigameKitOptions& options = {});

// The kit with its controls in `controlsIn` and the root "Arena" the scene lays its own objects under.
struct ArenaScene {
  MinigameKit kit;
  engine::Transform* root = nullptr;  // "Arena"
};
ArenaScene OpenArena(MinigameKitOptions options, game::SetupArray controlsIn);

// A minigame's scene is named by its game type and stands at the build index of its game id;
// the scene list holds the minigames of ids 1 to 30, so a type without an id or with a later one
// (Tractor, ZombieRun, JumpUp) is reached by name only (-1).
inline constexpr int kLastIndexedGameId = 30;
inline std::string SceneNameOf(game::GameType type) { return std::string(game::GameTypeName(type)); }
inline int SceneIndexOf(game::GameType type) {
  const int id = game::GameIdOf(type).value_or(-1);
  return id <= kLastIndexedGameId ? id : -1;
}

// A game steered by joystick: the slot's joystick is its control. The one-button square is not
// shown, and the joystick takes its place in the controls' array, so that the set-up hides the
// joysticks of the bots and of the slots nobody plays as it hides their buttons.
void UseStickAsControl(MinigameKit& kit, int slot);

// Gives every active object of the scene that has a solid collider and nothing to draw a plain
// shape of its collider (box, ball or capsule, at the collider's centre), so a window shows the
// arena: players in their slot's colour (objects "<Game>_1".."_4" with a physics body), the rest
// white, tinted by their name. Objects that draw already (a Visual, a mesh renderer, a widget)
// are left as they are. Run after a minigame scene is built.
void DressSolids();

// Hangs each start-indicator template over its slot's player (the players of the game's family),
// sized to the main camera's view, so that the copies made at GO mark the players where they stand.
void PlaceStartIndicators(game::GameType type);

}  // namespace scenes

// Registers the scene of a minigame: MINIGAME_SCENE(Sumos) { ...build... }. The body builds the
// scene; then the start indicators are hung over the players and the solids dressed.
#define MINIGAME_SCENE_CAT2(a, b) a##b
#define MINIGAME_SCENE_CAT(a, b) MINIGAME_SCENE_CAT2(a, b)
#define MINIGAME_SCENE(Type)                                                                          \
  static void MINIGAME_SCENE_CAT(minigame_scene_body_, Type)();                                       \
  ENGINE_SCENE(::scenes::SceneNameOf(::game::GameType::Type), ::scenes::SceneIndexOf(::game::GameType::Type)) { \
    MINIGAME_SCENE_CAT(minigame_scene_body_, Type)();                                                 \
    ::scenes::PlaceStartIndicators(::game::GameType::Type);                                           \
    ::scenes::DressSolids();                                                                          \
  }                                                                                                   \
  static void MINIGAME_SCENE_CAT(minigame_scene_body_, Type)()
