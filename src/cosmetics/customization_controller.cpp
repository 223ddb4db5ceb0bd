/*
 * Drives the menu's customization screen, from button presses down to the strings in the
 * preferences. Enabling the screen links it to the player controllers and runs their init, which
 * writes missing keys, connects the categories and lets those give their items callbacks. A press
 * travels the other way, from item to category to controller, which stores the choice and
 * refreshes the pickers' previews or the screen's colours. The stored strings are the shared
 * state: selections are kept per player and type, unlocked lists per type for all four players,
 * and a category's Reset reads both again.
 */
#include "cosmetics/customization_controller.h"

#include <charconv>

#include "core/store_keys.h"
#include "cosmetics/selection_key.h"
#include "cosmetics/customization.h"
#include "core/menu_link.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomizationController);
ENGINE_REGISTER_COMPONENT(CustomizationItem);
ENGINE_REGISTER_COMPONENT(CustomizationCategory);
ENGINE_REGISTER_COMPONENT(CustomizationSlider);
ENGINE_REGISTER_COMPONENT(CustomizationScreenController);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

constexpr std::string_view kBadIdLine = "Input has an value that cannot be parsed to int. Check ID's";
// The hats of the hat picker, whose first-slot flags seed the owned hats.
constexpr int kSeededHats = 20;

// The whole text has to be one number: "12" gives 12 and "-3" gives -3, while "", " 12", "12a" and
// a number too large for an int give nothing.
std::optional<int> ParseId(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

void SetText(engine::GameObject* o, const std::string& text) {
  if (auto* l = o ? o->GetComponentInChildren<engine::Label>(true) : nullptr) l->setText(text);
}

// The menu's object and its components: the controller, the pickers.
engine::GameObject* MenuHost() { return engine::Find("Scene"); }

// The menu on "Scene" (its controller, or a stand-in where the scene has one), or nullptr.
MenuLink* MenuOnScene() {
  engine::GameObject* scene = engine::Find("Scene");
  return scene ? FindMenuLink(*scene) : nullptr;
}

// The same lookup as MenuOnScene, but a miss is logged under the caller's name. The caller still
// gets nullptr and has to cope with it.
MenuLink* FindMenuController(std::string_view who) {
  MenuLink* mc = MenuOnScene();
  if (!mc) engine::log().error(std::string(who) + ": no menu controller on \"Scene\"");
  return mc;
}

// The owned items of a legacy picker's first slot (flag false = owned) as IDs (index + 1).
std::string OwnedIdsOf(const std::vector<bool>& locked) {
  // Flags {false, true, false} give the IDs 1 and 3 and so the text "1,3". With no item owned the
  // text is empty.
  std::vector<int> ids;
  for (std::size_t i = 0; i < locked.size(); ++i)
    if (!locked[i]) ids.push_back(static_cast<int>(i) + 1);
  return CustomizationController::formatSetter(ids);
}

// The hat picker's first-slot flags as it holds them: hat 0 owned and the others locked until its
// first run has seeded the store, then the stored flags.
std::vector<bool> HatPickerFirstSlotLocks() {
  std::vector<bool> locked(kSeededHats, true);
  locked[0] = false;
  // The stored flags count once "FirstLogin_Hats" is nonzero; a nonzero flag means locked, the
  // same sense as in lockStatus.
  if (Prefs().getInt("FirstLogin_Hats") != 0)
    for (int i = 0; i < kSeededHats; ++i)
      locked[static_cast<std::size_t>(i)] = Prefs().getInt(LockKey(kHatKeys, kPickerSlots[0], i)) != 0;
  return locked;
}

}  // namespace

// ---- types, keys and lists ----

std::optional<customizationType> CustomizationTypeOf(int t, std::string_view what) {
  // The range is tested before the cast, so a number such as 0 or 7 from a scene button does not
  // become an enum value that no code handles.
  if (t >= 1 && t <= 6) return static_cast<customizationType>(t);
  engine::log().error(std::string(what) + ": " + std::to_string(t) + " is no customization type (1 to 6)");
  return std::nullopt;
}

