#include "scenes/menu_shop_kit.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "core/player_slots.h"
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
using engine::Vector2;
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

constexpr int kFlightDepth = 50;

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

engine::Transform* MenuTopBar(MenuShopKit& kit) {
  if (Transform* bar = kit.ui->Find("menuTopBar")) return bar;
  return EdgeGroup("menuTopBar", kit.ui, {0.5f, 1.0f}, {0, -kMenuTopBarDepth})->transform();
}

// ---- match settings ----

namespace {

// A price with its coin: the gold icon and the amount beside it, centred on `at`.
void PriceTag(Transform* parent, int price, Vector3 at, int fontSize) {
  const float icon = static_cast<float>(fontSize) * 1.1f;
  GameObject* coin = SpriteObject("priceIcon", parent, "goldIcon", at + Vector3{-icon * 0.9f, 0, 0}, kGoldColour);
  coin->GetComponent<engine::Sprite>()->size = {icon, icon};
  Wrapped(LabelObject("price", parent, std::to_string(price), at + Vector3{icon * 0.6f, 0, 0}, kGoldColour),
          {static_cast<float>(fontSize) * 2.6f, icon}, fontSize);
}

// What a locked choice shows over itself: a panel of its own (drawn over all that the popup holds
// before it) with a dark veil that stops the taps on what it covers, and on it the button that
// buys it. Returns the lock object; the veil's and the button's places are its own.
GameObject* LockOver(const std::string& name, Transform* parent, Vector3 at, Vector2 veil) {
  GameObject* lock = Panel(name, parent, 1.0f);
  lock->transform()->setLocalPosition(at);
  Plate(name + "Veil", lock->transform(), veil, {0.0f, 0.0f, 0.0f, 0.85f});
  return lock;
}

// The settings columns' captions, column 1 to 4.
constexpr const char* kColumnKeys[] = {"matchSettings_speed", "matchSettings_turning", "matchSettings_size",
                                       "matchSettings_reload"};

// The popups' sizes and rows (design units about the screen's centre).
constexpr Vector2 kSettingsPlate{1500, 920};
constexpr float kColumnRowY = 270, kColumnStep = 340;
// The column buttons are drawn at the column view's scale (2.75, 3 for the column shown): their
// own face is a third of what the player sees.
constexpr Vector2 kColumnFace{100, 30};
constexpr float kSliderTopY = 140, kSliderStep = 110, kSliderWidth = 600, kSliderHeight = 36;
constexpr float kBottomRowY = -370;

}  // namespace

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
  auto closeButton = [&](Transform* p, const std::string& name, const char* method, Vector3 at) {
    return ButtonText(ButtonFace(UiButton(name, p, settings, method, at), {240, 90}), "button_close");
  };
  for (const SettingsPanel& entry : panels) {
    const bool tanks = entry.game == game::SettingsGame::Tanks;
    GameObject* panel = HiddenPanel(entry.panel, kit.ui);
    PopupFrame(panel, kSettingsPlate, "matchSettings_title");
    Transform* p = panel->transform();
    // The close at the bottom; Tanks has its reset beside it.
    closeButton(p, std::string(entry.panel) + "Close", entry.close, {tanks ? 220.0f : 0.0f, kBottomRowY, 0});
    int columns = 0;
    for (const game::SettingsColumnRow& row : game::kSettingsColumns) columns += row.game == entry.game ? 1 : 0;
    std::vector<engine::Ref<GameObject>> locks;
    int column = 0;
    for (std::size_t c = 0; c < game::kSettingsColumns.size(); ++c) {
      const game::SettingsColumnRow& row = game::kSettingsColumns[c];
      if (row.game != entry.game) continue;
      ++column;
      // The column buttons in a row under the title, as wide as the column view draws them.
      const float x = kColumnStep * (static_cast<float>(column) - static_cast<float>(columns + 1) * 0.5f);
      GameObject* button = ButtonText(ButtonFace(UiButton(std::string(row.button), p, settings, entry.update,
                                                          {x, kColumnRowY, 0}, std::to_string(column)),
                                                 kColumnFace),
                                      kColumnKeys[column - 1]);
      button->GetComponent<engine::Sprite>()->color = {0.62f, 0.8f, 1.0f, 1.0f};
      button->transform()->setLocalScale({2.75f, 2.75f, 2.75f});
      Rocking(button);
      settings->buttonOf(c) = button;
      for (int player = 1; player <= 4; ++player) {
        const float y = kSliderTopY - kSliderStep * static_cast<float>(player - 1);
        const std::string rowName = game::SettingsRowName(row, player);
        GameObject* rowObj = Object(rowName, p, {0, y, 0});
        // Whose slider it is: the player's colour and number at the row's left.
        const engine::Color colour = game::PlayerColour(player - 1);
        GameObject* chip = SpriteObject(rowName + "Player", rowObj->transform(), "playerChip", {-500, 0, 0}, colour);
        chip->GetComponent<engine::Sprite>()->size = {200, 60};
        Wrapped(KeyedLabel(rowName + "PlayerText", chip->transform(), "picker_player_" + std::to_string(player), {},
                           player <= 2 ? engine::Color::white() : kButtonTextColour),
                {180, 50}, 30);
        // The slider: its groove, the fill up to the value in the player's colour and the knob.
        GameObject* bar = Object(std::string(row.bar), rowObj->transform());
        bar->AddComponent<engine::UiRect>()->sizeDelta = {kSliderWidth, kSliderHeight};
        auto* groove = bar->AddComponent<engine::Image>();
        groove->spriteName = "settingsGroove";
        groove->color = {0.15f, 0.17f, 0.25f, 1};
        GameObject* fillObj = Object(rowName + "Fill", bar->transform());
        fillObj->AddComponent<engine::UiRect>()->sizeDelta = {kSliderWidth, kSliderHeight};
        auto* fill = fillObj->AddComponent<engine::Image>();
        fill->spriteName = "settingsFill";
        fill->color = colour;
        fill->imageType = engine::Image::Type::Filled;
        GameObject* thumb = SpriteObject(rowName + "Thumb", bar->transform(), "settingsThumb");
        thumb->GetComponent<engine::Sprite>()->size = {28, 60};
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->foreground = fill;
        slider->thumb = thumb->transform();
        slider->setValue(0.5f, engine::Notify::Never);
        for (auto [name, key, x] : {std::tuple{"slowText", "matchSettings_slow", -kSliderWidth * 0.5f},
                                    {"normalText", "matchSettings_normal", 0.0f},
                                    {"fastText", "matchSettings_fast", kSliderWidth * 0.5f}})
          Rocking(Sized(KeyedLabel(name, bar->transform(), key, {x, 45, 0}), 28));
        GameObject* value = Sized(LabelObject("Label", bar->transform(), "50%", {kSliderWidth * 0.5f + 75, 0, 0}), 32);
        // The slider's change calls its column's handler with the slider object, and its "Label"
        // shows where it stands.
        engine::Ref<game::MenuMatchSettings> target(settings);
        engine::Ref<GameObject> self(bar);
        engine::Ref<engine::Label> shown(value->GetComponent<engine::Label>());
        slider->onChange.add([target, self, shown, c](float v) {
          if (shown) shown->setText(std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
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
      // The lock lies over the column's four sliders and carries its purchase.
      GameObject* lock = LockOver(std::string(entry.panel) + "Lock" + std::to_string(column), p, {0, -10, 0}, {1320, 450});
      Transform* l = lock->transform();
      Sized(KeyedLabel("lockedText", l, "matchSettings_locked", {0, 110, 0}), 56);
      PriceTag(l, game::kSettingsColumnPrice, {0, 25, 0}, 48);
      GameObject* buy = ButtonText(ButtonFace(UiButton("buyColumn", l, settings, entry.buy, {0, -85, 0}, std::to_string(column)),
                                              {300, 90}),
                                   "button_unlock");
      buy->GetComponent<engine::Sprite>()->color = kGoldColour;
      lock->SetActive(false);
      locks.push_back(lock);
    }
    switch (entry.game) {
      case game::SettingsGame::Tanks:
        settings->tankMatchSettingsPanel = panel;
        settings->tankSettings_LockObjects = locks;
        ButtonText(ButtonFace(UiButton("resetTankGameSettings", p, settings, "resetTankGameSettings", {-220, kBottomRowY, 0}),
                              {300, 90}),
                   "matchSettings_reset");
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
  // The help: what the settings and the maps are, and what they cost.
  GameObject* info = HiddenPanel("infoMatchSettingsPanel", kit.ui);
  PopupFrame(info, {1300, 760}, "matchSettingsHelp_title");
  Wrapped(KeyedLabel("infoMatchSettingsPanelMessage", info->transform(), "matchSettingsHelp_message", {0, 30, 0}),
          {1150, 480}, 38);
  closeButton(info->transform(), "infoMatchSettingsPanelClose", "infoMatchSettingsPanelClose", {0, -290, 0});
  settings->infoMatchSettingsPanel = info;
  return settings;
}

// ---- maps ----

namespace {

// The six maps' tiles: a patch of each map's own colour.
constexpr engine::Color kMapColours[game::kMapCount] = {
    {0.85f, 0.75f, 0.5f, 1}, {0.5f, 0.8f, 0.45f, 1}, {0.85f, 0.92f, 1.0f, 1},
    {0.95f, 0.55f, 0.35f, 1}, {0.6f, 0.65f, 0.95f, 1}, {0.9f, 0.85f, 0.4f, 1}};
// The map buttons are drawn at the chosen-map display's scale (3, 3.18 for the chosen one): their
// own face is a third of what the player sees.
constexpr Vector2 kMapFace{90, 60};
constexpr Vector2 kMapPlate{1300, 840};

}  // namespace

void BuildMapPanels(MenuShopKit& kit) {
  auto* settings = On<game::MenuMatchSettings>(kit.scene);
  On<game::MenuEconomy>(kit.scene);
  settings->tankMapGoldList = {0, 250, 500, 750, 1000, 1500};
  for (const game::MapGameRow& row : game::kMapGames) {
    bool tanks = row.game == game::MapGame::Tanks;
    GameObject* panel = HiddenPanel(tanks ? "tankMapSelectPanel" : "combatMapSelectPanel", kit.ui);
    PopupFrame(panel, kMapPlate, "maps_title");
    Transform* p = panel->transform();
    ButtonText(ButtonFace(UiButton(std::string(panel->name()) + "Close", p, settings,
                                   tanks ? "tankMapPanelClose" : "combatMapPanelClose", {0, -330, 0}),
                          {240, 90}),
               "button_close");
    const std::string prefix = tanks ? "tankMap" : "combatMap";
    std::vector<engine::Ref<GameObject>> buttons, locks;
    for (int m = 1; m <= game::kMapCount; ++m) {
      // Two rows of three.
      const Vector3 at{-360.0f + 360.0f * static_cast<float>((m - 1) % 3), m <= 3 ? 160.0f : -110.0f, 0};
      const std::string name = prefix + "_" + std::to_string(m);
      GameObject* b = ButtonFace(UiButton(name, p, settings, tanks ? "SelectTankMap" : "SelectCombatMap", at,
                                          std::to_string(m)),
                                 kMapFace);
      b->GetComponent<engine::Sprite>()->color = kMapColours[m - 1];
      b->transform()->setLocalScale({3, 3, 3});
      Wrapped(KeyedLabel(name + "Text", b->transform(), "gameView_map", {0, 17, 0}, kButtonTextColour), {80, 16}, 13);
      Wrapped(LabelObject(name + "Number", b->transform(), std::to_string(m), {0, -9, 0}, kButtonTextColour), {80, 24}, 22);
      Rocking(b);
      GameObject* marker = SpriteObject("selectedSprite", b->transform(), "selectedMap",
                                        game::kSelectedMapMarker + Vector3{5000, 5000, 5000}, kGoldColour);
      marker->GetComponent<engine::Sprite>()->size = {16, 16};
      buttons.push_back(b);
      if (m == 1) continue;
      // A locked map lies under its lock, whose button buys it.
      GameObject* lock = LockOver(prefix + "Lock_" + std::to_string(m), p, at, {300, 205});
      PriceTag(lock->transform(), settings->tankMapGoldList[static_cast<std::size_t>(m - 1)], {0, 45, 0}, 40);
      GameObject* buy = ButtonText(ButtonFace(UiButton(prefix + "LockBuy_" + std::to_string(m), lock->transform(), settings,
                                                       tanks ? "buyTankGameMaps" : "buyCombatGameMaps", {0, -40, 0},
                                                       std::to_string(m)),
                                              {220, 76}),
                                   "button_unlock");
      buy->GetComponent<engine::Sprite>()->color = kGoldColour;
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
  // Each a popup over the screen that opened it: its plate, title, message and buttons.
  auto popup = [&](const char* name, const char* title, Vector2 size, int depth = kGatePopupDepth) {
    GameObject* panel = HiddenPanel(name, kit.ui);
    PopupFrame(panel, size, title, depth);
    return panel;
  };
  auto message = [](GameObject* panel, const std::string& key, Vector3 at, Vector2 box = {820, 130}) {
    return Wrapped(KeyedLabel(panel->name() + "Message", panel->transform(), key, at), box, 40);
  };
  auto close = [&](GameObject* panel, const std::string& method, Vector3 at) {
    return ButtonText(ButtonFace(UiButton(method, panel->transform(), &economy, method, at), {240, 90}), "button_close");
  };
  GameObject* insuffLevel = popup("clickInsuffLevelPanel", "levelLocked_title", {1000, 660});
  message(insuffLevel, "levelLocked_message", {0, 160, 0}, {820, 80});
  // The required level, with its shadow copy behind it; the player's own level display below.
  GameObject* amount = LabelObject("LevelLevelAmounthShad", insuffLevel->transform(), "", {4, 66, 0}, engine::Color::black());
  economy.LevelLevelAmounthShad = Sized(amount, 72);
  economy.LevelLevelAmounth = Sized(LabelObject("LevelLevelAmounth", insuffLevel->transform(), "", {0, 70, 0}, kGoldColour), 72);
  close(insuffLevel, "inInsuffLevelPanelClose", {0, -230, 0});
  economy.clickInsuffLevelPanel = insuffLevel;
  GameObject* gold = popup("clickGoldPanel", "gold_title", {1000, 560});
  message(gold, "gold_message", {0, 60, 0});
  ButtonText(ButtonFace(UiButton("areYouSureWatchVideoOpen", gold->transform(), &economy, "areYouSureWatchVideoOpen",
                                 {-180, -160, 0}),
                        {300, 90}),
             "button_watchVideo");
  close(gold, "inGoldPanelClose", {180, -160, 0});
  economy.clickGoldPanel = gold;
  GameObject* insuffGold = popup("clickInsuffGoldPanel", "insuffGold_title", {1000, 560});
  message(insuffGold, "insuffGold_message", {0, 60, 0});
  close(insuffGold, "inInsuffGoldPanelClose", {0, -160, 0});
  economy.clickInsuffGoldPanel = insuffGold;
  GameObject* xp = popup("clickXpPanel", "xp_title", {1000, 600}, kPopupDepth);
  message(xp, "xp_message", {0, -50, 0});
  close(xp, "inXpPanelClose", {0, -200, 0});
  economy.clickXpPanel = xp;
  // The level detail: the level (entries 0 and 1), its bar and icon (2 and 3) and the gold the next
  // level-up pays (4), with the video that gives a quarter level.
  // Over the settings too: closing the level lock that the hard bots' button opened opens it.
  GameObject* expanded = popup("levelExpandedPanel", "level_title", {1000, 680}, kPopupDepth + 5);
  Transform* e = expanded->transform();
  economy.levelExpandedObjs.clear();
  economy.levelExpandedObjs.push_back(Sized(LabelObject("levelExpandedLevel", e, "", {0, 185, 0}), 60));
  economy.levelExpandedObjs.push_back(
      Sized(LabelObject("levelExpandedLevelShad", e, "", {4, 181, 0}, engine::Color::black()), 60));
  economy.levelExpandedObjs.push_back(Object("levelExpandedBar", e, {0, 95, 0}));  // holds a level display set
  Sized(KeyedLabel("levelExpandedNextPays", e, "level_nextPays", {0, 10, 0}), 36);
  GameObject* icon = SpriteObject("levelExpandedIcon", e, "goldIcon", {-80, -55, 0}, kGoldColour);
  icon->GetComponent<engine::Sprite>()->size = {60, 60};
  economy.levelExpandedObjs.push_back(icon);
  economy.levelExpandedObjs.push_back(Sized(LabelObject("levelExpandedGold", e, "", {40, -55, 0}, kGoldColour), 52));
  ButtonText(ButtonFace(UiButton("areYouSureWatchVideoOpen_level", e, &economy, "areYouSureWatchVideoOpen_level",
                                 {-180, -240, 0}),
                        {300, 90}),
             "button_watchVideo");
  Sized(KeyedLabel("levelVideoOffer", e, "level_videoOffer", {-180, -155, 0}), 30);
  close(expanded, "levelExpandedPanelClose", {180, -240, 0});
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

  // The experience icons fly to the parent of the first of these, the top bar's level star: it
  // stands right under the UI root, anchored to the top edge, where the flights are reckoned.
  GameObject* xpBar = Anchored(Object("levelbar_Top", kit.ui), {0.5f, 1.0f}, {kTopLevelX - 140, -kMenuTopBarDepth});
  economy->xpTextObjects = {Object("xpIcon", xpBar->transform())};

  // The flying icons draw over every screen of the menu on their way to the bars.
  GameObject* coin = DrawnOnly(SpriteObject("coinPrefab1", kit.ui, "coin", {}, kGoldColour));
  coin->GetComponent<engine::Sprite>()->color.a = 0.0f;
  coin->GetComponent<engine::Sprite>()->size = {48, 48};
  coin->GetComponent<engine::Sprite>()->depth = kFlightDepth;
  coin->SetActive(false);
  economy->coinPrefab1 = coin;
  GameObject* xpIcon = DrawnOnly(SpriteObject("xpPrefab1", kit.ui, "xpStar", {}, {0.4f, 0.8f, 1, 1}));
  xpIcon->GetComponent<engine::Sprite>()->color.a = 0.0f;
  xpIcon->GetComponent<engine::Sprite>()->size = {48, 48};
  xpIcon->GetComponent<engine::Sprite>()->depth = kFlightDepth;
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

  // The least panels: the cup shelf and its detail (filled by the cup shelf's builder), the daily
  // panel and the four video prompts, each a popup with its close and, for a prompt, its confirm.
  const char* names[] = {"cupsPanelUpdated", "cupsInformationUpdated", "dailyRewPanel", "areYouSureWatchAdsPanel",
                         "areYouSureWatchAdsPanel_daily", "areYouSureWatchAdsPanel_timed", "areYouSureWatchAdsPanel_level"};
  const char* messages[] = {"", "", "", "video_gold", "video_daily", "video_timed", "video_level"};
  for (std::size_t i = 0; i < game::kLeastPanels.size(); ++i) {
    const game::LeastPanelRow& row = game::kLeastPanels[i];
    GameObject* panel = HiddenPanel(names[i], kit.ui);
    economy->leastPanels[i] = panel;
    if (i < 2) {
      // The shelf fades as "achievementsPanelUpdated", a child of its panel that holds its close
      // button; the panel itself stays opaque. The shelf's builder lays these out.
      Transform* holder = panel->transform();
      if (row.fadeName == "achievementsPanelUpdated") {
        panel->GetComponent<engine::OpacityGroup>()->alpha = 1.0f;
        holder = Panel("achievementsPanelUpdated", holder, 0.0f)->transform();
      }
      UiButton(std::string(row.close), holder, economy, std::string(row.close));
      continue;
    }
    PopupFrame(panel, {1000, 560}, row.video.empty() ? "daily_title" : "video_title", kGatePopupDepth);
    if (*messages[i]) Wrapped(KeyedLabel(std::string(names[i]) + "Message", panel->transform(), messages[i], {0, 60, 0}), {820, 130}, 40);
    const float closeX = row.video.empty() ? 0.0f : 180.0f;
    ButtonText(ButtonFace(UiButton(std::string(row.close), panel->transform(), economy, std::string(row.close),
                                   {closeX, -160, 0}),
                          {240, 90}),
               "button_close");
    // A prompt's confirm button starts its video and closes the prompt.
    if (!row.video.empty()) {
      GameObject* confirm = ButtonText(ButtonFace(UiButton(std::string(row.video), panel->transform(), ads,
                                                           std::string(row.video), {-180, -160, 0},
                                                           std::string("rewardedVideo")),
                                                  {300, 90}),
                                       "button_watchVideo");
      confirm->GetComponent<engine::Button>()->bind(economy, std::string(row.close));
    }
  }
  // The gold bars: icons whose counter label "goldLabel" stands beside them, on a plate. The coins
  // fly to the parent of entry 1, the menu's own counter: it stands right under the UI root,
  // anchored to the top edge beside the top bar's buttons. Entry 0 stands on the cup shelf.
  economy->goldTextObjects.clear();
  Transform* shelfRoot = economy->leastPanels[0]->transform()->Find("achievementsPanelUpdated");
  for (int i = 0; i < 2; ++i) {
    GameObject* bar = Object("goldBar_" + std::to_string(i + 1), i == 0 ? shelfRoot : kit.ui, {-560, 440, 0});
    if (i == 1) Anchored(bar, {0.5f, 1.0f}, {kTopGoldX, -kMenuTopBarDepth});
    Plate("goldBarPlate", bar->transform(), {280, 80});
    GameObject* icon = SpriteObject("goldIcon", bar->transform(), "goldIcon", {-95, 0, 0}, kGoldColour);
    icon->GetComponent<engine::Sprite>()->size = {60, 60};
    Wrapped(LabelObject("goldLabel", bar->transform(), "0", {35, 0, 0}, kGoldColour), {180, 70}, 44);
    icon->AddComponent<game::GoldAnimation>();
    economy->goldTextObjects.push_back(icon);
  }
  Transform* top = MenuTopBar(kit);
  economy->dailyRewUiClickButton = ButtonText(
      ButtonFace(UiButton("DailyRewardOpenButton", top, economy, "dailyRewPanelOpen", {kTopDailyX, 0, 0}), {220, 80}),
      "menu_daily");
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
  // Set 0 is the top bar's, a button that opens the level detail; sets 1 to 4 stand in the panels
  // that speak of the level: the level detail, the experience panel, the level lock and the cup
  // shelf (whose claims pay experience). A panel the kit has not made leaves its set at the root.
  GameObject* shelf = economy->leastPanels[0].get();
  Transform* shelfRoot = shelf ? shelf->transform()->Find("achievementsPanelUpdated") : nullptr;
  struct Place {
    Transform* parent;
    Vector3 at;
  };
  auto in = [&](GameObject* panel) { return panel ? panel->transform() : kit.ui; };
  GameObject* opener = ButtonFace(UiButton("levelExpandedPanelOpen", MenuTopBar(kit), economy, "levelExpandedPanelOpen",
                                           {kTopLevelX, 0, 0}),
                                  {400, 80});
  opener->GetComponent<engine::Sprite>()->color = kPlateColour;
  const Place places[5] = {{opener->transform(), {0, 0, 0}},
                           {in(economy->levelExpandedObjs.size() > 2 ? economy->levelExpandedObjs[2].get() : nullptr), {0, 0, 0}},
                           {in(economy->clickXpPanel.get()), {0, 90, 0}},
                           {in(economy->clickInsuffLevelPanel.get()), {0, -70, 0}},
                           {shelfRoot ? shelfRoot : kit.ui, {360, 440, 0}}};
  auto set = [&](int n, engine::Ref<engine::Label>& text, engine::Ref<engine::Label>& shad,
                 engine::Ref<engine::Label>& xp, engine::Ref<engine::Label>& xpShad, engine::Ref<GameObject>& bar) {
    std::string suffix = n == 0 ? "" : std::to_string(n);
    GameObject* root = Object("levelDisplay" + suffix, places[n].parent, places[n].at);
    Transform* r = root->transform();
    // The level on a star, the experience beside it over its bar.
    GameObject* star = SpriteObject("levelStar" + suffix, r, "xpIcon", {-140, 0, 0}, kGoldColour);
    star->GetComponent<engine::Sprite>()->size = {76, 76};
    shad = Sized(LabelObject("levelTextShad" + suffix, star->transform(), "", {3, -3, 0}, engine::Color::black()), 40)
               ->GetComponent<engine::Label>();
    text = Sized(LabelObject("levelText" + suffix, star->transform(), "", {}, kButtonTextColour), 40)
               ->GetComponent<engine::Label>();
    xpShad = Sized(LabelObject("levelXpAmounthShad" + suffix, r, "", {43, 15, 0}, engine::Color::black()), 32)
                 ->GetComponent<engine::Label>();
    xp = Sized(LabelObject("levelXpAmounth" + suffix, r, "", {40, 18, 0}), 32)->GetComponent<engine::Label>();
    // The bar shows the value: a slider the player cannot drag, its fill over its groove.
    GameObject* barObj = Object("levelXpSlideObj" + suffix, r, {40, -20, 0});
    barObj->AddComponent<engine::UiRect>()->sizeDelta = {240, 18};
    auto* groove = barObj->AddComponent<engine::Image>();
    groove->spriteName = "levelBarGroove";
    groove->color = {0.15f, 0.17f, 0.25f, 1};
    GameObject* fillObj = Object("levelXpFill" + suffix, barObj->transform());
    fillObj->AddComponent<engine::UiRect>()->sizeDelta = {240, 18};
    auto* fill = fillObj->AddComponent<engine::Image>();
    fill->spriteName = "levelBarFill";
    fill->color = {0.35f, 0.8f, 1.0f, 1};
    fill->imageType = engine::Image::Type::Filled;
    auto* slider = barObj->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->foreground = fill;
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
