// The tournament's entry side and end: the game-choice mode of the carousel, the three tiers with
// their level gates and fees, the country choice and the draw of the opponents, the badges, the
// cancel and the prize claim (the fixture screen is tournament_fixture.cpp).
#include "progression/tournament_mode.h"

#include <string>

#include "core/panels.h"
#include "core/menu_picker.h"
#include "core/menu_link.h"
#include "core/menu_util.h"
#include "core/wallet.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "progression/screen_util.h"

namespace game {

// Registers the component with the engine under its class name. The members and routines that
// other code reaches by string are listed in Describe at the end.
ENGINE_REGISTER_COMPONENT(TournamentMode);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// The carousel's scroll bar after the tournament's game was chosen or the choice cancelled.
constexpr float kCarouselRest = 0.135f;
// Upper bound of the opponent draw in pickCountry, so countriesIOC must hold at least this many
// codes. The draw rejects up to three values at once (the player's index and two earlier
// opponents), so a pool of fewer than four could leave its loop without an end.
constexpr int kOpponentPool = 16;

// The keys the claim clears (the fee and prize keys, the "completed" marks, the game id and name
// stay), in the order they are written.
constexpr std::string_view kClaimZeroKeys[] = {
    "is_in_tournament",       "tournamentMode",           "tournamentLastClickedGameRow",
    "turnuvaReadymatch1Start", "turnuvaReadymatch2Start", "tournamentMatchStatus",
    "whichTournament",        "sagAltKazanan"};
// Kept apart from the first list because currentCountry, which holds text and not a number, is
// cleared between the two in successendTournament.
constexpr std::string_view kClaimZeroKeysAfterCountry[] = {
    "CountrySelected", "currentCountry_id", "oppCountry_id1",           "oppCountry_id2",
    "oppCountry_id3",  "tournament_firstMatch_Status", "tournament_secondMatch_Status"};

}  // namespace

MenuLink& TournamentMode::menu() { return MenuLinkOf(*gameObject(), "tournament"); }

// Returns null after one error line that names the object and `what`. Callers test the pointer and
// go on without the panel or sound, so a missing economy component does not stop a tier from being
// refused or entered.
MenuEconomy* TournamentMode::economy(std::string_view what) {
  MenuEconomy* e = GetComponent<MenuEconomy>();
  if (!e) engine::log().error("tournament: no MenuEconomy on \"" + gameObject()->name() + "\" for " + std::string(what));
  return e;
}

void TournamentMode::Awake() { resetTournamentMode(); }

// Clears the choice of the game and the two ready marks. It leaves is_in_tournament,
// whichTournament and CountrySelected alone, so a tournament already paid for survives a restart
// or a cancel and can be reopened.
void TournamentMode::resetTournamentMode() {
  for (std::string_view key :
       {"tournamentMode", "tournamentLastClickedGameRow", "turnuvaReadymatch1Start", "turnuvaReadymatch2Start"})
    Prefs().setInt(key, 0);
}

void TournamentMode::tournamentCheck() {
  if (Prefs().getInt("is_in_tournament") == 0) {
    for (const auto& b : inProgressTournament) menu::Show(b, false, "a tournament badge");
    return;
  }
  // An unknown tier leaves the badges as they stand, without a log line; runningTier is the
  // variant that reports it.
  int tier = Prefs().getInt("whichTournament");
  if (tier < 1 || tier > 3) return;
  for (int i = 0; i < 3; ++i)
    menu::Show(inProgressTournament[static_cast<std::size_t>(i)], i == tier - 1, "a tournament badge");
  menu::Show(inProgressTournament[3], true, "the tournament badge");
}

std::optional<int> TournamentMode::runningTier(std::string_view what) {
  const int k = Prefs().getInt("whichTournament");
  if (k >= 1 && k <= 3) return k;
  engine::log().error("tournament: \"whichTournament\" " + std::to_string(k) + " is no tier 1 to 3; " +
                      std::string(what));
  return std::nullopt;
}

// ---- the menu's buttons while the tournament's game is chosen ----

void TournamentMode::showModeButtons(bool tournament, bool others) {
  menu::Show(tournamentModeButton, tournament, "tournamentModeButton");
  menu::Show(championShipModeButton, others, "championShipModeButton");
  menu::Show(partyModeButton, others, "partyModeButton");
}

