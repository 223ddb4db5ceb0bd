// The menu's modes beside the controller on "Scene": the championship's mode panel, its
// random-games and chosen-games panels with their slots, and the buttons and caption of the
// choosing of five games; the tournament's chooser (cancel button and hint), tier panel with the
// three tier cards (level, fee, prize, lock), country panel with one button per code, the fixture
// with its bracket of four flag rows, prize and result labels and its start and reward buttons,
// and the four in-progress badges. Every screen covers the menu with its backdrop and stands above
// the menu's own panels.
#include <iterator>
#include <string>

#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/tournament_mode.h"
#include "scenes/builders.h"
#include "scenes/menu_shop_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

GameObject* Hidden(GameObject* o) {
  o->SetActive(false);
  return o;
}

// A closed screen over the menu: transparent and inactive until it is opened, drawn above the
// menu's panels, with its backdrop and, when `plate` has a size, the plate of its dialog.
GameObject* ClosedScreen(const std::string& name, Transform* parent, engine::Vector2 plate = {}) {
  GameObject* p = Hidden(Panel(name, parent, 0.0f));
  p->GetComponent<engine::OpacityGroup>()->depth = kMenuScreenDepth;
  ScreenBackdrop(name + "Backdrop", p->transform(), {0.03f, 0.04f, 0.09f, 0.95f});
  if (plate.x > 0) Plate(name + "Plate", p->transform(), plate)->GetComponent<engine::Sprite>()->depth = kBackdropDepth + 1;
  return p;
}

// A screen's title, and a smaller line under it.
GameObject* Title(const std::string& name, Transform* parent, const std::string& key, Vector3 at, int size = 60) {
  return Sized(KeyedLabel(name, parent, key, at), size);
}

// A button of the game's look with a face of `face` and its keyed word.
GameObject* WordButton(const std::string& name, Transform* parent, engine::Component* target, const std::string& method,
                       Vector3 at, engine::Vector2 face, const std::string& key, engine::MethodArg arg = {}) {
  return ButtonText(ButtonFace(UiButton(name, parent, target, method, at, std::move(arg)), face), key);
}

// The mode component of "Scene", added when the scene has none yet.
template <class Mode>
Mode* ModeOf(GameObject* scene) {
  Mode* mode = scene->GetComponent<Mode>();
  return mode ? mode : scene->AddComponent<Mode>();
}

// The tournament's countries: the first 16 are the opponents' pool.
const std::vector<std::string> kCountryCodes = {"TUR", "GER", "FRA", "ESP", "ITA", "NED", "POR", "BEL",
                                                "ENG", "BRA", "ARG", "USA", "MEX", "JPN", "KOR", "CHN",
                                                "RUS", "SWE", "NOR", "DEN"};

// A slot of a championship panel: a frame for the game's tile (the slot holds only what it shows),
// its order number above it.
GameObject* GameSlot(const std::string& name, Transform* panel, float x, int order) {
  GameObject* slot = SpriteObject(name, panel, "plate", {x, -40, 0}, {0.16f, 0.2f, 0.32f, 1.0f});
  auto* frame = slot->GetComponent<engine::Sprite>();
  frame->size = {250, 320};
  frame->depth = -80;  // under the revealed tile's background
  Sized(LabelObject(name + "Number", panel, std::to_string(order), {x, 175, 0}), 44);
  return slot;
}

