/*
 * Connects the menu scene's objects to the services that do the work: tile presses and arrow turns
 * go to the menu controller, which picks the game and scrolls the strip. The game view is not
 * notified of a new pick; it compares its buttons with the controller's game type each frame. The
 * language list both writes the game's language and listens for its changes. The loading screen
 * runs two routines that share `async`: one starts the load and holds its activation, the other
 * polls its progress and releases it.
 */
#include "menu/menu_components.h"

#include <algorithm>

#include "menu/menu_controller.h"
#include "core/menu_util.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(uiSlider_InputDetect);
ENGINE_REGISTER_COMPONENT(H_ScrollListMenu);
ENGINE_REGISTER_COMPONENT(CarouselArrows);
ENGINE_REGISTER_COMPONENT(GameViewScreen);
ENGINE_REGISTER_COMPONENT(DropShadow);
ENGINE_REGISTER_COMPONENT(musicPlayerController);
ENGINE_REGISTER_COMPONENT(h_uiClickDetect);
ENGINE_REGISTER_COMPONENT(LanguageSelection);
ENGINE_REGISTER_COMPONENT(loadingScene);

// ---- carousel tiles ----

void uiSlider_InputDetect::OnPress(bool pressed) {
  // The release arrives here too, so ignoring it makes one tap pick once.
  if (!pressed) return;
  MenuController* mc = mController.get();
  if (!mc) {
    engine::log().error("menu: the tile \"" + gameObject()->name() + "\" has no menu controller wired");
    return;
  }
  // The tile is the nearest object up the hierarchy named by a game id (the tile's root); a tile
  // without one hands over the hierarchy's root, whose name the menu then refuses.
  engine::Transform* tile = transform();
  // Only whether a name parses matters here; the number itself is not used.
  int id = 0;
  while (tile && !menu::ParseInt(tile->gameObject()->name(), id)) tile = tile->parent();
  mc->selectGame((tile ? tile : transform()->root())->gameObject());
}

// Started by name, so the string must match the method's entry in `Describe`.
void H_ScrollListMenu::Start() { StartCoroutine("uiSliderAnchorer"); }

engine::Routine H_ScrollListMenu::uiSliderAnchorer() {
  co_await engine::WaitForEndOfFrame();
  engine::GameObject* anchor = engine::Find(thisUIObjName);
  if (!anchor) {
    engine::log().error("menu: no object \"" + thisUIObjName + "\" to anchor \"" + gameObject()->name() + "\" under");
    co_return;
  }
  transform()->SetParent(anchor->transform(), true);
}

// ---- the game view ----

void GameViewScreen::OnEnable() {
  showCarousel(false);
  // Sets the buttons at once, so those left from the previous game don't show until the next
  // frame's update.
  Update();
}

void GameViewScreen::OnDisable() { showCarousel(true); }

void GameViewScreen::showCarousel(bool shown) {
  for (const auto& ref : carouselView)
    if (engine::GameObject* o = ref.get(); o && !o->destroyPending()) o->SetActive(shown);
}

// Compares whole entries without trimming: for "Tank,Sumo" it tests "Tank", drops five characters,
// then tests "Sumo", while "Tank, Sumo" would not match "Sumo". An empty list matches nothing.
bool GameViewScreen::Names(std::string_view types, std::string_view gameType) {
  while (!types.empty()) {
    const std::size_t comma = types.find(',');
    if (types.substr(0, comma) == gameType) return true;
    if (comma == std::string_view::npos) break;
    types.remove_prefix(comma + 1);
  }
  return false;
}

void GameViewScreen::Update() {
  const MenuController* mc = mController.get();
  const std::string_view type = mc ? std::string_view(mc->gameType) : std::string_view();
  for (std::size_t i = 0; i < gameButtons.size(); ++i) {
    engine::GameObject* button = gameButtons[i].get();
    if (!button) continue;
    // A button without an entry at its index stays hidden, and so does one whose entry lacks the
    // current type.
    const bool shown = i < gameButtonTypes.size() && Names(gameButtonTypes[i], type);
    if (button->activeSelf() != shown) button->SetActive(shown);
  }
}

void CarouselArrows::Update() {
  engine::Input& in = engine::input();
  if (in.getKeyDown(engine::Key::LeftArrow)) turn(-1);
  if (in.getKeyDown(engine::Key::RightArrow)) turn(1);
}