void TournamentMode::showChooser(bool on) {
  menu::Show(tournamentMode_CancelButton, on, "tournamentMode_CancelButton");
  menu::Show(tournamentMode_SelectAGamesText, on, "tournamentMode_SelectAGamesText");
}

void TournamentMode::startTournament() {
  // Written before the running check, so a reopened tournament has the mode set as well. The
  // reset, chooseCountryClose and the claim set it back to 0.
  Prefs().setInt("tournamentMode", 1);
  if (Prefs().getInt("is_in_tournament") != 0) {
    // is_in_tournament says the fee was paid, CountrySelected that the opponents were drawn. A
    // player who paid but closed the country panel therefore lands in the country choice again and
    // not in the fixture.
    if (Prefs().getInt("CountrySelected") == 1) FixturStarting();
    else chooseCountryOpen();
    return;
  }
  showModeButtons(false, false);
  showChooser(true);
  menu().scrollCarouselTo(0.0f);
}

void TournamentMode::cancelTournamentMode() { StartCoroutine("cancelTournamentModeNum"); }

// The keys are cleared before the wait, so code that runs during these 0.05 seconds already reads
// the mode as off, while the buttons and the carousel change only afterwards.
engine::Routine TournamentMode::cancelTournamentModeNum() {
  resetTournamentMode();
  co_await engine::WaitForSeconds(0.05f);
  showModeButtons(true, true);
  showChooser(false);
  menu().scrollCarouselTo(kCarouselRest);
}

// Ends the chooser after a tier was paid. Unlike the cancel it writes no key and leaves the
// championship and party buttons as they are.
void TournamentMode::tournamentAccepted() {
  menu::Show(tournamentModeButton, true, "tournamentModeButton");
  showChooser(false);
  menu().scrollCarouselTo(kCarouselRest);
}

// ---- the tier panel ----

void TournamentMode::tournamentModePanelIn() {
  std::string name = Prefs().getString("lastSelectedTournamentGameName");
  if (engine::GameObject* label = menu::Need(tournamentModeCurrentGameName, "tournamentModeCurrentGameName")) {
    SetLabelText(label, name, "the tier panel's header");
    // The shadow is a second label under the header that carries the same text, so both must be
    // written together. A header without that child is accepted silently.
    if (engine::Transform* shad = label->transform()->Find("tournamentheaderLeftPartShad"))
      SetLabelText(shad->gameObject(), name, "the tier panel's header shadow");
  }
  // The cards are filled before the panel starts to open, so it fades in with the current fees,
  // awards and locks.
  showTiers();
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("tournamentModePanelOpenFlag"))
    m.openMenuPanel(tournamentModePanel, *f, 0.1f, "tournamentModePanel");
}

void TournamentMode::showTiers() {
  // The level is read once for all three cards. At level 5 the tiers that need 1 and 4 have their
  // lock hidden and the tier that needs 8 shows it; tierButton applies the same comparison, so the
  // lock and the refusal agree.
  const int level = Prefs().getInt("sonLevelDegeri");
  for (std::size_t k = 0; k < kTournamentTiers.size(); ++k) {
    const TournamentTier& tier = kTournamentTiers[k];
    if (engine::GameObject* fee = tierFeeLabels[k].get())
      SetLabelText(fee, std::to_string(Prefs().getInt(tier.feeKey)), "tournament: a tier's fee");
    if (engine::GameObject* prize = tierPrizeLabels[k].get())
      SetLabelText(prize, std::to_string(Prefs().getInt(tier.awardKey)), "tournament: a tier's award");
    if (engine::GameObject* lock = tierLockBadges[k].get()) lock->SetActive(level < tier.level);
  }
}

void TournamentMode::tournamentModePanelOut() {
  // menuFlag hands out a pointer to the panel's open flag, which the close call then takes by
  // reference. Without such a flag the panel is left as it is.
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("tournamentModePanelOpenFlag"))
    m.closeMenuPanel(tournamentModePanel, *f, 0.1f, "tournamentModePanel");
}

