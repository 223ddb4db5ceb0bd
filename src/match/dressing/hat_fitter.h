// The core of the four hat fitters (inGameCustomizationHats .. inGameCustomizationHats_4). Each
// sits on "_Scene" beside the match controller, and the scene entry calls checkHats on the fitter
// of the match's game group. checkHats settles the hats of players 2 to 4 (random for the bots of
// a one-player match, else the shop's choices) into the group's "HeadCust_<g>_Player_" keys, and in
// the block of the game type puts each player's hat on the neck of the match character and a copy
// on the neck of the same player's championship end-screen character; last it hides
// "EndGamePanel". A missing object, joint or hat template is logged and skips only that hat (or
// that copy); the other players are fitted and the panel is hidden all the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/family.h"
#include "match/game_controller.h"
#include "match/match_dressing.h"
#include "platform/engine.h"

namespace game {

// What a fitter fits in a game type: the family whose four controllers sit on the characters and
// the path from a controller's object to the character's root "SumoGuy" ("{colour}" stands for the
// player's colour), as its description gives it.
struct HatBlock {
  Family family = Family::None;
  std::string_view lead;
};

// The hat numbers that place a hat, and the local placement of each.
inline constexpr int kFirstHat = 1;
inline constexpr int kLastHat = 19;
inline constexpr int kHatTemplates = 20;  // "Hat_0" .. "Hat_19"
// The local position of hat h (1..19) on a neck joint; the origin for any other number.
engine::Vector3 HatOffset(int hat);
// The quarter turn about the neck's z axis every hat gets.
engine::Quaternion HatRotation();
// Hat 9 alone gets this local scale (mirrored on x).
inline constexpr engine::Vector3 kHat9Scale{-0.9799442f, 0.979945f, 0.979945f};

// The block of fitter `group` (1..4) in `gameType`: where its row names that fitter and has hats
// put on; nullopt otherwise.
std::optional<HatBlock> HatBlockOf(int group, std::string_view gameType);
// The key of player 2, 3 or 4's hat in group g: "HeadCust_<g>_Player_sira2_blueguard" ...
std::string HatKeyOf(int group, int player);

// Puts hat `hat` twice: a clone of `source` on `matchNeck` at the hat's placement, and one on
// `endScreenNeck` at the match clone's local pose. Either neck may be missing (that copy is not
// made; the end-screen copy then takes the placement itself).
void placeHat(int hat, engine::GameObject& source, engine::Transform* matchNeck, engine::Transform* endScreenNeck);

class HatFitter : public MatchHatFitter {
 public:
  explicit HatFitter(int group) : group_(group) {}
  // The game group this fitter serves, 1 to 4.
  int group() const override { return group_; }
  void checkHats() override;
  // Fits player n's hat; `character` is the object of the player's controller in the block.
  void fitPlayerHat(int n, engine::GameObject* character, const HatBlock& block);

  engine::Ref<GameController> GC;
  std::vector<engine::Ref<engine::GameObject>> hatsSource = std::vector<engine::Ref<engine::GameObject>>(kHatTemplates);

 protected:
  template <class C>
  static void DescribeHatFitter(engine::Describer<C>& d) {
    d.field("GC", &C::GC).field("hatsSource", &C::hatsSource).method("checkHats", &C::checkHats);
  }

 private:
  int group_;
  std::uint64_t draws_ = 0;  // how many one-player rolls this fitter has made (varies the seed)
};

}  // namespace game
