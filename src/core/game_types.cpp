/*
 * Builds lookup tables from kGameTypes at compile time and converts between ids, names and types.
 * Most lookups index directly, which the static_asserts make valid: a type's value minus 1 is its
 * row in kGameTypes, and an id minus kFirstGameId is its element in kIdTable. GameTypeFromName
 * searches the rows instead.
 */
#include "core/game_types.h"

namespace game {
namespace {

constexpr bool TypesInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kGameTypes); ++i)
    if (static_cast<std::size_t>(kGameTypes[i].type) != i + 1) return false;
  return true;
}
static_assert(TypesInEnumOrder(), "one row per game type, in enum order");

constexpr std::array<GameType, kGameTypeCount> MakeAll() {
  std::array<GameType, kGameTypeCount> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = kGameTypes[i].type;
  return all;
}
constexpr std::array<GameType, kGameTypeCount> kAll = MakeAll();

// The rows with a game id, in id order.
constexpr std::array<GameIdRow, kLastGameId> MakeIdTable() {
  std::array<GameIdRow, kLastGameId> ids{};
  for (const GameTypeRow& r : kGameTypes)
    if (r.id >= kFirstGameId && r.id <= kLastGameId)
      ids[static_cast<std::size_t>(r.id - kFirstGameId)] = {r.id, r.type, r.title, r.diorama, r.light, r.group, r.figures};
  return ids;
}
constexpr std::array<GameIdRow, kLastGameId> kIdTable = MakeIdTable();

// An id without a row leaves its element at the default id 0, so the comparison fails and the
// build stops. Element 4, for example, must hold id 5.
constexpr bool EveryIdOnce() {
  for (std::size_t i = 0; i < kIdTable.size(); ++i)
    if (kIdTable[i].id != static_cast<int>(i) + kFirstGameId) return false;
  return true;
}
static_assert(EveryIdOnce(), "every game id 1..34 has one row");

}  // namespace

std::string_view GameTypeName(GameType type) {
  const auto i = static_cast<std::size_t>(type);
  // Unknown is 0 and fails the lower bound, so i - 1 cannot wrap; Tanks, value 5, reads row 4.
  return i >= 1 && i <= std::size(kGameTypes) ? kGameTypes[i - 1].name : std::string_view{};
}

GameType GameTypeFromName(std::string_view name) {
  if (name.empty()) return GameType::Unknown;
  for (const GameTypeRow& r : kGameTypes)
    if (r.name == name) return r.type;
  return GameType::Unknown;
}

std::optional<GameType> GameTypeFromId(int id) {
  if (id < kFirstGameId || id > kLastGameId) return std::nullopt;
  return kIdTable[static_cast<std::size_t>(id - kFirstGameId)].type;
}

std::optional<int> GameIdOf(GameType type) {
  const auto i = static_cast<std::size_t>(type);
  // RugbyRun, value 35, passes the range test and is turned away by its id of 0.
  if (i < 1 || i > std::size(kGameTypes) || kGameTypes[i - 1].id == 0) return std::nullopt;
  return kGameTypes[i - 1].id;
}

const std::array<GameType, kGameTypeCount>& AllGameTypes() { return kAll; }

const std::array<GameIdRow, kLastGameId>& GameIdTable() { return kIdTable; }

const GameIdRow* GameIdRowOf(int id) {
  if (id < kFirstGameId || id > kLastGameId) return nullptr;
  return &kIdTable[static_cast<std::size_t>(id - kFirstGameId)];
}

std::optional<GameType> StageGameTypeFromId(int id) {
  // The upper bound is exclusive here, unlike in GameTypeFromId: 33 gives JumpUp, 34 gives
  // nullopt.
  if (id < kFirstGameId || id >= kLastGameId) return std::nullopt;
  return kIdTable[static_cast<std::size_t>(id - kFirstGameId)].type;
}

}  // namespace game
