// The online screens of the ball game's controller (`MainScript` on "MainObj"): the server-error
// and connection-problem panels, the rooms and full-leaderboard screens, the online end screen,
// leaving a running online match and the rematch panel. `MainScript` keeps one and forwards its
// operations of the same names to it; panels, flags and the other operations of `MainScript` are
// reached through the port.
#pragma once

#include "ballgame/online/api_class.h"
#include "ballgame/online/ball_game_port.h"

namespace game::online {

class MainScriptOnline {
 public:
  static constexpr float kMatchTimeScale = 1.4f;

  MainScriptOnline(BallGamePort& port, engine::Ref<ApiClass_> client) : port_(port), client_(client) {}

  void serverErrorOccurredFirstIn();
  void serverErrorOccurredFirstOut();
  void netProblemMenuIn();
  void netProblemMenuOut();
  // The connection-problem panel's back button: leaves the match as a player who quits it.
  void netProblemBackButton();

  void openRoomsButtonIn();
  void openRoomsButtonOut();
  void openRoomsButtonOutMulti();
  void leaderBoardFullMenuIn();
  void leaderBoardFullMenuOut();

  void MultiEnds_InFunction(int winnerTeam);
  void quitInMultiplayerGame();
  void MultiGoNextMatch();
  void MultiEnds_OutFunction();
  void RematchRequestMenuIn();
  void RematchRequestMenuOut();

 private:
  void openPanel(const char* field, const char* faded, const char* flag, float seconds);
  void closePanel(const char* field, const char* faded, const char* flag, float seconds);
  void leaveMatch();
  ApiClass_* client();
  BallGamePort& port_;
  engine::Ref<ApiClass_> client_;
};

}  // namespace game::online
