// Missions, on "PluginDeposu": the ball game's ladder of missions (51 places on 17 pages of three
// cards), the skip for gold, the start of a mission match and its two watchers, and the success
// and failure reports with their rewards. The conditions of missions 1 to 10 are one table
// (`MissionConditions`), each entry a success test and a failure test on the match state; the
// twenty named watchers are entry points into one watcher routine.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/engine.h"
#include "platform/ui_widget.h"

namespace game {

class MainScript;
class goalScript;
class ballStart;
class powerUps_;

namespace ballgame {
// What the watchers read of the match.
struct MissionView {
  int blue = 0, red = 0, thr = 5;
  int ownBlue = 0;
  std::string consecutive3, lastGoal;
  int sayac = 0;
  bool yereDegdimi = false;
  int sektirme = 0;
  std::string lastHit;
};
struct MissionCondition {
  std::function<bool(const MissionView&)> success, failure;
};
// Missions 1 to 10 at index id - 1.
const std::array<MissionCondition, 10>& MissionConditions();
}  // namespace ballgame

class Missions : public engine::Component {
  ENGINE_COMPONENT(Missions)
 public:
  engine::Ref<MainScript> ms;
  engine::Ref<goalScript> gs;
  engine::Ref<ballStart> bs;
  engine::Ref<powerUps_> u;
  engine::Color redColor{1, 0, 0, 1}, blueColor{0, 0, 1, 1}, greenColor{0, 1, 0, 1};
  engine::Ref<engine::GameObject> missionLeftColor, missionMiddleColor, missionRightColor;
  engine::Ref<engine::GameObject> missionLeft, missionMiddle, missionRight;
  engine::Ref<engine::GameObject> kilitLeft, kilitMiddle, kilitRight;
  engine::Ref<engine::GameObject> leftLockText, middleLockText, rightLockText;
  engine::Ref<engine::GameObject> leftArrow, rightArrow;
  engine::Ref<engine::GameObject> missionsConter;
  int missionRange = 17;
  std::vector<std::string> missionDescriptions;
  std::vector<int> missionGold;
  std::vector<float> missionXp;
  std::vector<int> missionSkipGold;
  engine::Coroutine missionNumSuccess, missionNumFail;
  engine::Ref<engine::GameObject> missionLeftExplanation, missionMiddleExplanation, missionRightExplanation;
  engine::Ref<engine::GameObject> missionLeftName, missionLeftName2, missionMiddleName, missionMiddleName2,
      missionRightName, missionRightName2;
  engine::Ref<engine::GameObject> missionLeftPlayButton, missionMiddlePlayButton, missionRightPlayButton;
  engine::Ref<engine::GameObject> missionLeftSkipButton, missionMiddleSkipButton, missionRightSkipButton;
  engine::Ref<engine::GameObject> missionLeftComplated, missionMiddleComplated, missionRightComplated;
  engine::Ref<engine::GameObject> EndMissionPanelSuccessful, EndMissionPanelUnsuccessful;
  engine::Ref<engine::GameObject> tick1, tick2, tick3;
  engine::Ref<engine::GameObject> missionSkipPanel;
  engine::Ref<engine::GameObject> missionLeftGoldText, missionLeftXpText, missionMiddleGoldText, missionMiddleXpText,
      missionRightGoldText, missionRightXpText;
  engine::Ref<engine::GameObject> endMissionSucMenuButton, endMissionSucMissionButton, goldXpTabSuc, misDescBGSuc;
  engine::Ref<engine::GameObject> endMissionUnsucMenuButton, endMissionUnsucRematchButton, goldXpTabUnsuc,
      misDescBGUnsuc;
  engine::Ref<engine::GameObject> missionGoldTextSuc, missionXpTextSuc, missionGoldTextUnsuc, missionXpTextUnsuc,
      missionDescTextSuc, missionDescTextUnsuc;
  engine::AnimationCurve easeCurveIn;  // the developer keys' panel moves

  void Start() override;
  // The developer keys A (the success panel slides in) and B (out again), with --developer only.
  void Update() override;
  void startInit();
  void MissionScreenUpdate();
  void MissionRightArrow();
  void MissionLeftArrow();
  void kilitGetir();
  void MissionStart();
  void missionStartScreenStart();
  void missionSkip();
  void missionSkipSkip();
  void missionCancel();
  void GorevBaslat(int gorevId);
  void göreviYenidenBaslat();
  void gorevBitmedenCikildi();
  void gorevbasarili();
  void gorevbasarisiz();
  engine::Routine missionStartScreenStartNum();
  engine::Routine gorevBasariliNum(engine::Ref<engine::GameObject> panel);
  engine::Routine gorevBasarisizNum(engine::Ref<engine::GameObject> panel);
  // The watcher routine of mission `id` (success or failure); the named watchers lead here.
  engine::Routine watcher(int id, bool success);
#define BALLGAME_WATCHERS(n)                                                          \
  engine::Routine GorevNumerator##n##_Success() { return watcher(n, true); }          \
  engine::Routine GorevNumerator##n##_Fail() { return watcher(n, false); }
  BALLGAME_WATCHERS(1)
  BALLGAME_WATCHERS(2)
  BALLGAME_WATCHERS(3)
  BALLGAME_WATCHERS(4)
  BALLGAME_WATCHERS(5)
  BALLGAME_WATCHERS(6)
  BALLGAME_WATCHERS(7)
  BALLGAME_WATCHERS(8)
  BALLGAME_WATCHERS(9)
  BALLGAME_WATCHERS(10)
#undef BALLGAME_WATCHERS
  // The state of card `k`: 0 current, 1 completed, 2 locked.
  static int CardState(int k);
  // The entry of a list for mission id `k` (index k - 1); logs once and returns nullptr outside.
  template <class T>
  const T* entry(const std::vector<T>& list, int k, const char* what) const;
  ballgame::MissionView view() const;

  static void Describe(engine::Describer<Missions>& d);

 private:
  void drawCard(int k, int slot);
  void stopWatchers();
  void drawCardsOf(int page);
  // A mission match at the winning score that no watcher decided in the next frame fails.
  engine::Routine undecidedNum();
  bool reported_ = false;
  bool pageWarned_ = false;
  mutable bool listWarned_ = false;
};

template <class T>
const T* Missions::entry(const std::vector<T>& list, int k, const char* what) const {
  if (k < 1 || static_cast<std::size_t>(k) > list.size()) {
    if (!listWarned_)
      engine::log().error(std::string("Missions: ") + what + " has no entry for mission " + std::to_string(k) +
                          "; the step is skipped");
    listWarned_ = true;
    return nullptr;
  }
  return &list[static_cast<std::size_t>(k - 1)];
}

}  // namespace game
