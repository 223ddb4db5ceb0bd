// The online client's scene for tests and benchmarks: "Online Root" with `ApiClass_`, the labels
// and figures the online routines find by name, and a recording port in place of the match.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ballgame/online/api_class.h"
#include "platform/renderer.h"
#include "platform/ui_widget.h"

namespace testing_support {

// Stands in for the match behind the online client: commands are appended to `calls` in order, and
// queries are answered from public fields that the test sets beforehand or changes as it goes. It
// owns none of the objects it points to.
class RecordingPort final : public game::online::BallGamePort {
 public:
  // Entries carry a prefix for their source, such as "MainScript." before the operation, so order
  // can be checked across all kinds of command.
  std::vector<std::string> calls;
  // The transparent comparator allows lookup by string_view without building a string. These four
  // flags start on; a name not listed reads as off.
  std::map<std::string, bool, std::less<>> flags{{"mpRoomEnterSpamFlag", true}, {"escCanClickable", true}, {"canGoal", true},
                                                 {"oneButtonMode", true}};
  int blue = 0, red = 0;
  // Stays -1 until showGold() is called, which tells "never shown" from a shown 0.
  int gold = -1;
  std::vector<engine::GameObject*> endDummies;
  std::map<std::string, engine::GameObject*, std::less<>> objects;

