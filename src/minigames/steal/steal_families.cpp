// The steal family as it plugs into the match (match/family.h): its eleven minigames, the test
// mode's RugbyRun and the board game, with the point sounds, the chef labels of Restaurant and the
// home score points its set-up moves.
#include "match/family.h"
#include "minigames/steal/steal_controller.h"

namespace game {
namespace {

using namespace rows;

// Turns a home number into the scene object that marks where that home scores, for the scorePoint
// hook registered at the end. Homes count in slot order, so 0 is blue, 1 red, 2 green and 3
// yellow; home 2 therefore yields the player's greenScorePoint. The result is a borrowed pointer.
// It is null for a player of another family, for a home outside 0 to 3 and for a reference that
// holds no object, so a caller has to test it before moving anything.
engine::GameObject* ScorePoint(SlotPlayer& p, int home) {
  // The hook's signature speaks of a SlotPlayer, while the four score points are fields of
  // StealController. A checked cast gives null for a different controller, where a static cast
  // would read unrelated memory as these fields.
  auto* c = dynamic_cast<StealController*>(&p);
  // Both tests must stay ahead of the table: the next statement takes addresses inside *c, and its
  // array has four entries, so home 4 or -1 would index outside it.
  if (!c || home < 0 || home > 3) return nullptr;
  // The position in this array is the home number, so the order is part of the contract and agrees
  // with the chefs and the camp fires of the controller. Holding addresses lets the lookup pick
  // one reference without copying the other three.
  const engine::Ref<engine::GameObject>* points[] = {&c->blueScorePoint, &c->redScorePoint, &c->greenScorePoint,
                                                     &c->yellowScorePoint};
  // The object is read from the reference at the moment of the call, so nothing here remembers an
  // earlier scene's object.
  return points[home]->get();
}

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr EndEntry kStealEnds[] = {
    {"stealGameEnd", "stealGameEndNum", "stealMoneyPlayedCount", 25, kControlsOut},
    {"giftPackGameEnd", "giftPackGameEndNum", "giftPackPlayedCount", 25, kControlsOut},
    {"rugbyRunGameEnd", "rugbyRunGameEndNum", "rugbyRunPlayedCount", 25, kControlsOut},
    {"streetGameEnd", "streetGameEndNum", "streetPlayedCount", 25, kControlsOut},
    {"wreckedShipGameEnd", "wreckedShipGameEndNum", "wreckedShipPlayedCount", 25, kControlsOut},
    {"campingGameEnd", "campingGameEndNum", "campingPlayedCount", 25, kControlsOut},
    {"seedGameEnd", "seedGameEndNum", "seedPlayedCount", 25, kControlsOut},
    {"tractorGameEnd", "tractorGameEndNum", "tractorPlayedCount", 25, kControlsOut},
};
// One row for each game type. Designated initialisers must follow the field order of GameTypeInfo,
// so a new setting goes in at its declared place. The end names come from kStealEnds, and some are
// shared: Restaurant and ZombieRun finish through stealGameEnd, PopABalloon through
// campingGameEnd, so changing those entries reaches several games. Street, Seed and Tractor add a
// Totals referee, and ZombieRun and RugbyRun a LastStanding one. Restaurant alone sets
// negativeRound, the partner of the penalty rule in kStealPoints. PartyAdventure has neither steal
// rounds nor an end and takes no bots.
constexpr GameTypeInfo kStealRows[] = {
    {.type = G::Steal, .championshipCounter = "stealMoneyPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .timeOut = Highest("stealGameEnd", F::Steal),
     .setup = B::Steal, .after = AfterSetup::StealHomes, .stealRound = true, .cashVolume = 3.0f, .hint = true,
     .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Street, .championshipCounter = "streetPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::FirstPoint, "streetGameEnd", F::Steal, true},
     .timeOut = Highest("streetGameEnd", F::Steal), .setup = B::Steal, .after = AfterSetup::StealHomes,
     .stealRound = true, .cashVolume = 3.0f, .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Camping, .championshipCounter = "campingPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .timeOut = Highest("campingGameEnd", F::Steal),
     .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f, .hint = true, .namesWithOneHuman = 4,
     .taunts = F::Steal},
    {.type = G::WreckedShip, .championshipCounter = "wreckedShipPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .timeOut = Highest("wreckedShipGameEnd", F::Steal), .setup = B::Steal,
     .stealRound = true, .cashVolume = 3.0f, .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Seed, .championshipCounter = "seedPlayedCount", .setupArray = A::SumoObjects, .hatFitter = 4,
     .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::Totals, .totals = {TR::AllSeeds, "seedGameEnd", F::Steal, true},
     .timeOut = Highest("seedGameEnd", F::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 0.5f,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::PopABalloon, .championshipCounter = "popABalloonPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .timeOut = Highest("campingGameEnd", F::Steal),
     .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f, .hint = true, .namesWithOneHuman = 4,
     .taunts = F::Steal},
    {.type = G::GiftPack, .championshipCounter = "giftPackPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .timeOut = Highest("giftPackGameEnd", F::Steal),
     .setup = B::Steal, .stealRound = true, .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::Restaurant, .championshipCounter = "restaurantPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .timeOut = Highest("stealGameEnd", F::Steal),
     .setup = B::Steal, .stealRound = true, .cashVolume = 1.0f, .hint = true, .negativeRound = true,
     .namesWithOneHuman = 4, .chefNames = true, .taunts = F::Steal},
    {.type = G::Tractor, .championshipCounter = "tractorPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .hats = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::AllTractors, "tractorGameEnd", F::Steal, true},
     .timeOut = Highest("tractorGameEnd", F::Steal), .setup = B::Steal, .stealRound = true, .cashVolume = 0.5f,
     .hint = true, .namesWithOneHuman = 4},
    {.type = G::ZombieRun, .championshipCounter = "zombieRunPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::LastStanding,
     .standing = {"stealGameEnd", true, true}, .instant = {true, true, "stealGameEnd", true},
     .timeOut = DrawAt("stealGameEnd"), .setup = B::Steal, .stealRound = true, .cashVolume = 3.0f,
     .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
    {.type = G::PartyAdventure, .hatFitter = 4, .hats = true, .dressed = true, .bots = kNoBots,
     .setupModelPath = kModel, .namesWithOneHuman = 4},
    // The referee shows the instant-end button in RugbyRun too: there it ends the match like
    // ZombieRun, its sibling of the steal family, through RugbyRun's own end.
    {.type = G::RugbyRun, .championshipCounter = "rugbyRunPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 4, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true, .bots = kBots,
     .start = Call("scoreSumo"), .referee = R::LastStanding, .standing = {"rugbyRunGameEnd", false, true},
     .instant = {true, true, "rugbyRunGameEnd", true}, .timeOut = LastAlive("rugbyRunGameEnd", false),
     .setup = B::Steal, .stealRound = true, .hint = true, .namesWithOneHuman = 4, .taunts = F::Steal},
};
// A steal point (the games whose row has steal rounds) pays the cash sound; a wrong Restaurant
// delivery costs one.
constexpr PointRule kStealPoints[] = {
    {.round = MatchRound::Steal, .calls = {"scoreSumo"}, .what = "steal point",
     .reactions = kCashSound | kTaunt | kVibrate},
    {.round = MatchRound::RestaurantNeg, .change = -1, .calls = {"playScoreRestaurantNeg"},
     .what = "Restaurant penalty", .reactions = kSadFace | kVibrate},
};
// The family registers itself as the initialiser of a namespace-scope constant, so the call runs
// during static initialisation; the tables it passes are constexpr and therefore ready by then.
// The hooks carry member pointers, which lets the match reach fields of StealController without
// knowing the class. The point rules answer the rounds the controller raises: when the blue chef's
// order fails, chefOutcome asks for a RestaurantNeg round, whose rule changes the score by -1 and
// names playScoreRestaurantNeg, the method that plays the hurt sound.
const bool kSteal = RegisterFamily({
    .family = F::Steal, .prefix = "Steal_", .controller = "StealController", .scores = "steal",
    .overFlag = "stealGameOver", .aliveFlags = true, .ends = kStealEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kStealRows,
    .hooks = {.sound = RefHook(&StealController::st),
              .cashSound = FieldHook(&StealController::cashSound),
              .chefLabel = RefHook(&StealController::thisChefHudObj),
              .scorePoint = ScorePoint},
    .points = kStealPoints});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
