/*
 * Runs the menu's match settings: per-player slider columns for Tanks, Combat and Sumos, and map
 * choice for Tanks and Combat. Shared routines take the game as an argument and find its rows,
 * buttons, locks and keys through tables, so the order of those tables matters throughout. Values
 * live in the preferences; the widgets are set from them, and slider changes are written back only
 * while the panel's open flag is up. findSliderRows fills the row references, which must be set
 * before columns are shown, labels marked or sliders reset.
 */
#include "menu/match_settings.h"

#include <cmath>

#include "core/float_array_pref.h"
#include "core/panels.h"
#include "core/menu_link.h"
#include "core/store_keys.h"
#include "core/wallet.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenuMatchSettings);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

const SettingsGameRow& GameRow(SettingsGame g) { return kSettingsGames[static_cast<std::size_t>(g)]; }
const MapGameRow& MapRow(MapGame g) { return kMapGames[static_cast<std::size_t>(g)]; }

// The columns of a game, in order.
std::vector<std::size_t> ColumnsOf(SettingsGame g) {
  // The results are indices into kSettingsColumns. Callers take entry n - 1 as column n, which
  // holds because each game's columns are listed in ascending order.
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < kSettingsColumns.size(); ++i)
    if (kSettingsColumns[i].game == g) out.push_back(i);
  return out;
}

void SetRotationTween(engine::GameObject* o, bool on) {
  if (!o) return;
  if (auto* t = o->GetComponent<engine::TweenRotation>()) t->setEnabled(on);
  // A stopped tween leaves the object at whatever angle it had reached, so the rotation is set
  // back to upright.
  if (!on) o->transform()->setLocalRotation(engine::Quaternion::identity());
}

// Scale and spin together show whether a button is selected; a missing button is skipped.
void MarkButton(engine::GameObject* button, float scale, bool spinning) {
  if (!button) return;
  button->transform()->setLocalScale({scale, scale, scale});
  SetRotationTween(button, spinning);
}

engine::Slider* SliderOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Slider>() : nullptr; }

}  // namespace

const std::array<SettingsColumnRow, 11>& SettingsColumns() {
  // Built once, at the first call, by crossing each game with its number of columns. The column
  // counts of kSettingsGames must add up to 11: more would write past the array, fewer would leave
  // blank rows at the end.
  static const std::array<SettingsColumnRow, 11> columns = [] {
    std::array<SettingsColumnRow, 11> out;
    std::size_t i = 0;
    for (const SettingsGameRow& g : kSettingsGames)
      for (int c = 1; c <= g.columns; ++c) {
        // Column c takes property c - 1, so a game with three columns gets the first three
        // properties and lacks the fourth.
        const SettingsPropertyRow& p = kSettingsProperties[static_cast<std::size_t>(c - 1)];
        const std::string name(g.name), Name(g.Name);
        out[i++] = {g.game,
                    c,
                    name + std::string(p.key),
                    "set" + Name,
                    std::string(p.row),
                    name + std::string(p.row) + "Bar",
                    "set" + Name + std::string(p.button) + "Button",
                    name + "Settings_" + std::to_string(c) + "LockStatus",
                    "setSave" + Name + std::string(p.row)};
      }
    return out;
  }();
  return columns;
}

std::string SettingsRowName(const SettingsColumnRow& column, int p) {
  // Prefix "setTank" and suffix "Speed" give "setTank2Speed" for player 2. The scene lookup and
  // the match in sliderChanged both rely on this name.
  return std::string(column.rowPrefix) + std::to_string(p) + std::string(column.rowSuffix);
}

MenuLink& MenuMatchSettings::menu() { return MenuLinkOf(*gameObject(), "match settings"); }

MenuEconomy* MenuMatchSettings::economy() {
  // May return null after logging. Callers test for it, and a purchase still goes through without
  // the panel or the sound.
  MenuEconomy* e = GetComponent<MenuEconomy>();
  if (!e) engine::log().error("match settings: \"" + gameObject()->name() + "\" has no MenuEconomy; no gold panel, no buy sound");
  return e;
}

