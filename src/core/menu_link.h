// The port through which the menu's shop, match settings, customization screen and progression
// panels (and the ball game's menu) reach the menu's controller on "Scene": its panel flags, its
// game type and player count, its click sound, its player-count panel, its tournament fixture, its
// bot-difficulty ticks, its level and gold gate, and its way of opening and closing a panel (the
// controller's panelDeaktif leaves a panel that was opened again while it waited).
//
// The controller implements MenuLink. Where no component of "Scene" does (a test fixture, a
// scene without the controller), MenuStandIn takes its place: flags of its own, the game type
// and player count from the preferences store, no click sound, no gate and no controller screens.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

class MenuLink : public engine::Component {
 public:
  // The flag of a menu panel by its field name ("dailyRewardOpenFlag", ...), nullptr for none.
  virtual bool* menuFlag(std::string_view name) = 0;
  // The game type of the minigame picked on the carousel ("" before any pick).
  virtual std::string menuGameType() const = 0;
  // The number of local players, 1..4.
  virtual int menuPlayerCount() const = 0;
  virtual void ButtonClickPlay() = 0;
  virtual void PlayerCountPanelOpen() = 0;
  virtual void FixturStarting() = 0;
  virtual void checkBotModeStatus_2() = 0;
  // Whether the player's level and gold reach an item's `level` and `price` (the menu's panels say
  // which falls short).
  virtual bool checkLevel(int level, int price) = 0;
  // Stops the carousel's running scroll-bar tween and tweens its value to `value` over the menu's
  // `tweenScrollBartime` (no carousel: nothing).
  virtual void scrollCarouselTo(float value) { (void)value; }
  // Opens `panel` (activated, faded to 1 over `seconds`) and sets `flag`; closes it (flag
  // cleared, faded to 0, deactivated 0.3 s later). The fade acts on the active object named
  // `fadeName` when one is given.
  virtual void openMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                             std::string_view fadeName) = 0;
  virtual void closeMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                              std::string_view fadeName) = 0;
  // Pays `gold` and `levels` of experience with the flights of the screen the link belongs to;
  // false when it has none of its own (the menu economy's flights pay then).
  virtual bool payAward(int gold, float levels) {
    (void)gold;
    (void)levels;
    return false;
  }
};

// The component of `host` that implements MenuLink, or nullptr.
MenuLink* FindMenuLink(const engine::GameObject& host);

// The menu link of `host`: its controller's, else its stand-in, added (with one log line) when
// the object has none. `who` names the asking component in that line.
MenuLink& MenuLinkOf(engine::GameObject& host, std::string_view who);

// A decimal integer as a menu button passes it ("4", "04"); nullopt (with one log line naming
// `what`) for text that is no number.
std::optional<int> ParseMenuNumber(std::string_view text, std::string_view what);

// Reads and writes a menu flag by name; an unknown name logs one line and reads false.
bool MenuFlag(MenuLink& link, std::string_view name);
void SetMenuFlag(MenuLink& link, std::string_view name, bool on);

class MenuStandIn : public MenuLink {
  ENGINE_COMPONENT(MenuStandIn)
 public:
  std::map<std::string, bool, std::less<>> flags;
  std::string gameType;  // "" reads "gameType" of the preferences store
  int playerCount = 0;   // 0 reads "playerCount"

  bool* menuFlag(std::string_view name) override;
  std::string menuGameType() const override;
  int menuPlayerCount() const override;
  void ButtonClickPlay() override {}
  void PlayerCountPanelOpen() override {}
  void FixturStarting() override;  // the tournament component's fixture, when there is one
  void checkBotModeStatus_2() override {}
  bool checkLevel(int level, int price) override;  // no gate: logged, and the item stays locked
  void openMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                     std::string_view fadeName) override;
  void closeMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                      std::string_view fadeName) override;
  engine::Routine panelDeaktif(engine::Ref<engine::GameObject> g);

  static void Describe(engine::Describer<MenuStandIn>& d);
};

}  // namespace game
