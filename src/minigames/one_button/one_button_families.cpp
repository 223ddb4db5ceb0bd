// The one-button families as they plug into the match (match/family.h): Run, Reflex and the push
// games (PushCars, PullTheRope, PumpUp, JumpUp), with the PumpUp balloons the referee reads.
#include "match/family.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/one_button/reflex_fish.h"

namespace game {
namespace {

using namespace rows;

// The rows and descriptions name only what differs from the defaults of their types.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

constexpr EndEntry kRunEnds[] = {
    {"runGameEnd", "runGameEndNum", "runPlayedCount", 25, kRunners},
};
// Run's row stands apart from the others here: it takes RunObjects instead of SumoObjects, has no
// bots and names no time out. The end it gives in `.instant`, "runGameEnd", is the entry declared
// in kRunEnds, so the two strings have to change together.
constexpr GameTypeInfo kRunRows[] = {
    {.type = G::Run, .championshipCounter = "runPlayedCount", .setupArray = A::RunObjects, .hatFitter = 3,
     .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .bots = kNoBots,
     .start = Call("scoreSumo", "", "startRunGameInit"), .referee = R::RunTrack,
     .instant = {true, false, "runGameEnd", false}, .setup = B::Greyed15,
     .countdownCall = "entercrouchAnimPlayer", .hint = true, .namesWithOneHuman = 4, .taunts = F::Run},
};
// The registration happens while the program's static objects are initialised; the bool only gives
// the call a place at namespace scope. The tables it is handed are constexpr, so they are ready
// before it runs and live as long as the program.
const bool kRun = RegisterFamily({
    .family = F::Run, .prefix = "Run_", .controller = "RunController", .overFlag = "runGameOver",
    .aliveFlags = true, .ends = kRunEnds, .hatLead = kCharacterRoot, .rigPath = kHips, .rows = kRunRows});

// The last column holds flags joined with `|`. Reflex sets none, where Run sets kRunners and the
// push ends set two each.
constexpr EndEntry kReflexEnds[] = {
    {"reflexGameEnd", "reflexGameEndNum", "reflexPlayedCount", 25, 0},
};
// Reflex counts points, so its time out names Highest over F::Reflex, while the push rows, whose
// family registers no scores, name DrawAt.
constexpr GameTypeInfo kReflexRows[] = {
    {.type = G::Reflex, .championshipCounter = "reflexPlayedCount", .setupArray = A::SumoObjects,
     .hatFitter = 3, .hats = true, .dressed = true, .mapKey = kGameMap, .modelPath = kModel, .bots = kBots,
     .start = Call("scoreSumo"), .timeOut = Highest("reflexGameEnd", F::Reflex), .setup = B::Greyed50,
     .after = AfterSetup::Fish, .hint = true, .namesWithOneHuman = 4, .botsClickWith = 2},
};
// The good fish caught is a point; the bad fish costs two, with a shake and the catcher's fail mark.
constexpr PointRule kReflexPoints[] = {
    {.round = MatchRound::ReflexPos, .change = +1, .labels = ScoreLabels::Reflex,
     .calls = {"scoreSumo", "playScoreReflexPos"}, .what = "Reflex point", .reactions = kVibrate},
    {.round = MatchRound::ReflexNeg, .change = -2, .labels = ScoreLabels::Reflex, .calls = {"playScoreReflexNeg"},
     .what = "Reflex penalty", .reactions = kShakeFirst | kPenaltyFlash | kFailMark | kVibrate},
};
// The point rules meet here with the fish that cause them: with +1 for a good fish and -2 for a
// bad one, two good catches pay for one bad. The fish's jump and reset are passed in as plain
// functions, so the match needs no knowledge of the fish's own type.
const bool kReflex = RegisterFamily({
    .family = F::Reflex, .prefix = "Reflex_", .controller = "ReflexController", .scores = "reflex",
    .overFlag = "reflexGameOver", .aliveFlags = true, .ends = kReflexEnds, .hatLead = kCharacterRoot,
    .rigPath = kHips, .rows = kReflexRows, .points = kReflexPoints,
    .fish = {.jump = ReflexFishJump, .reset = ReflexFishReset}});

// An end is not tied to the game it is named after. PullTheRope's loss and the PushCars finish
// line both end the match with "pushCarsGameEnd", and JumpUp's row names three different entries
// of this table. Renaming or removing one therefore reaches beyond its own game.
constexpr EndEntry kPushEnds[] = {
    {"pushCarsGameEnd", "pushCarsGameEndNum", "pushCarsPlayedCount", 15, kSideFalls | kVibration},
    {"pullTheRopeGameEnd", "pullTheRopeGameEndNum", "pullTheRopePlayedCount", 15, kOthersFall | kVibration},
    {"pumpUpGameEnd", "pumpUpGameEndNum", "pumpUpPlayedCount", 15, kOthersFall | kVibration},
    {"jumpUpGameEnd", "jumpUpGameEndNum", "jumpUpPlayedCount", 15, kOthersFall | kVibration},
};
// PushCars and PullTheRope name no referee because their controllers call EndMatch themselves, at
// the finish line and in ropeLost. The controller makes no such call for PumpUp or JumpUp, so
// those rows name R::Totals and R::LastStanding. The setups pair up differently: PullTheRope
// shares B::PushCars, and JumpUp shares B::PumpUp.
constexpr GameTypeInfo kPushRows[] = {
    {.type = G::PushCars, .championshipCounter = "pushCarsPlayedCount", .setupArray = A::SumoObjects,
     .usesPushCars = true, .hatFitter = 2, .hats = true, .dressed = true, .mapKey = kGameMap,
     .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"), .timeOut = DrawAt("pushCarsGameEnd"),
     .setup = B::PushCars, .hint = true, .namesWithOneHuman = 4},
    {.type = G::PumpUp, .championshipCounter = "pumpUpPlayedCount", .setupArray = A::SumoObjects,
     .usesPushCars = true, .hatFitter = 2, .hats = true, .dressed = true, .mapKey = kGameMap,
     .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"), .referee = R::Totals,
     .totals = {TR::BalloonBurst, "pumpUpGameEnd", F::None, false}, .timeOut = DrawAt("pumpUpGameEnd"),
     .setup = B::PumpUp, .hint = true, .namesWithOneHuman = 4},
    {.type = G::PullTheRope, .championshipCounter = "pullTheRopePlayedCount", .setupArray = A::SumoObjects,
     .usesPushCars = true, .hatFitter = 2, .hats = true, .dressed = true, .mapKey = kGameMap,
     .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"), .timeOut = DrawAt("pullTheRopeGameEnd"),
     .setup = B::PushCars, .hint = true, .namesWithOneHuman = 4},
    {.type = G::JumpUp, .championshipCounter = "jumpUpPlayedCount", .setupArray = A::SumoObjects,
     .usesPushCars = true, .hatFitter = 2, .hats = true, .dressed = true, .mapKey = kGameMap,
     .modelPath = kModel, .bots = kBots, .start = Call("scoreSumo"), .referee = R::LastStanding,
     .standing = {"pumpUpGameEnd", false, true}, .instant = {true, true, "pushCarsGameEnd", true},
     .timeOut = DrawAt("jumpUpGameEnd"), .setup = B::PumpUp, .hint = true, .namesWithOneHuman = 4,
     .botsClickWith = 3},
};
// Four game types share one controller and one over flag, so the controller has to ask for the
// current type wherever the games differ. The balloon hook points at the member `thisBalloon`,
// which keeps the referee's balloon and the one the controller scales the same object.
const bool kPush = RegisterFamily({
    .family = F::Push, .prefix = "Push_", .controller = "PushCarsController", .overFlag = "pushCarsGameOver",
    .aliveFlags = true, .ends = kPushEnds, .hatLead = kCharacterRoot, .rigPath = kHips, .rows = kPushRows,
    .hooks = {.balloon = RefHook(&PushCarsController::thisBalloon)}});

#pragma GCC diagnostic pop

}  // namespace
}  // namespace game
