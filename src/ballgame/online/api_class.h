// The game-server client of the ball game's online mode, on "Online Root".
//
// Every request goes through `getRequest` (up to three tries, no pause between them); every reply
// that parses as JSON goes to the reply routine named by the sender. Replies are untrusted: each
// routine checks every field it reads before it changes anything, and a bad reply gives one log
// line naming the routine and the field.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ballgame/online/ball_game_port.h"
#include "ballgame/online/game_server.h"
#include "platform/engine.h"
#include "platform/json.h"

namespace game::online {

class ApiClass_ : public engine::Component {
  ENGINE_COMPONENT(ApiClass_)
 public:
  using Obj = engine::Ref<engine::GameObject>;
  static constexpr int kOpponentSlots = 50;
  static constexpr int kMaxOpponents = 24;

  ApiClass_();

  int oppCount = 0;
  std::string phone_id, hash;  // unused: the device id and the hash live in the preferences
  int selectedOpponentHomeArrayId = 0;
  std::vector<std::string> opponentName, opponentId, opponentScores;
  Obj okButtonRed, okButtonGreen;
  Obj connectServerLabel, connecttedServerLabel;
  Obj nicknameField;
  Obj validBar, validLabel;
  Obj whichSeason, howManyDaysLeft;
  Obj myNick, myWinCount, myLossCount, myinfoPoint, myinfoRanking;
  Obj LPage;
  std::vector<Obj> Lobjs, LNobjs, LSobjs, LWobjs, LLobjs;
  Obj OnlineRootPanel;
  Obj ConnectingToserverPanel, RegisterScreenPanel, LoggingScreenPanel;
  Obj joinRoomPanel_;
  Obj endDummyBlue1, endDummyBlue2, endDummyRed1, endDummyRed2;
  Obj ONLINECOUNT_1, ONLINECOUNT_2, ONLINECOUNT_3;
  int ONLINECOUNT_1int = 0, ONLINECOUNT_2int = 0, ONLINECOUNT_3int = 0;
  int lastPage = 0;
  int myCurrentlyRank = 0, myCurrentlyScore = 0;
  int currentPage = 0;
  float turnMenuTime = 0, comeBackInGameTime = 0;
  Obj time1, time2;
  bool isPaused = false;
  Obj netProblemDetectedLabel, netProblemDetectedCounter, netProblemResultLabel, netProblemDetectedBackButton;
  bool spamFlag = true;
  bool permissionFlag = true;
  bool isOnline = false;
  bool doesRegisterRequired = false;
  std::vector<Obj> nick_, puan_;
  Obj RematchRequestLabel, RematchRequestCounter, RematchResultLabel, RematchRequestBackButton, RematchRequestButton;
  std::vector<Obj> dummiesForMP;

  // The match scene this client works with (a port that finds nothing until one is set).
  void setPort(BallGamePort* port) { port_ = port; }
  BallGamePort& port() { return port_ ? *port_ : noPort_; }

  // ---- requests ----
  engine::Routine getRequest(std::string url, float timer, bool failed, std::string my_func, int sayac);
  // Starts `getRequest` with (url, 0, false, my_func, 0); nothing when `url` is empty.
  void send(const std::string& url, const std::string& my_func);
  // The URL of an operation with its parameters in order and the stored hash last; "" (logged
  // once per engine) when no game server is configured.
  std::string apiUrl(std::string_view op, const Params& params) const;
  // The reply routine names `getRequest` can hand a reply to.
  static bool IsReplyRoutine(std::string_view name);
  // Starts the reply routine `name` with `reply`; false (logged) for an unknown name.
  bool startReply(const std::string& name, engine::Json reply);

  static std::string ComputeHash(std::string_view text) { return online::ComputeHash(text); }
  // Makes the device id and its hash and stores "phone_id" and "currentHash".
  void makeDeviceIdentity();
  void resetAllData();
  // Writes the empty text into every entry of the three opponent lists (the way back to the menu).
  void clearOpponentLists();
  engine::Routine spamFlagChange();
  engine::Routine panelDeaktif(engine::GameObject* g);

  // ---- entry, registration, login ----
  void startFake();
  engine::Routine firstRegistrationForRegister(engine::Json reply);
  engine::Routine connectLabelChanger();
  engine::Routine connectedLabelChanger();
  engine::Routine connectServerCheck();
  void regButtonEnabled();
  void regButtonDisabled();
  void tryRegisterUsername();
  engine::Routine validUserNameTest();
  engine::Routine checkingnum();
  engine::Routine userNickNameRegistration(engine::Json reply);
  engine::Routine successRegisterEnd();
  engine::Routine firstRegistrationForLogin(engine::Json reply);
  engine::Routine loginScreenChange();
  engine::Routine loginScreenChangeDone();
  engine::Routine changeNickNameUser(engine::Json reply);
  engine::Routine mailRegister(engine::Json reply);
  engine::Routine testdatapost(engine::Json reply);