MenuMatchSettings::Rows& MenuMatchSettings::rowsOf(std::size_t column) {
  // The entries stand in the order of the settings columns: four of Tanks, four of Combat, three
  // of Sumos. A change of order there must be made here and in buttonOf too, or a column would
  // show another column's sliders.
  static constexpr std::array<Rows MenuMatchSettings::*, 11> kRows = {
      &MenuMatchSettings::setTankSpeed,   &MenuMatchSettings::setTankRotate,      &MenuMatchSettings::setTankSize,
      &MenuMatchSettings::setTankReloadTime, &MenuMatchSettings::setCombatSpeed, &MenuMatchSettings::setCombatRotate,
      &MenuMatchSettings::setCombatSize,  &MenuMatchSettings::setCombatReloadTime, &MenuMatchSettings::setSumoSpeed,
      &MenuMatchSettings::setSumoRotate,  &MenuMatchSettings::setSumoSize};
  return this->*kRows[column];
}

MenuMatchSettings::ObjectRef& MenuMatchSettings::buttonOf(std::size_t column) {
  // Same column order as in rowsOf; the index is not checked.
  static constexpr std::array<ObjectRef MenuMatchSettings::*, 11> kButtons = {
      &MenuMatchSettings::setTankSpeedButton,   &MenuMatchSettings::setTankRotateButton,
      &MenuMatchSettings::setTankSizeButton,    &MenuMatchSettings::setTankReloadButton,
      &MenuMatchSettings::setCombatSpeedButton, &MenuMatchSettings::setCombatRotateButton,
      &MenuMatchSettings::setCombatSizeButton,  &MenuMatchSettings::setCombatReloadButton,
      &MenuMatchSettings::setSumoSpeedButton,   &MenuMatchSettings::setSumoRotateButton,
      &MenuMatchSettings::setSumoSizeButton};
  return this->*kButtons[column];
}

engine::GameObject* MenuMatchSettings::barOf(std::size_t column, int p) {
  const SettingsColumnRow& c = kSettingsColumns[column];
  // Players count from 1 and the row array from 0. A bar that is returned is known to carry a
  // Slider, which markAllSettingLabels depends on.
  engine::GameObject* row = rowsOf(column)[static_cast<std::size_t>(p - 1)].get();
  if (!row) {
    engine::log().error("match settings: no slider row \"" + SettingsRowName(c, p) + "\"");
    return nullptr;
  }
  engine::Transform* bar = row->transform()->Find(c.bar);
  if (!bar || !bar->GetComponent<engine::Slider>()) {
    engine::log().error("match settings: \"" + row->name() + "\" has no slider \"" + std::string(c.bar) + "\"");
    return nullptr;
  }
  return bar->gameObject();
}

const std::vector<MenuMatchSettings::ObjectRef>& MenuMatchSettings::lockObjectsOf(SettingsGame g) {
  switch (g) {
    case SettingsGame::Tanks: return tankSettings_LockObjects;
    case SettingsGame::Combat: return combatSettings_LockObjects;
    // Sumos leaves the switch for the return below, which also gives every path a value.
    case SettingsGame::Sumos: break;
  }
  return sumoSettings_LockObjects;
}

MenuMatchSettings::ObjectRef& MenuMatchSettings::settingsPanelOf(SettingsGame g) {
  switch (g) {
    case SettingsGame::Tanks: return tankMatchSettingsPanel;
    case SettingsGame::Combat: return combatMatchSettingsPanel;
    case SettingsGame::Sumos: break;
  }
  return sumoMatchSettingsPanel;
}

