/*
 * Adds the points of a finished championship match to four stored totals, shows them on the end
 * screen, and then starts the next game or works out the final result. handleCsStatementStatus
 * just starts the coroutine handleCsStatementStatusNum, which does the work; the totals and the
 * count of games live in the preferences, so they carry over from one match to the next. Start has
 * to run first, since it supplies the words for the result and the controller that launches the
 * next game. Scene objects are looked up by name at each use, and a missing one is logged and
 * skipped.
 */
#include "match/championship_in_game_handler.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/player_slots.h"
#include "match/game_controller.h"
#include "core/fx.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChampionshipInGameHandler);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// Takes the player number, counted from 1, not the slot index, counted from 0: n = 2 gives
// "championShip_Player2_CurrentScore".
std::string ScoreKey(int n) { return "championShip_Player" + std::to_string(n) + "_CurrentScore"; }

// Logs the missing object here, so a caller needs no message of its own, just a test for null
// before it carries on with the rest.
engine::GameObject* Need(const std::string& name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log().error("championship scoring: the scene has no active object \"" + name + "\"");
  return o;
}

engine::Label* LabelOf(const std::string& name) {
  engine::GameObject* o = Need(name);
  return o ? o->GetComponent<engine::Label>() : nullptr;
}

// The animator of the end-screen character n ("Player_<n>", its child "SumoGuy").
engine::Animator* CharacterAnimator(int n) {
  engine::GameObject* p = Need("Player_" + std::to_string(n));
  engine::Transform* guy = p ? p->transform()->Find("SumoGuy") : nullptr;
  engine::Animator* a = guy ? guy->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (p && !a) engine::log().error("championship scoring: \"Player_" + std::to_string(n) + "\" has no SumoGuy animator");
  return a;
}

// Does nothing when the character or its animator is missing; CharacterAnimator has logged that
// already.
void SetBool(int n, const char* parameter, bool value) {
  if (engine::Animator* a = CharacterAnimator(n)) a->SetBool(parameter, value);
}

void ShowScore(int n, int total, engine::Color colour) {
  engine::Label* label = LabelOf("cs_Player" + std::to_string(n) + "_Score");
  if (!label) return;
  label->setText(std::to_string(total));
  engine::Transform* t = label->transform();
  // Enlarges the label to five times its present scale and lets the tween below bring it to (1, 1,
  // 1) in 0.15 s, so the new total pops. The end scale is fixed, whatever scale the label had
  // before.
  t->setLocalScale(t->localScale() * 5.0f);
  label->color = colour;
  engine::TweenScale::Begin(label->gameObject(), 0.15f, engine::Vector3::one());
}

// The end screen's labels that are off until used: their objects stand, their labels are switched on.
engine::Label* SwitchOn(const char* name) {
  engine::Label* label = LabelOf(name);
  if (label) label->setEnabled(true);
  return label;
}

constexpr engine::Color kGreenText{0, 1, 0, 1};
constexpr engine::Color kWhiteText{1, 1, 1, 1};

struct Words {
  const char* language;
  const char* wins;
  const char* draw;
};
constexpr Words kWords[] = {
    {"Dutch", "winnen", "Gelijk"},     {"German", "Sieg", "gleich"},      {"Turkish", "Kazandi", "Berabere"},
    {"French", "gagner", "Égalité"},   {"English", "Wins", "Draw"},       {"Spanish", "ganar", "igual"},
    {"Portuguese", "ganhar", "igual"}, {"Russian", "выиграть", "равный"}, {"Italian", "vincere", "pari"},
    {"Chinese", "赢得", "等于"},       {"Korean", "승리", "같은"},        {"Arabic", "يفوز", "مساو"},
};

}  // namespace

void ChampionshipInGameHandler::Start() {
  setChampionshipEndGameTextLanguges();
  GC = GetComponent<GameController>();
}

// The names are compared exactly, and the first matching row ends the search. A language with no
// row leaves _Wins and _Draw as they are, "Wins" and "Draw" by default.
void ChampionshipInGameHandler::setChampionshipEndGameTextLanguges() {
  const std::string& language = engine::app().systemLanguage();
  for (const Words& w : kWords)
    if (language == w.language) {
      _Wins = w.wins;
      _Draw = w.draw;
      return;
    }
}

void ChampionshipInGameHandler::handleCsStatementStatus(std::string Winner, int pCount) {
  StartCoroutine(handleCsStatementStatusNum(std::move(Winner), pCount));
}

