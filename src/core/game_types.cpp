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

}  // namespace game