std::array<float, 4> MenuMatchSettings::readFour(std::string_view key) {
  std::vector<float> list = readFloatArray(key);
  // Starts from the middle value, so a short list still gives four: 0.2, 0.7 reads as 0.2, 0.7,
  // 0.5, 0.5. Values beyond the fourth are ignored.
  std::array<float, 4> out{0.5f, 0.5f, 0.5f, 0.5f};
  for (std::size_t i = 0; i < 4 && i < list.size(); ++i) out[i] = list[i];
  // insert reports true only the first time a key goes in, so each short list is logged once per
  // component although the sliders read it again and again.
  if (list.size() < 4 && shortListLogged_.insert(std::string(key)).second)
    engine::log().error("match settings: \"" + std::string(key) + "\" holds " + std::to_string(list.size()) +
                        " values, not four; the missing players read 0.5");
  return out;
}

// ---- panels ----

void MenuMatchSettings::settingsPanelOpen(SettingsGame g) {
  const SettingsGameRow& row = GameRow(g);
  MenuLink& m = menu();
  bool* flag = m.menuFlag(row.openFlag);
  // Does nothing if the menu has no such flag or the panel is already open.
  if (!flag || *flag) return;
  // The column view runs while the flag is still down, so the sliders it sets store nothing.
  columnView(g, "1");
  m.openMenuPanel(settingsPanelOf(g), *flag, kPanelFadeSeconds, {});
}

void MenuMatchSettings::settingsPanelClose(SettingsGame g) {
  MenuLink& m = menu();
  // The flag is handed over by reference along with the panel; without a flag the call is dropped.
  if (bool* flag = m.menuFlag(GameRow(g).openFlag)) m.closeMenuPanel(settingsPanelOf(g), *flag, kPanelFadeSeconds, {});
}

void MenuMatchSettings::infoMatchSettingsPanelOpen() {
  MenuLink& m = menu();
  bool* flag = m.menuFlag("infoMatchSettingsOpenFlag");
  if (!flag || *flag) return;
  m.openMenuPanel(infoMatchSettingsPanel, *flag, kPanelFadeSeconds, {});
}

void MenuMatchSettings::infoMatchSettingsPanelClose() {
  MenuLink& m = menu();
  if (bool* flag = m.menuFlag("infoMatchSettingsOpenFlag"))
    m.closeMenuPanel(infoMatchSettingsPanel, *flag, kPanelFadeSeconds, {});
}

// ---- column view ----

void MenuMatchSettings::columnView(SettingsGame g, std::string_view count) {
  const SettingsGameRow& game = GameRow(g);
  std::optional<int> n = ParseMenuNumber(count, std::string(game.type) + " settings column");
  if (!n) return;
  std::vector<std::size_t> columns = ColumnsOf(g);
  // Everything of this game is first set to unselected and hidden, including all its locks. The
  // returns below can then leave no older column on show, for instance when the menu is on another
  // game type or the number is out of range.
  for (std::size_t c : columns) MarkButton(buttonOf(c).get(), 2.75f, false);
  for (std::size_t c : columns)
    for (auto& row : rowsOf(c))
      if (engine::GameObject* o = row.get()) o->SetActive(false);
  for (const auto& lock : lockObjectsOf(g))
    if (engine::GameObject* o = lock.get()) o->SetActive(false);
  if (menu().menuGameType() != game.type) return;
  if (*n < 1 || *n > game.columns) return;
  std::size_t c = columns[static_cast<std::size_t>(*n - 1)];
  const SettingsColumnRow& column = kSettingsColumns[c];
  MarkButton(buttonOf(c).get(), 3.0f, true);
  for (auto& row : rowsOf(c))
    if (engine::GameObject* o = row.get()) o->SetActive(true);
  for (int p = 1; p <= 4; ++p) {
    // Read again for each player, because setting the slider before it notifies its listeners, and
    // with the panel open that can store the list anew.
    std::array<float, 4> values = readFour(column.key);
    if (engine::Slider* s = SliderOf(barOf(c, p))) s->setValue(values[static_cast<std::size_t>(p - 1)], engine::Notify::Always);
  }
  // A lock value of 1 means still to be bought; any other value leaves the lock object hidden, as
  // set above.
  if (Prefs().getInt(column.lockKey) == 1) {
    const auto& locks = lockObjectsOf(g);
    std::size_t k = static_cast<std::size_t>(*n - 1);
    if (k < locks.size() && locks[k])
      locks[k]->SetActive(true);
    else
      engine::log().error("match settings: no lock object " + std::to_string(k) + " of " + std::string(game.type));
  }
}

