#include "scenes/daily_rewards_kit.h"

#include <string>

#include "platform/button.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/daily_rewards.h"
#include "progression/menu_economy.h"
#include "progression/timed_rewards.h"
#include "scenes/builders.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;

engine::Ref<engine::Label> LabelOf(GameObject* o) { return o ? o->GetComponent<engine::Label>() : nullptr; }

GameObject* ImageObject(const std::string& name, engine::Transform* parent, const std::string& sprite,
                        engine::Vector3 at, engine::Vector2 size) {
  GameObject* o = Object(name, parent, at);
  o->AddComponent<engine::UiRect>()->sizeDelta = size;
  o->AddComponent<engine::Image>()->spriteName = sprite;
  return o;
}

// A blocker stretched over the whole screen, whatever the window's aspect.
GameObject* ScreenBlocker(const std::string& name, engine::Transform* parent) {
  GameObject* o = ImageObject(name, parent, "blocker", {}, {0, 0});
  auto* r = o->GetComponent<engine::UiRect>();
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  return o;
}

constexpr engine::Color kClaimColour{0.55f, 0.9f, 0.45f, 1};

// A button's word set by the screen's code (in its language): dark on its face, fitted to it.
engine::Ref<engine::Label> ButtonLabel(const std::string& name, GameObject* button, const std::string& text) {
  const engine::Vector2 face = button->GetComponent<engine::Sprite>()->drawSize();
  return LabelOf(Wrapped(LabelObject(name, button->transform(), text, {}, kButtonTextColour), {face.x * 0.9f, face.y * 0.8f},
                         static_cast<int>(face.y * 0.45f)));
}

}  // namespace