void CarouselArrows::turn(int direction) {
  MenuController* mc = mController.get();
  engine::ScrollView* view = scrollView.get();
  if (!mc || !view) {
    engine::log().error("menu: the carousel's arrows have no " + std::string(mc ? "scroll view" : "menu controller") + " wired");
    return;
  }
  if (!mc->canChangeMenu || mc->inSpecificMenuUI || !view->isInteractable()) return;
  const float overflow = view->overflow().x;
  const auto* rect = view->GetComponent<engine::UiRect>();
  // With no overflow there is nothing to scroll, and the division below would be by zero.
  if (overflow <= 0 || !rect) return;
  // Never less than one tile, so a view narrower than two tiles still moves on.
  const float page = std::max(tileWidth, rect->size().x - tileWidth);
  // A turn while one runs goes on from where that one goes.
  const float from = mc->tweenScrollBar.active() ? target_ : view->horizontalNormalizedPosition();
  // Positions run from 0 to 1 over the overflow. With 240-unit tiles, a view 1000 wide and an
  // overflow of 1520, a page is 760, or 0.5: two turns right from 0 reach 1, and a third stays
  // there.
  target_ = std::clamp(from + static_cast<float>(direction) * page / overflow, 0.0f, 1.0f);
  mc->scrollCarouselTo(target_);
}

void DropShadow::Update() {
  // Resetting first keeps the drop from adding up; otherwise the object would sink another 0.1
  // each frame.
  transform()->setLocalPosition(zeropos);
  transform()->setPosition(transform()->position() - engine::Vector3::up() * 0.1f);
}

// ---- language ----

namespace {
struct DeviceLanguage {
  std::string_view device, name;
};
// Several device names may share one game language, as the Chinese variants do. A device language
// without a row leaves the current language unchanged.
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"English", "English"},   {"Portuguese", "Portuguese"},        {"Spanish", "Spanish"},
    {"French", "French"},     {"German", "German"},                {"Russian", "Russian"},
    {"Italian", "Italian"},   {"Chinese", "Chinese"},              {"ChineseSimplified", "Chinese"},
    {"ChineseTraditional", "Chinese"}, {"Japanese", "Japanese"},   {"Korean", "Korean"},
    {"Turkish", "Turkish"},   {"Arabic", "Arabic"},
};

// The one change handler of every language list: the pick becomes the language.
void OnLanguagePicked(const std::string& value) { engine::localization().setLanguage(value); }
}  // namespace

void LanguageSelection::Awake() { mList = gameObject()->GetComponent<engine::PopupList>(); }

void LanguageSelection::Start() {
  mStarted = true;
  Refresh();
  if (engine::PopupList* list = mList.get()) list->onChange.add(&OnLanguagePicked);
  // The callback captures `this`, so `OnDestroy` has to remove it. It is registered before the
  // device check, so that a language change made there can refresh the list.
  listener_ = engine::localization().addListener([this] { Refresh(); });
  checkHmmInitiateLanguage();
}

void LanguageSelection::OnEnable() {
  // An enable before `Start` is skipped, since `Start` fills the list itself; later ones pick up
  // changes.
  if (mStarted) Refresh();
}

void LanguageSelection::OnDestroy() {
  // -1 means `Start` never registered a listener, and at shutdown the engine may already be gone.
  if (listener_ >= 0 && engine::Engine::exists()) engine::localization().removeListener(listener_);
}

void LanguageSelection::Refresh() {
  engine::PopupList* list = mList.get();
  engine::Localization& loc = engine::localization();
  if (!list || loc.knownLanguages().empty()) return;
  list->clear();
  for (const std::string& language : loc.knownLanguages()) list->addItem(language);
  // Shows the current language without firing `onChange`, which would set the language again from
  // inside a refresh.
  list->setValue(loc.language(), engine::Notify::Never);
}

void LanguageSelection::checkHmmInitiateLanguage() {
  const std::string& device = engine::app().systemLanguage();
  for (const DeviceLanguage& row : kDeviceLanguages)
    if (row.device == device) {
      engine::localization().setLanguage(row.name);
      return;
    }
}

// ---- loading screen ----

void loadingScene::Start() {
  StartCoroutine(sahneyukle());
  StartCoroutine(aww());
}

engine::Routine loadingScene::sahneyukle() {
  const engine::SceneList::Entry* next = engine::SceneList::find(1);
  if (!next) {
    engine::log().error("loading: the scene list has no scene 1");
    co_return;
  }
  async = engine::scenes().loadSceneAsync(next->name);
  if (!async) co_return;
  // Holds the loaded scene back until `aww` or `activateLoadedScene` lets it in.
  async->allowSceneActivation = false;
  while (async && !async->isDone()) co_await engine::NextFrame();
}

// One pass per routine: it waits, updates the label and starts itself again until the held load
// reports 0.9. While no load exists it shows zero and keeps polling.
engine::Routine loadingScene::aww() {
  co_await engine::WaitForSeconds(0.02f);
  const float progress = async ? async->progress() : 0.0f;
  if (engine::GameObject* text = loadingText.get())
    if (auto* label = text->GetComponent<engine::Label>()) label->setText("% " + engine::FormatFloat(progress));
  if (async && progress == 0.9f) {
    async->allowSceneActivation = true;
    co_return;
  }
  StartCoroutine(aww());
}

void loadingScene::startSceneLoad() { StartCoroutine(sahneyukle()); }

void loadingScene::activateLoadedScene() {
  // Does nothing until the load has reached the same 0.9 that `aww` waits for.
  if (async && async->progress() == 0.9f) async->allowSceneActivation = true;
}

}  // namespace game