// ---- slider handlers ----

void MenuMatchSettings::sliderChanged(std::size_t column, engine::GameObject* obj, float value) {
  const SettingsColumnRow& c = kSettingsColumns[column];
  MenuLink& m = menu();
  // With the panel closed a change is ignored altogether: nothing stored, no label changed, no
  // click. This is what lets columnView fill the sliders before opening.
  if (!MenuFlag(m, GameRow(c.game).openFlag)) return;
  engine::Transform* parent = obj ? obj->transform()->parent() : nullptr;
  // A value that is not finite is kept out of the stored list, though the click below still
  // sounds.
  if (parent && std::isfinite(value)) {
    for (int p = 1; p <= 4; ++p) {
      // The slider itself does not say whose it is; the name of its parent row does. If no row
      // name fits, nothing is stored.
      if (parent->gameObject()->name() != SettingsRowName(c, p)) continue;
      // Reads all four, changes one and writes all four, so the other players keep their values
      // and a short list is filled up to four.
      std::array<float, 4> values = readFour(c.key);
      values[static_cast<std::size_t>(p - 1)] = value;
      writeFloatArray(c.key, values);
      break;
    }
  }
  SetGameSettingsLabel(obj, value);
  m.ButtonClickPlay();
}

void MenuMatchSettings::SetGameSettingsLabel(engine::GameObject* obj, float Val) {
  // Written as a negated range test so that NaN is turned away too, since every comparison with
  // NaN is false.
  if (!obj || !(Val >= 0.0f && Val <= 1.0f)) return;
  // Lower bounds belong to the upper band: 0.39 lights "slowText", 0.4 "normalText" and 0.6
  // "fastText".
  std::string_view lit = Val < 0.4f ? "slowText" : Val < 0.6f ? "normalText" : "fastText";
  for (std::string_view name : {"slowText", "normalText", "fastText"}) {
    engine::Transform* t = obj->transform()->Find(name);
    if (!t) {
      engine::log().error("match settings: \"" + obj->name() + "\" has no label \"" + std::string(name) + "\"");
      continue;
    }
    // Exactly one label is lit and turning; the other two are dimmed and set upright, so the
    // previous choice needs no remembering.
    bool on = name == lit;
    if (auto* label = t->GetComponent<engine::Label>()) label->setColor(on ? engine::Color::white() : kSettingsLabelDimmed);
    SetRotationTween(t->gameObject(), on);
  }
}

// ---- purchases and reset ----

void MenuMatchSettings::buyColumn(SettingsGame g, std::string_view settingsId) {
  const SettingsGameRow& game = GameRow(g);
  std::optional<int> k = ParseMenuNumber(settingsId, std::string(game.type) + " settings purchase");
  if (!k) return;
  // A purchase counts only while this game's settings panel is open.
  if (!MenuFlag(menu(), game.openFlag)) return;
  if (*k < 1 || *k > game.columns) {
    engine::log().error("match settings: " + std::string(game.type) + " has no column " + std::to_string(*k));
    return;
  }
  MenuEconomy* e = economy();
  // A balance equal to the price is enough. When it falls short, nothing has been changed yet, so
  // returning here leaves both lock and gold as they were.
  if (Wallet::balance() < kSettingsColumnPrice) {
    if (e) e->inInsuffGoldPanelOpen();
    if (game.logsShortGold) engine::log().info("ye2");
    return;
  }
  // The range check above makes this index valid: column 3 is entry 2 of the game's list.
  const SettingsColumnRow& column = kSettingsColumns[ColumnsOf(g)[static_cast<std::size_t>(*k - 1)]];
  Prefs().setInt(column.lockKey, 0);
  // The lock object is only the visible part. If it is missing, the purchase still stands through
  // the stored lock value.
  const auto& locks = lockObjectsOf(g);
  if (std::size_t i = static_cast<std::size_t>(*k - 1); i < locks.size() && locks[i]) locks[i]->SetActive(false);
  Wallet::spend(kSettingsColumnPrice);
  if (e) e->ButtonBuyPlay();
}