std::string PlayerSelectKey(int player, customizationType type) {
  return SelectKey(player, TypeNumber(type));
}

// The key names the type and no player, so an unlocked item belongs to all four: type 5 is stored
// under "customization5".
std::string UnlockedListKey(customizationType type) { return "customization" + std::to_string(TypeNumber(type)); }

// A piece that is no number costs one error line and is left out, so "1,x,3" gives 1 and 3. Order
// and duplicates are kept, and a trailing comma counts as one more, empty piece.
std::vector<int> ParseIdList(std::string_view text) {
  std::vector<int> ids;
  // An empty list is one empty piece, which is no ID.
  if (text.empty()) {
    engine::log().error(kBadIdLine);
    return ids;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    // For "4,12" the first turn finds the comma at 1 and takes "4"; the second starts at 2, finds
    // no comma and takes the rest, "12", after which the loop ends.
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (std::optional<int> id = ParseId(piece))
      ids.push_back(*id);
    else
      engine::log().error(kBadIdLine);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return ids;
}

// ---- the palette ----

const std::array<engine::Color, 20>& CustomizationColorData::colorDatas() {
  // Built once on the first call and shared afterwards. Row k is the colour of ID k + 1, so
  // reordering the rows would change the colour behind selections that are already stored.
  static const std::array<engine::Color, 20> colors = [] {
    constexpr int rgb[20][3] = {{0, 130, 255},  {255, 0, 0},     {24, 255, 0},    {255, 255, 0},   {255, 0, 164},
                                {36, 0, 255},   {0, 255, 218},   {245, 73, 119},  {0, 113, 14},    {241, 172, 96},
                                {255, 140, 0},  {0, 214, 255},   {255, 0, 79},    {255, 255, 255}, {152, 49, 0},
                                {145, 0, 255},  {101, 94, 0},    {255, 75, 0},    {137, 137, 137}, {0, 0, 0}};
    std::array<engine::Color, 20> out{};
    for (std::size_t k = 0; k < out.size(); ++k)
      out[k] = {static_cast<float>(rgb[k][0]) / divideFull, static_cast<float>(rgb[k][1]) / divideFull,
                static_cast<float>(rgb[k][2]) / divideFull, openAlpha};
    return out;
  }();
  return colors;
}

std::optional<engine::Color> CustomizationColorData::getColorData(int _id) {
  // ID 1 is entry 0 and ID 20 is entry 19. Callers here pass 0 when a stored colour cannot be
  // read, which ends in the error line and leaves the old tint.
  if (_id >= 1 && _id <= static_cast<int>(colorDatas().size())) return colorDatas()[static_cast<std::size_t>(_id - 1)];
  engine::log().error("customization: colour " + std::to_string(_id) + " is not one of the 20; the tint stays");
  return std::nullopt;
}

// ---- CustomizationController ----

void CustomizationController::init() {
  engine::log().info("New Cust Initing");
  // Looked up before the categories are initialized, because they copy this reference into their
  // items' price check.
  _menuController = FindMenuController("customization controller");
  // Missing keys are written before the loop that initializes the categories, since initialize
  // reads the selection and the unlocked list straight away. Selections are filled in for the
  // categories this controller has, unlocked lists for the whole of kCustomizationTypes.
  for (const auto& ref : categoryList)
    if (CustomizationCategory* c = ref.get()) writeMissingSelections(c->categoryType);
  for (customizationType t : kCustomizationTypes) writeMissingUnlockedList(t);
  for (const auto& ref : categoryList) {
    CustomizationCategory* c = ref.get();
    if (!c) {
      engine::log().error("customization: player " + std::to_string(playerNo) + " has an empty category entry");
      continue;
    }
    // The link has to be in place before initialize, which takes the menu, the unlocked list and
    // the selection through it.
    c->_controller = this;
    c->initialize();
  }
}

void CustomizationController::writeMissingSelections(customizationType t) const {
  // Fills in all four players, not just playerNo, so the first controller to run completes the
  // set. The colour swap in saveSelectData depends on this, as it reads the other players' keys.
  for (int q = 1; q <= 4; ++q) {
    const std::string key = PlayerSelectKey(q, t);
    if (Prefs().hasKey(key)) continue;
    const PickerSlotRow& slot = kPickerSlots[static_cast<std::size_t>(q - 1)];
    int id = 1;
    // The pickers store an index from 0, the selection an ID from 1: an applied uniform 7 becomes
    // "8". saveSelectData converts the other way.
    if (t == customizationType::forms) id = Prefs().getInt(AppliedKey(kUniformKeys, slot)) + 1;
    if (t == customizationType::hat) id = Prefs().getInt(AppliedKey(kHatKeys, slot)) + 1;
    // Players 1 to 4 start with colours 1 to 4, so no two begin alike, and these are the four
    // colours that start unlocked.
    if (t == customizationType::color) id = q;
    Prefs().setString(key, std::to_string(id));
  }
}

void CustomizationController::writeMissingUnlockedList(customizationType t) const {
  const std::string key = UnlockedListKey(t);
  // A list that exists is kept, so later unlocks are not overwritten by the pickers' flags.
  if (Prefs().hasKey(key)) return;
  // Types without a case of their own below start with item 1 owned.
  std::string text = "1";
  if (t == customizationType::forms) {
    engine::GameObject* host = MenuHost();
    Customization* uniforms = host ? host->GetComponent<Customization>() : nullptr;
    if (uniforms) {
      // The first slot can speak for all four, because a uniform purchase clears the lock flag in
      // every slot at once.
      text = OwnedIdsOf(uniforms->lockStatus[0]);
    } else {
      engine::log().error("customization: no uniform picker on \"Scene\"; the owned uniforms start at \"1\"");
    }
  } else if (t == customizationType::hat) {
    // The hat picker's first-slot flags in memory when it stands beside us, else as it would
    // hold them from the store.
    engine::GameObject* host = MenuHost();
    Customization_2* hats = host ? host->GetComponent<Customization_2>() : nullptr;
    text = OwnedIdsOf(hats && !hats->lockStatus[0].empty() ? hats->lockStatus[0] : HatPickerFirstSlotLocks());
    engine::log().info(text);
  } else if (t == customizationType::color) {
    text = "1,2,3,4";
  }
  Prefs().setString(key, text);
}

std::vector<int> CustomizationController::getUnlockedList(customizationType _type) const {
  return ParseIdList(Prefs().getStringView(UnlockedListKey(_type)));
}

void CustomizationController::saveUnlockData(customizationType _type, const std::vector<int>& _list) const {
  // The stored text is replaced, not extended, so the caller must pass the complete list of owned
  // IDs.
  Prefs().setString(UnlockedListKey(_type), formatSetter(_list));
}

// The reverse of ParseIdList: {1, 4, 7} becomes "1,4,7". An empty list becomes an empty text,
// which ParseIdList answers with an error line and no IDs.
std::string CustomizationController::formatSetter(const std::vector<int>& _idList) {
  std::string out;
  for (std::size_t i = 0; i < _idList.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(_idList[i]);
  }
  return out;
}

// The ID is returned as stored, without a check that an item has it; checkSelected does the
// matching.
std::optional<int> CustomizationController::getSelectedItem(customizationType _type) const {
  const std::string key = PlayerSelectKey(playerNo, _type);
  std::optional<int> id = ParseId(Prefs().getStringView(key));
  if (!id)
    engine::log().error("customization: the selection \"" + Prefs().getString(key) + "\" of " + key +
                        " is no item ID; nothing is selected");
  return id;
}

void CustomizationController::saveSelectData(int _itemID, customizationType _type) {
  const int p = playerNo;
  if (_type == customizationType::color) {
    const std::string mine = PlayerSelectKey(p, _type);
    // Read before the new colour is written, as this is what the colour's present holder gets in
    // exchange. If player 1 has 1, player 3 has 5 and player 1 picks 5, player 3 is given 1 and
    // then player 1 is set to 5.
    std::optional<int> old = ParseId(Prefs().getStringView(mine));
    for (int q = 1; q <= 4; ++q) {
      if (q == p) continue;
      const std::string theirs = PlayerSelectKey(q, _type);
      // A key that holds no number compares as different from the ID and is passed over.
      if (ParseId(Prefs().getStringView(theirs)) != _itemID) continue;
      if (old)
        Prefs().setString(theirs, std::to_string(*old));
      else
        engine::log().error("customization: " + mine + " holds no colour to give player " + std::to_string(q));
    }
    Prefs().setString(mine, std::to_string(_itemID));
    if (CustomizationScreenController* screen = _mainController.get()) {
      std::array<int, 4> colors{};
      // All four are read back from the store because the swap may have changed another player's
      // colour too. An unreadable one counts as 0, which leaves that player's button as it is.
      for (int q = 1; q <= 4; ++q)
        colors[static_cast<std::size_t>(q - 1)] = ParseId(Prefs().getStringView(PlayerSelectKey(q, _type))).value_or(0);
      screen->swapColors(colors[0], colors[1], colors[2], colors[3]);
      screen->updateTypeSelectColors();
    }
    return;
  }
  Prefs().setString(PlayerSelectKey(p, _type), std::to_string(_itemID));
  const bool legacy = _type == customizationType::forms || _type == customizationType::hat;
  // The slot row below is indexed with p - 1, so a player outside 1 to 4 has to stop here. The
  // check is limited to uniforms and hats, the two types that have picker keys.
  if (legacy && (p < 1 || p > 4)) {
    engine::log().error("customization: player " + std::to_string(p) + " has no slot; no legacy key is written");
    return;
  }
  if (legacy) {
    const PickerKeys& keys = _type == customizationType::forms ? kUniformKeys : kHatKeys;
    const PickerSlotRow& slot = kPickerSlots[static_cast<std::size_t>(p - 1)];
    // Item ID 8 is written as index 7. The applied and the browsed key are set together, so the
    // picker's browsing position matches what is worn.
    Prefs().setInt(AppliedKey(keys, slot), _itemID - 1);
    Prefs().setInt(BrowsedKey(keys, slot), _itemID - 1);
  }
  // Comes after the writes, because the previews are rebuilt from the stored values.
  refreshLegacyPreviews(_type);
}

void CustomizationController::refreshLegacyPreviews(customizationType t) const {
  engine::GameObject* host = MenuHost();
  Customization* uniforms = host ? host->GetComponent<Customization>() : nullptr;
  // Run for every type that gets here, as it redraws outfits, glasses and shoes together from the
  // store. Hats and uniforms also need their own picker's refresh, which follows.
  if (uniforms) uniforms->newCust_ScreenUpdate2();
  if (t == customizationType::hat) {
    // The hat picker refreshes its previews when it has them.
    if (auto* hats = host ? host->GetComponent<Customization_2>() : nullptr;
        hats && hats->type().findMethod("newCust_ScreenUpdate"))
      hats->CallMethod("newCust_ScreenUpdate");
  }
  if (t == customizationType::forms && uniforms) uniforms->newCust_ScreenUpdate();
}

void CustomizationController::Describe(engine::Describer<CustomizationController>& d) {
  using C = CustomizationController;
  d.field("playerNo", &C::playerNo)
      .field("categoryList", &C::categoryList)
      .field("_mainController", &C::_mainController)
      .field("_menuController", &C::_menuController)
      .method("init", &C::init);
}

// ---- CustomizationItem ----

void CustomizationItem::Awake() { _menuController = MenuOnScene(); }

// The labels take the tags as they stand at Start; a tag changed later does not reach them by
// itself.
void CustomizationItem::Start() {
  for (const auto& label : priceTexts) SetText(label.get(), std::to_string(priceTag));
  for (const auto& label : levelTexts) SetText(label.get(), std::to_string(levelTag));
}

// An unlocked item is selected at once. A locked one first asks the price check and, on a yes,
// reports the unlock to its category; it is not selected by that press, so wearing it takes a
// second one.
void CustomizationItem::buttonUse() {
  if (MenuLink* mc = _menuController.get()) mc->ButtonClickPlay();
  if (!lockStatus) {
    if (_selectTriggered) _selectTriggered(*this);
    return;
  }
  // Tested because calling an empty std::function throws; the check is missing until the
  // category's initialize has run.
  if (!_priceCheck) {
    engine::log().error("customization: item " + std::to_string(itemID) + " has no price check; it stays locked");
    return;
  }
  if (!_priceCheck(levelTag, priceTag)) return;
  if (_unlockCompleted) _unlockCompleted(itemID);
}

void CustomizationItem::setColor() {
  // The swatch is found by position, as the first child of the first child, so the order of the
  // children in the scene matters.
  engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  engine::Transform* swatch = first && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  colorSprite = swatch ? swatch->gameObject()->GetComponent<engine::Sprite>() : nullptr;
  engine::Sprite* sprite = colorSprite.get();
  if (!sprite) {
    engine::log().error("customization: colour item " + std::to_string(itemID) + " has no swatch sprite");
    return;
  }
  if (std::optional<engine::Color> c = CustomizationColorData::getColorData(itemID)) sprite->color = *c;
}

// Changes just this item's flag and lock picture. Ownership is stored by
// CustomizationCategory::unlockItem.
void CustomizationItem::unlockItem() {
  lockStatus = false;
  Show(lockUI, false);
}

void CustomizationItem::selectItem() {
  if (_selectTriggered) _selectTriggered(*this);
}

void CustomizationItem::Describe(engine::Describer<CustomizationItem>& d) {
  using C = CustomizationItem;
  d.field("itemID", &C::itemID)
      .field("priceTag", &C::priceTag)
      .field("levelTag", &C::levelTag)
      .field("lockUI", &C::lockUI)
      .field("selectUI", &C::selectUI)
      .field("priceTexts", &C::priceTexts)
      .field("levelTexts", &C::levelTexts)
      .field("colorSprite", &C::colorSprite)
      .field("lockStatus", &C::lockStatus)
      .field("_menuController", &C::_menuController)
      .method("buttonUse", &C::buttonUse)
      .method("setColor", &C::setColor)
      .method("unlockItem", &C::unlockItem)
      .method("selectItem", &C::selectItem);
}

// ---- CustomizationCategory ----

int CustomizationCategory::playerNo() const {
  // Without a controller the answer is 0, which is no player's number.
  CustomizationController* c = _controller.get();
  return c ? c->playerNo : 0;
}

void CustomizationCategory::initialize() {
  CustomizationController* controller = _controller.get();
  MenuLink* mc = controller ? controller->_menuController.get() : nullptr;
  // The callbacks hold references and ask them again at each press, so a category or menu that has
  // gone away is noticed as null instead of being used through a stale pointer.
  engine::Ref<CustomizationCategory> self(this);
  engine::Ref<MenuLink> menu(mc);
  for (const auto& ref : itemList) {
    CustomizationItem* item = ref.get();
    if (!item) {
      engine::log().error("customization: player " + std::to_string(playerNo()) + "'s category " +
                          std::to_string(TypeNumber(categoryType)) + " has an empty item entry");
      continue;
    }
    item->_unlockCompleted = [self](int id) {
      if (CustomizationCategory* c = self.get()) c->unlockItem(id);
    };
    item->_selectTriggered = [self](CustomizationItem& it) {
      if (CustomizationCategory* c = self.get()) c->selectItem(it);
    };
    item->_priceCheck = [menu](int level, int price) {
      MenuLink* m = menu.get();
      if (!m) engine::log().error("customization: no menu controller to check a price; the item stays locked");
      return m && m->checkLevel(level, price);
    };
    if (categoryType == customizationType::color) item->setColor();
  }
  Reset();
}

// Goes through selectItem, so it does more than show the mark: the same ID is written back and the
// previews or colours are refreshed. For a colour the old and new IDs are equal, so no other
// player's colour changes. If no item has the stored ID, the marks stay as they are.
void CustomizationCategory::checkSelected() {
  CustomizationController* controller = _controller.get();
  if (!controller) return;
  std::optional<int> saved = controller->getSelectedItem(categoryType);
  if (!saved) return;
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get(); item && item->itemID == *saved) selectItem(*item);
}

