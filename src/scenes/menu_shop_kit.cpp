#include "scenes/menu_shop_kit.h"

#include <functional>
#include <string>

#include "cosmetics/customization.h"
#include "progression/gold_animation.h"
#include "progression/level.h"
#include "menu/match_settings.h"
#include "minigames/arena/run_away_walls.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/particles.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/ad_manager.h"
#include "progression/menu_economy.h"
#include "scenes/builders.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

engine::TweenRotation* Rocking(GameObject* o, bool on) {
  auto* rock = o->AddComponent<engine::TweenRotation>();
  rock->from = {0, 0, -6};
  rock->to = {0, 0, 6};
  rock->duration = 0.5f;
  rock->style = engine::WidgetTween::Style::PingPong;
  rock->setEnabled(on);
  return rock;
}

namespace {

GameObject* HiddenPanel(const std::string& name, Transform* parent) {
  GameObject* p = Panel(name, parent, 0.0f);
  p->SetActive(false);
  return p;
}

template <class C>
C* On(GameObject* host) {
  if (C* c = host->GetComponent<C>()) return c;
  return host->AddComponent<C>();
}

}  // namespace

MenuShopKit OpenMenuShopKit(GameObject* scene, Transform* ui, engine::Component* menuController) {
  MenuShopKit kit;
  kit.scene = scene ? scene : Object("Scene");
  if (!ui) {
    GameObject* root = engine::Find("2D UI");
    if (!root) {
      root = Object("2D UI");
      DesignUiRoot(root);
    }
    ui = root->transform();
  }
  kit.ui = ui;
  kit.menuController = menuController;
  return kit;
}

// ---- match settings ----

