/*
 * Takes a figure from waiting to rescued, and finds and dresses such figures for a match. While it
 * waits, a routine that restarts itself switches the hop on and off. rescueThis stops that routine
 * and hides the body; rescuedThis later moves the figure to its release point, shows it and sets
 * runFlag, which Update reads to move it.
 */
#include "minigames/rescue_figure.h"

#include "core/match_port.h"
#include "core/panels.h"
#include "minigames/character_layer.h"
#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(rescueGuyController);

namespace {

engine::WaitState Wait(float seconds) { return engine::WaitForSeconds(seconds); }

}  // namespace

void rescueGuyController::Start() {
  a = GetComponentInChildren<fx::Animator>(true);
  StartCoroutine("jumpAnimator");
}

void rescueGuyController::Update() {
  // One unit per second whatever the frame rate.
  if (runFlag) transform()->setPosition(transform()->position() + transform()->forward() * engine::time().deltaTime());
}

engine::Routine rescueGuyController::jumpAnimator() {
  engine::Random& r = random();
  co_await Wait(r.range(0.5f, 2.5f));
  fx::SetBool(a, "Jump_b", true);
  co_await Wait(r.range(1.0f, 1.5f));
  fx::SetBool(a, "Jump_b", false);
  co_await Wait(r.range(1.5f, 4.0f));
  // Started again by name, so the StopCoroutine in rescueThis can end the cycle at any of its
  // waits.
  StartCoroutine("jumpAnimator");
}

void rescueGuyController::rescueThis() {
  StopCoroutine("jumpAnimator");
  // The routine may have been stopped in mid-hop, between its two flag writes, which would leave
  // the hop on.
  fx::SetBool(a, "Jump_b", false);
  engine::Transform* body = transform()->Find("SC_Character_WeightLifter");
  if (auto* mesh = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr)
    mesh->setEnabled(false);
  character::SetBoxCollider(gameObject(), false);
  canPickable = false;
}

void rescueGuyController::rescuedThis(float z) {
  releasePoint = {kReleaseX, kReleaseY, z};
  transform()->setPosition(releasePoint);
  engine::Transform* body = transform()->Find("SC_Character_WeightLifter");
  // The mesh alone is switched back on; the collider and canPickable stay off, as rescueThis left
  // them.
  if (auto* mesh = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr)
    mesh->setEnabled(true);
  fx::SetFloat(a, "Speed_f", 1.0f);
  runFlag = true;
  engine::log().info("e");
}

namespace rescue {

std::vector<engine::Ref<engine::GameObject>> FindFigures() {
  std::vector<engine::Ref<engine::GameObject>> figures;
  for (engine::GameObject* g : engine::FindGameObjectsWithTag(kTag)) figures.emplace_back(g);
  return figures;
}

bool DressFigures(MatchPort& gm, const std::vector<engine::Ref<engine::GameObject>>& figures) {
  // The dresser is the match's (match/dressing/), called by its method's name.
  engine::Component* dresser = ComponentByTypeName(*gm.gameObject(), "inGameCustomization");
  if (!dresser) return figures.empty();
  for (const engine::Ref<engine::GameObject>& g : figures)
    if (g) dresser->CallMethod("rescueFormChanger", g);
  return true;
}

}  // namespace rescue

}  // namespace game
