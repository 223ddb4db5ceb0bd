// Customization: the uniform picker of the menu, where each of the four players picks one of the
// uniforms (textures of the character's kit) worn in the matches, and buys locked ones with gold
// once the player's level reaches the uniform's requirement.
//
// Uniform indices run 0 .. customizeRange - 1 (the length of `Blue_formalar`, 40 in the scene).
// Uniform 0 is each player's own colour kit; uniforms 1 and up are the same for every player.
// The lock flags "formalarLockStatus<Slot><i>" (i 0..39) are seeded once (uniform 0 owned, the
// others locked) and only ever cleared, by a purchase, for all four slots at once.
//
// The per-slot operations (`bluepivotRight`, `BuyFormredguard`, `sirablueguard2`, ...) are thin
// entries over one slot core that takes the slot's position in kPickerSlots. A stored index
// outside the uniforms reads as uniform 0, with one log line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cosmetics/shop/legacy_picker.h"
#include "platform/tween.h"

namespace game {

inline constexpr int kSeededUniforms = 40;

class Customization : public LegacyPicker {
  ENGINE_COMPONENT(Customization)
 public:
  Customization() : LegacyPicker(kPickers[0]) {}

  // ---- textures and lists (scene values) ----
  std::vector<std::string> Blue_formalar, Red_formalar, Green_formalar, Yellow_formalar;
  std::string Red_forma1, Green_forma1, Yellow_forma1;
  std::vector<int> levelLockList;                  // the level a locked uniform needs
  std::vector<std::string> formaFiyatListesiGold;  // the price shown
  std::vector<int> formaFiyatListesiGoldint;       // the price charged
  int customizeRange = 0;

  // ---- per slot (kPickerSlots order) ----
  std::array<std::vector<bool>, 4> lockStatus;   // formalarLockStatus<Slot>, true locked
  std::array<int, 4> siraMirror{};               // sira_<slot>, reloaded before refreshes
  SlotObjects previewModels, secondModels;       // dummy<slot>_ and dummy<slot>_2
  std::array<std::vector<ObjectRef>, 4> menuPlayers;  // blue/red/green/yellowMenuPlayers
  std::array<engine::Vector3, 4> startDummyPositions{};
  // The per-player items on the preview characters, player p at p - 1.
  std::array<std::vector<ObjectRef>, 4> newCustOutfits, newCustGlasses, newCustShoesLeft, newCustShoesRight;

  // ---- the badge ----
  ObjectRef levelLockObj;
  engine::Vector3 standartLevelLockObjScale{1.292364f, 1.292364f, 1.292364f};
  float standartLevelLockObjAnimTime = 0.15f;
  engine::Tween t1, t2;

  // ---- read by others ----
  std::vector<ObjectRef> goldBarLabels;
  std::vector<int> oppFoundedForms1, oppFoundedForms2;

  void Awake() override;
  void Start() override;
  engine::Routine setet();

  // ---- slot refresh, preview, browsing ----
  void bluepivotStart() { slotStart(0); }
  void blueguardStart() { slotStart(1); }
  void redpivotStart() { slotStart(2); }
  void redguardStart() { slotStart(3); }
  void newCust_ScreenUpdate();
  void newCust_ScreenUpdate2();
  void sirabluepivot() { showApplied(0); }
  void sirablueguard() { showApplied(1); }
  void siraredpivot() { showApplied(2); }
  void siraredguard() { showApplied(3); }
  void sirabluepivot2() { counterFromBrowsed(0); }
  void sirablueguard2() { counterFromBrowsed(1); }
  void siraredpivot2() { counterFromBrowsed(2); }
  void siraredguard2() { counterFromBrowsed(3); }
  void bluepivotRight() { browse(0, +1); }
  void bluepivotLeft() { browse(0, -1); }
  void blueguardRight() { browse(1, +1); }
  void blueguardLeft() { browse(1, -1); }
  void redpivotRight() { browse(2, +1); }
  void redpivotLeft() { browse(2, -1); }
  void redguardRight() { browse(3, +1); }
  void redguardLeft() { browse(3, -1); }
  void externalLockerControl();
  void levelLockScaleAnim();
  void foundOppForms(int oppCount);

  // ---- tabs and settle ----
  void bluepivot() { openTab(0); }
  void blueguard() { openTab(1); }
  void redpivot() { openTab(2); }
  void redguard() { openTab(3); }
  void formakontrol();

  // ---- purchase and endings ----
  void BuyFormbluepivot() { buy(0); }
  void BuyFormblueguard() { buy(1); }
  void BuyFormredpivot() { buy(2); }
  void BuyFormredguard() { buy(3); }
  void bluepivot_StatusBuy() { unlockApplied(0); }
  void blueguard_StatusBuy() { unlockApplied(1); }
  void redpivot_StatusBuy() { unlockApplied(2); }
  void redguard_StatusBuy() { unlockApplied(3); }
  void successcloseCustomize();
  engine::Routine successCloseCustomizenum();
  void BlueCustomPanelIn();
  void BlueCustomPanelOut();
  engine::Routine panelDeaktif(ObjectRef g);
  engine::AnimationCurve easeCurveIn, easeCurveOut;
  // Kept for the ball game's menu; they do nothing.
  void randomCustFormsNormal() {}
  void randomCustFormsMulti() {}
  void randomCustFormsTournament() {}
  void RedCustomPanelIn() {}
  void RedCustomPanelOut() {}

  // Whether uniform `item` is locked for slot k (an index outside the lock list counts as owned).
  bool locked(int k, int item) const;
  // The texture array of slot k.
  const std::vector<std::string>& texturesOf(int k) const;

  static void Describe(engine::Describer<Customization>& d);

 protected:
  void settle() override { formakontrol(); }
  void showApplied() override;

 private:
  void slotStart(int k);
  void showApplied(int k);
  void counterFromBrowsed(int k);
  void browse(int k, int step);
  void badge(int k);
  void buy(int k);
  void unlockApplied(int k);
  void reloadMirrors();
  void refreshAll();
  // A stored index checked against the uniforms: outside reads 0 (logged).
  int checkedIndex(int k, int value, std::string_view what) const;
  void dress(int k, int item, bool second);
  void buyButtonsFor(int k, int item);
};

}  // namespace game
