/*
 * Runs browsing, buying and settling of items for four slots, with the differences between pickers
 * taken from their row of kPickers. Each slot has two stored indices: browse moves the browsed
 * one, and formakontrol, buy or closeCustomizeStartGame copies it to the applied one. Opening a
 * tab settles all slots first, and the endings fade the panel out in coroutines that may outlive a
 * reopening. The preferences store is the shared state, re-read at each step, so a key has to be
 * written before the refresh that displays it.
 */
#include "cosmetics/legacy_picker.h"

#include <algorithm>

#include "core/panels.h"
#include "core/menu_link.h"
#include "core/wallet.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Customization_2);
ENGINE_REGISTER_COMPONENT(Customization_3);
ENGINE_REGISTER_COMPONENT(Customization_4);

// The row index is the number in the class name less one, so this class takes kPickers[1]; the
// pairing fixes which keys, prices rules and button names the picker works with.
void Customization_2::Describe(engine::Describer<Customization_2>& d) {
  DescribePicker(d, kPickers[1]);
  d.method("foundOppForms", &Customization_2::foundOppForms);
}
void Customization_3::Describe(engine::Describer<Customization_3>& d) { DescribeSmallItemPicker(d, kPickers[2]); }
void Customization_4::Describe(engine::Describer<Customization_4>& d) { DescribeSmallItemPicker(d, kPickers[3]); }

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// An empty reference is skipped, so a scene may leave out objects that a picker does not use.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void SetText(engine::GameObject* o, const std::string& text) {
  if (auto* l = o ? o->GetComponentInChildren<engine::Label>(true) : nullptr) l->setText(text);
}

void Scale(const engine::Ref<engine::GameObject>& o, float s) {
  if (engine::GameObject* g = o.get()) g->transform()->setLocalScale({s, s, s});
}

const PickerSlotRow& Slot(int k) { return kPickerSlots[static_cast<std::size_t>(k)]; }
// A negative index turns into a huge one, At(-1) being the largest size_t, so a later "< size()"
// test rejects it; an unchecked subscript would not.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Both are 8-bit colours divided by 255: 72, 72, 72 for the grey and 47, 231, 0 for the lit
// button.
constexpr engine::Color kTypeButtonGrey{0.28235295f, 0.28235295f, 0.28235295f, 1.0f};
constexpr engine::Color kTypeButtonLit{0.18431373f, 0.90588236f, 0.0f, 1.0f};

}  // namespace

std::string AppliedKey(const PickerKeys& keys, const PickerSlotRow& slot) {
  return std::string(keys.prefix) + std::string(slot.slot);
}
// The browsed key is the applied key with "2" appended, so a change to the applied key's form
// moves both.
std::string BrowsedKey(const PickerKeys& keys, const PickerSlotRow& slot) { return AppliedKey(keys, slot) + "2"; }
// The item number is zero-based and follows the slot text directly; a stored 0 means owned and any
// other value locked.
std::string LockKey(const PickerKeys& keys, const PickerSlotRow& slot, int item) {
  return std::string(keys.lockPrefix) + std::string(slot.lockSlot) + std::to_string(item);
}

// Gives the index of the button to light in kCustTypeKinds. The result -1 equals no index, so
// checkCustTypeButtons then greys every button.
int LitTypeButton(int customizationType) {
  switch (customizationType) {
    case 0: return 0;
    case 1:
    case 2: return 1;  // type 2 opens the hat picker, so the Hats button is lit for it
    case 3: return 3;
    default: return -1;
  }
}

std::string TypeButtonName(const PickerRow& row, std::size_t kind) {
  return "customizationTypebutton_" + std::string(kCustTypeKinds[kind]) + std::string(row.typeButtonRow);
}

// Returns nullptr, after logging, both when the host has no such picker and when what it has is
// not a LegacyPicker, so callers must test the result.
LegacyPicker* PickerOfType(const engine::GameObject& host, int type) {
  if (auto* p = dynamic_cast<LegacyPicker*>(MenuPickerOf(host, type))) return p;
  engine::log().error("pickers: no picker for \"customizationType\" " + std::to_string(type) + " on \"" + host.name() + "\"");
  return nullptr;
}

