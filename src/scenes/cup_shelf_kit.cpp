#include "scenes/cup_shelf_kit.h"

#include <array>
#include <string>

#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/achievements.h"
#include "progression/menu_economy.h"
#include "scenes/builders.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;

constexpr std::array<CupValues, 30> kCups = {{
    {100, 25, "Rising Star", "Reach level 3."},
    {50, 25, "Welcome", "Start the game for the first time."},
    {250, 50, "All-Rounder", "Finish a match of each of twelve minigames."},
    {100, 25, "Come Back Tomorrow", "Claim two daily rewards."},
    {100, 25, "Tank Commander", "Buy a Tanks map."},
    {150, 25, "Dressed Up", "Buy five uniforms or hats."},
    {200, 50, "Veteran", "Reach level 7."},
    {100, 25, "Battle Planner", "Buy a Combat map."},
    {300, 50, "Collector", "Buy ten uniforms or hats."},
    {300, 50, "Scorer", "Score 150 goals in the ball game."},
    {300, 50, "Mission 15", "Complete mission 15 of the ball game."},
    {300, 50, "Hidden Cup", "A secret."},
    {500, 100, "Expert", "Reach level 20."},
    {300, 50, "Team Player", "Win 50 ball-game matches."},
    {300, 50, "Tournament Regular", "Win 10 ball-game tournaments."},
    {400, 75, "Goal Machine", "Score 250 goals in the ball game."},
    {400, 75, "Mission 25", "Complete mission 25 of the ball game."},
    {400, 75, "Hidden Cup", "A secret."},
    {750, 100, "Master", "Reach level 35."},
    {400, 75, "Captain", "Win 100 ball-game matches."},
    {400, 75, "Tournament Star", "Win 25 ball-game tournaments."},
    {500, 100, "Striker", "Score 500 goals in the ball game."},
    {500, 100, "Mission 35", "Complete mission 35 of the ball game."},
    {500, 100, "Hidden Cup", "A secret."},
    {1000, 100, "Grand Master", "Reach level 60."},
    {600, 100, "Legend of the Pitch", "Win 250 ball-game matches."},
    {600, 100, "Tournament Legend", "Win 50 ball-game tournaments."},
    {1000, 100, "Golden Boot", "Score 1000 goals in the ball game."},
    {1000, 100, "Mission 50", "Complete mission 50 of the ball game."},
    {1000, 100, "Hidden Cup", "A secret."},
}};

engine::Ref<engine::Label> LabelOf(GameObject* o) { return o ? o->GetComponent<engine::Label>() : nullptr; }

// A metre of the cups' view in screen units.
constexpr float kCupViewScale = 90;
constexpr engine::Color kDarkText{0.05f, 0.05f, 0.1f, 1};

// The drawn size of a picture and, when it has one, its box.
void Sized(GameObject* o, engine::Vector2 size) {
  for (auto* w : o->GetComponents<engine::Widget>()) w->size = size;
  if (auto* box = o->GetComponent<engine::BoxCollider>()) box->size = engine::Vector3{size.x, size.y, 1};
}

GameObject* HiddenPanelOf(const std::string& name, Transform* parent) {
  GameObject* p = Panel(name, parent, 0.0f);
  p->SetActive(false);
  return p;
}

}  // namespace

const CupValues& CupValuesOf(int n) { return kCups[static_cast<std::size_t>(n >= 1 && n <= 30 ? n - 1 : 0)]; }

