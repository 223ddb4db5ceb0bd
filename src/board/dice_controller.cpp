/*
 * Draws the dice values, shows them on the dice and passes control on when a roll's animation
 * ends. DiceController stores a drawn value in AdventureGameData::diceDatas and gives the die that
 * value and a callback; a tap or BotController then starts the animation, and finishEvent runs the
 * callback. In the start roll the corner dice count leftToRoll down, and the last of them runs
 * initialRollCallback. In a turn's roll the centre die runs the caller's callback directly.
 */
#include "board/dice_controller.h"

#include <string>

#include "board/bot_controller.h"
#include "platform/animator.h"
#include "platform/renderer.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Dice);
ENGINE_REGISTER_COMPONENT(DiceController);

namespace {
constexpr std::string_view kClicked = "Clicked";
}  // namespace

// ---- a die ----

void Dice::Describe(engine::Describer<Dice>& d) {
  d.field("diceMeshes", &Dice::diceMeshes)
      .field("rollText", &Dice::rollText)
      .field("isCenter", &Dice::isCenter)
      .field("isInteractable", &Dice::isInteractable)
      .field("roll", &Dice::roll)
      .method("diceClick", &Dice::diceClick)
      .method("manuelTrigger", &Dice::manuelTrigger)
      .method("finishEvent", &Dice::finishEvent)
      .method("particleSpawn", &Dice::particleSpawn);
}

void Dice::Awake() {
  if (!_animator) _animator = GetComponent<engine::Animator>();
}

void Dice::initialize(bool isBot, engine::Color _color, diceRollCallback _sound) {
  // This flag gates diceClick alone; manuelTrigger ignores it, which is how a bot's die can roll
  // although taps on it do nothing.
  isInteractable = !isBot;
  for (const auto& mesh : diceMeshes)
    if (engine::MeshRenderer* r = mesh.get()) r->color = _color;
  _soundPlayer = std::move(_sound);
}

void Dice::setDiceData(int _roll) {
  roll = _roll;
  if (engine::Label* label = rollText.get()) {
    label->setText(std::to_string(roll));
  } else {
    engine::log().error("board die " + describe() + ": no rollText label to show " + std::to_string(roll));
  }
}

void Dice::prepareToRoll() {
  // Undoes what finishEvent did after the previous roll: it deactivates a corner die and stops a
  // centre die's animator. The lookup is repeated here so that a roll does not depend on Awake
  // having found the animator.
  gameObject()->SetActive(true);
  if (!_animator) _animator = GetComponent<engine::Animator>();
  if (engine::Animator* a = _animator.get(); a && !a->enabled()) a->setEnabled(true);
}

void Dice::startRoll() {
  if (_soundPlayer) _soundPlayer();
  if (engine::Animator* a = _animator.get())
    a->SetTrigger(kClicked);
  else
    engine::log().error("board die " + describe() + ": no animator to roll");
}

void Dice::diceClick() {
  if (isInteractable) startRoll();
}

void Dice::manuelTrigger() { startRoll(); }

void Dice::finishEvent() {
  // The callback is copied because it may begin another roll on this die, and startSequence would
  // then replace _callback while it runs.
  diceRollCallback callback = _callback;
  if (callback)
    callback();
  else
    engine::log().error("board die " + describe() + ": its roll ended with no continuation");
  // A centre die stays in view with its animator stopped; a corner die disappears.
  if (isCenter) {
    if (engine::Animator* a = _animator.get()) a->setEnabled(false);
  } else {
    gameObject()->SetActive(false);
  }
}

// ---- the dice ----

void DiceController::Describe(engine::Describer<DiceController>& d) {
  d.field("playerDicesCorner", &DiceController::playerDicesCorner)
      .field("playerDicesCenter", &DiceController::playerDicesCenter)
      .field("minDiceValue", &DiceController::minDiceValue)
      .field("maxDiceValue", &DiceController::maxDiceValue)
      .field("_botController", &DiceController::_botController)
      .field("leftToRoll", &DiceController::leftToRoll)
      .method("rollNextDice", &DiceController::rollNextDice)
      .method("timeScaleChange", &DiceController::timeScaleChange);
}

// The string is the name that Describe registers for the method, so the two must change together.
void DiceController::Awake() { StartCoroutine("timeScaleChange"); }

engine::Routine DiceController::timeScaleChange() {
  co_await engine::WaitForSeconds(1.0);
  engine::time().setTimeScale(kBoardTimeScale);
}

Dice* DiceController::cornerDie(int i) {
  Dice* d = i >= 0 && static_cast<std::size_t>(i) < playerDicesCorner.size()
                ? playerDicesCorner[static_cast<std::size_t>(i)].get()
                : nullptr;
  if (!d) engine::log().error("board dice: no corner die for player index " + std::to_string(i));
  return d;
}

