/*
 * Runs the opening, tab switching, closing and pre-match commit that the menu's cosmetics pickers
 * share, with the row given at construction choosing the preference keys and the exits. The
 * choices live in preferences, so every step reads them afresh instead of caching them. Opening a
 * tab and closing both go through settle(), which must run before anything shows or uses the
 * applied items. The menu flag "blueCostimizeEnable" links opening with the delayed part of
 * closing, which tests it to see whether a picker has been opened again.
 */
#include "cosmetics/shop/legacy_picker.h"

#include "core/panels.h"
#include "menu/menu_link.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Customization_2);
ENGINE_REGISTER_COMPONENT(Customization_3);
ENGINE_REGISTER_COMPONENT(Customization_4);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// An empty reference is skipped, so scene objects that are not assigned need no test at the call
// sites.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

constexpr float kTypeButtonScale = 3.860473f;
constexpr float kTypeButtonLitScale = 4.3f;
constexpr engine::Color kTypeButtonGrey{0.28235295f, 0.28235295f, 0.28235295f, 1.0f};
constexpr engine::Color kTypeButtonLit{0.18431373f, 0.90588236f, 0.0f, 1.0f};

}  // namespace

std::string AppliedKey(const PickerKeys& keys, const PickerSlotRow& slot) {
  return std::string(keys.prefix) + std::string(slot.slot);
}
std::string BrowsedKey(const PickerKeys& keys, const PickerSlotRow& slot) { return AppliedKey(keys, slot) + "2"; }
// Slot 0 and item 7 with the uniform keys give "formalarLockStatusBluePivot7"; the slot is spelled
// differently here than in the applied and browsed keys.
std::string LockKey(const PickerKeys& keys, const PickerSlotRow& slot, int item) {
  return std::string(keys.lockPrefix) + std::string(slot.lockSlot) + std::to_string(item);
}

// The cast also fails for a null result, so a missing picker and one that is not a LegacyPicker
// both end in the log line and nullptr.
LegacyPicker* PickerOfType(const engine::GameObject& host, int type) {
  if (auto* p = dynamic_cast<LegacyPicker*>(MenuPickerOf(host, type))) return p;
  engine::log().error("pickers: no picker for \"customizationType\" " + std::to_string(type) + " on \"" + host.name() + "\"");
  return nullptr;
}

MenuLink& LegacyPicker::menu() { return MenuLinkOf(*gameObject(), row_.name); }

// k must be 0..3, as it indexes kPickerSlots unchecked. Only the lower bound is enforced: the core
// does not know how many items a picker has.
int LegacyPicker::applied(int k) const {
  int v = Prefs().getInt(AppliedKey(*row_.settles, kPickerSlots[static_cast<std::size_t>(k)]));
  return v < 0 ? 0 : v;
}
int LegacyPicker::browsed(int k) const {
  int v = Prefs().getInt(BrowsedKey(*row_.settles, kPickerSlots[static_cast<std::size_t>(k)]));
  return v < 0 ? 0 : v;
}
// Only a stored 1 means locked; any other value counts as owned.
bool LegacyPicker::lockedByKey(int k, int item) const {
  return Prefs().getInt(LockKey(*row_.settles, kPickerSlots[static_cast<std::size_t>(k)], item)) == 1;
}

void LegacyPicker::checkCustTypeButtons() {
  int type = Prefs().getInt("customizationType");
  // Type 2 opens the hat picker, so the Hats button is lit for it.
  int lit = type == 0 ? 0 : (type == 1 || type == 2) ? 1 : type == 3 ? 3 : -1;
  for (std::size_t i = 0; i < kCustTypeButtons.size(); ++i) {
    engine::GameObject* button = engine::Find(kCustTypeButtons[i]);
    if (!button) {
      engine::log().error("pickers: no type button \"" + std::string(kCustTypeButtons[i]) + "\"");
      continue;
    }
    // With lit at -1 no index matches, so all the buttons turn grey and stop spinning.
    bool on = static_cast<int>(i) == lit;
    float scale = on ? kTypeButtonLitScale : kTypeButtonScale;
    button->transform()->setLocalScale({scale, scale, scale});
    if (engine::Transform* sprite = button->transform()->Find("Sprite")) {
      if (auto* spin = sprite->GetComponent<engine::TweenRotation>()) spin->setEnabled(on);
      if (auto* w = sprite->GetComponent<engine::Sprite>()) w->setColor(on ? kTypeButtonLit : kTypeButtonGrey);
    }
  }
}