void CustomizationCategory::updateLockStatuses() {
  for (const auto& ref : itemList) {
    CustomizationItem* item = ref.get();
    if (!item) continue;
    // This can open locks but not close them: with 1 and 3 owned, items 1 and 3 are opened and the
    // others keep the lock state they had. An owned ID without an item here is ignored.
    for (int id : unlockedItems)
      if (id == item->itemID) {
        item->lockStatus = false;
        Show(item->lockUI, false);
      }
  }
}

// The old mark is cleared before the new one is shown, so one item of the category is marked at a
// time. Without a controller the mark moves but nothing is stored.
void CustomizationCategory::selectItem(CustomizationItem& _selectedItem) {
  deselectAll();
  Show(_selectedItem.selectUI, true);
  if (CustomizationController* c = _controller.get()) c->saveSelectData(_selectedItem.itemID, categoryType);
}

void CustomizationCategory::unlockItem(int _itemID) {
  CustomizationController* c = _controller.get();
  if (!c) return;
  // The order matters: checkLockStatus reloads unlockedItems from the store, so an ID that was
  // added but not yet saved would be lost again. With 1 and 2 owned, unlocking 5 stores "1,2,5",
  // and the reload then opens item 5.
  unlockedItems.push_back(_itemID);
  c->saveUnlockData(categoryType, unlockedItems);
  checkLockStatus();
}

