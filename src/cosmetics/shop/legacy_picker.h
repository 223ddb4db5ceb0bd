// The core of the menu's legacy cosmetics pickers, on the object "Scene" beside the menu's
// controller: `Customization` (uniforms), `Customization_2` (hats), `Customization_3` and
// `Customization_4`. Each picker is a thin named class over this core, driven by its row in
// kPickers: which keys it settles and commits, and where its close leads.
//
// Every picker works on the four player slots of kPickerSlots (bluepivot, blueguard, redpivot,
// redguard for players 1 to 4). A slot has an applied index, worn in the matches, and a browsed
// index, shown while the player flips through the items: "<prefix><slot>" and "<prefix><slot>2".
// A picker that closes keeps only owned items (a locked browsed item falls back to the applied
// one); the commit before a match adopts every browsed item as it stands. After either, each
// browsed key equals its applied key.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/menu_picker.h"
#include "platform/engine.h"

namespace game {

class MenuLink;

struct PickerSlotRow {
  std::string_view slot;      // "bluepivot", in the keys
  std::string_view lockSlot;  // "BluePivot", in the lock keys
  int player;                 // 1..4
};
inline constexpr std::array<PickerSlotRow, 4> kPickerSlots = {{
    {"bluepivot", "BluePivot", 1},
    {"blueguard", "BlueGuard", 2},
    {"redpivot", "RedPivot", 3},
    {"redguard", "RedGuard", 4},
}};

// The keys of one kind of item.
struct PickerKeys {
  std::string_view prefix;      // applied "<prefix><slot>", browsed "<prefix><slot>2"
  std::string_view lockPrefix;  // "<lockPrefix><Slot><i>": 1 locked, 0 owned
};
inline constexpr PickerKeys kUniformKeys{"sira_", "formalarLockStatus"};
inline constexpr PickerKeys kHatKeys{"sira2_", "sapkalarLockStatus"};

// The scene names of a per-slot field: before + slot + after ("dummy" "bluepivot" "_").
inline std::array<std::string, 4> SlotFieldNames(std::string_view before, std::string_view after) {
  std::array<std::string, 4> names;
  for (std::size_t k = 0; k < 4; ++k)
    names[k] = std::string(before) + std::string(kPickerSlots[k].slot) + std::string(after);
  return names;
}

std::string AppliedKey(const PickerKeys& keys, const PickerSlotRow& slot);
std::string BrowsedKey(const PickerKeys& keys, const PickerSlotRow& slot);
std::string LockKey(const PickerKeys& keys, const PickerSlotRow& slot, int item);

// One picker: its class, the keys its close settles and its commit adopts, and where its close
// leads when the picker was on the way to a match ("customizeInputMode" 0).
struct PickerRow {
  std::string_view name;
  int type;                      // its value of "customizationType"
  const PickerKeys* settles;     // the close keeps only owned items of these
  const PickerKeys* commits;     // the commit before a match adopts these
  bool toFixtureInTournament;    // a tournament ("tournamentMode" 1) reopens the fixture
  int reopensCountOnType;        // the player-count panel reopens while "customizationType" is this
  bool logsOpening;              // "Cs Open Cust Status : " + "championshipMode"
};
inline constexpr std::array<PickerRow, 4> kPickers = {{
    {kMenuPickerTypes[0], 0, &kUniformKeys, &kUniformKeys, true, 0, true},
    {kMenuPickerTypes[1], 1, &kHatKeys, &kHatKeys, true, 1, false},
    {kMenuPickerTypes[2], 2, &kHatKeys, &kUniformKeys, false, 1, false},
    {kMenuPickerTypes[3], 3, &kHatKeys, &kUniformKeys, false, 1, false},
}};

// The four type buttons of the picker screen and which "customizationType" highlights each
// (the Shoes button never: type 2 opens the hat picker).
inline constexpr std::array<std::string_view, 4> kCustTypeButtons = {
    "customizationTypebutton_Forms_1", "customizationTypebutton_Hats_1", "customizationTypebutton_Shoes_1",
    "customizationTypebutton_Gloves_1"};

class LegacyPicker : public MenuPicker {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using SlotObjects = std::array<ObjectRef, 4>;

  explicit LegacyPicker(const PickerRow& row) : row_(row) {}

  // ---- scene objects (beside the port's `currentStartStatus`, "1": the one-player start button
  // shows on an owned item, and `customizeMainPanelObj`) ----
  ObjectRef BackgroundBlue, _1playerStartButton;
  ObjectRef startNormalLabel, startChampionshipLabel, startTournamentLabel, custLabel_DoneCust;
  std::vector<engine::Color> custBgColors;  // one per slot
  std::vector<ObjectRef> playerLocalCustObjs, playerNamesInputObj, playerBotNamesInputObj;
  // Per slot, in the order of kPickerSlots.
  SlotObjects previewRoots, tabs, changeArrows, counters, buyButtons, priceLabels;