void FillCupShelf(game::Achievements& cups, GameObject* shelf, GameObject* pageRoot, GameObject* detail) {
  game::Achievements* a = &cups;
  a->cupsPanelUpdated = shelf;
  Transform* f = pageRoot->transform();

  // The cups stand in the shelf's own view, a metre of it kCupViewScale screen units: the shelf
  // is a screen, so they draw flat on it and take their taps there. Its camera draws nothing.
  GameObject* view = Object("cupsShelf3D", shelf->transform(), {0, -40, 0});
  view->transform()->setLocalScale(engine::Vector3::one() * kCupViewScale);
  GameObject* cam = Object("cupsCamera", view->transform(), {0, 1, -8});
  a->uicam = cam->AddComponent<engine::Camera>();
  a->uicam->setEnabled(false);
  GameObject* podium = Object("Podium_Big", view->transform(), {0, -1, 0});
  auto* podiumLook = podium->AddComponent<engine::Visual>();
  podiumLook->shape = engine::VisualShape::Cylinder;
  podiumLook->size = {9, 0.5f, 3};
  podiumLook->color = {0.55f, 0.6f, 0.7f, 1};
  a->Podium_Big = podium;
  a->kupalarDizisi.clear();
  a->textures.clear();
  for (int n = 1; n <= game::Achievements::kCups; ++n) {
    const int k = (n - 1) % 3;  // the place on its page
    GameObject* cup = Object("Cup_" + std::to_string(n), view->transform(), {-3.0f + 3.0f * static_cast<float>(k), 0.5f, 0});
    cup->AddComponent<engine::MeshRenderer>();
    auto* turn = cup->AddComponent<engine::TweenRotation>();
    turn->to = {0, 360, 0};
    turn->duration = 4.0f;
    turn->style = engine::WidgetTween::Style::Loop;
    auto* pulse = cup->AddComponent<engine::TweenScale>();
    pulse->to = {1.1f, 1.1f, 1.1f};
    pulse->duration = 0.8f;
    pulse->style = engine::WidgetTween::Style::PingPong;
    // The tap target: a button over the cup, named for the shelf's table. A faint plain plate over
    // the cup (the cup is its picture) takes its taps where the shelf is drawn.
    const std::string target(game::CupTapTarget(n));
    engine::GameObject* tap = ButtonObject(target, cup->transform(), a, "cupTapped", target, {1.6f, 2.0f, 1.6f})->gameObject();
    auto* plate = tap->AddComponent<engine::Image>();
    plate->color = {1, 1, 1, 0.02f};
    plate->size = {1.6f, 2.0f};
    a->kupalarDizisi.push_back(cup);
    a->textures.push_back("cupTexture_" + std::to_string(n));
    const CupValues& v = CupValuesOf(n);
    a->cupsGold.push_back(v.gold);
    a->cupsXp.push_back(v.xp);
    a->cupsExplanationHeader.emplace_back(v.title);
    a->cupsExplanation.emplace_back(v.description);
    a->cupsEndPositions.push_back({0, 0.4f, -3});
    a->cupsEndScale.push_back({1.6f, 1.6f, 1.6f});
  }
  a->textures.push_back("cupTexture_locked");

  // Page arrows, counter and the badges of the three places.
  a->prevbutton = UiButton("prevbutton", f, a, "prevPageMode", {-630, -40, 0});
  a->prevbutton->SetActive(false);  // the shelf opens on page 1
  a->nextbutton = UiButton("nextbutton", f, a, "nextPageMode", {630, -40, 0});
  for (GameObject* arrow : {a->prevbutton.get(), a->nextbutton.get()}) Sized(arrow, {110, 200});
  a->cupsConter = LabelOf(LabelObject("cupsConter", f, "1 / 10", {0, -420, 0}));
  for (std::size_t k = 0; k < 3; ++k) {
    const float x = (-3.0f + 3.0f * static_cast<float>(k)) * kCupViewScale;
    a->locked[k] = SpriteObject("locked_" + std::to_string(k + 1), f, "cupLocked", {x, -300, 0});
    a->unlocked[k] = SpriteObject("unlocked_" + std::to_string(k + 1), f, "cupUnlocked", {x, -300, 0});
    Sized(a->locked[k].get(), {200, 60});
    Sized(a->unlocked[k].get(), {200, 60});
    a->unlocked[k]->SetActive(false);
  }

  // The detail panel.
  // The detail's plate lies behind its texts above the zoomed cup, the rewards and the claim
  // below it.
  Transform* d = detail->transform();
  GameObject* bg = SpriteObject("openClosedBgObj", d, "cupsDetailBackground", {0, 300, 0});
  Sized(bg, {1100, 190});
  a->openClosedBgObj = bg->GetComponent<engine::Sprite>();
  a->cupsInformationUpdated = detail;
  a->cupsExplanationHeaderText = LabelOf(LabelObject("cupsExplanationHeaderText", d, "", {0, 340, 0}, kDarkText));
  a->cupsExplanationText = LabelOf(LabelObject("cupsExplanationText", d, "", {0, 265, 0}, kDarkText));
  a->cupsExplanationHeaderText->fontSize = 48;
  a->cupsExplanationText->fontSize = 34;
  a->cupsGoldd = SpriteObject("cupsGoldd", d, "goldIcon", {-200, -250, 0}, {1, 0.85f, 0.2f, 1});
  a->cupsGoldText = LabelOf(LabelObject("cupsGoldText", a->cupsGoldd->transform(), "", {90, 0, 0}));
  a->cupsXpp = SpriteObject("cupsXpp", d, "xpIcon", {150, -250, 0}, {0.4f, 0.8f, 1, 1});
  a->cupsXpText = LabelOf(LabelObject("cupsXpText", a->cupsXpp->transform(), "", {90, 0, 0}));
  Sized(a->cupsGoldd.get(), {60, 60});
  Sized(a->cupsXpp.get(), {60, 60});
  a->cupsGoldText->fontSize = a->cupsXpText->fontSize = 40;
  a->cupsGoldd->SetActive(false);
  a->cupsXpp->SetActive(false);
  a->claimReward = UiButton("claimReward", d, a, "claimRewardClick", {0, -390, 0});
  a->claimReward2 = SpriteObject("claimReward2", d, "claimed", {0, -390, 0});
  Sized(a->claimReward.get(), {300, 100});
  Sized(a->claimReward2.get(), {300, 100});
  a->claimReward->SetActive(false);
  a->claimReward2->SetActive(false);
}