void CustomizationCategory::Reset() {
  checkLockStatus();
  checkSelected();
}

void CustomizationCategory::checkLockStatus() {
  // Loaded again each time because the four players share the list: something player 1 unlocks
  // shows on player 2's items when that category is next reset.
  if (CustomizationController* c = _controller.get()) unlockedItems = c->getUnlockedList(categoryType);
  updateLockStatuses();
}

void CustomizationCategory::deselectAll() {
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get()) Show(item->selectUI, false);
}

// If two items have the same ID, the first in itemList is returned.
CustomizationItem* CustomizationCategory::findByID(int _id) const {
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get(); item && item->itemID == _id) return item;
  return nullptr;
}

void CustomizationCategory::Describe(engine::Describer<CustomizationCategory>& d) {
  using C = CustomizationCategory;
  // The item type is registered as "type" although the member is categoryType, so scene data has
  // to use the quoted name.
  d.field("_controller", &C::_controller)
      .field("type", &C::categoryType)
      .field("itemList", &C::itemList)
      .field("unlockedItems", &C::unlockedItems)
      .method("initialize", &C::initialize)
      .method("checkSelected", &C::checkSelected)
      .method("updateLockStatuses", &C::updateLockStatuses)
      .method("unlockItem", &C::unlockItem)
      .method("Reset", &C::Reset)
      .method("checkLockStatus", &C::checkLockStatus)
      .method("deselectAll", &C::deselectAll);
}

