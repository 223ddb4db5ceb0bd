/*
 * Builds the parts that characters are dressed from and the rig they are dressed on.
 * BuildDressingContent lays out hats and item sets as scene roots far below the arenas, then
 * writes uniform texture names into the host's inGameCustomization. PlayerTemplate wraps
 * CharacterRig with an animator and leaves the result inactive. The parts are tied together by
 * object name, so a renamed joint, hat, set or item breaks whoever looks it up.
 */
#include "scenes/dressing_kit.h"

#include "match/dressing/item_sets.h"
#include "match/dressing/in_game_customization.h"
#include "platform/animator.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/minigame_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Where the templates wait: below the arenas, out of every camera's view.
constexpr Vector3 kOutOfView{0.0f, -500.0f, 0.0f};
constexpr int kUniformCount = 40;

Transform* Joint(const char* name, Transform* parent, Vector3 at) { return Object(name, parent, at)->transform(); }

// The item names of a kind: "OutfitItem_1" ...
const char* ItemWord(game::fitting::SetSlot slot) {
  // Every slot other than outfit and glasses takes the shoe name.
  switch (slot) {
    case game::fitting::kOutfitSet: return "OutfitItem_";
    case game::fitting::kGlassesSet: return "GlassesItem_";
    default: return "ShoeItem_";
  }
}

// Item names repeat from set to set, so an item is unique only within its own set; the slot,
// player and suffix tell the sets apart. Children are added in ID order, which puts ID n at child
// index n - 1.
void ItemSet(Transform* items, game::fitting::SetSlot slot, int player, const std::string& suffix) {
  GameObject* set = Object(game::fitting::SetName(slot, player, suffix), items);
  for (int id = 1; id <= kItemsPerSet; ++id) {
    GameObject* item = Object(ItemWord(slot) + std::to_string(id), set->transform());
    // ID 1 is the empty choice; the others show their model.
    if (id > 1) item->AddComponent<engine::MeshRenderer>()->mainTexture = item->name();
    item->SetActive(false);
  }
}

}  // namespace

GameObject* CharacterRig(Transform* parent, const std::string& name) {
  GameObject* guy = Object(name, parent);
  // Offsets are local to the parent joint, so they add up: the head ends 1.9 above the root (1.0 +
  // 0.15 + 0.2 + 0.2 + 0.25 + 0.1) and the feet 0.05 above it (1.0 - 0.05 - 0.45 - 0.45).
  Transform* hips = Joint("Hips_jnt", guy->transform(), {0.0f, 1.0f, 0.0f});
  Transform* spine = Joint("Spine_jnt", hips, {0.0f, 0.15f, 0.0f});
  Transform* spine1 = Joint("Spine_jnt 1", spine, {0.0f, 0.2f, 0.0f});
  Transform* chest = Joint("Chest_jnt", spine1, {0.0f, 0.2f, 0.0f});
  Transform* neck = Joint("Neck_jnt", chest, {0.0f, 0.25f, 0.0f});
  Joint("Head_jnt", neck, {0.0f, 0.1f, 0.0f});
  for (const char* side : {"Left", "Right"}) {
    // Left is negative x; the lower leg and foot inherit this offset from the upper leg.
    const float x = side[0] == 'L' ? -0.15f : 0.15f;
    Transform* upper = Joint(("UpperLeg_" + std::string(side) + "_jnt").c_str(), hips, {x, -0.05f, 0.0f});
    Transform* lower = Joint(("LowerLeg_" + std::string(side) + "_jnt").c_str(), upper, {0.0f, -0.45f, 0.0f});
    Joint(("Foot_" + std::string(side) + "_jnt").c_str(), lower, {0.0f, -0.45f, 0.0f});
  }
  Object("SC_Character_WeightLifter", guy->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  return guy;
}

GameObject* PlayerTemplate(Transform* player, const std::string& name) {
  GameObject* guy = CharacterRig(player, name);
  auto* animator = guy->AddComponent<engine::Animator>();
  animator->SetFloat("Speed_f", 0.0f);
  animator->SetBool("Death_b", false);
  guy->SetActive(false);
  return guy;
}

void BuildDressingContent(MinigameKit& kit) {
  // The hat templates, found by name when the scene is set up.
  GameObject* hats = Object("hatTemplates", nullptr, kOutOfView);
  for (int i = 0; i < 20; ++i) {
    // Hats stand 2 units apart along x, from 0 to 38. Hat_0 gets no renderer, so choosing it shows
    // nothing.
    GameObject* hat = Object("Hat_" + std::to_string(i), hats->transform(), {2.0f * static_cast<float>(i), 0.0f, 0.0f});
    hat->transform()->setLocalScale({0.4f, 0.4f, 0.4f});
    if (i > 0) hat->AddComponent<engine::MeshRenderer>()->mainTexture = hat->name();
  }

  // The item sets: the match sets of players 1 to 4, then the end screen's.
  GameObject* items = Object("newCustItems", nullptr, kOutOfView);
  for (const char* suffix : {"", "_UI"})
    for (int n = 1; n <= 4; ++n)
      for (int s = 0; s < game::fitting::kSetSlots; ++s)
        ItemSet(items->transform(), static_cast<game::fitting::SetSlot>(s), n, suffix);

  // The uniforms: 40 shared textures, and each colour's own in place of the first.
  if (auto* dresser = kit.host ? kit.host->GetComponent<game::inGameCustomization>() : nullptr) {
    // Without a host or its inGameCustomization only this step is skipped; the hats and item sets
    // are already built.
    std::vector<std::string> uniforms;
    for (int i = 0; i < kUniformCount; ++i) uniforms.push_back("Uniform_" + std::to_string(i));
    dresser->Blue_formalar = uniforms;
    dresser->Red_formalar = uniforms;
    dresser->Green_formalar = uniforms;
    dresser->Yellow_formalar = uniforms;
    // Blue gets no separate first uniform here, only the shared list starting at Uniform_0.
    dresser->Red_forma1 = "Uniform_0_Red";
    dresser->Green_forma1 = "Uniform_0_Green";
    dresser->Yellow_forma1 = "Uniform_0_Yellow";
  }
}

}  // namespace scenes
