// The match timer: one tick per real second at the match time scale, the beeps and colours of the
// last five seconds, the time-up banner, the stop, and the decision when the time runs out.
#include <cstdio>
#include <string>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/referee_rules.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

// The bar colours are stored as Vector4 while labels take an engine::Color; x, y, z and w are
// passed in the same order, unscaled.
engine::Color ToColor(const engine::Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// The time-up banner's text in the device's language; nullptr keeps the clock's text.
const char* BannerText(std::string_view language) {
  struct Row {
    std::string_view language;
    const char* text;
  };
  // Some texts are split into two adjacent literals because a hex escape takes in every hex digit
  // after it. Without the split, the C of "COUL" and the E of "EL" would be read as part of the
  // escape before them.
  static constexpr Row kRows[] = {
      {"Dutch", "DE TIJD IS OP!"},
      {"German", "ZEIT IST UM!"},
      {"Turkish", "SURE DOLDU!"},
      {"French",
       "LE TEMPS EST \xC3\x89"
       "COUL\xC3\x89!"},
      {"English", "TIME IS UP!"},
      {"Spanish",
       "\xC2\xA1"
       "EL TIEMPO HA TERMINADO!"},
      {"Portuguese", "O TEMPO ACABOU!"},
      {"Russian", "\xD0\x92\xD0\xA0\xD0\x95\xD0\x9C\xD0\xAF \xD0\x92\xD0\xAB\xD0\xA8\xD0\x9B\xD0\x9E!"},
      {"Italian", "IL TEMPO \xC3\x88 SCADUTO!"},
      {"Chinese", "\xE6\x97\xB6\xE9\x97\xB4\xE5\x88\xB0\xE4\xBA\x86\xEF\xBC\x81"},
      {"Korean", "\xEC\x8B\x9C\xEA\xB0\x84\xEC\x9D\xB4 \xEB\x8B\xA4\xEB\x90\x98\xEC\x97\x88\xEB\x8B\xA4!"},
      {"Arabic", "\xD8\xA7\xD9\x86\xD8\xAA\xD9\x87\xD9\x89 \xD8\xA7\xD9\x84\xD9\x88\xD9\x82\xD8\xAA!"},
  };
  // The match is exact and case-sensitive. The returned pointer refers to a string literal, so it
  // outlives the call.
  for (const Row& r : kRows)
    if (r.language == language) return r.text;
  return nullptr;
}

}  // namespace

// "MM:SS" with at least two digits of minutes; a negative time shows 00:00.
static std::string ClockText(int seconds) {
  // Worked values: 125 gives "02:05", -3 gives "00:00", and 6000 gives "100:00", since the minutes
  // grow beyond two digits and never roll over into hours.
  if (seconds < 0) seconds = 0;
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

engine::Routine GameController::gameTimeNumerator() {
  co_await engine::WaitForSeconds(1.4);
  // The count drops before it is shown, so the label has the time left after the wait. With
  // gameTime at 1, this tick shows 00:00 and goes straight on to the decision.
  --gameTime;
  if (engine::GameObject* clock = gameTimeObject.get())
    if (auto* label = clock->GetComponent<engine::Label>()) label->setText(ClockText(gameTime));
  if (gameTime >= 1) {
    // Each run of the routine handles one tick and starts its successor by name.
    // turnOffGameTimerCounter stops the chain by that same name, so the two strings must stay
    // equal.
    StartCoroutine("gameTimeNumerator");
    if (gameTime <= 5) updateLeftTimeColor();
    co_return;
  }
  timeOutDecision();
}

void GameController::updateLeftTimeColor() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, startTimerCd, 0.7f);
  if (gameTime < 0 || gameTime > 5) return;
  // Indexed by the seconds left, so the colours run backwards: 5 picks colorInfoBars_1, 4 picks
  // colorInfoBars_2, and 1 picks colorInfoBars_5. Entry 0 repeats colorInfoBars_5, which keeps the
  // index valid at zero.
  const engine::Vector4* bars[] = {&colorInfoBars_5, &colorInfoBars_5, &colorInfoBars_4,
                                   &colorInfoBars_3, &colorInfoBars_2, &colorInfoBars_1};
  if (engine::GameObject* clock = gameTimeObject.get())
    if (auto* label = clock->GetComponent<engine::Label>()) label->setColor(ToColor(*bars[gameTime]));
}