namespace {

// The menu's shelf is a screen over the menu: its shade and plate, the title, the wallet and the
// level at its top with its close, the cups larger than the ball game's. The detail lies inside it,
// drawn over the shelf's own parts and under the cups, so that the zoomed cup shows above the
// detail's shade; a plate under the rewards and the claim hides the badges and the counter.
constexpr float kMenuCupScale = 120;
constexpr engine::Color kBadgeOpen{0.55f, 0.62f, 0.72f, 1}, kBadgeClaimed{0.45f, 0.85f, 0.4f, 1};

void Captioned(GameObject* o, const std::string& key, int fontSize) {
  engine::Vector2 face = o->GetComponent<engine::Sprite>() ? o->GetComponent<engine::Sprite>()->drawSize()
                                                            : engine::Vector2{200, 80};
  Wrapped(KeyedLabel(o->name() + "Text", o->transform(), key, {}, kButtonTextColour), {face.x * 0.9f, face.y * 0.8f},
          fontSize);
}

void LayOutMenuShelf(game::Achievements& a, GameObject* shelf, GameObject* fade, GameObject* detail) {
  PopupFrame(shelf, {1840, 1040}, "", kPopupDepth);
  fade->GetComponent<engine::OpacityGroup>()->depth = -1;
  Transform* f = fade->transform();
  scenes::Sized(KeyedLabel("cupsTitle", f, "menu_cups", {0, 440, 0}), 60);
  if (Transform* close = f->Find("closeCupsModeScreen")) {
    close->setLocalPosition({800, 440, 0});
    ButtonText(ButtonFace(close->gameObject(), {220, 80}), "button_close");
  }
  if (Transform* view = shelf->transform()->Find("cupsShelf3D")) view->setLocalScale(engine::Vector3::one() * kMenuCupScale);
  // An earned cup rocks on its place rather than spinning edge-on, so that it can be tapped at
  // any moment.
  for (const engine::Ref<GameObject>& cup : a.kupalarDizisi)
    if (auto* rock = cup ? cup->GetComponent<engine::TweenRotation>() : nullptr) {
      rock->from = {0, 0, -10};
      rock->to = {0, 0, 10};
      rock->duration = 1.2f;
      rock->style = engine::WidgetTween::Style::PingPong;
    }
  for (std::size_t k = 0; k < 3; ++k) {
    const float x = (-3.0f + 3.0f * static_cast<float>(k)) * kMenuCupScale;
    for (GameObject* badge : {a.locked[k].get(), a.unlocked[k].get()}) {
      badge->transform()->setLocalPosition({x, -250, 0});
      Sized(badge, {280, 64});
    }
    a.locked[k]->GetComponent<engine::Sprite>()->color = kBadgeOpen;
    a.unlocked[k]->GetComponent<engine::Sprite>()->color = kBadgeClaimed;
    Captioned(a.locked[k].get(), "cups_notClaimed", 30);
    Captioned(a.unlocked[k].get(), "cups_claimed", 30);
  }
  a.prevbutton->transform()->setLocalPosition({-760, -20, 0});
  a.nextbutton->transform()->setLocalPosition({760, -20, 0});
  Captioned(a.prevbutton.get(), "arrow_previous", 64);
  Captioned(a.nextbutton.get(), "arrow_next", 64);
  a.cupsConter->transform()->setLocalPosition({0, -380, 0});
  a.cupsConter->fontSize = 44;

  detail->transform()->SetParent(shelf->transform(), false);
  detail->GetComponent<engine::OpacityGroup>()->depth = -1;
  Transform* d = detail->transform();
  WindowShade("cupsInformationShade", d)->GetComponent<engine::Image>()->depth = -2;
  GameObject* rewards = Plate("cupsDetailRewardsPlate", d, {1160, 260}, kOpaquePlateColour);
  rewards->transform()->setLocalPosition({0, -330, 0});
  rewards->GetComponent<engine::Sprite>()->depth = -1;
  a.cupsGoldd->transform()->setLocalPosition({-200, -270, 0});
  a.cupsXpp->transform()->setLocalPosition({150, -270, 0});
  Captioned(a.claimReward.get(), "cups_claim", 40);
  Captioned(a.claimReward2.get(), "cups_claimed", 40);
  a.claimReward->GetComponent<engine::Sprite>()->color = kBadgeClaimed;
  if (Transform* close = d->Find("closeCupsExplanationModeScreen")) {
    close->setLocalPosition({700, 300, 0});
    ButtonText(ButtonFace(close->gameObject(), {220, 80}), "button_close");
  }
}

}  // namespace

