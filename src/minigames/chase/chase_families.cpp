// The chase and ball families as they plug into the match (match/family.h): Soccer and Hockey,
// Chicken and Basketball, with the point sounds of the chicken catchers and basketballers.
#include "match/family.h"
#include "minigames/chase/basketball_controller.h"
#include "minigames/chase/chicken_controller.h"

namespace game {
namespace {

using namespace rows;

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr EndEntry kSoccerEnds[] = {
    {"soccerGameEnd", "soccerGameEndNum", "soccerPlayedCount", 25, kControlsOut | kTwoHeadlines},
};
// Hockey has no family of its own: it is a second row here, differing from Soccer only in type and
// championship counter, and its time-out names the same "soccerGameEnd". Designated initializers
// must keep the order in which GameTypeInfo declares its fields, so a new entry goes in at its
// declared place.
constexpr GameTypeInfo kSoccerRows[] = {
    {.type = G::Soccer, .championshipCounter = "soccerPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 3, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kOneBot, .start = Call("scoreSoccerWistle"), .timeOut = TwoTeams("soccerGameEnd"),
     .setup = B::Soccer, .hint = true, .namesWithOneHuman = 2, .taunts = F::Sumo},
    {.type = G::Hockey, .championshipCounter = "hockeyPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 3, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kOneBot, .start = Call("scoreSoccerWistle"), .timeOut = TwoTeams("soccerGameEnd"),
     .setup = B::Soccer, .hint = true, .namesWithOneHuman = 2, .taunts = F::Sumo},
};
// Registration is the side effect of initialising this namespace-scope constant, so no call from
// elsewhere in this code is needed; the bool merely gives the call something to initialise. The
// ends and rows are static arrays and outlive the call. Soccer passes no hooks and no point rules,
// unlike the two families below.
const bool kSoccer = RegisterFamily({
    .family = F::Soccer, .prefix = "Soccer_", .controller = "SoccerController", .scores = "soccer",
    .overFlag = "soccerGameOver", .ends = kSoccerEnds, .hatLead = kCharacterRoot, .rigPath = kHips,
    .rows = kSoccerRows});

// The first string is the name by which the row below refers to this end, so both must change
// together.
constexpr EndEntry kChickenEnds[] = {
    {"chickenGameEnd", "chickenGameEndNum", "chickenPlayedCount", 25, kControlsOut},
};
// Two paths lead to the same "chickenGameEnd": the totals referee during play, and the highest
// score at time-out.
constexpr GameTypeInfo kChickenRows[] = {
    {.type = G::Chicken, .championshipCounter = "chickenPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::AllChickens, "chickenGameEnd", F::Chicken, true},
     .timeOut = Highest("chickenGameEnd", F::Chicken), .setup = B::Steal, .hint = true,
     .gathered = Gathered::Chickens, .namesWithOneHuman = 4, .taunts = F::Chicken},
};
// A chicken in the scorer's pen.
constexpr PointRule kChickenPoints[] = {
    {.round = MatchRound::Chicken, .calls = {"scoreSumo"}, .what = "Chicken point", .reactions = kEndSound | kTaunt},
};
// The prefix carries the underscore here, while the controller's CarryGame row has "Chicken"
// without it. A loose chicken is named exactly "Chicken_", the prefix with no slot number, which
// tells it from the players "Chicken_1" to "Chicken_4".
const bool kChicken = RegisterFamily({
    .family = F::Chicken, .prefix = "Chicken_", .controller = "ChickenController", .scores = "chicken",
    .overFlag = "chickenGameOver", .ends = kChickenEnds, .hatLead = kCharacterRoot, .rigPath = kHips,
    .rows = kChickenRows, .hooks = {.sound = RefHook(&ChickenController::st)}, .points = kChickenPoints});

// Differs from the chicken end in its names and in the added kBasketballSound flag.
constexpr EndEntry kBasketballEnds[] = {
    {"basketballGameEnd", "basketballGameEndNum", "basketballPlayedCount", 25, kControlsOut | kBasketballSound},
};
// Built like the chicken row, with its own set-up and gathered balls, plus an extra step after
// set-up, BasketballThree. The start still calls "scoreSumo"; the basket sound belongs to the
// point rule below.
constexpr GameTypeInfo kBasketballRows[] = {
    {.type = G::Basketball, .championshipCounter = "basketballPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 1, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .joysticks = true,
     .bots = kBots, .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::AllBalls, "basketballGameEnd", F::Basketball, true},
     .timeOut = Highest("basketballGameEnd", F::Basketball), .setup = B::Basketball,
     .after = AfterSetup::BasketballThree, .hint = true, .gathered = Gathered::BasketballBalls,
     .namesWithOneHuman = 4, .taunts = F::Basketball},
};
// A basket.
constexpr PointRule kBasketballPoints[] = {
    {.round = MatchRound::Basketball, .calls = {"BasketballerBasketSound"}, .what = "Basketball point",
     .reactions = kEndSound | kTaunt},
};
// The controller string and the class in the sound hook must name the same component. The hook is
// a pointer to its member st, so renaming that field breaks the build here, while a wrong string
// would still compile.
const bool kBasketball = RegisterFamily({
    .family = F::Basketball, .prefix = "Basketball_", .controller = "BasketballController",
    .scores = "basketball", .overFlag = "basketballGameOver", .ends = kBasketballEnds,
    .hatLead = kCharacterRoot, .rigPath = kHips, .rows = kBasketballRows,
    .hooks = {.sound = RefHook(&BasketballController::st)}, .points = kBasketballPoints});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
