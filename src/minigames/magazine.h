// The magazine: the bullets or charges a player spends and reloads one at a time, five at the most,
// with one icon each. Shared by the players who shoot (Tanks, WarShips, Combat) and by Reflex, whose
// strike charges spend alike. A member keeps `currentAmmoCount`, `tankAmmoReloadSpeed` and
// optionally `ammoUIs` (its icons) under those names, is alive by its ShapeTraits, and returns
// ReloadTurn from its routine "tankAmmoReload".
#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

#include "minigames/player_shape.h"
#include "platform/engine.h"

namespace game::magazine {

inline constexpr int kSize = 5;
inline constexpr std::string_view kReloadRoutine = "tankAmmoReload";

// Shows or hides magazine icon `i` (0..4); an icon missing from the scene is skipped.
// (Nothing for a class without icons: Reflex's charges have none.)
template <class C>
void ShowIcon(C& c, int i, bool on) {
  if constexpr (requires { c.ammoUIs; }) {
    if (i < 0 || static_cast<std::size_t>(i) >= c.ammoUIs.size()) return;
    if (engine::GameObject* icon = c.ammoUIs[static_cast<std::size_t>(i)].get()) icon->SetActive(on);
  } else {
    (void)c, (void)i, (void)on;
  }
}

// Spending a bullet (`updateAmmoUI`): one bullet less, its icon hidden, the reload restarted.
// The magazine serves any member with `currentAmmoCount` and `tankAmmoReloadSpeed`, alive by its
// ShapeTraits (Reflex's strike charges too).
template <class C>
void Spend(C& c) {
  if (!shape::Alive(c)) return;
  const int count = c.currentAmmoCount;
  if (count < 1 || count > kSize) return;
  c.currentAmmoCount = count - 1;
  ShowIcon(c, count - 1, false);
  if (count != kSize) c.StopCoroutine(kReloadRoutine);
  c.StartCoroutine(kReloadRoutine);
}

// One turn of the reload routine "tankAmmoReload" (return it from the member's routine method).
template <class C>
engine::Routine ReloadTurn(C& c) {
  if (!shape::Alive(c)) co_return;
  if (c.currentAmmoCount == kSize) co_await engine::NextFrame();
  const float wait = c.tankAmmoReloadSpeed;
  co_await engine::WaitForSeconds(std::isfinite(wait) && wait > 0 ? wait : 0.0f);
  const int count = c.currentAmmoCount;
  if (count >= 0 && count < kSize) {
    c.currentAmmoCount = count + 1;
    ShowIcon(c, count, true);  // a dead player gets this one bullet back too
  }
  if (c.currentAmmoCount >= 1 && c.currentAmmoCount < kSize && shape::Alive(c)) c.StartCoroutine(kReloadRoutine);
  co_await engine::NextFrame();
}

}  // namespace game::magazine