// ---- CustomizationSlider ----

void CustomizationSlider::buttonUse() {
  // Just the type is passed on; whose strip opens depends on the screen's active player, not on
  // this slider's playerNo.
  if (CustomizationScreenController* s = _screenController.get())
    s->openSlider(sliderType);
  else
    engine::log().error("customization: a slider of type " + std::to_string(TypeNumber(sliderType)) + " has no screen");
}

void CustomizationSlider::Describe(engine::Describer<CustomizationSlider>& d) {
  using C = CustomizationSlider;
  d.field("playerNo", &C::playerNo)
      .field("sliderType", &C::sliderType)
      .field("_screenController", &C::_screenController)
      .method("buttonUse", &C::buttonUse);
}

// ---- CustomizationScreenController ----

void CustomizationScreenController::Awake() { _menuController = MenuOnScene(); }

void CustomizationScreenController::OnEnable() {
  // Set before openPlayerSlider is called below, which opens whatever type is active, so the
  // screen starts on the uniforms each time it is enabled.
  activeType = customizationType::forms;
  for (const auto& ref : playerControllers) {
    CustomizationController* c = ref.get();
    if (!c) {
      engine::log().error("customization screen: a player controller is missing");
      continue;
    }
    // Has to be set before init: restoring the saved colour in there repaints the player buttons
    // through this link.
    c->_mainController = this;
    c->init();
  }
  // The first indicator is taken as the one for uniforms, the type set above. With an empty list
  // the empty reference simply shows nothing.
  resetTypeIndicators(typeButtonIndicators.empty() ? ObjectRef{} : typeButtonIndicators[0]);
  showNames();
  if (CustomizationController* first = playerControllers[0].get()) openPlayerSlider(*first);
}

