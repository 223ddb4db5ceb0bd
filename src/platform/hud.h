// Floating HUD texts over world objects.
//
//   HudRoot        marks the UI object under which floating texts live; it registers itself
//                  when its object is created (the last one created is the current root) and
//                  leaves when destroyed.
//   KeepTextsApart beside a HudRoot: the floating texts directly under its object do not cover
//                  one another. Each frame, once they have followed their targets, they are
//                  taken from the lowest on the screen up, and one whose shown lines would
//                  overlap those of a text taken before it is moved up until it clears them.
//                  With a `ceiling` (a height in its object's space), no text's lines reach
//                  above it: a text is moved down under it first, and where the stack moved up
//                  would pass it, the texts are taken from the highest down instead, each moved
//                  down below those taken before it. With a `spread`, each text's lines are
//                  taken that share larger about their centre (room for a text measured by
//                  estimate, which may print larger).
//   FloatingText   a stack of coloured text lines. Add(text, colour, stay) adds a line that stays
//                  `stay` real seconds (the time scale does not matter), then leaves by the
//                  offset and alpha curves (curve time 0 = the moment it starts leaving) and is
//                  removed once past the end of both; the scale curve (curve time 0 = the moment
//                  it was added) pops it in. The lines are stacked by the
//                  moment they leave (added + stay): the one that leaves last sits lowest, every
//                  other line above the lines that leave after it. Each line is a child object
//                  with a Label.
//   FollowTarget   keeps its object over a world object each frame: at the target's screen
//                  position seen by the game camera, mapped into the UI root; it hides its
//                  object's children while the target is out of view and destroys its object
//                  when the target is destroyed. It keeps the camera's mapping between frames
//                  (CameraView) and takes it again whenever the camera, its transform, its
//                  projection or viewport, or the screen changed.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/curve.h"
#include "platform/tween.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"

namespace engine {

class HudRoot final : public Component {
  ENGINE_COMPONENT(HudRoot)
 public:
  // The current HUD root, or nullptr.
  static HudRoot* current();
  void Awake() override;
  void OnDestroy() override;
};

class KeepTextsApart final : public Component {
  ENGINE_COMPONENT(KeepTextsApart)
 public:
  float gap = 4.0f;  // UI units kept between two texts moved apart
  float ceiling = std::numeric_limits<float>::infinity();  // no text above it (infinity: no limit)
  float spread = 0.0f;  // the share by which each text's box is taken larger on each axis

  void LateUpdate() override;
  // Late in the frame: after every FollowTarget has placed its text.
  static void Describe(Describer<KeepTextsApart>& d) {
    d.field("gap", &KeepTextsApart::gap)
        .field("ceiling", &KeepTextsApart::ceiling)
        .field("spread", &KeepTextsApart::spread)
        .order(1000);
  }
};

// The registry of HUD roots of the running engine.
class Hud final : public Service {
 public:
  explicit Hud(Engine&) {}
  HudRoot* root() const;
  void enroll(HudRoot& r);
  void withdraw(HudRoot& r);

 private:
  std::vector<ObjectId> roots_;  // in order of creation; the last live one is current
};

Hud& hud();

class FloatingText final : public Component {
  ENGINE_COMPONENT(FloatingText)
 public:
  int fontSize = 30;
  float lineSpacing = 0.0f;      // extra space between stacked lines
  AnimationCurve offsetCurve;    // upward offset while leaving
  AnimationCurve alphaCurve;     // alpha while leaving
  AnimationCurve scaleCurve;     // scale while leaving
  LabelEffect effect = LabelEffect::None;  // drawn behind each line's text (see Label)
  Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};

  FloatingText();

  // Adds a line; a stay that is not a number or below 0 counts as 0 (logged).
  void Add(std::string_view text, Color color, float stay);
  struct Line {
    std::string text;
    Color color;
    double added = 0;  // real time
    float stay = 0;
    Ref<Label> label;
    double leaves() const { return added + stay; }
  };
  // Lines from the lowest to the highest.
  std::vector<const Line*> stacked() const;
  std::size_t lineCount() const { return lines_.size(); }
  void Update() override;
  void OnDestroy() override;

  static void Describe(Describer<FloatingText>& d) {
    d.field("fontSize", &FloatingText::fontSize)
        .field("lineSpacing", &FloatingText::lineSpacing)
        .field("offsetCurve", &FloatingText::offsetCurve)
        .field("alphaCurve", &FloatingText::alphaCurve)
        .field("scaleCurve", &FloatingText::scaleCurve)
        .field("effect", &FloatingText::effect)
        .field("effectColor", &FloatingText::effectColor);
  }

 private:
  float leavingEnd() const;  // time after the start of leaving at which a line is gone
  void layout();
  std::vector<Line> lines_;
  // Indices into lines_, lowest first; worked out again only when lines come or go.
  mutable std::vector<std::size_t> order_;
  mutable bool orderStale_ = true;
  void sortLines() const;
};

class FollowTarget final : public Component {
  ENGINE_COMPONENT(FollowTarget)
 public:
  Ref<Transform> target;
  Ref<Camera> gameCamera;  // none: the main camera
  bool hideWhenOffView = true;

  bool targetVisible() const { return visible_; }
  void LateUpdate() override;
  // Places the object now (also run every frame after the updates).
  void place();

  static void Describe(Describer<FollowTarget>& d) {
    d.field("target", &FollowTarget::target).field("gameCamera", &FollowTarget::gameCamera).field("hideWhenOffView", &FollowTarget::hideWhenOffView);
  }

 private:
  bool visible_ = true;
  UiRootCache root_;
  CameraView view_;
};

}  // namespace engine