MenuLink& LegacyPicker::menu() { return MenuLinkOf(*gameObject(), row_->name); }

// ---- creation and start ----

void LegacyPicker::Awake() {
  // With object previews the number of items follows slot 0's browse set, so the other slots' sets
  // need the same length and order; other preview kinds keep the count they were given.
  customizeRange = row_->preview == PreviewKind::Objects ? static_cast<int>(browseSets[0].size()) : customizeRange;
  // The lock flags cover every item: where the scene gives none, item 0 is owned and the others
  // locked, as the first run seeds them.
  std::size_t n = At(std::max(customizeRange, row_->items));
  // Only appends, so flags given by the scene stay. An empty list with n = 4 becomes false, true,
  // true, true, because the list is empty just for the first push.
  for (auto& locks : lockStatus)
    while (locks.size() < n) locks.push_back(!locks.empty());
}

void LegacyPicker::Start() {
  StartCoroutine(setet());
  reloadMirrors();
  refreshAll();
  for (std::size_t k = 0; k < 4; ++k)
    if (engine::GameObject* root = previewRoots[k].get()) startDummyPositions[k] = root->transform()->position();
}

engine::Routine LegacyPicker::setet() {
  // Puts the stored tab back to the first slot, which is where openCustomize then starts.
  Prefs().setInt("sira_customizePanel", 0);
  const std::string flag(row_->firstRunFlag);
  // Indexing lockStatus by item is within bounds because Awake has grown each list to at least
  // row_->items flags.
  if (Prefs().getInt(flag) != 0) {
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < row_->items; ++i) lockStatus[At(k)][At(i)] = Prefs().getInt(LockKey(*row_->keys, Slot(k), i)) != 0;
  } else {
    // Only the missing keys: another picker on the same keys may have seeded them, and an item
    // bought since stays owned.
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < row_->items; ++i) {
        std::string key = LockKey(*row_->keys, Slot(k), i);
        if (!Prefs().hasKey(key)) Prefs().setInt(key, i == 0 ? 0 : 1);
      }
    // Set only after every lock key exists, because later starts see this flag and load the keys
    // without checking for missing ones.
    Prefs().setInt(flag, 1);
  }
  co_await engine::NextFrame();
}

// ---- indices ----

bool LegacyPicker::locked(int k, int item) const {
  const auto& locks = lockStatus[At(k)];
  return item >= 0 && At(item) < locks.size() && locks[At(item)];
}

namespace {
// The most items any picker keeps on `keys`: the smaller pickers share the hat picker's keys, so
// an item beyond their own count may be a hat bought there.
int ItemsOnKeys(const PickerKeys* keys) {
  int most = 0;
  for (const PickerRow& row : kPickers)
    if (row.keys == keys) most = std::max(most, row.items);
  return most;
}
}  // namespace

// Tells whether the value can be shown here, and logs a stray one once rather than on every
// refresh. The last reported value is kept per slot, separately for browsed and applied: a stray 9
// is logged once, and a following 12 is logged again.
bool LegacyPicker::checkItem(int k, int value, bool browsed) const {
  if (inItems(value)) return true;
  int& reported = (browsed ? reportedBrowsed_ : reportedApplied_)[At(k)];
  if (reported != value) {
    reported = value;
    const std::string what = std::string(row_->name) + ": the " + (browsed ? "browsed" : "applied") + " item " +
                             std::to_string(value) + " of " + std::string(Slot(k).slot);
    if (value >= 0 && value < ItemsOnKeys(row_->keys))
      engine::log().info(what + " is one of a larger picker on the same keys; none of its " +
                         std::to_string(customizeRange) + " is shown");
    else
      engine::log().error(what + " is not one of its " + std::to_string(customizeRange) + "; none is shown");
  }
  return false;
}

