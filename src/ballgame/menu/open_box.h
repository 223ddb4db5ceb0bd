// openBox on "PluginDeposu": the ball game's reward bags. The count lives in "kackutunvar"; the
// bag screen shows it, opens a bag with its animation and reveals a text drawn from `bags`. An
// opening credits nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace game {

class MainScript;

class openBox : public engine::Component {
  ENGINE_COMPONENT(openBox)
 public:
  using Obj = engine::Ref<engine::GameObject>;
  float yuzde = 0;
  int s = 0;
  std::vector<std::string> bags;
  Obj outofbagpicture, backpicturelabel, backpicturelabel1, bagOpenButton, buyButton, bagEffect, Bag, bagsayac,
      bagbutton, duman, animLabel, odul;
  engine::Ref<MainScript> ms;

  void Awake() override;
  void Start() override;
  void Update() override;
  void BagScreenUpdate();
  void bagOpeningFonk();
  void buyKutu();
  void kutuVer(int k);
  engine::Routine bagNum(int entry);
  engine::Routine bagEffectAnimationNum();

  static void Describe(engine::Describer<openBox>& d);

 private:
  void spin(const Obj& o, bool on);
};

}  // namespace game
