// Level: the player's level and experience ("sonLevelDegeri", "sonXpDegeri"), shared by every
// scene and by the ball game. In a minigame scene it sits on "_Scene" beside the match controller
// and drives display set 0 (level label and shadow, experience label and shadow, experience bar);
// the menu adds four more sets.
//
// Experience is a fraction of a level: a grant that brings it to 1.0 or more levels up once, pays
// the level being left x 100 gold and keeps the rest (which may still be 1.0 or more: the next grant
// levels up again). The experience label reads round(xp x 100) + "/100".
//
// One grant routine serves the match (xpHandlerInGame: the gift flies with the match controller's
// coins, bar 0 only) and the menu (xpHandler: the gift flies with the menu's coins, the menu's
// sounds, all five display sets). In the menu scene (index 0) the labels of sets 1 to 4 follow too.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class MatchRewards;
class MenuEconomy;

class Level : public engine::Component {
  ENGINE_COMPONENT(Level)
 public:
  engine::Ref<engine::Label> levelText, levelTextShad, levelXpAmounth, levelXpAmounthShad;
  engine::Ref<engine::GameObject> levelXpSlideObj;
  engine::Ref<MatchRewards> gameController;  // the match controller, in a minigame scene
  // Display sets 1 to 4, used in the menu scene only.
  std::array<engine::Ref<engine::Label>, 4> levelTexts, levelTextShads, levelXpAmounths, levelXpAmounthShads;
  std::array<engine::Ref<engine::GameObject>, 4> levelXpSlideObjs;
  // The menu's gold payer and sound players (the menu grant's).
  engine::Ref<MenuEconomy> menuController;

  void Awake() override;
  void Start() override;

  // The menu grant: starts "xpHandlerNum", then the menu's level-bonus sound.
  void xpHandler(float amount);
  engine::Routine xpHandlerNum(float amount);
  // The in-match grant: starts "xpHandlerNumInGame", then the level-bonus sound of the match.
  virtual void xpHandlerInGame(float amount);
  engine::Routine xpHandlerNumInGame(float amount);
  // Labels and bar from the stored values; LevelScreenUpdate leaves the bar to the grant's tweens.
  void LevelScreenUpdateCheck();
  void LevelScreenUpdate();

  // What a grant does beyond the keys: who pays the level-up gold, the level-up sound, and the bars
  // it moves (display sets).
  struct GrantHooks {
    std::function<void(int gold)> payGold;
    std::function<void()> levelUpSound;
    std::vector<engine::Ref<engine::GameObject>> bars;
  };
  // The grant's steps; its first step (keys and, on a level-up, the gift) runs at once.
  engine::Routine grant(float amount, GrantHooks hooks);

  // "25/100" for 0.25; "140/100" for 1.4.
  static std::string ExperienceText(float xp);

  static void Describe(engine::Describer<Level>& d);
};

}  // namespace game