void BuildChampionshipPanels(MenuShopKit& kit) {
  auto* championship = ModeOf<game::ChampionshipMode>(kit.scene);
  engine::Component* menu = kit.menuController;
  GameObject* mode = ClosedScreen("championShipModePanel", kit.ui, {1320, 700});
  Transform* m = mode->transform();
  Title("championShipModeTitle", m, "championship_title", {0, 250, 0});
  WordButton("Cs_1_Random", m, championship, "Cs_1_Random", {-300, 30, 0}, {560, 130}, "championship_random");
  WordButton("Cs_2_Selectable", m, championship, "Cs_2_Selectable", {300, 30, 0}, {560, 130}, "championship_chosen");
  Wrapped(KeyedLabel("Cs_1_RandomHint", m, "championship_randomHint", {-300, -100, 0}), {540, 100}, 30);
  Wrapped(KeyedLabel("Cs_2_SelectableHint", m, "championship_chosenHint", {300, -100, 0}), {540, 100}, 30);
  WordButton("championShipClose", m, championship, "championShipClose2", {0, -260, 0}, {300, 90}, "button_close");
  championship->championShipModePanel = mode;
  // The random-games panel: three slots, each with its question mark until its game shows.
  GameObject* random = ClosedScreen("championShipRandomGamesModePanel", kit.ui);
  championship->championShipRandomGamesModePanel = random;
  Title("championShipRandomTitle", random->transform(), "championship_title", {0, 400, 0});
  Title("championShipRandomSubtitle", random->transform(), "championship_randomGames", {0, 310, 0}, 40);
  for (std::size_t k = 0; k < championship->randomGameList.size(); ++k) {
    GameObject* slot = GameSlot("randomGameSlot_" + std::to_string(k + 1), random->transform(),
                                -400.0f + 400.0f * static_cast<float>(k), static_cast<int>(k + 1));
    Sized(LabelObject("csQuestionmarkText", slot->transform(), "?"), 140);
    championship->randomGameList[k] = slot;
  }
  GameObject* chosen = ClosedScreen("championShipSelectableGamesModePanel", kit.ui);
  championship->championShipSelectableGamesModePanel = chosen;
  Title("championShipChosenTitle", chosen->transform(), "championship_title", {0, 400, 0});
  Title("championShipChosenSubtitle", chosen->transform(), "championship_chosenGames", {0, 310, 0}, 40);
  for (std::size_t k = 0; k < championship->selectableGameList.size(); ++k)
    championship->selectableGameList[k] = GameSlot("selectableGameSlot_" + std::to_string(k + 1), chosen->transform(),
                                                   -640.0f + 320.0f * static_cast<float>(k), static_cast<int>(k + 1));
  // The caption shown before the first game loads, over the panel that is open.
  GameObject* starting = Sized(KeyedLabel("championShipStartingObj", kit.ui, "championship_starting", {0, -340, 0}), 56);
  starting->GetComponent<engine::Label>()->depth = 1000;
  championship->championShipStartingObj = Hidden(starting);
  // The choosing of five games on the carousel, where the menu's three mode buttons stood: the
  // cancel and reset buttons and the caption that asks for the games (the reset and cancel call
  // the menu's controller; a kit without it shows them only).
  struct Choosing {
    game::ChampionshipMode::ObjectRef game::ChampionshipMode::*field;
    const char* name;
    const char* method;
    const char* key;
    float x;
  };
  for (const Choosing& c :
       {Choosing{&game::ChampionshipMode::championShipMode_SelectableCancelButton,
                 "championShipMode_SelectableCancelButton", "cancelSelectableCsMode", "button_cancel", -560},
        Choosing{&game::ChampionshipMode::championShipMode_ResetGamesButton, "championShipMode_ResetGamesButton",
                 "resetSelectableCsMode", "button_reset", -300}}) {
    const Vector3 at{c.x, 300, 0};
    GameObject* b = menu ? UiButton(c.name, kit.ui, menu, c.method, at) : SpriteObject(c.name, kit.ui, "button", at);
    championship->*c.field = Hidden(ButtonText(ButtonFace(b, {240, 80}), c.key));
  }
  GameObject* prompt =
      Wrapped(KeyedLabel("championShipMode_SelectableSelectGamesText", kit.ui, "championship_choose", {30, 300, 0}),
              {300, 80}, 40);
  championship->championShipMode_SelectableSelectGamesText = Hidden(Outlined(prompt));
}

// ---- the tournament ----

// A tier's scene values: its name and the level it asks for, as the card shows them.
struct TierCard {
  const char* nameKey;
  const char* levelKey;
};
constexpr TierCard kTierCards[3] = {{"tournament_tier_1", "tournament_tierLevel_1"},
                                    {"tournament_tier_2", "tournament_tierLevel_2"},
                                    {"tournament_tier_3", "tournament_tierLevel_3"}};

