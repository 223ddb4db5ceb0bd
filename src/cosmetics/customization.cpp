/*
 * Puts the uniforms and per-player items that were picked on the menu's preview characters, on top
 * of the picker core. Awake completes the four texture lists and then hands over to the core;
 * showItem reads those lists through texturesOf to texture one slot's models.
 * newCust_ScreenUpdate2 works from the stored "PlayerSelect" strings instead: it hides the item
 * objects and shows the chosen ones again. foundOppForms is separate from the preview and fills
 * two lists of random uniform indices for online opponents.
 */
#include "cosmetics/customization.h"

#include "core/menu_link.h"
#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Customization);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// A null object, or one without a skinned mesh renderer, is passed over, so the result of a failed
// BaseMesh lookup can be handed in directly.
void WearOn(engine::GameObject* skinned, const std::string& texture) {
  if (auto* r = skinned ? skinned->GetComponent<engine::SkinnedMeshRenderer>() : nullptr) r->mainTexture = texture;
}

// The skinned mesh "Base_mesh" under a preview model.
engine::GameObject* BaseMesh(engine::GameObject* model) {
  engine::Transform* t = model ? model->transform()->Find("Base_mesh") : nullptr;
  return t ? t->gameObject() : nullptr;
}

// The per-player item types shown on the preview characters: outfit sets 4, glasses 5, shoes 6.
constexpr std::array<int, 3> kPreviewItemTypes = {4, 5, 6};

}  // namespace

// ---- creation ----

void Customization::Awake() {
  // Blue's list alone sets how many uniforms there are; the other three are cut or padded to its
  // length below.
  customizeRange = static_cast<int>(Blue_formalar.size());
  // Uniform 0 is each player's own colour; the others are the same for every player.
  const std::array<std::pair<std::vector<std::string>*, const std::string*>, 3> others = {
      std::pair{&Red_formalar, &Red_forma1}, std::pair{&Green_formalar, &Green_forma1},
      std::pair{&Yellow_formalar, &Yellow_forma1}};
  for (auto [list, own] : others) {
    // With 40 Blue entries and a Red list of 1, Red grows to 40, takes entries 1 to 39 from Blue
    // and gets Red_forma1 at 0. Equal lengths keep an item index valid in whichever list
    // texturesOf returns.
    if (list->size() != Blue_formalar.size()) list->resize(Blue_formalar.size());
    for (std::size_t i = 1; i < list->size(); ++i) (*list)[i] = Blue_formalar[i];
    if (!list->empty()) (*list)[0] = *own;
  }
  // Runs after the lists are complete, so that a showItem call made from the core's Awake would
  // find the right textures.
  LegacyPicker::Awake();
}

// Slot 0 and a number outside 0 to 3 both get Blue's list.
const std::vector<std::string>& Customization::texturesOf(int k) const {
  switch (k) {
    case 1: return Red_formalar;
    case 2: return Green_formalar;
    case 3: return Yellow_formalar;
    default: return Blue_formalar;
  }
}

// The browsed uniform goes on the preview model and the slot's menu characters; the applied one
// on the second model too.
void Customization::showItem(int k, int item, bool applied) {
  const auto& textures = texturesOf(k);
  // An item outside the list leaves the models in what they wear. The slot k has no such test and
  // indexes the model arrays directly, so it must be 0 to 3.
  if (item < 0 || static_cast<std::size_t>(item) >= textures.size()) return;
  const std::string& texture = textures[static_cast<std::size_t>(item)];
  std::size_t i = static_cast<std::size_t>(k);
  WearOn(BaseMesh(previewModels[i].get()), texture);
  if (applied) WearOn(BaseMesh(secondModels[i].get()), texture);
  for (const auto& character : menuPlayers[i]) WearOn(character.get(), texture);
}

// ---- the per-player items ----