  // ---- the menu's side ----
  // Chooses the caption, highlights the type button, marks the picker open, opens the tab of
  // "sira_customizePanel" and shows the taking part players.
  void openCustomize() override;
  // Settles, marks the picker closed and starts the closing routine.
  void closeCustomize() override;
  // Applied := browsed for the four slots of the committed keys (no lock test, nothing shown).
  void closeCustomizeStartGame() override;
  // Highlights the type button of "customizationType".
  void checkCustTypeButtons();
  // Opens slot tab k (0..3): the slot's preview, arrows and counter, its name input, its colour.
  virtual void openTab(int k);

  const PickerRow& row() const { return row_; }

 protected:
  MenuLink& menu();
  // Keeps owned browsed items, drops locked ones (by the stored lock keys).
  virtual void settle();
  // Refreshes what each slot shows after the close (the applied items).
  virtual void showApplied() {}
  engine::Routine closeCustomizenum();
  void hideBuyButtons();
  // The applied and browsed index of slot k; a stored value below 0 reads 0 (logged).
  int applied(int k) const;
  int browsed(int k) const;
  bool lockedByKey(int k, int item) const;

  template <class C>
  static void DescribePicker(engine::Describer<C>& d) {
    auto named = SlotFieldNames;
    d.field("currentStartStatus", &MenuPicker::currentStartStatus)
        .field("customizeMainPanelObj", &MenuPicker::customizeMainPanelObj)
        .field("BackgroundBlue", &LegacyPicker::BackgroundBlue)
        .field("_1playerStartButton", &LegacyPicker::_1playerStartButton)
        .field("startNormalLabel", &LegacyPicker::startNormalLabel)
        .field("startChampionshipLabel", &LegacyPicker::startChampionshipLabel)
        .field("startTournamentLabel", &LegacyPicker::startTournamentLabel)
        .field("custLabel_DoneCust", &LegacyPicker::custLabel_DoneCust)
        .field("custBgColors", &LegacyPicker::custBgColors)
        .field("playerLocalCustObjs", &LegacyPicker::playerLocalCustObjs)
        .field("playerNamesInputObj", &LegacyPicker::playerNamesInputObj)
        .field("playerBotNamesInputObj", &LegacyPicker::playerBotNamesInputObj)
        .elements(named("dummy", ""), &LegacyPicker::previewRoots)
        .elements(named("", "Tab"), &LegacyPicker::tabs)
        .elements(named("", "ChangeArrows"), &LegacyPicker::changeArrows)
        .elements(named("", "_Counterform"), &LegacyPicker::counters)
        .elements(named("BUYCURRENTFORM", ""), &LegacyPicker::buyButtons)
        .elements(named("priceBUYCURRENTFORM", ""), &LegacyPicker::priceLabels)
        .method("openCustomize", &LegacyPicker::openCustomize)
        .method("closeCustomize", &LegacyPicker::closeCustomize)
        .method("closeCustomizeStartGame", &LegacyPicker::closeCustomizeStartGame)
        .method("checkCustTypeButtons", &LegacyPicker::checkCustTypeButtons)
        .method("closeCustomizenum", &LegacyPicker::closeCustomizenum);
  }

 private:
  const PickerRow& row_;
};

// The picker of "customizationType" `type` (0..3) on `host`, or nullptr (logged).
LegacyPicker* PickerOfType(const engine::GameObject& host, int type);

// The hat picker and its two twins, in their least form until the hat shop is built: they open,
// close (keeping owned hats by their lock keys) and commit.
class Customization_2 : public LegacyPicker {
  ENGINE_COMPONENT(Customization_2)
 public:
  Customization_2() : LegacyPicker(kPickers[1]) {}
  static void Describe(engine::Describer<Customization_2>& d) { DescribePicker(d); }
};
class Customization_3 : public LegacyPicker {
  ENGINE_COMPONENT(Customization_3)
 public:
  Customization_3() : LegacyPicker(kPickers[2]) {}
  static void Describe(engine::Describer<Customization_3>& d) { DescribePicker(d); }
};
class Customization_4 : public LegacyPicker {
  ENGINE_COMPONENT(Customization_4)
 public:
  Customization_4() : LegacyPicker(kPickers[3]) {}
  static void Describe(engine::Describer<Customization_4>& d) { DescribePicker(d); }
};

}  // namespace game
