#include "scenes/customization_screen_kit.h"

#include <string>

#include "cosmetics/customization_controller.h"
#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/customization_kit.h"
#include "scenes/menu_shop_kit.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using game::customizationType;

struct TypeRow {
  customizationType type;
  int items;
  const char* key;  // the caption of its choice
};
constexpr TypeRow kTypes[] = {
    {customizationType::forms, kMenuUniforms, "picker_uniforms"}, {customizationType::hat, 20, "picker_hats"},
    {customizationType::color, 20, "cust_colors"},                {customizationType::precustoms, 6, "cust_outfits"},
    {customizationType::glasses, 6, "cust_glasses"},              {customizationType::shoes, 6, "picker_shoes"},
};
constexpr int kOwnedColors = 4;  // colours 1 to 4 are the players' own

std::string PlayerTypeName(const char* what, int p, int t) {
  return std::string(what) + "_P" + std::to_string(p) + "_T" + std::to_string(t);
}

// The strips' grid: ten items a row, up to four rows, under the type choices.
constexpr float kItemStep = 160.0f, kItemRowStep = 166.0f, kItemSize = 150.0f;

game::CustomizationItem* BuildItem(Transform* strip, int p, int t, int id) {
  const float x = -720.0f + kItemStep * static_cast<float>((id - 1) % 10);
  const float y = 0.0f - kItemRowStep * static_cast<float>((id - 1) / 10);
  GameObject* o = Object(PlayerTypeName("custItem", p, t) + "_" + std::to_string(id), strip, {x, y, 0});
  auto* item = o->AddComponent<game::CustomizationItem>();
  // A colour item's swatch comes first: it tints its first child's first child.
  if (t == game::TypeNumber(customizationType::color))
    SpriteObject("swatch", Object("frame", o->transform())->transform(), "custItemSwatch")
        ->GetComponent<engine::Sprite>()
        ->size = {kItemSize - 10, kItemSize - 10};
  o->AddComponent<engine::BoxCollider>()->size = {kItemSize, kItemSize, 1};
  o->AddComponent<engine::Button>()->bind(item, "buttonUse");
  auto* face = o->AddComponent<engine::Sprite>();
  face->spriteName = "custItem_T" + std::to_string(t) + "_" + std::to_string(id);
  face->size = {kItemSize, kItemSize};
  item->itemID = id;
  item->priceTag = CustomizationItemPrice(t, id);
  item->levelTag = CustomizationItemLevel(t, id);
  // The item's number (the first outfit set, glasses or shoes is none), at its top.
  const bool none = id == 1 && t >= game::TypeNumber(customizationType::precustoms);
  GameObject* number = none ? KeyedLabel("custItemNumber", o->transform(), "cust_none", {0, 48, 0}, kButtonTextColour)
                            : LabelObject("custItemNumber", o->transform(), std::to_string(id), {0, 48, 0}, kButtonTextColour);
  Wrapped(number, {140, 40}, 30);
  // The lock mark over the item's lower half: the level needed, and the price in gold under it;
  // both go when the item is owned.
  GameObject* lock = Plate("lock", o->transform(), {kItemSize, 84}, {0.05f, 0.06f, 0.12f, 0.88f});
  lock->transform()->setLocalPosition({0, -33, 0});
  GameObject* level = LabelObject("level", lock->transform(), "", {22, 18, 0});
  Sized(KeyedLabel("levelCaption", lock->transform(), "cust_level", {-36, 18, 0}), 24);
  Sized(level, 28);
  GameObject* price = Sized(LabelObject("price", lock->transform(), "", {22, -20, 0}, {1.0f, 0.84f, 0.2f, 1.0f}), 28);
  SpriteObject("coin", lock->transform(), "coin", {-36, -20, 0}, {1.0f, 0.8f, 0.15f, 1.0f})
      ->GetComponent<engine::Sprite>()
      ->size = {26, 26};
  item->lockUI = lock;
  item->levelTexts = {level};
  item->priceTexts = {price};
  // The selection mark: a bright frame round the item.
  GameObject* select = SpriteObject("select", o->transform(), "custItemSelect", {}, {1.0f, 0.85f, 0.1f, 1.0f});
  auto* frame = select->GetComponent<engine::Sprite>();
  frame->size = {kItemSize + 14, kItemSize + 14};
  frame->depth = -1;
  select->SetActive(false);
  item->selectUI = select;
  return item;
}