void Customization::newCust_ScreenUpdate2() {
  const std::array<std::array<std::vector<ObjectRef>, 4>*, 4> all = {&newCustOutfits, &newCustGlasses,
                                                                     &newCustShoesLeft, &newCustShoesRight};
  // Everything is hidden first, so an item from an earlier choice disappears and a type skipped
  // below stays hidden.
  for (auto* arrays : all)
    for (const auto& list : *arrays)
      for (const auto& o : list) Show(o, false);
  for (int type : kPreviewItemTypes) {
    std::array<std::string, 4> chosen;
    bool allChosen = true;
    for (int p = 1; p <= 4; ++p) {
      // The key is the player number followed by the type number: glasses (5) of player 2 are read
      // from "PlayerSelect25".
      chosen[static_cast<std::size_t>(p - 1)] = Prefs().getString("PlayerSelect" + std::to_string(p) + std::to_string(type));
      allChosen = allChosen && !chosen[static_cast<std::size_t>(p - 1)].empty();
    }
    // One player without a choice holds back this type for all four. If player 4 has no glasses
    // stored, nobody's glasses are shown, while the shoes are still judged by their own four keys.
    if (!allChosen) continue;
    for (std::size_t p = 0; p < 4; ++p) {
      // ID 1 has no object in the lists, which start at ID 2, so it is passed over without an
      // error line.
      if (chosen[p] == "1") continue;
      std::optional<int> id = ParseMenuNumber(chosen[p], "uniform picker: item of player " + std::to_string(p + 1));
      if (!id) continue;
      std::vector<const std::vector<ObjectRef>*> lists;
      if (type == 4) lists = {&newCustOutfits[p]};
      if (type == 5) lists = {&newCustGlasses[p]};
      // A pair of shoes is two objects under one ID, so the same entry is shown in the left and
      // the right list.
      if (type == 6) lists = {&newCustShoesLeft[p], &newCustShoesRight[p]};
      for (const auto* list : lists) {
        // ID 2 is entry 0 and ID 5 is entry 3. An ID of 0 would become a huge unsigned index,
        // which the tests on the next line turn down before it is used.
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

void Customization::foundOppForms(int oppCount) {
  // A negative count or an empty uniform list leaves both lists as they were.
  if (oppCount < 0 || Blue_formalar.empty()) return;
  std::size_t n = static_cast<std::size_t>(oppCount);
  // The lists are grown here but not shortened: after a call for 5 opponents, a call for 3 redraws
  // entries 0 to 2 and leaves 3 and 4 as they were. Readers must go by the opponent count, not by
  // the list's size.
  if (oppFoundedForms1.size() < n) oppFoundedForms1.resize(n);
  if (oppFoundedForms2.size() < n) oppFoundedForms2.resize(n);
  int last = static_cast<int>(Blue_formalar.size()) - 1;
  for (std::size_t i = 0; i < n; ++i) {
    // The two lists are drawn separately, so an opponent can get the same index in both.
    oppFoundedForms1[i] = random().range(0, last + 1);
    oppFoundedForms2[i] = random().range(0, last + 1);
  }
}

void Customization::Describe(engine::Describer<Customization>& d) {
  using C = Customization;
  // This is the same picker row that the constructor passes to LegacyPicker, so the two have to be
  // changed together.
  DescribePicker(d, kPickers[0]);
  auto named = SlotFieldNames;
  d.field("Blue_formalar", &C::Blue_formalar)
      .field("Red_formalar", &C::Red_formalar)
      .field("Green_formalar", &C::Green_formalar)
      .field("Yellow_formalar", &C::Yellow_formalar)
      .field("Red_forma1", &C::Red_forma1)
      .field("Green_forma1", &C::Green_forma1)
      .field("Yellow_forma1", &C::Yellow_forma1)
      .elements(named("dummy", "_"), &C::previewModels)
      .elements(named("dummy", "_2"), &C::secondModels)
      .elements(std::array<std::string, 4>{"blueMenuPlayers", "redMenuPlayers", "greenMenuPlayers", "yellowMenuPlayers"},
                &C::menuPlayers)
      .elements("newCust_Player", "_Outfits", &C::newCustOutfits)
      .elements("newCust_Player", "_Glasses", &C::newCustGlasses)
      .elements("newCust_Player", "_ShoesLeft", &C::newCustShoesLeft)
      .elements("newCust_Player", "_ShoesRight", &C::newCustShoesRight)
      .field("goldBarLabels", &C::goldBarLabels)
      .field("oppFoundedForms1", &C::oppFoundedForms1)
      .field("oppFoundedForms2", &C::oppFoundedForms2)
      .method("newCust_ScreenUpdate2", &C::newCust_ScreenUpdate2)
      .method("foundOppForms", &C::foundOppForms);
}

}  // namespace game
