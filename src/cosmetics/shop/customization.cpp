/*
 * Lets each of the four player slots browse, buy and wear a uniform, and shows the result on the
 * preview characters. The stored preferences are the shared state: browsing writes a slot's
 * browsed key, a purchase or a settle writes its applied key, and the refresh methods read those
 * keys back, so a key has to be written before the refresh that should show it. The lock flags
 * exist twice, as stored keys and in lockStatus, and both change together on a purchase. Awake
 * sizes the texture lists and the lock flags, and setet, which Start launches, relies on those
 * sizes.
 */
#include "cosmetics/shop/customization.h"

#include "core/panels.h"
#include "menu/menu_link.h"
#include "platform/renderer.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Customization);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// An empty reference is ignored, so callers pass optional scene objects without testing them
// first.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// A missing object or an object with no label leaves the text unset, without a log line.
void SetText(engine::GameObject* o, const std::string& text) {
  if (auto* l = o ? o->GetComponentInChildren<engine::Label>(true) : nullptr) l->setText(text);
}

void WearOn(engine::GameObject* skinned, const std::string& texture) {
  if (auto* r = skinned ? skinned->GetComponent<engine::SkinnedMeshRenderer>() : nullptr) r->mainTexture = texture;
}

// The skinned mesh "Base_mesh" under a preview model.
engine::GameObject* BaseMesh(engine::GameObject* model) {
  engine::Transform* t = model ? model->transform()->Find("Base_mesh") : nullptr;
  // A null result is passed straight on to WearOn, which ignores it, so a slot without a model is
  // skipped.
  return t ? t->gameObject() : nullptr;
}

// k must be 0..3, since it indexes kPickerSlots directly; the player number is k + 1.
const PickerSlotRow& Slot(int k) { return kPickerSlots[static_cast<std::size_t>(k)]; }

// The per-player item types shown on the preview characters: outfit sets 4, glasses 5, shoes 6.
constexpr std::array<int, 3> kPreviewItemTypes = {4, 5, 6};

}  // namespace

// ---- creation and start ----

void Customization::Awake() {
  // The blue list sets the number of uniforms for all four players, and the other lists are fitted
  // to its length below.
  customizeRange = static_cast<int>(Blue_formalar.size());
  // Uniform 0 is each player's own colour; the others are the same for every player.
  const std::array<std::pair<std::vector<std::string>*, const std::string*>, 3> others = {
      std::pair{&Red_formalar, &Red_forma1}, std::pair{&Green_formalar, &Green_forma1},
      std::pair{&Yellow_formalar, &Yellow_forma1}};
  // A longer list is cut and a shorter one padded, so one index is valid in every list. The copy
  // starts at 1 because entry 0 is then filled with the player's own texture.
  for (auto [list, own] : others) {
    if (list->size() != Blue_formalar.size()) list->resize(Blue_formalar.size());
    for (std::size_t i = 1; i < list->size(); ++i) (*list)[i] = Blue_formalar[i];
    // With an empty blue list this list is empty too, and there is no entry 0 to write.
    if (!list->empty()) (*list)[0] = *own;
  }
  // The lock flags cover every uniform: where the scene gives none, uniform 0 is owned and the
  // others locked, as the first run seeds them.
  std::size_t n = static_cast<std::size_t>(std::max(customizeRange, kSeededUniforms));
  // The pushed value depends on the list's length at that moment. An empty list with n = 3 becomes
  // false, true, true; a list that already holds one flag keeps it and gets true, true.
  for (auto& locks : lockStatus)
    while (locks.size() < n) locks.push_back(!locks.empty());
}

void Customization::Start() {
  StartCoroutine(setet());
  reloadMirrors();
  for (int k = 0; k < 4; ++k) slotStart(k);
  for (std::size_t k = 0; k < 4; ++k)
    if (engine::GameObject* root = previewRoots[k].get()) startDummyPositions[k] = root->transform()->position();
}

// Either loads the lock flags from the stored keys or, on a first run, writes those keys. The
// first-run branch leaves lockStatus alone, so until the next start the flags in memory are the
// ones Awake prepared, changed only by purchases.
engine::Routine Customization::setet() {
  Prefs().setInt("sira_customizePanel", 0);
  if (Prefs().getInt("FirstLogin") != 0) {
    // Writes by index up to kSeededUniforms, which works because Awake has grown each list to at
    // least that length.
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < kSeededUniforms; ++i)
        lockStatus[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
            Prefs().getInt(LockKey(kUniformKeys, Slot(k), i)) != 0;
  } else {
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < kSeededUniforms; ++i) Prefs().setInt(LockKey(kUniformKeys, Slot(k), i), i == 0 ? 0 : 1);
    // Set after the keys, so a first run that stops before this point seeds them again next time.
    Prefs().setInt("FirstLogin", 1);
  }
  co_await engine::NextFrame();
}

