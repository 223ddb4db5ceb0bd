// The remove-ads panel of the menu and the removal of adverts bought with gold.
#include "menu/menu_controller.h"
#include "core/wallet.h"
#include "progression/menu_economy.h"

namespace game {

namespace {
constexpr int kNoAdsPrice = 35000;
}

void MenuController::removeAdsPanelIn() { openMenuPanel(removeAdsPanel, removeAdsPanelOpenFlag, 0.1f, "removeAdsPanel"); }

void MenuController::removeAdsPanelOut() {
  closeMenuPanel(removeAdsPanel, removeAdsPanelOpenFlag, 0.1f, "removeAdsPanel");
}

void MenuController::buyNoAds() {
  engine::Preferences& p = engine::prefs();
  MenuEconomy* economy = GetComponent<MenuEconomy>();
  if (Wallet::balance() >= kNoAdsPrice) {
    p.setInt("adsFree", 1);
    // Straight off the wallet, no coin flight: the gold labels follow at their next refresh.
    Wallet::spend(kNoAdsPrice);
    removeAdsPanelOut();
    if (engine::GameObject* b = removeAdsUIButton.get()) b->SetActive(false);
    if (economy) economy->ButtonBuyPlay();  // ten plays, each under the effects switch
    return;
  }
  // Not enough: the get-gold panel, unless the daily-reward view is open (the economy checks).
  if (economy)
    economy->inGoldPanelOpen();
  else
    engine::log().error("menu: no economy to open the get-gold panel");
}

}  // namespace game
