/*
 * Keeps one set of hooks per family in a table indexed by the enum value. Each family may register
 * once, and readers get a reference into the table or to a shared empty set.
 */
#include "match/slot_hooks.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace game {
namespace {

constexpr std::size_t kFamilies = static_cast<std::size_t>(Family::Basketball) + 1;

struct Registered {
  std::array<SlotHooks, kFamilies> hooks;
  std::array<bool, kFamilies> taken{};
};

// A function-local static is built at first use, so registering during static initialisation works
// in whatever order the source files are initialised.
Registered& Table() {
  static Registered table;
  return table;
}

}  // namespace

const SlotHooks& HooksOf(Family family) {
  static const SlotHooks kNone;
  const auto i = static_cast<std::size_t>(family);
  return i < kFamilies ? Table().hooks[i] : kNone;
}

bool RegisterSlotHooks(Family family, SlotHooks hooks) {
  const auto i = static_cast<std::size_t>(family);
  Registered& table = Table();
  // A bad or repeated registration ends the program at once, before the table is touched.
  if (family == Family::None || i >= kFamilies || table.taken[i]) {
    const std::string name(FamilyName(family));
    std::fprintf(stderr, "fatal: cannot register the player hooks of family \"%s\" (%zu): %s\n", name.c_str(), i,
                 family == Family::None || i >= kFamilies ? "no such family" : "already registered");
    std::abort();
  }
  table.taken[i] = true;
  table.hooks[i] = std::move(hooks);
  return true;
}

}  // namespace game