game::DailyRewards* BuildDailyRewards(MenuShopKit& kit) {
  auto* economy = kit.scene->GetComponent<game::MenuEconomy>();
  // The calendar is kept across scene loads: in a menu reached again the one built here destroys
  // itself, and the menu's daily button opens the one kept.
  const auto kept = engine::world().findObjectsOfType<game::DailyRewardsInterface>();
  GameObject* host = Object("DailyRewards");
  auto* calendar = host->AddComponent<game::DailyRewards>();
  // The calendar opens at the start of the game and stays open after a claim.
  calendar->keepOpen = true;
  for (int gold : kDailyGold) calendar->rewards.push_back({"gold", gold, "dailyGold"});

  // The tile template, hidden: a background, the day, the amount and the reward's picture.
  GameObject* tile = ImageObject("dailyRewardPrefab", host->transform(), "dailyTile", {}, {180, 220});
  tile->GetComponent<engine::Image>()->color = {0.22f, 0.27f, 0.4f, 1};  // unclaimed: dark under the white texts
  auto* t = tile->AddComponent<game::DailyRewardUI>();
  t->imageRewardBackground = tile->GetComponent<engine::Image>();
  t->colorClaim = {0.55f, 0.85f, 0.3f, 1};
  t->textDay = LabelOf(LabelObject("textDay", tile->transform(), "", {0, 80, 0}));
  t->textReward = LabelOf(LabelObject("textReward", tile->transform(), "", {0, -80, 0}));
  t->imageReward = ImageObject("imageReward", tile->transform(), "dailyGold", {}, {100, 100})->GetComponent<engine::Image>();
  tile->SetActive(false);

  auto* screen = host->AddComponent<game::DailyRewardsInterface>();
  screen->dailyRewardPrefab = tile;
  GameObject* canvas = Object("dailyRewardsCanvas", host->transform());
  DesignUiRoot(canvas);
  screen->canvas = canvas;
  engine::Transform* c = canvas->transform();
  // Over the menu: a shade that stops its taps, the calendar's plate, its title.
  screen->uiRootBlocker = ScreenBlocker("uiRootBlocker", c);
  screen->uiRootBlocker->GetComponent<engine::Image>()->color = kShadeColour;
  Plate("dailyRewardsPlate", c, {1200, 1000}, kOpaquePlateColour);
  screen->dailyRewText = LabelOf(Sized(LabelObject("dailyRewText", c, "DAILY REWARDS", {0, 430, 0}), 56));
  // The days in a grid of four to a row, in a view that scrolls down when they outgrow it.
  GameObject* view = Object("dailyRewardsScroll", c, {0, 60, 0});
  view->AddComponent<engine::UiRect>()->sizeDelta = {900, 520};
  auto* scroll = view->AddComponent<engine::ScrollView>();
  GameObject* group = Object("dailyRewardsGroup", view->transform());
  auto* groupRect = group->AddComponent<engine::UiRect>();
  groupRect->anchorMin = groupRect->anchorMax = groupRect->pivot = {0.5f, 1.0f};
  auto* grid = group->AddComponent<engine::GridLayout>();
  grid->constraintCount = 4;
  grid->cellSize = {200, 240};
  grid->spacing = {20, 20};
  scroll->content = groupRect;
  screen->scrollRect = scroll;
  screen->dailyRewardsGroup = group;
  // The countdown line between the days and the claim (or close) button.
  screen->textTimeDue = LabelOf(Wrapped(LabelObject("textTimeDue", c, "", {0, -290, 0}), {1100, 70}, 36));
  screen->buttonClaim = ButtonFace(UiButton("daily_buttonClaim", c, screen, "claimClicked", {0, -410, 0}), {300, 90});
  screen->buttonClaim->GetComponent<engine::Sprite>()->color = kClaimColour;
  screen->claimButtonText = ButtonLabel("claimButtonText", screen->buttonClaim.get(), "CLAIM");
  screen->buttonClose = ButtonFace(UiButton("daily_buttonClose", c, screen, "closeClicked", {0, -410, 0}), {300, 90});
  screen->closeText = ButtonLabel("closeText", screen->buttonClose.get(), "CLOSE");
  // The window's close, in its top right corner at any shape of the window.
  screen->buttonCloseWindow = Anchored(ButtonText(ButtonFace(UiButton("buttonCloseWindow", c, screen, "closeClicked"), {200, 80}),
                                                  "button_close"),
                                       {1, 1}, {-120, -70}, {200, 80});

  // The reward panel: a popup over the calendar with its shade and plate.
  GameObject* panel = Panel("panelReward", c, 1.0f);
  screen->panelReward = panel;
  PopupFrame(panel, {900, 660}, "");
  screen->congratsText = LabelOf(Sized(LabelObject("congratsText", panel->transform(), "CONGRATULATIONS", {0, 250, 0}), 52));
  screen->imageReward = ImageObject("imageRewardPanel", panel->transform(), "dailyGold", {0, 70, 0}, {200, 200})
                            ->GetComponent<engine::Image>();
  screen->textReward = LabelOf(Wrapped(LabelObject("textRewardPanel", panel->transform(), "", {0, -90, 0}), {820, 70}, 44));
  screen->buttonCloseReward =
      ButtonFace(UiButton("daily_buttonCloseReward", panel->transform(), screen, "closeRewardClicked", {-170, -230, 0}), {280, 90});
  screen->closeText2 = ButtonLabel("closeText2", screen->buttonCloseReward.get(), "CLOSE");
  // The video button opens the daily-bonus prompt of the menu shown then; its label is the
  // screen's video text.
  GameObject* video = ButtonFace(
      UiButton("areYouSureWatchVideoOpen_daily", panel->transform(), screen, "videoClicked", {170, -230, 0}), {280, 90});
  video->GetComponent<engine::Sprite>()->color = kClaimColour;
  screen->reklamIzle_2x_DailyRew = ButtonLabel("reklamIzle_2x_DailyRew", video, "x2 VIDEO");
  panel->SetActive(false);

  GameObject* debug = Object("panelDebug", c);
  screen->panelDebug = debug;
  screen->buttonAdvanceDay = UiButton("buttonAdvanceDay", debug->transform(), screen, "advanceDayClicked", {-800, -450, 0});
  screen->buttonAdvanceHour = UiButton("buttonAdvanceHour", debug->transform(), screen, "advanceHourClicked", {-600, -450, 0});
  screen->buttonReset = UiButton("buttonReset", debug->transform(), screen, "resetClicked", {-400, -450, 0});

  // The menu's daily button opens the calendar again once it is closed.
  if (GameObject* open = economy ? economy->dailyRewUiClickButton.get() : nullptr)
    if (auto* button = open->GetComponent<engine::Button>()) {
      button->onClick.clear();
      button->bind(kept.empty() ? screen : kept.front(), "openDaily");
    }
  return calendar;
}