// Leaves the panel and gives up the choice of the game as well, where tournamentModePanelOut only
// closes it.
void TournamentMode::tournamentModePanelOut2() {
  tournamentModePanelOut();
  cancelTournamentMode();
}

void TournamentMode::tierButton(int k) {
  // k must be 1 to 3, since it is turned into an index without a check; the three Tournament_
  // wrappers pass nothing else.
  const TournamentTier& tier = kTournamentTiers[static_cast<std::size_t>(k - 1)];
  MenuEconomy* e = economy("a tier button");
  // The level gate comes first and applies even while a tournament runs, so reopening one from
  // this panel needs a tier button whose level the player has reached. Without an economy
  // component the refusal still holds, only its panel and caption are missing.
  if (Prefs().getInt("sonLevelDegeri") < tier.level) {
    if (e) {
      e->inInsuffLevelPanelOpen();
      e->setLevelCaption(std::string(tier.levelText));
    }
    return;
  }
  if (Prefs().getInt("is_in_tournament") == 0) {
    const int fee = Prefs().getInt(tier.feeKey);
    const int gold = Wallet::balance();
    // A negative fee would pass the next test: with 0 gold and a fee of -50, 0 < -50 is false, and
    // Wallet::spend would be handed a negative amount.
    if (fee < 0) {
      engine::log().error("tournament: the fee of tier " + std::to_string(k) + " is " + std::to_string(fee) +
                          "; refused");
      return;
    }
    // Gold equal to the fee is enough: 200 gold enters a tier that costs 200, 199 does not. Up to
    // this point nothing has been written, so a refusal leaves no trace in the keys.
    if (gold < fee) {
      if (e) e->inInsuffGoldPanelOpen();
      return;
    }
    if (e) e->CoinSpendingPlay();
    tournamentModePanelOut();
    chooseCountryOpen();
    // Spent before the balance is read back below, because the picker's gold labels must show what
    // is left after the fee.
    Wallet::spend(fee);
    if (MenuPicker* picker = MenuPickerOf(*gameObject(), 0)) {
      const std::string balance = std::to_string(Wallet::balance());
      for (const ObjectRef& label : picker->goldLabels()) SetLabelText(label.get(), balance, "a picker gold label");
    } else {
      engine::log().error("tournament: no uniform picker whose gold labels show the new balance");
    }
    // Both keys must stand before tournamentCheck, which reads them to choose the badges; called
    // earlier it would still see no running tournament and hide all four.
    Prefs().setInt("is_in_tournament", 1);
    Prefs().setInt("whichTournament", k);
    tournamentCheck();
    tournamentAccepted();
    return;
  }
  // A tournament of any tier runs: it reopens, free.
  tournamentModePanelOut();
  // whichTournament is not rewritten here: pressing tier 1 while tier 2 runs reopens tier 2, and k
  // served only the level gate.
  if (Prefs().getInt("CountrySelected") == 1) {
    engine::log().info("sonradan girdin fikstur acildi");
    FixturStarting();
  } else {
    chooseCountryOpen();
  }
}

// ---- the country ----

void TournamentMode::chooseCountryOpen() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inSelectCountryOpenFlag")) m.openMenuPanel(countrypickPanel, *f, kPanelFadeSeconds, {});
}

void TournamentMode::chooseCountryClose() {
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inSelectCountryOpenFlag")) m.closeMenuPanel(countrypickPanel, *f, kPanelFadeSeconds, {});
  // Only the mode is lowered. The paid entry and its tier stay stored, so closing the panel
  // without a country does not cost the fee again.
  Prefs().setInt("tournamentMode", 0);
}