void MenuMatchSettings::resetTankGameSettings() {
  const std::array<float, 4> middle{0.5f, 0.5f, 0.5f, 0.5f};
  std::vector<std::size_t> columns = ColumnsOf(SettingsGame::Tanks);
  // All columns are stored before any slider moves, because a moving slider can trigger
  // sliderChanged, which reads the stored list and writes it back. The other players' values in it
  // are then already 0.5.
  for (std::size_t c : columns) writeFloatArray(kSettingsColumns[c].key, middle);
  for (std::size_t c : columns) {
    std::array<float, 4> values = readFour(kSettingsColumns[c].key);
    for (int p = 1; p <= 4; ++p) {
      engine::GameObject* bar = barOf(c, p);
      if (engine::Slider* s = SliderOf(bar)) s->setValue(values[static_cast<std::size_t>(p - 1)], engine::Notify::Always);
      // The text is set directly to match the stored 0.5; a bar without a "Label" child is
      // skipped.
      if (engine::Transform* label = bar ? bar->transform()->Find("Label") : nullptr)
        if (auto* l = label->GetComponent<engine::Label>()) l->setText("50%");
    }
  }
}

// ---- maps ----

std::vector<MenuMatchSettings::ObjectRef>& MenuMatchSettings::mapButtonsOf(MapGame g) {
  // Any game other than Tanks gets the Combat list; the two helpers below choose in the same way.
  return g == MapGame::Tanks ? tankMapButtons : combatMapButtons;
}
std::vector<MenuMatchSettings::ObjectRef>& MenuMatchSettings::mapLockButtonsOf(MapGame g) {
  return g == MapGame::Tanks ? tankMapLockButtons : combatMapLockButtons;
}
MenuMatchSettings::ObjectRef& MenuMatchSettings::mapPanelOf(MapGame g) {
  return g == MapGame::Tanks ? tankMapSelectPanel : combatMapSelectPanel;
}

void MenuMatchSettings::mapPanelOpen(MapGame g) {
  MenuLink& m = menu();
  bool* flag = m.menuFlag(MapRow(g).openFlag);
  // Returning here also keeps the Combat coroutine from being started again while the panel is
  // open.
  if (!flag || *flag) return;
  // The menu's Combat figures take their guns (a diorama routine of the menu's controller).
  if (g == MapGame::Combat)
    if (engine::Component* mc = ComponentByTypeName(*gameObject(), "MenuController"))
      mc->StartCoroutine("menuCombatPlayerGunAnimNum");
  // Marks the map held in gameMap, a single field for both games, so it has to hold this game's
  // map by now; updateLocalGameMapSets loads it by game type.
  mapView(g, gameMap);
  m.openMenuPanel(mapPanelOf(g), *flag, kPanelFadeSeconds, {});
}

void MenuMatchSettings::mapPanelClose(MapGame g) {
  MenuLink& m = menu();
  if (bool* flag = m.menuFlag(MapRow(g).openFlag)) m.closeMenuPanel(mapPanelOf(g), *flag, kPanelFadeSeconds, {});
}

void MenuMatchSettings::selectMap(MapGame g, std::string_view count) {
  const MapGameRow& row = MapRow(g);
  std::optional<int> m = ParseMenuNumber(count, std::string(row.type) + " map");
  if (!m) return;
  // An invalid number leaves the preference, gameMap and the marked button as they are.
  if (*m < 1 || *m > kMapCount) {
    engine::log().error("maps: " + std::string(row.type) + " has no map " + std::to_string(*m) + "; the map stays");
    return;
  }
  // The parsed number is written back as text, so the preference and gameMap hold the same plain
  // form.
  Prefs().setString(row.mapKey, std::to_string(*m));
  gameMap = std::to_string(*m);
  mapView(g, Prefs().getString(row.mapKey));
}

