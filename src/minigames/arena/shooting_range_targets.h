// shootingRangeTargets: a target of ShootingRange, on the objects "SM_Prop_Targets_Blue",
// "_Yellow" and "_Red". The target moves by its position tween while it stands; a bullet knocks
// it flat for two seconds and scores its points (Blue 5, Yellow 10, Red 15) for the player it
// belongs to, whoever fired. Its `targetSlot` names that player: 0 Green, 1 Blue, 2 Red,
// 3 Yellow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/match_port.h"
#include "platform/engine.h"

namespace game {


class shootingRangeTargets : public engine::Component {
  ENGINE_COMPONENT(shootingRangeTargets)
 public:
  std::string targetColor;  // "Blue", "Yellow" or "Red": the target's value
  int targetSlot = 0;       // the owner, by the table above
  bool canHitable = true;   // a bullet may score
  bool canHitable2 = true;  // standing
  engine::Ref<MatchPort> GC;  // the scene's match controller

  void Update() override;
  engine::Routine HittedNum();

  // The points of a target colour; nullopt for any other text.
  static std::optional<int> PointsOf(std::string_view colour);
  // The colour a target slot scores for; nullopt outside 0..3.
  static std::optional<std::string_view> OwnerOf(int slot);
  // True for the three target object names.
  static bool IsTargetName(std::string_view name);

  static void Describe(engine::Describer<shootingRangeTargets>& d) {
    d.field("targetColor", &shootingRangeTargets::targetColor)
        .field("targetSlot", &shootingRangeTargets::targetSlot)
        .field("canHitable", &shootingRangeTargets::canHitable)
        .field("canHitable2", &shootingRangeTargets::canHitable2)
        .field("GC", &shootingRangeTargets::GC)
        .method("HittedNum", &shootingRangeTargets::HittedNum);
  }
};

}  // namespace game
