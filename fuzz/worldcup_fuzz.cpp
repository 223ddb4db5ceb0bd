// Feeds arbitrary bytes to the online world cup's reading of its service's replies: the first byte
// picks the request the reply answers (countries, league, start_match, now_playing, my_matches,
// send_score), the rest is the body. Whatever the bytes, nothing may crash or throw; a refused reply
// changes nothing (the screen's lists and the keys it writes stay as they were), and an accepted one
// fills the lists its request fills, whole.
//
// Seeds live in fuzz/corpus/worldcup/: a reply of each request, good, short or odd.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_widget.h"
#include "progression/world_cup.h"

namespace {

constexpr std::size_t kMaxInput = 256 * 1024;
constexpr game::WorldCupRequest kKinds[] = {
    game::WorldCupRequest::Countries,    game::WorldCupRequest::League,  game::WorldCupRequest::Session,
    game::WorldCupRequest::CurrentMatch, game::WorldCupRequest::Fixture, game::WorldCupRequest::Score};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "worldcup_fuzz: %s\n", what);
  std::abort();
}

engine::GameObject* LabelObject(const char* name, engine::Transform* parent = nullptr) {
  engine::GameObject* o = engine::CreateObject(name, parent);
  o->AddComponent<engine::Label>();
  return o;
}

engine::GameObject* SpriteObject(const char* name, engine::Transform* parent = nullptr) {
  engine::GameObject* o = engine::CreateObject(name, parent);
  o->AddComponent<engine::Sprite>();
  return o;
}

// The screen with every label, flag and country button its replies write to.
game::globalWorldCup* MakeScreen() {
  auto* cup = engine::CreateObject("WorldCup")->AddComponent<game::globalWorldCup>();
  cup->yourStatusBar = LabelObject("yourStatusBar");
  cup->top10List = LabelObject("top10List");
  cup->currentCountryName = LabelObject("currentCountryName");
  cup->opponentCountryName = LabelObject("opponentCountryName");
  cup->currentMatchTimeonMenu = LabelObject("currentMatchTimeonMenu");
  cup->currentCountryFlag = SpriteObject("currentCountryFlag");
  cup->opponentCountryFlag = SpriteObject("opponentCountryFlag");
  engine::GameObject* fixture = engine::CreateObject("fullFixtureWidget");
  LabelObject("Table", fixture->transform());
  LabelObject("Points", fixture->transform());
  cup->fullFixtureWidget = fixture;
  std::vector<game::globalWorldCup::ObjectRef>* groups[] = {&cup->countryButtons1, &cup->countryButtons2,
                                                             &cup->countryButtons3, &cup->countryButtons4,
                                                             &cup->countryButtons5, &cup->countryButtons6};
  for (auto* group : groups)
    for (int j = 0; j < 8; ++j) {
      engine::GameObject* b = engine::CreateObject("country");
      LabelObject("CountryName", b->transform());
      SpriteObject("Sprite", b->transform());
      group->push_back(b);
    }
  return cup;
}

// What a reply may change.
struct Seen {
  std::vector<std::vector<std::string>> lists;
  std::string session;
  int todayMatch;
  bool operator==(const Seen&) const = default;
};

Seen Look(const game::globalWorldCup& c) {
  return {{c.countries, c.countriesIOC, c.scoreBoardCountryNames, c.scoreBoardCountryScores, c.todayFixtureMyOpponents,
           c.todayFixtureMyTeam, c.todayFixtureMyMatchTimes, c.currentMatchInfo},
          engine::prefs().getString("sessionID"),
          engine::prefs().getInt("isTodayMatchAvailable", -1)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* eng = new engine::Engine(engine::EngineOptions{});
  static game::globalWorldCup* cup = MakeScreen();
  if (size == 0 || size > kMaxInput) return 0;
  const game::WorldCupRequest kind = kKinds[data[0] % std::size(kKinds)];
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Seen before = Look(*cup);
  const bool used = cup->handleReply(kind, body);
  const Seen after = Look(*cup);
  if (!used && !(after == before)) Fail("a refused reply changed the screen");
  if (used) {
    using K = game::WorldCupRequest;
    if (kind == K::Countries && (cup->countries.size() != 48 || cup->countriesIOC.size() != 48))
      Fail("an accepted countries reply left the lists short");
    if (kind == K::League && cup->scoreBoardCountryNames.size() != 48) Fail("an accepted league reply left the table short");
    if (kind == K::Fixture && cup->todayFixtureMyMatchTimes.size() != 7) Fail("an accepted fixture left it short");
  }
  eng->log().clear();
  return 0;
}