void MenuMatchSettings::mapView(MapGame g, std::string_view count) {
  const MapGameRow& row = MapRow(g);
  std::optional<int> m = ParseMenuNumber(count, std::string(row.type) + " map view");
  if (!m) return;
  std::vector<ObjectRef>& buttons = mapButtonsOf(g);
  for (auto& b : buttons) {
    engine::GameObject* o = b.get();
    if (!o) continue;
    // All buttons are unmarked first, so the old selection need not be known.
    MarkButton(o, 3.0f, false);
    // The marker is moved far away instead of being deactivated. The offset adds up with every
    // view, which does no harm because the selected marker gets a fixed position, not a relative
    // one.
    if (engine::Transform* marker = o->transform()->Find("selectedSprite"))
      marker->setLocalPosition(marker->localPosition() + engine::Vector3{5000, 5000, 5000});
  }
  // For map 0 the subtraction wraps to a huge index, so the range test has to come before the
  // buttons are accessed.
  std::size_t i = static_cast<std::size_t>(*m - 1);
  if (*m < 1 || i >= buttons.size() || !buttons[i]) {
    engine::log().error("maps: " + std::string(row.type) + " has no map button " + std::to_string(*m));
    return;
  }
  MarkButton(buttons[i].get(), 3.18f, true);
  if (engine::Transform* marker = buttons[i]->transform()->Find("selectedSprite"))
    marker->setLocalPosition(kSelectedMapMarker);
}

void MenuMatchSettings::buyMap(MapGame g, std::string_view mapId) {
  const MapGameRow& row = MapRow(g);
  std::optional<int> m = ParseMenuNumber(mapId, std::string(row.type) + " map purchase");
  if (!m) return;
  if (!MenuFlag(menu(), row.openFlag)) return;
  // Prices are indexed by map number minus one, locks by map number minus two, because map 1 has
  // no lock. Map 3 thus uses price 2 and lock 1. Both games take their prices from
  // tankMapGoldList.
  std::size_t price = static_cast<std::size_t>(*m - 1);
  if (*m < 2 || *m > kMapCount || price >= tankMapGoldList.size()) {
    engine::log().error("maps: " + std::string(row.type) + " map " + std::to_string(*m) + " has no price; nothing is bought");
    return;
  }
  MenuEconomy* e = economy();
  // Too little gold ends the purchase before the counter, the lock or the wallet is touched.
  if (Wallet::balance() < tankMapGoldList[price]) {
    if (e) e->inInsuffGoldPanelOpen();
    engine::log().info("ye2");
    return;
  }
  Prefs().setInt(row.boughtCount, Prefs().getInt(row.boughtCount) + 1);
  // The stored status is what unlocks the map; hideBoughtLocks reads the same key to hide the
  // button again later.
  Prefs().setInt(std::string(row.lockPrefix) + std::to_string(*m) + "LockStatus", 0);
  std::vector<ObjectRef>& locks = mapLockButtonsOf(g);
  // A missing lock button is only logged, and the payment below goes ahead because the map is
  // already unlocked in the preferences.
  if (std::size_t i = static_cast<std::size_t>(*m - 2); i < locks.size() && locks[i])
    locks[i]->SetActive(false);
  else
    engine::log().error("maps: no lock button of " + std::string(row.type) + " map " + std::to_string(*m));
  Wallet::spend(tankMapGoldList[price]);
  if (e) e->ButtonBuyPlay();
}

void MenuMatchSettings::updateLocalGameMapSets() {
  std::string type = keys::kGameType.get(Prefs());
  // For a game type without maps no row matches and gameMap keeps its last value.
  for (const MapGameRow& row : kMapGames)
    if (type == row.type) gameMap = Prefs().getString(row.mapKey);
}

