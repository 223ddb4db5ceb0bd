// The in-match labels: every player's name above its figure, the "Chef" labels of Restaurant, the
// taunts after a point, and the scorer banner that slides the scorer's name across the screen.
//
// Which holders a game type uses and how many players a one-player match labels are rows of two
// tables; the holder of player n is the child "HudText" of the object of the family's slot n.
#include <string>

#include "core/panels.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/collider_display_text.h"
#include "match/game_controller.h"
#include "match/result_table.h"
#include "match/game_controller_slots.h"
#include "match/slot_hooks.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

namespace {

// The per-player controller of a family's slot index i.
engine::Component* FamilySlot(const GameController& gc, Family f, int i) {
  if (i < 0 || i >= 4) return nullptr;
  return PlayersOf(gc, f)[static_cast<std::size_t>(i)];
}

// The holder on the child "HudText" of the slot's object; nullptr (skipped) when the slot, the
// child or the holder is missing, or the holder removed itself for want of a HUD root.
ColliderDisplayText* HolderOf(const GameController& gc, Family f, int i) {
  engine::Component* c = FamilySlot(gc, f, i);
  engine::Transform* t = c ? c->transform()->Find("HudText") : nullptr;
  return t ? t->gameObject()->GetComponent<ColliderDisplayText>() : nullptr;
}

// The holder on a Restaurant chef (the object its family's `chefLabel` hook names), when the
// family has one.
ColliderDisplayText* ChefHolder(const GameController& gc, Family f, int i) {
  SlotPlayer* p = PlayerAt(gc, f, i);
  const SlotHooks& hooks = HooksOf(f);
  engine::GameObject* o = p && hooks.chefLabel ? hooks.chefLabel(*p) : nullptr;
  return o ? o->GetComponent<ColliderDisplayText>() : nullptr;
}

}  // namespace

void GameController::createHudTexts(std::string name_1, std::string name_2, std::string name_3,
                                    std::string name_4) {
  const GameTypeInfo& row = InfoOf(GameTypeFromName(keys::kGameType.view()));
  if (row.namesWithOneHuman == 0) return;
  if (playerCount < 1 || playerCount > 4) {
    logOnce("hud names", "player names: player count " + std::to_string(playerCount) + " is not 1 to 4; no names");
    return;
  }
  int labelled = playerCount == 1 ? row.namesWithOneHuman : playerCount;
  const std::string* names[4] = {&name_1, &name_2, &name_3, &name_4};
  for (int i = 0; i < labelled; ++i)
    if (ColliderDisplayText* h = HolderOf(*this, row.family, i)) h->createHudTextHmm(*names[i], PlayerColourOf(i));
  if (row.chefNames) {
    for (int i = 0; i < labelled; ++i) {
      if (ColliderDisplayText* h = ChefHolder(*this, row.family, i))
        h->createHudTextHmm("Chef", PlayerColourOf(i));
    }
  }
}

void GameController::createHudTextsHumiliate(std::string Winner, std::string humiliateText) {
  const Family taunts = InfoOf(GameTypeFromName(keys::kGameType.view())).taunts;
  std::optional<int> slot = SlotIndexOfColour(Winner);
  if (taunts == Family::None || !slot || playerCount < 2 || playerCount > 4 || *slot >= playerCount) return;
  if (ColliderDisplayText* h = HolderOf(*this, taunts, *slot))
    h->createHudTextHmmHumiliate(humiliateText, engine::Color{1, 1, 1, 1});
}

engine::Color GameController::PlayerColourOf(int slotIndex) const {
  switch (slotIndex) {
    case 0: return colorBlue;
    case 1: return colorRed;
    case 2: return colorGreen;
    default: return colorYellow;
  }
}

// ---- the scorer banner ----

void GameController::_scoredInfoUpdate(std::string scoredName) {
  StartCoroutine("_scoredInfoUpdateNum", scoredName);
  engine::GameObject* banner = scoredInfoLabel.get();
  if (!banner) {
    logOnce("scorer banner", "scorer banner: scoredInfoLabel is not set");
    return;
  }
  engine::Transform* childT = banner->transform()->Find("scoredInfoLabelScoredText");
  std::optional<int> slot = SlotIndexOfColour(scoredName);
  if (!slot) return;
  engine::Color colour = PlayerColourOf(*slot);
  if (auto* label = banner->GetComponent<engine::Label>()) {
    label->color = colour;
    label->setText(engine::prefs().getString(NameKeyOf(*slot, playerCount)));
  }
  if (auto* child = childT ? childT->gameObject()->GetComponent<engine::Label>() : nullptr) child->color = colour;
}

engine::Routine GameController::_scoredInfoUpdateNum(std::string) {
  auto slide = [this](engine::Vector3 to, const engine::AnimationCurve& curve) {
    if (engine::GameObject* banner = scoredInfoLabel.get()) SlideTo(*banner, to, 0.6f, curve);
  };
  if (engine::prefs().getInt("isMultiplayer_") == 0) slide({0, 70, 0}, easeCurveIn);
  co_await engine::WaitForSeconds(1.25);
  if (engine::prefs().getInt("isMultiplayer_") == 0) {
    slide({scoredRightSide ? 1500.0f : -1500.0f, 70, 0}, easeCurveOut);
    scoredRightSide = !scoredRightSide;
  }
}

}  // namespace game