  // ---- record, season, penalty ----
  engine::Routine getMyInfo(engine::Json reply);
  engine::Routine getMyInfo_2(engine::Json reply);
  engine::Routine getSeasonInfo(engine::Json reply);
  engine::Routine givePenaltyForLeavers(engine::Json reply);
  void updateLastInfoStatus();

  // ---- leaderboards, room counts ----
  engine::Routine leaderBoard(engine::Json reply);
  engine::Routine leaderBoard_2(engine::Json reply);
  void LeaderBoardFullStart();
  void LeaderBoardFullStartNext();
  void LeaderBoardFullStartPrev();
  engine::Routine FullleaderBoard(engine::Json reply);
  void getHourlyOnlineCount();
  engine::Routine getHourlyOnlineCountNum_1(engine::Json reply);
  engine::Routine getHourlyOnlineCountNum_2(engine::Json reply);
  engine::Routine getHourlyOnlineCountNum_3(engine::Json reply);
  engine::Routine lead_2(engine::Json reply);

  // ---- network watch ----
  void startnetworkControl();
  void stopnetworkControl();
  engine::Routine networkControl();
  void netproblemDetected(float lastTimeScale, bool isMine);
  engine::Routine netProblemDetectedNumMine(float lastTimeScale);
  engine::Routine netProblemDetectedNumOpp(float lastTimeScale);

  // ---- rooms, matchmaking, reveal, result, rematch ----
  void mpRoom_1();
  void mpRoom_2();
  void mpRoom_3();
  engine::Routine getOpponentUsers(engine::Json reply);
  engine::Routine multiMatchStarting(int WhichOppFound);
  engine::Routine searchingPlayerText();
  void sideDestiny();
  engine::Routine startOnlineGameFunction();
  engine::Routine startBotGameFunction();
  engine::Routine startGameApi(engine::Json reply);
  engine::Routine playerFoundText();
  engine::Routine matchStartingText();
  // The online branch of the menu's one-player launch.
  void onlineLaunch();
  void endGameFunction(int isnormal);
  engine::Routine endGameApi(engine::Json reply);
  void MultiRematchRequestIncoming();
  engine::Routine MultiRematchRequestIncomingNum();
  void RematchRequestCanceledButton();

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Describe(engine::Describer<ApiClass_>& d);

 private:
  // The dot animations' shared shape: four texts into one label, 0.65 s each, then again.
  engine::Routine dots(Obj label, std::string objectName, std::array<const char*, 4> texts, std::string self);
  engine::Routine openGameReply(engine::Json reply, const char* routine, bool entry);
  void enterRoom(int room);
  int roomCount(int room) const;
  engine::Routine roomCountReply(int room, engine::Json reply);
  engine::Routine boardTop(engine::Json reply, bool logLines, const char* routine);
  engine::Routine recordFill(engine::Json reply, bool second);
  // Dressing: the figure's child "Base_mesh" shows uniform `n` of a set.
  void dress(engine::GameObject* figure, bool redSet, int n);
  void dressNamed(std::string_view objectName, bool redSet, int n);
  void fillSide(bool blue, const std::string& nick, const std::string& rank, bool matchName);
  void refund(std::string_view why);
  // The last try of a request failed: what the waiting screen needs so it is not stranded.
  void giveUp(const std::string& my_func);
  void sendBoardPage1(const char* routine, bool logUrl);
  void sendMyInfo(const char* routine);
  std::string prefString(std::string_view key) const;
  // The nickname the registration screen holds: the text of the `nicknameField` label, or, while
  // the player types into the field over it (the label then also shows the caret), what is typed.
  std::string nicknameText() const;

  BallGamePort* port_ = nullptr;
  NoBallGamePort noPort_;
  int feeHeld_ = 0;  // the room fee taken for the match now being arranged (given back once)
};

// Sets the text of the label on `object` (logged when there is none).
void SetLabel(engine::GameObject* object, std::string_view text);
// The label of the active object named `name` and of its twin `name` + "S".
void SetTwinLabels(std::string_view name, std::string_view text);
// True while "netStatus_" reads "NetVerified".
bool NetVerified();
// Fades the active object named `name` to `alpha` over `seconds` (logged when there is none).
void FadeNamed(std::string_view name, float alpha, float seconds);
void Fade(engine::GameObject* object, float alpha, float seconds);
void Activate(engine::GameObject* object, bool on = true);

// Puts `texture` on the skinned mesh of the figure's child "Base_mesh"; false when it has none.
// The online figures and the offline match players are dressed through it.
bool WearUniform(engine::GameObject& figure, const std::string& texture);

}  // namespace game::online