// ---- set-up ----

void MenuMatchSettings::findSliderRows() {
  // The order of the menu's set-up: Tanks, Sumos, Combat.
  for (SettingsGame g : {SettingsGame::Tanks, SettingsGame::Sumos, SettingsGame::Combat})
    for (std::size_t c : ColumnsOf(g))
      for (int p = 1; p <= 4; ++p) {
        ObjectRef& row = rowsOf(c)[static_cast<std::size_t>(p - 1)];
        // Rows already set are kept, so this can be called again and looks up only those still
        // missing. Each one not found is logged and stays empty, and barOf reports it later.
        if (row) continue;
        if (engine::GameObject* o = engine::Find(SettingsRowName(kSettingsColumns[c], p)))
          row = o;
        else
          engine::log().error("match settings: no slider row \"" + SettingsRowName(kSettingsColumns[c], p) + "\" in the scene");
      }
}

void MenuMatchSettings::markAllSettingLabels() {
  // Lights the labels from the sliders' current values, not from the preferences, so the sliders
  // should be set first. SliderOf is used without a test because barOf returns only bars that have
  // a Slider.
  for (SettingsGame g : {SettingsGame::Tanks, SettingsGame::Sumos, SettingsGame::Combat})
    for (std::size_t c : ColumnsOf(g))
      for (int p = 1; p <= 4; ++p)
        if (engine::GameObject* bar = barOf(c, p)) SetGameSettingsLabel(bar, SliderOf(bar)->value());
}

void MenuMatchSettings::hideBoughtLocks() {
  for (const MapGameRow& row : kMapGames) {
    std::vector<ObjectRef>& locks = mapLockButtonsOf(row.game);
    // Begins at map 2, the first with a lock, which sits at index 0.
    for (int m = 2; m <= kMapCount; ++m)
      if (std::size_t i = static_cast<std::size_t>(m - 2); i < locks.size() && locks[i])
        if (Prefs().getInt(std::string(row.lockPrefix) + std::to_string(m) + "LockStatus") != 1) locks[i]->SetActive(false);
  }
  // The same for the settings columns, whose locks start at column 1. Both loops only hide; a lock
  // with status 1 is left as it was, not shown.
  for (std::size_t c = 0; c < kSettingsColumns.size(); ++c) {
    const SettingsColumnRow& column = kSettingsColumns[c];
    const auto& locks = lockObjectsOf(column.game);
    if (std::size_t i = static_cast<std::size_t>(column.column - 1); i < locks.size() && locks[i])
      if (Prefs().getInt(column.lockKey) != 1) locks[i]->SetActive(false);
  }
}