game::TimedRewards* BuildTimedRewards(MenuShopKit& kit) {
  // The menu's own "TimedRewards_Landscape" with its claim button when it has them.
  GameObject* host = nullptr;
  for (Transform* t : kit.ui->children())
    if (t->gameObject()->name() == "TimedRewards_Landscape") host = t->gameObject();
  if (!host) {
    host = Object("TimedRewards_Landscape", kit.ui);
    host->AddComponent<engine::OpacityGroup>()->alpha = 1.0f;
  }
  auto* economy = kit.scene->GetComponent<game::MenuEconomy>();
  auto* countdown = host->AddComponent<game::TimedRewards>();
  // It lives in the menu's widget tree, made afresh with every menu (the stored start moment
  // carries the countdown over), so it is no singleton kept across loads.
  countdown->isSingleton = false;
  countdown->maxTime = 3600.0f;
  countdown->rewards.push_back({"gold", 25, "timedGold"});
  auto* screen = host->AddComponent<game::TimedRewardsInterface>();
  GameObject* canvas = Object("timedRewardsCanvas", host->transform());
  DesignUiRoot(canvas);
  screen->canvas = canvas;
  engine::Transform* c = canvas->transform();
  screen->uiRootBlocker = ScreenBlocker("timedUiRootBlocker", c);
  screen->uiRootBlocker->GetComponent<engine::Image>()->color = kShadeColour;
  screen->uiRootBlocker->SetActive(false);
  Transform* menuClaim = host->transform()->Find("timedRewardsUIClaimButton");
  if (menuClaim) {
    // The menu's claim button claims (after its click sound).
    if (auto* b = menuClaim->gameObject()->GetComponent<engine::Button>()) b->bind(screen, "claimClicked");
    screen->buttonClaim = menuClaim->gameObject();
  } else {
    screen->buttonClaim = UiButton("timedButtonClaim", c, screen, "claimClicked", {800, 350, 0});
  }
  // The countdown on its plate above the claim button, in the bottom right corner.
  GameObject* info = Anchored(LabelObject("timedTextInfo", c, "", {}, kGoldColour), {1, 0}, {-150, 165}, {260, 60});
  Wrapped(info, {250, 56}, 38);
  Plate("timedTextInfoPlate", info->transform(), {260, 60})->GetComponent<engine::Sprite>()->depth = -1;
  screen->textInfo = LabelOf(info);
  // The reward panel: a popup over the menu with its shade and plate.
  GameObject* panel = Panel("timedPanelReward", c, 1.0f);
  screen->panelReward = panel;
  PopupFrame(panel, {900, 620}, "menu_freeGold");
  screen->imageRewardMessage =
      ImageObject("imageRewardMessage", panel->transform(), "timedGold", {0, 50, 0}, {180, 180})->GetComponent<engine::Image>();
  screen->textReward = LabelOf(Wrapped(LabelObject("timedTextReward", panel->transform(), "", {0, -90, 0}), {820, 70}, 44));
  screen->buttonCloseReward = ButtonText(
      ButtonFace(UiButton("timedButtonCloseReward", panel->transform(), screen, "closeRewardClicked", {-170, -220, 0}), {280, 90}),
      "button_close");
  GameObject* video = ButtonFace(UiButton("areYouSureWatchVideoOpen_timed", panel->transform(), economy,
                                          "areYouSureWatchVideoOpen_timed", {170, -220, 0}),
                                 {280, 90});
  video->GetComponent<engine::Sprite>()->color = kClaimColour;
  screen->reklamIzle_2x_TimedRew = ButtonLabel("reklamIzle_2x_TimedRew", video, "x3 VIDEO");
  panel->SetActive(false);
  GameObject* choice = Object("panelAvailableRewards", c);
  screen->panelAvailableRewards = choice;
  screen->buttonCloseAvailable = UiButton("buttonCloseAvailable", choice->transform(), screen, "closeAvailableClicked", {400, 300, 0});
  GameObject* group = Object("timedRewardsGroup", choice->transform());
  auto* grid = group->AddComponent<engine::GridLayout>();
  grid->constraintCount = 4;
  grid->cellSize = {200, 240};
  grid->spacing = {20, 20};
  screen->rewardsGroup = group;
  GameObject* tile = ImageObject("timedRewardPrefab", host->transform(), "timedTile", {}, {180, 220});
  auto* t = tile->AddComponent<game::TimedRewardUI>();
  t->textReward = LabelOf(LabelObject("textReward", tile->transform(), "", {0, -80, 0}));
  t->textUnit = LabelOf(LabelObject("textUnit", tile->transform(), "", {0, 80, 0}));
  tile->AddComponent<engine::BoxCollider>()->size = {180, 220, 1};
  tile->AddComponent<engine::Button>();
  t->button = tile;
  tile->SetActive(false);
  screen->rewardPrefab = tile;
  GameObject* debug = Object("timedPanelDebug", c);
  screen->panelDebug = debug;
  screen->buttonReset = UiButton("timedButtonReset", debug->transform(), screen, "resetClicked", {-200, -450, 0});
  return countdown;
}

}  // namespace scenes
