// The in-match controller of every minigame scene.
//
// One GameController sits on the object "_Scene" of each minigame scene (and of the board game),
// beside ChampionshipInGameHandler, inGameCustomization, the four hat fitters and Level. One class
// serves every game type: what a game type does differently is its row of the game table
// (match/game_table.h), and what its family of per-player controllers brings is the family's
// description (match/family.h). The controller keeps one table entry a family (its four players,
// scores and game-over flag) and shows the scene the names the descriptions give.
//
// Its work, file by file:
//   game_controller_setup.cpp     scene entry (Awake, Start), set-up by game type and player count,
//                                 maps and match settings
//   game_controller_countdown.cpp the 3-2-1-GO count-down, start of play and bots, start indicators,
//                                 the Run start, the hint label
//   game_controller_timer.cpp     the match timer, its colours, the time-up banner and the time-out
//                                 decision
//   game_controller_referee.cpp   the per-frame referee (developer keys, gold labels, last player
//                                 standing, end by totals, the Run track) and the instant end
//   game_controller_points.cpp    the point handlers with win scores and the round routines
//   game_controller_sound.cpp     sounds, camera shakes, the indicators of the players
//   game_controller_pause.cpp     pause, resume, back buttons, controls, rematch and panels
//   game_controller_end.cpp       the match-end entry points of the families and the first step
//                                 of the result routines
//   game_controller_fish.cpp      the fish of Reflex
//   game_controller_describe.cpp  the table of fields and methods callable by name
//
// A match ends exactly once per scene: the first `<game>GameEnd` call starts the end, any later
// call is refused (logged once), so a decider that fires again (a trailing point during the slow
// motion, a timer that was not stopped) cannot start a second result sequence.
//
// Colour strings: every operation that takes a player's colour acts only on "Blue", "Red",
// "Green" and "Yellow" (and "Draw" where an operation allows it); any other text does nothing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"
#include "core/match_port.h"
#include "core/fx.h"
#include "core/slot_player.h"
#include "match/family.h"
#include "match/referee_rules.h"
#include "platform/camera.h"
#include "platform/curve.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace game {

class ChampionshipInGameHandler;
class MatchDresser;

// The box of a camera's view: centre and size in world units.
struct Bounds {
  engine::Vector3 center;
  engine::Vector3 size;
};

// The one camera helper of the match: the view box of an orthographic camera. In a "Run" match
// (outside online play) it also moves the Run track's two anchor positions with the camera.
class CameraExtensions {
 public:
  static Bounds OrthographicBounds(const engine::Camera& camera);
  // Where the anchors stand from the camera's middle along x: the kill line behind, the finish
  // ahead (the track runs toward -x).
  static constexpr float kRunDeadAnchorAhead = 74.25f;
  static constexpr float kRunWinAnchorAhead = -70.0f;
};