void MenuMatchSettings::Describe(engine::Describer<MenuMatchSettings>& d) {
  using M = MenuMatchSettings;
  // The slider rows are described by a prefix and a suffix, the same two parts between which
  // SettingsRowName puts the player number. The other members go by their full names.
  d.elements("setTank", "Speed", &M::setTankSpeed)
      .elements("setTank", "Rotate", &M::setTankRotate)
      .elements("setTank", "Size", &M::setTankSize)
      .elements("setTank", "ReloadTime", &M::setTankReloadTime)
      .elements("setCombat", "Speed", &M::setCombatSpeed)
      .elements("setCombat", "Rotate", &M::setCombatRotate)
      .elements("setCombat", "Size", &M::setCombatSize)
      .elements("setCombat", "ReloadTime", &M::setCombatReloadTime)
      .elements("setSumo", "Speed", &M::setSumoSpeed)
      .elements("setSumo", "Rotate", &M::setSumoRotate)
      .elements("setSumo", "Size", &M::setSumoSize)
      .field("setTankSpeedButton", &M::setTankSpeedButton)
      .field("setTankRotateButton", &M::setTankRotateButton)
      .field("setTankSizeButton", &M::setTankSizeButton)
      .field("setTankReloadButton", &M::setTankReloadButton)
      .field("setCombatSpeedButton", &M::setCombatSpeedButton)
      .field("setCombatRotateButton", &M::setCombatRotateButton)
      .field("setCombatSizeButton", &M::setCombatSizeButton)
      .field("setCombatReloadButton", &M::setCombatReloadButton)
      .field("setSumoSpeedButton", &M::setSumoSpeedButton)
      .field("setSumoRotateButton", &M::setSumoRotateButton)
      .field("setSumoSizeButton", &M::setSumoSizeButton)
      .field("tankSettings_LockObjects", &M::tankSettings_LockObjects)
      .field("combatSettings_LockObjects", &M::combatSettings_LockObjects)
      .field("sumoSettings_LockObjects", &M::sumoSettings_LockObjects)
      .field("tankMatchSettingsPanel", &M::tankMatchSettingsPanel)
      .field("combatMatchSettingsPanel", &M::combatMatchSettingsPanel)
      .field("sumoMatchSettingsPanel", &M::sumoMatchSettingsPanel)
      .field("infoMatchSettingsPanel", &M::infoMatchSettingsPanel)
      .field("tankMapGoldList", &M::tankMapGoldList)
      .field("tankMapButtons", &M::tankMapButtons)
      .field("combatMapButtons", &M::combatMapButtons)
      .field("tankMapLockButtons", &M::tankMapLockButtons)
      .field("combatMapLockButtons", &M::combatMapLockButtons)
      .field("tankMapSelectPanel", &M::tankMapSelectPanel)
      .field("combatMapSelectPanel", &M::combatMapSelectPanel)
      .field("gameMap", &M::gameMap)
      .method("TankMatchSettingsPanelOpen", &M::TankMatchSettingsPanelOpen)
      .method("CombatMatchSettingsPanelOpen", &M::CombatMatchSettingsPanelOpen)
      .method("SumoMatchSettingsPanelOpen", &M::SumoMatchSettingsPanelOpen)
      .method("infoMatchSettingsPanelOpen", &M::infoMatchSettingsPanelOpen)
      .method("TankMatchSettingsPanelClose", &M::TankMatchSettingsPanelClose)
      .method("CombatMatchSettingsPanelClose", &M::CombatMatchSettingsPanelClose)
      .method("SumoMatchSettingsPanelClose", &M::SumoMatchSettingsPanelClose)
      .method("infoMatchSettingsPanelClose", &M::infoMatchSettingsPanelClose)
      .method("UpdateTankMatchSettings", &M::UpdateTankMatchSettings)
      .method("UpdateCombatMatchSettings", &M::UpdateCombatMatchSettings)
      .method("UpdateSumoMatchSettings", &M::UpdateSumoMatchSettings)
      .method("buyTankGameSettings", &M::buyTankGameSettings)
      .method("buyCombatGameSettings", &M::buyCombatGameSettings)
      .method("buySumoGameSettings", &M::buySumoGameSettings)
      .method("resetTankGameSettings", &M::resetTankGameSettings)
      .method("tankMapPanelOpen", &M::tankMapPanelOpen)
      .method("combatMapPanelOpen", &M::combatMapPanelOpen)
      .method("tankMapPanelClose", &M::tankMapPanelClose)
      .method("combatMapPanelClose", &M::combatMapPanelClose)
      .method("SelectTankMap", &M::SelectTankMap)
      .method("SelectCombatMap", &M::SelectCombatMap)
      .method("UpdateTankMapPanel", &M::UpdateTankMapPanel)
      .method("UpdateCombatMapPanel", &M::UpdateCombatMapPanel)
      .method("buyTankGameMaps", &M::buyTankGameMaps)
      .method("buyCombatGameMaps", &M::buyCombatGameMaps)
      .method("updateLocalGameMapSets", &M::updateLocalGameMapSets)
      .method("findSliderRows", &M::findSliderRows)
      .method("markAllSettingLabels", &M::markAllSettingLabels)
      .method("hideBoughtLocks", &M::hideBoughtLocks);
}

}  // namespace game
