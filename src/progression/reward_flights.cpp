/*
 * Sends icons flying to a target and, for rows that credit, pays the gold. FlyIcons is a
 * coroutine: it takes on the debt, waits, plays the sound, credits the wallet and then launches
 * the icons one by one, each along points from FlightPathPoints. The OwedGold in its frame pays
 * what is still open when the frame is destroyed.
 */
#include "progression/reward_flights.h"

#include <string>
#include <vector>

#include "core/wallet.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"

namespace game {
namespace {

// The amount a gold flight still owes the wallet; credited when the flight ends without paying.
struct OwedGold {
  int amount = 0;
  OwedGold() = default;
  // Not copyable, since a second copy would pay the same amount again when destroyed.
  OwedGold(const OwedGold&) = delete;
  OwedGold& operator=(const OwedGold&) = delete;
  void pay() {
    Wallet::add(amount, "a coin flight");
    // Zeroed so that the destructor finds nothing left to credit.
    amount = 0;
  }
  ~OwedGold() {
    if (amount == 0) return;
    engine::log().info("a coin flight was cut short; its " + std::to_string(amount) + " gold is credited now");
    pay();
  }
};

float R(float a, float b) { return engine::random().range(a, b); }

void Launch(const FlightRow& row, engine::GameObject* icon, engine::Vector3 end) {
  engine::GameObject* root = engine::Find(row.root);
  if (!root) {
    engine::log().error("coin flight: the scene has no active object \"" + std::string(row.root) + "\"");
    return;
  }
  if (!icon) {
    engine::log().error("coin flight: no icon template");
    return;
  }
  engine::GameObject* c = engine::Instantiate(*icon, engine::Vector3::zero(), engine::Quaternion::identity());
  c->transform()->SetParent(root->transform(), false);
  c->SetActive(true);
  engine::TweenAlpha::Begin(c, 0.25f, 1.0f);
  c->transform()->setLocalPosition(engine::Vector3::zero());
  c->transform()->setLocalScale(engine::Vector3::one());
  // The same 1 s as the path below, so the icon goes as it arrives.
  engine::Destroy(c, 1.0f);
  int r = engine::random().range(0, 8);
  engine::tweens()
      .localPath(c->transform(), FlightPathPoints(r, end), 1.0f, engine::PathType::CatmullRom,
                 engine::PathMode::SideView2D, 10)
      .setEase(engine::Ease::InOutSine)
      .setLookAhead(0.01f);
}

}  // namespace

// Only the first point is random. For r = 4 the list is x in -10..10 with y in -110..-90, then
// (180, -290), then the end point.
std::vector<engine::Vector3> FlightPathPoints(int r, engine::Vector3 end) {
  std::vector<engine::Vector3> p;
  auto point = [&](float xa, float xb, float ya, float yb) {
    float x = R(xa, xb);
    float y = R(ya, yb);
    p.push_back({x, y, 0});
  };
  switch (r) {
    case 0: point(-10, 10, 90, 110); p.push_back({180, 290, 0}); break;
    case 1: point(-80, -60, 60, 80); p.push_back({-60, 210, 0}); p.push_back({175, 260, 0}); break;
    case 2: point(-110, -90, -10, 10); p.push_back({-150, 180, 0}); p.push_back({110, 270, 0}); break;
    case 3: point(-80, -60, -80, -60); p.push_back({-60, -210, 0}); p.push_back({175, -260, 0}); break;
    case 4: point(-10, 10, -110, -90); p.push_back({180, -290, 0}); break;
    case 5: point(60, 80, 60, 80); break;
    case 6: point(90, 110, -10, 10); break;
    default: point(60, 80, -80, -60); p.push_back({320, 0, 0}); break;
  }
  p.push_back({end.x, end.y, 0});
  return p;
}

// The row is a reference read again after each wait, so it must outlive the routine, as the
// constexpr rows do. kMatchGoldFlight with three icons credits at 0.25 s and launches at 0.40,
// 0.55 and 0.70 s; a count of zero still credits.
engine::Routine FlyIcons(const FlightRow& row, int amount, engine::Vector3 end, int count,
                         engine::Ref<engine::GameObject> icon, std::function<void()> sound) {
  end = end + row.shift;
  OwedGold owed;
  if (row.credits) owed.amount = amount;
  co_await engine::WaitForSeconds(row.firstWait);
  if (sound) sound();
  if (row.credits) owed.pay();
  for (int k = 0; k < count; ++k) {
    co_await engine::WaitForSeconds(row.iconWait);
    Launch(row, icon.get(), end);
  }
}

}  // namespace game
