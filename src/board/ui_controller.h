// UIController: the board game's HUD. One block per player (name, keys, trophies and moves left,
// tinted in the player's colour), a banner for each player's turn, the start panel, the result
// panel after a minigame, the tile reward panels, the panel for too few keys, the winner banners,
// the minigame announcement and a dimming overlay behind the dice. Its panel operations are timed:
// a panel shows after a wait, stays a while, goes, and then a continuation runs, so the board
// controller chains the steps of a turn through the HUD.
//
// The per-colour lists (player1Backgrounds .. player4Backgrounds, player1NameTexts ..
// player4NameTexts) are one indexed array each, described under those names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/adventure_game_data.h"
#include "platform/engine.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

// The fixed texts of the HUD in one language.
struct BoardTexts {
  std::string_view language;
  std::string_view title, goal, keysLine;                  // startTexts 0, 1, 2
  std::string_view turn, winner, miniGameTitle, miniGameHint;  // TurnTexts, WinnerTexts, MiniGameTexts 0, 1
  std::string_view keyReward, trophy, reroll, death, notEnoughHeading, notEnoughLine;
};
// The texts of a system language; nullptr for a language not in the tables.
const BoardTexts* BoardTextsOf(std::string_view language);

class UIController : public engine::Component {
  ENGINE_COMPONENT(UIController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using LabelList = std::vector<engine::Ref<engine::Label>>;

  ObjectList playerUIs;
  LabelList playerTrophies, playerKeys, playerMoves;
  std::array<std::vector<engine::Ref<engine::Widget>>, 4> playerBackgrounds;  // player1Backgrounds ..
  std::array<LabelList, 4> playerNameTexts;                                   // player1NameTexts ..
  ObjectRef resultUI;
  ObjectList playerResults;
  LabelList resultTexts;
  LabelList keys;
  ObjectList playerTurns, playerWins;
  ObjectRef darken, startPanel, minigamePopup, trophyEarn, keyEarn, rerollEarn, deathPanel, needMoreKeys;
  ObjectList startTexts, TurnTexts, KeyTexts, WinnerTexts, NotEnoughKeyTexts, ThropyEarnedTexts, YouDiedTexts,
      ReRollTexts, MiniGameTexts;

  void Awake() override;

  void showStartPanel(waitCallback _callback);
  void showResults(waitCallback _callback, const std::vector<int>& _rankings, const std::vector<int>& _keyCounts);
  void showPlayerTurn(int _playerIndex, waitCallback _callback);
  void minigameUI(waitCallback _callback);
  void showReward(TileType _type, waitCallback _callback);
  void sufficientKey(waitCallback _callback);
  void initialize(int playerCount, const std::vector<engine::Color>& playerColors);
  void setPlayerName(int playerNo, const std::string& PlayerName);
  void updateMove(int _playerIndex, int moveCount);
  void updateKeyCounts();
  void showWinner(int index);
  static std::string RankIntToString(int _rank);
  // Starts the timed routine waitAndContinue on this HUD.
  void startWait(float _waitBefore, float _waitFor, waitCallback _callback, engine::GameObject* _turnOff);
  engine::Routine waitAndContinue(float _waitBefore, float _waitFor, waitCallback _callback, ObjectRef _turnOff);
  // Writes the fixed texts of a language into the text objects.
  void applyLanguage(const BoardTexts& texts);
  // The opacity an image of player `i` takes by the names of its parent and grandparent.
  static float BackgroundAlpha(const engine::GameObject& image, int i, float alpha);

  static void Describe(engine::Describer<UIController>& d);

 private:
  engine::GameObject* element(const ObjectList& list, int i, const char* what);
};

}  // namespace game
