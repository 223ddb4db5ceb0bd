// Every button of every scene a player reaches calls a method its target has, with the argument
// that method takes: a tap on a button bound wrong only logs an error, so the control looks alive
// and does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_types.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "support/engine_fixture.h"

namespace {

// What is wrong with one binding, or "" when a tap would call its method.
std::string BindingFault(const engine::MethodBinding& b) {
  engine::Component* target = b.target.get();
  if (!target) return "'" + b.method + "' has no target";
  const engine::MethodInfo* m = target->type().findMethod(b.method);
  if (!m) return target->type().name + " has no method '" + b.method + "'";
  const std::size_t given = b.arg.index();
  const bool intForFloat = m->argIndex == 3 && given == 2;
  if (m->argIndex != given && !intForFloat)
    return target->type().name + "." + b.method + " takes argument kind " + std::to_string(m->argIndex) +
           ", the button gives kind " + std::to_string(given);
  return "";
}

std::vector<std::string> FaultsOfTheLoadedScene() {
  std::vector<std::string> faults;
  auto check = [&](const engine::GameObject& o, const std::vector<engine::MethodBinding>& list) {
    for (const engine::MethodBinding& b : list)
      if (std::string f = BindingFault(b); !f.empty()) faults.push_back("\"" + o.name() + "\": " + f);
  };
  engine::world().forEachObject([&](engine::GameObject& o) {
    for (engine::Button* b : o.GetComponents<engine::Button>()) check(o, b->onClick);
    for (engine::PressTrigger* t : o.GetComponents<engine::PressTrigger>()) {
      check(o, t->onPress);
      check(o, t->onRelease);
    }
  });
  return faults;
}

class ButtonBindings : public testing_support::EngineTest {};

TEST_F(ButtonBindings, EveryButtonOfEveryPlayedSceneCallsAMethodThatTakesWhatItGives) {
  std::vector<std::string> scenes = {"Menu", "PartyAdventure", "BallGame", "WorldCup"};
  for (int id = 1; id <= 33; ++id)
    if (std::optional<game::GameType> type = game::GameTypeFromId(id)) scenes.emplace_back(game::GameTypeName(*type));
  for (const std::string& scene : scenes) {
    eng().prefs().setString("gameType", scene);
    eng().prefs().setInt("playerCount", 2);
    ASSERT_TRUE(eng().scenes().loadNow(scene)) << scene;
    frames(2);
    for (const std::string& fault : FaultsOfTheLoadedScene()) ADD_FAILURE() << scene << ": " << fault;
  }
}

}  // namespace