void GameController::timerFadeOutFunc() {
  engine::GameObject* clock = gameTimeObject.get();
  if (!clock) return;  // a scene without a clock shows no banner
  // The banner is a copy of the clock, which brings its label and its "Sprite" child along. The
  // copy is taken before the clock is hidden.
  engine::GameObject* banner =
      engine::Instantiate(*clock, clock->transform()->position(), engine::Quaternion::identity(), nullptr);
  clock->SetActive(false);
  if (!banner) return;
  auto* label = banner->GetComponent<engine::Label>();
  if (label) {
    if (const char* text = BannerText(engine::app().systemLanguage())) label->setText(text);
    label->setColor(engine::Color::white());
  }
  if (engine::Transform* plate = banner->transform()->Find("Sprite"))
    if (auto* sprite = plate->gameObject()->GetComponent<engine::Sprite>()) sprite->setColor({1.0f, 1.0f, 1.0f, 0.5f});
  banner->transform()->SetParent(clock->transform()->parent(), true);
  banner->transform()->setLocalScale({1.5f, 1.5f, 1.5f});
  engine::tweens().scale(banner->transform(), {0.75f, 0.75f, 0.75f}, 1.5f);
  // The x is read after the banner has joined the clock's parent, so it is in the same local space
  // as the target. Only the height changes visibly, down to -600, while the shorter scale tween
  // runs alongside.
  engine::TweenPosition::Begin(banner, 12.0f, {banner->transform()->localPosition().x, -600.0f, 0.0f});
}

void GameController::turnOffGameTimerCounter() {
  StopCoroutine("gameTimeNumerator");
  if (engine::GameObject* clock = gameTimeObject.get()) clock->SetActive(false);
}

void GameController::timeOutDecision() {
  const GameType type = GameTypeFromName(keys::kGameType.view());
  if (matchEnded_) {
    // Another path ended this match and left the timer running: the time-out decides nothing.
    engine::log().info("time is up after the end of the match; nothing more is decided");
    return;
  }

  const TimeOut& d = InfoOf(type).timeOut;
  if (d.rule == TimeOutRule::None) return;  // no time-out rule: the clock stops at 00:00 and the match goes on
  const rules::Scores scores = d.scores != Family::None ? this->scores(d.scores) : rules::Scores{};

  if (d.banner) timerFadeOutFunc();

  // Stays empty when a rule cannot decide, which is different from a draw: kDraw is a real result
  // and ends the match, an empty one only logs an error.
  std::optional<std::string_view> winner;
  switch (d.rule) {
    case TimeOutRule::None: break;
    case TimeOutRule::Draw: winner = kDraw; break;
    case TimeOutRule::TwoTeams:
      // Reads the soccer family directly, because the rows with this rule name no score set; slots
      // 0 and 1 hold the two teams' scores.
      winner = rules::TwoTeams(this->scores(Family::Soccer)[0], this->scores(Family::Soccer)[1], playerCount);
      break;
    case TimeOutRule::HighestScore: winner = rules::HighestScore(scores, playerCount); break;
    case TimeOutRule::LastAlive: {
      // With no slots in play, or no alive flags for the family, the winner stays empty and the
      // match is not ended here.
      if (SlotsInPlay(playerCount) == 0) break;
      Family family = InfoOf(type).family;
      auto flags = aliveFlags(family, SlotsInPlay(playerCount), "time-out");
      if (!flags) break;
      winner = rules::LastAliveOrDraw(*flags, playerCount);
      break;
    }
  }
  if (!winner) {
    engine::log().error("time is up: no result for " + std::string(GameTypeName(type)) + " with " +
                        std::to_string(playerCount) + " players");
    return;
  }
  endByName(d.end, *winner);
}

}  // namespace game
