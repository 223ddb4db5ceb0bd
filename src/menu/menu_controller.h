// The main menu's controller, on the object "Scene" of scene 0 "Menu".
//
// Every load of the menu starts it up (frame rate and time scale, the per-start resets, the
// first-run defaults and the version steps, then the scene set-up `startInit`); the carousel picks
// a game, the player-count panel picks the players, the pickers on the same object dress them and
// the launch loads the match. Per frame it runs the developer keys, the first-run gate's buttons,
// the gold labels, the Back key chain and the timed-reward button; per physics step the shine.
//
// The screens beside it on "Scene" own their objects: the match settings and maps
// (`MenuMatchSettings`: the 44 slider rows, the column and map locks, their panels), the economy
// (`MenuEconomy`: gold and experience grants, the gold labels, the level gate's panels, the cup,
// daily and watch-a-video panels), `Level`, the four pickers, `ChampionshipMode` (its mode panel
// and the carousel tiles it copies) and `TournamentMode` (its badges, tier panel, country choice
// and fixture). The controller keeps every panel flag and gives them out through MenuLink; its
// operations of those screens' names are thin entries that pass to the screen.
//
// Its operations are split over several files by screen: menu_startup.cpp (start-up, set-up,
// rate-us, cross-promotion), menu_carousel.cpp (carousel, dioramas), menu_launch.cpp (player
// count, launch, pickers), menu_settings.cpp (settings, first-run gate), menu_frame.cpp (per-frame
// work, Back key, quit, panels of the progression screens), menu_describe.cpp (its table).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/menu_link.h"
#include "platform/audio.h"
#include "platform/curve.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace game {

class MenuPicker;
class MenuEconomy;
class MenuMatchSettings;
class ChampionshipMode;
class TournamentMode;

