// The core of the menu's legacy cosmetics pickers, on the object "Scene" beside the menu's
// controller: `Customization` (40 uniforms), `Customization_2` (20 hats), `Customization_3` and
// `Customization_4` (13 items each on the hat keys, gold only). Each picker is a thin named class
// over this core, driven by its row in kPickers: its item count and preview kind, its keys and
// first-run flag, its level gate and badge, its type-button row and scales, its tab scale, its
// captions, the close's last step and the opening's log line.
//
// Every picker works on the four player slots of kPickerSlots (bluepivot, blueguard, redpivot,
// redguard for players 1 to 4). A slot has an applied index, worn in the matches, and a browsed
// index, shown while the player flips through the items: "<prefix><slot>" and "<prefix><slot>2".
// Closing keeps only owned items (a locked browsed item falls back to the applied one); the
// confirm-close and the commit before a match adopt every browsed item as it stands. After any of
// them each browsed key equals its applied key.
//
// Stored indices come from other writers too (the hat keys hold 0..19 while the 13-item pickers
// have 0..12). An index outside a picker's items shows no item and leaves the counter as it is,
// is refused for purchase, is left as it stands by the settle, and browsing from it goes to the
// first item (right) or the last (left); each such value is logged once per slot.
#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/menu_picker.h"
#include "platform/curve.h"
#include "platform/engine.h"
#include "platform/tween.h"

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

// How a picker shows an item: a texture on the preview meshes, or one object of a set per item.
enum class PreviewKind { Textures, Objects };
// When the level-lock badge shows: never; when the browsed item is locked and above the level;
// or, in a slot refresh, when the browsed item is locked and the applied item above the level.
enum class BadgeRule { None, Browsed, BrowsedLockAppliedLevel };

// One picker.
struct PickerRow {
  std::string_view name;
  int type;                       // its value of "customizationType"
  int items;                      // the lock keys seeded and loaded per slot: items 0..items-1
  PreviewKind preview;
  const PickerKeys* keys;         // its applied, browsed and lock keys
  std::string_view firstRunFlag;  // set once the lock keys are seeded
  bool levelGate;                 // a purchase needs the item's level first
  BadgeRule badge;
  std::string_view typeButtonRow;  // the type buttons "customizationTypebutton_<Kind><row>"; "" none
  float typeButtonScale, typeButtonLitScale;
  float tabScale;                  // the open tab's player entry
  bool tournamentCaption;          // a tournament shows `startTournamentLabel`
  bool checksBotMode;              // the opening asks the menu for its bot ticks
  bool allEntriesForOnePlayer;     // one player shows the four entries (the bots' too)
  bool toFixtureInTournament;      // the close's last step: the fixture while "tournamentMode" is 1
  int reopensCountOnType;          // the close's last step: the player-count panel on this type
  bool logsOpening;                // "Cs Open Cust Status : " + "championshipMode"
};
inline constexpr std::array<PickerRow, 4> kPickers = {{
    {kMenuPickerTypes[0], 0, 40, PreviewKind::Textures, &kUniformKeys, "FirstLogin", true, BadgeRule::Browsed, "_1",
     3.860473f, 4.3f, 3.8f, true, true, false, true, 0, true},
    {kMenuPickerTypes[1], 1, 20, PreviewKind::Objects, &kHatKeys, "FirstLogin_Hats", true,
     BadgeRule::BrowsedLockAppliedLevel, "_2", 3.860473f, 4.3f, 3.8f, true, true, false, true, 1, false},
    {kMenuPickerTypes[2], 2, 13, PreviewKind::Objects, &kHatKeys, "FirstLogin_2", false, BadgeRule::None, "_2", 3.0f,
     3.65f, 3.65f, false, false, true, false, 1, false},
    {kMenuPickerTypes[3], 3, 13, PreviewKind::Objects, &kHatKeys, "FirstLogin_2", false, BadgeRule::None, "_2", 3.0f,
     3.65f, 3.65f, false, false, true, false, 1, false},
}};

