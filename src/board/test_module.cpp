/*
 * Polls two keys each frame. Either press writes the static game state first and requests the
 * scene load last, so the state is in place before loading starts.
 */
#include "board/test_module.h"

#include "core/adventure_game_data.h"
#include "core/store_keys.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TestModule);
ENGINE_REGISTER_COMPONENT(mapInitializer);

std::vector<int> TestModule::ReplayOrder(int playerCount) {
  std::vector<int> order;
  for (int p = 1; p < playerCount; ++p) order.push_back(p);
  // A count of 4 gives 1, 2, 3, 0, a count of 1 gives 0 alone, and zero or less gives an empty
  // order.
  if (playerCount > 0) order.push_back(0);
  return order;
}

void TestModule::Update() {
  engine::Input& in = engine::input();
  if (in.getKeyDown(engine::Key::K)) {
    AdventureGameData::playerOrder = ReplayOrder(AdventureGameData::playerCount);
    engine::scenes().loadScene("PartyAdventure");
  }
  if (in.getKeyDown(engine::Key::L)) {
    engine::Preferences& p = engine::prefs();
    p.setInt("partyMode", 1);
    keys::kPlayerCount.set(1, p);
    keys::kGameType.set("PartyAdventure", p);
    AdventureGameData::initialize(1);
    engine::scenes().loadScene("PartyAdventure", engine::SceneManager::Mode::Single);
  }
}

}  // namespace game