Dice* DiceController::centerDie(int i) {
  Dice* d = i >= 0 && static_cast<std::size_t>(i) < playerDicesCenter.size()
                ? playerDicesCenter[static_cast<std::size_t>(i)].get()
                : nullptr;
  if (!d) engine::log().error("board dice: no centre die for player index " + std::to_string(i));
  return d;
}

// The upper bound of the integer range is exclusive, hence the + 1: limits of 1 and 6 draw from
// range(1, 7), which gives 1 to 6.
int DiceController::drawValue() { return random().range(minDiceValue, maxDiceValue + 1); }

void DiceController::initialize(bool hasBots, BotController* _controller,
                                const std::vector<engine::Color>& playerColors, diceRollCallback _soundPlayer) {
  _botController = _controller;
  // The corner list's size drives both sets, so a centre die beyond that size is not set up here.
  for (std::size_t i = 0; i < playerDicesCorner.size(); ++i) {
    // With bots, player index 0 is the one human and keeps a die that can be tapped.
    const bool bot = i != 0 && hasBots;
    const engine::Color colour = i < playerColors.size() ? playerColors[i] : engine::Color::white();
    if (Dice* c = centerDie(static_cast<int>(i))) c->initialize(bot, colour, _soundPlayer);
    if (Dice* c = cornerDie(static_cast<int>(i))) c->initialize(bot, colour, _soundPlayer);
  }
}

std::vector<int> DiceController::decideRollData(int playerCount) {
  std::vector<int> values(static_cast<std::size_t>(std::max(0, playerCount)));
  for (int& v : values) v = drawValue();
  // The whole list is replaced, and its size then decides which player indices rollDices can store
  // a value for.
  AdventureGameData::diceDatas = values;
  return values;
}

void DiceController::rollDicesSimultaneously(int playerCount, diceRollCallback _completionCallback) {
  initialRollCallback = std::move(_completionCallback);
  const std::vector<int> values = decideRollData(playerCount);
  // The count must be set before the loop, because a missing die lowers it from inside the loop.
  // With 4 players and one die missing, 3 are left for the animations to finish.
  leftToRoll = playerCount;
  for (int i = 0; i < playerCount; ++i) {
    Dice* d = cornerDie(i);
    if (!d) {
      rollNextDice();  // a missing die counts as rolled, or the start roll would never end
      continue;
    }
    d->setDiceData(values[static_cast<std::size_t>(i)]);
    d->prepareToRoll();
    // The die's callback holds a Ref, so a roll that ends after the controller is gone does
    // nothing.
    d->startSequence([self = engine::Ref<DiceController>(this)] {
      if (DiceController* c = self.get()) c->rollNextDice();
    });
  }
  if (AdventureGameData::hasBots) {
    std::vector<Dice*> bots;
    // Index 0 is left out, as the human's die waits for a tap. Missing dice are skipped here
    // because the loop above has already counted them as rolled.
    for (int i = 1; i <= 3 && i < playerCount; ++i)
      if (Dice* d = cornerDie(i)) bots.push_back(d);
    if (BotController* b = _botController.get())
      b->rollDices(bots);
    else
      engine::log().error("board dice: no bot controller to roll the bots' dice");
  }
}

void DiceController::rollNextDice() {
  const int before = leftToRoll--;
  // Only the call that takes the count from 1 to 0 goes on. Four dice see 4, 3, 2 and 1, and a
  // surplus call sees 0 or less and returns.
  if (before != 1) return;
  for (const auto& die : playerDicesCorner)
    if (Dice* d = die.get())
      if (engine::Label* label = d->rollText.get()) label->setEnabled(false);
  // A copy, since the continuation may start a new roll that replaces initialRollCallback.
  diceRollCallback callback = initialRollCallback;
  if (callback) callback();
}

void DiceController::rollDices(int playerNo, diceRollCallback _completionCallback) {
  // The value is drawn and stored even when there is no die to show it, so code that reads
  // diceDatas in the continuation finds this turn's value.
  const int value = drawValue();
  Dice* d = centerDie(playerNo);
  if (playerNo >= 0 && static_cast<std::size_t>(playerNo) < AdventureGameData::diceDatas.size())
    AdventureGameData::diceDatas[static_cast<std::size_t>(playerNo)] = value;
  else
    engine::log().error("board dice: player index " + std::to_string(playerNo) + " has no dice value to keep");
  if (!d) {
    // No die to show it: the roll ends at once, so the turn goes on.
    if (_completionCallback) _completionCallback();
    return;
  }
  d->setDiceData(value);
  // The continuation must be in place before the die can be triggered, because finishEvent reads
  // it when the animation ends.
  d->startSequence(std::move(_completionCallback));
  d->prepareToRoll();
  if (playerNo != 0 && AdventureGameData::hasBots) {
    // diceSequence counts scaled time, so this also shortens the bot's wait before rolling: a wait
    // of 1.7 takes about one real second.
    engine::time().setTimeScale(kBotTurnTimeScale);
    if (BotController* b = _botController.get())
      b->rollDices({d});
    else
      engine::log().error("board dice: no bot controller to roll a bot's die");
  }
}

}  // namespace game