// The ball game's copy of the uniform picker on its "MainObj": the uniform picker's items, keys,
// badge and openings, without type buttons (the ball game has no other picker) and with no step
// after a close (its menu leads on by itself).
inline constexpr PickerRow kBallGameUniforms{kMenuPickerTypes[0], 0, 40, PreviewKind::Textures, &kUniformKeys,
                                             "FirstLogin", true, BadgeRule::Browsed, "", 3.860473f, 4.3f, 3.8f,
                                             true, true, false, false, -1, true};

// The four kinds of type button, in their order on the screen; which "customizationType"
// lights which (the Shoes button never: type 2 opens the hat picker).
inline constexpr std::array<std::string_view, 4> kCustTypeKinds = {"Forms", "Hats", "Shoes", "Gloves"};
int LitTypeButton(int customizationType);  // index into kCustTypeKinds, -1 for none
std::string TypeButtonName(const PickerRow& row, std::size_t kind);

class LegacyPicker : public MenuPicker {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using SlotObjects = std::array<ObjectRef, 4>;
  using ItemSets = std::array<std::vector<ObjectRef>, 4>;

  explicit LegacyPicker(const PickerRow& row) : row_(&row) {}

  // ---- scene objects (beside the port's `currentStartStatus`, "1": the one-player start button
  // shows on an owned item, and `customizeMainPanelObj`) ----
  ObjectRef BackgroundBlue, _1playerStartButton;
  ObjectRef startNormalLabel, startChampionshipLabel, startTournamentLabel, custLabel_DoneCust;
  std::vector<engine::Color> custBgColors;  // one per slot
  std::vector<ObjectRef> playerLocalCustObjs, playerNamesInputObj, playerBotNamesInputObj;
  // Per slot, in the order of kPickerSlots.
  SlotObjects previewRoots, tabs, changeArrows, counters, buyButtons, priceLabels;
  // The item objects of the object pickers: the browse set follows the browsed item, the
  // applied set shows only the applied one (`Blue_formalar` .. and `Blue_formalar_1` ..).
  ItemSets browseSets, appliedSets;
  std::array<engine::Vector3, 4> startDummyPositions{};
  engine::AnimationCurve easeCurveIn, easeCurveOut;

  // ---- lists (scene values), indexed by item ----
  std::vector<int> levelLockList;                  // the level a locked item needs
  std::vector<std::string> formaFiyatListesiGold;  // the price shown
  std::vector<int> formaFiyatListesiGoldint;       // the price charged
  int customizeRange = 0;                          // the number of items, taken at creation

  // ---- per slot ----
  // The lock flags in memory, true locked (`formalarLockStatusBluePivot` ..,
  // `sapkalarLockStatusBluePivot` ..): loaded at every start but the first, cleared by a purchase.
  std::array<std::vector<bool>, 4> lockStatus;
  std::array<int, 4> siraMirror{};  // the applied keys, reloaded before refreshes

  // ---- the level-lock badge (the uniform and hat pickers) ----
  ObjectRef levelLockObj;
  engine::Vector3 standartLevelLockObjScale{1.292364f, 1.292364f, 1.292364f};
  float standartLevelLockObjAnimTime = 0.15f;
  engine::Tween t1, t2;

  void Awake() override;
  void Start() override;
  // The first run seeds the lock keys that are missing (item 0 owned, the rest locked) and sets
  // the picker's first-run flag; later starts load them. "sira_customizePanel" := 0 either way.
  engine::Routine setet();

  // ---- the menu's side ----
  void openCustomize() override;
  void closeCustomize() override;
  void closeCustomizeStartGame() override;
  void closeScreen() override;
  void checkCustTypeButtons();
  void successcloseCustomize();
  engine::Routine closeCustomizenum();
  engine::Routine successCloseCustomizenum();
  engine::Routine panelDeaktif(ObjectRef g);
  void BlueCustomPanelIn();
  void BlueCustomPanelOut();
  void formakontrol();
  void externalLockerControl();
  void levelLockScaleAnim();
  void newCust_ScreenUpdate() { refreshAll(); }

