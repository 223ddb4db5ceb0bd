// The menu's match settings of Tanks, Combat and Sumos and the maps of Tanks and Combat, on the
// object "Scene" beside the menu's controller.
//
// Settings: each game has a panel that shows one settings column at a time as four sliders, one
// per player; a slider's position (0..1) is stored per player in the column's float-array
// preference, which the match set-up reads. Every column starts locked and is unlocked for 200
// gold. The eleven columns (Tanks and Combat: speed, turning speed, size, reload time; Sumos the
// first three) are rows of one table, kSettingsColumns; the eleven slider handlers and the three
// column views and purchases are thin named entries over one core.
//
// Maps: Tanks and Combat are played on one of six maps; map 1 is free, maps 2 to 6 are bought at
// the prices of one list (`tankMapGoldList`) that serves both games. The two games are rows of
// kMapGames.
//
// Lists shorter than four elements read 0.5 for the missing players (one log line per key);
// writes always store four. A column or map number that is no number, or names no column or map,
// logs one line and changes nothing.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game {

class MenuLink;
class MenuEconomy;

enum class SettingsGame : unsigned char { Tanks, Combat, Sumos };

struct SettingsGameRow {
  SettingsGame game;
  std::string_view type;        // the menu's game type that shows the columns
  std::string_view name;        // in the keys and bars: "tank"
  std::string_view Name;        // in the rows, buttons and handlers: "Tank"
  std::string_view openFlag;    // the panel's open flag on the menu controller
  std::string_view panelField;  // the panel's field name
  int columns;                  // 4, 4, 3: the first of kSettingsProperties
  bool logsShortGold;           // the purchase writes "ye2" when gold is short
};
inline constexpr std::array<SettingsGameRow, 3> kSettingsGames = {{
    {SettingsGame::Tanks, "Tanks", "tank", "Tank", "tankMatchSettingsPanelOpenFlag", "tankMatchSettingsPanel", 4, false},
    {SettingsGame::Combat, "Combat", "combat", "Combat", "combatMatchSettingsPanelOpenFlag", "combatMatchSettingsPanel", 4,
     false},
    {SettingsGame::Sumos, "Sumos", "sumo", "Sumo", "sumoMatchSettingsPanelOpenFlag", "sumoMatchSettingsPanel", 3, true},
}};

// The settings a column can hold, in column order; a game's names join its own with these.
struct SettingsPropertyRow {
  std::string_view key;     // "tank" + "ForwardSpeed"
  std::string_view row;     // "setTank" + p + "Speed", the bar "tank" + "Speed" + "Bar", the handler "setSaveTank" + "Speed"
  std::string_view button;  // "setTank" + "Speed" + "Button"
};
inline constexpr std::array<SettingsPropertyRow, 4> kSettingsProperties = {{
    {"ForwardSpeed", "Speed", "Speed"},
    {"RotateSpeed", "Rotate", "Rotate"},
    {"Size", "Size", "Size"},
    {"ReloadTime", "ReloadTime", "Reload"},
}};

// One settings column of one game, its names built from the two tables above.
struct SettingsColumnRow {
  SettingsGame game;
  int column;              // 1..4
  std::string key;         // the float-array preference ("tankForwardSpeed")
  std::string rowPrefix;   // row p is rowPrefix + p + rowSuffix ("setTank3Speed")
  std::string rowSuffix;
  std::string bar;         // the row's child carrying the slider ("tankSpeedBar")
  std::string button;      // the column button's field ("setTankSpeedButton")
  std::string lockKey;     // 1 locked ("tankSettings_1LockStatus")
  std::string handler;     // the slider handler's name ("setSaveTankSpeed")
};
// The eleven columns: Tanks 1-4, Combat 1-4, Sumos 1-3.
const std::array<SettingsColumnRow, 11>& SettingsColumns();
inline const std::array<SettingsColumnRow, 11>& kSettingsColumns = SettingsColumns();

// The name of slider row p (1..4) of a column: "setTank3Speed".
std::string SettingsRowName(const SettingsColumnRow& column, int p);

inline constexpr int kSettingsColumnPrice = 200;

enum class MapGame : unsigned char { Tanks, Combat };