// ---- helpers ----

const std::vector<std::string>& Customization::texturesOf(int k) const {
  // Lists go by player, not by the colour in the slot's name: slot 1 is blueguard but wears the
  // red list, slot 2 is redpivot and wears the green one. Slot 0 takes the default.
  switch (k) {
    case 1: return Red_formalar;
    case 2: return Green_formalar;
    case 3: return Yellow_formalar;
    default: return Blue_formalar;
  }
}

// An index that is negative or past the list counts as not locked. A true result therefore also
// tells the caller that item is at least 0 and can be cast to an unsigned index.
bool Customization::locked(int k, int item) const {
  const auto& locks = lockStatus[static_cast<std::size_t>(k)];
  return item >= 0 && static_cast<std::size_t>(item) < locks.size() && locks[static_cast<std::size_t>(item)];
}

// Only the returned value is corrected; the stored key keeps its bad index, so the error is logged
// again at each read. With no uniforms at all it still returns 0, which callers must allow for.
int Customization::checkedIndex(int k, int value, std::string_view what) const {
  if (value >= 0 && value < customizeRange) return value;
  engine::log().error("uniform picker: the " + std::string(what) + " uniform " + std::to_string(value) + " of " +
                      std::string(Slot(k).slot) + " is not one of the " + std::to_string(customizeRange) +
                      "; uniform 0 is shown");
  return 0;
}

// The mirrors are a copy of the applied keys. The display code here reads the stored keys
// themselves, so the mirrors do not decide what is shown.
void Customization::reloadMirrors() {
  for (int k = 0; k < 4; ++k) siraMirror[static_cast<std::size_t>(k)] = Prefs().getInt(AppliedKey(kUniformKeys, Slot(k)));
}

void Customization::refreshAll() {
  for (int k = 0; k < 4; ++k) slotStart(k);
}

// Puts uniform `item` on the slot's first preview model and its menu characters. With `second`
// false the second model is left alone, so it keeps the applied uniform while the player browses.
void Customization::dress(int k, int item, bool second) {
  const auto& textures = texturesOf(k);
  // Also covers an empty list, where the index 0 that checkedIndex falls back to does not exist.
  if (item < 0 || static_cast<std::size_t>(item) >= textures.size()) return;
  const std::string& texture = textures[static_cast<std::size_t>(item)];
  std::size_t i = static_cast<std::size_t>(k);
  WearOn(BaseMesh(previewModels[i].get()), texture);
  if (second) WearOn(BaseMesh(secondModels[i].get()), texture);
  for (const auto& character : menuPlayers[i]) WearOn(character.get(), texture);
}

// ---- slot refresh and preview ----

void Customization::slotStart(int k) {
  newCust_ScreenUpdate2();
  showApplied(k);
  badge(k);
}

void Customization::newCust_ScreenUpdate() { refreshAll(); }

void Customization::newCust_ScreenUpdate2() {
  const std::array<std::array<std::vector<ObjectRef>, 4>*, 4> all = {&newCustOutfits, &newCustGlasses,
                                                                     &newCustShoesLeft, &newCustShoesRight};
  // Everything is hidden first, so an item from an earlier choice does not stay visible when its
  // type is skipped below.
  for (auto* arrays : all)
    for (const auto& list : *arrays)
      for (const auto& o : list) Show(o, false);
  for (int type : kPreviewItemTypes) {
    std::array<std::string, 4> chosen;
    bool allChosen = true;
    for (int p = 1; p <= 4; ++p) {
      chosen[static_cast<std::size_t>(p - 1)] = Prefs().getString("PlayerSelect" + std::to_string(p) + std::to_string(type));
      allChosen = allChosen && !chosen[static_cast<std::size_t>(p - 1)].empty();
    }
    // One missing choice skips this type for all four players: if player 3 has no glasses entry,
    // nobody's glasses are shown.
    if (!allChosen) continue;
    for (std::size_t p = 0; p < 4; ++p) {
      // The choice "1" shows no object; the objects in the lists begin at ID 2.
      if (chosen[p] == "1") continue;
      std::optional<int> id = ParseMenuNumber(chosen[p], "uniform picker: item of player " + std::to_string(p + 1));
      if (!id) continue;
      std::vector<const std::vector<ObjectRef>*> lists;
      if (type == 4) lists = {&newCustOutfits[p]};
      if (type == 5) lists = {&newCustGlasses[p]};
      if (type == 6) lists = {&newCustShoesLeft[p], &newCustShoesRight[p]};
      for (const auto* list : lists) {
        // ID 2 is entry 0 and ID 5 is entry 3. An ID below 2 wraps to a huge value here, which is
        // why the next line tests the ID as well as the entry.
        std::size_t entry = static_cast<std::size_t>(*id - 2);
        if (*id >= 2 && entry < list->size())
          Show((*list)[entry], true);
        else
          engine::log().error("uniform picker: player " + std::to_string(p + 1) + " has no item " + std::to_string(*id) +
                              " of type " + std::to_string(type));
      }
    }
  }
}