void BuildTierPanel(MenuShopKit& kit, game::TournamentMode& tournament) {
  GameObject* tier = ClosedScreen("tournamentModePanel", kit.ui, {1560, 820});
  Transform* t = tier->transform();
  GameObject* header = Outlined(Sized(LabelObject("tournamentModeCurrentGameName", t, "", {0, 330, 0}), 64), 3);
  // The header draws its own outline: the shadow keeps the name for whoever reads it, unseen.
  LabelObject("tournamentheaderLeftPartShad", header->transform(), "", {3, -3, 0}, engine::Color::black())
      ->GetComponent<engine::Label>()
      ->setEnabled(false);
  Title("tournamentModeChooseTier", t, "tournament_chooseTier", {0, 250, 0}, 36);
  for (std::size_t k = 0; k < std::size(kTierCards); ++k) {
    const std::string n = std::to_string(k + 1);
    GameObject* card = ButtonFace(UiButton("Tournament_" + n, t, &tournament, "Tournament_" + n,
                                           {-470.0f + 470.0f * static_cast<float>(k), -10, 0}),
                                  {420, 400});
    Transform* c = card->transform();
    const engine::Color dark = kButtonTextColour;
    Wrapped(KeyedLabel("tierName", c, kTierCards[k].nameKey, {0, 150, 0}, dark), {380, 60}, 44);
    Wrapped(KeyedLabel("tierLevel", c, kTierCards[k].levelKey, {0, 95, 0}, dark), {380, 40}, 30);
    Wrapped(KeyedLabel("tierFeeCaption", c, "tournament_fee", {0, 40, 0}, dark), {380, 36}, 28);
    tournament.tierFeeLabels[k] = Sized(LabelObject("tierFee", c, "", {0, 0, 0}, dark), 40);
    Wrapped(KeyedLabel("tierPrizeCaption", c, "tournament_prize", {0, -50, 0}, dark), {380, 36}, 28);
    tournament.tierPrizeLabels[k] = Sized(LabelObject("tierPrize", c, "", {0, -90, 0}, dark), 40);
    GameObject* lock = Plate("tierLock", c, {360, 56}, {0.55f, 0.08f, 0.08f, 1.0f});
    lock->transform()->setLocalPosition({0, -158, 0});
    Wrapped(KeyedLabel("tierLockText", lock->transform(), "tournament_locked"), {340, 48}, 32);
    tournament.tierLockBadges[k] = Hidden(lock);
  }
  WordButton("tournamentModePanelOut", t, &tournament, "tournamentModePanelOut", {-200, -320, 0}, {300, 90},
             "tournament_otherGame");
  WordButton("tournamentModePanelOut2", t, &tournament, "tournamentModePanelOut2", {200, -320, 0}, {300, 90},
             "button_cancel");
  tournament.tournamentModePanel = tier;
  tournament.tournamentModeCurrentGameName = header;
}

void BuildCountryPanel(MenuShopKit& kit, game::TournamentMode& tournament) {
  GameObject* country = ClosedScreen("countrypickPanel", kit.ui, {1560, 860});
  Transform* c = country->transform();
  Title("countrypickTitle", c, "tournament_chooseCountry", {0, 350, 0});
  // One button per code, passing itself: its flag over its code.
  constexpr int kColumns = 5;
  for (std::size_t i = 0; i < kCountryCodes.size(); ++i) {
    const Vector3 at{-580.0f + 290.0f * static_cast<float>(i % kColumns), 210.0f - 150.0f * static_cast<float>(i / kColumns),
                     0};
    GameObject* b = ButtonFace(UiButton(kCountryCodes[i], c, &tournament, "pickCountry", at), {250, 130});
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
    b->GetComponent<engine::Sprite>()->spriteName = "countryCard";  // one card for all, the flag on it
    SpriteObject("flag", b->transform(), kCountryCodes[i], {0, 22, 0})->GetComponent<engine::Sprite>()->size = {150, 64};
    Sized(LabelObject("code", b->transform(), kCountryCodes[i], {0, -38, 0}, kButtonTextColour), 32);
  }
  WordButton("chooseCountryClose", c, &tournament, "chooseCountryClose", {0, -360, 0}, {300, 90}, "button_close");
  tournament.countrypickPanel = country;
}

// The bracket's frame: the flag routines move each row in the frame of its slot, in small units
// (a semi-final 36 up, the final 60, the champion 80 and across), so the frame is scaled up.
constexpr float kBracketScale = 4.0f;
// The slots across: the player's pair, then the other semi-final's pair, so that both finalists
// meet in the middle and the champion's place is the bracket's centre.
constexpr float kSlotX[4] = {-127.5f, -70.0f, 69.5f, 127.5f};
constexpr engine::Vector2 kFlagSize{34, 22};

