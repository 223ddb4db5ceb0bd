// The thirty achievements ("cups") and their shelf. Cup n (1..30) is slot k (1..3) of shelf page p
// (1..10), n = 3(p - 1) + k, index n - 1 in every per-cup array. Two keys carry a cup's state:
// "Cups_<n>isCompleted" (1 once earned) and "Cups_<n>isReclaimed" (0 not earned, 1 claimable,
// 2 claimed). Earning pays nothing; the claim on the shelf pays the cup's gold (with the coin
// flight) and experience through the menu's economy.
//
// At start-up the component writes the shelf page 1, runs the first-run block once per
// installation (every cup 0, then cup 2 earned), repaints the shelf, starts the watchers of the
// unearned cups of pages 1 to 3 and records the cups' rest poses. A watcher ("Cups<N>_<k>") tests
// its cup's condition one frame after it starts and then every frame, every quarter second, or
// once (cup 3), and earns the cup through `cupSucceed` when the condition holds.
//
// The shelf: each page shows its three cups (earned ones in their own texture, turning; unearned
// ones in the locked texture, pulsing) with a claimed/unclaimed badge per slot. A tap on a cup's
// collider object (a button bound to `cupTapped` with the object's name) zooms the cup and opens
// its detail with the claim button while the reward is claimable.
//
// The menu's panel flags, click sound and panel fades come through the menu link of the economy's
// object; where the economy is not set, grants and taps are refused with one log line each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace engine {
class Camera;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class MenuEconomy;
class MenuLink;

// How often a cup's watcher tests its condition.
enum class CupRhythm { EveryFrame, QuarterSecond, Once };

// The tap target (collider object name) of cup n (1..30), "" outside.
std::string_view CupTapTarget(int n);
// The cup whose tap target is `name`, or nullopt.
std::optional<int> CupOfTapTarget(std::string_view name);
// The watcher's rhythm of cup n (1..30).
CupRhythm CupRhythmOf(int n);

class Achievements : public engine::Component {
  ENGINE_COMPONENT(Achievements)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kCups = 30;
  static constexpr int kPages = 10;

  // ---- scene content ----
  std::vector<ObjectRef> kupalarDizisi;  // the 30 cups (mesh renderer, rotation and scale tweens)
  std::vector<std::string> textures;     // [i] earned cup i; [30] the locked texture
  std::vector<int> cupsGold, cupsXp;     // gold; experience in hundredths of a level
  std::vector<std::string> cupsExplanationHeader, cupsExplanation;
  std::vector<engine::Vector3> cupsStartPositions, cupsStartRotations, cupsScale;  // rest poses (start-up)
  std::vector<engine::Vector3> cupsEndPositions, cupsEndScale;                     // zoomed poses
  engine::Ref<engine::Camera> uicam;
  engine::Ref<MenuEconomy> menuController;  // grants and the new-cup sound; its object's menu link
  ObjectRef cupsPanelUpdated;               // the shelf panel
  ObjectRef Podium_Big, nextbutton, prevbutton;
  engine::Ref<engine::Label> cupsConter;
  int cupRange = 10;
  std::array<ObjectRef, 3> locked, unlocked;  // "locked_1".."locked_3", "unlocked_1".."unlocked_3"
  ObjectRef cupsInformationUpdated;
  engine::Ref<engine::Label> cupsExplanationHeaderText, cupsExplanationText;
  ObjectRef cupsGoldd, cupsXpp;
  engine::Ref<engine::Label> cupsGoldText, cupsXpText;
  ObjectRef claimReward, claimReward2;
  engine::Ref<engine::Sprite> openClosedBgObj;
  engine::Color openBGColor{0.73333335f, 1.0f, 0.0f, 1.0f};
  engine::Color closedBGColor{1.0f, 0.20392157f, 0.0f, 1.0f};
  bool cupsWork = true;  // its negation earns cups 12, 18, 24 and 30

  void Start() override;

  // ---- cups and watchers ----
  void cupSucceed(int id);
  // The starter of page N ("Cups<N>Baslat"): starts the watcher of each unearned cup of the page.
  void startPage(int page);
  // Cup n's watcher ("Cups<N>_<k>").
  engine::Routine watchCup(int n);
  // Whether cup n's condition holds now (cup 2: its claim state is 1).
  bool cupConditionMet(int n) const;

  // ---- the shelf ----
  void cupsScreenUpdate();
  void sayfayaGoreAktifPasif();
  void nextPageMode();
  void prevPageMode();
  void updateArrows();
  // A tap on the collider object `name` of a cup while the shelf is open.
  void cupTapped(std::string name);
  void cupsOneGel(int id);
  void cupsGeriGit(int id);
  void claimRewardClick();
  void recordRestPoses();

  // ---- the menu's screens ----
  void playerCupsMode();
  void closeCupsModeScreen();
  void closeCupsExplanationModeScreen();

  static void Describe(engine::Describer<Achievements>& d);

 private:
  template <int N>
  void starter() { startPage(N); }
  template <int N>
  engine::Routine watcher() { return watchCup(N); }
  template <std::size_t... I>
  static void DescribeWatchers(engine::Describer<Achievements>& d, std::index_sequence<I...>);
  template <std::size_t... I>
  static void DescribeStarters(engine::Describer<Achievements>& d, std::index_sequence<I...>);

  MenuLink* menu();
  bool* flag(std::string_view name);
  engine::GameObject* cup(int index) const;
  void setCounterText();
};

}  // namespace game
