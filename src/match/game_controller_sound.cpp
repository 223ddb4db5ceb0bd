// Sounds and camera shakes, and the per-player indicators (tutorial arrows and ticks, fail
// marks) that the per-player controllers switch with their colour.
#include <string>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "match/game_controller.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

constexpr float kSoundGap = 0.1f;  // scaled seconds between two ball or click sounds

float Now() { return static_cast<float>(engine::time().time()); }

}  // namespace

// ---- sounds ----

void GameController::playBallHitSound() {
  if (!SoundEffectsOn() || Now() - lastBallHit < kSoundGap) return;
  fx::PlayOneShot(s, ballHitSound, 1.0f);
  lastBallHit = Now();
}

void GameController::playBallHitCollideSound() {
  if (!SoundEffectsOn() || Now() - lastBallHitCollide < kSoundGap) return;
  fx::PlayOneShot(s, ballHitCollideSound, 1.0f);
  lastBallHitCollide = Now();
}

void GameController::playEndGame() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, endGameSound, 1.0f);
}

void GameController::playEndGameBasketball() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, endGameSoundBasketball, 1.0f);
}

void GameController::playGameClick() {
  // Only the human of a one-player match clicks.
  if (!SoundEffectsOn() || Now() - lastPlayerClick < kSoundGap || !isAI) return;
  fx::PlayOneShot(s, gameClickSound, 0.4f);
  lastPlayerClick = Now();
}

void GameController::gameClick(const std::string& Color, int entry) {
  if (!SoundEffectsOn() || Now() - lastPlayerClick < kSoundGap) return;
  // With two or more humans every tap clicks; with one, only the human's, and the bots' too in the
  // one game where they tap like players.
  const bool botsClick = InfoOf(currentGameType()).botsClickWith == entry;
  bool sounds = !isAI || (botsClick && Color != kBlue) || Color == kBlue;
  if (!sounds) return;
  fx::PlayOneShot(s, gameClickSound, 0.4f);
  lastPlayerClick = Now();
}

void GameController::playGameClick2(std::string Color) { gameClick(Color, 2); }

void GameController::playGameClick3(std::string Color) { gameClick(Color, 3); }

void GameController::ShakeCam() {
  if (engine::GameObject* cam = MainCam.get())
    engine::tweens().shakePosition(cam->transform(), 1.35f, {1.0f, 1.0f, 1.0f}, 12, 10.0f, false);
  else
    logOnce("shake", "camera shake: MainCam is not set");
}

void GameController::ShakeCamDirek() {
  if (engine::GameObject* cam = MainCam.get())
    engine::tweens().shakePosition(cam->transform(), 0.2f, {0.5f, 0.5f, 0.5f}, 6, 10.0f, false);
  else
    logOnce("shake", "camera shake: MainCam is not set");
}

// ---- per-player indicators ----

namespace {

engine::GameObject* Element(const GameController::ObjectList& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace

void GameController::clickTutorialDone(std::string playerColor) {
  auto slot = SlotIndexOfColour(playerColor);
  if (!slot) return;
  if (auto* arrow = Element(tutorialArrowIcons, *slot)) arrow->SetActive(false);
  if (auto* tick = Element(tutorialTickIcons, *slot)) tick->SetActive(true);
}

void GameController::clickTutorialDead(std::string playerColor) {
  auto slot = SlotIndexOfColour(playerColor);
  if (!slot) return;
  if (auto* arrow = Element(tutorialArrowIcons, *slot)) arrow->SetActive(false);
  if (auto* tick = Element(tutorialTickIcons, *slot)) tick->SetActive(false);
}

void GameController::setFailIndicator(const std::string& playerColor, bool on) {
  auto slot = SlotIndexOfColour(playerColor);
  if (!slot) return;
  engine::GameObject* mark = Element(failIndicators, *slot);
  engine::GameObject* text = Element(failIndicators, *slot + 4);
  if (!mark || !text) {
    logOnce("fail " + std::to_string(*slot), "fail indicators: the elements of " + playerColor + " are missing");
    return;
  }
  if (auto* sprite = mark->GetComponent<engine::Sprite>()) sprite->setEnabled(on);
  if (auto* label = text->GetComponent<engine::Label>()) label->setEnabled(on);
  // Shown: it fades out at once; hidden: it is opaque again for the next time.
  const float seconds = on ? 0.65f : 0.05f;
  const float alpha = on ? 0.0f : 1.0f;
  engine::TweenAlpha::Begin(mark, seconds, alpha);
  engine::TweenAlpha::Begin(text, seconds, alpha);
}

void GameController::failIndicatorPlayer(std::string playerColor) { setFailIndicator(playerColor, true); }

void GameController::resetFailIndicatorPlayer(std::string playerColor) { setFailIndicator(playerColor, false); }

}  // namespace game
