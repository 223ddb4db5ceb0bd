// The board's dice. Two sets of four, one die per player index: the corner dice, which all players
// roll together once at the start of a new game to decide the order of play, and the centre dice,
// one of which is rolled at the start of each turn. Every value is drawn when a roll is prepared;
// the die's animation only shows it. A human starts the animation by tapping the die (trigger
// "Clicked"); a bot's die is started by the bot controller after a short random wait. The roll
// animation's end event calls finishEvent, which hands on to the roll's continuation.
//
// DiceController also sets the board's time scale: 1.25 one second after the scene opens, and 1.7
// from a bot's turn roll until the next turn begins.
#pragma once

#include <vector>

#include "core/adventure_game_data.h"
#include "platform/engine.h"

namespace engine {
class Animator;
class Label;
class MeshRenderer;
}  // namespace engine

namespace game {

class BotController;

class Dice : public engine::Component {
  ENGINE_COMPONENT(Dice)
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> diceMeshes;
  engine::Ref<engine::Label> rollText;
  bool isCenter = false;
  bool isInteractable = true;
  engine::Ref<engine::Animator> _animator;
  int roll = 1;
  diceRollCallback _callback;
  diceRollCallback _soundPlayer;

  void Awake() override;
  void initialize(bool isBot, engine::Color _color, diceRollCallback _sound);
  void setDiceData(int _roll);
  void startSequence(diceRollCallback _cb) { _callback = std::move(_cb); }
  void diceClick();
  void manuelTrigger();
  void finishEvent();
  void particleSpawn() {}
  // Shows the die for a roll: active, and a stopped animator running again from its rest state.
  void prepareToRoll();

  static void Describe(engine::Describer<Dice>& d);

 private:
  void startRoll();
};

class DiceController : public engine::Component {
  ENGINE_COMPONENT(DiceController)
 public:
  std::vector<engine::Ref<Dice>> playerDicesCorner;
  std::vector<engine::Ref<Dice>> playerDicesCenter;
  int minDiceValue = 1;
  int maxDiceValue = 6;
  engine::Ref<BotController> _botController;
  diceRollCallback initialRollCallback;
  int leftToRoll = 0;

  static constexpr float kBotTurnTimeScale = 1.7f;
  static constexpr float kBoardTimeScale = 1.25f;

  void Awake() override;
  void initialize(bool hasBots, BotController* _controller, const std::vector<engine::Color>& playerColors,
                  diceRollCallback _soundPlayer);
  void rollDicesSimultaneously(int playerCount, diceRollCallback _completionCallback);
  void rollDices(int playerNo, diceRollCallback _completionCallback);
  std::vector<int> decideRollData(int playerCount);
  void rollNextDice();
  engine::Routine timeScaleChange();
  // One drawn value, minDiceValue to maxDiceValue.
  int drawValue();

  static void Describe(engine::Describer<DiceController>& d);

 private:
  Dice* cornerDie(int i);
  Dice* centerDie(int i);
};

}  // namespace game