class GameController : public MatchPort {
  ENGINE_COMPONENT(GameController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // ---- match identity and mode (the game type, player count, bots, start and tutorial flags:
  // MatchPort) ----
  std::string gameMap;
  bool testMode = false;
  bool _321Mode = false;
  bool isThisGameContainsTimeEnd = false;
  bool gameTrickOpen = false;
  float timeScale = 1.4f;
  bool canClickBack = true;
  bool stoppedFlag = false;
  bool rematchVideoOpenFlag = false;
  bool areyouSureReturnFlag = false;
  bool areYouSureVideoFlag = false;
  std::string lastChampionshipGameSceneName;

  // ---- game families: one entry a family, by Family ----
  struct FamilySlots {
    std::array<engine::Ref<SlotPlayer>, 4> players;  // "<prefix>1C" .. "<prefix>4C", slots 1 to 4
    std::array<int, 4> scores{};                     // "<scores>1_Score" .. "<scores>4_Score"
    bool over = false;                               // the family's game-over flag ("tankGameOver")
  };
  std::array<FamilySlots, kFamilyCount> families{};
  FamilySlots& slots(Family f) { return families[static_cast<std::size_t>(f)]; }
  const FamilySlots& slots(Family f) const { return families[static_cast<std::size_t>(f)]; }
  std::array<int, 4>& scores(Family f) { return slots(f).scores; }
  const std::array<int, 4>& scores(Family f) const { return slots(f).scores; }
  bool& over(Family f) override { return slots(f).over; }
  bool over(Family f) const override { return slots(f).over; }
  SlotPlayer* slotPlayer(Family f, int i) const override {
    if (i < 0 || i >= 4) return nullptr;
    return slots(f).players[static_cast<std::size_t>(i)].get();
  }

  // ---- scene object arrays (index layouts: see the minigame kit) ----
  ObjectList TankObjects;
  std::array<ObjectRef, 4> Tank_;  // "Tank_1" .. "Tank_4": the players' objects of the tank arenas
  ObjectList SumoObjects;
  ObjectList RunObjects;
  ObjectList pushCarObjs;
  ObjectList Chickens_;
  ObjectList BasketballBalls_;
  std::vector<engine::Vector3> mapCamPositions;
  std::vector<engine::Vector3> mapObjectPositions;

  // ---- counters ----
  int sumoRoundCount = 1;
  int seedCount = 0;
  int tractorCount = 0;
  int racingWinScore = 4;
  int motoCrossWinScore = 4;
  int monsterTrucksWinScore = 1;

  // ---- rounds and the instant end ----
  bool sumoGameCanResetRoundFlag = true;
  bool soccerGameCanGoal = true;
  bool canInstaGameEnd = true;
  ObjectList PossibleinstantWinnerList;
  bool runGameInstaWin = false;
  std::string runGameInstaWinName;
  // World x of the Run track's two anchors; shared by all instances, written only by
  // CameraExtensions::OrthographicBounds.
  static inline float deadTriggerAnchorPos = 0.0f;
  static inline float winTriggerAnchorPos = 0.0f;

  // ---- bots and timing ----
  float constBot_Easy_MultipleFactor = 1.75f;
  float constBot_Normal_MultipleFactor = 1.0f;
  float constBot_Hard_MultipleFactor = 0.05f;
  int gameTime = 90;
  float runCamFloatTime = 10.0f;
  engine::Tween runCamTween;
  float lastBallHit = 0.0f;
  float lastBallHitCollide = 0.0f;
  float lastPlayerClick = 0.0f;
  bool canFishSpawnable = true;
  bool canFishCatchable = false;
  bool canFishCatchable2 = false;
  engine::Tween Anim_1, Anim_2, Anim_3;
  bool scoredRightSide = false;

  // ---- colours ----
  engine::Color colorBlue = engine::Color::FromBytes(62, 122, 194);
  engine::Color colorRed = engine::Color::FromBytes(212, 56, 35);
  engine::Color colorGreen = engine::Color::FromBytes(59, 248, 6);
  engine::Color colorYellow = engine::Color::FromBytes(240, 248, 6);
  engine::Vector4 colorInfoBars_1{0.8156863f, 1.0f, 0.0f, 1.0f};
  engine::Vector4 colorInfoBars_2{1.0f, 0.93333334f, 0.0f, 1.0f};
  engine::Vector4 colorInfoBars_3{1.0f, 0.68235296f, 0.0f, 1.0f};
  engine::Vector4 colorInfoBars_4{1.0f, 0.32156864f, 0.0f, 1.0f};
  engine::Vector4 colorInfoBars_5{1.0f, 0.0f, 0.0f, 1.0f};

  // ---- services and scene references ----
  engine::Ref<ChampionshipInGameHandler> CSH;
  engine::Ref<MatchDresser> IGCustomization;  // the outfit dresser, through its port (match/match_dressing.h)
  ObjectRef MainCam;
  engine::Ref<fx::AudioSource> s;
  fx::AudioClip bigWinGoldSound, bigWinGoldSound2, clickSound, gameClickSound, startTimerCd, endGameSound,
      endGameSoundBasketball, ballHitSound, ballHitCollideSound, levelBonusSound, levelUpSound;
  engine::AnimationCurve easeCurveIn, easeCurveOut;
  ObjectList startIndicators;
  ObjectList tutorialArrowIcons;
  ObjectList tutorialTickIcons;
  ObjectList failIndicators;
  ObjectList controlButtons;
  ObjectList backButtons;
  ObjectRef playerControlButtonsPanel, ingamePanel, endgamePanel;
  ObjectRef StarterTimer, StarterTimer_, StarterTimer__, StarterTimerGO, StarterShadow;
  ObjectRef gameTimeObject;
  ObjectList sumoScoreUIObects;
  ObjectList reflexScoreUIObects;
  ObjectList racingScoreUIObects;
  // The plates of the four slots' score labels, slot by slot; the set-up hides those of the slots
  // that cannot score in this match (scene-set; empty: the scene shows no scores).
  ObjectList scorePlates;
  ObjectRef scoredInfoLabel;
  ObjectRef runCamera, deadTriggerAnchor, winTriggerAnchor, winFinishTextObj;
  ObjectRef goodFish_, goodFish_Model, badFish_, badFish_Model;
  ObjectRef instaGameEndUIButton;
  ObjectRef rematchVideoPanel;
  ObjectRef areYouSureExit_TounamentPanel;
  ObjectRef areYouSureWatchAdsPanel_3x, areYouSureWatchAdsPanel_Rematch;
  ObjectRef coinPrefab1;
  ObjectList goldTextObjects;
  ObjectRef xpPrefab1, xpTextObject;

  // ---- engine callbacks ----
  void Awake() override;   // scene entry, when the scene object is created
  void Start() override;   // scene entry, before the first frame; ends in startInit
  void Update() override;  // the per-frame referee

  // ---- set-up ----
  void startInit();

  // ---- count-down and start of play ----
  engine::Routine StartGame();
  engine::Routine startRunGameInit();
  engine::Routine JoystickAlphaOpener();
  void PlayStartDc();
  void PlayStart321_();
  void startIndicatorPlayer();
  engine::Routine gameTrickRoutin();

  // ---- sounds and camera ----
  void playBallHitSound() override;
  void playBallHitCollideSound() override;
  void playEndGame();
  void playEndGameBasketball();
  void playGameClick() override;
  void playGameClick2(std::string Color) override;
  void playGameClick3(std::string Color) override;
  void ShakeCam() override;
  void ShakeCamDirek();

  // ---- match timer ----
  engine::Routine gameTimeNumerator();
  void updateLeftTimeColor();
  void timerFadeOutFunc() override;
  void turnOffGameTimerCounter();

  // ---- referee ----
  void goldBarLabelsRegularUpdate();
  void instaGameEndUIFunc();
  engine::Routine canInstaGameEndNum();

  // ---- point handlers and round routines ----
  void shootingRangeGameRound(std::string Winner);
  void reflexGameRoundPos(std::string Winner);
  void reflexGameRoundNeg(std::string Winner);
  void racingGameRound(std::string Winner);
  void motoCrossGameRound(std::string Winner);
  void monsterTrucksGameRound(std::string Winner);
  void runGameRoundEnd(std::string Winner);
  void sumoGameRoundEnd(std::string Winner);
  void soccerGameRound(std::string Winner);
  void stealGameRound(std::string Winner);
  void restaurantGameRoundNeg(std::string Winner);
  void chickenGameRound(std::string Winner);
  void basketballGameRound(std::string Winner);
  engine::Routine sumoGameRoundEndNum(std::string Winner);
  engine::Routine soccerGameRoundNum(std::string Winner);
  engine::Routine stealGameRoundNum(std::string Winner);
  engine::Routine stealGameRoundNum2(std::string Winner);
  engine::Routine restaurantGameRoundNumNeg(std::string Winner);
  engine::Routine chickenGameRoundNum(std::string Winner);
  engine::Routine basketballGameRoundNum(std::string Winner);
  // The score-label punch of element `index` of `labels`, flashing `flash`.
  void punchScoreLabel(const ObjectList& labels, int index, engine::Color flash);

  // ---- pause, resume, back and rematch ----
  void stopFunction();
  void contiuneFunction();
  void RestartRound();
  void externalRestartGame() override;
  void backButtonOutFunction();
  void backButtonInFunction();
  void playerControlButtonsOut();
  void playerControlButtonsIn();
  engine::Routine panelDeaktif(ObjectRef g);
  engine::Routine loadScene();

  // ---- fish of Reflex ----
  engine::Routine fishUpdate();
  engine::Routine fishSpawn(std::string fishRequest);
  void resetFishes() override;
  engine::Routine resetFishesNum();
  // The fish state as the Reflex family's fish routines read and set it.
  FishPond fishPond();
  CatchUp catchUp() const override { return {canFishCatchable, canFishCatchable2}; }

  // ---- bots and controls ----
  // constBot_Easy_MultipleFactor .. constBot_Hard_MultipleFactor by difficulty 0..2.
  std::optional<float> botDelayFactor(int difficulty) const override;
  engine::GameObject* soloButton() const override;

  // ---- match end: the entry points and the start of the result routines ----
  // The end entry point `entry` of a family's description ("tankGameEnd") with the winner, as a
  // call by name does; an unknown name is logged and nothing ends.
  void EndMatch(std::string_view entry, const std::string& Winner) override;
  // A player's report: the handler of the round's name (a goal and the Run finish first pass
  // their gates).
  void roundPoint(MatchRound round, std::string Winner) override;
  // Seed's `seedCount` or Tractor's `tractorCount`, by the game type.
  void setTotalsTarget(int count) override;
  void setCompletedTournamentGameMenuFlag(std::string Winner);
  void championShipGameOverFlagHandler();

  // ---- the result sequence (game_controller_result.cpp) ----
  void setWinnerName(std::string Winner);
  // An interstitial after every second counted match ("playedGameCount" even).
  void checkAdAvailable();
  // The board game's hand-back: with "partyMode" 1, the finishing order and the board 5 s later.
  void partyModeContiune(std::string Winner);
  engine::Routine partyModeContinueNum(std::string Winner);
  // Loads `name` when the build has it, else logs and loads scene 0.
  void LoadSceneOrMenu(const std::string& name);
  void areyouSureReturnMenuinTournamentOpen();
  void z_areyouSureReturnMenuinTournamentClose();
  void z_areyouSureReturnMenuinTournamentYes();
  void playClick();
  void areYouSureWatchVideoOpen_3x();
  void areYouSureWatchVideoClose_3x();
  void rematchVideoPanelOpen();

  // ---- the championship's match end and next game (game_controller_championship.cpp) ----
  engine::Routine championShipGameEnd(std::string Winner);
  void championShipGamePlayedCountHandler();
  void championShipNextGameStartingExecuter();
  engine::Routine championShipNextGameStarting();
  void checkAndSetChampionShipNextStage(int checkInt);

  // ---- the in-match HUD operations the referee calls ----
  void clickTutorialDone(std::string playerColor) override;
  void clickTutorialDead(std::string playerColor) override;
  void failIndicatorPlayer(std::string playerColor) override;
  void resetFailIndicatorPlayer(std::string playerColor) override;
  void rematchVideoPanelClose();
  void areYouSureWatchVideoOpen_Rematch();
  void areYouSureWatchVideoClose_Rematch();

  // ---- match reward: gold and experience flights, reward sounds (game_controller_reward.cpp) ----
  // The reward of a match: a flight of 8 coins crediting `gold` 0.25 s later, the experience
  // granted through Level at once, and 8 experience icons to the level bar.
  void endGameGoldAndXp(int gold, float xp);
  void GoldVerExternal(int AltinMiktari) override;
  void GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
               int animasyondakiAltinGorselSayisi, int effectType);
  void XpVer(float XpMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
             int animasyondakiXpGorselSayisi, int effectType);
  engine::Routine CoShowTweenMotion1(int coin, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiAltinGorselSayisi, int effectType);
  engine::Routine CoShowTweenMotion2(int coin, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiAltinGorselSayisi, int effectType);
  engine::Routine CoShowTweenMotion3(float xp, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiXpGorselSayisi, int effectType);
  void goldBarLabelsUpdate();
  void PlayGoldBigWin();
  void PlayGoldBigWin_3x();
  void levelBonusSoundInstant() override;
  void levelUpSoundInstant() override;
  // The 3x video's payout: 50 gold with 18 coins and the second big-win sound.
  void watchVideo3xGainGold() override;
  // The players' names and taunts above their figures, and the scorer banner
  // (game_controller_hud.cpp).
  void createHudTexts(std::string name_1, std::string name_2, std::string name_3, std::string name_4);
  void createHudTextsHumiliate(std::string Winner, std::string humiliateText);
  void _scoredInfoUpdate(std::string scoredName);
  engine::Routine _scoredInfoUpdateNum(std::string scoredName);
  // colorBlue .. colorYellow by slot index 0..3.
  engine::Color PlayerColourOf(int slotIndex) const;
  // The menu button of the pause panel and the result screen: scene 0 at once when the match is
  // over; while it runs, the leave-tournament question in a tournament, else scene 0 with the
  // interstitial rule of its mode.
  void ReturnMenuFunction();