game::MenuMatchSettings* BuildMatchSettings(MenuShopKit& kit) {
  auto* settings = On<game::MenuMatchSettings>(kit.scene);
  On<game::MenuEconomy>(kit.scene);
  struct SettingsPanel {
    game::SettingsGame game;
    const char* panel;
    const char* update;
    const char* buy;
    const char* close;
  };
  const SettingsPanel panels[] = {
      {game::SettingsGame::Tanks, "tankMatchSettingsPanel", "UpdateTankMatchSettings", "buyTankGameSettings",
       "TankMatchSettingsPanelClose"},
      {game::SettingsGame::Combat, "combatMatchSettingsPanel", "UpdateCombatMatchSettings", "buyCombatGameSettings",
       "CombatMatchSettingsPanelClose"},
      {game::SettingsGame::Sumos, "sumoMatchSettingsPanel", "UpdateSumoMatchSettings", "buySumoGameSettings",
       "SumoMatchSettingsPanelClose"},
  };
  for (const SettingsPanel& entry : panels) {
    GameObject* panel = HiddenPanel(entry.panel, kit.ui);
    Transform* p = panel->transform();
    UiButton(std::string(entry.panel) + "Close", p, settings, entry.close, {700, 400, 0});
    std::vector<engine::Ref<GameObject>> locks;
    int column = 0;
    for (std::size_t c = 0; c < game::kSettingsColumns.size(); ++c) {
      const game::SettingsColumnRow& row = game::kSettingsColumns[c];
      if (row.game != entry.game) continue;
      ++column;
      GameObject* button = UiButton(std::string(row.button), p, settings, entry.update,
                                    {-450.0f + 300.0f * static_cast<float>(column - 1), 300, 0},
                                    std::to_string(column));
      Rocking(button);
      settings->buttonOf(c) = button;
      for (int player = 1; player <= 4; ++player) {
        float y = 150.0f - 100.0f * static_cast<float>(player - 1);
        GameObject* rowObj = Object(game::SettingsRowName(row, player), p, {0, y, 0});
        GameObject* bar = Object(std::string(row.bar), rowObj->transform());
        bar->AddComponent<engine::UiRect>()->sizeDelta = {500, 40};
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->setValue(0.5f, engine::Notify::Never);
        for (auto [name, x] : {std::pair{"slowText", -300.0f}, {"normalText", 0.0f}, {"fastText", 300.0f}}) {
          GameObject* label = LabelObject(name, bar->transform(), name == std::string("slowText") ? "Slow"
                                                                 : name == std::string("normalText") ? "Normal"
                                                                                                     : "Fast",
                                          {x, 40, 0});
          Rocking(label);
        }
        LabelObject("Label", bar->transform(), "50%", {320, 0, 0});
        // The slider's change calls its column's handler with the slider object.
        engine::Ref<game::MenuMatchSettings> target(settings);
        engine::Ref<GameObject> self(bar);
        std::string handler(row.handler);
        slider->onChange.add([target, self, c](float v) {
          if (!target) return;
          static constexpr void (game::MenuMatchSettings::*kHandlers[])(GameObject*, float) = {
              &game::MenuMatchSettings::setSaveTankSpeed,     &game::MenuMatchSettings::setSaveTankRotate,
              &game::MenuMatchSettings::setSaveTankSize,      &game::MenuMatchSettings::setSaveTankReloadTime,
              &game::MenuMatchSettings::setSaveCombatSpeed,   &game::MenuMatchSettings::setSaveCombatRotate,
              &game::MenuMatchSettings::setSaveCombatSize,    &game::MenuMatchSettings::setSaveCombatReloadTime,
              &game::MenuMatchSettings::setSaveSumoSpeed,     &game::MenuMatchSettings::setSaveSumoRotate,
              &game::MenuMatchSettings::setSaveSumoSize};
          std::invoke(kHandlers[c], target.get(), self.get(), v);
        });
        settings->rowsOf(c)[static_cast<std::size_t>(player - 1)] = rowObj;
      }
      // The lock covers the column and carries its purchase.
      GameObject* lock = Object(std::string(entry.panel) + "Lock" + std::to_string(column), p, {0, 0, -1});
      UiButton("buyColumn", lock->transform(), settings, entry.buy, {}, std::to_string(column));
      LabelObject("price", lock->transform(), std::to_string(game::kSettingsColumnPrice), {0, -60, 0});
      lock->SetActive(false);
      locks.push_back(lock);
    }
    switch (entry.game) {
      case game::SettingsGame::Tanks:
        settings->tankMatchSettingsPanel = panel;
        settings->tankSettings_LockObjects = locks;
        UiButton("resetTankGameSettings", p, settings, "resetTankGameSettings", {-700, 400, 0});
        break;
      case game::SettingsGame::Combat:
        settings->combatMatchSettingsPanel = panel;
        settings->combatSettings_LockObjects = locks;
        break;
      case game::SettingsGame::Sumos:
        settings->sumoMatchSettingsPanel = panel;
        settings->sumoSettings_LockObjects = locks;
        break;
    }
  }
  GameObject* info = HiddenPanel("infoMatchSettingsPanel", kit.ui);
  UiButton("infoMatchSettingsPanelClose", info->transform(), settings, "infoMatchSettingsPanelClose", {700, 400, 0});
  settings->infoMatchSettingsPanel = info;
  return settings;
}

// ---- maps ----

void BuildMapPanels(MenuShopKit& kit) {
  auto* settings = On<game::MenuMatchSettings>(kit.scene);
  On<game::MenuEconomy>(kit.scene);
  settings->tankMapGoldList = {0, 250, 500, 750, 1000, 1500};
  for (const game::MapGameRow& row : game::kMapGames) {
    bool tanks = row.game == game::MapGame::Tanks;
    GameObject* panel = HiddenPanel(tanks ? "tankMapSelectPanel" : "combatMapSelectPanel", kit.ui);
    Transform* p = panel->transform();
    UiButton(std::string(panel->name()) + "Close", p, settings, tanks ? "tankMapPanelClose" : "combatMapPanelClose",
             {700, 400, 0});
    std::vector<engine::Ref<GameObject>> buttons, locks;
    for (int m = 1; m <= game::kMapCount; ++m) {
      Vector3 at{-500.0f + 200.0f * static_cast<float>(m - 1), 0, 0};
      GameObject* b = UiButton(std::string(tanks ? "tankMap_" : "combatMap_") + std::to_string(m), p, settings,
                               tanks ? "SelectTankMap" : "SelectCombatMap", at, std::to_string(m));
      b->transform()->setLocalScale({3, 3, 3});
      Rocking(b);
      SpriteObject("selectedSprite", b->transform(), "selectedMap", game::kSelectedMapMarker + Vector3{5000, 5000, 5000});
      buttons.push_back(b);
      if (m == 1) continue;
      GameObject* lock = UiButton(std::string(tanks ? "tankMapLock_" : "combatMapLock_") + std::to_string(m), p, settings,
                                  tanks ? "buyTankGameMaps" : "buyCombatGameMaps", at + Vector3{0, 0, -1},
                                  std::to_string(m));
      LabelObject("price", lock->transform(), std::to_string(settings->tankMapGoldList[static_cast<std::size_t>(m - 1)]),
                  {0, -60, 0});
      locks.push_back(lock);
    }
    if (tanks) {
      settings->tankMapSelectPanel = panel;
      settings->tankMapButtons = buttons;
      settings->tankMapLockButtons = locks;
    } else {
      settings->combatMapSelectPanel = panel;
      settings->combatMapButtons = buttons;
      settings->combatMapLockButtons = locks;
    }
  }
}

