/*
 * Keeps the one table of family descriptions and answers the match's lookups from it.
 * RegisterFamily checks a description against the table, stores it, copies its rows into an index
 * by game type and rebuilds the ordered list; a clash aborts the program. The lookups only read,
 * and an unregistered family gets null or an empty value.
 */
#include "match/family.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace game {
namespace {

struct Registry {
  std::array<FamilyDescription, kFamilyCount> descriptions{};
  std::array<bool, kFamilyCount> taken{};
  std::vector<const FamilyDescription*> inOrder;
  // The row of each game type, by its value (Unknown and a type without a row: the empty row).
  std::array<GameTypeInfo, kGameTypeCount + 1> rows{};
  std::array<bool, kGameTypeCount + 1> rowTaken{};
};

// Built on the first call, so registrations from static initialisers in other source files find it
// ready, whatever order those files start in.
Registry& Table() {
  static Registry table;
  return table;
}

[[noreturn]] void Refuse(const FamilyDescription& d, const std::string& why) {
  std::fprintf(stderr, "fatal: cannot register the family \"%.*s\" (%u): %s\n", static_cast<int>(d.prefix.size()),
               d.prefix.data(), static_cast<unsigned>(d.family), why.c_str());
  std::abort();
}

}  // namespace

bool RegisterFamily(FamilyDescription d) {
  Registry& t = Table();
  const auto i = static_cast<std::size_t>(d.family);
  if (d.family == Family::None || i >= kFamilyCount) Refuse(d, "no such family");
  for (std::size_t a = 0; a < d.points.size(); ++a)
    for (std::size_t b = a + 1; b < d.points.size(); ++b)
      if (d.points[a].round == d.points[b].round) Refuse(d, "two point rules for one report");
  if (t.taken[i]) Refuse(d, "already registered");
  for (const GameTypeInfo& row : d.rows) {
    const auto type = static_cast<std::size_t>(row.type);
    if (row.type == GameType::Unknown || type > kGameTypeCount) Refuse(d, "a row for no game type");
    if (t.rowTaken[type]) Refuse(d, "a second row for \"" + std::string(GameTypeName(row.type)) + "\"");
  }
  // The search goes through inOrder, which does not hold this description yet, so a match here
  // belongs to a family registered earlier.
  for (const EndEntry& e : d.ends)
    if (FindEndEntry(e.entry).end) Refuse(d, "the end entry \"" + std::string(e.entry) + "\" is taken");
  t.taken[i] = true;
  // The spans inside are copied, not the arrays they point to, so those arrays must live as long
  // as the table. From here on `d` is moved from, and the rows are read through `held`.
  t.descriptions[i] = std::move(d);
  const FamilyDescription& held = t.descriptions[i];
  for (const GameTypeInfo& row : held.rows) {
    const auto type = static_cast<std::size_t>(row.type);
    t.rows[type] = row;
    // Overwrites whatever family the row was written with, so the index agrees with the family
    // that registered it.
    t.rows[type].family = held.family;
    t.rowTaken[type] = true;
  }
  // Rebuilt from the array so that the order follows the Family values: if 3 registers before 1,
  // the list still reads 1, 3. The pointers stay good because the array's elements do not move.
  t.inOrder.clear();
  for (std::size_t f = 0; f < kFamilyCount; ++f)
    if (t.taken[f]) t.inOrder.push_back(&t.descriptions[f]);
  return true;
}

const FamilyDescription* FamilyOf(Family family) {
  const auto i = static_cast<std::size_t>(family);
  const Registry& t = Table();
  // None also ends in nullptr, as RegisterFamily never lets it be marked taken.
  return i < kFamilyCount && t.taken[i] ? &t.descriptions[i] : nullptr;
}

const std::vector<const FamilyDescription*>& Families() { return Table().inOrder; }

EndEntryOfFamily FindEndEntry(std::string_view entry) {
  for (const FamilyDescription* d : Families())
    for (const EndEntry& e : d->ends)
      if (e.entry == entry) return {&e, d->family};
  return {};
}

const PointRule* PointRuleOf(Family family, MatchRound round) {
  const FamilyDescription* d = FamilyOf(family);
  if (!d) return nullptr;
  for (const PointRule& rule : d->points)
    if (rule.round == round) return &rule;
  return nullptr;
}

std::string_view FamilyName(Family family) {
  const FamilyDescription* d = FamilyOf(family);
  return d ? d->prefix : std::string_view{};
}

bool HasAliveFlags(Family family) {
  const FamilyDescription* d = FamilyOf(family);
  return d && d->aliveFlags;
}

const GameTypeInfo& InfoOf(GameType type) {
  const auto i = static_cast<std::size_t>(type);
  const Registry& t = Table();
  // The array has kGameTypeCount + 1 elements, so the count itself is still a valid index; larger
  // values fall back to element 0.
  return i <= kGameTypeCount ? t.rows[i] : t.rows[0];
}

const SlotHooks& HooksOf(Family family) {
  // Static because the function returns a reference, which must outlive the call.
  static const SlotHooks kNone;
  const FamilyDescription* d = FamilyOf(family);
  return d ? d->hooks : kNone;
}

}  // namespace game
