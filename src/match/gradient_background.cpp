/*
 * Keeps one current colour pair, `startColor` and `endColor`, and paints it into a small texture
 * shown on a raw image. The switching methods go through `SetColor`, which stores the pair and
 * calls `draw`, while `OverrideColor` moves the stored pair itself before drawing. `Awake` has to
 * create the texture first, since `draw` does nothing without it. `Update` then repaints the
 * stored pair, so a colour field changed from elsewhere shows at the next update.
 */
#include "match/gradient_background.h"

#include <string>

#include "platform/input.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GradientBackground);

namespace {

constexpr int kRows = 9;

// Snaps to the target once within 0.01, so a fade lands on it exactly instead of swinging around
// it: from 0.5 towards 0.515 it gives 0.51, then 0.515.
float Step(float c, float t) {
  if (c - t > 0.01f) return c - 0.01f;
  if (c - t < -0.01f) return c + 0.01f;
  return t;
}

// Alpha stays that of `c`, so a fade can end equal to its target only if both alphas already
// match.
engine::Color StepRgb(engine::Color c, engine::Color to) {
  return {Step(c.r, to.r), Step(c.g, to.g), Step(c.b, to.b), c.a};
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// An opaque colour of random hue, saturation and value.
engine::Color RandomOpaque() {
  float h = engine::random().value() * 6.0f, s = engine::random().value(), v = engine::random().value();
  // The remainder folds a hue of exactly 6 back to sector 0, the same red as hue 0. With h = 1.5
  // and s = v = 1, sector 1 and f = 0.5 give (0.5, 1, 0).
  int sector = static_cast<int>(h) % 6;
  float f = h - static_cast<float>(static_cast<int>(h));
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace

bool GradientBackground::SameColour(engine::Color a, engine::Color b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

void GradientBackground::Awake() {
  if (engine::RawImage* image = backgroundImage.get()) image->color = engine::Color::white();
  backgroundTexture = std::make_shared<engine::Texture2D>(1, kRows, "gradient");
  backgroundTexture->wrapMode = engine::TextureWrap::Clamp;
  backgroundTexture->filterMode = engine::TextureFilter::Bilinear;
  if (initOnAwake) SetColor(startColor, endColor);
}

void GradientBackground::Update() {
  if (engine::input().getKeyDown(engine::Key::U)) SetColor(RandomOpaque(), RandomOpaque());
  SetColor(startColor, endColor);
}

void GradientBackground::draw() {
  if (!backgroundTexture) return;
  backgroundTexture->SetPixel(0, 0, startColor);
  // The divisor is `kRows - 1` and must change with it; row 4 gets the even mix, 4 / 8 = 0.5.
  for (int y = 1; y < kRows - 1; ++y) backgroundTexture->SetPixel(0, y, Lerp(startColor, endColor, y / 8.0f));
  backgroundTexture->SetPixel(0, kRows - 1, endColor);
  backgroundTexture->Apply();
  if (engine::RawImage* image = backgroundImage.get()) image->setTexture(backgroundTexture);
}

void GradientBackground::SetColor(engine::Color color1, engine::Color color2) {
  startColor = color1;
  endColor = color2;
  draw();
}

void GradientBackground::setColorRand() {
  if (startColors.empty() || endColors.size() < startColors.size()) {
    engine::log().error("GradientBackground: " + std::to_string(startColors.size()) + " start and " +
                        std::to_string(endColors.size()) + " end colours; no random pair");
    return;
  }
  // One index serves both lists, so colours stay paired by position; surplus end colours are never
  // picked.
  int i = engine::random().range(0, static_cast<int>(startColors.size()));
  SetColor(startColors[static_cast<std::size_t>(i)], endColors[static_cast<std::size_t>(i)]);
}

void GradientBackground::setColorPos() { SetColor(winColor1, winColor2); }

void GradientBackground::setColorNeg() { SetColor(failColor1, failColor2); }

bool GradientBackground::OverrideColor(engine::Color color1, engine::Color color2) {
  // Equality is tested before stepping, so the call that reaches the targets still returns false
  // and the next one returns true.
  if (SameColour(startColor, color1) && SameColour(endColor, color2)) return true;
  startColor = StepRgb(startColor, color1);
  endColor = StepRgb(endColor, color2);
  draw();
  return false;
}

// Leaves the component untouched: the caller passes `result` back as `from` on the next call.
// Unlike `OverrideColor`, it returns true on the very step that arrives.
bool GradientBackground::TransitionFromTo(engine::Color from, engine::Color to, engine::Color& result) {
  result = StepRgb(from, to);
  return SameColour(result, to);
}

engine::Routine GradientBackground::tutNum() {
  co_await engine::WaitForSeconds(tutTime);
  if (engine::GameObject* hand = HandComponentHor.get()) hand->transform()->Rotate({0, 0, -90});
  co_await engine::WaitForSeconds(tutTime);
  // Undoes the first turn, so the hand's rotation doesn't build up over the cycles. The reference
  // is fetched again because the hand may have gone during the wait.
  if (engine::GameObject* hand = HandComponentHor.get()) hand->transform()->Rotate({0, 0, 90});
  StartCoroutine("tutNum");
}

// `tutNum` restarts itself by its name, so the string registered here must match the one it
// passes.
void GradientBackground::Describe(engine::Describer<GradientBackground>& d) {
  d.field("backgroundImage", &GradientBackground::backgroundImage)
      .field("startColor", &GradientBackground::startColor)
      .field("endColor", &GradientBackground::endColor)
      .field("winColor1", &GradientBackground::winColor1)
      .field("winColor2", &GradientBackground::winColor2)
      .field("failColor1", &GradientBackground::failColor1)
      .field("failColor2", &GradientBackground::failColor2)
      .field("startColors", &GradientBackground::startColors)
      .field("endColors", &GradientBackground::endColors)
      .field("initOnAwake", &GradientBackground::initOnAwake)
      .field("HandComponentHor", &GradientBackground::HandComponentHor)
      .field("tutTime", &GradientBackground::tutTime)
      .method("setColorRand", &GradientBackground::setColorRand)
      .method("setColorPos", &GradientBackground::setColorPos)
      .method("setColorNeg", &GradientBackground::setColorNeg)
      .method("tutNum", &GradientBackground::tutNum);
}

}  // namespace game
