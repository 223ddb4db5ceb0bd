/*
 * Keeps the steal family's contact rules and per-game settings in constant tables and answers
 * questions about them. A contact rule joins a set of games, a kind of contact and a partner with
 * the guards, the effect and the scorer that apply; MatchesPartner decides from an object's name
 * whether it is that partner. The settings are fetched by game type, as spawnWoods uses them for
 * its area and balloons. Nothing here changes at run time, but the name patterns bind the rules to
 * the object names in the scenes.
 */
#include "minigames/steal/steal_rules.h"

#include "core/player_slots.h"

namespace game::steal {
namespace {

using G = GameType;
using P = Partner;
using E = Effect;
using S = Scorer;
constexpr Contact kHit = Contact::Collision;
constexpr Contact kEnter = Contact::Trigger;

// clang-format off
constexpr ContactRule kRules[] = {
    // ---- collisions ----
    {TypeSet::AllBut({G::Seed, G::Tractor}), kHit, P::Player, kNoGuard, E::ContactSound, S::None},
    {{G::Steal, G::Street}, kHit, P::Bag, kNotCarrying, E::CarryBag, S::None},
    {{G::Camping}, kHit, P::FireWood, kNotCarrying, E::CarryFirewood, S::None},
    {{G::WreckedShip}, kHit, P::Bag, kRescueLeft | kNotCarrying, E::CarryRescue, S::None},
    {{G::WreckedShip}, kHit, P::Player, kNotDead, E::Crash, S::None},
    {{G::Restaurant}, kHit, P::Desk, kDeskReady | kNotCarrying, E::CarryMeal, S::None},
    {{G::ZombieRun}, kHit, P::Zombie, kNotZombie | kNotDead, E::Caught, S::None},
    {{G::Steal, G::Street, G::Camping, G::WreckedShip, G::PopABalloon, G::Restaurant, G::ZombieRun}, kHit,
     P::OnlinePlayer, kOnline, E::ContactSound, S::None},
    // ---- triggers ----
    {{G::Steal}, kEnter, P::CarSide, kInPlay, E::Die, S::None},
    {{G::Steal}, kEnter, P::Boat, kInPlay | kCarrying, E::Deliver, S::PartnerColour},
    {{G::Street}, kEnter, P::CarBody, kInPlay, E::Die, S::None},
    {{G::Street}, kEnter, P::Bus, kInPlay, E::BoardBus, S::OwnSlot},
    {{G::GiftPack}, kEnter, P::Bag, kMatchOn | kNotCarrying, E::GrabPack, S::OwnSlot},
    {{G::GiftPack}, kEnter, P::CarBody, kInPlay, E::DropPackAndDie, S::None},
    {{G::RugbyRun}, kEnter, P::CarBody, kInPlay | kMatchOn, E::Die, S::None},
    {{G::Camping}, kEnter, P::Boat, kInPlay | kCarrying, E::DeliverFire, S::PartnerColour},
    {{G::WreckedShip}, kEnter, P::Boat, kInPlay | kCarrying, E::DeliverRescue, S::PlayerColour},
    {{G::Seed}, kEnter, P::SeedSource, kInPlay, E::Plant, S::PlayerColour},
    {{G::Tractor}, kEnter, P::Plant, kInPlay | kMatchOn, E::Harvest, S::OwnSlot},
    {{G::PopABalloon}, kEnter, P::FireWood, kNotCarrying, E::Pop, S::OwnSlot},
    {{G::Restaurant}, kEnter, P::OwnBoat, kInPlay | kCarrying, E::DeliverMeal, S::None},
};
// clang-format on

// A row names only what differs from the defaults of GameRules.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr GameRules kGames[] = {
    {.type = G::Steal, .respawnAt = RespawnAt::DeathSpot, .rebuildModel = true, .restartBot = true,
     .plan = BotPlan::Fetch},
    {.type = G::Street, .rebuildModel = true, .restartBot = true, .plan = BotPlan::Fetch},
    {.type = G::GiftPack, .respawnAt = RespawnAt::DeathSpot, .rebuildModel = true, .plan = BotPlan::Fetch,
     .scoreVolume = 0.15f, .giftPackPoints = true},
    {.type = G::RugbyRun, .plan = BotPlan::Fetch, .scoreVolume = 0.15f, .giftPackPoints = true},
    {.type = G::Camping, .respawnAt = RespawnAt::DeathSpot, .rebuildModel = true, .restartBot = true,
     .plan = BotPlan::Firewood, .firewood = SpawnArea{-111.0f, 5.0f, 0.1f, -137.0f, -86.0f}},
    {.type = G::PopABalloon, .plan = BotPlan::Firewood, .firewood = SpawnArea{-116.0f, 0.0f, 0.1f, -120.0f, -65.0f},
     .balloons = true},
    {.type = G::WreckedShip, .restartBot = true, .footsteps = false, .engineChild = "helicopterEngine",
     .plan = BotPlan::Fetch},
    {.type = G::Seed, .plan = BotPlan::Seed, .scoreVolume = 0.15f},
    {.type = G::Tractor, .engineChild = "tractorEngine", .plan = BotPlan::Tractor, .scoreVolume = 0.15f},
    {.type = G::Restaurant, .plan = BotPlan::Restaurant, .botForce = {60.0f, 65.0f, 70.0f}},
    {.type = G::ZombieRun, .hideJoystickAtDeath = true, .plan = BotPlan::Fetch},
    {.type = G::PartyAdventure},
};
#pragma GCC diagnostic pop

constexpr std::string_view kBoatPrefix = "boatTrigger_";

}  // namespace