engine::Routine ChampionshipInGameHandler::handleCsStatementStatusNum(std::string Winner, int) {
  engine::Preferences& p = Prefs();
  // The number of games left, this one included. With 3 stored the match is scored, 2 is written
  // back and the next game starts; with 1, 0 is written back and the final result follows; with 0
  // nothing is scored.
  int count = p.getInt("championshipMode_GameCount");
  if (count < 1) {
    engine::log().error("championship scoring: \"championshipMode_GameCount\" is " + std::to_string(count) +
                        "; no championship is under way, nothing is scored");
    co_await engine::NextFrame();
    co_return;
  }
  // The winner is named by colour. Slot indices count from 0, but keys, labels and characters from
  // 1, hence the + 1 below. A name that is neither a colour nor kDraw scores nothing, yet still
  // uses up a game, since the count is lowered after all three branches.
  std::optional<int> slot = SlotIndexOfColour(Winner);
  if (slot) {
    int n = *slot + 1;
    // The new total is stored before it is read back for the label, so screen and preferences
    // agree: a stored 7 becomes 12 in both.
    p.setInt(ScoreKey(n), p.getInt(ScoreKey(n)) + 5);
    ShowScore(n, p.getInt(ScoreKey(n)), kGreenText);
    for (int m = 1; m <= 4; ++m) SetBool(m, m == n ? "Victory" : "Defeated", true);
  } else if (Winner == kDraw) {
    for (int n = 1; n <= 4; ++n) {
      p.setInt(ScoreKey(n), p.getInt(ScoreKey(n)) + 2);
      ShowScore(n, p.getInt(ScoreKey(n)), kWhiteText);
      SetBool(n, "Defeated", true);
    }
  } else {
    engine::log().error("championship scoring: \"" + Winner + "\" is no result; nothing is scored");
  }
  p.setInt("championshipMode_GameCount", count - 1);

  // count still holds the value read at the start, so more than 1 means that at least one game
  // remains after this one.
  if (count > 1) {
    co_await engine::WaitForSeconds(0.5);
    if (GameController* gc = GC.get())
      gc->championShipNextGameStartingExecuter();
    else
      engine::log().error("championship scoring: no match controller to start the next game");
    SwitchOn("nextGameStartingText");
    co_await engine::WaitForSeconds(0.5);
    co_await engine::NextFrame();
    co_return;
  }

  // The last game: the final result.
  std::array<int, 4> totals{};
  // Reads the totals with this match's points in them, and takes away the green a win has just
  // given, so that green can mark the shared top of a tie below.
  for (int n = 1; n <= 4; ++n) {
    totals[static_cast<std::size_t>(n - 1)] = p.getInt(ScoreKey(n));
    if (engine::Label* l = LabelOf("cs_Player" + std::to_string(n) + "_Score")) l->color = kWhiteText;
  }
  int champion = -1;
  for (int i = 0; i < 4 && champion < 0; ++i) {
    bool above = true;
    // The <= lets an equal total rule a player out, so champion is set for a strict top alone.
    // {12, 7, 7, 4} gives index 0, which is player 1; {12, 12, 7, 2} leaves champion at -1, a tie.
    for (int j = 0; j < 4; ++j)
      if (j != i && totals[static_cast<std::size_t>(i)] <= totals[static_cast<std::size_t>(j)]) above = false;
    if (above) champion = i;
  }
  std::string text;
  if (champion >= 0) {
    for (int n = 1; n <= 4; ++n) SetBool(n, n == champion + 1 ? "Victory" : "Defeated", true);
    engine::Label* name = LabelOf("cs_Player" + std::to_string(champion + 1) + "_Name");
    // The name is taken from the label on the end screen: a label reading "Blue" gives "Blue
    // Wins", a missing one gives just " Wins".
    text = (name ? name->text() : std::string()) + " " + _Wins;
  } else {
    int top = *std::max_element(totals.begin(), totals.end());
    // All four are set to Defeated first, then those level with top are switched to Victory. With
    // {12, 12, 7, 2} top is 12, so players 1 and 2 get Victory and green scores, and players 3 and
    // 4 stay defeated.
    for (int n = 1; n <= 4; ++n) SetBool(n, "Defeated", true);
    for (int n = 1; n <= 4; ++n)
      if (totals[static_cast<std::size_t>(n - 1)] == top) {
        SetBool(n, "Defeated", false);
        SetBool(n, "Victory", true);
        if (engine::Label* l = LabelOf("cs_Player" + std::to_string(n) + "_Score")) l->color = kGreenText;
      }
    text = _Draw;
  }
  if (engine::Label* label = SwitchOn("lastChampWinner")) label->setText(text);
  // Moved far away instead of deactivated, so the object leaves the view but stays active.
  if (engine::GameObject* title = Need("champonshipText")) title->transform()->setPosition({10000, 10000, 10000});
  if (engine::GameObject* menu = Need("menuButtonEndGame")) {
    engine::TweenPosition* slide = engine::TweenPosition::Begin(menu, 0.9f, {0, -254, 0});
    // With an empty easeCurveIn the tween is left with its own easing.
    if (slide && easeCurveIn.length() > 0) {
      slide->useCurve = true;
      slide->curve = easeCurveIn;
    }
    menu->transform()->setLocalScale({1.32f, 1.32f, 1.32f});
    if (auto* press = menu->GetComponent<engine::PressScale>()) press->setEnabled(false);
  }
  co_await engine::NextFrame();
}

void ChampionshipInGameHandler::Describe(engine::Describer<ChampionshipInGameHandler>& d) {
  d.field("easeCurveIn", &ChampionshipInGameHandler::easeCurveIn)
      .field("GC", &ChampionshipInGameHandler::GC)
      .field("_Wins", &ChampionshipInGameHandler::_Wins)
      .field("_Draw", &ChampionshipInGameHandler::_Draw)
      .method("setChampionshipEndGameTextLanguges", &ChampionshipInGameHandler::setChampionshipEndGameTextLanguges);
}

}  // namespace game
