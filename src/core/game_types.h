// Game ids and game types: one row a type below (its name, its game id and what the menu shows of
// it); what the match does with it is its row in its family's description (match/family.h).
//
// The game type is the string stored under "gameType": it names the minigame and its scene and is
// compared by exact equality wherever the game branches per minigame. Ids 1 to 34 are the
// carousel's game ids (scene list indices 1 to 30 are the minigame scenes in id order); RugbyRun
// has no id and is reached only by the match controller's test mode.
#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string_view>

namespace game {

enum class GameType : unsigned char {
  Unknown = 0,
  Sumos = 1,
  Run,
  PushCars,
  Combat,
  Tanks,
  Reflex,
  Racing,
  Soccer,
  Steal,
  Chicken,
  KnockOut,
  RunAway,
  WarShips,
  MotoCross,
  Basketball,
  MonsterTrucks,
  Street,
  Camping,
  WreckedShip,
  Parking,
  Seed,
  ShootingRange,
  Taxi,
  PopABalloon,
  PumpUp,
  Hockey,
  GiftPack,
  Derby,
  Restaurant,
  PullTheRope,
  Tractor,
  ZombieRun,
  JumpUp,
  PartyAdventure,  // 34
  RugbyRun,        // no game id
};

inline constexpr int kFirstGameId = 1;
inline constexpr int kLastGameId = 34;

// Where a game's preview model stands in the menu: the eight first games near the carousel, the
// others far away, the board game apart.
enum class DioramaGroup : unsigned char { Near, Far, Apart };

// One row a game type, in enum order: its name, its game id (0: none) and, for a game of the
// carousel, what the menu shows of it: its title (fixed texts, not localised), the name of its
// preview model in the menu scene, the intensity of the menu's light, where the model stands and
// the group of figures the player-count panel shows.
struct GameTypeRow {
  GameType type;
  std::string_view name;
  int id;
  std::string_view title;
  std::string_view diorama;
  float light;
  DioramaGroup group;
  int figures;
};
inline constexpr GameTypeRow kGameTypes[] = {
    {GameType::Sumos, "Sumos", 1, "相扑", "Sumo_Scale", 1.0f, DioramaGroup::Near, 1},
    {GameType::Run, "Run", 2, "跑步", "Run_Scale", 1.15f, DioramaGroup::Near, 4},
    {GameType::PushCars, "PushCars", 3, "推车", "PushCar_Scale", 1.4f, DioramaGroup::Near, 3},
    {GameType::Combat, "Combat", 4, "战斗", "Combat_Scale", 1.5f, DioramaGroup::Near, 2},
    {GameType::Tanks, "Tanks", 5, "坦克", "Tank_Scale", 1.5f, DioramaGroup::Near, 0},
    {GameType::Reflex, "Reflex", 6, "抓鱼", "Reflex_Scale", 1.0f, DioramaGroup::Near, 5},
    {GameType::Racing, "Racing", 7, "竞速", "Racing_Scale", 1.0f, DioramaGroup::Near, 6},
    {GameType::Soccer, "Soccer", 8, "足球", "Soccer_Scale", 1.0f, DioramaGroup::Near, 7},
    {GameType::Steal, "Steal", 9, "偷钱", "Steal_Scale", 1.0f, DioramaGroup::Far, 8},
    {GameType::Chicken, "Chicken", 10, "赶鸡仔", "Chicken_Scale", 1.0f, DioramaGroup::Far, 9},
    {GameType::KnockOut, "KnockOut", 11, "昏死", "KnockOut_Scale", 1.0f, DioramaGroup::Far, 10},
    {GameType::RunAway, "RunAway", 12, "逃跑", "RunAway_Scale", 1.0f, DioramaGroup::Far, 10},
    {GameType::WarShips, "WarShips", 13, "战舰", "WarShips_Scale", 1.0f, DioramaGroup::Far, 11},
    {GameType::MotoCross, "MotoCross", 14, "摩托车", "MotoCross_Scale", 1.0f, DioramaGroup::Far, 12},
    {GameType::Basketball, "Basketball", 15, "篮球", "Basketball_Scale", 1.0f, DioramaGroup::Far, 13},
    {GameType::MonsterTrucks, "MonsterTrucks", 16, "怪物卡车", "MonsterTrucks_Scale", 1.0f, DioramaGroup::Far, 14},
    {GameType::Street, "Street", 17, "穿越街道", "Street_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Camping, "Camping", 18, "露营", "Camping_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::WreckedShip, "WreckedShip", 19, "拯救", "WreckedShip_Scale", 1.0f, DioramaGroup::Far, 15},
    {GameType::Parking, "Parking", 20, "停车", "Parking_Scale", 1.0f, DioramaGroup::Far, 5},
    {GameType::Seed, "Seed", 21, "农场", "Seed_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::ShootingRange, "ShootingRange", 22, "射击范围", "shootingRange_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Taxi, "Taxi", 23, "出租车", "Taxi_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::PopABalloon, "PopABalloon", 24, "弹出气球", "popABalloon_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::PumpUp, "PumpUp", 25, "打气球", "PumpUp_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Hockey, "Hockey", 26, "曲棍球", "Hockey_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::GiftPack, "GiftPack", 27, "GIFT PACK", "GiftPack_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Derby, "Derby", 28, "德比汽车", "Derby_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Restaurant, "Restaurant", 29, "餐厅", "Restaurant_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::PullTheRope, "PullTheRope", 30, "拉绳", "PullTheRope_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::Tractor, "Tractor", 31, "拖拉机", "Tractor_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::ZombieRun, "ZombieRun", 32, "僵尸", "ZombieRun_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::JumpUp, "JumpUp", 33, "跳起来", "JumpUp_Scale", 1.0f, DioramaGroup::Far, 1},
    {GameType::PartyAdventure, "PartyAdventure", 34, "ADVENTURE", "AdventureParty_Scale", 1.0f, DioramaGroup::Apart, 16},
    {GameType::RugbyRun, "RugbyRun", 0, "", "", 0.0f, DioramaGroup::Apart, -1},
};
inline constexpr int kGameTypeCount = static_cast<int>(std::size(kGameTypes));

// "Sumos" ... "PartyAdventure", "RugbyRun"; "" for Unknown.
std::string_view GameTypeName(GameType type);
// Exact, case-sensitive; Unknown for any other text.
GameType GameTypeFromName(std::string_view name);
// The game type of a game id 1..34; nullopt outside.
std::optional<GameType> GameTypeFromId(int id);
// The game id of a game type; nullopt for RugbyRun and Unknown.
std::optional<int> GameIdOf(GameType type);

// Every known game type in id order, RugbyRun last.
const std::array<GameType, kGameTypeCount>& AllGameTypes();

// What the menu shows when a game id is picked on the carousel: its title (fixed texts, not
// localised), the name of its preview model in the menu scene, the intensity of the menu's light
// and the group of figures its player-count panel shows. One row per game id 1..34, in id order.
struct GameIdRow {
  int id = 0;
  GameType type = GameType::Unknown;
  std::string_view title;
  std::string_view diorama;
  float light = 0.0f;
  DioramaGroup group = DioramaGroup::Near;
  int figures = -1;  // the figure group the player-count panel shows for it
};
const std::array<GameIdRow, kLastGameId>& GameIdTable();
// The row of a game id 1..34; nullptr outside.
const GameIdRow* GameIdRowOf(int id);
// The game type of a next championship or tournament stage: ids 1..33 (the board game is never one).
std::optional<GameType> StageGameTypeFromId(int id);

}  // namespace game