  void mainScript(std::string_view op) override { calls.push_back("MainScript." + std::string(op)); }
  void mainMenu(std::string_view op) override { calls.push_back("MainMenuScript." + std::string(op)); }
  void arrowActivatorTrig(int team) override { calls.push_back("arrowActivatorTrig " + std::to_string(team)); }
  void customization(std::string_view op) override { calls.push_back("Customization." + std::string(op)); }
  void sound(std::string_view op) override { calls.push_back("sound." + std::string(op)); }
  bool flag(std::string_view name) const override {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
  }
  // Kept as state only: neither this nor showGold() adds to `calls`, so tests read the fields
  // instead. An unknown name is added.
  void setFlag(std::string_view name, bool on) override { flags[std::string(name)] = on; }
  int teamScore(bool isBlue) const override { return isBlue ? blue : red; }
  engine::GameObject* object(std::string_view field) override {
    // Looked up with find() so that asking for an unknown field returns null and leaves the map
    // unchanged.
    auto it = objects.find(field);
    return it == objects.end() ? nullptr : it->second;
  }
  std::vector<engine::GameObject*> dummiesForMPEnd() override { return endDummies; }
  std::string uniformTexture(bool redSet, int n) const override {
    // Numbers 0 to 39 give a name such as "red7"; anything outside gives an empty string.
    if (n < 0 || n >= 40) return {};
    return std::string(redSet ? "red" : "blue") + std::to_string(n);
  }
  int opponentForm(int player, int candidate) const override {
    if (candidate < 0 || candidate >= 24) return -1;
    // Player 1 gets the candidate itself, any other player its mirror: 0 gives 39 and 23 gives 16.
    // Results stay within the 0 to 39 that uniformTexture() accepts, and since 39 is odd, one
    // candidate never gives both the same number.
    return player == 1 ? candidate : 39 - candidate;
  }
  void showGold(int g) override { gold = g; }
  // Compares whole entries, so the prefix and any argument must be included, as in
  // "arrowActivatorTrig 1".
  int count(std::string_view call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// Builds the scene in the current engine, wired to `port`.
struct OnlineScene {
  // Plain pointers to objects made in the engine; this struct deletes none of them, so they must
  // not be used after the engine has gone.
  engine::GameObject* root = nullptr;
  game::online::ApiClass_* api = nullptr;
  // One running number for the generated names, shared by the single labels and the rows so that
  // no two numbers repeat.
  int labels_ = 0;

  // An engine must already be current, because objects are created in it straight away. The port
  // is handed over by address and has to outlive the component's use of it.
  explicit OnlineScene(RecordingPort& port) {
    root = engine::CreateObject("Online Root");
    api = root->AddComponent<game::online::ApiClass_>();
    api->setPort(&port);
    for (const char* name :
         {"RedNickSearchingPlayer_mp", "RedNickSearchingPlayer_mpS", "RedRank_mp", "RedRank_mpS",
          "BlueNickSearchingPlayer_mp", "BlueNickSearchingPlayer_mpS", "BlueRank_mp", "BlueRank_mpS", "playerinfo_Blue",
          "playerinfo_Red", "searchingPlayer_mp", "searchingPlayer_mpS", "statusregLabel_", "ldslds",
          "ConnectingToserver", "RegisterScreen", "LoggingScreen", "MpEndStatusText_", "MpEndStatusText_S",
          "LeftLastStatusEndMatch", "RightLastStatusEndMatch", "EndMultiLeftNickSearchingPlayer_mp",
          "EndMultiLeftNickSearchingPlayer_mpS", "EndMultiLeftRank_mp", "EndMultiLeftRank_mpS",
          "EndMultiRightNickSearchingPlayer_mp", "EndMultiRightNickSearchingPlayer_mpS", "EndMultiRightRank_mp",
          "EndMultiRightRank_mpS", "areyousureexit", "netProblemDetected", "RematchRequestPanel", "joinRoomPanel",
          "MultiplayerPanel", "LeaderBoardFull", "ServerErrorOccurred", "EndMultiplayerMatchBackground_"})
      label(name);
    // These are reached through the port by field name, not by searching the scene, so the map key
    // and the object's name are the same text. A field missing here comes back from object() as
    // null.
    for (const char* field : {"MultiEndGamePanel", "areyousureexitPanelObj", "netProblemDetectedPanel",
                              "MultiRematchRequestPanel", "OnlinePanel", "firstRegisterScreenPanel", "joinRoomPanelObj",
                              "MuliplayerMenuPanel", "leaderBoardFullPanel", "ServerErrorOccurredObj"})
      port.objects[field] = label(field);
    port.endDummies = {engine::CreateObject("end1"), engine::CreateObject("end2")};
    api->OnlineRootPanel = engine::CreateObject("OnlineRootPanel");
    api->ConnectingToserverPanel = engine::CreateObject("ConnectingToserverPanel");
    api->RegisterScreenPanel = engine::CreateObject("RegisterScreenPanel");
    api->LoggingScreenPanel = engine::CreateObject("LoggingScreenPanel");
    for (const char* name : {"mpBluePlayer1Dummy", "mpBluePlayer2Dummy", "mpRedPlayer1Dummy", "mpRedPlayer2Dummy",
                             "BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2"})
      figure(name);
    // Made apart from the list of names above because it carries a Sprite where those carry a
    // Label.
    engine::CreateObject("startingMultiplayerMatchBackground_")->AddComponent<engine::Sprite>();
    api->connectServerLabel = label("connectServerLabel");
    api->connecttedServerLabel = label("connecttedServerLabel");
    api->nicknameField = label("nicknameField");
    api->validLabel = label("validLabel");
    api->validBar = label("validBar");
    api->okButtonRed = engine::CreateObject("okButtonRed");
    api->okButtonGreen = engine::CreateObject("okButtonGreen");
    // Seventeen fields take "label0" to "label16". The names only need to differ, since the
    // component holds these objects directly.
    for (auto* f : {&api->myNick, &api->myWinCount, &api->myLossCount, &api->myinfoPoint, &api->myinfoRanking,
                    &api->whichSeason, &api->howManyDaysLeft, &api->LPage, &api->ONLINECOUNT_1, &api->ONLINECOUNT_2,
                    &api->ONLINECOUNT_3, &api->netProblemDetectedLabel, &api->netProblemDetectedCounter,
                    &api->netProblemResultLabel, &api->RematchRequestLabel, &api->RematchRequestCounter,
                    &api->RematchResultLabel})
      *f = label("label" + std::to_string(labels_++));
    api->netProblemDetectedBackButton = engine::CreateObject("netProblemDetectedBackButton");
    api->RematchRequestBackButton = engine::CreateObject("RematchRequestBackButton");
    api->RematchRequestButton = engine::CreateObject("RematchRequestButton");
    api->RematchRequestButton->AddComponent<engine::Sprite>();
    // Both lists grow together, so index k in one belongs with index k in the other.
    for (int k = 0; k < 7; ++k) {
      api->nick_.push_back(label("nick_" + std::to_string(k)));
      api->puan_.push_back(label("puan_" + std::to_string(k)));
    }
    // Five lists of ten, numbered on from the labels: the first list holds "row17" to "row26" and
    // the last ends at "row66". Ten entries match the most that one page of GameServerWorld's
    // getBoard returns.
    for (auto* list : {&api->Lobjs, &api->LNobjs, &api->LSobjs, &api->LWobjs, &api->LLobjs})
      for (int k = 0; k < 10; ++k) list->push_back(label("row" + std::to_string(labels_++)));
    api->endDummyBlue1 = figure("endDummyBlue1");
    api->endDummyBlue2 = figure("endDummyBlue2");
    api->endDummyRed1 = figure("endDummyRed1");
    api->endDummyRed2 = figure("endDummyRed2");
    api->dummiesForMP.push_back(engine::CreateObject("mpDummies"));
  }
  engine::GameObject* label(const std::string& name) {
    engine::GameObject* o = engine::CreateObject(name);
    o->AddComponent<engine::Label>();
    return o;
  }
  // The renderer sits on a child named "Base_mesh", not on the figure itself, so code that changes
  // a figure's look has to go through that child. The parent is what gets returned.
  engine::GameObject* figure(const std::string& name) {
    engine::GameObject* o = engine::CreateObject(name);
    engine::GameObject* mesh = engine::CreateObject("Base_mesh", o->transform());
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
    return o;
  }
};

}  // namespace testing_support
