// GradientBackground: a vertical two-colour gradient on a raw image, from `startColor` at the bottom
// to `endColor` at the top, in a texture 1 pixel wide and 9 high that is redrawn every frame. The
// scene's controls switch it to a random pair of its lists, to the win pair or the fail pair, or
// fade it a small step at a time towards a target pair. The key U draws two random colours.
// "tutNum" rocks a tutorial hand by 90 degrees every `tutTime` seconds.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_texture.h"

namespace game {

class GradientBackground : public engine::Component {
  ENGINE_COMPONENT(GradientBackground)
 public:
  engine::Ref<engine::RawImage> backgroundImage;
  engine::Color startColor = engine::Color::white();
  engine::Color endColor = engine::Color::white();
  engine::Color winColor1 = engine::Color::white(), winColor2 = engine::Color::white();
  engine::Color failColor1 = engine::Color::white(), failColor2 = engine::Color::white();
  std::vector<engine::Color> startColors, endColors;
  bool initOnAwake = true;
  std::shared_ptr<engine::Texture2D> backgroundTexture;
  engine::Ref<engine::GameObject> HandComponentHor;
  float tutTime = 3.0f;

  void Awake() override;
  void Update() override;

  void SetColor(engine::Color color1, engine::Color color2);
  void setColorRand();
  void setColorPos();
  void setColorNeg();
  // One step towards the targets; true (drawing nothing) once the colours equal them.
  bool OverrideColor(engine::Color color1, engine::Color color2);
  static bool TransitionFromTo(engine::Color from, engine::Color to, engine::Color& result);
  engine::Routine tutNum();

  // The engine's colour equality: the squared distance of the four components below 1e-10.
  static bool SameColour(engine::Color a, engine::Color b);

  static void Describe(engine::Describer<GradientBackground>& d);

 private:
  void draw();
};

}  // namespace game