  // ---- per slot: one-line entries over the slot core ----
  void bluepivotStart() { slotStart(0); }
  void blueguardStart() { slotStart(1); }
  void redpivotStart() { slotStart(2); }
  void redguardStart() { slotStart(3); }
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
  void bluepivot() { openTab(0); }
  void blueguard() { openTab(1); }
  void redpivot() { openTab(2); }
  void redguard() { openTab(3); }
  void BuyFormbluepivot() { buy(0); }
  void BuyFormblueguard() { buy(1); }
  void BuyFormredpivot() { buy(2); }
  void BuyFormredguard() { buy(3); }
  void bluepivot_StatusBuy() { unlockApplied(0); }
  void blueguard_StatusBuy() { unlockApplied(1); }
  void redpivot_StatusBuy() { unlockApplied(2); }
  void redguard_StatusBuy() { unlockApplied(3); }
  // Kept for the callers that name them; they do nothing.
  void randomCustFormsNormal() {}
  void randomCustFormsMulti() {}
  void randomCustFormsTournament() {}
  void RedCustomPanelIn() {}
  void RedCustomPanelOut() {}

  // Opens slot tab k (0..3): the slot's preview, arrows and counter, its name input, its colour.
  void openTab(int k);
  // Whether item `item` is locked for slot k (an index outside the lock list counts as owned).
  bool locked(int k, int item) const;
  bool inItems(int item) const { return item >= 0 && item < customizeRange; }
  const PickerRow& row() const { return *row_; }
  // The scene's choice of row for its copy of a picker (the ball game's uniform picker), made when
  // the picker is added.
  void useRow(const PickerRow& row) { row_ = &row; }

 protected:
  MenuLink& menu();
  // What a slot refresh shows first (the uniform picker: the per-player items).
  virtual void beforeRefresh() {}
  // Shows item `item` (inside the items) on slot k: browsed only, or applied (every preview).
  virtual void showItem(int k, int item, bool applied);

  template <class C>
  static void DescribePicker(engine::Describer<C>& d, const PickerRow& row);

 private:
  void slotStart(int k);
  void showApplied(int k);
  void counterFromBrowsed(int k);
  void browse(int k, int step);
  void badge(int k, bool refresh);
  void buy(int k);
  void unlockApplied(int k);
  void reloadMirrors();
  void refreshAll();
  void hideBuyButtons();
  void buyStateFor(int k, int item);
  void setCounter(int k, int item);
  engine::Routine closing(bool leadOn);
  void fadeScreen();
  // The stored applied or browsed index of slot k.
  int appliedOf(int k) const;
  int browsedOf(int k) const;
  // Whether `value` is one of the items; one log line for a value outside them, once per slot
  // and value.
  bool checkItem(int k, int value, bool browsed) const;