// Reads the store on each call instead of siraMirror, so a choice made by another picker on the
// same keys is seen at once.
int LegacyPicker::appliedOf(int k) const { return Prefs().getInt(AppliedKey(*row_->keys, Slot(k))); }
int LegacyPicker::browsedOf(int k) const { return Prefs().getInt(BrowsedKey(*row_->keys, Slot(k))); }

// siraMirror is a snapshot of the applied indices, taken at Start and again whenever formakontrol
// settles a slot.
void LegacyPicker::reloadMirrors() {
  for (int k = 0; k < 4; ++k) siraMirror[At(k)] = appliedOf(k);
}

void LegacyPicker::refreshAll() {
  for (int k = 0; k < 4; ++k) slotStart(k);
}

// ---- slot refresh and preview ----

void LegacyPicker::showItem(int k, int item, bool applied) {
  auto only = [item](const std::vector<ObjectRef>& set) {
    for (std::size_t i = 0; i < set.size(); ++i) Show(set[i], static_cast<int>(i) == item);
  };
  only(browseSets[At(k)]);
  if (applied) only(appliedSets[At(k)]);
}

// All slots share one badge object, so after refreshAll it shows the result of slot 3, the last
// one refreshed.
void LegacyPicker::slotStart(int k) {
  beforeRefresh();
  showApplied(k);
  if (row_->badge != BadgeRule::None) badge(k, true);
}

// Indices are zero-based and the text is one-based: item 2 of 5 reads "3 / 5".
void LegacyPicker::setCounter(int k, int item) {
  SetText(counters[At(k)].get(), std::to_string(item + 1) + " / " + std::to_string(customizeRange));
}

void LegacyPicker::showApplied(int k) {
  int a = appliedOf(k);
  if (!checkItem(k, a, false)) {
    // An applied item outside the items: no object of the slot shows, the counter keeps its text.
    if (row_->preview == PreviewKind::Objects) showItem(k, -1, true);
    return;
  }
  showItem(k, a, true);
  setCounter(k, a);
}

void LegacyPicker::counterFromBrowsed(int k) {
  int b = browsedOf(k);
  if (checkItem(k, b, true)) setCounter(k, b);
}

// A locked item hides the start button and offers only slot k's buy button, so buying and starting
// are never offered together. An owned item brings the start button back only while
// currentStartStatus is "1". A missing price text is logged and the label keeps its old price.
void LegacyPicker::buyStateFor(int k, int item) {
  if (locked(k, item)) {
    Show(_1playerStartButton, false);
    for (int j = 0; j < 4; ++j) Show(buyButtons[At(j)], j == k);
    if (At(item) < formaFiyatListesiGold.size())
      SetText(priceLabels[At(k)].get(), formaFiyatListesiGold[At(item)]);
    else
      engine::log().error(std::string(row_->name) + ": item " + std::to_string(item) + " has no price text");
  } else {
    hideBuyButtons();
    Show(_1playerStartButton, currentStartStatus == "1");
  }
}

// Steps the browsed index and wraps at both ends: with 5 items, 4 goes forward to 0 and 0 goes
// back to 4. A stray index such as 9 enters at 0 going forward and at 4 going back. Only the sign
// of step counts, and the applied item is untouched.
void LegacyPicker::browse(int k, int step) {
  if (customizeRange <= 0) {
    engine::log().error(std::string(row_->name) + ": there are no items to browse");
    return;
  }
  int b = browsedOf(k);
  if (!checkItem(k, b, true))
    b = step > 0 ? 0 : customizeRange - 1;  // back into the items from either end
  else if (step > 0)
    b = b == customizeRange - 1 ? 0 : b + 1;
  else
    b = b == 0 ? customizeRange - 1 : b - 1;
  // Must come before the badge and the counter, since both read the browsed index back from the
  // store.
  Prefs().setInt(BrowsedKey(*row_->keys, Slot(k)), b);
  showItem(k, b, false);
  buyStateFor(k, b);
  if (row_->badge != BadgeRule::None) badge(k, false);
  counterFromBrowsed(k);
}

