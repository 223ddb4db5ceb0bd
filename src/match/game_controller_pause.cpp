// Pause, resume, the back buttons and the players' controls, the rematch with its allowance for a
// single human player, the plain reload, and the delayed closing of panels.
//
// Pausing changes neither the time scale nor any routine: the match, its timer and the bots run on
// behind the pause screen.
#include <string>

#include "core/feedback.h"
#include "core/panels.h"
#include "match/game_controller.h"
#include "platform/collider.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"

namespace game {
namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// Looks the object up by name at the moment of the call and moves it over a fixed 0.4 seconds. A
// missing object is logged and skipped, so the other buttons of the panel still slide.
void Slide(const char* name, engine::Vector3 to, const engine::AnimationCurve& curve) {
  engine::GameObject* o = engine::Find(name);
  if (!o) {
    engine::log().error(std::string("pause panel: the scene has no active object \"") + name + "\"");
    return;
  }
  SlideTo(*o, to, 0.4f, curve);
}

void FadeByName(const char* name, float alpha, float seconds) {
  if (engine::GameObject* o = engine::Find(name))
    engine::TweenAlpha::Begin(o, seconds, alpha);
  else
    engine::log().error(std::string("the scene has no active object \"") + name + "\"");
}

}  // namespace

void GameController::stopFunction() {
  // The panel is activated before any lookup by name: Find reports only active objects, so
  // whatever lies under an inactive panel would be logged as missing.
  if (engine::GameObject* panel = ingamePanel.get())
    panel->SetActive(true);
  else
    engine::log().error("pause: ingamePanel is not set");

  auto grey = [] {
    if (engine::GameObject* b = engine::Find("rematchButton"))
      engine::DisableButtonLook(b);
    else
      engine::log().error("pause: the scene has no active object \"rematchButton\"");
  };
  // Values 1 and 2 grey the rematch button, and partyMode is looked at only when championshipMode
  // is 0. With championshipMode 3 and partyMode 1, for example, only tournamentMode could still
  // grey it.
  int championship = Prefs().getInt("championshipMode");
  if (championship == 1 || championship == 2) grey();
  if (Prefs().getInt("tournamentMode") == 1) grey();
  if (championship == 0 && Prefs().getInt("partyMode") == 1) grey();

  // With the online switch on, the panel is active and the button look is set, but stoppedFlag
  // stays as it was and nothing fades or slides.
  if (Prefs().getInt("isMultiplayer_") != 0) return;
  stoppedFlag = true;
  FadeByName("InGamePanel", 1.0f, 0.4f);
  backButtonOutFunction();
  playerControlButtonsOut();
  // The three targets lie about 100 units apart, at 97, 0 and -100. contiuneFunction sends the
  // same buttons back up to 537, 638 and 740, which keeps their order and spacing.
  Slide("resumeButton", {0.0f, 97.0f, 0.0f}, easeCurveIn);
  Slide("rematchButton", {0.0f, 0.0f, 0.0f}, easeCurveIn);
  Slide("menuButton", {0.0f, -100.0f, 0.0f}, easeCurveIn);
}

void GameController::contiuneFunction() {
  // The panel is switched off by a delayed routine and not here, because its 0.3 second fade and
  // the 0.4 second slides still have to be seen. The routine is started by its name as text, so
  // renaming panelDeaktif means changing this string too.
  StartCoroutine("panelDeaktif", engine::MethodArg(ingamePanel));
  engine::time().setTimeScale(timeScale);
  stoppedFlag = false;
  FadeByName("InGamePanel", 0.0f, 0.3f);
  backButtonInFunction();
  Slide("resumeButton", {0.0f, 537.0f, 0.0f}, easeCurveOut);
  Slide("rematchButton", {0.0f, 638.0f, 0.0f}, easeCurveOut);
  Slide("menuButton", {0.0f, 740.0f, 0.0f}, easeCurveOut);
  playerControlButtonsIn();
}

