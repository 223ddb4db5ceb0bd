// Tables of the menu controller shared by its files: the panel flags by name and the flags that
// hide the timed-reward claim button.
#pragma once

#include <array>
#include <string_view>

#include "menu/menu_controller.h"

namespace game::menu {

using MC = MenuController;

// Every panel flag by its field name (the screens beside the controller ask for them by name);
// each start clears them all (then allows the daily screen's Back close).
struct PanelFlag {
  std::string_view name;
  bool MC::*flag;
};
#define MENU_PANEL_FLAG(f) PanelFlag{#f, &MC::f}
inline constexpr std::array<PanelFlag, 39> kPanelFlags = {
    MENU_PANEL_FLAG(gameSettingsOpenFlag), MENU_PANEL_FLAG(removeAdsPanelOpenFlag),
    MENU_PANEL_FLAG(inFixtureOpenFlag), MENU_PANEL_FLAG(inSelectCountryOpenFlag),
    MENU_PANEL_FLAG(newCustomizationPanelFlag), MENU_PANEL_FLAG(tournamentModePanelOpenFlag),
    MENU_PANEL_FLAG(tutorialHatsCustOpenFlag), MENU_PANEL_FLAG(adsBrambleduckFlag), MENU_PANEL_FLAG(rateUsOpenFlag),
    MENU_PANEL_FLAG(levelExpandedOpenFlag), MENU_PANEL_FLAG(championShipModeOpenFlag),
    MENU_PANEL_FLAG(championShipModeRandomGamesOpenFlag), MENU_PANEL_FLAG(championShipModeSelectableGamesOpenFlag),
    MENU_PANEL_FLAG(dailyRewardOpenFlag), MENU_PANEL_FLAG(cupsOpenFlag), MENU_PANEL_FLAG(cupsExplanationOpenFlag),
    MENU_PANEL_FLAG(selectAgeSetFlag), MENU_PANEL_FLAG(setPrivacyPolicyFlag), MENU_PANEL_FLAG(dailyRewardcanClosable),
    MENU_PANEL_FLAG(quitFlag), MENU_PANEL_FLAG(inSpecificMenuUI), MENU_PANEL_FLAG(inClickGoldOpenFlag),
    MENU_PANEL_FLAG(areYouSureWatchAds), MENU_PANEL_FLAG(areYouSureWatchAds_daily),
    MENU_PANEL_FLAG(areYouSureWatchAds_timed), MENU_PANEL_FLAG(areYouSureWatchAds_level),
    MENU_PANEL_FLAG(inClickXpOpenFlag), MENU_PANEL_FLAG(inFirstLanguageOpenFlag),
    MENU_PANEL_FLAG(inInsuffGoldOpenFlag), MENU_PANEL_FLAG(inInsuffLevelOpenFlag),
    MENU_PANEL_FLAG(playerCountPanelOpenFlag), MENU_PANEL_FLAG(tankMatchSettingsPanelOpenFlag),
    MENU_PANEL_FLAG(sumoMatchSettingsPanelOpenFlag), MENU_PANEL_FLAG(combatMatchSettingsPanelOpenFlag),
    MENU_PANEL_FLAG(infoMatchSettingsOpenFlag), MENU_PANEL_FLAG(infoAboutGameFlag),
    MENU_PANEL_FLAG(tankMapSelectOpenFlag), MENU_PANEL_FLAG(combatMapSelectOpenFlag),
    MENU_PANEL_FLAG(blueCostimizeEnable),
};
#undef MENU_PANEL_FLAG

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

}  // namespace game::menu
