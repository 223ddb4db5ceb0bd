// Customization: the uniform picker of the menu, where each of the four players picks one of the
// uniforms (textures of the character's kit) worn in the matches, and buys locked ones with gold
// once the player's level reaches the uniform's requirement.
//
// Uniform indices run 0 .. customizeRange - 1 (the length of `Blue_formalar`, 40 in the scene).
// Uniform 0 is each player's own colour kit; uniforms 1 and up are the same for every player.
// The lock flags "formalarLockStatus<Slot><i>" (i 0..39) are seeded once (uniform 0 owned, the
// others locked) and only ever cleared, by a purchase, for all four slots at once.
//
// The per-slot operations (`bluepivotRight`, `BuyFormredguard`, `sirablueguard2`, ...) are the
// picker core's (legacy_picker.h); this class adds the textures on the preview meshes.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "cosmetics/legacy_picker.h"

namespace game {

class Customization : public LegacyPicker {
  ENGINE_COMPONENT(Customization)
 public:
  Customization() : LegacyPicker(kPickers[0]) {}

  // ---- textures (scene values) ----
  std::vector<std::string> Blue_formalar, Red_formalar, Green_formalar, Yellow_formalar;
  std::string Red_forma1, Green_forma1, Yellow_forma1;

  // ---- per slot (kPickerSlots order) ----
  SlotObjects previewModels, secondModels;            // dummy<slot>_ and dummy<slot>_2
  std::array<std::vector<ObjectRef>, 4> menuPlayers;  // blue/red/green/yellowMenuPlayers
  // The per-player items on the preview characters, player p at p - 1.
  std::array<std::vector<ObjectRef>, 4> newCustOutfits, newCustGlasses, newCustShoesLeft, newCustShoesRight;

  // ---- read by others ----
  std::vector<ObjectRef> goldBarLabels;
  std::span<const ObjectRef> goldLabels() const override { return goldBarLabels; }
  std::vector<int> oppFoundedForms1, oppFoundedForms2;

  // Takes the item count and rebuilds the Red, Green and Yellow arrays: entry 0 the colour's own
  // kit, the others Blue's.
  void Awake() override;
  // Shows the per-player items (outfit sets, glasses, shoes) on the preview characters, a kind
  // only when all four players have chosen one; item ID k is entry k - 2.
  void newCust_ScreenUpdate2();
  // Draws a uniform for each of `oppCount` online opponents.
  void foundOppForms(int oppCount);

  // The texture array of slot k.
  const std::vector<std::string>& texturesOf(int k) const;

  static void Describe(engine::Describer<Customization>& d);

 protected:
  void beforeRefresh() override { newCust_ScreenUpdate2(); }
  void showItem(int k, int item, bool applied) override;
};

}  // namespace game
