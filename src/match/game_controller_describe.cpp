// The table of the match controller: the fields the scene sets (and the dump prints) and every
// operation callable by name (routines started by name, buttons, the per-player controllers). The
// families' references, scores, game-over flags and end entries take the names their
// descriptions give.
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"

namespace game {

// Registers the match controller's members under text names, so that they can be set, printed or
// started through the describer instead of through C++. Describe runs the whole registration and
// calls four helpers at fixed points for the names that depend on the families: player references,
// scores, over flags and end entries. Members with fixed names are bound by member pointer, while
// family members are bound by small closures that find the value when given a controller. No
// controller exists during registration, so nothing here reads or changes match state. Routines
// started elsewhere by a string, such as those begun by endMatch, rely on these names matching
// exactly.
void GameController::DescribeFamilyPlayers(engine::Describer<GameController>& d) {
  // No family is skipped here, unlike in the score helper, so each one needs a prefix that differs
  // from the others, or two families would register the same four names. Slots count from 0 in
  // code and from 1 in the names: a prefix P gives P1C for i = 0 and P4C for i = 3.
  for (const FamilyDescription* family : Families())
    for (int i = 0; i < 4; ++i)
      d.fieldVia<engine::Ref<SlotPlayer>>(std::string(family->prefix) + std::to_string(i + 1) + "C",
                                          [f = family->family, i](auto& gc) -> auto& {
                                            // The explicit auto& return hands back the slot
                                            // itself; with a plain auto return a write would land
                                            // in a temporary copy. The generic gc parameter lets
                                            // the same closure accept a const or a non-const
                                            // controller. The family value and i are captured by
                                            // copy because the loop variables are gone when the
                                            // closure runs. The players container must hold at
                                            // least four entries, as i reaches 3 with no bounds
                                            // check here.
                                            return gc.slots(f).players[static_cast<std::size_t>(i)];
                                          });
}

// Registers four integer scores for each family that names them. The closure calls scores(f) on
// the controller it is given each time it is used, so it keeps no pointer to a particular match
// and one table can serve every instance.
void GameController::DescribeFamilyScores(engine::Describer<GameController>& d) {
  for (const FamilyDescription* family : Families()) {
    // An empty text marks a family without named scores. Without this skip, every such family
    // would register the bare names "1_Score" to "4_Score", and these would collide with each
    // other.
    if (family->scores.empty()) continue;
    // The name is built from i + 1 but the element is read at i, so "1_Score" after the family's
    // text is element 0 and "4_Score" is element 3. Changing one side without the other would
    // shift every score by one player.
    for (int i = 0; i < 4; ++i)
      d.fieldVia<int>(std::string(family->scores) + std::to_string(i + 1) + "_Score",
                      [f = family->family, i](auto& gc) -> auto& { return gc.scores(f)[static_cast<std::size_t>(i)]; });
  }
}

// Registers one game-over flag for each family. The name comes whole from the description, with no
// number added, because the flag belongs to the family's slots as a group and not to a player.
void GameController::DescribeFamilyOverFlags(engine::Describer<GameController>& d) {
  // There is no test for an empty name here, so every family has to supply an overFlag text of its
  // own. The closure returns the bool by reference, which lets a write through the table change
  // the flag in the slots.
  for (const FamilyDescription* family : Families())
    d.fieldVia<bool>(std::string(family->overFlag), [f = family->family](auto& gc) -> auto& { return gc.slots(f).over; });
}

// Makes each end entry callable by name in two forms: the entry point, which ends the match, and
// the result routine, which endMatch starts by its text name. Both closures keep a reference to
// the EndEntry itself, so the families' ends lists must outlive the table and must not be resized
// or moved after registration.
void GameController::DescribeFamilyEnds(engine::Describer<GameController>& d) {
  // A family may list several ends, and each adds one entry point and one routine. A family with
  // an empty list adds nothing. Since the names stand alone without a family prefix, they have to
  // be unique across all families.
  for (const FamilyDescription* family : Families())
    for (const EndEntry& end : family->ends) {
      // Only the result routine needs the family, since endMatch works from the entry alone. A
      // local copy is taken so that the closure holds the value and not the loop's pointer.
      const Family f = family->family;
      // The entry is already known here, so the call goes straight to endMatch and skips the
      // lookup by name that EndMatch performs. endMatch then applies its own checks: a winner that
      // is neither a player colour nor "Draw" is logged and ignored, and a second end in the same
      // match is refused.
      d.methodVia<void, std::string>(std::string(end.entry),
                                     [&end](GameController& gc, std::string winner) { gc.endMatch(end, winner); });
      // endMatch reaches this closure through StartCoroutine(info.routine, Winner) when
      // "championshipMode" is 0; modes 1 and 2 start "championShipGameEnd" instead. The closure
      // checks neither the winner nor whether the match has ended, because endMatch does both
      // before starting it.
      d.methodVia<engine::Routine, std::string>(std::string(end.routine), [&end, f](GameController& gc, std::string winner) {
        // The lambda is an ordinary function that returns the Routine, not a coroutine itself, so
        // its captures are read before it returns and not after a later resume. The winner was
        // received by value, so it can be moved on without touching the caller's string.
        return gc.resultSequenceNum(end, f, std::move(winner));
      });
    }
}

// Builds the complete table in one pass. Each quoted name is a contract separate from the C++
// identifier: renaming a member means deciding whether its text stays, because strings used
// elsewhere are not checked by the compiler. A new routine that is to be started by name needs an
// entry here as well.
void GameController::Describe(engine::Describer<GameController>& d) {
  // The calls chain because each one returns something that accepts the next. The chain has to
  // stop wherever a family helper takes its turn, since the helpers receive d as an argument, and
  // it then starts again from d.
  d.field("gameType", &GameController::gameType)
      .field("gameMap", &GameController::gameMap)
      .field("playerCount", &GameController::playerCount)
      .field("isAI", &GameController::isAI)
      .field("testMode", &GameController::testMode)
      .field("_321Mode", &GameController::_321Mode)
      .field("isThisGameContainsTimeEnd", &GameController::isThisGameContainsTimeEnd)
      .field("gameTrickOpen", &GameController::gameTrickOpen)
      .field("timeScale", &GameController::timeScale)
      .field("GAMESTARTED_", &GameController::GAMESTARTED_)
      .field("isTutorialOpen", &GameController::isTutorialOpen)
      .field("canClickBack", &GameController::canClickBack)
      .field("stoppedFlag", &GameController::stoppedFlag)
      .field("rematchVideoOpenFlag", &GameController::rematchVideoOpenFlag)
      .field("areyouSureReturnFlag", &GameController::areyouSureReturnFlag)
      .field("areYouSureVideoFlag", &GameController::areYouSureVideoFlag)
      .field("lastChampionshipGameSceneName", &GameController::lastChampionshipGameSceneName);
  // Adds the per-player controllers of all families at this point, between the general match
  // settings and the per-game object lists.
  DescribeFamilyPlayers(d);
  // Tank_ is the one member registered through elements and not field, so it takes two strings
  // where its neighbours take one.
  d.field("TankObjects", &GameController::TankObjects)
      .elements("Tank_", "", &GameController::Tank_)
      .field("SumoObjects", &GameController::SumoObjects)
      .field("RunObjects", &GameController::RunObjects)
      .field("pushCarObjs", &GameController::pushCarObjs)
      .field("Chickens_", &GameController::Chickens_)
      .field("BasketballBalls_", &GameController::BasketballBalls_)
      .field("mapCamPositions", &GameController::mapCamPositions)
      .field("mapObjectPositions", &GameController::mapObjectPositions);
  // The scores come from the descriptions, while the round counts and winning scores that follow
  // are single members with fixed names, so a new family's scores need no new line here.
  DescribeFamilyScores(d);
  d.field("sumoRoundCount", &GameController::sumoRoundCount)
      .field("seedCount", &GameController::seedCount)
      .field("tractorCount", &GameController::tractorCount)
      .field("racingWinScore", &GameController::racingWinScore)
      .field("motoCrossWinScore", &GameController::motoCrossWinScore)
      .field("monsterTrucksWinScore", &GameController::monsterTrucksWinScore);
  DescribeFamilyOverFlags(d);
  // Several of these fields are live state as well as settings. scoredRightSide flips after each
  // banner slide-out, so successive scorers leave at x = 1500 and x = -1500 in turn. Among the
  // methods, "fishUpdate" restarts itself by name after waits of 1.2 and 0.25 to 5.25 seconds,
  // which puts roughly 1.45 to 6.45 seconds between jumps. "resetFishesNum" stops "fishSpawn" by
  // the same text that started it, so those names must stay in step with the calls.
  d.field("sumoGameCanResetRoundFlag", &GameController::sumoGameCanResetRoundFlag)
      .field("soccerGameCanGoal", &GameController::soccerGameCanGoal)
      .field("canInstaGameEnd", &GameController::canInstaGameEnd)
      .field("PossibleinstantWinnerList", &GameController::PossibleinstantWinnerList)
      .field("runGameInstaWin", &GameController::runGameInstaWin)
      .field("runGameInstaWinName", &GameController::runGameInstaWinName)
      .field("constBot_Easy_MultipleFactor", &GameController::constBot_Easy_MultipleFactor)
      .field("constBot_Normal_MultipleFactor", &GameController::constBot_Normal_MultipleFactor)
      .field("constBot_Hard_MultipleFactor", &GameController::constBot_Hard_MultipleFactor)
      .field("gameTime", &GameController::gameTime)
      .field("runCamFloatTime", &GameController::runCamFloatTime)
      .field("runCamTween", &GameController::runCamTween)
      .field("lastBallHit", &GameController::lastBallHit)
      .field("lastBallHitCollide", &GameController::lastBallHitCollide)
      .field("lastPlayerClick", &GameController::lastPlayerClick)
      .field("canFishSpawnable", &GameController::canFishSpawnable)
      .field("canFishCatchable", &GameController::canFishCatchable)
      .field("canFishCatchable2", &GameController::canFishCatchable2)
      .field("Anim_1", &GameController::Anim_1)
      .field("Anim_2", &GameController::Anim_2)
      .field("Anim_3", &GameController::Anim_3)
      .field("scoredRightSide", &GameController::scoredRightSide)
      .field("colorBlue", &GameController::colorBlue)
      .field("colorRed", &GameController::colorRed)
      .field("colorGreen", &GameController::colorGreen)
      .field("colorYellow", &GameController::colorYellow)
      .field("colorInfoBars_1", &GameController::colorInfoBars_1)
      .field("colorInfoBars_2", &GameController::colorInfoBars_2)
      .field("colorInfoBars_3", &GameController::colorInfoBars_3)
      .field("colorInfoBars_4", &GameController::colorInfoBars_4)
      .field("colorInfoBars_5", &GameController::colorInfoBars_5)
      .field("CSH", &GameController::CSH)
      .field("IGCustomization", &GameController::IGCustomization)
      .field("MainCam", &GameController::MainCam)
      .field("s", &GameController::s)
      .field("bigWinGoldSound", &GameController::bigWinGoldSound)
      .field("bigWinGoldSound2", &GameController::bigWinGoldSound2)
      .field("clickSound", &GameController::clickSound)
      .field("gameClickSound", &GameController::gameClickSound)
      .field("startTimerCd", &GameController::startTimerCd)
      .field("endGameSound", &GameController::endGameSound)
      .field("endGameSoundBasketball", &GameController::endGameSoundBasketball)
      .field("ballHitSound", &GameController::ballHitSound)
      .field("ballHitCollideSound", &GameController::ballHitCollideSound)
      .field("levelBonusSound", &GameController::levelBonusSound)
      .field("levelUpSound", &GameController::levelUpSound)
      .field("easeCurveIn", &GameController::easeCurveIn)
      .field("easeCurveOut", &GameController::easeCurveOut)
      .field("startIndicators", &GameController::startIndicators)
      .field("tutorialArrowIcons", &GameController::tutorialArrowIcons)
      .field("tutorialTickIcons", &GameController::tutorialTickIcons)
      .field("failIndicators", &GameController::failIndicators)
      .field("controlButtons", &GameController::controlButtons)
      .field("backButtons", &GameController::backButtons)
      .field("playerControlButtonsPanel", &GameController::playerControlButtonsPanel)
      .field("ingamePanel", &GameController::ingamePanel)
      .field("endgamePanel", &GameController::endgamePanel)
      .field("StarterTimer", &GameController::StarterTimer)
      .field("StarterTimer_", &GameController::StarterTimer_)
      .field("StarterTimer__", &GameController::StarterTimer__)
      .field("StarterTimerGO", &GameController::StarterTimerGO)
      .field("StarterShadow", &GameController::StarterShadow)
      .field("gameTimeObject", &GameController::gameTimeObject)
      .field("sumoScoreUIObects", &GameController::sumoScoreUIObects)
      .field("reflexScoreUIObects", &GameController::reflexScoreUIObects)
      .field("racingScoreUIObects", &GameController::racingScoreUIObects)
      .field("scorePlates", &GameController::scorePlates)
      .field("scoredInfoLabel", &GameController::scoredInfoLabel)
      .field("runCamera", &GameController::runCamera)
      .field("deadTriggerAnchor", &GameController::deadTriggerAnchor)
      .field("winTriggerAnchor", &GameController::winTriggerAnchor)
      .field("winFinishTextObj", &GameController::winFinishTextObj)
      .field("goodFish_", &GameController::goodFish_)
      .field("goodFish_Model", &GameController::goodFish_Model)
      .field("badFish_", &GameController::badFish_)
      .field("badFish_Model", &GameController::badFish_Model)
      .field("instaGameEndUIButton", &GameController::instaGameEndUIButton)
      .field("rematchVideoPanel", &GameController::rematchVideoPanel)
      .field("areYouSureExit_TounamentPanel", &GameController::areYouSureExit_TounamentPanel)
      .field("areYouSureWatchAdsPanel_3x", &GameController::areYouSureWatchAdsPanel_3x)
      .field("areYouSureWatchAdsPanel_Rematch", &GameController::areYouSureWatchAdsPanel_Rematch)
      .field("coinPrefab1", &GameController::coinPrefab1)
      .field("goldTextObjects", &GameController::goldTextObjects)
      .field("xpPrefab1", &GameController::xpPrefab1)
      .field("xpTextObject", &GameController::xpTextObject)
      .method("startInit", &GameController::startInit)
      .method("StartGame", &GameController::StartGame)
      .method("startRunGameInit", &GameController::startRunGameInit)
      .method("JoystickAlphaOpener", &GameController::JoystickAlphaOpener)
      .method("PlayStartDc", &GameController::PlayStartDc)
      .method("PlayStart321_", &GameController::PlayStart321_)
      .method("startIndicatorPlayer", &GameController::startIndicatorPlayer)
      .method("gameTrickRoutin", &GameController::gameTrickRoutin)
      .method("playBallHitSound", &GameController::playBallHitSound)
      .method("playBallHitCollideSound", &GameController::playBallHitCollideSound)
      .method("playEndGame", &GameController::playEndGame)
      .method("playEndGameBasketball", &GameController::playEndGameBasketball)
      .method("playGameClick", &GameController::playGameClick)
      .method("playGameClick2", &GameController::playGameClick2)
      .method("playGameClick3", &GameController::playGameClick3)
      .method("ShakeCam", &GameController::ShakeCam)
      .method("ShakeCamDirek", &GameController::ShakeCamDirek)
      .method("gameTimeNumerator", &GameController::gameTimeNumerator)
      .method("updateLeftTimeColor", &GameController::updateLeftTimeColor)
      .method("timerFadeOutFunc", &GameController::timerFadeOutFunc)
      .method("turnOffGameTimerCounter", &GameController::turnOffGameTimerCounter)
      .method("goldBarLabelsRegularUpdate", &GameController::goldBarLabelsRegularUpdate)
      .method("instaGameEndUIFunc", &GameController::instaGameEndUIFunc)
      .method("canInstaGameEndNum", &GameController::canInstaGameEndNum)
      .method("shootingRangeGameRound", &GameController::shootingRangeGameRound)
      .method("reflexGameRoundPos", &GameController::reflexGameRoundPos)
      .method("reflexGameRoundNeg", &GameController::reflexGameRoundNeg)
      .method("racingGameRound", &GameController::racingGameRound)
      .method("motoCrossGameRound", &GameController::motoCrossGameRound)
      .method("monsterTrucksGameRound", &GameController::monsterTrucksGameRound)
      .method("runGameRoundEnd", &GameController::runGameRoundEnd)
      .method("sumoGameRoundEnd", &GameController::sumoGameRoundEnd)
      .method("soccerGameRound", &GameController::soccerGameRound)
      .method("stealGameRound", &GameController::stealGameRound)
      .method("restaurantGameRoundNeg", &GameController::restaurantGameRoundNeg)
      .method("chickenGameRound", &GameController::chickenGameRound)
      .method("basketballGameRound", &GameController::basketballGameRound)
      .method("sumoGameRoundEndNum", &GameController::sumoGameRoundEndNum)
      .method("soccerGameRoundNum", &GameController::soccerGameRoundNum)
      .method("stealGameRoundNum", &GameController::stealGameRoundNum)
      .method("stealGameRoundNum2", &GameController::stealGameRoundNum2)
      .method("restaurantGameRoundNumNeg", &GameController::restaurantGameRoundNumNeg)
      .method("chickenGameRoundNum", &GameController::chickenGameRoundNum)
      .method("basketballGameRoundNum", &GameController::basketballGameRoundNum)
      .method("stopFunction", &GameController::stopFunction)
      .method("contiuneFunction", &GameController::contiuneFunction)
      .method("RestartRound", &GameController::RestartRound)
      .method("externalRestartGame", &GameController::externalRestartGame)
      .method("backButtonOutFunction", &GameController::backButtonOutFunction)
      .method("backButtonInFunction", &GameController::backButtonInFunction)
      .method("playerControlButtonsOut", &GameController::playerControlButtonsOut)
      .method("playerControlButtonsIn", &GameController::playerControlButtonsIn)
      .method("panelDeaktif", &GameController::panelDeaktif)
      .method("loadScene", &GameController::loadScene)
      .method("fishUpdate", &GameController::fishUpdate)
      .method("fishSpawn", &GameController::fishSpawn)
      .method("resetFishes", &GameController::resetFishes)
      .method("resetFishesNum", &GameController::resetFishesNum);
  // Every end entry of every family becomes callable here, which is why no single game's end
  // appears in the fixed lists around it.
  DescribeFamilyEnds(d);
  // Some of these are steps of endMatch that can also be called alone.
  // setCompletedTournamentGameMenuFlag repeats the "tournamentMode" test itself, so a call by name
  // outside a tournament writes nothing, and it records a result only for a blue win. In a
  // championship, championShipGameOverFlagHandler raises the family's over flag before
  // "championShipGameEnd" is started by name. "_scoredInfoUpdateNum" is likewise started by its
  // text from _scoredInfoUpdate.
  d.method("setCompletedTournamentGameMenuFlag", &GameController::setCompletedTournamentGameMenuFlag)
      .method("championShipGameOverFlagHandler", &GameController::championShipGameOverFlagHandler)
      .method("championShipGameEnd", &GameController::championShipGameEnd)
      .method("clickTutorialDone", &GameController::clickTutorialDone)
      .method("clickTutorialDead", &GameController::clickTutorialDead)
      .method("failIndicatorPlayer", &GameController::failIndicatorPlayer)
      .method("resetFailIndicatorPlayer", &GameController::resetFailIndicatorPlayer)
      .method("rematchVideoPanelClose", &GameController::rematchVideoPanelClose)
      .method("areYouSureWatchVideoOpen_Rematch", &GameController::areYouSureWatchVideoOpen_Rematch)
      .method("areYouSureWatchVideoClose_Rematch", &GameController::areYouSureWatchVideoClose_Rematch)
      .method("_scoredInfoUpdate", &GameController::_scoredInfoUpdate)
      .method("ReturnMenuFunction", &GameController::ReturnMenuFunction)
      .method("setWinnerName", &GameController::setWinnerName)
      .method("checkAdAvailable", &GameController::checkAdAvailable)
      .method("partyModeContiune", &GameController::partyModeContiune)
      .method("partyModeContinueNum", &GameController::partyModeContinueNum)
      .method("areyouSureReturnMenuinTournamentOpen", &GameController::areyouSureReturnMenuinTournamentOpen)
      .method("z_areyouSureReturnMenuinTournamentClose", &GameController::z_areyouSureReturnMenuinTournamentClose)
      .method("z_areyouSureReturnMenuinTournamentYes", &GameController::z_areyouSureReturnMenuinTournamentYes)
      .method("playClick", &GameController::playClick)
      .method("areYouSureWatchVideoOpen_3x", &GameController::areYouSureWatchVideoOpen_3x)
      .method("areYouSureWatchVideoClose_3x", &GameController::areYouSureWatchVideoClose_3x)
      .method("rematchVideoPanelOpen", &GameController::rematchVideoPanelOpen)
      .method("championShipGamePlayedCountHandler", &GameController::championShipGamePlayedCountHandler)
      .method("championShipNextGameStartingExecuter", &GameController::championShipNextGameStartingExecuter)
      .method("championShipNextGameStarting", &GameController::championShipNextGameStarting)
      .method("checkAndSetChampionShipNextStage", &GameController::checkAndSetChampionShipNextStage)
      .method("_scoredInfoUpdateNum", &GameController::_scoredInfoUpdateNum)
      .method("GoldVerExternal", &GameController::GoldVerExternal)
      .method("goldBarLabelsUpdate", &GameController::goldBarLabelsUpdate)
      .method("PlayGoldBigWin", &GameController::PlayGoldBigWin)
      .method("PlayGoldBigWin_3x", &GameController::PlayGoldBigWin_3x)
      .method("levelBonusSoundInstant", &GameController::levelBonusSoundInstant)
      .method("levelUpSoundInstant", &GameController::levelUpSoundInstant)
      .method("watchVideo3xGainGold", &GameController::watchVideo3xGainGold);
}

}  // namespace game
