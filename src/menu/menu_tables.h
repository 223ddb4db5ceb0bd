// Tables of the menu controller shared by its files: the panel flags, the match-setting slider
// rows and the flags that hide the timed-reward claim button.
#pragma once

#include <array>
#include <string_view>

#include "menu/menu_controller.h"

namespace game::menu {

using MC = MenuController;

// Every panel flag; each start clears them all (then allows the daily screen's Back close).
inline constexpr std::array<bool MC::*, 39> kPanelFlags = {
    &MC::gameSettingsOpenFlag, &MC::removeAdsPanelOpenFlag, &MC::inFixtureOpenFlag, &MC::inSelectCountryOpenFlag,
    &MC::newCustomizationPanelFlag, &MC::tournamentModePanelOpenFlag, &MC::tutorialHatsCustOpenFlag,
    &MC::adsBrambleduckFlag, &MC::rateUsOpenFlag, &MC::levelExpandedOpenFlag, &MC::championShipModeOpenFlag,
    &MC::championShipModeRandomGamesOpenFlag, &MC::championShipModeSelectableGamesOpenFlag,
    &MC::dailyRewardOpenFlag, &MC::cupsOpenFlag, &MC::cupsExplanationOpenFlag, &MC::selectAgeSetFlag,
    &MC::setPrivacyPolicyFlag, &MC::dailyRewardcanClosable, &MC::quitFlag, &MC::inSpecificMenuUI,
    &MC::inClickGoldOpenFlag, &MC::areYouSureWatchAds, &MC::areYouSureWatchAds_daily,
    &MC::areYouSureWatchAds_timed, &MC::areYouSureWatchAds_level, &MC::inClickXpOpenFlag,
    &MC::inFirstLanguageOpenFlag, &MC::inInsuffGoldOpenFlag, &MC::inInsuffLevelOpenFlag,
    &MC::playerCountPanelOpenFlag, &MC::tankMatchSettingsPanelOpenFlag, &MC::sumoMatchSettingsPanelOpenFlag,
    &MC::combatMatchSettingsPanelOpenFlag, &MC::infoMatchSettingsOpenFlag, &MC::infoAboutGameFlag,
    &MC::tankMapSelectOpenFlag, &MC::combatMapSelectOpenFlag, &MC::blueCostimizeEnable};

// The flags under which the timed-reward claim button hides.
inline constexpr std::array<bool MC::*, 26> kTimedRewardHiders = {
    &MC::gameSettingsOpenFlag, &MC::cupsExplanationOpenFlag, &MC::cupsOpenFlag, &MC::removeAdsPanelOpenFlag,
    &MC::inFixtureOpenFlag, &MC::inSelectCountryOpenFlag, &MC::newCustomizationPanelFlag,
    &MC::tournamentModePanelOpenFlag, &MC::tutorialHatsCustOpenFlag, &MC::adsBrambleduckFlag, &MC::rateUsOpenFlag,
    &MC::dailyRewardOpenFlag, &MC::selectAgeSetFlag, &MC::inInsuffGoldOpenFlag, &MC::inClickGoldOpenFlag,
    &MC::areYouSureWatchAds, &MC::areYouSureWatchAds_daily, &MC::areYouSureWatchAds_level,
    &MC::areYouSureWatchAds_timed, &MC::championShipModeOpenFlag, &MC::inClickXpOpenFlag,
    &MC::inFirstLanguageOpenFlag, &MC::playerCountPanelOpenFlag, &MC::inSpecificMenuUI,
    &MC::championShipModeRandomGamesOpenFlag, &MC::championShipModeSelectableGamesOpenFlag};

// One row of match-setting sliders: objects "<prefix><player><suffix>" with the bar child `bar`.
struct SliderRow {
  std::array<MC::ObjectRef, 4> MC::*sliders;
  std::string_view prefix, suffix, bar;
};
inline constexpr std::array<SliderRow, 11> kSliderRows = {{
    {&MC::setTankSpeed, "setTank", "Speed", "tankSpeedBar"},
    {&MC::setTankRotate, "setTank", "Rotate", "tankRotateBar"},
    {&MC::setTankSize, "setTank", "Size", "tankSizeBar"},
    {&MC::setTankReloadTime, "setTank", "ReloadTime", "tankReloadTimeBar"},
    {&MC::setSumoSpeed, "setSumo", "Speed", "sumoSpeedBar"},
    {&MC::setSumoRotate, "setSumo", "Rotate", "sumoRotateBar"},
    {&MC::setSumoSize, "setSumo", "Size", "sumoSizeBar"},
    {&MC::setCombatSpeed, "setCombat", "Speed", "combatSpeedBar"},
    {&MC::setCombatRotate, "setCombat", "Rotate", "combatRotateBar"},
    {&MC::setCombatSize, "setCombat", "Size", "combatSizeBar"},
    {&MC::setCombatReloadTime, "setCombat", "ReloadTime", "combatReloadTimeBar"},
}};

}  // namespace game::menu
