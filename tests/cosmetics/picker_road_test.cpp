// The pickers played from scene 0 by a script through the program: the customize entry's uniform
// and hat pickers bought from behind level and gold, a type switch to the gloves closed by the
// Back key, the uniform picker on the road to a match closed by the Back key and opened again,
// and a Tanks match that starts with the committed keys.
#include "support/script_run.h"

namespace {

TEST(PickerRoad, AScriptBuysUniformsAndHatsPerSlotAndStartsAMatchWithThem) {
  // Uniform i needs level 1 + i/4 and costs 50 i; hat i needs 1 + i/2 and costs 100 i.
  const auto [code, out, err] = testing_support::RunProgramScript("picker-road",
      "frames 5\n"
      "pref get FirstLogin_Hats\n"
      "pref get FirstLogin_2\n"
      "pref get sapkalarLockStatusRedGuard19\n"
      "pref set int currentGold_ 1000\n"
      "pref set int sonLevelDegeri 2\n"
      "tap customizeButton\n"
      "wait 0.5\n"
      "tap tutorialHatsCloseButton\n"
      "wait 0.5\n"
      "tap customizeButton\n"
      "wait 0.5\n"
      "pref get customizationType\n"
      "pref get customizeInputMode\n"
      "tap bluepivotRight\n"
      "tap bluepivotRight\n"
      "tap bluepivotRight\n"
      "tap bluepivotRight\n"
      "tap BUYCURRENTFORMbluepivot\n"
      "pref get sira_bluepivot\n"
      "pref get currentGold_\n"
      "tap blueguardTab\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap blueguardRight\n"
      "tap BUYCURRENTFORMblueguard\n"
      "wait 0.5\n"
      "key Escape\n"
      "wait 0.5\n"
      "pref get sira_blueguard\n"
      "tap customizationTypebutton_Hats_1\n"
      "wait 0.5\n"
      "pref get customizationType\n"
      "tap bluepivotRight\n"
      "tap bluepivotRight\n"
      "tap BUYCURRENTFORMbluepivot\n"
      "pref get sira2_bluepivot\n"
      "pref get currentGold_\n"
      "tap blueguardTab\n"
      "tap blueguardRight\n"
      "tap BUYCURRENTFORMblueguard\n"
      "pref get sira2_blueguard\n"
      "tap _1playerStartButton\n"
      "wait 0.5\n"
      "tap customizeButton\n"
      "wait 0.5\n"
      "tap customizationTypebutton_Gloves_1\n"
      "wait 0.5\n"
      "pref get customizationType\n"
      "key Escape\n"
      "wait 0.5\n"
      "press 5\n"
      "wait 1\n"
      "tap STARTMATCH_MiniGames\n"
      "wait 0.5\n"
      "tap selectPlayer_2Button\n"
      "wait 1\n"
      "tap bluepivotRight\n"
      "key Escape\n"
      "wait 0.5\n"
      "pref get sira_bluepivot\n"
      "tap selectPlayer_2Button\n"
      "wait 1\n"
      "tap customizationTypebutton_Hats_1\n"
      "wait 0.5\n"
      "tap redguardTab\n"
      "tap redguardRight\n"
      "tap redguardRight\n"
      "tap redguardRight\n"
      "tap BUYCURRENTFORMredguard\n"
      "tap bluepivotTab\n"
      "tap bluepivotLeft\n"
      "tap bluepivotLeft\n"
      "tap _1playerStartButton\n"
      "until-scene Tanks 3\n"
      "pref get sira_bluepivot\n"
      "pref get sira2_bluepivot\n"
      "pref get sira2_blueguard\n"
      "pref get sira2_redguard\n"
      "pref get sira_blueguard\n"
      "pref get customizeUniformBoughtCount\n"
      "pref get currentGold_\n");
  EXPECT_EQ(code, 0) << out << err;
  const std::string expected[] = {
      "pref FirstLogin_Hats = 1\n", "pref FirstLogin_2 = 1\n", "pref sapkalarLockStatusRedGuard19 = 1\n",
      "pref customizationType = 0\npref customizeInputMode = 1\n",
      // Uniform 4 bought for player 1; uniform 8 needs level 3: refused, nothing paid.
      "pref sira_bluepivot = 4\npref currentGold_ = 800\npref sira_blueguard = 0\n",
      // The hat picker: hat 2 for player 1, hat 1 for player 2.
      "pref customizationType = 1\n", "pref sira2_bluepivot = 2\npref currentGold_ = 600\n",
      "pref sira2_blueguard = 1\n", "pref customizationType = 3\n",
      // The Back key dropped the locked uniform 5 browsed on the road to the match.
      "pref sira_bluepivot = 4\n",
      // In the match: the committed keys (player 1 browsed back to hat 0, player 4 bought hat 3).
      "pref sira_bluepivot = 4\npref sira2_bluepivot = 0\npref sira2_blueguard = 1\npref sira2_redguard = 3\n"
      "pref sira_blueguard = 0\npref customizeUniformBoughtCount = 4\npref currentGold_ = 200\n"};
  std::size_t at = 0;
  for (const std::string& line : expected) {
    std::size_t found = out.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\n" << out;
    if (found != std::string::npos) at = found + line.size();
  }
  EXPECT_NE(out.find("scene loaded: Tanks"), std::string::npos);
  EXPECT_EQ(err.find("error"), std::string::npos) << err;
}

}  // namespace