void CustomizationScreenController::OnDisable() {
  // When the screen itself goes (the scene unloads), its strips go with it.
  if (!destroying()) closeAllSliders();
}

void CustomizationScreenController::click() {
  if (MenuLink* mc = _menuController.get()) mc->ButtonClickPlay();
}

void CustomizationScreenController::refreshCategories(CustomizationController& c) {
  for (const auto& ref : c.categoryList)
    if (CustomizationCategory* category = ref.get()) category->Reset();
}

void CustomizationScreenController::showNames() {
  const bool againstBots = keys::kPlayerCount.get(Prefs()) == 1;
  for (std::size_t k = 0; k < 4; ++k) {
    const bool bot = againstBots && k > 0;
    // With one player, slot 0 reads "localUsername_Player1" and slots 1 to 3 read
    // "localBotname_Player1" to "localBotname_Player3". Otherwise the slots read
    // "localUsername_Player1" to "localUsername_Player4", so slot 2 is either bot 2 or player 3.
    const std::string key = bot ? "localBotname_Player" + std::to_string(k) : "localUsername_Player" + std::to_string(k + 1);
    Show(playerNameInputs[k], !bot);
    Show(botNameInputs[k], bot);
    SetText((bot ? botNameInputs[k] : playerNameInputs[k]).get(), Prefs().getString(key));
  }
}