// ---- economy ----

// The level gate's panels: insufficient level (with its caption and shadow), get gold, insufficient
// gold, experience and the level detail, each hidden with its close button.
void BuildGatePanels(MenuShopKit& kit, game::MenuEconomy& economy) {
  GameObject* insuffLevel = HiddenPanel("clickInsuffLevelPanel", kit.ui);
  GameObject* amount = LabelObject("LevelLevelAmounthShad", insuffLevel->transform(), "", {3, -3, 0}, engine::Color::black());
  economy.LevelLevelAmounthShad = amount;
  economy.LevelLevelAmounth = LabelObject("LevelLevelAmounth", insuffLevel->transform(), "", {0, 0, 0});
  UiButton("inInsuffLevelPanelClose", insuffLevel->transform(), &economy, "inInsuffLevelPanelClose", {400, 250, 0});
  economy.clickInsuffLevelPanel = insuffLevel;
  GameObject* gold = HiddenPanel("clickGoldPanel", kit.ui);
  UiButton("inGoldPanelClose", gold->transform(), &economy, "inGoldPanelClose", {400, 250, 0});
  UiButton("areYouSureWatchVideoOpen", gold->transform(), &economy, "areYouSureWatchVideoOpen", {0, -150, 0});
  economy.clickGoldPanel = gold;
  GameObject* insuffGold = HiddenPanel("clickInsuffGoldPanel", kit.ui);
  UiButton("inInsuffGoldPanelClose", insuffGold->transform(), &economy, "inInsuffGoldPanelClose", {400, 250, 0});
  economy.clickInsuffGoldPanel = insuffGold;
  GameObject* xp = HiddenPanel("clickXpPanel", kit.ui);
  UiButton("inXpPanelClose", xp->transform(), &economy, "inXpPanelClose", {400, 250, 0});
  economy.clickXpPanel = xp;
  GameObject* expanded = HiddenPanel("levelExpandedPanel", kit.ui);
  economy.levelExpandedObjs.clear();
  for (const char* name : {"levelExpandedLevel", "levelExpandedLevelShad", "levelExpandedBar", "levelExpandedIcon",
                           "levelExpandedGold"})
    economy.levelExpandedObjs.push_back(LabelObject(name, expanded->transform(), ""));
  UiButton("levelExpandedPanelClose", expanded->transform(), &economy, "levelExpandedPanelClose", {400, 250, 0});
  UiButton("areYouSureWatchVideoOpen_level", expanded->transform(), &economy, "areYouSureWatchVideoOpen_level",
           {0, -250, 0});
  economy.levelExpandedPanel = expanded;
  // A price check on any screen over the menu (a picker, the tournament's tiers) opens these.
  for (GameObject* popup : {insuffLevel, gold, insuffGold, xp, expanded})
    popup->GetComponent<engine::OpacityGroup>()->depth = kMenuPopupDepth;
}