// Shows the level badge only if the browsed item is locked and the stored "sonLevelDegeri" is
// below the requirement: 4 against 7 shows the badge with 7, while 7 against 7 hides it. An item
// without a listed requirement is logged and shows no badge.
void LegacyPicker::badge(int k, bool refresh) {
  int b = browsedOf(k);
  // The hat picker's refresh weighs the browsed hat's lock against the applied hat's level.
  int levelOf = refresh && row_->badge == BadgeRule::BrowsedLockAppliedLevel ? appliedOf(k) : b;
  bool needsLevel = false;
  int level = 0;
  // An applied item outside the items was logged by the refresh; it shows no badge.
  if (locked(k, b) && inItems(levelOf)) {
    if (At(levelOf) < levelLockList.size()) {
      level = levelLockList[At(levelOf)];
      needsLevel = Prefs().getInt("sonLevelDegeri") < level;
    } else {
      engine::log().error(std::string(row_->name) + ": item " + std::to_string(levelOf) + " has no level requirement");
    }
  }
  if (!needsLevel) {
    Show(levelLockObj, false);
    return;
  }
  Show(levelLockObj, true);
  levelLockScaleAnim();
  SetText(levelLockObj.get(), "等级" + std::to_string(level));
}

// Restarts the badge animation from twice the resting size. The old tweens are killed first, or
// they would go on driving the same scale and colour. The label goes from transparent white to
// opaque red in twice the time the badge takes to shrink.
void LegacyPicker::levelLockScaleAnim() {
  engine::GameObject* badgeObj = levelLockObj.get();
  if (!badgeObj) return;
  t1.kill();
  t2.kill();
  engine::Vector3 rest = standartLevelLockObjScale;
  badgeObj->transform()->setLocalScale(rest * 2.0f);
  if (auto* label = badgeObj->GetComponentInChildren<engine::Label>(true)) {
    label->setColor({1, 1, 1, 0});
    t2 = engine::tweens().color(label->gameObject(), {1, 0, 0, 1}, standartLevelLockObjAnimTime * 2.0f);
  }
  t1 = engine::tweens().scale(badgeObj->transform(), rest, standartLevelLockObjAnimTime).setEase(engine::Ease::Linear);
}

void LegacyPicker::externalLockerControl() {
  blueguardRight();
  blueguardLeft();
  bluepivotRight();
  bluepivotLeft();
  redguardRight();
  redguardLeft();
  redpivotRight();
  redpivotLeft();
}

// ---- opening, type buttons and tabs ----

void LegacyPicker::checkCustTypeButtons() {
  if (row_->typeButtonRow.empty()) return;  // a picker alone in its scene has no type buttons
  int lit = LitTypeButton(Prefs().getInt("customizationType"));
  // The buttons are looked up by name on each opening; a missing one is logged and skipped so that
  // the others still get their state.
  for (std::size_t i = 0; i < kCustTypeKinds.size(); ++i) {
    std::string name = TypeButtonName(*row_, i);
    engine::GameObject* button = engine::Find(name);
    if (!button) {
      engine::log().error(std::string(row_->name) + ": no type button \"" + name + "\"");
      continue;
    }
    bool on = static_cast<int>(i) == lit;
    float scale = on ? row_->typeButtonLitScale : row_->typeButtonScale;
    button->transform()->setLocalScale({scale, scale, scale});
    if (engine::Transform* sprite = button->transform()->Find("Sprite")) {
      if (auto* spin = sprite->GetComponent<engine::TweenRotation>()) spin->setEnabled(on);
      if (auto* w = sprite->GetComponent<engine::Sprite>()) w->setColor(on ? kTypeButtonLit : kTypeButtonGrey);
    } else {
      engine::log().error(std::string(row_->name) + ": the type button \"" + name + "\" has no \"Sprite\"");
    }
  }
}

