// The menu's economy on the object "Scene" beside the menu's controller: the gold grant with its
// coin flights on "2D UI" and its confetti, the experience grant with its icon flight, the gold
// labels, the economy's sound players, the developer grant, the level gate with its price check,
// and the gold, experience and level panels. It also carries the least forms of the cup shelf, the
// daily-reward panel and the watch-a-video prompts (each opens and closes with its flag) until
// those screens are built.
//
// The flights are rows of the flight core (progression/reward_flights.h) under "2D UI". A gold
// grant credits the wallet 0.25 s after it begins; a purchase tests the wallet before it
// subtracts, so the wallet never falls below 0.
//
// Every sound here obeys the effects switch ("effectToggleStatus" 0), the big-win sound of the
// coin flights included.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace game {

class Level;
class MenuLink;

// A panel of the menu that opens and closes with its flag, and no more, until its screen is built.
struct LeastPanelRow {
  std::string_view open, close;  // the operations
  std::string_view flag;         // the menu controller's flag
  float fadeIn, fadeOut;         // seconds
  std::string_view fadeName;     // the object faded, when it is not the panel itself
  bool blockedByDaily;           // does not open while the daily-reward panel is open
  std::string_view video = {};   // a prompt's: the rewarded video its confirm button starts
};
inline constexpr std::array<LeastPanelRow, 7> kLeastPanels = {{
    {"openCupsModeScreen", "closeCupsModeScreen", "cupsOpenFlag", 0.1f, 0.1f, "achievementsPanelUpdated", false},
    {"openCupsExplanationModeScreen", "closeCupsExplanationModeScreen", "cupsExplanationOpenFlag", 0.3f, 0.3f,
     "cupsInformationUpdated", false},
    {"dailyRewPanelOpen", "dailyRewPanelClose", "dailyRewardOpenFlag", 0.3f, 0.2f, "", false},
    {"areYouSureWatchVideoOpen", "areYouSureWatchVideoClose", "areYouSureWatchAds", 0.3f, 0.3f, "", true,
     "ShowRewardedAd"},
    {"areYouSureWatchVideoOpen_daily", "areYouSureWatchVideoClose_daily", "areYouSureWatchAds_daily", 0.3f, 0.3f,
     "", false, "ShowDailyReward_2xAd"},
    {"areYouSureWatchVideoOpen_timed", "areYouSureWatchVideoClose_timed", "areYouSureWatchAds_timed", 0.3f, 0.3f,
     "", false, "ShowTimedReward_2xAd"},
    {"areYouSureWatchVideoOpen_level", "areYouSureWatchVideoClose_level", "areYouSureWatchAds_level", 0.3f, 0.3f,
     "", true, "WatchVideoXpReward_2Plus50"},
}};

class MenuEconomy : public engine::Component {
  ENGINE_COMPONENT(MenuEconomy)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // ---- grants and labels ----
  std::vector<ObjectRef> goldTextObjects;  // the parent of entry 1 is where coins fly
  std::vector<ObjectRef> xpTextObjects;    // the parent of entry 0 is where experience icons fly
  ObjectRef coinPrefab1, xpPrefab1;
  ObjectRef Particle_Confetti_DailyRewClaimed;
  engine::Ref<Level> levelSystem;
  engine::Ref<engine::AudioSource> s;  // the buy and big-win sounds; the others play on this object
  engine::AudioClip bigWinGoldSound, buttonBuySound, Coin_spending, levelBonusSound, levelUpSound, popBurstSound,
      newCupOpens;

  // ---- the gate's panels ----
  ObjectRef clickInsuffLevelPanel, clickGoldPanel, clickInsuffGoldPanel, clickXpPanel, levelExpandedPanel;
  ObjectRef LevelLevelAmounth, LevelLevelAmounthShad;  // the insufficient-level caption and its shadow
  std::vector<ObjectRef> levelExpandedObjs;            // 0, 1 the level caption; 4 the next level-up's gold

  // ---- the least panels, in the order of kLeastPanels ----
  std::array<ObjectRef, kLeastPanels.size()> leastPanels;
  ObjectRef dailyRewUiClickButton;  // the menu button that opens the daily panel, hidden while it is open
  // The daily panel's canvas (an opacity group) and the shade behind it.
  ObjectRef dailyRewPanelCanvas, fakeShadDailyNMulti;