game::MenuEconomy* BuildEconomy(MenuShopKit& kit) {
  auto* economy = On<game::MenuEconomy>(kit.scene);
  // The prompts' confirm buttons start the videos of the rewarded-video wrapper beside the economy.
  auto* ads = On<game::AdManager_RewardedVideo>(kit.scene);
  if (!kit.scene->GetComponent<engine::AudioSource>()) kit.scene->AddComponent<engine::AudioSource>()->playOnAwake = false;
  GameObject* sound = Object("menuBuySound", kit.scene->transform());
  auto* s = sound->AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  economy->s = s;
  economy->bigWinGoldSound = {"bigWinGold", 1.5f};
  economy->buttonBuySound = {"buttonBuy", 0.4f};
  economy->Coin_spending = {"coinSpending", 0.6f};
  economy->levelBonusSound = {"levelBonus", 0.8f};
  economy->levelUpSound = {"levelUp", 1.2f};
  economy->popBurstSound = {"popBurst", 0.3f};
  economy->newCupOpens = {"newCupOpens", 1.0f};

  // The gold bar: icons whose counter label "goldLabel" stands beside them; coins fly to entry 1's bar.
  economy->goldTextObjects.clear();
  for (int i = 0; i < 2; ++i) {
    GameObject* bar = Object("goldBar_" + std::to_string(i + 1), kit.ui, {-700.0f + 600.0f * static_cast<float>(i), 480, 0});
    GameObject* icon = SpriteObject("goldIcon", bar->transform(), "goldIcon", {-80, 0, 0});
    LabelObject("goldLabel", bar->transform(), "0", {40, 0, 0});
    icon->AddComponent<game::GoldAnimation>();
    economy->goldTextObjects.push_back(icon);
  }
  GameObject* xpBar = Object("levelbar_Top", kit.ui, {500, 480, 0});
  economy->xpTextObjects = {SpriteObject("xpIcon", xpBar->transform(), "xpIcon", {-80, 0, 0})};

  GameObject* coin = SpriteObject("coinPrefab1", kit.ui, "coin");
  coin->GetComponent<engine::Sprite>()->color.a = 0.0f;
  coin->SetActive(false);
  economy->coinPrefab1 = coin;
  GameObject* xpIcon = SpriteObject("xpPrefab1", kit.ui, "xpStar");
  xpIcon->GetComponent<engine::Sprite>()->color.a = 0.0f;
  xpIcon->SetActive(false);
  economy->xpPrefab1 = xpIcon;
  // One burst of confetti; each copy a grant makes removes itself when the burst is over.
  GameObject* confetti = Object("Particle_Confetti_DailyRewClaimed", nullptr, {0, 4, 0});
  confetti->SetActive(false);
  auto* burst = confetti->AddComponent<engine::ParticleSystem>();
  burst->loop = false;
  burst->duration = 2.0f;
  burst->startLifetime = 1.5f;
  burst->burst = 60;
  burst->setEmissionRate(0.0f);
  confetti->AddComponent<game::DestroyParticles>();
  economy->Particle_Confetti_DailyRewClaimed = confetti;

  BuildGatePanels(kit, *economy);

  // The least panels.
  const char* names[] = {"cupsPanelUpdated", "cupsInformationUpdated", "dailyRewPanel", "areYouSureWatchAdsPanel",
                         "areYouSureWatchAdsPanel_daily", "areYouSureWatchAdsPanel_timed", "areYouSureWatchAdsPanel_level"};
  for (std::size_t i = 0; i < game::kLeastPanels.size(); ++i) {
    const game::LeastPanelRow& row = game::kLeastPanels[i];
    GameObject* panel = HiddenPanel(names[i], kit.ui);
    // The shelf fades as "achievementsPanelUpdated", a child of its panel.
    if (row.fadeName == "achievementsPanelUpdated") Panel("achievementsPanelUpdated", panel->transform(), 0.0f);
    UiButton(std::string(row.close), panel->transform(), economy, std::string(row.close), {400, 250, 0});
    // A prompt's confirm button starts its video and closes the prompt.
    if (!row.video.empty()) {
      GameObject* confirm =
          UiButton(std::string(row.video), panel->transform(), ads, std::string(row.video), {-200, -100, 0},
                   std::string("rewardedVideo"));
      confirm->GetComponent<engine::Button>()->bind(economy, std::string(row.close));
    }
    economy->leastPanels[i] = panel;
  }
  economy->dailyRewUiClickButton = UiButton("DailyRewardOpenButton", kit.ui, economy, "dailyRewPanelOpen", {-860, 200, 0});
  // The daily panel's canvas and the shade behind it (the menu's multiplayer prompt shares it).
  economy->dailyRewPanelCanvas = HiddenPanel("dailyRewPanelCanvas", kit.ui);
  GameObject* shade = SpriteObject("fakeShadDailyNMulti", kit.ui, "shade", {}, {0, 0, 0, 0});
  shade->SetActive(false);
  economy->fakeShadDailyNMulti = shade;
  return economy;
}

