// The match reward and its flights: gold to the wallet with flying coins, experience to Level
// with flying icons, the level-up gift, the 3x video payout and the four reward sounds.
#include <string>

#include "core/feedback.h"
#include "match/game_controller.h"
#include "progression/gold_animation.h"
#include "progression/level.h"
#include "progression/reward_flights.h"

namespace game {
namespace {

constexpr int kMatchFlightIcons = 8;

}  // namespace

// The gold bar: the parent of the first gold icon; its local position is where the coins fly.
static std::optional<engine::Vector3> GoldBarPoint(const GameController& gc) {
  engine::GameObject* icon = gc.goldTextObjects.empty() ? nullptr : gc.goldTextObjects.front().get();
  engine::Transform* bar = icon ? icon->transform()->parent() : nullptr;
  if (!bar) {
    engine::log().error("match reward: the first gold icon (goldTextObjects) has no gold bar above it");
    return std::nullopt;
  }
  return bar->localPosition();
}

void GameController::endGameGoldAndXp(int gold, float xp) {
  // The coins fly to the gold bar (without one they fly to the root's centre: the gold is paid all
  // the same).
  engine::Vector3 a = GoldBarPoint(*this).value_or(engine::Vector3::zero());
  StartCoroutine(CoShowTweenMotion1(gold, a, a, kMatchFlightIcons, 0));
  if (Level* level = GetComponent<Level>())
    level->xpHandlerInGame(xp);
  else
    logOnce("level", "match reward: \"_Scene\" has no Level; the experience is not granted");
  engine::Vector3 b;
  if (engine::GameObject* bar = xpTextObject.get())
    b = bar->transform()->localPosition();
  else
    logOnce("level bar", "match reward: no level bar \"levelbar_Top\"; the experience icons fly to the centre");
  StartCoroutine(CoShowTweenMotion3(xp, b, b, kMatchFlightIcons, 0));
}

void GameController::GoldVerExternal(int AltinMiktari) {
  engine::Vector3 a = GoldBarPoint(*this).value_or(engine::Vector3::zero());
  StartCoroutine(CoShowTweenMotion1(AltinMiktari, a, a, kMatchFlightIcons, 0));
}

void GameController::GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                             int animasyondakiAltinGorselSayisi, int effectType) {
  StartCoroutine(CoShowTweenMotion1(AltinMiktari, ilkPozisyon, sonPozisyon, animasyondakiAltinGorselSayisi, effectType));
}

void GameController::XpVer(float XpMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                           int animasyondakiXpGorselSayisi, int effectType) {
  StartCoroutine(CoShowTweenMotion3(XpMiktari, ilkPozisyon, sonPozisyon, animasyondakiXpGorselSayisi, effectType));
}

// The sound of an effect code: 0 the big win, 3 the 3x big win, any other none.
static std::function<void()> EffectSound(GameController& gc, int effectType) {
  engine::Ref<GameController> self(&gc);
  if (effectType == 0)
    return [self] {
      if (self) self->PlayGoldBigWin();
    };
  if (effectType == 3)
    return [self] {
      if (self) self->PlayGoldBigWin_3x();
    };
  return {};
}

engine::Routine GameController::CoShowTweenMotion1(int coin, engine::Vector3, engine::Vector3 sonPozisyon,
                                                   int animasyondakiAltinGorselSayisi, int effectType) {
  return FlyIcons(kMatchGoldFlight, coin, sonPozisyon, animasyondakiAltinGorselSayisi, coinPrefab1,
                  EffectSound(*this, effectType));
}

engine::Routine GameController::CoShowTweenMotion2(int, engine::Vector3, engine::Vector3 sonPozisyon,
                                                   int animasyondakiAltinGorselSayisi, int effectType) {
  return FlyIcons(kMatchDecorativeFlight, 0, sonPozisyon, animasyondakiAltinGorselSayisi, coinPrefab1,
                  EffectSound(*this, effectType));
}

engine::Routine GameController::CoShowTweenMotion3(float, engine::Vector3, engine::Vector3 sonPozisyon,
                                                   int animasyondakiXpGorselSayisi, int effectType) {
  return FlyIcons(kMatchExperienceFlight, 0, sonPozisyon, animasyondakiXpGorselSayisi, xpPrefab1,
                  EffectSound(*this, effectType));
}

void GameController::goldBarLabelsUpdate() {
  for (const auto& o : goldTextObjects)
    if (auto* g = o ? o->GetComponent<GoldAnimation>() : nullptr) g->GoldTextUpdate();
}

void GameController::PlayGoldBigWin() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, bigWinGoldSound, 1.0f);
}

void GameController::PlayGoldBigWin_3x() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, bigWinGoldSound2, 1.0f);
}

void GameController::levelBonusSoundInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), levelBonusSound, 0.25f);
}

void GameController::levelUpSoundInstant() {
  if (SoundEffectsOn()) fx::PlayOneShot(GetComponent<fx::AudioSource>(), levelUpSound, 0.25f);
}

void GameController::watchVideo3xGainGold() {
  engine::Vector3 a = GoldBarPoint(*this).value_or(engine::Vector3::zero());
  StartCoroutine(CoShowTweenMotion1(50, a, a, 18, 3));
}

}  // namespace game