void BuildFixture(MenuShopKit& kit, game::TournamentMode& tournament) {
  GameObject* fixture = ClosedScreen("fixturPanel", kit.ui, {1800, 1000});
  Transform* f = fixture->transform();
  Outlined(Sized(LabelObject("gameType_TournamentLabel", f, "", {0, 430, 0}), 56), 3);
  WordButton("FixturClose", f, &tournament, "FixturClose", {760, 430, 0}, {220, 80}, "button_close");
  GameObject* bracket = Object("cflag_bracket", f, {0, -120, 0});
  bracket->transform()->setLocalScale({kBracketScale, kBracketScale, kBracketScale});
  // The rounds, as rows across the bracket, named at its left.
  struct Round {
    const char* name;
    const char* key;
    float y;
  };
  for (const Round& r : {Round{"cflag_roundDraw", "tournament_draw", 1},
                         Round{"cflag_roundSemiFinals", "tournament_semiFinals", 36},
                         Round{"cflag_roundFinal", "tournament_final", 60},
                         Round{"cflag_roundChampion", "tournament_champion", 80}}) {
    GameObject* row = Plate(r.name, bracket->transform(), {400, 16}, {0.14f, 0.18f, 0.3f, 1.0f});
    row->transform()->setLocalPosition({0, r.y, 0});
    row->GetComponent<engine::Sprite>()->depth = -50;
    GameObject* caption = KeyedLabel(r.name + std::string("Caption"), row->transform(), r.key, {-174, 0, 0});
    Wrapped(caption, {46, 14}, 7)->GetComponent<engine::Label>()->alignment = engine::TextAlignment::Left;
  }
  for (std::size_t i = 0; i < tournament.cflag_rows.size(); ++i) {
    // Each row under a parent of its own place in the bracket; the row moves in that frame.
    GameObject* slot = Object("cflag_slot_" + std::to_string(i + 1), bracket->transform(), {kSlotX[i], 0, 0});
    GameObject* row = SpriteObject("cflag_row_" + std::to_string(i + 1), slot->transform(), "", {0, 1, 0});
    row->GetComponent<engine::Sprite>()->size = kFlagSize;
    // The flag's country, written on the flag with it.
    Sized(LabelObject("flagName", row->transform(), "", {}, kButtonTextColour), 8);
    tournament.cflag_rows[i] = row;
  }
  // The tier's prizes, each under its caption.
  struct Prize {
    const char* name;
    const char* key;
    float x;
    game::TournamentMode::ObjectRef game::TournamentMode::*field;
  };
  for (const Prize& p : {Prize{"tounamentChampLabel", "tournament_winnerPrize", -600, &game::TournamentMode::tounamentChampLabel},
                         Prize{"tounamentRunnerupLabel", "tournament_runnerUpPrize", 600,
                               &game::TournamentMode::tounamentRunnerupLabel}}) {
    Wrapped(KeyedLabel(p.name + std::string("Caption"), f, p.key, {p.x, 330, 0}), {360, 40}, 30);
    tournament.*p.field = Sized(LabelObject(p.name, f, "", {p.x, 280, 0}, {1.0f, 0.84f, 0.2f, 1.0f}), 44);
  }
  // The result of a tournament that is over: the prize it pays, under its words. One shows at a
  // time, in the middle of the bracket's lower part.
  struct Result {
    const char* name;
    const char* key;
    game::TournamentMode::ObjectRef game::TournamentMode::*field;
  };
  for (const Result& r :
       {Result{"getRewardText_afterEndTournament", "tournament_wonCup", &game::TournamentMode::getRewardText_afterEndTournament},
        Result{"getRewardText_afterEndTournamentFirstLoss", "tournament_lostSemiFinal",
               &game::TournamentMode::getRewardText_afterEndTournamentFirstLoss},
        Result{"getRewardText_afterEndTournamentSecLoss", "tournament_lostFinal",
               &game::TournamentMode::getRewardText_afterEndTournamentSecLoss}}) {
    GameObject* prize = Sized(LabelObject(r.name, f, "", {0, -300, 0}, {1.0f, 0.84f, 0.2f, 1.0f}), 44);
    Wrapped(KeyedLabel("resultCaption", prize->transform(), r.key, {0, 50, 0}), {900, 44}, 36);
    tournament.*r.field = Hidden(prize);
  }
  const char* results[] = {"startSecondMatchAfterFirstWininTournament", "getRewardAfterFirstLoseinTournament",
                           "getRewardAfterSecondWininTournament", "getRewardAfterSecondLoseinTournament"};
  game::TournamentMode::ObjectRef game::TournamentMode::*resultFields[] = {
      &game::TournamentMode::startSecondMatchAfterFirstWininTournament,
      &game::TournamentMode::getRewardAfterFirstLoseinTournament,
      &game::TournamentMode::getRewardAfterSecondWininTournament,
      &game::TournamentMode::getRewardAfterSecondLoseinTournament};
  for (std::size_t k = 0; k < 4; ++k) tournament.*resultFields[k] = Hidden(Object(results[k], f, {0, 50, 0}));
  // The start buttons call the menu's controller (a kit without it shows them only).
  engine::Component* menu = kit.menuController;
  const char* starts[2][3] = {{"fiksturStartbuttonMatch1", "startTournament2", "tournament_playSemiFinal"},
                              {"fiksturStartbuttonMatch2", "startTournament3", "tournament_playFinal"}};
  const Vector3 buttonAt{0, -410, 0};
  for (int k = 0; k < 2; ++k) {
    GameObject* b = menu ? UiButton(starts[k][0], f, menu, starts[k][1], buttonAt) : SpriteObject(starts[k][0], f, "start", buttonAt);
    ButtonText(ButtonFace(b, {440, 100}), starts[k][2]);
    (k == 0 ? tournament.fiksturStartbuttonMatch1 : tournament.fiksturStartbuttonMatch2) = Hidden(b);
  }
  // The reward button: its word and the prize it pays.
  GameObject* reward = ButtonFace(UiButton("getRewardButton", f, &tournament, "getRewardClaimTournament", buttonAt), {440, 100});
  Sized(KeyedLabel("getRewardCaption", reward->transform(), "tournament_claim", {-90, 0, 0}, kButtonTextColour), 40);
  tournament.getRewardText = Sized(LabelObject("getRewardText", reward->transform(), "", {100, 0, 0}, kButtonTextColour), 44);
  tournament.getRewardButton = Hidden(reward);
  tournament.fixturPanel = fixture;
}