// The view points into a static table and stays valid for the whole run. One contact can match
// several rows: in WreckedShip a collision with Steal_2 fits both the contact sound and the crash,
// so stopping at the first match would lose the crash.
std::span<const ContactRule> ContactRules() { return kRules; }

// The optional index is written only on success, and only for partners with a number or a colour,
// apart from OnlinePlayer, which leaves it untouched. The slotIndex argument matters only for
// OwnBoat.
bool MatchesPartner(Partner partner, std::string_view name, int slotIndex, int* index) {
  auto numbered = [&](std::string_view prefix, int first, int last) {
    // The exact length allows one character after the prefix, so Desk_12 is refused while Desk_2
    // passes and gives index 1.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return false;
    // A character that is not a digit lands outside the range as well: the letter a gives 49.
    const int n = name.back() - '0';
    if (n < first || n > last) return false;
    if (index) *index = n - first;
    return true;
  };
  switch (partner) {
    case P::Player: return numbered("Steal_", 1, 4);
    case P::Zombie: return numbered("Zombie_", 1, 3);
    case P::OnlinePlayer: {
      constexpr std::string_view kPrefix = "Sumo_", kSuffix = "_Multiplayer";
      // The length is tested first because substr throws when its start lies beyond the end.
      // Sumo_3_Multiplayer passes.
      if (name.size() != kPrefix.size() + 1 + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
          name.substr(kPrefix.size() + 1) != kSuffix)
        return false;
      const char d = name[kPrefix.size()];
      return d >= '1' && d <= '4';
    }
    case P::Bag: return name == "Bag";
    case P::FireWood: return name == "FireWood_";
    case P::Desk: return numbered("Desk_", 1, 3);
    case P::Boat:
    case P::OwnBoat: {
      // A name shorter than the prefix is simply cut to its own length here and fails the
      // comparison, so the later substr starts inside the name.
      if (name.substr(0, kBoatPrefix.size()) != kBoatPrefix) return false;
      const std::optional<int> colour = SlotIndexOfColour(name.substr(kBoatPrefix.size()));
      if (!colour) return false;
      // In the green player's slot, 2, boatTrigger_Green is accepted and boatTrigger_Red refused;
      // a plain Boat accepts both.
      if (partner == P::OwnBoat && *colour != slotIndex) return false;
      if (index) *index = *colour;
      return true;
    }
    case P::CarSide: return name == "car_Left" || name == "car_Right";
    case P::CarBody: return name == "car_Body";
    case P::Bus: return name == "busBody";
    case P::SeedSource: return name == "SeedSource";
    case P::Plant: return name == "Plants";
  }
  // The switch has no default, so compilers can warn when a new partner lacks a case.
  return false;
}

// Returns a pointer into the static table, or null for a type without a row, which spawnWoods
// handles with a default area. The types listed are the same as in kStealRows, so a new game of
// the family needs an entry in both.
const GameRules* RulesOf(GameType type) {
  for (const GameRules& g : kGames)
    if (g.type == type) return &g;
  return nullptr;
}

}  // namespace game::steal