  // ---- queries used across the controller (and by tests and the per-player controllers) ----
  // The game type of `gameType` (cached; recomputed when the text changes).
  GameType currentGameType() const override;
  // The game-over flag of a family, or nullptr for Family::None.
  bool* overFlag(Family family);
  // True once a `<game>GameEnd` call has started the end of this match; then the entry point that
  // ended it ("tankGameEnd") and the result it was given ("Blue" .. "Yellow" or "Draw").
  bool matchEnded() const { return matchEnded_; }
  // Adds `change` to the score of slot index `slot` (0 Blue .. 3 Yellow) among the scores of
  // `family`: the one way a point reaches a score. Once the match is decided the scores stand as
  // they were and this returns false (a car coasting over the line, a ball rolling in after the
  // result); so it does for Family::None and a slot outside 0..3.
  bool addPoints(Family family, int slot, int change) override;
  const std::string& matchEndEntry() const { return endEntry_; }
  const std::string& matchResult() const { return endResult_; }

  static void Describe(engine::Describer<GameController>& d);

 private:
  // The entry step of every `<game>GameEnd`.
  void endMatch(const EndEntry& end, const std::string& Winner);
  // Opens a panel field of the controller (activate, fade in), or logs `what` is not set; closes
  // one (its `panelDeaktif`, fade out).
  void openPanelField(const ObjectRef& panel, const char* what);
  void closePanelField(const ObjectRef& panel);
  // The result routine of every entry point, driven by its end entry.
  engine::Routine resultSequenceNum(const EndEntry& end, Family family, std::string Winner);
  // The table entries of the families' names (`Describe`).
  static void DescribeFamilyPlayers(engine::Describer<GameController>& d);
  static void DescribeFamilyScores(engine::Describer<GameController>& d);
  static void DescribeFamilyOverFlags(engine::Describer<GameController>& d);
  static void DescribeFamilyEnds(engine::Describer<GameController>& d);

