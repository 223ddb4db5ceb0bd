/*
 * Runs a world cup menu fed by a web service: it requests countries, league, fixture and current
 * match and writes the answers into labels, sprites and preferences. Requests start in send or
 * sendScore, wait in awaitReply and end in handleReply, which checks the whole shape of a reply
 * before an apply method replaces older data. The preference isInTheCup decides which buttons can
 * be used, and currentCountryIOC names the team, so it must be stored before a request for that
 * team is built. Without a service address nothing is sent and a notice is shown.
 */
#include "progression/world_cup.h"

#include <cstdlib>
#include <iterator>

#include "platform/button.h"
#include "platform/http.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/screen_util.h"

namespace game {

ENGINE_REGISTER_COMPONENT(globalWorldCup);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

using Kind = WorldCupRequest;

// What a reply of each kind must hold: `count` elements, each with `fields` elements of its own
// (0: the element's own text is read).
struct ReplyShape {
  Kind kind;
  std::string_view name;  // the request, as the log names it
  std::size_t count, fields;
};
// The apply methods index up to these counts without further tests, so a number here and the loop
// that relies on it must change together. They are minimums: a longer reply passes and its surplus
// is ignored. Every kind needs a row. The 48 countries fill six groups of eight buttons.
constexpr ReplyShape kShapes[] = {
    {Kind::Countries, "countries", 48, 2}, {Kind::League, "league", 48, 2},   {Kind::Session, "start_match", 1, 0},
    {Kind::CurrentMatch, "now_playing", 4, 0}, {Kind::Fixture, "my_matches", 7, 3}, {Kind::Score, "send_score", 1, 0},
};
const ReplyShape& ShapeOf(Kind kind) {
  for (const ReplyShape& s : kShapes)
    if (s.kind == kind) return s;
  // A kind without a row would be checked against the countries shape.
  return kShapes[0];
}

// Both stay below the 48 entries a league reply must hold, so the lists built from them cannot run
// past its end.
constexpr std::size_t kTopTen = 10, kTableRows = 11;

// The n-th element of an array, or the n-th member of an object in the order of the text.
const engine::Json* Nth(const engine::Json& v, std::size_t n) {
  // A plain text or number has no elements, so it yields null like an index past the end. That
  // lets Shortfall probe a reply of any form.
  if ((!v.is_array() && !v.is_object()) || n >= v.size()) return nullptr;
  if (v.is_array()) return &v[n];
  // Stepping through an object yields the member's value and not its key, so an object and an
  // array are read alike.
  auto it = v.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(n));
  return &*it;
}
// Dereferences without a test, so it may be used only on positions that Shortfall has confirmed
// for the reply's kind.
const engine::Json& At(const engine::Json& v, std::size_t n) { return *Nth(v, n); }  // checked before