struct MapGameRow {
  MapGame game;
  std::string_view type;         // the game type whose map the menu shows
  std::string_view mapKey;       // the chosen map, text "1".."6"
  std::string_view lockPrefix;   // lockPrefix + m + "LockStatus"
  std::string_view boughtCount;  // purchases, read by the achievements
  std::string_view openFlag;     // the panel's open flag on the menu controller
};
inline constexpr std::array<MapGameRow, 2> kMapGames = {{
    {MapGame::Tanks, "Tanks", "tankGameMap", "tankMap_", "tankMapBoughtCount", "tankMapSelectOpenFlag"},
    {MapGame::Combat, "Combat", "combatGameMap", "combatMap_", "combatMapBoughtCount", "combatMapSelectOpenFlag"},
}};
inline constexpr int kMapCount = 6;

// The marker of the chosen map stands here on its button; the others are moved 5000 away.
inline constexpr engine::Vector3 kSelectedMapMarker{42.3f, -20.0f, -58.0f};

// Label colours of the speed labels.
inline constexpr engine::Color kSettingsLabelDimmed{0.627451f, 0.627451f, 0.627451f, 1.0f};

class MenuMatchSettings : public engine::Component {
  ENGINE_COMPONENT(MenuMatchSettings)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using Rows = std::array<ObjectRef, 4>;

  // ---- settings ----
  Rows setTankSpeed, setTankRotate, setTankSize, setTankReloadTime;
  Rows setCombatSpeed, setCombatRotate, setCombatSize, setCombatReloadTime;
  Rows setSumoSpeed, setSumoRotate, setSumoSize;
  ObjectRef setTankSpeedButton, setTankRotateButton, setTankSizeButton, setTankReloadButton;
  ObjectRef setCombatSpeedButton, setCombatRotateButton, setCombatSizeButton, setCombatReloadButton;
  ObjectRef setSumoSpeedButton, setSumoRotateButton, setSumoSizeButton;
  std::vector<ObjectRef> tankSettings_LockObjects, combatSettings_LockObjects, sumoSettings_LockObjects;
  ObjectRef tankMatchSettingsPanel, combatMatchSettingsPanel, sumoMatchSettingsPanel, infoMatchSettingsPanel;

  // ---- maps ----
  std::vector<int> tankMapGoldList;  // price of map m at m - 1, both games
  std::vector<ObjectRef> tankMapButtons, combatMapButtons;          // map m at m - 1
  std::vector<ObjectRef> tankMapLockButtons, combatMapLockButtons;  // map m at m - 2
  ObjectRef tankMapSelectPanel, combatMapSelectPanel;
  std::string gameMap;  // the chosen map of the game picked in the menu ("" until one is)

  // ---- panels ----
  void TankMatchSettingsPanelOpen() { settingsPanelOpen(SettingsGame::Tanks); }
  void CombatMatchSettingsPanelOpen() { settingsPanelOpen(SettingsGame::Combat); }
  void SumoMatchSettingsPanelOpen() { settingsPanelOpen(SettingsGame::Sumos); }
  void TankMatchSettingsPanelClose() { settingsPanelClose(SettingsGame::Tanks); }
  void CombatMatchSettingsPanelClose() { settingsPanelClose(SettingsGame::Combat); }
  void SumoMatchSettingsPanelClose() { settingsPanelClose(SettingsGame::Sumos); }
  void infoMatchSettingsPanelOpen();
  void infoMatchSettingsPanelClose();