void Customization::showApplied() {
  for (int k = 0; k < 4; ++k) showApplied(k);
}

void Customization::showApplied(int k) {
  int a = checkedIndex(k, Prefs().getInt(AppliedKey(kUniformKeys, Slot(k))), "applied");
  dress(k, a, true);
  // Indices count from 0 and the caption from 1: index 4 of 40 reads "5 / 40".
  SetText(counters[static_cast<std::size_t>(k)].get(), std::to_string(a + 1) + " / " + std::to_string(customizeRange));
}

void Customization::counterFromBrowsed(int k) {
  int b = checkedIndex(k, Prefs().getInt(BrowsedKey(kUniformKeys, Slot(k))), "browsed");
  SetText(counters[static_cast<std::size_t>(k)].get(), std::to_string(b + 1) + " / " + std::to_string(customizeRange));
}

// A locked item replaces the start button with slot k's buy button and its price, hiding the other
// slots' buttons. An item that is not locked hides every buy button and brings the start button
// back only while currentStartStatus is "1".
void Customization::buyButtonsFor(int k, int item) {
  if (locked(k, item)) {
    Show(_1playerStartButton, false);
    for (int j = 0; j < 4; ++j) Show(buyButtons[static_cast<std::size_t>(j)], j == k);
    if (static_cast<std::size_t>(item) < formaFiyatListesiGold.size())
      SetText(priceLabels[static_cast<std::size_t>(k)].get(), formaFiyatListesiGold[static_cast<std::size_t>(item)]);
    else
      engine::log().error("uniform picker: uniform " + std::to_string(item) + " has no price text");
  } else {
    hideBuyButtons();
    Show(_1playerStartButton, currentStartStatus == "1");
  }
}

void Customization::browse(int k, int step) {
  // checkedIndex gives 0 even when there are no uniforms, and the steps below would then store 1
  // or -1.
  if (customizeRange <= 0) {
    engine::log().error("uniform picker: there are no uniforms to browse");
    return;
  }
  // A stored index outside the range counts as 0, so stepping right from it gives 1 and stepping
  // left gives the last uniform.
  int b = checkedIndex(k, Prefs().getInt(BrowsedKey(kUniformKeys, Slot(k))), "browsed");
  // Only the sign of step matters, and the ends wrap: with 40 uniforms, right from 39 gives 0 and
  // left from 0 gives 39.
  if (step > 0)
    b = b == customizeRange - 1 ? 0 : b + 1;
  else
    b = b == 0 ? customizeRange - 1 : b - 1;
  // Stored before the calls below, because badge and counterFromBrowsed read the index from this
  // key.
  Prefs().setInt(BrowsedKey(kUniformKeys, Slot(k)), b);
  dress(k, b, false);
  buyButtonsFor(k, b);
  badge(k);
  counterFromBrowsed(k);
}

