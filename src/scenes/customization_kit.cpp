#include "scenes/customization_kit.h"

#include <array>
#include <iterator>
#include <string>

#include "cosmetics/customization.h"
#include "core/menu_link.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "scenes/builders.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

int UniformLevel(int item) { return 1 + item / 4; }
int UniformPrice(int item) { return 50 * item; }
int HatLevel(int item) { return 1 + item / 2; }
int HatPrice(int item) { return 100 * item; }
int SmallItemPrice(int item) { return 80 * item; }

namespace {

template <class C>
C* On(GameObject* host) {
  if (C* c = host->GetComponent<C>()) return c;
  return host->AddComponent<C>();
}

// One picker's screen: its panel, its items and their values, what stands on it.
struct PickerScreen {
  int type;               // "customizationType" of the picker
  const char* panel;      // its `customizeMainPanelObj`
  const char* item;       // the item objects' name ("Hat_3"); none for the uniforms
  int count;              // items per slot
  int (*level)(int);      // nullptr: gold only
  int (*price)(int);
  // The menu shows this screen: it carries the type buttons, the second start button and the
  // button to the per-player screen.
  bool shownByMenu;
  float previewZ;          // where its preview figures stand
  const char* start;       // the start button, bound to the kit's menu under the same name..
  const char* startMethod;  // ..calling this operation
  bool inMenu;             // a card with a name input per player, the uniforms' menu characters
};
constexpr PickerScreen kScreens[] = {
    {0, "customizeMainPanelObj", nullptr, kMenuUniforms, UniformLevel, UniformPrice, true, 5, "_1playerStartButton",
     "startGameFULL2", true},
    {1, "customizeMainPanelObj_Hats", "Hat", kMenuHats, HatLevel, HatPrice, true, 6, "_1playerStartButton",
     "startGameFULL2", true},
    {2, "customizeMainPanelObj_Shoes", "Shoe", kMenuSmallItems, nullptr, SmallItemPrice, false, 7,
     "_1playerStartButton", "startGameFULL2", true},
    {3, "customizeMainPanelObj_Gloves", "Glove", kMenuSmallItems, nullptr, SmallItemPrice, false, 8,
     "_1playerStartButton", "startGameFULL2", true},
};
// The ball game's uniform screen: its one-player start goes on to the ball screen.
constexpr PickerScreen kBallGameScreen{0,     "blueCustPanel", nullptr, kMenuUniforms, UniformLevel, UniformPrice,
                                       false, 60,              "custSelectBallBlue", "custSelectBallBlue", false};

// The backdrop's colour per slot tab: the slot's colour, deep enough for white text to read on it.
const engine::Color kTabColours[4] = {
    {0.11f, 0.22f, 0.36f, 1}, {0.38f, 0.1f, 0.07f, 1}, {0.1f, 0.4f, 0.02f, 1}, {0.4f, 0.41f, 0.02f, 1}};

GameObject* NameInput(const std::string& name, Transform* parent) {
  GameObject* o = Object(name, parent, {0, -60, 0});
  o->AddComponent<engine::UiRect>()->sizeDelta = {220, 50};
  o->AddComponent<engine::InputField>();
  return o;
}

// The item values and the lock lists of the first run (item 0 owned, the rest locked).
void FillValues(game::LegacyPicker& picker, const PickerScreen& s) {
  picker.levelLockList.clear();
  picker.formaFiyatListesiGold.clear();
  picker.formaFiyatListesiGoldint.clear();
  for (int i = 0; i < s.count; ++i) {
    if (s.level) picker.levelLockList.push_back(s.level(i));
    picker.formaFiyatListesiGold.push_back(std::to_string(s.price(i)));
    picker.formaFiyatListesiGoldint.push_back(s.price(i));
  }
  for (auto& locks : picker.lockStatus) {
    locks.assign(static_cast<std::size_t>(s.count), true);
    locks[0] = false;
  }
  picker.custBgColors.assign(std::begin(kTabColours), std::end(kTabColours));
}

// The uniforms' textures: each player's own kit first, the rest the same for all.
void FillTextures(game::Customization& uniforms) {
  uniforms.Blue_formalar.clear();
  for (int i = 0; i < kMenuUniforms; ++i) uniforms.Blue_formalar.push_back("Uniform_" + std::to_string(i));
  uniforms.Red_formalar = uniforms.Green_formalar = uniforms.Yellow_formalar = uniforms.Blue_formalar;
  uniforms.Red_forma1 = "Uniform_0_Red";
  uniforms.Green_forma1 = "Uniform_0_Green";
  uniforms.Yellow_forma1 = "Uniform_0_Yellow";
}

// A preview model: a figure with its skinned mesh "Base_mesh".
GameObject* Model(const std::string& name, Transform* parent, Vector3 at) {
  GameObject* model = Object(name, parent, at);
  Object("Base_mesh", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  return model;
}

// One set of item objects on a model, each with its own renderer, all hidden.
std::vector<engine::Ref<GameObject>> ItemSet(const PickerScreen& s, Transform* model) {
  std::vector<engine::Ref<GameObject>> set;
  for (int i = 0; i < s.count; ++i) {
    std::string name = std::string(s.item) + "_" + std::to_string(i);
    GameObject* o = Object(name, model, {0, 1.8f, 0});
    o->AddComponent<engine::MeshRenderer>()->mainTexture = name;
    o->SetActive(false);
    set.push_back(o);
  }
  return set;
}

// The per-player screen's items on player k + 1's preview figure, hidden: item ID i (2 to 6; 1 is
// none) of each kind at entry i - 2.
void AddPlayerItems(game::Customization& uniforms, std::size_t k, Transform* figure) {
  struct Kind {
    const char* name;
    std::array<std::vector<engine::Ref<GameObject>>, 4> game::Customization::*lists;
  } kinds[] = {{"Outfit", &game::Customization::newCustOutfits},
               {"Glasses", &game::Customization::newCustGlasses},
               {"ShoeLeft", &game::Customization::newCustShoesLeft},
               {"ShoeRight", &game::Customization::newCustShoesRight}};
  for (const Kind& kind : kinds) {
    auto& list = (uniforms.*kind.lists)[k];
    list.clear();
    for (int id = 2; id <= kPlayerItemIds; ++id) {
      std::string name = std::string(kind.name) + "_" + std::to_string(id);
      GameObject* o = Object(name, figure, {0, 1, 0});
      o->AddComponent<engine::MeshRenderer>()->mainTexture = name;
      o->SetActive(false);
      list.push_back(o);
    }
  }
}

// The picker's screen on `panel`, or on a new hidden panel.
void BuildScreen(MenuShopKit& kit, game::LegacyPicker& picker, const PickerScreen& s, GameObject* panel = nullptr) {
  engine::Component* menu = kit.menuController;
  FillValues(picker, s);
  if (!panel) {
    panel = Panel(s.panel, kit.ui, 0.0f);
    panel->SetActive(false);
    // The screen covers the whole menu: above the menu's own panels (the timed reward among them).
    panel->GetComponent<engine::OpacityGroup>()->depth = kMenuScreenDepth;
  }
  Transform* p = panel->transform();
  picker.customizeMainPanelObj = panel;
  // The backdrop covers the whole screen under the picker's own controls, so the menu behind it
  // (its start button among them) neither shows through nor takes a tap meant for the picker.
  picker.BackgroundBlue = SpriteObject("BackgroundBlue", p, "backgroundBlue", {0, 0, 10});
  if (auto* backdrop = picker.BackgroundBlue->GetComponent<engine::Sprite>()) {
    backdrop->size = {4000, 2400};
    backdrop->depth = -10;
  }
  if (picker.row().badge != game::BadgeRule::None) {
    picker.levelLockObj = SpriteObject("levelLockObj", p, "levelLock", {0, 200, 0}, {0.55f, 0.08f, 0.08f, 1.0f});
    picker.levelLockObj->GetComponent<engine::Sprite>()->size = {240, 70};
    Wrapped(LabelObject("levelLockText", picker.levelLockObj->transform(), ""), {220, 60}, 40);
    picker.levelLockObj->SetActive(false);
  }
  GameObject* start = menu ? UiButton(s.start, p, menu, s.startMethod, {0, -420, 0})
                           : SpriteObject(s.start, p, "startButton", {0, -420, 0});
  ButtonFace(start, {460, 96});
  picker._1playerStartButton = start;
  // The start button's four captions, one shown at a time, each fitted to its face.
  auto caption = [&](const char* name, const char* key) {
    return Wrapped(KeyedLabel(name, start->transform(), key, {}, kButtonTextColour), {420, 80}, 44);
  };
  picker.startNormalLabel = caption("startNormalLabel", "picker_play");
  picker.startChampionshipLabel = caption("startChampionshipLabel", "picker_startChampionship");
  if (picker.row().tournamentCaption)
    picker.startTournamentLabel = caption("startTournamentLabel", "picker_startTournament");
  picker.custLabel_DoneCust = caption("custLabel_DoneCust", "picker_done");

  // The type buttons: Forms, Hats, Shoes, Gloves switch the picker through the menu; beside them
  // the second play button (it stays while a locked item is browsed, which it leaves behind) and
  // the way to the per-player screen; the wallet in the top corner.
  if (s.shownByMenu && menu) {
    ButtonText(ButtonFace(UiButton("_2playerStartButton", p, menu, "startGameFULL3", {500, -420, 0}), {260, 96}),
               "picker_ready");
    ButtonText(ButtonFace(UiButton("openNewCustomizationButton", p, menu, "openNewCustomizationSystem", {770, 420, 0}),
                          {300, 90}),
               "picker_customize");
  }
  // The uniform picker's gold labels are its wallet's, which the tournament's entry writes too.
  if (s.inMenu)
    if (GameObject* wallet = GoldCounter(kit, p, {-780, 440, 0}))
      if (auto* uniforms = dynamic_cast<game::Customization*>(&picker)) uniforms->goldBarLabels.push_back(wallet);
  static constexpr const char* kTypeKeys[] = {"picker_uniforms", "picker_hats", "picker_shoes", "picker_gloves"};
  if (s.shownByMenu)
    for (std::size_t i = 0; i < game::kCustTypeKinds.size(); ++i) {
      std::string name = game::TypeButtonName(picker.row(), i);
      Vector3 at{-800, 300.0f - 150.0f * static_cast<float>(i), 0};
      GameObject* b = menu ? UiButton(name, p, menu, "spcToCustNumExecute_" + std::to_string(i + 1), at)
                           : Object(name, p, at);
      // The picker scales its type buttons up about four times (more for the one lit): they are
      // built a quarter of a plain button's size, so that scaled they stand apart in their column.
      // The rocking sprite (lit or grey) frames the button from behind, so its caption shows.
      const engine::Vector2 small{52, 21};
      if (auto* box = b->GetComponent<engine::BoxCollider>()) box->size = {small.x, small.y, 1};
      if (auto* face = b->GetComponent<engine::Sprite>()) face->size = small;
      auto* frame = Rocking(SpriteObject("Sprite", b->transform(), name))->gameObject()->GetComponent<engine::Sprite>();
      frame->size = small + engine::Vector2{6, 6};
      frame->depth = -1;
      if (i < std::size(kTypeKeys)) ButtonText(b, kTypeKeys[i]);
    }

  // The shoe and glove pickers' fields that no operation reads, for the scenes that bind them.
  auto* small = dynamic_cast<game::SmallItemPicker*>(&picker);
  if (small) {
    small->BackgroundRed = SpriteObject("BackgroundRed", p, "backgroundRed", {0, 0, 11});
    small->BackgroundRed->SetActive(false);
    for (std::size_t i = 0; i < small->customizemainlabels.size(); ++i)
      small->customizemainlabels[i] =
          LabelObject(i == 0 ? "customizemainlabel" : "customizemainlabel" + std::to_string(i + 1), p, "",
                      {-450.0f + 300.0f * static_cast<float>(i), 340, 0});
  }
  picker.playerLocalCustObjs.clear();
  picker.playerNamesInputObj.clear();
  picker.playerBotNamesInputObj.clear();
  auto* uniforms = dynamic_cast<game::Customization*>(&picker);
  for (std::size_t k = 0; k < game::kPickerSlots.size(); ++k) {
    std::string slot(game::kPickerSlots[k].slot);
    float x = -450.0f + 300.0f * static_cast<float>(k);
    // The slot's player card with its name input (and the bot's, players 2 to 4), and its tab.
    if (s.inMenu) {
      GameObject* card = Object("playerLocalCust_" + std::to_string(k + 1), p, {x, -250, 0});
      picker.playerLocalCustObjs.push_back(card);
      picker.playerNamesInputObj.push_back(NameInput("playerNameInput_" + std::to_string(k + 1), card->transform()));
      if (k > 0)
        picker.playerBotNamesInputObj.push_back(NameInput("playerBotNameInput_" + std::to_string(k), card->transform()));
    }
    picker.tabs[k] = ButtonText(ButtonFace(UiButton(slot + "Tab", p, &picker, slot, {x, 420, 0}), {260, 90}),
                                "picker_player_" + std::to_string(k + 1));
    // The preview: a root shown with its tab, the browsing model and the applied-only model.
    GameObject* root = Object("dummy" + slot, nullptr, {static_cast<float>(k) * 2.0f - 3.0f, 0, s.previewZ});
    root->SetActive(false);
    picker.previewRoots[k] = root;
    GameObject* browsing = Model("dummy" + slot + "_", root->transform(), {0, 0, 0});
    GameObject* second = Model("dummy" + slot + "_2", root->transform(), {1.5f, 0, 0});
    if (uniforms) {
      uniforms->previewModels[k] = browsing;
      uniforms->secondModels[k] = second;
      AddPlayerItems(*uniforms, k, browsing->transform());
      if (s.inMenu) {
        static const char* kColours[4] = {"blue", "red", "green", "yellow"};
        GameObject* menuPlayer =
            Object(std::string(kColours[k]) + "MenuPlayer", nullptr, {static_cast<float>(k) * 2.0f - 3.0f, 0, 10});
        menuPlayer->AddComponent<engine::SkinnedMeshRenderer>();
        uniforms->menuPlayers[k] = {menuPlayer};
      }
    } else {
      if (small) small->secondFigures[k] = browsing;
      picker.browseSets[k] = ItemSet(s, browsing->transform());
      picker.appliedSets[k] = ItemSet(s, second->transform());
    }
    // Arrows and counter, shown with the tab.
    GameObject* arrows = Object(slot + "ChangeArrows", p, {0, 0, 0});
    ButtonWord(ButtonFace(UiButton(slot + "Left", arrows->transform(), &picker, slot + "Left", {-300, 0, 0}), {130, 130}),
               "\u25C0");
    ButtonWord(ButtonFace(UiButton(slot + "Right", arrows->transform(), &picker, slot + "Right", {300, 0, 0}), {130, 130}),
               "\u25B6");
    arrows->SetActive(false);
    picker.changeArrows[k] = arrows;
    GameObject* counter = Sized(LabelObject(slot + "_Counterform", p, "", {0, -100, 0}), 40);
    counter->SetActive(false);
    picker.counters[k] = counter;
    // The buy button with its price, shown while the browsed item is locked.
    GameObject* buy = ButtonFace(UiButton("BUYCURRENTFORM" + slot, p, &picker, "BuyForm" + slot, {0, -300, 0}), {340, 96});
    Sized(KeyedLabel("buyCaption", buy->transform(), "picker_buy", {-70, 0, 0}, kButtonTextColour), 40);
    picker.priceLabels[k] =
        Sized(LabelObject("priceBUYCURRENTFORM" + slot, buy->transform(), "", {80, 0, -1}, kButtonTextColour), 40);
    buy->SetActive(false);
    picker.buyButtons[k] = buy;
  }
}

}  // namespace

game::Customization* BuildPickers(MenuShopKit& kit) {
  On<game::MenuEconomy>(kit.scene);
  auto* uniforms = On<game::Customization>(kit.scene);
  FillTextures(*uniforms);
  game::LegacyPicker* pickers[4] = {uniforms, On<game::Customization_2>(kit.scene),
                                    On<game::Customization_3>(kit.scene), On<game::Customization_4>(kit.scene)};
  for (const PickerScreen& s : kScreens) BuildScreen(kit, *pickers[s.type], s);
  // The panel every picker's slide moves: waiting out of sight, found by name.
  GameObject* slide = Panel("BlueCustomizePanel", kit.ui, 0.0f);
  slide->transform()->setLocalPosition({0, 1200, 0});
  return uniforms;
}

game::Customization* BuildBallGamePicker(GameObject* host, Transform* ui, GameObject* screen, engine::Component* menu) {
  MenuShopKit kit{host, ui, menu};
  // What the picker asks of a menu controller on its object: the flags and the player count, and
  // the level gate's panels with the coin sound.
  auto* link = On<game::MenuStandIn>(host);
  link->playerCount = 4;
  auto* economy = On<game::MenuEconomy>(host);
  if (!host->GetComponent<engine::AudioSource>()) host->AddComponent<engine::AudioSource>()->playOnAwake = false;
  economy->Coin_spending = {"coinSpending", 0.6f};
  BuildGatePanels(kit, *economy);
  auto* uniforms = On<game::Customization>(host);
  uniforms->useRow(game::kBallGameUniforms);
  FillTextures(*uniforms);
  // The red pair's previews in red's own kit.
  uniforms->Green_forma1 = uniforms->Yellow_forma1 = uniforms->Red_forma1;
  BuildScreen(kit, *uniforms, kBallGameScreen, screen);
  return uniforms;
}

}  // namespace scenes
