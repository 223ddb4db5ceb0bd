// The menu scene's small components: the carousel tile's press detector and re-anchorer, the drop
// shadow, two components without behaviour that scenes carry for their values, the language list
// and the loading screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace engine {
class PopupList;
class AsyncOperation;
class ScrollView;
}  // namespace engine

namespace game {

class MenuController;

// On the tappable object of a carousel tile: a press picks the tile's game.
class uiSlider_InputDetect : public engine::Component {
  ENGINE_COMPONENT(uiSlider_InputDetect)
 public:
  engine::Ref<MenuController> mController;
  void OnPress(bool pressed) override;
  static void Describe(engine::Describer<uiSlider_InputDetect>& d) {
    d.field("mController", &uiSlider_InputDetect::mController);
  }
};

// Moves its object under the object named `thisUIObjName` at the end of its first frame.
class H_ScrollListMenu : public engine::Component {
  ENGINE_COMPONENT(H_ScrollListMenu)
 public:
  std::string thisUIObjName;
  void Start() override;
  engine::Routine uiSliderAnchorer();
  static void Describe(engine::Describer<H_ScrollListMenu>& d) {
    d.field("thisUIObjName", &H_ScrollListMenu::thisUIObjName).method("uiSliderAnchorer", &H_ScrollListMenu::uiSliderAnchorer);
  }
};

// The carousel's arrows: its two arrow buttons (bound to `scrollLeft` and `scrollRight`) and the
// keyboard's arrow keys turn the strip of tiles a page on, less one tile so that a tile of the
// page before stays in sight, by the menu's scroll-bar tween. They act while the menu lets the
// view change (`canChangeMenu`) and the carousel is up (not the game view or a screen over it).
class CarouselArrows : public engine::Component {
  ENGINE_COMPONENT(CarouselArrows)
 public:
  engine::Ref<MenuController> mController;
  engine::Ref<engine::ScrollView> scrollView;
  float tileWidth = 240.0f;  // UI units from one tile to the next

  void scrollLeft() { turn(-1); }
  void scrollRight() { turn(1); }
  void Update() override;
  static void Describe(engine::Describer<CarouselArrows>& d) {
    d.field("mController", &CarouselArrows::mController)
        .field("scrollView", &CarouselArrows::scrollView)
        .field("tileWidth", &CarouselArrows::tileWidth)
        .method("scrollLeft", &CarouselArrows::scrollLeft)
        .method("scrollRight", &CarouselArrows::scrollRight);
  }

 private:
  void turn(int direction);
  float target_ = 0.0f;  // where the running turn goes
};

// On the game view's group (shown while a picked game is on view): while it shows, the carousel's
// strip, scroll bar and arrows (`carouselView`) are hidden behind it, and of the per-game buttons
// (`gameButtons`) each shows only while the menu's game type is one of its game types (the entry
// of `gameButtonTypes` at its index: game type names separated by commas).
class GameViewScreen : public engine::Component {
  ENGINE_COMPONENT(GameViewScreen)
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
  engine::Ref<MenuController> mController;
  ObjectList carouselView;
  ObjectList gameButtons;
  std::vector<std::string> gameButtonTypes;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Whether `gameType` is one of the comma-separated `types`.
  static bool Names(std::string_view types, std::string_view gameType);
  static void Describe(engine::Describer<GameViewScreen>& d) {
    d.field("mController", &GameViewScreen::mController)
        .field("carouselView", &GameViewScreen::carouselView)
        .field("gameButtons", &GameViewScreen::gameButtons)
        .field("gameButtonTypes", &GameViewScreen::gameButtonTypes);
  }

 private:
  void showCarousel(bool shown);
};

// Keeps its object at `zeropos` from its parent, 0.1 lower in the world.
class DropShadow : public engine::Component {
  ENGINE_COMPONENT(DropShadow)
 public:
  engine::Vector3 zeropos{-0.1f, 0.2f, 0.0f};
  void Update() override;
  static void Describe(engine::Describer<DropShadow>& d) { d.field("zeropos", &DropShadow::zeropos); }
};

class musicPlayerController : public engine::Component {
  ENGINE_COMPONENT(musicPlayerController)
 public:
  std::vector<engine::AudioClip> musicList;
  std::vector<std::string> musicNames;
  static void Describe(engine::Describer<musicPlayerController>& d) {
    d.field("musicList", &musicPlayerController::musicList).field("musicNames", &musicPlayerController::musicNames);
  }
};

class h_uiClickDetect : public engine::Component {
  ENGINE_COMPONENT(h_uiClickDetect)
};

// The language list: fills its popup list with the known languages, applies a pick, and each
// time it starts takes the language from the device when the device's is one of the game's.
class LanguageSelection : public engine::Component {
  ENGINE_COMPONENT(LanguageSelection)
 public:
  engine::Ref<engine::PopupList> mList;
  bool mStarted = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Refresh();
  void checkHmmInitiateLanguage();
  static void Describe(engine::Describer<LanguageSelection>& d) {
    d.field("mStarted", &LanguageSelection::mStarted)
        .method("Refresh", &LanguageSelection::Refresh)
        .method("checkHmmInitiateLanguage", &LanguageSelection::checkHmmInitiateLanguage);
  }

 private:
  int listener_ = -1;
};

// The loading screen: loads scene index 1 in the background, shows the progress every 0.02 s and
// lets it replace this scene once ready.
class loadingScene : public engine::Component {
  ENGINE_COMPONENT(loadingScene)
 public:
  engine::Ref<engine::GameObject> loadingText;
  std::shared_ptr<engine::AsyncOperation> async;

  void Start() override;
  engine::Routine sahneyukle();
  engine::Routine aww();
  void startSceneLoad();
  void activateLoadedScene();
  static void Describe(engine::Describer<loadingScene>& d) {
    d.field("loadingText", &loadingScene::loadingText)
        .method("startSceneLoad", &loadingScene::startSceneLoad)
        .method("activateLoadedScene", &loadingScene::activateLoadedScene);
  }
};

}  // namespace game
