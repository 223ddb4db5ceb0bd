// MainScript's gold and experience awards: the credit, the sound and the sprite flights.
#include "ballgame/menu/awards.h"

#include "ballgame/ball_sounds.h"
#include "ballgame/main_script.h"
#include "ballgame/ui_steps.h"
#include "ballgame/menu/menu_panels.h"
#include "core/wallet.h"
#include "progression/level.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"

namespace game {

namespace ballgame {

namespace {
// A waypoint: fixed, or drawn in [lo, hi] per axis.
struct Point {
  float x, y;
  float xHi = 0, yHi = 0;
  bool random = false;
};
// The low bounds go into x and y and the high ones into xHi and yHi, so R(-10, 10, 90, 110) is a
// bend with x drawn from -10 to 10 and y from 90 to 110. For a fixed point x and y are the
// position itself and the high fields stay unused.
constexpr Point R(float xLo, float xHi, float yLo, float yHi) { return {xLo, yLo, xHi, yHi, true}; }

// The array's size comes from kFlightShapes, so a new shape needs the constant raised with it.
// Each list holds exactly one random point, which means a path takes two draws from the generator
// whatever its shape.
const std::vector<Point> kShapes[kFlightShapes] = {
    {{0, 0}, R(-10, 10, 90, 110), {180, 290}, {500, 290}},
    {{0, 0}, R(-80, -60, 60, 80), {-60, 210}, {175, 260}, {500, 290}},
    {{0, 0}, R(-110, -90, -10, 10), {-150, 180}, {110, 270}, {500, 290}},
    {{0, 0}, R(-80, -60, -80, -60), {-60, -210}, {175, -260}, {500, 290}},
    {{0, 0}, R(-10, 10, -110, -90), {180, -290}, {500, 290}},
    {{0, 0}, R(60, 80, 60, 80), {500, 290}},
    {{0, 0}, R(90, 110, -10, 10), {500, 290}},
    {{0, 0}, R(60, 80, -80, -60), {320, 0}, {500, 290}},
};
}  // namespace

std::vector<engine::Vector3> FlightPath(int shape, engine::Random& random) {
  // A bad index is logged and replaced rather than refused, so the caller still gets a path to
  // fly. The replacement index must itself stay below kFlightShapes.
  if (shape < 0 || shape >= kFlightShapes) {
    engine::log().error("ball game: no flight shape " + std::to_string(shape) + "; the straight one flies");
    shape = 6;
  }
  std::vector<engine::Vector3> out;
  for (const Point& p : kShapes[shape]) {
    if (!p.random) {
      out.push_back({p.x, p.y, 0});
      continue;
    }
    const float x = random.range(p.x, p.xHi);
    const float y = random.range(p.y, p.yHi);
    out.push_back({x, y, 0});
  }
  return out;
}

namespace {
// One award sprite: a clone of `prefab` under "UI Root" flying for `seconds` along a random shape.
void Fly(MainScript& ms, const engine::Ref<engine::GameObject>& prefab, float seconds, const char* what) {
  // Without a template or a root no sprite appears, but nothing else is lost: the callers deal
  // with the credit before they come here.
  engine::GameObject* original = prefab.get();
  engine::GameObject* root = Named("UI Root");
  if (!original || !root) {
    if (!original) engine::log().error(std::string("ball game: no ") + what + " sprite template; nothing flies");
    return;
  }
  engine::GameObject* sprite = engine::Instantiate(*original, engine::Vector3{0, 0, 0}, engine::Quaternion());
  sprite->SetActive(true);
  sprite->transform()->SetParent(root->transform(), true);
  // The waypoints are local to the root, so the sprite is put at its origin at unit scale after it
  // has been parented.
  sprite->transform()->setLocalPosition({0, 0, 0});
  sprite->transform()->setLocalScale({1, 1, 1});
  engine::TweenAlpha::Begin(sprite, 0.25f, 1.0f);
  // The sprite's life equals the flight time below, so it vanishes as it arrives. Changing one
  // duration without the other would cut the flight short or leave the sprite standing at the end.
  engine::Destroy(sprite, seconds);
  const int shape = ms.random().range(0, kFlightShapes);
  engine::tweens()
      .localPath(sprite->transform(), FlightPath(shape, ms.random()), seconds, engine::PathType::CatmullRom,
                 engine::PathMode::SideView2D, 10)
      .setEase(engine::Ease::InOutSine)
      .setLookAhead(0.01f);
}
}  // namespace

}  // namespace ballgame

void MainScript::GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                         int animasyondakiAltinGorselSayisi) {
  StartCoroutine(CoShowTweenMotion1(AltinMiktari, ilkPozisyon, sonPozisyon, animasyondakiAltinGorselSayisi));
}

engine::Routine MainScript::GoldVerNum(int amount, engine::Vector3 from, engine::Vector3 to, int count) {
  return CoShowTweenMotion1(amount, from, to, count);
}

// Both positions are ignored; the sprites take the fixed flight shapes instead.
engine::Routine MainScript::CoShowTweenMotion1(int coin, engine::Vector3, engine::Vector3,
                                               int animasyondakiAltinGorselSayisi) {
  co_await engine::WaitForSeconds(0.5);
  if (engine::GameObject* o = ballgame::Named("effectSource"))
    if (auto* fx = o->GetComponent<effectController>()) fx->bigwingold();
  // The credit is made once, ahead of the flights, so the sprite count never affects the amount
  // and a count of 0 still pays.
  Wallet::add(coin, "a ball game gold award");
  for (int k = 0; k < animasyondakiAltinGorselSayisi; ++k) {
    co_await engine::WaitForSeconds(0.25);
    ballgame::Fly(*this, coinPrefab1, 1.0f, "coin");
  }
  // The shown total changes only after the last launch: with 4 sprites that is 0.5 + 4 * 0.25 =
  // 1.5 seconds after the start, while the last coin is still in the air.
  ballgame::ShowGold(*this, Wallet::balance());
}

void MainScript::XpVer(float xpMiktari, engine::Vector3 levelPozisyon, int animasyondakiXpGorselSayisi) {
  StartCoroutine(XpNum(xpMiktari, levelPozisyon, animasyondakiXpGorselSayisi));
}

engine::Routine MainScript::XpNum(float xpMiktari, engine::Vector3, int animasyondakiXpGorselSayisi) {
  co_await engine::WaitForSeconds(0.15);
  if (Level* level = l.get()) {
    Level::GrantHooks hooks;
    // Gold earned by levelling up is paid straight into the wallet, without coin flights.
    hooks.payGold = [](int gold) { Wallet::add(gold, "a level-up"); };
    level->StartCoroutine(level->grant(xpMiktari, std::move(hooks)));
  } else {
    engine::log().error("MainScript: no Level on \"PluginDeposu\"; the experience is not credited");
  }
  // Unlike the coins, these sprites all start in the same frame.
  for (int k = 0; k < animasyondakiXpGorselSayisi; ++k) ballgame::Fly(*this, xpPrefab1, 1.5f, "experience");
}

}  // namespace game
