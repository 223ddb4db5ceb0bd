// What the steal family does per game type, as data: the contacts of a StealController (what is
// touched, by collision or trigger, under which conditions, with which effect and who scores), and
// one row a game type for death and respawn, the bots' plan and force, the score sound, the props
// that run on the controllers, and the firewood spawn area.
//
// The contact handlers walk the rule list in order and apply every rule whose game type, contact
// kind, partner name and conditions hold; the effects themselves live in the controller.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "core/game_types.h"
#include "platform/math.h"

namespace game::steal {

// A set of game types.
class TypeSet {
 public:
  constexpr TypeSet() = default;
  constexpr TypeSet(std::initializer_list<GameType> types) {
    for (GameType t : types) bits_ |= Bit(t);
  }
  static constexpr TypeSet AllBut(std::initializer_list<GameType> types) {
    TypeSet s;
    s.bits_ = ~TypeSet(types).bits_;
    return s;
  }
  constexpr bool has(GameType t) const { return (bits_ & Bit(t)) != 0; }

 private:
  static constexpr std::uint64_t Bit(GameType t) { return std::uint64_t{1} << static_cast<unsigned>(t); }
  std::uint64_t bits_ = 0;
};

enum class Contact : std::uint8_t { Collision, Trigger };

// The name of what is touched.
enum class Partner : std::uint8_t {
  Player,        // "Steal_1" .. "Steal_4"
  Zombie,        // "Zombie_1" .. "Zombie_3"
  OnlinePlayer,  // "Sumo_1_Multiplayer" .. "Sumo_4_Multiplayer"
  Bag,           // "Bag"
  FireWood,      // "FireWood_"
  Desk,          // "Desk_1" .. "Desk_3": the meal 0 .. 2
  Boat,          // "boatTrigger_<Colour>": that colour
  OwnBoat,       // the boat trigger of the controller's own slot colour
  CarSide,       // "car_Left", "car_Right"
  CarBody,       // "car_Body"
  Bus,           // "busBody"
  SeedSource,    // "SeedSource"
  Plant,         // "Plants"
};

// The conditions of a rule (all must hold).
enum Guard : std::uint16_t {
  kNoGuard = 0,
  kInPlay = 1 << 0,        // `sumoActive` and not `isStealDead`
  kNotCarrying = 1 << 1,
  kCarrying = 1 << 2,
  kMatchOn = 1 << 3,       // `stealGameOver` not set
  kNotDead = 1 << 4,       // `isStealDead` false
  kNotZombie = 1 << 5,
  kRescueLeft = 1 << 6,    // rescue guys still waiting (on Steal_1)
  kDeskReady = 1 << 7,     // the touched counter's meal is ready (on Steal_1)
  kOnline = 1 << 8,        // "isMultiplayer_" is 1 (every other rule needs it 0)
};

enum class Effect : std::uint8_t {
  ContactSound,    // the contact sound
  CarryBag,        // carrying starts, the cash sound
  CarryFirewood,   // carrying starts; the piece is marked grabbed, taken off the list and removed
  CarryRescue,     // carrying starts; the next waiting rescue guy goes to this player
  Crash,           // the helicopter crash, a death with respawn
  CarryMeal,       // carrying the counter's meal; its cool-down starts
  Caught,          // out for good; the catching zombie chooses anew
  Die,             // death with respawn
  DropPackAndDie,  // a carrier drops the gift pack where it stands, then death with respawn
  Deliver,         // a point; carrying ends
  DeliverFire,     // a point; carrying ends; the camp fire of the scoring colour flares
  DeliverRescue,   // a point; carrying ends; the rescue guy is set down and runs off
  DeliverMeal,     // the chef judges the meal: a point or a penalty
  BoardBus,        // a point; the bus drives off; the player leaves the arena
  GrabPack,        // carrying the gift pack and a point; nobody else carries it
  Plant,           // an unplanted seed source: a point, a plant grows there
  Harvest,         // a standing plant: a point, a smoke puff, the plant removed
  Pop,             // a balloon: a point, a smoke puff, the piece shrinks away
};

// Who a rule's point goes to.
enum class Scorer : std::uint8_t {
  None,
  PartnerColour,  // the colour in the partner's name (the boat's)
  OwnSlot,        // the colour of the controller's slot, from its object name
  PlayerColour,   // `thisPlayerColor`
};

struct ContactRule {
  TypeSet types;
  Contact contact;
  Partner partner;
  std::uint16_t guards;
  Effect effect;
  Scorer scorer;
};

// Every contact rule, in the order the handlers apply them.
std::span<const ContactRule> ContactRules();

// The partner kind of an object name (and, for a boat or a counter, its colour or meal index):
// every kind the name can be, since "Steal_1" is a player for any controller but an own boat is
// one only for its slot. Returns whether `name` is of kind `partner` for the controller of
// `slotIndex` (0..3; -1 for a zombie or a pawn without slot); `index` receives the colour slot
// (Boat, OwnBoat) or the meal (Desk).
bool MatchesPartner(Partner partner, std::string_view name, int slotIndex, int* index = nullptr);

// The bots' plan.
enum class BotPlan : std::uint8_t {
  None,        // no bot in this game type
  Fetch,       // the goal object, or the own delivery point while carrying
  Firewood,    // the oldest piece nobody has grabbed, or the delivery point while carrying
  Seed,        // the first seed source not yet planted
  Tractor,     // the first plant still standing
  Restaurant,  // the counter of the chef's order, or the delivery point while carrying a meal
};

struct SpawnArea {
  float xMin = 0, xMax = 0, y = 0, zMin = 0, zMax = 0;
};

enum class RespawnAt : std::uint8_t { Start, DeathSpot };

struct GameRules {
  GameType type = GameType::Unknown;
  RespawnAt respawnAt = RespawnAt::Start;
  bool rebuildModel = false;         // the respawn makes a fresh character
  bool restartBot = false;           // the respawn starts the bot's plan anew
  bool hideJoystickAtDeath = false;  // a death hides the player's joystick
  bool footsteps = true;
  std::string_view engineChild;      // the child whose sound source is the engine ("" no engine loop)
  BotPlan plan = BotPlan::None;
  float botForce[3] = {45.0f, 50.0f, 55.0f};  // easy, normal, hard
  float scoreVolume = 1.0f;
  bool giftPackPoints = false;       // each carrier scores every 3 s
  std::optional<SpawnArea> firewood; // the spawner's area
  bool balloons = false;             // each spawned piece shows one of its four balloons
};

// The row of a game type; nullptr (nothing to do) for types outside the family.
const GameRules* RulesOf(GameType type);

// The flee points of the ZombieRun bots, by index 0 .. 4.
inline constexpr std::array<std::string_view, 5> kFleePoints = {
    "ai_CertainPoint_LeftTop", "ai_CertainPoint_LeftBot", "ai_CertainPoint_RightTop", "ai_CertainPoint_RightBot",
    "ai_CertainPoint_Mid"};

// The stick keys a zombie 1 .. 3 writes its direction to, by index 0 .. 2.
struct ZombieStickKeys {
  std::string_view x, y;
};
inline constexpr std::array<ZombieStickKeys, 3> kZombieStickKeys = {{{"joystickZombie_1_X", "joystickZombie_1_Y"},
                                                                     {"joystickZombie_2_X", "joystickZombie_2_Y"},
                                                                     {"joystickZombie_3_X", "joystickZombie_3_Y"}}};

// The meals: 0 hot dog, 1 burger, 2 pizza; 99 none.
inline constexpr int kNoMeal = 99;
inline constexpr int kMealCount = 3;

}  // namespace game::steal