void CustomizationScreenController::openPlayerSlider(CustomizationController& _playerController) {
  click();
  closeAllSliders();
  resetIndicators(playerButtonIndicators);
  refreshCategories(_playerController);
  const int p = _playerController.playerNo;
  if (p >= 1 && static_cast<std::size_t>(p) <= playerButtonIndicators.size())
    Show(playerButtonIndicators[static_cast<std::size_t>(p - 1)], true);
  if (p >= 1 && p <= 4)
    activePlayerID = p;
  else
    engine::log().error("customization screen: player " + std::to_string(p) + " is not one of the four");
  // Comes last because openSlider picks the strip by activePlayerID. The type carries over, so
  // changing players while the hats are open shows the next player's hats.
  openSlider(activeType);
}

void CustomizationScreenController::openSlider(customizationType _sliderType) {
  click();
  closeAllSliders();
  // Remembered before the player is checked, so the next openPlayerSlider uses this type even if
  // no strip opens now.
  activeType = _sliderType;
  if (activePlayerID < 1 || activePlayerID > 4) {
    engine::log().error("customization screen: the active player " + std::to_string(activePlayerID) +
                        " is not one of the four; no strip is opened");
    return;
  }
  const std::size_t k = static_cast<std::size_t>(activePlayerID - 1);
  if (engine::GameObject* slider = selectSlider(playerSliders[k], _sliderType)) {
    // Recorded so that closeAllSliders can find it again.
    openSliders.push_back(slider);
    slider->SetActive(true);
  }
  updateTypeSelectColors();
  if (CustomizationController* c = playerControllers[k].get()) refreshCategories(*c);
}

void CustomizationScreenController::resetTypeIndicators(const ObjectRef& _obj) {
  resetIndicators(typeButtonIndicators);
  Show(_obj, true);
}

void CustomizationScreenController::resetIndicators(const std::vector<ObjectRef>& _array) {
  for (const auto& o : _array) Show(o, false);
}

engine::GameObject* CustomizationScreenController::selectSlider(const std::vector<ObjectRef>& _playerSliders,
                                                                customizationType _sliderType) const {
  for (const auto& ref : _playerSliders) {
    engine::GameObject* o = ref.get();
    auto* slider = o ? o->GetComponent<CustomizationSlider>() : nullptr;
    // The first strip with a matching CustomizationSlider is used; objects without that component
    // are passed over.
    if (slider && slider->sliderType == _sliderType) return o;
  }
  engine::log().error("customization screen: player " + std::to_string(activePlayerID) + " has no slider of type " +
                      std::to_string(TypeNumber(_sliderType)) + "; nothing is opened");
  return nullptr;
}