void TournamentMode::pickCountry(engine::GameObject* c_ioc) {
  if (!c_ioc) {
    engine::log().error("tournament: a country button passed no object; nothing chosen");
    return;
  }
  // The button object's own name is the country code, so the buttons must be named exactly as the
  // entries of countriesIOC.
  Prefs().setString("currentCountry", c_ioc->name());
  Prefs().setInt("CountrySelected", 1);
  MenuLink& m = menu();
  // Closed here directly and not through chooseCountryClose, which would also set tournamentMode
  // to 0 just before the fixture opens.
  if (bool* f = m.menuFlag("inSelectCountryOpenFlag")) m.closeMenuPanel(countrypickPanel, *f, kPanelFadeSeconds, {});
  engine::log().info("ilk girdin fikstur acildi");
  bool listed = false;
  // Stores the position of the code as the player's index. The loop has no early exit, so if a
  // code were listed twice the later position would be kept.
  for (std::size_t i = 0; i < countriesIOC.size(); ++i)
    if (countriesIOC[i] == c_ioc->name()) {
      Prefs().setInt("currentCountry_id", static_cast<int>(i));
      listed = true;
    }
  if (!listed)
    engine::log().error("tournament: the country \"" + c_ioc->name() +
                        "\" is not in countriesIOC; the draw avoids the index stored before");
  // Three distinct opponents among the first 16 codes, none the player's index.
  const int a = Prefs().getInt("currentCountry_id");
  std::array<int, 3> drawn{};
  // Each round redraws until the value differs from the player's index and from the opponents
  // already kept. With player 3 and a first opponent 7, a draw of 3 or 7 is thrown away and 12 is
  // kept. A player whose index is 16 or higher excludes nothing from the pool.
  for (std::size_t n = 0; n < drawn.size(); ++n) {
    int b = 0;
    bool taken = true;
    while (taken) {
      b = engine::random().range(0, kOpponentPool);
      taken = b == a;
      for (std::size_t j = 0; j < n; ++j) taken = taken || b == drawn[j];
    }
    drawn[n] = b;
    // What is stored is an index into countriesIOC, not a code, and the keys count from 1: n = 0
    // writes oppCountry_id1. Reordering the list would change which countries the stored numbers
    // mean.
    Prefs().setInt("oppCountry_id" + std::to_string(n + 1), b);
  }
  showChooser(false);
  menu().scrollCarouselTo(kCarouselRest);
  // Comes last, once the player's country and all three opponents are stored.
  FixturStarting();
}

// ---- the claim ----

void TournamentMode::getRewardClaimTournament() {
  bool found = false;
  // The amount is taken from the text on the reward label, so that label must hold a bare number.
  // If no label is found, nothing is paid and nothing cleared.
  const std::string text = LabelTextOf(getRewardText.get(), "tournament: getRewardText", &found);
  if (!found) return;
  int prize = 0;
  // Checked before any payment or clearing, so with an unreadable or negative text the tournament
  // stays as it was. A label reading 350 pays 350, and 0 is accepted.
  if (!menu::ParseInt(text, prize) || prize < 0) {
    engine::log().error("tournament: the reward label \"" + text + "\" is no prize; nothing paid, nothing cleared");
    return;
  }
  if (MenuEconomy* e = economy("the prize")) {
    e->goldVerExternal(prize);
    e->xpVerExternal(0.05f);
  }
  // The keys are cleared in this routine, which Describe registers under the same string.
  StartCoroutine("successendTournament");
}

engine::Routine TournamentMode::successendTournament() {
  co_await engine::WaitForSeconds(1.0f);
  menu::Show(getRewardButton, false, "getRewardButton");
  menu::Show(fiksturStartbuttonMatch1, false, "fiksturStartbuttonMatch1");
  menu::Show(fiksturStartbuttonMatch2, false, "fiksturStartbuttonMatch2");
  for (std::string_view key : kClaimZeroKeys) Prefs().setInt(key, 0);
  // An empty text stands for no country; CountrySelected, cleared right after, is what the entry
  // methods test.
  Prefs().setString("currentCountry", "");
  for (std::string_view key : kClaimZeroKeysAfterCountry) Prefs().setInt(key, 0);
  for (const auto& b : inProgressTournament) menu::Show(b, false, "a tournament badge");
  // The fixture closes after the keys are cleared, when no tournament is marked as running any
  // more.
  FixturClose();
}

