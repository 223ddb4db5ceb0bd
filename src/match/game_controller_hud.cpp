// The in-match labels: every player's name above its figure, the "Chef" labels of Restaurant, the
// taunts after a point, and the scorer banner that slides the scorer's name across the screen.
//
// Which holders a game type uses and how many players a one-player match labels are rows of two
// tables; the holder of player n is the child "HudText" of the object of the family's slot n.
#include <string>

#include "core/panels.h"
#include "core/player_slots.h"
#include "match/collider_display_text.h"
#include "match/game_controller.h"
#include "match/result_table.h"
#include "match/game_controller_slots.h"
#include "minigames/steal/steal_controller.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

namespace {

using T = GameType;
using F = Family;

struct NameRow {
  GameType type;
  Family family;
  int onePlayerLabels;  // players labelled in a one-player match
};
constexpr NameRow kNameRows[] = {
    {T::Sumos, F::Sumo, 4},          {T::Run, F::Run, 4},
    {T::Combat, F::Combat, 4},       {T::ShootingRange, F::Combat, 4},
    {T::Tanks, F::Tank, 4},          {T::PushCars, F::Push, 4},
    {T::PullTheRope, F::Push, 4},    {T::PumpUp, F::Push, 4},
    {T::JumpUp, F::Push, 4},         {T::Reflex, F::Reflex, 4},
    {T::Racing, F::Race, 4},         {T::Parking, F::Race, 2},
    {T::Taxi, F::Race, 2},           {T::MotoCross, F::MotoCross, 4},
    {T::MonsterTrucks, F::MonsterTrucks, 4}, {T::Derby, F::MonsterTrucks, 4},
    {T::Soccer, F::Soccer, 2},       {T::Hockey, F::Soccer, 2},
    {T::Steal, F::Steal, 4},         {T::ZombieRun, F::Steal, 4},
    {T::PartyAdventure, F::Steal, 4}, {T::Restaurant, F::Steal, 4},
    {T::GiftPack, F::Steal, 4},      {T::RugbyRun, F::Steal, 4},
    {T::Street, F::Steal, 4},        {T::WreckedShip, F::Steal, 4},
    {T::Camping, F::Steal, 4},       {T::PopABalloon, F::Steal, 4},
    {T::Seed, F::Steal, 4},          {T::Tractor, F::Steal, 4},
    {T::Chicken, F::Chicken, 4},     {T::Basketball, F::Basketball, 4},
    {T::KnockOut, F::KnockOut, 4},   {T::RunAway, F::RunAway, 4},
    {T::WarShips, F::WarShip, 4},
};

struct TauntRow {
  GameType type;
  Family family;
};
constexpr TauntRow kTauntRows[] = {
    {T::Sumos, F::Sumo},         {T::Soccer, F::Sumo},       {T::Hockey, F::Sumo},
    {T::Run, F::Run},            {T::Steal, F::Steal},       {T::ZombieRun, F::Steal},
    {T::Restaurant, F::Steal},   {T::GiftPack, F::Steal},    {T::RugbyRun, F::Steal},
    {T::Street, F::Steal},       {T::WreckedShip, F::Steal}, {T::Camping, F::Steal},
    {T::PopABalloon, F::Steal},  {T::Chicken, F::Chicken},   {T::Basketball, F::Basketball},
    {T::RunAway, F::KnockOut},   {T::KnockOut, F::KnockOut}, {T::WarShips, F::KnockOut},
};

template <class Row>
const Row* RowOf(const auto& rows, GameType type) {
  for (const Row& r : rows)
    if (r.type == type) return &r;
  return nullptr;
}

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

// The holder on a Restaurant chef (`thisChefHudObj` of the steal-family controller), when the
// controller has one.
template <class C>
ColliderDisplayText* ChefHolder(C* c) {
  if constexpr (requires { c->thisChefHudObj; }) {
    engine::GameObject* o = c ? c->thisChefHudObj.get() : nullptr;
    return o ? o->GetComponent<ColliderDisplayText>() : nullptr;
  } else {
    (void)c;
    return nullptr;
  }
}

}  // namespace

void GameController::createHudTexts(std::string name_1, std::string name_2, std::string name_3,
                                    std::string name_4) {
  const NameRow* row = RowOf<NameRow>(kNameRows, GameTypeFromName(engine::prefs().getStringView("gameType")));
  if (!row) return;
  if (playerCount < 1 || playerCount > 4) {
    logOnce("hud names", "player names: player count " + std::to_string(playerCount) + " is not 1 to 4; no names");
    return;
  }
  int labelled = playerCount == 1 ? row->onePlayerLabels : playerCount;
  const std::string* names[4] = {&name_1, &name_2, &name_3, &name_4};
  for (int i = 0; i < labelled; ++i)
    if (ColliderDisplayText* h = HolderOf(*this, row->family, i)) h->createHudTextHmm(*names[i], PlayerColourOf(i));
  if (row->type == GameType::Restaurant) {
    for (int i = 0; i < labelled; ++i) {
      if (ColliderDisplayText* h = ChefHolder(SlotAt(*this, kStealSlots, i)))
        h->createHudTextHmm("Chef", PlayerColourOf(i));
    }
  }
}

void GameController::createHudTextsHumiliate(std::string Winner, std::string humiliateText) {
  const TauntRow* row = RowOf<TauntRow>(kTauntRows, GameTypeFromName(engine::prefs().getStringView("gameType")));
  std::optional<int> slot = SlotIndexOfColour(Winner);
  if (!row || !slot || playerCount < 2 || playerCount > 4 || *slot >= playerCount) return;
  if (ColliderDisplayText* h = HolderOf(*this, row->family, *slot))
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