GameObject* GoldCounter(MenuShopKit& kit, Transform* screen, Vector3 at) {
  GameObject* bar = Object("screenGoldBar", screen, at);
  GameObject* icon = SpriteObject("goldIcon", bar->transform(), "goldIcon", {-90, 0, 0}, {1.0f, 0.8f, 0.15f, 1.0f});
  icon->GetComponent<engine::Sprite>()->size = {64, 64};
  GameObject* label = LabelObject("goldLabel", bar->transform(), "0", {40, 0, 0}, {1.0f, 0.88f, 0.3f, 1.0f});
  Outlined(Wrapped(label, {200, 64}, 48));
  icon->AddComponent<game::GoldAnimation>();
  On<game::MenuEconomy>(kit.scene)->goldTextObjects.push_back(icon);
  return label;
}

// ---- level displays ----

game::Level* BuildLevelDisplays(MenuShopKit& kit) {
  auto* level = On<game::Level>(kit.scene);
  auto* economy = On<game::MenuEconomy>(kit.scene);
  level->menuController = economy;
  economy->levelSystem = level;
  auto set = [&](int n, engine::Ref<engine::Label>& text, engine::Ref<engine::Label>& shad,
                 engine::Ref<engine::Label>& xp, engine::Ref<engine::Label>& xpShad, engine::Ref<GameObject>& bar) {
    std::string suffix = n == 0 ? "" : std::to_string(n);
    GameObject* root = Object("levelDisplay" + suffix, kit.ui, {500, 480.0f - 120.0f * static_cast<float>(n), 0});
    Transform* r = root->transform();
    shad = LabelObject("levelTextShad" + suffix, r, "", {3, -3, 0}, engine::Color::black())->GetComponent<engine::Label>();
    text = LabelObject("levelText" + suffix, r, "")->GetComponent<engine::Label>();
    xpShad = LabelObject("levelXpAmounthShad" + suffix, r, "", {203, -3, 0}, engine::Color::black())->GetComponent<engine::Label>();
    xp = LabelObject("levelXpAmounth" + suffix, r, "", {200, 0, 0})->GetComponent<engine::Label>();
    GameObject* barObj = Object("levelXpSlideObj" + suffix, r, {100, -40, 0});
    barObj->AddComponent<engine::UiRect>()->sizeDelta = {300, 20};
    // The bar shows the value: a slider the player cannot drag.
    barObj->AddComponent<engine::Slider>()->interactable = false;
    bar = barObj;
  };
  set(0, level->levelText, level->levelTextShad, level->levelXpAmounth, level->levelXpAmounthShad, level->levelXpSlideObj);
  for (int n = 1; n <= 4; ++n) {
    std::size_t i = static_cast<std::size_t>(n - 1);
    set(n, level->levelTexts[i], level->levelTextShads[i], level->levelXpAmounths[i], level->levelXpAmounthShads[i],
        level->levelXpSlideObjs[i]);
  }
  return level;
}

// The pickers are built in customization_kit.cpp.

void BuildMenuShop(MenuShopKit& kit) {
  BuildEconomy(kit);
  BuildLevelDisplays(kit);
  BuildMatchSettings(kit);
  BuildMapPanels(kit);
  BuildPickers(kit);
  BuildModePanels(kit);
}

}  // namespace scenes
