#include "core/game_types.h"

namespace game {
namespace {

// Index = the enum value; index 0 is Unknown.
constexpr std::array<std::string_view, kGameTypeCount + 1> kNames = {
    "",          "Sumos",         "Run",           "PushCars",    "Combat",    "Tanks",       "Reflex",
    "Racing",    "Soccer",        "Steal",         "Chicken",     "KnockOut",  "RunAway",     "WarShips",
    "MotoCross", "Basketball",    "MonsterTrucks", "Street",      "Camping",   "WreckedShip", "Parking",
    "Seed",      "ShootingRange", "Taxi",          "PopABalloon", "PumpUp",    "Hockey",      "GiftPack",
    "Derby",     "Restaurant",    "PullTheRope",   "Tractor",     "ZombieRun", "JumpUp",      "PartyAdventure",
    "RugbyRun"};

constexpr std::array<GameType, kGameTypeCount> MakeAll() {
  std::array<GameType, kGameTypeCount> all{};
  for (int i = 0; i < kGameTypeCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<GameType>(i + 1);
  return all;
}
constexpr std::array<GameType, kGameTypeCount> kAll = MakeAll();

constexpr std::array<GameIdRow, kLastGameId> kIdTable = {{
    {1, GameType::Sumos, "相扑", "Sumo_Scale", 1.0f, DioramaGroup::Near},
    {2, GameType::Run, "跑步", "Run_Scale", 1.15f, DioramaGroup::Near},
    {3, GameType::PushCars, "推车", "PushCar_Scale", 1.4f, DioramaGroup::Near},
    {4, GameType::Combat, "战斗", "Combat_Scale", 1.5f, DioramaGroup::Near},
    {5, GameType::Tanks, "坦克", "Tank_Scale", 1.5f, DioramaGroup::Near},
    {6, GameType::Reflex, "抓鱼", "Reflex_Scale", 1.0f, DioramaGroup::Near},
    {7, GameType::Racing, "竞速", "Racing_Scale", 1.0f, DioramaGroup::Near},
    {8, GameType::Soccer, "足球", "Soccer_Scale", 1.0f, DioramaGroup::Near},
    {9, GameType::Steal, "偷钱", "Steal_Scale", 1.0f, DioramaGroup::Far},
    {10, GameType::Chicken, "赶鸡仔", "Chicken_Scale", 1.0f, DioramaGroup::Far},
    {11, GameType::KnockOut, "昏死", "KnockOut_Scale", 1.0f, DioramaGroup::Far},
    {12, GameType::RunAway, "逃跑", "RunAway_Scale", 1.0f, DioramaGroup::Far},
    {13, GameType::WarShips, "战舰", "WarShips_Scale", 1.0f, DioramaGroup::Far},
    {14, GameType::MotoCross, "摩托车", "MotoCross_Scale", 1.0f, DioramaGroup::Far},
    {15, GameType::Basketball, "篮球", "Basketball_Scale", 1.0f, DioramaGroup::Far},
    {16, GameType::MonsterTrucks, "怪物卡车", "MonsterTrucks_Scale", 1.0f, DioramaGroup::Far},
    {17, GameType::Street, "穿越街道", "Street_Scale", 1.0f, DioramaGroup::Far},
    {18, GameType::Camping, "露营", "Camping_Scale", 1.0f, DioramaGroup::Far},
    {19, GameType::WreckedShip, "拯救", "WreckedShip_Scale", 1.0f, DioramaGroup::Far},
    {20, GameType::Parking, "停车", "Parking_Scale", 1.0f, DioramaGroup::Far},
    {21, GameType::Seed, "农场", "Seed_Scale", 1.0f, DioramaGroup::Far},
    {22, GameType::ShootingRange, "射击范围", "shootingRange_Scale", 1.0f, DioramaGroup::Far},
    {23, GameType::Taxi, "出租车", "Taxi_Scale", 1.0f, DioramaGroup::Far},
    {24, GameType::PopABalloon, "弹出气球", "popABalloon_Scale", 1.0f, DioramaGroup::Far},
    {25, GameType::PumpUp, "打气球", "PumpUp_Scale", 1.0f, DioramaGroup::Far},
    {26, GameType::Hockey, "曲棍球", "Hockey_Scale", 1.0f, DioramaGroup::Far},
    {27, GameType::GiftPack, "GIFT PACK", "GiftPack_Scale", 1.0f, DioramaGroup::Far},
    {28, GameType::Derby, "德比汽车", "Derby_Scale", 1.0f, DioramaGroup::Far},
    {29, GameType::Restaurant, "餐厅", "Restaurant_Scale", 1.0f, DioramaGroup::Far},
    {30, GameType::PullTheRope, "拉绳", "PullTheRope_Scale", 1.0f, DioramaGroup::Far},
    {31, GameType::Tractor, "拖拉机", "Tractor_Scale", 1.0f, DioramaGroup::Far},
    {32, GameType::ZombieRun, "僵尸", "ZombieRun_Scale", 1.0f, DioramaGroup::Far},
    {33, GameType::JumpUp, "跳起来", "JumpUp_Scale", 1.0f, DioramaGroup::Far},
    {34, GameType::PartyAdventure, "ADVENTURE", "AdventureParty_Scale", 1.0f, DioramaGroup::Apart},
}};

}  // namespace

std::string_view GameTypeName(GameType type) {
  auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

GameType GameTypeFromName(std::string_view name) {
  if (name.empty()) return GameType::Unknown;
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GameType>(i);
  return GameType::Unknown;
}

std::optional<GameType> GameTypeFromId(int id) {
  if (id < kFirstGameId || id > kLastGameId) return std::nullopt;
  return static_cast<GameType>(id);
}

std::optional<int> GameIdOf(GameType type) {
  int v = static_cast<int>(type);
  if (v < kFirstGameId || v > kLastGameId) return std::nullopt;
  return v;
}

const std::array<GameType, kGameTypeCount>& AllGameTypes() { return kAll; }

const std::array<GameIdRow, kLastGameId>& GameIdTable() { return kIdTable; }

const GameIdRow* GameIdRowOf(int id) {
  if (id < kFirstGameId || id > kLastGameId) return nullptr;
  return &kIdTable[static_cast<std::size_t>(id - kFirstGameId)];
}

std::optional<GameType> StageGameTypeFromId(int id) {
  if (id < kFirstGameId || id >= kLastGameId) return std::nullopt;
  return kIdTable[static_cast<std::size_t>(id - kFirstGameId)].type;
}

}  // namespace game