// A string is taken without its quotes, anything else as its JSON text: the number 12 becomes 12.
// The service may thus send scores or ids in either form.
std::string TextOf(const engine::Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
std::string TextAt(const engine::Json& v, std::size_t n, std::size_t m) { return TextOf(At(At(v, n), m)); }

// Why a parsed reply does not hold what its kind reads; empty when it does.
std::string Shortfall(const engine::Json& reply, const ReplyShape& shape) {
  // Stops at the first gap, so the index doubles as the number found: a league reply of 40 entries
  // fails at i = 40 and gives "holds 40 elements of 48". With fields 0 the inner loop does not run
  // and the element may be plain text.
  for (std::size_t i = 0; i < shape.count; ++i) {
    const engine::Json* e = Nth(reply, i);
    if (!e) return "holds " + std::to_string(i) + " elements of " + std::to_string(shape.count);
    for (std::size_t f = 0; f < shape.fields; ++f)
      if (!Nth(*e, f))
        return "element " + std::to_string(i) + " holds " + std::to_string(f) + " fields of " + std::to_string(shape.fields);
  }
  // applyCurrentMatch reads this element as an integer without asking again, so a status sent as
  // quoted text is refused here.
  if (shape.kind == Kind::CurrentMatch && !At(reply, 3).is_number_integer())
    return "has a status that is no integer (" + At(reply, 3).dump() + ")";
  return {};
}

// Accepts a null parent and returns null for a missing child, so lookups can be passed straight on
// to SetSprite.
engine::GameObject* Child(engine::GameObject* o, std::string_view name) {
  engine::Transform* t = o ? o->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void Fade(const engine::Ref<engine::GameObject>& o, float seconds, float alpha) {
  if (engine::GameObject* g = o.get()) engine::TweenAlpha::Begin(g, seconds, alpha);
  else engine::log().error("world cup: an object to fade is missing");
}

// A missing object and an object without a sprite end in the same log line, and the caller carries
// on.
void SetSprite(engine::GameObject* o, const std::string& name, std::string_view what) {
  auto* sprite = o ? o->GetComponent<engine::Sprite>() : nullptr;
  if (sprite) sprite->setSprite(name);
  else engine::log().error("world cup: " + std::string(what) + " has no sprite");
}

}  // namespace

std::optional<std::string> WorldCupBaseFromEnvironment() {
  const char* url = std::getenv("PARTYGAME_WORLDCUP_URL");
  // Unset and empty are treated alike: the service is simply off, which is logged as information
  // and not as an error.
  if (!url || !*url) {
    engine::log().info("world cup: PARTYGAME_WORLDCUP_URL is not set; nothing is sent");
    return std::nullopt;
  }
  // The request paths begin with a slash, so those at the end are removed first; a value ending in
  // two slashes loses both.
  std::string base = url;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The check is made on a complete request address, base and path joined, because that is the
  // form later requested.
  if (const std::string why = engine::Http::CheckUrl(base + "/export.php"); !why.empty()) {
    engine::log().error("world cup: PARTYGAME_WORLDCUP_URL is refused (" + why + "); nothing is sent");
    return std::nullopt;
  }
  return base;
}

void globalWorldCup::Awake() {
  // A base already set on the component wins over the environment. It is filled here so that the
  // requests made in Start find it.
  if (serviceBase.empty())
    if (std::optional<std::string> base = WorldCupBaseFromEnvironment()) serviceBase = *base;
}

void globalWorldCup::Start() {
  // Countries and league are fetched whether or not the player has joined, since the country
  // buttons and the table need them in both cases.
  getAllCountries();
  getScoreBoard();
  StartCoroutine("widgetSwitcher");
  // Restores the look of the last session from the stored key. A joined player has the join and
  // country buttons greyed and the toggle locked; otherwise leave and refresh are greyed and the
  // toggle is free.
  if (Prefs().getInt("isInTheCup") == 1) {
    setUsable(joinToCupButton, false);
    Fade(currentMatchMenuWidget, 0.5f, 1.0f);
    getAllData();
    engine::log().info("welcome again bro");
    lockToggle(true);
    setUsable(yourCountryButton, false);
  } else {
    setUsable(leaveToCupButton, false);
    setUsable(refreshButton, false);
    Fade(currentMatchMenuWidget, 0.25f, 0.0f);
    lockToggle(false);
  }
}

// ---- buttons ----

// Greyed: alpha 0.2 and no taps; restored: alpha 1 and taps again (both over 0.25 s).
void globalWorldCup::setUsable(const ObjectRef& button, bool usable) {
  engine::GameObject* b = button.get();
  if (!b) {
    engine::log().error(std::string("world cup: a button to ") + (usable ? "restore" : "grey") + " is missing");
    return;
  }
  engine::TweenAlpha::Begin(b, 0.25f, usable ? 1.0f : 0.2f);
  // An object without a Button only fades.
  if (auto* c = b->GetComponent<engine::Button>()) c->setEnabled(usable);
}

void globalWorldCup::showServiceNotice(bool shown) {
  // The notice is optional, so its absence is not logged.
  if (engine::GameObject* notice = serviceNotice.get()) notice->SetActive(shown);
}

void globalWorldCup::lockToggle(bool locked) {
  auto* toggle = menuEndessToggleButton ? menuEndessToggleButton->GetComponent<engine::Toggle>() : nullptr;
  if (!toggle) {
    engine::log().error("world cup: menuEndessToggleButton has no toggle");
    return;
  }
  // Locking also switches the toggle off, with a change notification so that whatever listens to
  // it follows. Unlocking only makes it usable again: it stays off until the player turns it on.
  if (locked) {
    toggle->setEnabled(false);
    toggle->set(false, engine::Notify::OnChange);
  } else {
    toggle->setEnabled(true);
  }
}

// ---- panels and the country ----

void globalWorldCup::openWorldCupPanel() {
  Fade(worldCupMainPanel, 0.15f, 1.0f);
  // The key is written when the choice is first shown, not when a country is picked. A player who
  // closes it without choosing is not asked again by this method.
  if (Prefs().getInt("firstTimeChoose") == 0) {
    Fade(chooseCountryPanel, 0.2f, 1.0f);
    Prefs().setInt("firstTimeChoose", 1);
  }
}

void globalWorldCup::closeWorldCupPanel() { Fade(worldCupMainPanel, 0.15f, 0.0f); }
void globalWorldCup::chooseCountryPanelOpen() { Fade(chooseCountryPanel, 0.2f, 1.0f); }
void globalWorldCup::chooseCountryPanelClose() { Fade(chooseCountryPanel, 0.2f, 0.0f); }

// Stores the code and closes the panel without asking the service for anything; the team's data is
// fetched by joinToCup or joinLeague.
void globalWorldCup::chooseCountry(std::string koko) {
  Prefs().setString("currentCountryIOC", koko);
  engine::log().info(koko);
  Fade(chooseCountryPanel, 0.2f, 0.0f);
}

void globalWorldCup::chooseCountryOf(engine::GameObject* button) {
  if (!button) {
    engine::log().error("world cup: a country button passed no object");
    return;
  }
  // The object's name serves as the code because applyCountries renames each button to its
  // country's code. Until that reply has arrived, the button still carries its earlier name.
  chooseCountry(button->name());
}

void globalWorldCup::joinLeague(std::string countryIOC) {
  // Stored first, because getAllData builds its team requests from this key. isInTheCup is not
  // touched here.
  Prefs().setString("currentCountryIOC", countryIOC);
  getAllData();
}

void globalWorldCup::joinToCup() {
  // A second press while already joined is ignored, so it sends no further requests.
  if (Prefs().getInt("isInTheCup") != 0) return;
  engine::log().info("u r in bro");
  getAllData();
  // The join does not wait for the replies: the key and the buttons change at once, even if the
  // service turns out not to answer.
  Prefs().setInt("isInTheCup", 1);
  setUsable(joinToCupButton, false);
  setUsable(leaveToCupButton, true);
  setUsable(refreshButton, true);
  setUsable(yourCountryButton, false);
  Fade(currentMatchMenuWidget, 0.5f, 1.0f);
  lockToggle(true);
}

void globalWorldCup::leaveToCup() {
  // Only this mark is lowered. The chosen country and the session id stay stored, and nothing is
  // sent to the service.
  Prefs().setInt("isInTheCup", 0);
  SetLabelText(yourStatusBar.get(), "Choose Your Team !", "world cup: yourStatusBar");
  setUsable(leaveToCupButton, false);
  setUsable(joinToCupButton, true);
  setUsable(yourCountryButton, true);
  Fade(currentMatchMenuWidget, 0.25f, 0.0f);
  lockToggle(false);
}

void globalWorldCup::refreshAllLists() {
  // A press is dropped while the previous one is still cooling down.
  if (!refreshClick) return;
  setUsable(refreshButton, false);
  StartCoroutine("refreshFlagChanger");
  // Setting the flag after the routine was started works because the routine waits ten seconds
  // before it raises it again. Without that wait this line could overwrite the raised flag and
  // block the button for good.
  refreshClick = false;
}

engine::Routine globalWorldCup::refreshFlagChanger() {
  co_await engine::WaitForSeconds(10.0f);
  setUsable(refreshButton, true);
  refreshClick = true;
}

// Shows the features for five seconds, then the fixture for five, and starts itself again, so one
// start in Start keeps a ten-second cycle going. A second start would run a second cycle against
// the first.
engine::Routine globalWorldCup::widgetSwitcher() {
  co_await engine::WaitForSeconds(5.0f);
  Fade(featuresWidget, 0.3f, 0.0f);
  Fade(fullFixtureWidget, 0.3f, 1.0f);
  co_await engine::WaitForSeconds(5.0f);
  Fade(featuresWidget, 0.3f, 1.0f);
  Fade(fullFixtureWidget, 0.3f, 0.0f);
  StartCoroutine("widgetSwitcher");
}

std::string globalWorldCup::infoAt(std::size_t i) const {
  // The list stays empty until the first usable now_playing reply, so a caller must expect an
  // empty text here, along with a log line.
  if (i < currentMatchInfo.size()) return currentMatchInfo[i];
  engine::log().error("world cup: no current match yet (entry " + std::to_string(i) + ")");
  return {};
}

// ---- requests ----

void globalWorldCup::send(WorldCupRequest kind, const std::string& pathAndQuery) {
  // Tested on each send, so a missing address leads to the notice and not to a request on a bare
  // path.
  if (serviceBase.empty()) {
    engine::log().info("world cup: no service address; " + std::string(ShapeOf(kind).name) + " not sent");
    showServiceNotice(true);
    return;
  }
  std::shared_ptr<engine::HttpRequest> request = engine::http().get(serviceBase + pathAndQuery);
  engine::Routine reply = awaitReply(kind, request);
  StartCoroutine(std::move(reply));
}

void globalWorldCup::getAllCountries() { send(Kind::Countries, "/export.php?countries"); }
void globalWorldCup::getScoreBoard() { send(Kind::League, "/export.php?league"); }
void globalWorldCup::getCurrentMatch() {
  // Encoded because the code becomes part of the query: an ampersand in it would otherwise start a
  // new parameter.
  send(Kind::CurrentMatch, "/export.php?now_playing&team=" + engine::PercentEncode(Prefs().getString("currentCountryIOC")));
}
void globalWorldCup::getMyTodayFixture() {
  send(Kind::Fixture, "/export.php?my_matches&team=" + engine::PercentEncode(Prefs().getString("currentCountryIOC")));
}

// The four requests run side by side and their replies may arrive in any order. That works because
// none of them uses another's answer; the session id is needed only by sendScore.
void globalWorldCup::getAllData() {
  send(Kind::Session, "/export.php?start_match");
  getCurrentMatch();
  getMyTodayFixture();
  getScoreBoard();
}

// Does not go through send because the score is posted as a form. The session id is read at this
// moment, so the start_match reply must have arrived before for it to belong to the current
// session.
void globalWorldCup::sendScore(int cpuScore, int yourScore) {
  if (serviceBase.empty()) {
    engine::log().info("world cup: no service address; send_score not sent");
    showServiceNotice(true);
    return;
  }
  std::shared_ptr<engine::HttpRequest> request = engine::http().postForm(
      serviceBase + "/import.php?send_score",
      {{"team", Prefs().getString("currentCountryIOC")},
       {"score", std::to_string(cpuScore) + "-" + std::to_string(yourScore)},
       {"sess_id", Prefs().getString("sessionID")}});
  engine::Routine reply = awaitReply(Kind::Score, request);
  StartCoroutine(std::move(reply));
}

// The request is taken by value so that the suspended routine holds its own share. The caller's
// pointer is gone once send or sendScore returns, and a reference to it would dangle at the next
// frame.
engine::Routine globalWorldCup::awaitReply(WorldCupRequest kind, std::shared_ptr<engine::HttpRequest> request) {
  while (!request->isDone()) co_await engine::NextFrame();
  // A failed transfer is told apart from a bad answer: it raises the notice, while a reply that
  // handleReply rejects leaves the notice as it was.
  if (!request->error().empty()) {
    engine::log().error("world cup: the " + std::string(ShapeOf(kind).name) + " request failed (" + request->error() +
                        "); nothing changed");
    showServiceNotice(true);
    co_return;
  }
  // An applied reply takes the notice away again. With several requests under way, the one that
  // finishes last may thus decide whether it is shown.
  if (handleReply(kind, request->body())) showServiceNotice(false);
}

// ---- replies ----

bool globalWorldCup::handleReply(WorldCupRequest kind, std::string_view body) {
  const ReplyShape& shape = ShapeOf(kind);
  std::string why;
  std::optional<engine::Json> reply = engine::ParseJson(body, &why);
  if (!reply) {
    engine::log().error("world cup: the " + std::string(shape.name) + " reply is no JSON (" + why + "); nothing changed");
    return false;
  }
  // Done before the switch because the apply methods clear their lists first. A short reply
  // stopped here leaves the earlier table and buttons in place.
  why = Shortfall(*reply, shape);
  if (!why.empty()) {
    engine::log().error("world cup: the " + std::string(shape.name) + " reply " + why + "; nothing changed");
    return false;
  }
  switch (kind) {
    case Kind::Countries: applyCountries(*reply); break;
    case Kind::League: applyLeague(*reply); break;
    case Kind::Session: {
      // TextOf also accepts an id sent as a number. It is kept in the preferences, where sendScore
      // picks it up.
      const std::string id = TextOf(At(*reply, 0));
      engine::log().info(id);
      Prefs().setString("sessionID", id);
      break;
    }
    case Kind::CurrentMatch: applyCurrentMatch(*reply); break;
    case Kind::Fixture: applyFixture(*reply); break;
    // The answer to a sent score is only logged; no list or label depends on it.
    case Kind::Score: engine::log().info(TextOf(At(*reply, 0))); break;
  }
  return true;
}

void globalWorldCup::applyCountries(const engine::Json& reply) {
  countries.clear();
  countriesIOC.clear();
  // The first field is the country's name and the second its code. The two lists run in parallel,
  // so one index serves both.
  for (std::size_t i = 0; i < 48; ++i) {
    countries.push_back(TextAt(reply, i, 0));
    countriesIOC.push_back(TextAt(reply, i, 1));
  }
  const std::vector<ObjectRef>* groups[6] = {&countryButtons1, &countryButtons2, &countryButtons3,
                                             &countryButtons4, &countryButtons5, &countryButtons6};
  for (std::size_t g = 0; g < 6; ++g)
    for (std::size_t j = 0; j < 8; ++j) {
      // Position in the flat list of 48: the sixth button of the third group has g = 2 and j = 5
      // and takes entry 21. The order of the reply therefore decides which country lands in which
      // group.
      const std::size_t n = 8 * g + j;
      // A group with too few entries and an empty reference are handled alike: that button is
      // logged and skipped, and the rest are still filled.
      engine::GameObject* b = j < groups[g]->size() ? (*groups[g])[j].get() : nullptr;
      if (!b) {
        engine::log().error("world cup: country button " + std::to_string(j) + " of group " + std::to_string(g + 1) +
                            " is missing");
        continue;
      }
      SetLabelText(Child(b, "CountryName"), countriesIOC[n], "world cup: a country button's \"CountryName\"");
      SetSprite(Child(b, "Sprite"), countriesIOC[n], "a country button's \"Sprite\"");
      // The new name is what chooseCountryOf later reads as the chosen code, so label, flag and
      // name must come from the same entry.
      b->setName(countriesIOC[n]);
    }
}

void globalWorldCup::applyLeague(const engine::Json& reply) {
  scoreBoardCountryNames.clear();
  scoreBoardCountryScores.clear();
  engine::GameObject* tableLabel = Child(fullFixtureWidget.get(), "Table");
  engine::GameObject* pointsLabel = Child(fullFixtureWidget.get(), "Points");
  for (std::size_t i = 0; i < 48; ++i) {
    scoreBoardCountryNames.push_back(TextAt(reply, i, 0));
    scoreBoardCountryScores.push_back(TextAt(reply, i, 1));
  }
  // The texts are built completely before any label is written. Names and points go into separate
  // labels, so their lines match only because both strings are built in the same loop.
  std::string top, table, points;
  for (std::size_t i = 0; i < kTopTen; ++i) top += std::to_string(i + 1) + ". " + scoreBoardCountryNames[i] + "\n";
  for (std::size_t i = 0; i < kTableRows; ++i) {
    table += std::to_string(i + 1) + ". " + scoreBoardCountryNames[i];
    points += scoreBoardCountryScores[i];
    // A break follows each row but the eleventh, so both columns end without an empty line and
    // keep the same number of lines.
    if (i < kTopTen) {
      table += "\n";
      points += "\n";
    }
  }
  SetLabelText(top10List.get(), top, "world cup: top10List");
  SetLabelText(tableLabel, table, "world cup: the league's \"Table\"");
  SetLabelText(pointsLabel, points, "world cup: the league's \"Points\"");
}

void globalWorldCup::applyCurrentMatch(const engine::Json& reply) {
  const std::int64_t status = At(reply, 3).get<std::int64_t>();
  // Tested before currentMatchInfo is cleared, so an unknown status keeps the match that is
  // already shown.
  if (status != 0 && status != 1) {
    engine::log().error("world cup: the now_playing status " + std::to_string(status) + " is neither 0 nor 1; nothing changed");
    return;
  }
  const std::string team = Prefs().getString("currentCountryIOC");
  const std::string opponent = TextOf(At(reply, 0));
  currentMatchInfo.clear();
  if (status == 0) {
    // Status 0 is a match today: the entries are the opponent, the reply's second element and the
    // time text. With team TUR, opponent BRA and 18:00 the status bar reads "TUR Vs. BRA" and
    // 18:00 on the line below.
    currentMatchInfo = {opponent, TextOf(At(reply, 1)), TextOf(At(reply, 2))};
    Prefs().setInt("isTodayMatchAvailable", 1);
    SetLabelText(yourStatusBar.get(), team + " Vs. " + currentMatchInfo[0] + "\n" + currentMatchInfo[2],
                 "world cup: yourStatusBar");
  } else {
    // For status 1 the first and third entries become whole sentences, so a reader of
    // currentMatchInfo must check isTodayMatchAvailable before treating entry 0 as a country code.
    currentMatchInfo = {"You're next match is tomorrow Vs. " + opponent, TextOf(At(reply, 1)),
                        "You have not more match today. Your next match is : " + TextOf(At(reply, 2))};
    SetLabelText(yourStatusBar.get(), currentMatchInfo[0], "world cup: yourStatusBar");
    Prefs().setInt("isTodayMatchAvailable", 0);
  }
  SetLabelText(currentCountryName.get(), team, "world cup: currentCountryName");
  // With status 1 entry 0 is a sentence, so the bare opponent code is used for the name here and
  // for the flag below, where a sentence would name no sprite.
  SetLabelText(opponentCountryName.get(), status == 0 ? currentMatchInfo[0] : opponent, "world cup: opponentCountryName");
  SetLabelText(currentMatchTimeonMenu.get(), currentMatchInfo[2], "world cup: currentMatchTimeonMenu");
  SetSprite(currentCountryFlag.get(), team, "currentCountryFlag");
  SetSprite(opponentCountryFlag.get(), status == 0 ? currentMatchInfo[0] : opponent, "opponentCountryFlag");
}

void globalWorldCup::applyFixture(const engine::Json& reply) {
  todayFixtureMyOpponents.clear();
  todayFixtureMyTeam.clear();
  todayFixtureMyMatchTimes.clear();
  // Three parallel lists for the seven matches: one index gives the opponent, the own team and the
  // time of the same match. No label is written here; the lists are only kept for readers.
  for (std::size_t i = 0; i < 7; ++i) {
    todayFixtureMyOpponents.push_back(TextAt(reply, i, 0));
    todayFixtureMyTeam.push_back(TextAt(reply, i, 1));
    todayFixtureMyMatchTimes.push_back(TextAt(reply, i, 2));
  }
}

// serviceBase is among the fields, which lets it be set from outside; Awake then leaves it alone.
// widgetSwitcher and refreshFlagChanger must keep these exact strings, because StartCoroutine is
// called with them. sendScore and infoAt are not listed and are reached only from C++ code.
void globalWorldCup::Describe(engine::Describer<globalWorldCup>& d) {
  using M = globalWorldCup;
  d.field("refreshClick", &M::refreshClick)
      .field("joinToCupButton", &M::joinToCupButton)
      .field("leaveToCupButton", &M::leaveToCupButton)
      .field("refreshButton", &M::refreshButton)
      .field("yourCountryButton", &M::yourCountryButton)
      .field("menuEndessToggleButton", &M::menuEndessToggleButton)
      .field("worldCupMainPanel", &M::worldCupMainPanel)
      .field("chooseCountryPanel", &M::chooseCountryPanel)
      .field("yourStatusBar", &M::yourStatusBar)
      .field("top10List", &M::top10List)
      .field("currentCountryName", &M::currentCountryName)
      .field("opponentCountryName", &M::opponentCountryName)
      .field("currentMatchTimeonMenu", &M::currentMatchTimeonMenu)
      .field("currentCountryFlag", &M::currentCountryFlag)
      .field("opponentCountryFlag", &M::opponentCountryFlag)
      .field("currentMatchMenuWidget", &M::currentMatchMenuWidget)
      .field("countryStatsBar", &M::countryStatsBar)
      .field("featuresWidget", &M::featuresWidget)
      .field("fullFixtureWidget", &M::fullFixtureWidget)
      .field("serviceNotice", &M::serviceNotice)
      .field("countryButtons1", &M::countryButtons1)
      .field("countryButtons2", &M::countryButtons2)
      .field("countryButtons3", &M::countryButtons3)
      .field("countryButtons4", &M::countryButtons4)
      .field("countryButtons5", &M::countryButtons5)
      .field("countryButtons6", &M::countryButtons6)
      .field("countries", &M::countries)
      .field("countriesIOC", &M::countriesIOC)
      .field("scoreBoardCountryNames", &M::scoreBoardCountryNames)
      .field("scoreBoardCountryScores", &M::scoreBoardCountryScores)
      .field("todayFixtureMyOpponents", &M::todayFixtureMyOpponents)
      .field("todayFixtureMyTeam", &M::todayFixtureMyTeam)
      .field("todayFixtureMyMatchTimes", &M::todayFixtureMyMatchTimes)
      .field("currentMatchInfo", &M::currentMatchInfo)
      .field("serviceBase", &M::serviceBase)
      .method("openWorldCupPanel", &M::openWorldCupPanel)
      .method("closeWorldCupPanel", &M::closeWorldCupPanel)
      .method("chooseCountryPanelOpen", &M::chooseCountryPanelOpen)
      .method("chooseCountryPanelClose", &M::chooseCountryPanelClose)
      .method("chooseCountry", &M::chooseCountry)
      .method("chooseCountryOf", &M::chooseCountryOf)
      .method("joinLeague", &M::joinLeague)
      .method("joinToCup", &M::joinToCup)
      .method("leaveToCup", &M::leaveToCup)
      .method("refreshAllLists", &M::refreshAllLists)
      .method("getAllData", &M::getAllData)
      .method("getAllCountries", &M::getAllCountries)
      .method("getScoreBoard", &M::getScoreBoard)
      .method("getCurrentMatch", &M::getCurrentMatch)
      .method("getMyTodayFixture", &M::getMyTodayFixture)
      .method("widgetSwitcher", &M::widgetSwitcher)
      .method("refreshFlagChanger", &M::refreshFlagChanger);
}

}  // namespace game