void CustomizationScreenController::closeAllSliders() {
  // Works from the strips openSlider has recorded, so one that was switched on elsewhere is not
  // hidden here.
  for (const auto& o : openSliders) Show(o, false);
  openSliders.clear();
}

void CustomizationScreenController::swapColors(int player1Color, int player2Color, int player3Color, int player4Color) {
  // This paints the player buttons in player order; the exchange of colours has already been
  // stored by saveSelectData. The loop stops at the shorter of the two lists, so fewer than four
  // buttons are allowed.
  const std::array<int, 4> ids = {player1Color, player2Color, player3Color, player4Color};
  for (std::size_t k = 0; k < ids.size() && k < playerSelectionButtons.size(); ++k) {
    engine::Sprite* button = playerSelectionButtons[k].get();
    if (!button) {
      engine::log().error("customization screen: player " + std::to_string(k + 1) + "'s button has no sprite");
      continue;
    }
    if (std::optional<engine::Color> c = CustomizationColorData::getColorData(ids[k])) button->color = *c;
  }
}

void CustomizationScreenController::updateTypeSelectColors() {
  // An unreadable colour becomes 0, which is outside the palette, so it is logged and the
  // backgrounds keep their tint.
  std::optional<int> id = ParseId(Prefs().getStringView(PlayerSelectKey(activePlayerID, customizationType::color)));
  std::optional<engine::Color> c = CustomizationColorData::getColorData(id.value_or(0));
  if (!c) return;
  // The backgrounds take the active player's red, green and blue at half opacity, in place of the
  // palette's own alpha.
  for (const auto& ref : custTypeChangerBackgrounds)
    if (engine::Widget* w = ref.get()) w->color = {c->r, c->g, c->b, 0.5f};
}

// Takes the object a player button names and finds the controller on it; without one the open
// strip is left alone.
void CustomizationScreenController::openPlayerSliderOf(ObjectRef controllerObject) {
  engine::GameObject* o = controllerObject.get();
  auto* c = o ? o->GetComponent<CustomizationController>() : nullptr;
  if (!c) {
    engine::log().error("customization screen: a player button names no player controller");
    return;
  }
  openPlayerSlider(*c);
}

// Takes the type as a plain number, and one outside 1 to 6 is logged and opens nothing.
void CustomizationScreenController::openSliderNumber(int type) {
  if (std::optional<customizationType> t = CustomizationTypeOf(type, "customization screen")) openSlider(*t);
}

void CustomizationScreenController::Describe(engine::Describer<CustomizationScreenController>& d) {
  using C = CustomizationScreenController;
  // The names "openPlayerSlider" and "openSlider" lead to openPlayerSliderOf and openSliderNumber,
  // which take an object and a number and check them before calling the methods that really have
  // those names.
  d.elements(std::array<std::string, 4>{"playerControllers_1", "playerControllers_2", "playerControllers_3",
                                        "playerControllers_4"},
             &C::playerControllers)
      .elements("player", "Sliders", &C::playerSliders)
      .field("playerButtonIndicators", &C::playerButtonIndicators)
      .field("typeButtonIndicators", &C::typeButtonIndicators)
      .field("playerSelectionButtons", &C::playerSelectionButtons)
      .field("custTypeChangerBackgrounds", &C::custTypeChangerBackgrounds)
      .elements("playerNameInput_", "", &C::playerNameInputs)
      .elements("botNameInput_", "", &C::botNameInputs)
      .field("activePlayerID", &C::activePlayerID)
      .field("activeType", &C::activeType)
      .field("openSliders", &C::openSliders)
      .field("_menuController", &C::_menuController)
      .method("openPlayerSlider", &C::openPlayerSliderOf)
      .method("openSlider", &C::openSliderNumber)
      .method("resetTypeIndicators", &C::resetTypeIndicators)
      .method("closeAllSliders", &C::closeAllSliders)
      .method("updateTypeSelectColors", &C::updateTypeSelectColors);
}

}  // namespace game