// Shows the badge only for a locked browsed item whose level the player has not reached; reaching
// it exactly is enough, so for level 5 it shows at 4 and not at 5. One badge object serves all
// four slots, so each call replaces what the previous slot showed.
void Customization::badge(int k) {
  int b = Prefs().getInt(BrowsedKey(kUniformKeys, Slot(k)));
  bool needsLevel = false;
  int level = 0;
  if (locked(k, b)) {
    if (static_cast<std::size_t>(b) < levelLockList.size()) {
      level = levelLockList[static_cast<std::size_t>(b)];
      needsLevel = Prefs().getInt("sonLevelDegeri") < level;
    } else {
      engine::log().error("uniform picker: uniform " + std::to_string(b) + " has no level requirement");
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

void Customization::levelLockScaleAnim() {
  engine::GameObject* badgeObj = levelLockObj.get();
  if (!badgeObj) return;
  // Tweens still running from an earlier badge are stopped first; otherwise old and new ones would
  // drive the same scale and colour.
  t1.kill();
  t2.kill();
  engine::Vector3 rest = standartLevelLockObjScale;
  // Starts at twice the resting scale and shrinks back, while the label goes from transparent
  // white to opaque red in double that time.
  badgeObj->transform()->setLocalScale(rest * 2.0f);
  if (auto* label = badgeObj->GetComponentInChildren<engine::Label>(true)) {
    label->setColor({1, 1, 1, 0});
    t2 = engine::tweens().color(label->gameObject(), {1, 0, 0, 1}, standartLevelLockObjAnimTime * 2.0f);
  }
  t1 = engine::tweens().scale(badgeObj->transform(), rest, standartLevelLockObjAnimTime).setEase(engine::Ease::Linear);
}

// Stepping right and then left returns a valid index to where it was, as in 39, 0, 39, but reruns
// the buy button, badge and counter for each slot. redpivot comes last, so the shared start button
// and badge end in its state.
void Customization::externalLockerControl() {
  blueguardRight();
  blueguardLeft();
  bluepivotRight();
  bluepivotLeft();
  redguardRight();
  redguardLeft();
  redpivotRight();
  redpivotLeft();
}

void Customization::foundOppForms(int oppCount) {
  if (oppCount < 0 || Blue_formalar.empty()) return;
  std::size_t n = static_cast<std::size_t>(oppCount);
  // The lists only grow. After a call for 5 and then one for 2, entries 2 to 4 still hold the
  // earlier draw.
  if (oppFoundedForms1.size() < n) oppFoundedForms1.resize(n);
  if (oppFoundedForms2.size() < n) oppFoundedForms2.resize(n);
  int last = static_cast<int>(Blue_formalar.size()) - 1;
  // The two draws are independent, so both lists can get the same uniform for one opponent.
  for (std::size_t i = 0; i < n; ++i) {
    oppFoundedForms1[i] = random().range(0, last + 1);
    oppFoundedForms2[i] = random().range(0, last + 1);
  }
}

// ---- settle ----

void Customization::formakontrol() {
  for (int k = 0; k < 4; ++k) {
    const PickerSlotRow& slot = Slot(k);
    int b = Prefs().getInt(BrowsedKey(kUniformKeys, slot));
    if (locked(k, b)) {
      reloadMirrors();
      refreshAll();
      Prefs().setInt(BrowsedKey(kUniformKeys, slot), Prefs().getInt(AppliedKey(kUniformKeys, slot)));
      continue;
    }
    // Written before the reload and refresh, since both read the applied key.
    Prefs().setInt(AppliedKey(kUniformKeys, slot), b);
    reloadMirrors();
    refreshAll();
    hideBuyButtons();
    if (currentStartStatus == "1") Show(_1playerStartButton, true);
  }
}

// ---- purchase ----

void Customization::buy(int k) {
  const PickerSlotRow& slot = Slot(k);
  int b = Prefs().getInt(BrowsedKey(kUniformKeys, slot));
  std::size_t i = static_cast<std::size_t>(b);
  if (b < 0 || i >= levelLockList.size() || i >= formaFiyatListesiGoldint.size()) {
    engine::log().error("uniform picker: uniform " + std::to_string(b) + " has no level or price; nothing is bought");
    return;
  }
  MenuEconomy* economy = GetComponent<MenuEconomy>();
  if (!economy) engine::log().error("uniform picker: \"" + gameObject()->name() + "\" has no MenuEconomy");
  if (Prefs().getInt("sonLevelDegeri") < levelLockList[i]) {
    if (economy) {
      economy->inInsuffLevelPanelOpen();
      economy->setLevelCaption("等级" + std::to_string(levelLockList[i]));
    }
    return;
  }
  // Gold equal to the price is enough: 500 against a price of 500 goes through and leaves 0.
  if (Prefs().getInt("currentGold_") < formaFiyatListesiGoldint[i]) {
    engine::log().info("no money");
    if (economy) economy->inInsuffGoldPanelOpen();
    return;
  }
  engine::log().info("buy with gold");
  Show(levelLockObj, false);
  Prefs().setInt("customizeUniformBoughtCount", Prefs().getInt("customizeUniformBoughtCount") + 1);
  if (economy) economy->CoinSpendingPlay();
  Prefs().setInt("currentGold_", Prefs().getInt("currentGold_") - formaFiyatListesiGoldint[i]);
  // The bought uniform is worn at once. This has to come before unlockApplied, which finds the
  // item to unlock by reading the applied key.
  Prefs().setInt(AppliedKey(kUniformKeys, slot), b);
  unlockApplied(k);
  hideBuyButtons();
  Show(_1playerStartButton, currentStartStatus == "1");
}

// Unlocks the slot's applied uniform for all four slots, so one purchase serves every player. The
// stored key and the flag in memory are cleared together, so browsing treats the item as owned
// without a reload.
void Customization::unlockApplied(int k) {
  int a = Prefs().getInt(AppliedKey(kUniformKeys, Slot(k)));
  // Lock keys are seeded only for 0..kSeededUniforms-1, so no key is written for an index outside
  // them.
  if (a < 0 || a >= kSeededUniforms) return;
  for (int j = 0; j < 4; ++j) {
    Prefs().setInt(LockKey(kUniformKeys, Slot(j), a), 0);
    auto& locks = lockStatus[static_cast<std::size_t>(j)];
    if (static_cast<std::size_t>(a) < locks.size()) locks[static_cast<std::size_t>(a)] = false;
  }
}

// ---- endings ----

void Customization::successcloseCustomize() {
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  StartCoroutine(successCloseCustomizenum());
}

engine::Routine Customization::successCloseCustomizenum() {
  // The lock flags are not consulted here, unlike in formakontrol. The copy comes before
  // showApplied, which reads the applied keys.
  for (const PickerSlotRow& slot : kPickerSlots)
    Prefs().setInt(AppliedKey(kUniformKeys, slot), Prefs().getInt(BrowsedKey(kUniformKeys, slot)));
  showApplied();
  if (engine::GameObject* panel = customizeMainPanelObj.get()) FadePanelOut(*panel, 0.2f);
  for (const auto& r : previewRoots) Show(r, false);
  for (const auto& t : tabs) Show(t, false);
  // Waits as long as the panel's fade, so the panel is switched off once the fade has had its
  // time.
  co_await engine::WaitForSeconds(0.2);
  hideBuyButtons();
  Show(customizeMainPanelObj, false);
}

void Customization::BlueCustomPanelIn() {
  Show(BackgroundBlue, true);
  SetMenuFlag(menu(), "blueCostimizeEnable", true);
  // If no panel of that name is found, the background and the menu flag are still set and only the
  // animation is skipped.
  if (engine::GameObject* panel = engine::Find("BlueCustomizePanel")) {
    OpenPanel(*panel, 0.35f);
    SlideTo(*panel, {0, 10, 0}, 0.35f, easeCurveIn);
  }
}

void Customization::BlueCustomPanelOut() {
  SetMenuFlag(menu(), "blueCostimizeEnable", false);
  if (engine::GameObject* panel = engine::Find("BlueCustomizePanel")) {
    FadePanelOut(*panel, 0.35f);
    SlideTo(*panel, {0, 1200, 0}, 0.35f, easeCurveOut);
  }
  // The background is switched off through panelDeaktif, not at once. The coroutine is named by
  // text, so renaming it means changing this string and its entry in Describe.
  StartCoroutine("panelDeaktif", engine::MethodArg(BackgroundBlue));
}

engine::Routine Customization::panelDeaktif(ObjectRef g) { return DeactivateAfter(g); }

void Customization::Describe(engine::Describer<Customization>& d) {
  using C = Customization;
  DescribePicker(d);
  auto named = SlotFieldNames;
  // The texts are the names under which members are bound, so they stay as spelled even where a
  // member is called something else, as siraMirror is. Arrays of names follow slot order:
  // "redMenuPlayers" is entry 1, the blueguard slot, matching texturesOf.
  d.field("Blue_formalar", &C::Blue_formalar)
      .field("Red_formalar", &C::Red_formalar)
      .field("Green_formalar", &C::Green_formalar)
      .field("Yellow_formalar", &C::Yellow_formalar)
      .field("Red_forma1", &C::Red_forma1)
      .field("Green_forma1", &C::Green_forma1)
      .field("Yellow_forma1", &C::Yellow_forma1)
      .field("levelLockList", &C::levelLockList)
      .field("formaFiyatListesiGold", &C::formaFiyatListesiGold)
      .field("formaFiyatListesiGoldint", &C::formaFiyatListesiGoldint)
      .field("customizeRange", &C::customizeRange)
      .elements(named("sira_", ""), &C::siraMirror)
      .elements(named("dummy", "_"), &C::previewModels)
      .elements(named("dummy", "_2"), &C::secondModels)
      .elements(std::array<std::string, 4>{"blueMenuPlayers", "redMenuPlayers", "greenMenuPlayers", "yellowMenuPlayers"},
                &C::menuPlayers)
      .elements("newCust_Player", "_Outfits", &C::newCustOutfits)
      .elements("newCust_Player", "_Glasses", &C::newCustGlasses)
      .elements("newCust_Player", "_ShoesLeft", &C::newCustShoesLeft)
      .elements("newCust_Player", "_ShoesRight", &C::newCustShoesRight)
      .field("levelLockObj", &C::levelLockObj)
      .field("standartLevelLockObjScale", &C::standartLevelLockObjScale)
      .field("standartLevelLockObjAnimTime", &C::standartLevelLockObjAnimTime)
      .field("goldBarLabels", &C::goldBarLabels)
      .field("oppFoundedForms1", &C::oppFoundedForms1)
      .field("oppFoundedForms2", &C::oppFoundedForms2)
      .field("easeCurveIn", &C::easeCurveIn)
      .field("easeCurveOut", &C::easeCurveOut)
      .method("setet", &C::setet)
      .method("bluepivotStart", &C::bluepivotStart)
      .method("blueguardStart", &C::blueguardStart)
      .method("redpivotStart", &C::redpivotStart)
      .method("redguardStart", &C::redguardStart)
      .method("newCust_ScreenUpdate", &C::newCust_ScreenUpdate)
      .method("newCust_ScreenUpdate2", &C::newCust_ScreenUpdate2)
      .method("sirabluepivot", &C::sirabluepivot)
      .method("sirablueguard", &C::sirablueguard)
      .method("siraredpivot", &C::siraredpivot)
      .method("siraredguard", &C::siraredguard)
      .method("sirabluepivot2", &C::sirabluepivot2)
      .method("sirablueguard2", &C::sirablueguard2)
      .method("siraredpivot2", &C::siraredpivot2)
      .method("siraredguard2", &C::siraredguard2)
      .method("bluepivotRight", &C::bluepivotRight)
      .method("bluepivotLeft", &C::bluepivotLeft)
      .method("blueguardRight", &C::blueguardRight)
      .method("blueguardLeft", &C::blueguardLeft)
      .method("redpivotRight", &C::redpivotRight)
      .method("redpivotLeft", &C::redpivotLeft)
      .method("redguardRight", &C::redguardRight)
      .method("redguardLeft", &C::redguardLeft)
      .method("externalLockerControl", &C::externalLockerControl)
      .method("levelLockScaleAnim", &C::levelLockScaleAnim)
      .method("foundOppForms", &C::foundOppForms)
      .method("bluepivot", &C::bluepivot)
      .method("blueguard", &C::blueguard)
      .method("redpivot", &C::redpivot)
      .method("redguard", &C::redguard)
      .method("formakontrol", &C::formakontrol)
      .method("BuyFormbluepivot", &C::BuyFormbluepivot)
      .method("BuyFormblueguard", &C::BuyFormblueguard)
      .method("BuyFormredpivot", &C::BuyFormredpivot)
      .method("BuyFormredguard", &C::BuyFormredguard)
      .method("bluepivot_StatusBuy", &C::bluepivot_StatusBuy)
      .method("blueguard_StatusBuy", &C::blueguard_StatusBuy)
      .method("redpivot_StatusBuy", &C::redpivot_StatusBuy)
      .method("redguard_StatusBuy", &C::redguard_StatusBuy)
      .method("successcloseCustomize", &C::successcloseCustomize)
      .method("successCloseCustomizenum", &C::successCloseCustomizenum)
      .method("BlueCustomPanelIn", &C::BlueCustomPanelIn)
      .method("BlueCustomPanelOut", &C::BlueCustomPanelOut)
      .method("panelDeaktif", &C::panelDeaktif)
      .method("randomCustFormsNormal", &C::randomCustFormsNormal)
      .method("randomCustFormsMulti", &C::randomCustFormsMulti)
      .method("randomCustFormsTournament", &C::randomCustFormsTournament)
      .method("RedCustomPanelIn", &C::RedCustomPanelIn)
      .method("RedCustomPanelOut", &C::RedCustomPanelOut);
}

}  // namespace game
