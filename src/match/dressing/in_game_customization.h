// inGameCustomization: puts the players' cosmetics on the characters of a minigame scene, on
// "_Scene" beside the match controller (its field `IGCustomization`). When the scene is created it
// finds the controller (`GC`) and, in the 24 dressed game types, hangs the outfit, glasses and
// shoe sets of "newCustItems" on the joints of the four characters with the chosen items shown
// (checknewCust; random items for the bots of a one-player match). The match controller calls
// checkForms for the uniform textures of the match characters (at the count-down) and of the
// championship end-screen characters (after checknewCust_UI has dressed those). Bad data (a
// missing object, joint, renderer or set, a key that is not an item ID, a uniform index outside
// the textures) is logged in one line and skips only that piece.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "match/match_dressing.h"
#include "platform/engine.h"

namespace game {

class inGameCustomization : public MatchDresser {
  ENGINE_COMPONENT(inGameCustomization)
 public:
  void Awake() override;

  // The uniforms of the character meshes of players 1 to 4 (any of them may be missing).
  void checkForms(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3,
                  engine::GameObject* g4) override;
  // As checkForms, every player from its own keys whatever the player count.
  void checkFormsMulti(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3, engine::GameObject* g4);
  // Hangs the item sets on the match characters and shows the chosen items.
  void checknewCust();
  // The same with the "_UI" sets on the championship end-screen characters.
  void checknewCust_UI() override;
  // Dresses a rescue figure or passenger in a random one of player 1's first 40 uniforms: the
  // main texture of the skinned mesh of its child "SC_Character_WeightLifter". Logged, and
  // nothing or a smaller draw, when the figure, its mesh or the uniforms are missing.
  virtual void rescueFormChanger(engine::GameObject* rescue);

  std::vector<std::string> Blue_formalar;  // uniform textures of player 1, by uniform index
  std::vector<std::string> Red_formalar;   // of players 2, 3 and 4 (index 0 rebuilt to the colour's own)
  std::vector<std::string> Green_formalar;
  std::vector<std::string> Yellow_formalar;
  std::string Red_forma1;  // the colour's own uniform, index 0 of its array
  std::string Green_forma1;
  std::string Yellow_forma1;
  bool newCust_OutfitTestMode = false;  // every bot of a one-player match wears an item of the kind
  bool newCust_GlassesTestMode = false;
  bool newCust_ShoesTestMode = false;
  engine::Ref<GameController> GC;
  int outfitCount = 0;  // objects below player 1's set of the kind: the bound of the bots' picks
  int glassesCount = 0;
  int shoesCount = 0;

  // The bots' rolls (0: bot k, player k + 1, wears the kind) and picks (the child index worn).
  int bot1Outfit = 0, bot2Outfit = 0, bot3Outfit = 0;
  int bot1Glasses = 0, bot2Glasses = 0, bot3Glasses = 0;
  int bot1Shoes = 0, bot2Shoes = 0, bot3Shoes = 0;
  int randOutfit_1 = 0, randOutfit_2 = 0, randOutfit_3 = 0;
  int randGlasses_1 = 0, randGlasses_2 = 0, randGlasses_3 = 0;
  int randShoe_1 = 0, randShoe_2 = 0, randShoe_3 = 0;

  static void Describe(engine::Describer<inGameCustomization>& d);

 private:
  void rebuildColourArrays();
  void dressFromKeys(const std::array<engine::GameObject*, 4>& meshes);
  void setUniform(engine::GameObject* mesh, const std::vector<std::string>& textures, int index, int player,
                  const char* source);
  engine::Random& dice();
  std::optional<engine::Random> dice_;  // the dressing's own draws (see match/dressing/dressing_random.h)
};

}  // namespace game