// The strings are the names used at run time: both StartCoroutine calls in this code pass one of
// them, so a routine renamed here must be renamed there too. tierButton is not listed; it is
// reached by name only through Tournament_1 to Tournament_3.
void TournamentMode::Describe(engine::Describer<TournamentMode>& d) {
  using M = TournamentMode;
  d.elements("inProgressTournament", "", &M::inProgressTournament)
      .field("tournamentModeButton", &M::tournamentModeButton)
      .field("championShipModeButton", &M::championShipModeButton)
      .field("partyModeButton", &M::partyModeButton)
      .field("tournamentMode_CancelButton", &M::tournamentMode_CancelButton)
      .field("tournamentMode_SelectAGamesText", &M::tournamentMode_SelectAGamesText)
      .field("tournamentModePanel", &M::tournamentModePanel)
      .field("tournamentModeCurrentGameName", &M::tournamentModeCurrentGameName)
      .field("countrypickPanel", &M::countrypickPanel)
      .field("countriesIOC", &M::countriesIOC)
      .elements("tierFeeLabels", "", &M::tierFeeLabels)
      .elements("tierPrizeLabels", "", &M::tierPrizeLabels)
      .elements("tierLockBadges", "", &M::tierLockBadges)
      .field("fixturPanel", &M::fixturPanel)
      .elements("cflag_rows", "", &M::cflag_rows)
      .field("tounamentChampLabel", &M::tounamentChampLabel)
      .field("tounamentRunnerupLabel", &M::tounamentRunnerupLabel)
      .field("getRewardText", &M::getRewardText)
      .field("getRewardText_afterEndTournament", &M::getRewardText_afterEndTournament)
      .field("getRewardText_afterEndTournamentFirstLoss", &M::getRewardText_afterEndTournamentFirstLoss)
      .field("getRewardText_afterEndTournamentSecLoss", &M::getRewardText_afterEndTournamentSecLoss)
      .field("fiksturStartbuttonMatch1", &M::fiksturStartbuttonMatch1)
      .field("fiksturStartbuttonMatch2", &M::fiksturStartbuttonMatch2)
      .field("getRewardButton", &M::getRewardButton)
      .field("startSecondMatchAfterFirstWininTournament", &M::startSecondMatchAfterFirstWininTournament)
      .field("getRewardAfterFirstLoseinTournament", &M::getRewardAfterFirstLoseinTournament)
      .field("getRewardAfterSecondWininTournament", &M::getRewardAfterSecondWininTournament)
      .field("getRewardAfterSecondLoseinTournament", &M::getRewardAfterSecondLoseinTournament)
      .method("startTournament", &M::startTournament)
      .method("Tournament_1", &M::Tournament_1)
      .method("Tournament_2", &M::Tournament_2)
      .method("Tournament_3", &M::Tournament_3)
      .method("tournamentAccepted", &M::tournamentAccepted)
      .method("tournamentModePanelIn", &M::tournamentModePanelIn)
      .method("tournamentModePanelOut", &M::tournamentModePanelOut)
      .method("tournamentModePanelOut2", &M::tournamentModePanelOut2)
      .method("chooseCountryOpen", &M::chooseCountryOpen)
      .method("chooseCountryClose", &M::chooseCountryClose)
      .method("pickCountry", &M::pickCountry)
      .method("cancelTournamentMode", &M::cancelTournamentMode)
      .method("cancelTournamentModeNum", &M::cancelTournamentModeNum)
      .method("resetTournamentMode", &M::resetTournamentMode)
      .method("tournamentCheck", &M::tournamentCheck)
      .method("FixturStarting", &M::FixturStarting)
      .method("FixturOpen", &M::FixturOpen)
      .method("FixturClose", &M::FixturClose)
      .method("tournamentStart_Stage1", &M::tournamentStart_Stage1)
      .method("tournamentStart_Stage2", &M::tournamentStart_Stage2)
      .method("flagMove1UpLeft", &M::flagMove1UpLeft)
      .method("flagMove1UpRight", &M::flagMove1UpRight)
      .method("flagMove1UpRightWinFirst", &M::flagMove1UpRightWinFirst)
      .method("flagMove1UpLeftWinFirst", &M::flagMove1UpLeftWinFirst)
      .method("flagMoveWin1", &M::flagMoveWin1)
      .method("flagMoveWin2", &M::flagMoveWin2)
      .method("flagMoveWin3", &M::flagMoveWin3)
      .method("flagMoveWin4", &M::flagMoveWin4)
      .method("getRewardClaimTournament", &M::getRewardClaimTournament)
      .method("successendTournament", &M::successendTournament);
}

}  // namespace game