  // ---- column views, slider handlers, labels, purchases ----
  void UpdateTankMatchSettings(std::string Count) { columnView(SettingsGame::Tanks, Count); }
  void UpdateCombatMatchSettings(std::string Count) { columnView(SettingsGame::Combat, Count); }
  void UpdateSumoMatchSettings(std::string Count) { columnView(SettingsGame::Sumos, Count); }
  void setSaveTankSpeed(engine::GameObject* obj, float Val) { sliderChanged(0, obj, Val); }
  void setSaveTankRotate(engine::GameObject* obj, float Val) { sliderChanged(1, obj, Val); }
  void setSaveTankSize(engine::GameObject* obj, float Val) { sliderChanged(2, obj, Val); }
  void setSaveTankReloadTime(engine::GameObject* obj, float Val) { sliderChanged(3, obj, Val); }
  void setSaveCombatSpeed(engine::GameObject* obj, float Val) { sliderChanged(4, obj, Val); }
  void setSaveCombatRotate(engine::GameObject* obj, float Val) { sliderChanged(5, obj, Val); }
  void setSaveCombatSize(engine::GameObject* obj, float Val) { sliderChanged(6, obj, Val); }
  void setSaveCombatReloadTime(engine::GameObject* obj, float Val) { sliderChanged(7, obj, Val); }
  void setSaveSumoSpeed(engine::GameObject* obj, float Val) { sliderChanged(8, obj, Val); }
  void setSaveSumoRotate(engine::GameObject* obj, float Val) { sliderChanged(9, obj, Val); }
  void setSaveSumoSize(engine::GameObject* obj, float Val) { sliderChanged(10, obj, Val); }
  // Highlights the slow, normal or fast label of a slider object for a value 0..1.
  void SetGameSettingsLabel(engine::GameObject* obj, float Val);
  void buyTankGameSettings(std::string SettingsId) { buyColumn(SettingsGame::Tanks, SettingsId); }
  void buyCombatGameSettings(std::string SettingsId) { buyColumn(SettingsGame::Combat, SettingsId); }
  void buySumoGameSettings(std::string SettingsId) { buyColumn(SettingsGame::Sumos, SettingsId); }
  void resetTankGameSettings();

  // ---- maps ----
  void tankMapPanelOpen() { mapPanelOpen(MapGame::Tanks); }
  void combatMapPanelOpen() { mapPanelOpen(MapGame::Combat); }
  void tankMapPanelClose() { mapPanelClose(MapGame::Tanks); }
  void combatMapPanelClose() { mapPanelClose(MapGame::Combat); }
  void SelectTankMap(std::string Count) { selectMap(MapGame::Tanks, Count); }
  void SelectCombatMap(std::string Count) { selectMap(MapGame::Combat, Count); }
  void UpdateTankMapPanel(std::string Count) { mapView(MapGame::Tanks, Count); }
  void UpdateCombatMapPanel(std::string Count) { mapView(MapGame::Combat, Count); }
  void buyTankGameMaps(std::string Map_id) { buyMap(MapGame::Tanks, Map_id); }
  void buyCombatGameMaps(std::string Map_id) { buyMap(MapGame::Combat, Map_id); }
  // After a carousel pick: `gameMap` := the stored map of Tanks or Combat; other games keep it.
  void updateLocalGameMapSets();

  // ---- the menu's set-up ----
  // Fills every unwired slider row from the scene object of its name.
  void findSliderRows();
  // Every slider's speed label from its value, in the order of the rows.
  void markAllSettingLabels();
  // Hides the lock marks of the columns and maps whose lock key is not 1.
  void hideBoughtLocks();

  // The slider rows of a column (index into kSettingsColumns).
  Rows& rowsOf(std::size_t column);
  // The column button of a column.
  ObjectRef& buttonOf(std::size_t column);
  // The slider widget's object of row p (1..4) of a column, or nullptr (logged).
  engine::GameObject* barOf(std::size_t column, int p);

  static void Describe(engine::Describer<MenuMatchSettings>& d);

 private:
  MenuLink& menu();
  MenuEconomy* economy();
  const std::vector<ObjectRef>& lockObjectsOf(SettingsGame g);
  ObjectRef& settingsPanelOf(SettingsGame g);
  void settingsPanelOpen(SettingsGame g);
  void settingsPanelClose(SettingsGame g);
  void columnView(SettingsGame g, std::string_view count);
  void sliderChanged(std::size_t column, engine::GameObject* obj, float value);
  void buyColumn(SettingsGame g, std::string_view settingsId);
  // The column's list, elements 0..3 (missing ones 0.5, logged once per key).
  std::array<float, 4> readFour(std::string_view key);
  void mapPanelOpen(MapGame g);
  void mapPanelClose(MapGame g);
  void selectMap(MapGame g, std::string_view count);
  void mapView(MapGame g, std::string_view count);
  void buyMap(MapGame g, std::string_view mapId);
  std::vector<ObjectRef>& mapButtonsOf(MapGame g);
  std::vector<ObjectRef>& mapLockButtonsOf(MapGame g);
  ObjectRef& mapPanelOf(MapGame g);

  std::set<std::string, std::less<>> shortListLogged_;
};

}  // namespace game
