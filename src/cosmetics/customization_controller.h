// The per-player customization screen of the menu: each of the four players chooses one item of
// every customization type (uniform, hat, colour, outfit set, glasses, shoes) from a strip of items,
// and buys locked ones with gold behind a level gate.
//
// Everything a choice changes is written to the preferences store at once:
// - "PlayerSelect<p><t>" (text): the item ID player p chose for type t ("PlayerSelect14" = "3");
// - "customization<t>" (text): the owned IDs of type t, shared by the four players ("1,2,3,4");
// - a uniform choice also writes "sira_<slot>" and "sira_<slot>2" (ID - 1), a hat choice
//   "sira2_<slot>" and "sira2_<slot>2", the keys the legacy pickers and the matches read.
// The owned lists of uniforms and hats are seeded once from the legacy pickers' first-slot flags
// and are separate from them afterwards.
//
// `CustomizationScreenController` is the screen (its object is shown and hidden by the menu),
// `CustomizationController` one player's data, `CustomizationCategory` the items of one type of one
// player, `CustomizationItem` one item and `CustomizationSlider` a strip of items and its type.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class MenuLink;
class CustomizationCategory;
class CustomizationItem;
class CustomizationScreenController;

// The customization types: the number `t` in the keys.
enum class customizationType : int { forms = 1, hat = 2, color = 3, precustoms = 4, glasses = 5, shoes = 6 };
inline constexpr std::array<customizationType, 6> kCustomizationTypes = {
    customizationType::forms,      customizationType::hat,     customizationType::color,
    customizationType::precustoms, customizationType::glasses, customizationType::shoes};
inline constexpr int TypeNumber(customizationType t) { return static_cast<int>(t); }
// The type of number `t`, nullopt (logged, naming `what`) outside 1..6.
std::optional<customizationType> CustomizationTypeOf(int t, std::string_view what);

// "PlayerSelect<p><t>" and "customization<t>".
std::string PlayerSelectKey(int player, customizationType type);
std::string UnlockedListKey(customizationType type);

// The owned IDs of a stored list, in order. The empty text is the empty list; a piece that is no
// decimal number is skipped with the line "Input has an value that cannot be parsed to int. Check
// ID's" (the stored text is left as it is).
std::vector<int> ParseIdList(std::string_view text);

// The 20-colour palette of the players' colours; colour ID k is row k - 1.
class CustomizationColorData {
 public:
  static constexpr float divideFull = 255;
  static constexpr float openAlpha = 1;
  static const std::array<engine::Color, 20>& colorDatas();
  // The colour of ID `_id`; nullopt (logged) for an ID outside 1..20.
  static std::optional<engine::Color> getColorData(int _id);
};

// One player's selections and owned lists. Four on the screen, `playerNo` 1 to 4.
class CustomizationController : public engine::Component {
  ENGINE_COMPONENT(CustomizationController)
 public:
  int playerNo = 1;
  std::vector<engine::Ref<CustomizationCategory>> categoryList;
  engine::Ref<CustomizationScreenController> _mainController;  // set by the screen on every showing
  engine::Ref<MenuLink> _menuController;                       // found on "Scene" by init

  // Writes the defaults of every missing key, then initialises the categories.
  void init();
  std::vector<int> getUnlockedList(customizationType _type) const;
  void saveUnlockData(customizationType _type, const std::vector<int>& _list) const;
  // Stores a choice of this player: a colour swaps with the player who holds it; a uniform or a
  // hat is mirrored into the legacy keys.
  void saveSelectData(int _itemID, customizationType _type);
  static std::string formatSetter(const std::vector<int>& _idList);
  // The saved ID of this player for the type; nullopt (logged) when the text is no number.
  std::optional<int> getSelectedItem(customizationType _type) const;

  static void Describe(engine::Describer<CustomizationController>& d);

 private:
  void writeMissingSelections(customizationType t) const;
  void writeMissingUnlockedList(customizationType t) const;
  void refreshLegacyPreviews(customizationType t) const;
};

// One item of a strip: its ID, price and level, its lock and selection marks.
class CustomizationItem : public engine::Component {
  ENGINE_COMPONENT(CustomizationItem)
 public:
  using unlockCompletionMethod = std::function<void(int _id)>;
  using selectTriggerMethod = std::function<void(CustomizationItem& _item)>;
  using priceCheck = std::function<bool(int _levelVal, int _priceVal)>;