// Sets up the caption, tab and player entries from the stored modes. The opening count goes up
// first, because a closing coroutine still waiting compares it to learn whether the panel is in
// use again.
void LegacyPicker::openCustomize() {
  ++openings_;
  MenuLink& m = menu();
  if (row_->checksBotMode) m.checkBotModeStatus_2();
  checkCustTypeButtons();
  if (row_->logsOpening) engine::log().info("Cs Open Cust Status : " + std::to_string(Prefs().getInt("championshipMode")));
  const ObjectRef* caption = nullptr;
  int input = Prefs().getInt("customizeInputMode");
  int championship = Prefs().getInt("championshipMode");
  // The order matters: input mode 1 wins over everything, and a tournament is tested before the
  // championship values, so a picker with a tournament caption shows it even when championshipMode
  // is 0. Any other combination leaves caption null and the labels as they were.
  if (input == 1)
    caption = &custLabel_DoneCust;
  else if (input == 0 && row_->tournamentCaption && Prefs().getInt("tournamentMode") == 1)
    caption = &startTournamentLabel;
  else if (input == 0 && championship == 0)
    caption = &startNormalLabel;
  else if (input == 0 && (championship == 1 || championship == 2))
    caption = &startChampionshipLabel;
  if (caption)
    for (const ObjectRef* label : {&startNormalLabel, &startChampionshipLabel, &startTournamentLabel, &custLabel_DoneCust})
      Show(*label, label == caption);
  SetMenuFlag(m, "blueCostimizeEnable", true);
  // In multiplayer the opening ends here, so neither the tab nor the player entries are changed.
  if (Prefs().getInt("isMultiplayer_") != 0) return;
  int tab = Prefs().getInt("sira_customizePanel");
  if (tab >= 0 && tab <= 3) {
    openTab(tab);
    for (const auto& t : tabs) Show(t, true);
    if (tab == 0) Show(BackgroundBlue, true);
  } else {
    engine::log().error(std::string(row_->name) + ": \"sira_customizePanel\" " + std::to_string(tab) +
                        " names no tab; none opens");
  }
  int count = m.menuPlayerCount();
  if (count >= 1 && count <= 4) {
    // A count of 2 shows entries 0 and 1; a count of 1 shows all four on pickers whose row asks
    // for it, which leaves the other three reachable.
    int shown = count == 1 && row_->allEntriesForOnePlayer ? 4 : count;
    for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j)
      Show(playerLocalCustObjs[j], static_cast<int>(j) < shown);
  } else {
    engine::log().error(std::string(row_->name) + ": a player count of " + std::to_string(count) + " shows no players");
  }
}

void LegacyPicker::openTab(int k) {
  if (k < 0 || k > 3) {
    engine::log().error(std::string(row_->name) + ": no slot tab " + std::to_string(k));
    return;
  }
  // Settles every slot before the switch, so leaving a tab adopts an owned browsed item and drops
  // a locked one.
  formakontrol();
  for (int j = 0; j < 4; ++j) {
    bool on = j == k;
    Show(previewRoots[At(j)], on);
    Show(changeArrows[At(j)], on);
    Show(counters[At(j)], on);
  }
  for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j) {
    Scale(playerLocalCustObjs[j], 3);
    if (j < playerNamesInputObj.size()) Show(playerNamesInputObj[j], false);
  }
  for (const auto& o : playerBotNamesInputObj) Show(o, false);
  std::size_t slot = At(k);
  if (slot < playerLocalCustObjs.size()) Scale(playerLocalCustObjs[slot], row_->tabScale);
  if (engine::GameObject* bg = BackgroundBlue.get()) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) {
      if (slot < custBgColors.size())
        sprite->setColor(custBgColors[slot]);
      else
        engine::log().error(std::string(row_->name) + ": no background colour for tab " + std::to_string(k));
    }
  }
  // With one player, the tabs after the first belong to bots, whose name list starts at the second
  // slot: tab 2 shows bot entry 1. Tab 0 takes the first branch, so slot - 1 cannot wrap below
  // zero.
  if (k == 0 || menu().menuPlayerCount() != 1) {
    if (slot < playerNamesInputObj.size()) Show(playerNamesInputObj[slot], true);
  } else if (slot - 1 < playerBotNamesInputObj.size()) {
    Show(playerBotNamesInputObj[slot - 1], true);
  }
}

