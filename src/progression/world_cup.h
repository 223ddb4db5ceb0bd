// globalWorldCup: the online world cup, a league of 48 countries kept by an outside service. The
// player picks a country, joins the cup, and the screen shows the current or next match, the
// league table and the flags; a played match's score can be sent with the service's session id.
//
// The service's base address is the environment variable PARTYGAME_WORLDCUP_URL (https, or http
// on a loopback host); without a usable one nothing is sent (one log line). Requests go out on the
// platform's HTTP client (time-outs, size cap, TLS verified); the country code is percent-encoded
// in the query and the score form. Every reply is checked whole before anything changes: a reply
// that is unreadable, too short, has a status that is no integer, or that failed (HTTP error,
// time-out, refused) changes nothing and logs one line naming its request; a request that cannot
// go out or fails shows the screen's notice that the service is not reachable. Replies are JSON read
// by position: [n] is the n-th element of an array or the n-th member of an object in text order;
// a value's text is its string, else its JSON text.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/json.h"

namespace engine {
class HttpRequest;
}

namespace game {

// The kinds of request, with what a reply must hold.
enum class WorldCupRequest : std::uint8_t { Countries, League, Session, CurrentMatch, Fixture, Score };

// The base address of the service from PARTYGAME_WORLDCUP_URL, or nullopt (with one line) when it
// is unset or not allowed.
std::optional<std::string> WorldCupBaseFromEnvironment();

class globalWorldCup : public engine::Component {
  ENGINE_COMPONENT(globalWorldCup)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  bool refreshClick = true;
  ObjectRef joinToCupButton, leaveToCupButton, refreshButton, yourCountryButton, menuEndessToggleButton;
  ObjectRef worldCupMainPanel, chooseCountryPanel;
  ObjectRef yourStatusBar, top10List, currentCountryName, opponentCountryName, currentMatchTimeonMenu;
  ObjectRef currentCountryFlag, opponentCountryFlag, currentMatchMenuWidget, countryStatsBar;
  ObjectRef featuresWidget, fullFixtureWidget;  // the latter with the labels "Table" and "Points"
  // Optional: what the screen shows while the service cannot be reached (no address, or a request
  // that failed); hidden again by the next reply that is used.
  ObjectRef serviceNotice;
  // Six groups of 8 country buttons, each with a label "CountryName" and a sprite "Sprite".
  std::vector<ObjectRef> countryButtons1, countryButtons2, countryButtons3, countryButtons4, countryButtons5,
      countryButtons6;
  std::vector<std::string> countries, countriesIOC, scoreBoardCountryNames, scoreBoardCountryScores,
      todayFixtureMyOpponents, todayFixtureMyTeam, todayFixtureMyMatchTimes, currentMatchInfo;
  // The service's base address; empty: nothing is sent. Taken from the environment when the
  // component wakes, unless the scene set one.
  std::string serviceBase;

  void Awake() override;
  void Start() override;

  // ---- controls ----
  void openWorldCupPanel();
  void closeWorldCupPanel();
  void chooseCountryPanelOpen();
  void chooseCountryPanelClose();
  void chooseCountry(std::string koko);
  void joinLeague(std::string countryIOC);
  void joinToCup();
  void leaveToCup();
  void refreshAllLists();
  void getAllData();
  void getAllCountries();
  void getScoreBoard();
  void getCurrentMatch();
  void getMyTodayFixture();
  // A country button of the choose-country panel: chooses the code it is named by.
  void chooseCountryOf(engine::GameObject* button);
  void sendScore(int cpuScore, int yourScore);
  std::string getOpponentTeam() const { return infoAt(0); }
  std::string getCurrentTeam() const { return infoAt(1); }
  std::string getCurrentMatchTime() const { return infoAt(2); }

  engine::Routine widgetSwitcher();
  engine::Routine refreshFlagChanger();

  // Checks a reply of `kind` whole and applies it; false (with one line naming the request) when
  // it is unusable, and then nothing changes. Public for the tests and the bench.
  bool handleReply(WorldCupRequest kind, std::string_view body);

  static void Describe(engine::Describer<globalWorldCup>& d);

 private:
  void send(WorldCupRequest kind, const std::string& pathAndQuery);
  engine::Routine awaitReply(WorldCupRequest kind, std::shared_ptr<engine::HttpRequest> request);
  std::string infoAt(std::size_t i) const;
  void applyCountries(const engine::Json& reply);
  void applyLeague(const engine::Json& reply);
  void applyCurrentMatch(const engine::Json& reply);
  void applyFixture(const engine::Json& reply);
  void setUsable(const ObjectRef& button, bool usable);
  void showServiceNotice(bool shown);
  void lockToggle(bool locked);
};

}  // namespace game