  const PickerRow* row_;
  int openings_ = 0;  // a close leaves the panel of a picker opened again meanwhile
  mutable std::array<int, 4> reportedApplied_{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  mutable std::array<int, 4> reportedBrowsed_{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
};

// The picker of "customizationType" `type` (0..3) on `host`, or nullptr (logged).
LegacyPicker* PickerOfType(const engine::GameObject& host, int type);

// The hat picker: 20 hats on the hat keys, behind level locks.
class Customization_2 : public LegacyPicker {
  ENGINE_COMPONENT(Customization_2)
 public:
  Customization_2() : LegacyPicker(kPickers[1]) {}
  void foundOppForms(int) {}
  static void Describe(engine::Describer<Customization_2>& d);
};
// The third and fourth pickers (shoes and gloves): 13 items on the hat keys, for gold only. The
// menu shows the hat picker for their types and closes or commits through them. Beside the core's
// fields they declare some that none of their operations reads, kept for the scenes that bind
// them: a second figure per slot, four main labels, a red background, two colours, the gold
// labels, the opponents' uniform lists and the menu's players per colour.
class SmallItemPicker : public LegacyPicker {
 public:
  using LegacyPicker::LegacyPicker;
  SlotObjects secondFigures;                          // dummy<slot>_
  std::array<ObjectRef, 4> customizemainlabels;       // customizemainlabel, customizemainlabel2 ..4
  ObjectRef BackgroundRed;
  engine::Color blueColor{52 / 255.0f, 164 / 255.0f, 201 / 255.0f, 1};
  engine::Color redColor{231 / 255.0f, 29 / 255.0f, 29 / 255.0f, 1};
  std::vector<ObjectRef> goldBarLabels;
  std::vector<int> oppFoundedForms1, oppFoundedForms2;
  std::array<std::vector<ObjectRef>, 4> menuPlayers;  // blue/red/green/yellowMenuPlayers
  void foundOppForms(int) {}

 protected:
  template <class C>
  static void DescribeSmallItemPicker(engine::Describer<C>& d, const PickerRow& row);
};
class Customization_3 : public SmallItemPicker {
  ENGINE_COMPONENT(Customization_3)
 public:
  Customization_3() : SmallItemPicker(kPickers[2]) {}
  static void Describe(engine::Describer<Customization_3>& d);
};
class Customization_4 : public SmallItemPicker {
  ENGINE_COMPONENT(Customization_4)
 public:
  Customization_4() : SmallItemPicker(kPickers[3]) {}
  static void Describe(engine::Describer<Customization_4>& d);
};

// Every picker's fields and operations under the names the scene and the menu use; the badge's
// and the tournament caption's only where the picker has them.
template <class C>
void LegacyPicker::DescribePicker(engine::Describer<C>& d, const PickerRow& row) {
  using P = LegacyPicker;
  auto named = SlotFieldNames;
  std::array<std::string, 4> locks, mirrors;
  for (std::size_t k = 0; k < 4; ++k) {
    locks[k] = std::string(row.keys->lockPrefix) + std::string(kPickerSlots[k].lockSlot);
    mirrors[k] = std::string(row.keys->prefix) + std::string(kPickerSlots[k].slot);
  }
  d.field("currentStartStatus", &MenuPicker::currentStartStatus)
      .field("customizeMainPanelObj", &MenuPicker::customizeMainPanelObj)
      .field("BackgroundBlue", &P::BackgroundBlue)
      .field("_1playerStartButton", &P::_1playerStartButton)
      .field("startNormalLabel", &P::startNormalLabel)
      .field("startChampionshipLabel", &P::startChampionshipLabel)
      .field("custLabel_DoneCust", &P::custLabel_DoneCust)
      .field("custBgColors", &P::custBgColors)
      .field("playerLocalCustObjs", &P::playerLocalCustObjs)
      .field("playerNamesInputObj", &P::playerNamesInputObj)
      .field("playerBotNamesInputObj", &P::playerBotNamesInputObj)
      .field("formaFiyatListesiGold", &P::formaFiyatListesiGold)
      .field("formaFiyatListesiGoldint", &P::formaFiyatListesiGoldint)
      .field("customizeRange", &P::customizeRange)
      .field("startDummyPositions", &P::startDummyPositions)
      .field("easeCurveIn", &P::easeCurveIn)
      .field("easeCurveOut", &P::easeCurveOut)
      .elements(named("dummy", ""), &P::previewRoots)
      .elements(named("", "Tab"), &P::tabs)
      .elements(named("", "ChangeArrows"), &P::changeArrows)
      .elements(named("", "_Counterform"), &P::counters)
      .elements(named("BUYCURRENTFORM", ""), &P::buyButtons)
      .elements(named("priceBUYCURRENTFORM", ""), &P::priceLabels)
      .elements(locks, &P::lockStatus)
      .elements(mirrors, &P::siraMirror);
  if (row.preview == PreviewKind::Objects)
    d.elements(std::array<std::string, 4>{"Blue_formalar", "Red_formalar", "Green_formalar", "Yellow_formalar"},
               &P::browseSets)
        .elements(std::array<std::string, 4>{"Blue_formalar_1", "Red_formalar_1", "Green_formalar_1", "Yellow_formalar_1"},
                  &P::appliedSets);
  if (row.tournamentCaption) d.field("startTournamentLabel", &P::startTournamentLabel);
  if (row.badge != BadgeRule::None)
    d.field("levelLockList", &P::levelLockList)
        .field("levelLockObj", &P::levelLockObj)
        .field("standartLevelLockObjScale", &P::standartLevelLockObjScale)
        .field("standartLevelLockObjAnimTime", &P::standartLevelLockObjAnimTime)
        .method("levelLockScaleAnim", &P::levelLockScaleAnim)
        .method("externalLockerControl", &P::externalLockerControl)
        .method("newCust_ScreenUpdate", &P::newCust_ScreenUpdate);
  d.method("setet", &P::setet)
      .method("openCustomize", &P::openCustomize)
      .method("closeCustomize", &P::closeCustomize)
      .method("closeCustomizeStartGame", &P::closeCustomizeStartGame)
      .method("checkCustTypeButtons", &P::checkCustTypeButtons)
      .method("successcloseCustomize", &P::successcloseCustomize)
      .method("closeCustomizenum", &P::closeCustomizenum)
      .method("successCloseCustomizenum", &P::successCloseCustomizenum)
      .method("panelDeaktif", &P::panelDeaktif)
      .method("BlueCustomPanelIn", &P::BlueCustomPanelIn)
      .method("BlueCustomPanelOut", &P::BlueCustomPanelOut)
      .method("formakontrol", &P::formakontrol)
      .method("randomCustFormsNormal", &P::randomCustFormsNormal)
      .method("randomCustFormsMulti", &P::randomCustFormsMulti)
      .method("randomCustFormsTournament", &P::randomCustFormsTournament)
      .method("RedCustomPanelIn", &P::RedCustomPanelIn)
      .method("RedCustomPanelOut", &P::RedCustomPanelOut);
  // The per-slot operations, named "<before><slot><after>".
  using Op = void (P::*)();
  struct PerSlot {
    std::string_view before, after;
    std::array<Op, 4> ops;
  };
  const PerSlot perSlot[] = {
      {"", "Start", {&P::bluepivotStart, &P::blueguardStart, &P::redpivotStart, &P::redguardStart}},
      {"sira", "", {&P::sirabluepivot, &P::sirablueguard, &P::siraredpivot, &P::siraredguard}},
      {"sira", "2", {&P::sirabluepivot2, &P::sirablueguard2, &P::siraredpivot2, &P::siraredguard2}},
      {"", "Right", {&P::bluepivotRight, &P::blueguardRight, &P::redpivotRight, &P::redguardRight}},
      {"", "Left", {&P::bluepivotLeft, &P::blueguardLeft, &P::redpivotLeft, &P::redguardLeft}},
      {"", "", {&P::bluepivot, &P::blueguard, &P::redpivot, &P::redguard}},
      {"BuyForm", "", {&P::BuyFormbluepivot, &P::BuyFormblueguard, &P::BuyFormredpivot, &P::BuyFormredguard}},
      {"", "_StatusBuy",
       {&P::bluepivot_StatusBuy, &P::blueguard_StatusBuy, &P::redpivot_StatusBuy, &P::redguard_StatusBuy}},
  };
  for (const PerSlot& op : perSlot) {
    std::array<std::string, 4> names = named(op.before, op.after);
    for (std::size_t k = 0; k < 4; ++k) d.method(names[k], op.ops[k]);
  }
}

template <class C>
void SmallItemPicker::DescribeSmallItemPicker(engine::Describer<C>& d, const PickerRow& row) {
  using S = SmallItemPicker;
  DescribePicker(d, row);
  d.elements(SlotFieldNames("dummy", "_"), &S::secondFigures)
      .elements(std::array<std::string, 4>{"customizemainlabel", "customizemainlabel2", "customizemainlabel3",
                                           "customizemainlabel4"},
                &S::customizemainlabels)
      .field("BackgroundRed", &S::BackgroundRed)
      .field("blueColor", &S::blueColor)
      .field("redColor", &S::redColor)
      .field("goldBarLabels", &S::goldBarLabels)
      .field("oppFoundedForms1", &S::oppFoundedForms1)
      .field("oppFoundedForms2", &S::oppFoundedForms2)
      .elements(std::array<std::string, 4>{"blueMenuPlayers", "redMenuPlayers", "greenMenuPlayers", "yellowMenuPlayers"},
                &S::menuPlayers)
      .method("foundOppForms", &S::foundOppForms);
}

}  // namespace game
