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
  const char* caption;
};
constexpr TypeRow kTypes[] = {
    {customizationType::forms, kMenuUniforms, "Forms"},  {customizationType::hat, 20, "Hats"},
    {customizationType::color, 20, "Colors"},            {customizationType::precustoms, 6, "Outfits"},
    {customizationType::glasses, 6, "Glasses"},          {customizationType::shoes, 6, "Shoes"},
};
constexpr int kOwnedColors = 4;  // colours 1 to 4 are the players' own

std::string PlayerTypeName(const char* what, int p, int t) {
  return std::string(what) + "_P" + std::to_string(p) + "_T" + std::to_string(t);
}

game::CustomizationItem* BuildItem(Transform* strip, int p, int t, int id) {
  const float x = -540.0f + 120.0f * static_cast<float>((id - 1) % 10);
  const float y = 100.0f - 140.0f * static_cast<float>((id - 1) / 10);
  GameObject* o = Object(PlayerTypeName("custItem", p, t) + "_" + std::to_string(id), strip, {x, y, 0});
  auto* item = o->AddComponent<game::CustomizationItem>();
  // A colour item's swatch comes first: it tints its first child's first child.
  if (t == game::TypeNumber(customizationType::color))
    SpriteObject("swatch", Object("frame", o->transform())->transform(), "custItemSwatch");
  o->AddComponent<engine::BoxCollider>()->size = {110, 130, 1};
  o->AddComponent<engine::Button>()->bind(item, "buttonUse");
  o->AddComponent<engine::Sprite>()->spriteName = "custItem_T" + std::to_string(t) + "_" + std::to_string(id);
  item->itemID = id;
  item->priceTag = CustomizationItemPrice(t, id);
  item->levelTag = CustomizationItemLevel(t, id);
  // The lock mark is the level needed, with the price under it; both go when the item is owned.
  GameObject* lock = LabelObject("lock", o->transform(), "", {0, 40, -1});
  item->lockUI = lock;
  item->levelTexts = {lock};
  item->priceTexts = {LabelObject("price", lock->transform(), "", {0, -90, 0})};
  GameObject* select = SpriteObject("select", o->transform(), "custItemSelect", {0, 0, -2});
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

game::CustomizationScreenController* BuildCustomizationScreen(GameObject* host) {
  host->AddComponent<CustomizationScreenItems>();  // first: its items stand before the screen's enable
  auto* screen = host->AddComponent<game::CustomizationScreenController>();
  Transform* root = host->transform();
  // The type choices, with their highlight and the background tinted with the player's colour.
  GameObject* types = Object("custTypes", root, {0, 300, 0});
  for (const TypeRow& row : kTypes) {
    const int t = game::TypeNumber(row.type);
    GameObject* b = UiButton("custType_" + std::to_string(t), types->transform(), screen, "openSlider",
                             {-750.0f + 300.0f * static_cast<float>(t - 1), 0, 0}, engine::MethodArg(t));
    LabelObject("caption", b->transform(), row.caption);
    GameObject* back = SpriteObject("custTypeBackground_" + std::to_string(t), b->transform(), "custTypeBackground",
                                    {0, 0, 1});
    screen->custTypeChangerBackgrounds.push_back(back->GetComponent<engine::Sprite>());
    GameObject* mark = SpriteObject("custTypeIndicator_" + std::to_string(t), b->transform(), "custIndicator");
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
    GameObject* b = UiButton("custPlayer_" + std::to_string(p), players->transform(), screen, "openPlayerSlider",
                             {-450.0f + 300.0f * static_cast<float>(k), 0, 0},
                             engine::MethodArg(engine::Ref<GameObject>(holder)));
    screen->playerSelectionButtons.push_back(b->GetComponent<engine::Sprite>());
    GameObject* mark = SpriteObject("custPlayerIndicator_" + std::to_string(p), b->transform(), "custIndicator");
    mark->SetActive(false);
    screen->playerButtonIndicators.push_back(mark);
    screen->playerNameInputs[k] = LabelObject("custPlayerName_" + std::to_string(p), b->transform(), "", {0, -60, 0});
    if (p > 1) {
      GameObject* bot = LabelObject("custBotName_" + std::to_string(p), b->transform(), "", {0, -60, 0});
      bot->SetActive(false);
      screen->botNameInputs[k] = bot;
    }
    // The player's strips, one per type, each the items of its category.
    for (const TypeRow& row : kTypes) {
      const int t = game::TypeNumber(row.type);
      GameObject* strip = Object(PlayerTypeName("custSlider", p, t), root, {0, -100, 0});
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