game::Achievements* BuildCupShelf(MenuShopKit& kit) {
  auto* a = kit.scene->AddComponent<game::Achievements>();
  a->menuController = kit.scene->GetComponent<game::MenuEconomy>();

  // The shelf panel and its fading root, and the detail panel: the economy's panels of those names
  // with their close buttons when the kit has made them, else made here.
  game::MenuEconomy* economy = a->menuController.get();
  GameObject* shelf = economy ? economy->leastPanels[0].get() : nullptr;
  GameObject* detail = economy ? economy->leastPanels[1].get() : nullptr;
  const bool adopted = shelf && detail;
  if (!adopted) {
    shelf = HiddenPanelOf("cupsPanelUpdated", kit.ui);
    shelf->GetComponent<engine::OpacityGroup>()->alpha = 1.0f;
    detail = HiddenPanelOf("cupsInformationUpdated", kit.ui);
  }
  Transform* fadeT = shelf->transform()->Find("achievementsPanelUpdated");
  GameObject* fade = fadeT ? fadeT->gameObject() : Panel("achievementsPanelUpdated", shelf->transform(), 0.0f);
  if (!adopted) {
    UiButton("closeCupsModeScreen", fade->transform(), a, "closeCupsModeScreen");
    UiButton("closeCupsExplanationModeScreen", detail->transform(), a, "closeCupsExplanationModeScreen");
  }
  FillCupShelf(*a, shelf, fade, detail);
  LayOutMenuShelf(*a, shelf, fade, detail);
  return a;
}

}  // namespace scenes