// The items of the four players' strips, laid at the screen's first showing (the first activation
// of its object, before the screen's own enable steps), so that the menu loads without them.
class CustomizationScreenItems : public engine::Component {
  ENGINE_COMPONENT(CustomizationScreenItems)
 public:
  void Awake() override {
    auto* screen = gameObject()->GetComponent<game::CustomizationScreenController>();
    if (!screen) {
      engine::log().error("customization screen: no screen on \"" + gameObject()->name() + "\" to lay items on");
      return;
    }
    for (const auto& controller : screen->playerControllers) {
      if (!controller) continue;
      const int p = controller->playerNo;
      for (const auto& ref : controller->categoryList) {
        game::CustomizationCategory* category = ref.get();
        if (!category || !category->itemList.empty()) continue;
        const int t = game::TypeNumber(category->categoryType);
        for (int id = 1; id <= CustomizationItemCount(t); ++id)
          category->itemList.push_back(BuildItem(category->transform(), p, t, id));
      }
    }
  }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(CustomizationScreenItems);

int CustomizationItemCount(int type) {
  for (const TypeRow& row : kTypes)
    if (game::TypeNumber(row.type) == type) return row.items;
  return 0;
}

int CustomizationItemLevel(int type, int id) {
  switch (type) {
    case 1: return UniformLevel(id - 1);
    case 2: return HatLevel(id - 1);
    case 3: return 1;
    default: return id - 1;
  }
}

int CustomizationItemPrice(int type, int id) {
  switch (type) {
    case 1: return UniformPrice(id - 1);
    case 2: return HatPrice(id - 1);
    case 3: return id <= kOwnedColors ? 0 : 100;
    default: return 100 * (id - 1);
  }
}

game::CustomizationScreenController* BuildCustomizationScreen(GameObject* host, MenuShopKit* kit) {
  host->AddComponent<CustomizationScreenItems>();  // first: its items stand before the screen's enable
  auto* screen = host->AddComponent<game::CustomizationScreenController>();
  // The screen covers the whole menu (and the picker it was opened from).
  host->AddComponent<engine::OpacityGroup>()->depth = kMenuScreenDepth;
  Transform* root = host->transform();
  ScreenBackdrop("custBackdrop", root);
  if (kit) GoldCounter(*kit, root, {-780, 440, 0});
  // The type choices, each on its background tinted with the player's colour, the chosen one
  // marked under it.
  GameObject* types = Object("custTypes", root, {0, 250, 0});
  for (const TypeRow& row : kTypes) {
    const int t = game::TypeNumber(row.type);
    GameObject* b = ButtonFace(UiButton("custType_" + std::to_string(t), types->transform(), screen, "openSlider",
                                        {-750.0f + 300.0f * static_cast<float>(t - 1), 0, 0}, engine::MethodArg(t)),
                               {260, 80});
    Wrapped(KeyedLabel("caption", b->transform(), row.key, {}, kButtonTextColour), {240, 64}, 36);
    GameObject* back = SpriteObject("custTypeBackground_" + std::to_string(t), b->transform(), "custTypeBackground");
    auto* tint = back->GetComponent<engine::Sprite>();
    tint->size = {280, 100};
    tint->depth = -1;
    screen->custTypeChangerBackgrounds.push_back(tint);
    GameObject* mark = SpriteObject("custTypeIndicator_" + std::to_string(t), b->transform(), "custIndicator",
                                    {0, -58, 0}, engine::Color::white());
    mark->GetComponent<engine::Sprite>()->size = {240, 12};
    mark->SetActive(false);
    screen->typeButtonIndicators.push_back(mark);
    b->GetComponent<engine::Button>()->bind(screen, "resetTypeIndicators",
                                            engine::MethodArg(engine::Ref<GameObject>(mark)));
  }
  GameObject* players = Object("custPlayers", root, {0, 420, 0});
  for (int p = 1; p <= 4; ++p) {
    const std::size_t k = static_cast<std::size_t>(p - 1);
    GameObject* holder = Object("custController_" + std::to_string(p), root);
    auto* controller = holder->AddComponent<game::CustomizationController>();
    controller->playerNo = p;
    screen->playerControllers[k] = controller;
    // The player's button, tinted with the player's colour, with its highlight and names.
    GameObject* b = ButtonFace(UiButton("custPlayer_" + std::to_string(p), players->transform(), screen,
                                        "openPlayerSlider", {-450.0f + 300.0f * static_cast<float>(k), 0, 0},
                                        engine::MethodArg(engine::Ref<GameObject>(holder))),
                               {270, 100});
    screen->playerSelectionButtons.push_back(b->GetComponent<engine::Sprite>());
    GameObject* mark = SpriteObject("custPlayerIndicator_" + std::to_string(p), b->transform(), "custIndicator",
                                    {0, -62, 0}, engine::Color::white());
    mark->GetComponent<engine::Sprite>()->size = {250, 12};
    mark->SetActive(false);
    screen->playerButtonIndicators.push_back(mark);
    auto name = [&](const std::string& label) {
      return Outlined(Wrapped(LabelObject(label, b->transform(), ""), {250, 70}, 36));
    };
    screen->playerNameInputs[k] = name("custPlayerName_" + std::to_string(p));
    if (p > 1) {
      GameObject* bot = name("custBotName_" + std::to_string(p));
      bot->SetActive(false);
      screen->botNameInputs[k] = bot;
    }
    // The player's strips, one per type, each the items of its category.
    for (const TypeRow& row : kTypes) {
      const int t = game::TypeNumber(row.type);
      GameObject* strip = Object(PlayerTypeName("custSlider", p, t), root, {0, 100, 0});
      auto* slider = strip->AddComponent<game::CustomizationSlider>();
      slider->playerNo = p;
      slider->sliderType = row.type;
      slider->_screenController = screen;
      auto* category = strip->AddComponent<game::CustomizationCategory>();
      category->categoryType = row.type;
      strip->SetActive(false);
      screen->playerSliders[k].push_back(strip);
      controller->categoryList.push_back(category);
    }
  }
  return screen;
}

}  // namespace scenes