  void Start() override;

  // ---- grants ----
  void goldVerExternal(int Gold);
  void GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
               int animasyondakiAltinGorselSayisi, int effectType);
  void xpVerExternal(float Xp);
  void Particle_Confetti_DailyRewClaimedInstantiate();
  engine::Routine CoShowTweenMotion1(int coin, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiAltinGorselSayisi, int effectType);
  engine::Routine CoShowTweenMotion2(int coin, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiAltinGorselSayisi, int effectType);
  engine::Routine CoShowTweenMotion3(int xp, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiXpGorselSayisi, int effectType);
  // The developer grant: 1000 gold on two coins of each flight, and 0.25 experience.
  void testModeXpGoldHandler();
  void goldBarLabelsRegularUpdate();
  void goldBarLabelsUpdate();

  // ---- sounds ----
  void levelBonusSoundInstant();
  void levelUpSoundInstant();
  void popBurstSoundInstant();
  void CoinSpendingPlay();
  void ButtonBuyPlay();
  void PlayGoldBigWin();
  void newCupOpenPlayInstant();
  void newCupOpenPlayDelayed();
  engine::Routine newCupOpenPlayNum();

  // ---- the gate and its panels ----
  // True when the player's level is at least `levelVal` and the wallet paid `priceVal`.
  bool checkLevel(int levelVal, int priceVal);
  void inInsuffLevelPanelOpen();
  void inGoldPanelOpen();
  void inInsuffGoldPanelOpen();
  void inXpPanelOpen();
  void inInsuffLevelPanelClose();
  void inGoldPanelClose();
  void inInsuffGoldPanelClose();
  void inXpPanelClose();
  void levelExpandedPanelOpen();
  void levelExpandedPanelUpdateScreen();
  void levelExpandedPanelClose();
  // Writes "等级" + level into the insufficient-level caption and its shadow.
  void setLevelCaption(const std::string& text);

  // ---- the least panels ----
  // The cup shelf's: with the cups (Achievements) on the same object, its own operations.
  void openCupsModeScreen();
  void closeCupsModeScreen();
  void openCupsExplanationModeScreen() { openLeast(1); }
  void closeCupsExplanationModeScreen();
  // The menu's daily-reward panel: the shade, the panel and its canvas, which fades in (dailyAc)
  // and, with closeDailyFull, out before the panel closes. The shade and the canvas go off 0.3 s
  // after a close unless the panel was opened again.
  void dailyRewPanelOpen();
  void dailyRewPanelClose();
  void dailyAc();
  void closeDailyFull();
  engine::Routine dailyPartsOff();
  void areYouSureWatchVideoOpen();
  void areYouSureWatchVideoClose();
  // Only while the daily-reward view is open; it hides the daily screen first.
  void areYouSureWatchVideoOpen_daily();
  void areYouSureWatchVideoClose_daily() { closeLeast(4); }
  // Closes the timed screen's reward panel first.
  void areYouSureWatchVideoOpen_timed();
  void areYouSureWatchVideoClose_timed() { closeLeast(5); }
  // In place of the level panel, unless the daily-reward view is open.
  void areYouSureWatchVideoOpen_level();
  void areYouSureWatchVideoClose_level() { closeLeast(6); }

  // ---- finished videos in the menu, paid as the gold grant ----
  void gainGoldWithRewardedClaim();    // 100
  void gainGoldWithDailyReward2xAd();  // twice the last daily claim
  void gainGoldWithTimedReward2xAd();  // three times the last timed claim

  // The menu's daily-reward flag (economy panels do not open while it is set).
  bool dailyRewardOpen();

  static void Describe(engine::Describer<MenuEconomy>& d);

 private:
  MenuLink& menu();
  // Opens a gate panel unless the daily-reward panel is open.
  void openGatePanel(ObjectRef& panel, std::string_view flag);
  void closeGatePanel(ObjectRef& panel, std::string_view flag);
  void openLeast(std::size_t row);
  void closeLeast(std::size_t row);
  engine::Vector3 coinTarget();
  engine::Vector3 xpTarget();
  std::function<void()> flightSound(int effectType, bool withNewCup);

  bool* dailyFlag_ = nullptr;  // the menu's daily-reward flag, found when the scene starts
};

}  // namespace game