// ---- settle ----

void LegacyPicker::formakontrol() {
  for (int k = 0; k < 4; ++k) {
    const PickerSlotRow& slot = Slot(k);
    int b = browsedOf(k);
    // A browsed index outside the items stays as it is (logged): neither adopted nor dropped.
    if (!checkItem(k, b, true)) continue;
    if (locked(k, b)) {
      reloadMirrors();
      refreshAll();
      Prefs().setInt(BrowsedKey(*row_->keys, slot), appliedOf(k));
      continue;
    }
    // Written before the reload and refresh, which both read the applied key and would otherwise
    // bring back the previous item.
    Prefs().setInt(AppliedKey(*row_->keys, slot), b);
    reloadMirrors();
    refreshAll();
    hideBuyButtons();
    if (currentStartStatus == "1") Show(_1playerStartButton, true);
  }
}

void LegacyPicker::hideBuyButtons() {
  for (const auto& b : buyButtons) Show(b, false);
}

// ---- purchase ----

void LegacyPicker::buy(int k) {
  const PickerSlotRow& slot = Slot(k);
  int b = browsedOf(k);
  std::size_t i = At(b);
  if (!inItems(b) || i >= formaFiyatListesiGoldint.size() || (row_->levelGate && i >= levelLockList.size())) {
    engine::log().error(std::string(row_->name) + ": item " + std::to_string(b) + " of " + std::string(slot.slot) +
                        " has no level or price; nothing is bought");
    return;
  }
  MenuEconomy* economy = GetComponent<MenuEconomy>();
  if (!economy) engine::log().error(std::string(row_->name) + ": \"" + gameObject()->name() + "\" has no MenuEconomy");
  if (row_->levelGate && Prefs().getInt("sonLevelDegeri") < levelLockList[i]) {
    if (economy) {
      economy->inInsuffLevelPanelOpen();
      economy->setLevelCaption("等级" + std::to_string(levelLockList[i]));
    }
    return;
  }
  // A balance equal to the price is enough.
  if (Wallet::balance() < formaFiyatListesiGoldint[i]) {
    engine::log().info("no money");
    if (economy) economy->inInsuffGoldPanelOpen();
    return;
  }
  engine::log().info("buy with gold");
  Show(levelLockObj, false);
  Prefs().setInt("customizeUniformBoughtCount", Prefs().getInt("customizeUniformBoughtCount") + 1);
  if (economy) economy->CoinSpendingPlay();
  Wallet::spend(formaFiyatListesiGoldint[i]);
  // The bought item must be applied before unlockApplied runs, because that method takes the item
  // to unlock from the applied key.
  Prefs().setInt(AppliedKey(*row_->keys, slot), b);
  unlockApplied(k);
  hideBuyButtons();
  Show(_1playerStartButton, currentStartStatus == "1");
}

// One purchase opens the item for all four slots. The stored key and the flag in memory change
// together, so the item is owned at once and after the next start.
void LegacyPicker::unlockApplied(int k) {
  int a = appliedOf(k);
  if (a < 0 || a >= row_->items) return;
  for (int j = 0; j < 4; ++j) {
    Prefs().setInt(LockKey(*row_->keys, Slot(j), a), 0);
    auto& locks = lockStatus[At(j)];
    if (At(a) < locks.size()) locks[At(a)] = false;
  }
}

// ---- endings ----

void LegacyPicker::closeCustomize() {
  formakontrol();
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  StartCoroutine(closeCustomizenum());
}

// Unlike closeCustomize, this neither settles the browsed items nor leads on to another panel, and
// it does nothing when the panel is already hidden.
void LegacyPicker::closeScreen() {
  if (customizeMainPanelObj && customizeMainPanelObj->activeSelf()) StartCoroutine(closing(false));
}

