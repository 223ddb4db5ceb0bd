// GoldAnimation: a gold counter of the in-match gold bar. Each gold text object carries one; the
// label that shows the wallet is its sibling named "goldLabel" (a child of the same parent) and
// shows the integer preference "currentGold_" in plain decimal digits.
//
// The match controller calls GoldTextRegularUpdate every frame, so the counters follow the wallet
// within a frame and pop when it changes.
#pragma once

#include "platform/engine.h"

namespace engine {
class Label;
}

namespace game {

class GoldAnimation final : public engine::Component {
  ENGINE_COMPONENT(GoldAnimation)
 public:
  engine::Ref<engine::Label> goldLabel;  // the label last found and written
  bool onlyAnim = false;                 // the plain refresh leaves the label alone

  // The plain refresh: unless `onlyAnim`, the label shows the wallet.
  void GoldTextUpdate();
  // The watching refresh: when the label's text differs from the wallet it grows to scale 4 and
  // shrinks back to 1 in 0.15 s (widget tween, real time); then it shows the wallet.
  void GoldTextRegularUpdate();

  void Start() override { GoldTextUpdate(); }
  void OnEnable() override { GoldTextUpdate(); }

  static void Describe(engine::Describer<GoldAnimation>& d) {
    d.field("goldLabel", &GoldAnimation::goldLabel)
        .field("onlyAnim", &GoldAnimation::onlyAnim)
        .method("GoldTextUpdate", &GoldAnimation::GoldTextUpdate)
        .method("GoldTextRegularUpdate", &GoldAnimation::GoldTextRegularUpdate);
  }

 private:
  // Finds "goldLabel" beside this object and keeps it in `goldLabel`; nullptr when absent.
  engine::Label* findLabel();
};

}  // namespace game
