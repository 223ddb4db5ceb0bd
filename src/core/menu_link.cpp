#include "core/menu_link.h"

#include <charconv>

#include "core/panels.h"
#include "core/store_keys.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenuStandIn);

// The first match in component order wins, whatever its class. A component already being destroyed
// is passed over, so no caller is handed a link that is about to go.
MenuLink* FindMenuLink(const engine::GameObject& host) {
  for (const auto& c : host.components())
    if (!c->destroying())
      if (auto* link = dynamic_cast<MenuLink*>(c.get())) return link;
  return nullptr;
}

MenuLink& MenuLinkOf(engine::GameObject& host, std::string_view who) {
  if (MenuLink* link = FindMenuLink(host)) return *link;
  engine::log().info(std::string(who) + ": \"" + host.name() +
                     "\" has no menu controller; a stand-in keeps the panel flags");
  return *host.AddComponent<MenuStandIn>();
}

std::optional<int> ParseMenuNumber(std::string_view text, std::string_view what) {
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ')) t.remove_suffix(1);
  int value = 0;
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // from_chars takes a minus sign but no plus, so "+4" is read from the 4 on.
  if (!t.empty() && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  // " 04 " gives 4. "4x" also parses as 4 but stops before the x, so `end` falls short of `last`
  // and the text is refused; a number too large for int is refused through `ec`.
  if (t.empty() || ec != std::errc() || end != last) {
    engine::log().error(std::string(what) + ": \"" + std::string(text) + "\" is no number; nothing changes");
    return std::nullopt;
  }
  return value;
}

bool MenuFlag(MenuLink& link, std::string_view name) {
  if (bool* f = link.menuFlag(name)) return *f;
  engine::log().error("menu: no panel flag \"" + std::string(name) + "\"; read as closed");
  return false;
}

void SetMenuFlag(MenuLink& link, std::string_view name, bool on) {
  if (bool* f = link.menuFlag(name))
    *f = on;
  else
    engine::log().error("menu: no panel flag \"" + std::string(name) + "\"; not set");
}

bool* MenuStandIn::menuFlag(std::string_view name) {
  auto it = flags.find(name);
  if (it == flags.end()) it = flags.emplace(std::string(name), false).first;
  return &it->second;
}

std::string MenuStandIn::menuGameType() const {
  return gameType.empty() ? keys::kGameType.get() : gameType;
}

int MenuStandIn::menuPlayerCount() const {
  return playerCount != 0 ? playerCount : keys::kPlayerCount.get();
}

bool MenuStandIn::checkLevel(int level, int price) {
  engine::log().error("menu: no menu controller to check a price (level " + std::to_string(level) + ", " +
                      std::to_string(price) + " gold); the item stays locked");
  return false;
}

void MenuStandIn::FixturStarting() {
  // The tournament's component beside the stand-in, by the names of its class and operation.
  if (engine::Component* t = ComponentByTypeName(*gameObject(), "TournamentMode")) t->CallMethod("FixturStarting");
}

// An unknown or inactive `fadeName` falls back to the panel itself.
static engine::GameObject* FadeTarget(engine::GameObject* panel, std::string_view fadeName) {
  if (!fadeName.empty())
    if (engine::GameObject* named = engine::Find(fadeName)) return named;
  return panel;
}

void MenuStandIn::openMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                                std::string_view fadeName) {
  // Set before the panel is checked, so the flag changes even when the panel is missing.
  flag = true;
  engine::GameObject* p = panel.get();
  if (!p) return;
  // Activated before the fade target is looked up, because Find sees only active objects and the
  // named one may lie under this panel.
  p->SetActive(true);
  if (engine::GameObject* f = FadeTarget(p, fadeName)) OpenPanel(*f, seconds);
}

void MenuStandIn::closeMenuPanel(engine::Ref<engine::GameObject> panel, bool& flag, float seconds,
                                 std::string_view fadeName) {
  flag = false;
  engine::GameObject* p = panel.get();
  if (!p) return;
  StartCoroutine(panelDeaktif(panel));
  if (engine::GameObject* f = FadeTarget(p, fadeName)) FadePanelOut(*f, seconds);
}

// Passes no time on, so the wait is the default 0.3 s whatever length the fade was given.
engine::Routine MenuStandIn::panelDeaktif(engine::Ref<engine::GameObject> g) { return DeactivateAfter(g); }

void MenuStandIn::Describe(engine::Describer<MenuStandIn>& d) {
  d.field("gameType", &MenuStandIn::gameType)
      .field("playerCount", &MenuStandIn::playerCount)
      .method("ButtonClickPlay", &MenuStandIn::ButtonClickPlay)
      .method("panelDeaktif", &MenuStandIn::panelDeaktif);
}

}  // namespace game
