// ColliderDisplayText: the holder of one player's floating texts (name and taunts), on a child
// "HudText" of the player's object. When created it clones its text template under the HUD root
// and makes the clone follow its target; with no HUD root it removes itself and shows nothing.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/hud.h"

namespace game {

class ColliderDisplayText : public engine::Component {
  ENGINE_COMPONENT(ColliderDisplayText)
 public:
  engine::Ref<engine::GameObject> textTemplate;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::FloatingText> mText;

  void Awake() override;
  // A line that stays for the rest of the scene (10000 s), or for 1 s.
  void createHudTextHmm(std::string hudText, engine::Color customColor);
  void createHudTextHmmHumiliate(std::string hudText, engine::Color customColor);

  static void Describe(engine::Describer<ColliderDisplayText>& d) {
    d.field("textTemplate", &ColliderDisplayText::textTemplate)
        .field("target", &ColliderDisplayText::target)
        .field("mText", &ColliderDisplayText::mText);
  }

 private:
  void add(const std::string& text, engine::Color color, float stay);
};

}  // namespace game