void LegacyPicker::openCustomize() {
  MenuLink& m = menu();
  m.checkBotModeStatus_2();
  checkCustTypeButtons();
  if (row_.logsOpening) engine::log().info("Cs Open Cust Status : " + std::to_string(Prefs().getInt("championshipMode")));
  engine::GameObject* caption = nullptr;
  // Stays true while the modes select a caption. For an unexpected mode it turns false and the
  // labels keep their current visibility.
  bool decided = true;
  if (Prefs().getInt("customizeInputMode") == 1) {
    caption = custLabel_DoneCust.get();
  } else if (Prefs().getInt("customizeInputMode") == 0) {
    int championship = Prefs().getInt("championshipMode");
    if (Prefs().getInt("tournamentMode") == 1)
      caption = startTournamentLabel.get();
    else if (championship == 0)
      caption = startNormalLabel.get();
    else if (championship == 1 || championship == 2)
      caption = startChampionshipLabel.get();
    else
      decided = false;
  } else {
    decided = false;
  }
  // At most one caption remains visible. If the chosen reference is empty, caption is null and the
  // other labels are still hidden.
  if (decided)
    for (const ObjectRef* label : {&startNormalLabel, &startChampionshipLabel, &startTournamentLabel, &custLabel_DoneCust})
      Show(*label, label->get() == caption);
  // Set before the multiplayer return, so the picker counts as open in that mode too, although no
  // tab or player row is touched.
  SetMenuFlag(m, "blueCostimizeEnable", true);
  if (Prefs().getInt("isMultiplayer_") != 0) return;
  int tab = Prefs().getInt("sira_customizePanel");
  if (tab >= 0 && tab <= 3) {
    openTab(tab);
    for (const auto& t : tabs) Show(t, true);
    if (tab == 0) Show(BackgroundBlue, true);
  } else {
    engine::log().error("pickers: \"sira_customizePanel\" " + std::to_string(tab) + " names no tab; none opens");
  }
  int count = m.menuPlayerCount();
  if (count >= 1 && count <= 4) {
    // A count of 2 shows entries 0 and 1 and hides the rest.
    for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j) Show(playerLocalCustObjs[j], static_cast<int>(j) < count);
  } else {
    engine::log().error("pickers: a player count of " + std::to_string(count) + " shows no players");
  }
}