  unlockCompletionMethod _unlockCompleted;
  selectTriggerMethod _selectTriggered;
  priceCheck _priceCheck;
  int itemID = 1;
  int priceTag = 0;
  int levelTag = 0;
  engine::Ref<engine::GameObject> lockUI, selectUI;
  std::vector<engine::Ref<engine::GameObject>> priceTexts, levelTexts;
  engine::Ref<engine::Sprite> colorSprite;
  bool lockStatus = true;
  engine::Ref<MenuLink> _menuController;  // the menu on "Scene"

  bool LockStatus() const { return lockStatus; }
  void LockStatus(bool locked) { lockStatus = locked; }

  void Awake() override;
  void Start() override;
  // A tap: a locked item is bought through the price check (and stays unselected), an owned one is
  // selected.
  void buttonUse();
  // Tints the swatch (the first child's first child) with the palette colour of the ID.
  void setColor();
  void unlockItem();
  void selectItem();

  static void Describe(engine::Describer<CustomizationItem>& d);
};

// The items of one type of one player.
class CustomizationCategory : public engine::Component {
  ENGINE_COMPONENT(CustomizationCategory)
 public:
  engine::Ref<CustomizationController> _controller;
  // The scene's field "type" (a component's type() is the engine's).
  customizationType categoryType = customizationType::forms;
  std::vector<engine::Ref<CustomizationItem>> itemList;
  std::vector<int> unlockedItems;

  // Binds the items, reloads the owned list, updates the locks and re-selects the saved item.
  void initialize();
  void checkSelected();
  void updateLockStatuses();
  void selectItem(CustomizationItem& _selectedItem);
  void unlockItem(int _itemID);
  void Reset();
  void checkLockStatus();
  void deselectAll();
  CustomizationItem* findByID(int _id) const;

  static void Describe(engine::Describer<CustomizationCategory>& d);

 private:
  int playerNo() const;
};

// A strip of items of one type and the choice that opens it.
class CustomizationSlider : public engine::Component {
  ENGINE_COMPONENT(CustomizationSlider)
 public:
  int playerNo = 0;
  customizationType sliderType = customizationType::forms;
  engine::Ref<CustomizationScreenController> _screenController;

  void buttonUse();

  static void Describe(engine::Describer<CustomizationSlider>& d);
};

// The screen: four player buttons, a row of type choices and each player's strips. Each showing
// starts at player 1 on the uniforms and writes every saved selection again.
class CustomizationScreenController : public engine::Component {
  ENGINE_COMPONENT(CustomizationScreenController)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::array<engine::Ref<CustomizationController>, 4> playerControllers;
  std::array<std::vector<ObjectRef>, 4> playerSliders;  // player1Sliders .. player4Sliders
  std::vector<ObjectRef> playerButtonIndicators;
  std::vector<ObjectRef> typeButtonIndicators;  // element 0 the uniforms'
  std::vector<engine::Ref<engine::Sprite>> playerSelectionButtons;
  std::vector<engine::Ref<engine::Widget>> custTypeChangerBackgrounds;
  // On each player's button: the player's name, and for players 2 to 4 the bot's name, shown
  // instead when one player plays against bots (index = player number - 1; the bots' entry 0 unused).
  std::array<ObjectRef, 4> playerNameInputs, botNameInputs;
  int activePlayerID = 1;
  customizationType activeType = customizationType::forms;
  std::vector<ObjectRef> openSliders;
  engine::Ref<MenuLink> _menuController;  // the menu on "Scene"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void openPlayerSlider(CustomizationController& _playerController);
  void openSlider(customizationType _sliderType);
  void resetTypeIndicators(const ObjectRef& _obj);
  void resetIndicators(const std::vector<ObjectRef>& _array);
  // The first strip of the list whose slider has the type, or nullptr (logged).
  engine::GameObject* selectSlider(const std::vector<ObjectRef>& _playerSliders, customizationType _sliderType) const;
  void closeAllSliders();
  void swapColors(int player1Color, int player2Color, int player3Color, int player4Color);
  void updateTypeSelectColors();

  // The controls' entries: a player button passes the object of its player's controller, a type
  // choice the type number.
  void openPlayerSliderOf(ObjectRef controllerObject);
  void openSliderNumber(int type);

  static void Describe(engine::Describer<CustomizationScreenController>& d);

 private:
  void click();
  void refreshCategories(CustomizationController& c);
  void showNames();
};

}  // namespace game