  // Set-up helpers (game_controller_setup.cpp).
  void runSetupBlock(GameType type);
  void hideIdleScorePlates(GameType type);
  void applyMapAndSettings(GameType type);
  void applyMatchSettings(GameType type);

  // Count-down helpers (game_controller_countdown.cpp): the start sound of slot 1 with the start
  // indicators at GO, and the bots with one human player.
  void startSignal(GameType type);
  void startBots(GameType type);

  // Referee helpers (game_controller_referee.cpp).
  void developerKeys();
  void refereeFrame(GameType type);
  // Calls the match-controller method `end` by name with the winner.
  void endByName(std::string_view end, std::string_view winner);
  void lastStandingBlock(GameType type);
  void runTrackBlock();
  void totalsBlock(GameType type);
  void instaButtonVisibility(bool over, std::optional<bool> blueOut);
  // The winner of the time-out decision (game_controller_timer.cpp).
  void timeOutDecision();

  // The alive flags of the first `slots` slots of a family's controllers (the others read false);
  // nullopt, logged once, when one of them has no controller.
  std::optional<rules::Alive> aliveFlags(Family family, int slots, const char* context);

  // Point helpers (game_controller_points.cpp).
  int pointStep(const std::string& Winner, Family scores, int change, const ObjectList& labels, engine::Color flash,
                const std::function<void(int)>& feedback);
  void rewriteScoreLabels(const ObjectList& labels, Family scores);
  void racePoint(const std::string& Winner, Family scores, const std::function<void(int)>& feedback,
                 std::optional<int> win, std::string_view end);
  void taunt(const std::string& Winner);
  void missingPlayer(std::string_view family, int slot, std::string_view what);
  // Applies `family`'s point rule for `round` to the colour `Winner`; logs once when the family
  // gives none.
  void familyPoint(Family family, MatchRound round, const std::string& Winner);
  // The click of a tap through click entry `entry` (2 playGameClick2, 3 playGameClick3); the bots
  // click too where the game's row names that entry (game_controller_sound.cpp).
  void gameClick(const std::string& Color, int entry);
  // The map's camera position and the four tank-arena players at `mapObjectPositions` from
  // element `first` on (the set-up's map placement, by the row's MapRule; `where` heads the log
  // lines).
  void placeCameraAndPlayers(const std::string& where, int map, std::size_t first);
  // Shows (`on`) or hides a colour's fail mark and text (game_controller_sound.cpp).
  void setFailIndicator(const std::string& playerColor, bool on);

  // Logs an error line only the first time `key` is seen in this scene (for per-frame problems).
  void logOnce(const std::string& key, const std::string& line);

  bool matchEnded_ = false;
  bool endRefusalLogged_ = false;
  bool latePointLogged_ = false;
  std::string endEntry_;
  std::string endResult_;
  mutable std::string cachedTypeName_;
  mutable GameType cachedType_ = GameType::Unknown;
  std::vector<std::string> loggedOnce_;
  std::string lastTaxiLine_;
};

}  // namespace game