engine::Routine LegacyPicker::closeCustomizenum() { return closing(true); }

// The first step of every ending: the applied items and counters, the panel fading out over
// 0.2 s, the previews and tabs gone.
void LegacyPicker::fadeScreen() {
  // Replaces any browsed preview with the applied item, so callers that change the applied keys
  // have to do so before the fade.
  for (int k = 0; k < 4; ++k) showApplied(k);
  if (engine::GameObject* panel = customizeMainPanelObj.get()) FadePanelOut(*panel, 0.2f);
  for (const auto& r : previewRoots) Show(r, false);
  for (const auto& t : tabs) Show(t, false);
}

// The opening count is noted before the waits, and the first wait equals the 0.2 s fade, so the
// panel is deactivated only once it has faded. With leadOn, and only in input mode 0, a tournament
// goes on to its fixture if the row says so; otherwise the player count panel opens for the row's
// type.
engine::Routine LegacyPicker::closing(bool leadOn) {
  const int openings = openings_;
  hideBuyButtons();
  fadeScreen();
  co_await engine::WaitForSeconds(0.2);
  Show(BackgroundBlue, true);
  // A picker opened again meanwhile (a type switch closes one picker and opens the next in the
  // same call) keeps the panel it shows.
  if (openings == openings_) Show(customizeMainPanelObj, false);
  co_await engine::WaitForSeconds(0.1);
  if (!leadOn || Prefs().getInt("customizeInputMode") != 0) co_return;
  MenuLink& m = menu();
  if (row_->toFixtureInTournament && Prefs().getInt("tournamentMode") == 1)
    m.FixturStarting();
  else if (Prefs().getInt("customizationType") == row_->reopensCountOnType)
    m.PlayerCountPanelOpen();
}

void LegacyPicker::successcloseCustomize() {
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  StartCoroutine(successCloseCustomizenum());
}

engine::Routine LegacyPicker::successCloseCustomizenum() {
  // Comes before the fade, which displays the applied keys this call has just filled.
  closeCustomizeStartGame();
  fadeScreen();
  co_await engine::WaitForSeconds(0.2);
  hideBuyButtons();
  Show(customizeMainPanelObj, false);
}

// Copies browsed to applied for every slot as it stands, without the lock and range tests of
// formakontrol, so the browsed items must already be acceptable when this runs.
void LegacyPicker::closeCustomizeStartGame() {
  for (const PickerSlotRow& slot : kPickerSlots)
    Prefs().setInt(AppliedKey(*row_->keys, slot), Prefs().getInt(BrowsedKey(*row_->keys, slot)));
}

// The background and the menu flag are set even if the panel is missing; only the slide to height
// 10 needs it.
void LegacyPicker::BlueCustomPanelIn() {
  Show(BackgroundBlue, true);
  SetMenuFlag(menu(), "blueCostimizeEnable", true);
  if (engine::GameObject* panel = engine::Find("BlueCustomizePanel")) {
    OpenPanel(*panel, 0.35f);
    SlideTo(*panel, {0, 10, 0}, 0.35f, easeCurveIn);
  } else {
    engine::log().error(std::string(row_->name) + ": no \"BlueCustomizePanel\" to slide in");
  }
}

void LegacyPicker::BlueCustomPanelOut() {
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  if (engine::GameObject* panel = engine::Find("BlueCustomizePanel")) {
    FadePanelOut(*panel, 0.35f);
    SlideTo(*panel, {0, 1200, 0}, 0.35f, easeCurveOut);
  } else {
    engine::log().error(std::string(row_->name) + ": no \"BlueCustomizePanel\" to slide out");
  }
  // The coroutine is started by its name, so the text has to stay in step with the registered
  // method when that is renamed.
  StartCoroutine("panelDeaktif", engine::MethodArg(BackgroundBlue));
}

engine::Routine LegacyPicker::panelDeaktif(ObjectRef g) { return DeactivateAfter(g); }

}  // namespace game