class MenuController : public MenuLink {
  ENGINE_COMPONENT(MenuController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // ---- launch state ----
  std::string gameType;
  std::string lastChampionshipGameSceneName;
  std::string lastTounamentGameSceneName;
  int playerCount = 0;
  bool testMarketMode = false;
  std::vector<std::string> nameList_1, nameList_2, nameList_3;

  // ---- panel flags (all cleared at every start) ----
  bool gameSettingsOpenFlag = false, removeAdsPanelOpenFlag = false, inFixtureOpenFlag = false,
       inSelectCountryOpenFlag = false, newCustomizationPanelFlag = false, tournamentModePanelOpenFlag = false,
       tutorialHatsCustOpenFlag = false, adsBrambleduckFlag = false, rateUsOpenFlag = false,
       levelExpandedOpenFlag = false, championShipModeOpenFlag = false,
       championShipModeRandomGamesOpenFlag = false, championShipModeSelectableGamesOpenFlag = false,
       dailyRewardOpenFlag = false, cupsOpenFlag = false, cupsExplanationOpenFlag = false,
       selectAgeSetFlag = false, setPrivacyPolicyFlag = false, dailyRewardcanClosable = true, quitFlag = false,
       inSpecificMenuUI = false, inClickGoldOpenFlag = false, areYouSureWatchAds = false,
       areYouSureWatchAds_daily = false, areYouSureWatchAds_timed = false, areYouSureWatchAds_level = false,
       inClickXpOpenFlag = false, inFirstLanguageOpenFlag = false, inInsuffGoldOpenFlag = false,
       inInsuffLevelOpenFlag = false, playerCountPanelOpenFlag = false, tankMatchSettingsPanelOpenFlag = false,
       sumoMatchSettingsPanelOpenFlag = false, combatMatchSettingsPanelOpenFlag = false,
       infoMatchSettingsOpenFlag = false, infoAboutGameFlag = false, tankMapSelectOpenFlag = false,
       combatMapSelectOpenFlag = false, blueCostimizeEnable = false;

  // ---- panels (scene objects) ----
  ObjectRef settingsPanel, removeAdsPanel, tutorialHatsPanel, brambleduckFight_Ads, rateUsPanel,
      selectAgeSetPanel, setPrivacyPolicyPanel,
      inFirstLanguagePanel, PlayerCountPanel, infoAboutGamePanel, quitPanelObj, newCustomizationPanel;

  // ---- set-up ----
  ObjectList flashLights;                  // 4
  ObjectRef removeAdsUIButton;
  ObjectList menuCombatPlayers;            // 35
  ObjectList menuReflexPlayers;            // 5
  ObjectList partyModeDices_6;             // 6

  // ---- carousel ----
  ObjectRef camSelect, camGameUI, inUIGameBackButton, STARTMATCH_MiniGamesSingle, DailyRewardOpenButton,
      championShipUIButtonObj, partyModeButton, tournamentModeButton, Scroll_UIRoot_Wrapper, Scroll_UIRoot_BgObj,
      directionalSceneLight, blackFadeEffect2, championShipMode_ResetGamesButton,
      championShipMode_SelectableCancelButton, championShipMode_SelectableSelectGamesText, mainGamesScrollBar_,
      menuRunRunnerObj;
  engine::AnimationCurve easeCam;
  float blackFadeEffectTime = 0.25f;
  float tweenScrollBartime = 0.5f;
  engine::Tween tweenScrollBar;
  bool canChangeMenu = true;
  bool canClickResetGames = false;

  // ---- player count and launch ----
  ObjectList PlayerCountButtons;             // count n at n - 1
  // The preview figures of the panel, one set per figure group (the order of kFigureGroups).
  std::vector<ObjectList> PlayerCountFigures;
  ObjectRef selectPlayer_1Button, selectPlayer_1Coming, fakeShadDailyNMulti;
  engine::Ref<engine::AudioSource> s;
  engine::AudioClip buttonClickSound, swooshSound;
  double lastButtonClick = -1000.0;

  // ---- pickers ----
  ObjectList tutorialHatsPanelHats;          // 4
  ObjectRef CustomizationScreenController, NewCust_Canvas, newCust_DisNoAds, newCust_DisNoAds_MainMenu;
  ObjectList newCust_DisArray, newCust_DisArray_MainMenu;

  // ---- settings ----
  ObjectList botStatusTicks;                 // 11
  ObjectList hapticStatusTicks;              // 2

  // ---- first-run gate ----
  int ageMonth = 0, ageDay = 0, ageYear = 0;
  ObjectRef monthTextGameobject, dayTextGameobject, yearTextGameobject, AgeSettingsConfirmButton,
      privacyPolicyCheckbox, privacyPolicyConfirmButton;
  // The maker's web site that carries the privacy page and the store link of the promoted game:
  // settings of the build.
  std::string privacyPolicySite = "https://example.invalid";
  std::string crossPromotionLink;

  // ---- per frame ----
  ObjectRef timedRewardsUIClaimButton, STARTMATCH_MiniGamesMulti, STARTMATCH_MiniGamesMultiSoon;
  ObjectList gameInfoLabels;                 // 34, in the order of kGameInfoLabelOrder
  ObjectRef shineCircle, shineCircle2;
  float degree = 0;
  int count = 0;
  bool isGrowing = true, isScaling = false;
  ObjectList localizeTexts;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // ---- start-up and set-up ----
  void startUp();
  void startInit();
  void adsBrambleduckPanelIn();
  void adsBrambleduckPanelOut_NoThanks();
  void adsBrambleduckPanelOut_Download();
  void rateUsPanelOpen();
  void rateUsPanelRate();
  void rateUsPanelOutNever();
  void rateUsPanelOutLater();

  // ---- carousel ----
  void selectGame(engine::GameObject* tile);
  engine::Routine selectGameNum(int currentGameId);
  engine::Routine blackFadeEffect();
  engine::Routine canClickResetGamesNum();
  void resetSelectGame();
  engine::Routine resetSelectGameNum();
  void openSelectedGameAnimation(engine::GameObject* tile, int currentSelectedGameRow);
  void closeSelectedGameAnimation(engine::GameObject* tile);
  void partyModePanelIn(engine::GameObject* tile);
  void partyModePanelOut();
  void startGameFULL();
  engine::Routine menuRunRunnerNum();
  // Diorama placement for a picked id.
  void placeDioramas(int id);
  void updateLocalGameMapSets();
  // Dioramas.
  engine::Routine JumpUpSpawner_1();
  engine::Routine JumpUpSpawner_2();
  engine::Routine JumpUpSpawner_3();
  engine::Routine FlashLighter(ObjectRef light);
  engine::Routine diceTextureAnim();
  engine::Routine menuCombatPlayerGunAnimNum();

  // ---- player count and launch ----
  void PlayerCountPanelOpen() override;
  void UpdatePlayerCount(std::string Count);
  void disablePlayerCountCustomObjects();
  void SelectPlayerCount(std::string Count);
  void setBotNames_onePlayerGames();
  void PlayerCountPanelClose();
  void selectPlayer_1ButtonDisable();
  void startGameFULL2();
  void startGameFULL3();
  engine::Routine loadScene();
  void ButtonClickPlay() override;
  void startGameMultiFULL();
  void hmmStartMultiplayerStage_1();
  void openMultiUI();
  void closeMultiUI();
  void checkAndSetChampionShipNextStage(int checkInt);
  // The first game of a championship ("championshipMode" 1 or 2), loaded in place of the menu.
  void championShipSceneLoad_StartStage();

  // ---- pickers ----
  engine::Routine spcToCustNum();
  void spcToCustNumExecute();
  engine::Routine spcToCustNumForDirectCust();
  void spcToCustNumExecute_1();
  void spcToCustNumExecute_2();
  void spcToCustNumExecute_3();
  void spcToCustNumExecute_4();
  engine::Routine spcToCustNumForDirectCust_1();
  engine::Routine spcToCustNumForDirectCust_2();
  engine::Routine spcToCustNumForDirectCust_3();
  engine::Routine spcToCustNumForDirectCust_4();
  void tutorialHatsCustPanelIn();
  void tutorialHatsCustPanelOut();
  engine::Routine tutorialHatsPanelNum();
  // The per-player customization screen over the picker screen: both are one routine with
  // the screen's open flag.
  void openNewCustomizationSystem() { showNewCustomization(true); }
  void openNewCustomizationSystemClose() { showNewCustomization(false); }
  void showNewCustomization(bool open);
  // Closes or commits the picker of "customizationType" (0..3); another value logs and does nothing.
  void closeCurrentPicker();
  // The picker whose screen the menu shows for "customizationType": the hat picker's for the hat,
  // shoe and glove types (0 for a value that names no picker, logged).
  int shownPicker() const;
  void commitCurrentPicker();

  // ---- settings ----
  void SettingsMenuIn();
  void botDiffucultyText_C_1();
  void botDiffucultyText_C_2();
  void SettingsMenuOut();
  void changeBotModeStatus(engine::GameObject* control);
  void checkBotModeStatus();
  void checkBotModeStatus_2() override;
  void changeHapticModeStatus(engine::GameObject* control);
  void checkHapticModeStatus();
  void effectToggleFunction();
  void saveLocalUsername(engine::GameObject* bar);
  void SwooshSoundPlay();

  // ---- first-run gate ----
  void inFirstLanguageOpen();
  void inFirstLanguageClose();
  void selectAgeSetOpen();
  void monthIncrease();
  void monthDecrease();
  void dayIncrease();
  void dayDecrease();
  void yearIncrease();
  void yearDecrease();
  void selectAgeSetClose();
  void selectAgeBack();
  void setPrivacyPolicyPanelOpen();
  void setPrivacyPolicyPanelClose();
  void selectPrivacyBack();
  void clickPrivacyPolicyPage();
  void refreshGateButtons();
  void updateLocalizeTexts();
  engine::Routine updateLocalizeTextsNum();

  // ---- per frame, Back key, quit ----
  engine::Routine panelDeaktif(ObjectRef g);
  engine::Routine quitFunction();
  void quitBackFunction();
  void infoAboutGamePanelOpen(engine::GameObject* control);
  void infoAboutGamePanelClose();
  void backKeyChain(bool backDown);
  void updateGameInfoLabel();
  void updateMultiplayerButton();
  void updateTimedRewardButton();

  // ---- the remove-ads panel: adverts removed for 35000 gold ----
  void removeAdsPanelIn();
  void removeAdsPanelOut();
  void buyNoAds();
  void shineStep(float dt);

  // ---- the other screens' operations of the menu's names, passed to the screen on "Scene" ----
  void levelExpandedPanelOpen();
  void closeCupsExplanationModeScreen();
  void tournamentModePanelIn();
  // The tournament (menu_tournament.cpp): the menu's tournament button and the chooser's cancel,
  // and the fixture's start buttons of the semi-final and the final, which send the one player
  // through the uniform picker to the launch.
  void startTournament();
  void cancelTournamentMode();
  void startTournament2();
  void startTournament3();
  engine::Routine startTournamentNum();
  void FixturStarting() override;
  void FixturClose();
  void areYouSureWatchVideoClose();
  void dailyRewPanelClose();
  void inInsuffGoldPanelOpen();
  void ButtonBuyPlay();
  void goldBarLabelsRegularUpdate();
  void goldVerExternal(int Gold);
  void xpVerExternal(float Xp);
  bool checkLevel(int levelVal, int priceVal) override;
  void inInsuffLevelPanelOpen();
  void inGoldPanelOpen();
  void inXpPanelOpen();
  void CoinSpendingPlay();
  void testModeXpGoldHandler();
  void championShipPanelOpen();
  void championShipClose();
  void championShipRandomGamesPanelOpen();
  void championShipSelectableGamesPanelOpen();
  // The reset and cancel buttons while five games are chosen.
  void resetSelectableCsMode();
  void cancelSelectableCsMode();
  // The championship's launches: an offline local match, then the player-count panel.
  void startGameFULLChampionship();
  void startGameFULLChampionship2();
  engine::Routine startGameFULL2ChampionshipStarting();
  engine::Routine startGameFULL3ChampionshipStarting();
  engine::Routine startGameFULL2ChampionshipStartingSelectable();
  engine::Routine startGameFULL3ChampionshipStartingSelectable();

  // Opens `panel` (activate, fade to 1) and sets `flag`; closes it (panelDeaktif, flag cleared,
  // fade to 0). The fade acts on `panel` itself or, when `fadeName` is given, on the active
  // object of that name.
  void openPanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName = {});
  void closePanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName = {});

  // ---- MenuLink: what the screens beside it reach ----
  void scrollCarouselTo(float value) override;
  bool* menuFlag(std::string_view name) override;
  std::string menuGameType() const override { return gameType; }
  int menuPlayerCount() const override { return playerCount; }
  void openMenuPanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName) override {
    openPanel(panel, flag, seconds, fadeName);
  }
  void closeMenuPanel(ObjectRef panel, bool& flag, float seconds, std::string_view fadeName) override {
    closePanel(panel, flag, seconds, fadeName);
  }

  // The screens beside the controller on "Scene", or nullptr after a line naming what needed one.
  MenuEconomy* economy(std::string_view what);
  MenuMatchSettings* matchSettings(std::string_view what);
  ChampionshipMode* championship(std::string_view what);
  TournamentMode* tournament(std::string_view what);

  static void Describe(engine::Describer<MenuController>& d);

 private:
  engine::Routine startChampionship(bool selectable);
  void startTournamentMatch(int row);
  engine::Routine openPickerAfterCount();
  void openPicker(int pickerType, bool uniforms, bool hats);
  // Opening `row` of the openings' table (menu_launch.cpp).
  engine::Routine opening(int row);
  void switchPicker(int newType);
  void closePanelsOfLaunch();
  std::uint64_t openingsOf(const engine::GameObject* panel) const;
  void launchMatchScene(const std::string& name);
  void launch(std::string_view twin);
  // The picker of "customizationType", or nullptr after a line saying what could not be done.
  MenuPicker* currentPicker(std::string_view what);

  // How often each panel was opened through openPanel: a panelDeaktif that sees the count change
  // while it waits leaves the panel, which was opened again.
  std::unordered_map<engine::ObjectId, std::uint64_t, engine::ObjectIdHash> openings_;
};

// The figure groups of the player-count panel, in the order of MenuController::PlayerCountFigures.
inline constexpr std::array<std::string_view, 17> kFigureGroups = {
    "Tank",  "Sumo",     "Combat",    "PushCar",    "Run",           "Reflex",      "Racing",
    "Soccer", "Steal",   "Chicken",   "KnockOut",   "WarShips",      "MotoCross",   "Basketball",
    "MonsterTrucks", "WreckedShip", "AdventureParty"};
// The figure group a game type shows in the player-count panel; -1 for none.
int FigureGroupOf(std::string_view gameType);
// The order of the game information labels: game type names, label k at index k.
extern const std::array<std::string_view, 34> kGameInfoLabelOrder;

}  // namespace game