void LegacyPicker::openTab(int k) {
  if (k < 0 || k > 3) {
    engine::log().error("pickers: no slot tab " + std::to_string(k));
    return;
  }
  // Settling first means a locked item browsed on the previous tab is dropped before another tab
  // appears. It covers all four slots and also hides the buy buttons.
  settle();
  for (int j = 0; j < 4; ++j) {
    bool on = j == k;
    std::size_t i = static_cast<std::size_t>(j);
    Show(previewRoots[i], on);
    Show(changeArrows[i], on);
    Show(counters[i], on);
  }
  // Every player is reset to the normal size and every name input hidden first, so the selected
  // slot can then be enlarged without knowing which one was open before.
  for (std::size_t j = 0; j < playerLocalCustObjs.size(); ++j) {
    if (engine::GameObject* o = playerLocalCustObjs[j].get()) o->transform()->setLocalScale({3, 3, 3});
    if (j < playerNamesInputObj.size()) Show(playerNamesInputObj[j], false);
  }
  for (const auto& o : playerBotNamesInputObj) Show(o, false);
  std::size_t slot = static_cast<std::size_t>(k);
  if (slot < playerLocalCustObjs.size())
    if (engine::GameObject* o = playerLocalCustObjs[slot].get()) o->transform()->setLocalScale({3.8f, 3.8f, 3.8f});
  if (engine::GameObject* bg = BackgroundBlue.get()) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) {
      if (slot < custBgColors.size())
        sprite->setColor(custBgColors[slot]);
      else
        engine::log().error("pickers: no background colour for tab " + std::to_string(k));
    }
  }
  // With one player, slots 1 to 3 use the bot name inputs, whose list starts at slot 1: tab 2
  // shows entry 1. Tab 0 takes the first branch, so slot - 1 cannot wrap around.
  if (k == 0 || menu().menuPlayerCount() != 1) {
    if (slot < playerNamesInputObj.size()) Show(playerNamesInputObj[slot], true);
  } else if (slot - 1 < playerBotNamesInputObj.size()) {
    Show(playerBotNamesInputObj[slot - 1], true);
  }
}

// If slot 0 has 3 applied and browses 7, a locked 7 sets browsed back to 3, while an owned 7
// becomes the applied item. A second run changes nothing more.
void LegacyPicker::settle() {
  for (int k = 0; k < 4; ++k) {
    const PickerSlotRow& slot = kPickerSlots[static_cast<std::size_t>(k)];
    int b = browsed(k);
    if (lockedByKey(k, b))
      Prefs().setInt(BrowsedKey(*row_.settles, slot), applied(k));
    else
      Prefs().setInt(AppliedKey(*row_.settles, slot), b);
  }
  hideBuyButtons();
}

void LegacyPicker::hideBuyButtons() {
  for (const auto& b : buyButtons) Show(b, false);
}

void LegacyPicker::closeCustomize() {
  settle();
  // Cleared before the routine starts, because the routine hides the panel only if the flag is
  // still false after its first wait.
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  StartCoroutine(closeCustomizenum());
}

engine::Routine LegacyPicker::closeCustomizenum() {
  hideBuyButtons();
  showApplied();
  if (engine::GameObject* panel = customizeMainPanelObj.get()) FadePanelOut(*panel, 0.2f);
  for (const auto& r : previewRoots) Show(r, false);
  for (const auto& t : tabs) Show(t, false);
  // Matches the 0.2 fade, so the panel is not deactivated before its fade time has passed.
  co_await engine::WaitForSeconds(0.2);
  Show(BackgroundBlue, true);
  // A picker opened again meanwhile (a type switch closes one picker and opens the next in the
  // same call, on the same panel) keeps the panel it shows.
  if (!MenuFlag(menu(), "blueCostimizeEnable")) Show(customizeMainPanelObj, false);
  co_await engine::WaitForSeconds(0.1);
  if (Prefs().getInt("customizeInputMode") != 0) co_return;
  // The modes and type are read after both waits, so their values at that moment decide the exit.
  // A hat picker, whose row holds 1, does not reopen the player-count panel if the type is 0 by
  // then.
  MenuLink& m = menu();
  if (row_.toFixtureInTournament && Prefs().getInt("tournamentMode") == 1)
    m.FixturStarting();
  else if (Prefs().getInt("customizationType") == row_.reopensCountOnType)
    m.PlayerCountPanelOpen();
}

void LegacyPicker::closeCustomizeStartGame() {
  // Uses the row's commit keys, which can differ from the ones it settles: the rows of types 2 and
  // 3 settle hats but commit uniforms. The raw value is copied, without the clamp that browsed()
  // applies.
  for (const PickerSlotRow& slot : kPickerSlots)
    Prefs().setInt(AppliedKey(*row_.commits, slot), Prefs().getInt(BrowsedKey(*row_.commits, slot)));
}

}  // namespace game
