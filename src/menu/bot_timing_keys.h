// The bots' wait bounds: the floats "const_Bot_RandomFactor_<value>" with the values the menu
// writes once (its version step "ver_1_9_9_5"), which the bots of every minigame read.
#pragma once

#include <array>
#include <string_view>

#include "platform/preferences.h"

namespace game {

struct BotTimingKey {
  std::string_view key;
  float value;
};

inline constexpr std::array<BotTimingKey, 7> kBotTimingKeys = {{
    {"const_Bot_RandomFactor_0_1", 0.1f},
    {"const_Bot_RandomFactor_0_05", 0.05f},
    {"const_Bot_RandomFactor_0_5", 0.5f},
    {"const_Bot_RandomFactor_0_15", 0.15f},
    {"const_Bot_RandomFactor_0_25", 0.25f},
    {"const_Bot_RandomFactor_1", 1.0f},
    {"const_Bot_RandomFactor_1_25", 1.25f},
}};

inline void WriteBotTimingKeys(engine::Preferences& p) {
  for (const BotTimingKey& k : kBotTimingKeys) p.setFloat(k.key, k.value);
}

}  // namespace game