void BuildTournamentPanels(MenuShopKit& kit) {
  auto* tournament = ModeOf<game::TournamentMode>(kit.scene);
  tournament->countriesIOC = kCountryCodes;
  // The chooser of the tournament's game, where the menu's three mode buttons stood.
  tournament->tournamentMode_CancelButton = Hidden(ButtonText(
      ButtonFace(UiButton("tournamentMode_CancelButton", kit.ui, tournament, "cancelTournamentMode", {-560, 300, 0}),
                 {240, 80}),
      "button_cancel"));
  tournament->tournamentMode_SelectAGamesText = Hidden(Outlined(
      Wrapped(KeyedLabel("tournamentMode_SelectAGamesText", kit.ui, "tournament_chooseGame", {-140, 300, 0}), {480, 80}, 40)));
  BuildTierPanel(kit, *tournament);
  BuildCountryPanel(kit, *tournament);
  BuildFixture(kit, *tournament);
  // The badges of a running tournament, under the menu's tournament button: the frame whenever
  // one runs, and on it the running tier's name.
  GameObject* frame = Plate("inProgressTournament_4", kit.ui, {340, 44}, {0.55f, 0.35f, 0.05f, 1.0f});
  frame->transform()->setLocalPosition({0, 236, 0});
  tournament->inProgressTournament[3] = Hidden(frame);
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* badge =
        KeyedLabel("inProgressTournament_" + std::to_string(i + 1), kit.ui, "tournament_running_" + std::to_string(i + 1),
                   {0, 236, 0});
    tournament->inProgressTournament[i] = Hidden(Wrapped(badge, {320, 36}, 26));
  }
}

}  // namespace

void BuildModePanels(MenuShopKit& kit) {
  BuildChampionshipPanels(kit);
  BuildTournamentPanels(kit);
}

}  // namespace scenes