void GameController::backButtonOutFunction() {
  for (const ObjectRef& r : backButtons) {
    engine::GameObject* b = r.get();
    if (!b) continue;
    engine::TweenAlpha::Begin(b, 0.2f, 0.0f);
    // The fade takes 0.2 seconds and changes only the look, so the collider is switched off at
    // once to stop clicks on a button that is vanishing or already invisible. canClickBack carries
    // the same state for code that asks the controller.
    if (auto* box = b->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
  }
  canClickBack = false;
}

void GameController::backButtonInFunction() {
  for (const ObjectRef& r : backButtons) {
    engine::GameObject* b = r.get();
    if (!b) continue;
    engine::TweenAlpha::Begin(b, 0.2f, 1.0f);
    if (auto* box = b->GetComponent<engine::BoxCollider>()) box->setEnabled(true);
  }
  canClickBack = true;
}

static void PlayerControls(GameController& gc, float alpha) {
  // Element 0 is activated for a fade out as well as for a fade in, since the lookup by name on
  // the next line finds active objects only.
  if (!gc.controlButtons.empty() && gc.controlButtons[0]) gc.controlButtons[0]->SetActive(true);
  FadeByName("playerControlButtons", alpha, 0.1f);
  // Only game types with joysticks fade element 1 on its own; for the others a missing element 1
  // is no error.
  if (InfoOf(gc.currentGameType()).joysticks) {
    if (gc.controlButtons.size() > 1 && gc.controlButtons[1])
      engine::tweens().fade(gc.controlButtons[1].get(), alpha, 0.1f);
    else
      engine::log().error("player controls: controlButtons element 1 is missing");
  }
}

void GameController::playerControlButtonsOut() { PlayerControls(*this, 0.0f); }

void GameController::playerControlButtonsIn() { PlayerControls(*this, 1.0f); }

void GameController::RestartRound() {
  if (playerCount == 1) {
    // A family without an over flag gives null, which counts as a match still running, so its
    // rematch is charged.
    bool* flag = overFlag(InfoOf(currentGameType()).family);
    bool ended = flag && *flag;
    if (!ended) {
      // A rematch before the end of a single-player match costs one of the allowance; with none
      // left the rematch video is offered instead.
      int left = Prefs().getInt("localPlayer_RematchAvailableCount");
      // With 1 left, the count is stored as 0 and the scene reloads; the next early rematch reads
      // 0, opens the video panel and returns without a reload.
      if (left < 1) {
        rematchVideoPanelOpen();
        return;
      }
      Prefs().setInt("localPlayer_RematchAvailableCount", left - 1);
    }
  }
  engine::scenes().reloadActiveScene();
}

// Unlike RestartRound, this neither checks nor spends the rematch allowance, whatever the number
// of players.
void GameController::externalRestartGame() { engine::scenes().reloadActiveScene(); }

engine::Routine GameController::panelDeaktif(ObjectRef g) { return DeactivateAfter(std::move(g)); }

engine::Routine GameController::loadScene() {
  // The main menu in the background, beside the match, shown once it is almost loaded.
  const engine::SceneList::Entry* menu = engine::SceneList::find(0);
  if (!menu) {
    engine::log().error("loading the menu: the scene list has no scene 0");
    co_return;
  }
  auto op = engine::scenes().loadSceneAsync(menu->name, engine::SceneManager::Mode::Additive);
  // Activation is held back before the wait and released only after the end of a frame, so the
  // menu does not appear while a frame is still being worked on. isDone is a second way out of the
  // wait.
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f && !op->isDone()) co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  op->allowSceneActivation = true;
}

// ---- the rematch-video panels ----

void GameController::rematchVideoPanelClose() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, clickSound, 1.0f);
  rematchVideoOpenFlag = false;
  closePanelField(rematchVideoPanel);
}

void GameController::areYouSureWatchVideoOpen_Rematch() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, clickSound, 1.0f);
  // The offer is closed before the confirmation opens, so the two panels are not up together; this
  // call also clears rematchVideoOpenFlag.
  rematchVideoPanelClose();
  areYouSureVideoFlag = true;
  openPanelField(areYouSureWatchAdsPanel_Rematch, "rematch: areYouSureWatchAdsPanel_Rematch");
}

void GameController::areYouSureWatchVideoClose_Rematch() {
  // Declining closes the offer as well as the confirmation, so the player is not led back to the
  // first panel.
  rematchVideoPanelClose();
  if (SoundEffectsOn()) fx::PlayOneShot(s, clickSound, 1.0f);
  areYouSureVideoFlag = false;
  closePanelField(areYouSureWatchAdsPanel_Rematch);
}

}  // namespace game
