// Scene 0 "Menu": the main menu. "Scene" carries the menu controller and, beside it, the screens
// of the shop kit (match settings and maps, economy, `Level`, the four pickers, championship,
// tournament) and the advert wrappers; the "2D UI" holds the carousel of 34 tiles, the game view,
// the player-count panel with its 17 figure sets, the settings, the first-run gate, the prompts
// and, from the kit, the match-settings and map panels, the gold and level displays, the picker
// screen and the progression panels; the world holds the 34 dioramas with their figures, the
// lights and the die. Also the scene "Loading".
#include <string>

#include "core/game_types.h"
#include "core/panels.h"
#include "core/routine_starter.h"
#include "cosmetics/customization.h"
#include "menu/menu_components.h"
#include "menu/menu_controller.h"
#include "menu/match_settings.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/localization.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_controls.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/ad_manager.h"
#include "progression/analytics_manager.h"
#include "progression/championship_mode.h"
#include "progression/menu_economy.h"
#include "progression/tournament_mode.h"
#include "scenes/builders.h"
#include "scenes/cup_shelf_kit.h"
#include "scenes/customization_screen_kit.h"
#include "scenes/daily_rewards_kit.h"
#include "scenes/level_complete_kit.h"
#include "scenes/menu_shop_kit.h"
#include "scenes/texts.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::MenuController;
using MC = game::MenuController;
using scenes::ButtonObject;
using scenes::ButtonFace;
using scenes::ButtonText;
using scenes::DrawnShadow;
using scenes::KeyedLabel;
using scenes::LabelObject;
using scenes::Plate;
using scenes::Sized;
using scenes::Wrapped;
using scenes::Object;
using scenes::Panel;
using scenes::SpriteObject;
using scenes::UiButton;

// The bots' name pools.
const std::vector<std::string> kBotNames1 = {"Alex", "Sam", "Mia", "Leo", "Zoe"};
const std::vector<std::string> kBotNames2 = {"Angel", "Ivy", "Max", "Nora", "Finn"};
const std::vector<std::string> kBotNames3 = {"George", "Lily", "Omar", "Ruby", "Hugo"};

// A panel of the menu: hidden and transparent until it is opened.
GameObject* ClosedPanel(const std::string& name, Transform* parent) {
  GameObject* p = Panel(name, parent, 0.0f);
  p->SetActive(false);
  return p;
}

// A panel whose children the menu looks up by name when it starts: it stands until then.
GameObject* PanelHiddenAtStart(const std::string& name, Transform* parent) {
  GameObject* p = Panel(name, parent, 0.0f);
  p->AddComponent<game::HideOnStart>();
  return p;
}

GameObject* Figure(const std::string& name, Transform* parent, Vector3 at, bool withSumoGuy = false) {
  GameObject* f = Object(name, parent, at);
  f->AddComponent<engine::Visual>()->shape = engine::VisualShape::Capsule;
  f->AddComponent<engine::Animator>();
  if (withSumoGuy) Object("SumoGuy", f->transform())->AddComponent<engine::Animator>();
  return f;
}

// The controller's own panels that no other builder here fills, by field (the other screens'
// panels come with the shop kit).
struct PanelRow {
  MC::ObjectRef MC::*field;
  const char* name;
};
constexpr PanelRow kPlainPanels[] = {
    {&MC::removeAdsPanel, "removeAdsPanel"},
    {&MC::newCustomizationPanel, "newCustomizationPanel"},
};

// The carousel: a strip across the screen that scrolls its tiles, laid out in one row by the grid
// of its content "Scroll_UIRoot_Wrapper"; a drag, the wheel, its scroll bar and its arrows (the
// buttons at its ends and the arrow keys) turn it. Returns the tiles in id order.
constexpr float kTileStep = 240.0f;

// A tile picture's colour: hues round the wheel, neighbouring ids apart, never dark.
engine::Color TilePictureColour(int id) {
  static constexpr engine::Color kHues[] = {{0.85f, 0.33f, 0.25f, 1}, {0.22f, 0.55f, 0.85f, 1}, {0.35f, 0.7f, 0.3f, 1},
                                            {0.9f, 0.65f, 0.15f, 1},  {0.6f, 0.4f, 0.8f, 1},   {0.2f, 0.7f, 0.7f, 1},
                                            {0.85f, 0.4f, 0.6f, 1},   {0.55f, 0.6f, 0.25f, 1}};
  constexpr int kCount = static_cast<int>(sizeof(kHues) / sizeof(kHues[0]));
  return kHues[((id % kCount) + kCount) % kCount];
}

std::vector<engine::Ref<GameObject>> BuildCarousel(MC* mc, Transform* ui) {
  std::vector<engine::Ref<GameObject>> tiles;
  GameObject* strip = Object("Scroll_UIRoot_View", ui);
  auto* stripRect = strip->AddComponent<engine::UiRect>();
  stripRect->anchorMin = {0.0f, 0.5f};
  stripRect->anchorMax = {1.0f, 0.5f};
  stripRect->sizeDelta = {0.0f, 340.0f};
  auto* scroll = strip->AddComponent<engine::ScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  GameObject* bg = Object("Scroll_UIRoot_BgObj", strip->transform());
  bg->AddComponent<engine::BoxCollider>()->size = {1920, 340, 1};
  mc->Scroll_UIRoot_BgObj = bg;
  GameObject* wrapper = Object("Scroll_UIRoot_Wrapper", strip->transform());
  mc->Scroll_UIRoot_Wrapper = wrapper;
  auto* content = wrapper->AddComponent<engine::UiRect>();
  content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.5f};
  auto* grid = wrapper->AddComponent<engine::GridLayout>();
  grid->cellSize = {kTileStep, 320.0f};
  scroll->content = content;
  for (const game::GameIdRow& row : game::GameIdTable()) {
    const std::string id = std::to_string(row.id);
    GameObject* tile = Object(id, wrapper->transform());
    tile->AddComponent<engine::BoxCollider>()->size = {220, 300, 1};
    tile->AddComponent<game::uiSlider_InputDetect>()->mController = mc;
    tile->AddComponent<game::H_ScrollListMenu>()->thisUIObjName = "Scroll_UIRoot_Wrapper";
    const std::string caption(game::GameTypeName(row.type));
    // The captions draw their own shadow; their shadow labels keep the texts unseen (a second
    // label a few units off would lie over the first).
    GameObject* name = LabelObject("Caption_players", tile->transform(), caption, {0, -120, 0});
    DrawnShadow(name, LabelObject("Caption_playersShad", name->transform(), caption, {3, -3, 0}, engine::Color::black()),
                engine::Color::black(), 3);
    GameObject* back = SpriteObject("Background", tile->transform(), "tileBackground", {}, {0, 0, 0, 1});
    back->GetComponent<engine::Sprite>()->size = {200, 200};
    auto* pulse = back->AddComponent<engine::TweenColor>();
    pulse->from = {0, 0, 0, 1};
    pulse->to = {1, 0.8f, 0, 1};
    pulse->style = engine::WidgetTween::Style::PingPong;
    pulse->setEnabled(false);
    // The game's picture inside the frame: a patch of the game's own colour with its initial, so
    // that the strip reads as games at a glance; the frame round it is what pulses while chosen.
    GameObject* picture = SpriteObject("gamePicture", back->transform(), "tilePicture", {}, TilePictureColour(row.id));
    picture->GetComponent<engine::Sprite>()->size = {176, 176};
    scenes::Sized(scenes::Outlined(LabelObject("gamePictureInitial", picture->transform(), caption.substr(0, 1))), 96);
    GameObject* mark = scenes::Outlined(LabelObject("selectedCsGameRow", tile->transform(), "", {80, 120, 0}));
    LabelObject("selectedCsGameRowShad", mark->transform(), "", {2, -2, 0})->GetComponent<engine::Label>()->setEnabled(false);
    tiles.push_back(tile);
  }
  GameObject* bar = Object("mainGamesScrollBar_", ui, {0, -210, 0});
  auto* barRect = bar->AddComponent<engine::UiRect>();
  barRect->sizeDelta = {1200, 16};
  bar->AddComponent<engine::Image>()->color = {0.15f, 0.15f, 0.2f, 0.8f};
  auto* scrollBar = bar->AddComponent<engine::ScrollBar>();
  GameObject* handle = Object("mainGamesScrollBarHandle", bar->transform());
  scrollBar->handle = handle->AddComponent<engine::UiRect>();
  scrollBar->handle->sizeDelta = {200, 16};
  handle->AddComponent<engine::Image>()->color = {1.0f, 0.8f, 0.1f, 1.0f};
  scroll->horizontalScrollBar = scrollBar;
  mc->mainGamesScrollBar_ = bar;
  // The arrows at the strip's ends.
  auto* arrows = strip->AddComponent<game::CarouselArrows>();
  arrows->mController = mc;
  arrows->scrollView = scroll;
  arrows->tileWidth = kTileStep;
  GameObject* left = UiButton("carouselLeftArrow", ui, arrows, "scrollLeft", {-880, -210, 0});
  GameObject* right = UiButton("carouselRightArrow", ui, arrows, "scrollRight", {880, -210, 0});
  for (GameObject* arrow : {left, right}) ButtonText(ButtonFace(arrow, {80, 80}), arrow == left ? "arrow_previous" : "arrow_next");
  return tiles;
}

void BuildGameView(MC* mc, game::MenuMatchSettings* settings, Transform* ui) {
  // The title below the menu's top row; it draws its shadow itself, and the shadow copy the menu
  // writes to alongside stays undrawn.
  // It stands below the row of the customize and help buttons, and a long name shrinks to the
  // width between the window's sides.
  GameObject* title = LabelObject("currentMiniGameName", ui, "", {0, 225, 0});
  title->transform()->setLocalScale({2.25f, 2.25f, 2.25f});
  auto* titleText = title->GetComponent<engine::Label>();
  titleText->overflow = engine::LabelOverflow::ShrinkContent;
  titleText->size = {1500 / 2.25f, 40};
  DrawnShadow(title, LabelObject("currentMiniGameNameShad", ui, "", {4, 221, 0}), {0, 0, 0, 0.6f});
  // The way back stands in the top bar, anchored to the window's top edge, where the daily
  // button stands on the strip.
  Transform* topBar = ui->Find("menuTopBar");
  GameObject* back = ButtonText(UiButton("inUIGameBackButton", topBar ? topBar : ui, mc, "resetSelectGame",
                                         topBar ? Vector3{scenes::kTopDailyX, 0, 0} : Vector3{-860, 460, 0}),
                                "gameView_back");
  back->SetActive(false);
  mc->inUIGameBackButton = back;
  GameObject* single = Object("STARTMATCH_MiniGamesSingle", ui, {0, -380, 0});
  // The start button pulses (the per-player screen sets the pulse's ends); its press effect grows
  // the face it shows, so that a press never takes the pulse's place.
  GameObject* start = ButtonObject("STARTMATCH_MiniGames", single->transform(), mc, "startGameFULL")->gameObject();
  GameObject* face = SpriteObject("STARTMATCH_MiniGamesFace", start->transform(), "STARTMATCH_MiniGames");
  face->GetComponent<engine::Sprite>()->size = {200, 80};  // the button's collider
  Wrapped(KeyedLabel("STARTMATCH_MiniGamesText", face->transform(), "gameView_start", {}, scenes::kButtonTextColour),
          {180, 64}, 44);
  start->AddComponent<engine::PressScale>()->tweenTarget = face->transform();
  auto* pulse = start->AddComponent<engine::TweenScale>();
  pulse->from = {3, 3, 3};
  pulse->to = {3.1f, 3.1f, 3.1f};
  pulse->style = engine::WidgetTween::Style::PingPong;
  GameObject* multi = ButtonText(UiButton("STARTMATCH_MiniGamesMulti", single->transform(), mc, "startGameMultiFULL", {480, 0, 0}),
                                 "gameView_online");
  mc->STARTMATCH_MiniGamesMulti = multi;
  // The mark over the online button while it cannot be used.
  mc->STARTMATCH_MiniGamesMultiSoon =
      Sized(LabelObject("STARTMATCH_MiniGamesMultiSoon", multi->transform(), "SOON", {0, 70, 0}, {1.0f, 0.85f, 0.2f, 1.0f}), 32);
  // The match settings, the maps and their help, in a row above the start button: each shows on
  // the view of its own game only (its games, comma-separated), the settings first, the map in
  // the middle, the help last.
  struct Opener {
    const char* name;
    const char* method;
    const char* games;
    float x;
    const char* caption;
  };
  const Opener openers[] = {{"tankMatchSettingsButton", "TankMatchSettingsPanelOpen", "Tanks", -320, "gameView_settings"},
                            {"combatMatchSettingsButton", "CombatMatchSettingsPanelOpen", "Combat", -320, "gameView_settings"},
                            {"sumoMatchSettingsButton", "SumoMatchSettingsPanelOpen", "Sumos", -320, "gameView_settings"},
                            {"tankMapButton", "tankMapPanelOpen", "Tanks", 0, "gameView_map"},
                            {"combatMapButton", "combatMapPanelOpen", "Combat", 0, "gameView_map"},
                            {"infoMatchSettingsButton", "infoMatchSettingsPanelOpen", "Tanks,Combat,Sumos", 320, "gameView_info"}};
  single->SetActive(false);
  auto* view = single->AddComponent<game::GameViewScreen>();
  view->mController = mc;
  for (const char* shown : {"Scroll_UIRoot_View", "mainGamesScrollBar_", "carouselLeftArrow", "carouselRightArrow"})
    if (Transform* o = ui->Find(shown)) view->carouselView.emplace_back(o->gameObject());
  for (const Opener& o : openers) {
    GameObject* button = ButtonText(ButtonFace(UiButton(o.name, single->transform(), settings, o.method, {o.x, 190, 0}), {260, 80}), o.caption);
    view->gameButtons.emplace_back(button);
    view->gameButtonTypes.emplace_back(o.games);
  }
  mc->STARTMATCH_MiniGamesSingle = single;
  mc->newCust_DisArray = {start, multi};
}

// A button of the menu with its caption, a face of `size` and its plate's colour.
GameObject* MenuButton(const std::string& name, Transform* parent, engine::Component* target, const std::string& method,
                       Vector3 at, engine::Vector2 size, const std::string& key, engine::Color colour,
                       engine::MethodArg arg = {}) {
  GameObject* b = ButtonText(ButtonFace(UiButton(name, parent, target, method, at, std::move(arg)), size), key);
  b->GetComponent<engine::Sprite>()->color = colour;
  return b;
}

constexpr engine::Color kModeColour{1.0f, 0.78f, 0.25f, 1.0f};    // the ways to play
constexpr engine::Color kTopColour{0.62f, 0.8f, 1.0f, 1.0f};      // the top bar's buttons
constexpr engine::Color kRewardColour{0.55f, 0.9f, 0.45f, 1.0f};  // rewards and the shop
constexpr engine::Color kTickColour{0.1f, 0.35f, 0.12f, 1.0f};    // the marks of a choice

// A popup's message: a keyed text wrapped in its box.
GameObject* Message(const std::string& name, Transform* panel, const std::string& key, Vector3 at,
                    engine::Vector2 box = {900, 140}) {
  return Wrapped(KeyedLabel(name, panel, key, at), box, 40);
}

void BuildModeButtons(MC* mc, game::MenuEconomy* economy, Transform* ui, scenes::MenuShopKit& kit) {
  // The top bar (the kit's, with the gold and level displays and the daily button): a "+" beside
  // the gold and the level, the cups, the removal of adverts and the settings at its right end.
  Transform* top = scenes::MenuTopBar(kit);
  MenuButton("settingsButton", top, mc, "SettingsMenuIn", {835, 0, 0}, {230, 80}, "menu_settings", kTopColour);
  MenuButton("inGoldPanelOpen", top, economy, "inGoldPanelOpen", {scenes::kTopGoldX + 180, 0, 0}, {70, 70}, "menu_plus",
             kRewardColour);
  MenuButton("inXpPanelOpen", top, economy, "inXpPanelOpen", {scenes::kTopLevelX + 240, 0, 0}, {70, 70}, "menu_plus",
             kRewardColour);
  MenuButton("openCupsModeScreen", top, economy, "openCupsModeScreen", {370, 0, 0}, {220, 80}, "menu_cups", kTopColour);
  mc->removeAdsUIButton =
      MenuButton("removeAdsUIButton", top, mc, "removeAdsPanelIn", {600, 0, 0}, {220, 80}, "menu_noAds", kRewardColour);
  // The ways to play, in a row under the top bar.
  GameObject* modes = scenes::EdgeGroup("menuModeRow", ui, {0.5f, 1.0f}, {0, -215});
  Transform* m = modes->transform();
  const engine::Vector2 mode{330, 100};
  mc->championShipUIButtonObj =
      MenuButton("championShipUIButtonObj", m, mc, "championShipPanelOpen", {-720, 0, 0}, mode, "menu_championship", kModeColour);
  // The board game's button picks its tile and sets the board-game mode.
  mc->partyModeButton = MenuButton("partyModeButton", m, mc, "partyModePanelIn", {-360, 0, 0}, mode, "menu_board",
                                   kModeColour, engine::MethodArg(engine::Ref<GameObject>(engine::Find("34"))));
  mc->tournamentModeButton =
      MenuButton("tournamentModeButton", m, mc, "startTournament", {0, 0, 0}, mode, "menu_tournament", kModeColour);
  MenuButton("customizeButton", m, mc, "spcToCustNumExecute", {360, 0, 0}, mode, "menu_customize", kModeColour);
  // The information button hands itself to the operation, which takes the tapped control.
  GameObject* info = MenuButton("infoAboutGameButton", m, mc, "infoAboutGamePanelOpen", {720, 0, 0}, mode, "menu_info", kModeColour);
  info->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(info));
  // The timed reward's claim button in the bottom right corner, its countdown above it (the timed
  // reward's screen adds that).
  GameObject* timed = scenes::ScreenWide(Panel("TimedRewards_Landscape", ui, 1.0f));
  mc->timedRewardsUIClaimButton = scenes::Anchored(
      MenuButton("timedRewardsUIClaimButton", timed->transform(), mc, "ButtonClickPlay", {}, {260, 90}, "menu_freeGold",
                 kRewardColour),
      {1, 0}, {-150, 80}, {260, 90});
  // The two shine circles turn behind the centre tile.
  mc->shineCircle = SpriteObject("shineCircle", ui, "shine", {0, 0, 0}, {1, 0.9f, 0.4f, 0.35f});
  mc->shineCircle2 = SpriteObject("shineCircle2", ui, "shine", {0, 0, 0}, {1, 0.8f, 0.3f, 0.25f});
  for (GameObject* shine : {mc->shineCircle.get(), mc->shineCircle2.get()}) {
    shine->GetComponent<engine::Sprite>()->size = {220, 220};
    shine->GetComponent<engine::Sprite>()->depth = -5;
  }
  mc->fakeShadDailyNMulti = economy->fakeShadDailyNMulti;  // the daily panel's shade
  // The online buttons' full shade covers the menu above its buttons; a tap anywhere on it closes it.
  if (GameObject* shade = economy->fakeShadDailyNMulti.get()) {
    auto* look = shade->GetComponent<engine::Sprite>();
    look->size = {scenes::kDesignWidth * 2, scenes::kDesignWidth * 2};  // the whole window, at any shape
    look->depth = 50;
    // The area over it that takes the tap (a screen of its own: what lies below is behind it).
    GameObject* area = Object("multiUiCloseArea", shade->transform());
    area->AddComponent<engine::UiRect>()->sizeDelta = {scenes::kDesignWidth * 2, scenes::kDesignWidth * 2};
    auto* areaLook = area->AddComponent<engine::Image>();
    areaLook->color = {0, 0, 0, 0.01f};
    areaLook->depth = 51;
    area->AddComponent<engine::BoxCollider>()->size = {scenes::kDesignWidth * 2, scenes::kDesignWidth * 2, 1};
    area->AddComponent<engine::Button>()->bind(mc, "closeMultiUI");
    // It tells that online play is not here yet, and how to go back.
    GameObject* title = Sized(KeyedLabel("multiUiTitle", shade->transform(), "online_title", {0, 80, 0}), 64);
    GameObject* message = Message("multiUiMessage", shade->transform(), "online_message", {0, -40, 0});
    for (GameObject* l : {title, message}) l->GetComponent<engine::Label>()->depth = 52;
  }
  GameObject* black = SpriteObject("blackFadeEffect", ui, "black", {}, {0, 0, 0, 0});
  black->GetComponent<engine::Sprite>()->depth = 100;
  // The second fade shows at rest in the middle of the screen: it stands behind the carousel, so
  // the tile over it takes the click.
  mc->blackFadeEffect2 = SpriteObject("blackFadeEffect2", ui, "fade2", {}, {1, 1, 1, 1});
  mc->blackFadeEffect2->GetComponent<engine::Sprite>()->depth = -10;
}

void BuildPlayerCountPanel(MC* mc, Transform* ui) {
  GameObject* panel = ClosedPanel("PlayerCountPanel", ui);
  mc->PlayerCountPanel = panel;
  scenes::PopupFrame(panel, {1500, 820}, "players_title");
  MenuButton("PlayerCountPanelCloseButton", panel->transform(), mc, "PlayerCountPanelClose", {590, 335, 0}, {220, 80},
             "button_close", kTopColour);
  for (int n = 1; n <= 4; ++n) {
    GameObject* b = UiButton("selectPlayer_" + std::to_string(n) + "Button", panel->transform(), mc,
                             "SelectPlayerCount", {-450.0f + 300.0f * static_cast<float>(n - 1), -200, 0},
                             engine::MethodArg(std::to_string(n)));
    // The count's button grows to 3.35 times this face while chosen, 3 times otherwise.
    ButtonText(ButtonFace(b, {86, 46}), "playerCount_" + std::to_string(n));
    b->transform()->setLocalScale({3, 3, 3});
    auto* spin = b->AddComponent<engine::TweenRotation>();
    spin->to = {0, 0, 10};
    spin->style = engine::WidgetTween::Style::PingPong;
    spin->setEnabled(false);
    mc->PlayerCountButtons.push_back(b);
    if (n == 1) {
      mc->selectPlayer_1Button = b;
      GameObject* coming = SpriteObject("selectPlayer_1Coming", b->transform(), "coming");
      coming->SetActive(false);
      mc->selectPlayer_1Coming = coming;
    }
  }
  GameObject* figures = Object("PlayerCountFigures", panel->transform(), {0, 100, 0});
  for (std::string_view group : game::kFigureGroups) {
    MC::ObjectList set;
    for (int k = 1; k <= 4; ++k) {
      GameObject* f = Figure("PlayerCountFigures_" + std::string(group) + "_" + std::to_string(k),
                             figures->transform(), {-300.0f + 200.0f * static_cast<float>(k - 1), 0, 0});
      f->SetActive(false);
      set.push_back(f);
    }
    mc->PlayerCountFigures.push_back(std::move(set));
  }
}

// The uniform screen's additions to the kit's: the bot-difficulty ticks 9 and 10; then the hats
// tutorial and the per-player customization screen.
void BuildPickerScreen(MC* mc, game::Customization* picker, scenes::MenuShopKit& kit, Transform* ui) {
  engine::GameObject* screen = picker->customizeMainPanelObj.get();
  Transform* p = screen ? screen->transform() : ui;
  // Marks 9 and 10, shown while one human plays against the bots: a note on its plate in the
  // bottom right corner, beside the start buttons.
  GameObject* note = Plate("botStatusTick_9", p, {460, 80});
  note->transform()->setLocalPosition({700, -400, 0});
  mc->botStatusTicks.push_back(note);
  mc->botStatusTicks.push_back(
      Wrapped(KeyedLabel("botStatusTick_10", p, "picker_bots", {700, -400, 0}), {430, 70}, 30));
  // The hats tutorial before the first pickers: the news, the hats shown in turn and its OK.
  GameObject* hats = ClosedPanel("tutorialHatsPanel", ui);
  mc->tutorialHatsPanel = hats;
  scenes::PopupFrame(hats, {1100, 660}, "hats_title");
  Message("tutorialHatsMessage", hats->transform(), "hats_message", {0, 150, 0});
  for (int k = 0; k < 4; ++k) {
    GameObject* hat = SpriteObject("tutorialHat_" + std::to_string(k + 1), hats->transform(), "hat", {0, -20, 0},
                                   kModeColour);
    hat->GetComponent<engine::Sprite>()->size = {180, 140};
    hat->SetActive(false);
    mc->tutorialHatsPanelHats.push_back(hat);
  }
  MenuButton("tutorialHatsCloseButton", hats->transform(), mc, "tutorialHatsCustPanelOut", {0, -230, 0}, {240, 90},
             "button_ok", kRewardColour);
  GameObject* screenController = Object("CustomizationScreenController", ui);
  screenController->SetActive(false);
  scenes::BuildCustomizationScreen(screenController, &kit);
  mc->CustomizationScreenController = screenController;
  // The screen's way back, drawn over it.
  GameObject* canvas = Panel("NewCust_Canvas", ui, 1.0f);
  canvas->GetComponent<engine::OpacityGroup>()->depth = scenes::kMenuScreenDepth + 1;
  ButtonText(ButtonFace(UiButton("newCustCloseButton", canvas->transform(), mc, "openNewCustomizationSystemClose",
                                 {790, 440, 0}),
                        {240, 90}),
             "button_close");
  canvas->SetActive(false);
  mc->NewCust_Canvas = canvas;
  mc->newCust_DisNoAds = Object("newCust_DisNoAds", ui);
  mc->newCust_DisNoAds_MainMenu = Object("newCust_DisNoAds_MainMenu", ui);
}

// A button that marks a choice: its tick at its left end (hidden while not chosen), its caption
// beside the tick.
GameObject* TickButton(const std::string& name, Transform* parent, engine::Component* target, const std::string& method,
                       Vector3 at, engine::Vector2 size, const std::string& key, const std::string& tickName,
                       GameObject** tick) {
  GameObject* b = ButtonFace(UiButton(name, parent, target, method, at), size);
  GameObject* mark = SpriteObject(tickName, b->transform(), "tick", {-size.x * 0.5f + 36, 0, 0}, kTickColour);
  mark->GetComponent<engine::Sprite>()->size = {40, 40};
  Wrapped(KeyedLabel(name + "Text", b->transform(), key, {28, 0, 0}, scenes::kButtonTextColour),
          {size.x - 90, size.y * 0.8f}, static_cast<int>(size.y * 0.45f));
  if (tick) *tick = mark;
  return b;
}

// A row of the bots' difficulty outside the settings: the three difficulties, each with its tick
// (shown for the chosen one), on one button that opens the settings. Returns the three ticks.
std::vector<GameObject*> BotRow(MC* mc, const std::string& holderName, const std::string& buttonName, GameObject* panel,
                                Vector3 at) {
  GameObject* holder = Object(holderName, panel ? panel->transform() : nullptr, at);
  GameObject* b = ButtonFace(UiButton(buttonName, holder->transform(), mc, buttonName), {820, 70});
  b->GetComponent<engine::Sprite>()->color = kTopColour;
  Wrapped(KeyedLabel(buttonName + "Text", b->transform(), "settings_bots", {-320, 0, 0}, scenes::kButtonTextColour),
          {150, 56}, 32);
  const char* keys[3] = {"settings_easy", "settings_normal", "settings_hard"};
  std::vector<GameObject*> ticks;
  for (int k = 0; k < 3; ++k) {
    const float x = -160.0f + 200.0f * static_cast<float>(k);
    GameObject* tick = SpriteObject("tick_" + std::to_string(k), b->transform(), "tick", {x, 0, 0}, kTickColour);
    tick->GetComponent<engine::Sprite>()->size = {30, 30};
    Wrapped(KeyedLabel("botLevel_" + std::to_string(k), b->transform(), keys[k], {x + 85, 0, 0}, scenes::kButtonTextColour),
            {140, 56}, 30);
    ticks.push_back(tick);
  }
  if (!panel) holder->SetActive(false);
  return ticks;
}

// A row's caption at the settings panel's left, right-aligned against its buttons.
void RowCaption(const std::string& name, Transform* parent, const std::string& key, float y) {
  GameObject* l = Wrapped(KeyedLabel(name, parent, key, {-520, y, 0}), {300, 70}, 36);
  l->GetComponent<engine::Label>()->alignment = engine::TextAlignment::Right;
}

void BuildSettings(MC* mc, Transform* ui) {
  GameObject* panel = PanelHiddenAtStart("SettingsPanel", ui);
  mc->settingsPanel = panel;
  scenes::PopupFrame(panel, {1500, 920}, "menu_settings");
  Transform* p = panel->transform();
  MenuButton("settingsCloseButton", p, mc, "SettingsMenuOut", {0, -380, 0}, {240, 90}, "button_close", kTopColour);
  // The bots' difficulty: three buttons, each with its tick inside (the tick's parent carries the
  // button's sprite, coloured by the choice).
  RowCaption("botsCaption", p, "settings_bots", 270);
  std::vector<GameObject*> rows[3];
  const char* difficulty[3] = {"easyText", "normalText", "hardText"};
  const char* keys[3] = {"settings_easy", "settings_normal", "settings_hard"};
  for (int k = 0; k < 3; ++k) {
    GameObject* tick = nullptr;
    GameObject* b = TickButton(difficulty[k], p, mc, "changeBotModeStatus", {-210.0f + 300.0f * k, 270, 0}, {270, 80},
                               keys[k], "tick", &tick);
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
    rows[0].push_back(tick);
  }
  // The two further rows of the same marks: on the player-count panel and the game information
  // panel (built with them, below).
  rows[1] = BotRow(mc, "botDifficultyRow_1", "botDiffucultyText_C_1", mc->PlayerCountPanel.get(), {0, -335, 0});
  rows[2] = BotRow(mc, "botDifficultyRow_2", "botDiffucultyText_C_2", mc->infoAboutGamePanel.get(), {0, -170, 0});
  MC::ObjectList ticks;
  for (auto& row : rows)
    for (GameObject* t : row) ticks.push_back(t);
  mc->botStatusTicks = std::move(ticks);  // 9 and 10 stand on the picker screen
  RowCaption("vibrationCaption", p, "settings_vibration", 160);
  for (const char* name : {"onText", "offText"}) {
    const bool on = name[1] == 'n';
    GameObject* tick = nullptr;
    GameObject* b = TickButton(name, p, mc, "changeHapticModeStatus", {on ? -210.0f : 90.0f, 160, 0}, {270, 80},
                               on ? "settings_on" : "settings_off", "tick", &tick);
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
    mc->hapticStatusTicks.push_back(tick);
  }
  // The sound effects' switch: its mark shows while they are on.
  RowCaption("soundCaption", p, "settings_sound", 50);
  TickButton("effectsToggleButton", p, mc, "effectToggleFunction", {-60, 50, 0}, {570, 80}, "settings_on",
             "effectsToggleSprite", nullptr);
  // The name bars: a tap on one's field takes the typed name, Return stores it.
  struct NameBar {
    const char* bar;
    const char* placeholder;
  };
  const NameBar bars[] = {{"Player1_Username", "PLAYER 1"}, {"Player2_Username", "PLAYER 2"},
                          {"Player3_Username", "PLAYER 3"}, {"Player4_Username", "PLAYER 4"},
                          {"Bot2_Username", "BOT 2"},       {"Bot3_Username", "BOT 3"},
                          {"Bot4_Username", "BOT 4"}};
  Sized(KeyedLabel("namesCaption", p, "settings_names", {0, -50, 0}), 36);
  for (int k = 0; k < 7; ++k) {
    GameObject* bar = Object(bars[k].bar, p, {-600.0f + 200.0f * k, -120, 0});
    engine::InputField* input =
        scenes::InputFieldObject("Input Area", Object("Bar", bar->transform())->transform(), {}, {180, 56}, bars[k].placeholder);
    input->onSubmit.bind(mc, "saveLocalUsername", engine::MethodArg(engine::Ref<GameObject>(bar)));
  }
  // The first-run gate's panels open from here too.
  MenuButton("languageButton", p, mc, "inFirstLanguageOpen", {-420, -250, 0}, {380, 90}, "menu_language", kTopColour);
  MenuButton("ageButton", p, mc, "selectAgeSetOpen", {0, -250, 0}, {380, 90}, "menu_age", kTopColour);
  MenuButton("privacyButton", p, mc, "setPrivacyPolicyPanelOpen", {420, -250, 0}, {380, 90}, "menu_privacy", kTopColour);
}

// The languages of the list, each shown in its own words.
struct LanguageName {
  const char* language;
  const char* native;
};
constexpr LanguageName kLanguageNames[] = {
    {"English", "English"},   {"Portuguese", "Português"}, {"Spanish", "Español"}, {"French", "Français"},
    {"German", "Deutsch"},    {"Russian", "Русский"},      {"Italian", "Italiano"}, {"Chinese", "中文"},
    {"Japanese", "日本語"},   {"Korean", "한국어"},        {"Turkish", "Türkçe"},  {"Arabic", "العربية"},
};
const char* NativeName(const std::string& language) {
  for (const LanguageName& n : kLanguageNames)
    if (language == n.language) return n.native;
  return nullptr;
}

void BuildGate(MC* mc, Transform* ui) {
  // The language panel: every language of the texts as a button of the list "LanguageList"; the
  // chosen one is lit. It stands until the scene starts, so that the list starts with it and sets
  // the device's language (its hiding comes after the list's start).
  GameObject* language = Panel("inFirstLanguagePanel", ui, 0.0f);
  mc->inFirstLanguagePanel = language;
  scenes::PopupFrame(language, {1300, 760}, "menu_language", scenes::kGatePopupDepth);
  GameObject* listObj = Object("LanguageList", language->transform(), {0, 50, 0});
  auto* list = listObj->AddComponent<engine::PopupList>();
  listObj->AddComponent<game::LanguageSelection>();
  scenes::LoadTexts();
  const std::vector<std::string>& languages = engine::localization().knownLanguages();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const float x = -450.0f + 300.0f * static_cast<float>(i % 4), y = 120.0f - 120.0f * static_cast<float>(i / 4);
    GameObject* b = ButtonFace(UiButton("language_" + languages[i], listObj->transform(), nullptr, "", {x, y, 0}), {280, 90});
    b->GetComponent<engine::Button>()->onClick.clear();
    b->GetComponent<engine::Sprite>()->color = kTopColour;
    GameObject* lit = SpriteObject("chosen", b->transform(), "chosen", {}, kRewardColour);
    lit->GetComponent<engine::Sprite>()->size = {280, 90};
    const char* native = NativeName(languages[i]);
    Wrapped(LabelObject("language_" + languages[i] + "Text", b->transform(), native ? native : languages[i], {},
                        scenes::kButtonTextColour),
            {250, 70}, 40);
    auto* option = b->AddComponent<engine::PopupListOption>();
    option->list = list;
    option->item = languages[i];
    option->chosenMark = lit;
  }
  MenuButton("inFirstLanguageCloseButton", language->transform(), mc, "inFirstLanguageClose", {0, -290, 0}, {240, 90},
             "button_close", kTopColour);
  language->AddComponent<game::HideOnStart>();
  // The date of birth: a column for the month, the day and the year, each with its "+" and "-".
  GameObject* age = ClosedPanel("selectAgeSetPanel", ui);
  mc->selectAgeSetPanel = age;
  scenes::PopupFrame(age, {1200, 720}, "menu_age", scenes::kGatePopupDepth);
  Transform* a = age->transform();
  const char* parts[3] = {"month", "day", "year"};
  MC::ObjectRef MC::*labels[3] = {&MC::monthTextGameobject, &MC::dayTextGameobject, &MC::yearTextGameobject};
  for (int k = 0; k < 3; ++k) {
    const std::string part = parts[k];
    const float x = -350.0f + 350.0f * k;
    Sized(KeyedLabel(part + "Caption", a, "age_" + part, {x, 180, 0}), 36);
    MenuButton(part + "IncreaseButton", a, mc, part + "Increase", {x, 95, 0}, {130, 80}, "menu_plus", kTopColour);
    mc->*labels[k] = Sized(LabelObject(part + "Text", a, "0", {x, 0, 0}), 64);
    MenuButton(part + "DecreaseButton", a, mc, part + "Decrease", {x, -95, 0}, {130, 80}, "menu_minus", kTopColour);
  }
  GameObject* confirm = MenuButton("AgeSettingsConfirmButton", a, mc, "selectAgeSetClose", {250, -265, 0}, {300, 90},
                                   "button_confirm", kRewardColour);
  confirm->AddComponent<engine::TweenRotation>()->to = {0, 0, 5};
  mc->AgeSettingsConfirmButton = confirm;
  MenuButton("selectAgeBackButton", a, mc, "selectAgeBack", {-250, -265, 0}, {300, 90}, "button_back", kTopColour);
  // The privacy policy: the page to read, the tick box and its caption, confirm and back.
  GameObject* privacy = ClosedPanel("setPrivacyPolicyPanel", ui);
  mc->setPrivacyPolicyPanel = privacy;
  scenes::PopupFrame(privacy, {1200, 720}, "menu_privacy", scenes::kGatePopupDepth);
  Transform* pr = privacy->transform();
  Wrapped(KeyedLabel("privacyPolicyMessage", pr, "privacy_message", {0, 150, 0}), {1050, 120}, 40);
  MenuButton("privacyPolicyPageButton", pr, mc, "clickPrivacyPolicyPage", {0, 30, 0}, {300, 80}, "privacy_read", kTopColour);
  GameObject* box = ButtonFace(SpriteObject("privacyPolicyCheckbox", pr, "checkBox", {-150, -110, 0}), {90, 90});
  box->AddComponent<engine::BoxCollider>()->size = {90, 90, 1};
  GameObject* mark = Sized(LabelObject("privacyPolicyCheckmark", box->transform(), "✓", {}, kTickColour), 72);
  mark->GetComponent<engine::Label>()->color.a = 0.0f;  // shown while ticked
  box->AddComponent<engine::Toggle>()->checkmark = mark->GetComponent<engine::Label>();
  mc->privacyPolicyCheckbox = box;
  GameObject* acceptText = Wrapped(KeyedLabel("privacyPolicyAcceptText", pr, "privacy_accept", {110, -110, 0}), {400, 80}, 40);
  acceptText->GetComponent<engine::Label>()->alignment = engine::TextAlignment::Left;
  GameObject* accept = MenuButton("privacyPolicyConfirmButton", pr, mc, "setPrivacyPolicyPanelClose", {250, -265, 0},
                                  {300, 90}, "button_confirm", kRewardColour);
  accept->AddComponent<engine::TweenRotation>()->to = {0, 0, 5};
  mc->privacyPolicyConfirmButton = accept;
  MenuButton("selectPrivacyBackButton", pr, mc, "selectPrivacyBack", {-250, -265, 0}, {300, 90}, "button_back", kTopColour);
}

void BuildPrompts(MC* mc, Transform* ui) {
  // The quit count-down, over everything: a second Back within it ends the game.
  GameObject* quit = Panel("quitPanel", ui, 0.0f);
  quit->SetActive(false);
  mc->quitPanelObj = quit;
  scenes::PopupFrame(quit, {1000, 560}, "", scenes::kGatePopupDepth + 10);
  Wrapped(KeyedLabel("quitPanelMessage", quit->transform(), "quit_message", {0, 170, 0}), {900, 140}, 44);
  Sized(LabelObject("quittimercounter", quit->transform(), "3", {0, 10, 0}), 120);
  MenuButton("quitCancelButton", quit->transform(), mc, "quitBackFunction", {0, -170, 0}, {260, 90}, "button_cancel",
             kTopColour);
  GameObject* rate = ClosedPanel("rateUsPanel", ui);
  mc->rateUsPanel = rate;
  scenes::PopupFrame(rate, {1100, 600}, "rate_title");
  Message("rateUsMessage", rate->transform(), "rate_message", {0, 60, 0});
  MenuButton("rateUsRateButton", rate->transform(), mc, "rateUsPanelRate", {-310, -170, 0}, {260, 90}, "rate_rate",
             kRewardColour);
  MenuButton("rateUsNeverButton", rate->transform(), mc, "rateUsPanelOutNever", {0, -170, 0}, {260, 90}, "rate_never",
             kTopColour);
  MenuButton("rateUsLaterButton", rate->transform(), mc, "rateUsPanelOutLater", {310, -170, 0}, {260, 90}, "rate_later",
             kTopColour);
  GameObject* promo = ClosedPanel("brambleduckFight_Ads", ui);
  mc->brambleduckFight_Ads = promo;
  scenes::PopupFrame(promo, {1100, 600}, "promo_title");
  Message("brambleduckMessage", promo->transform(), "promo_message", {0, 60, 0});
  MenuButton("brambleduckNoThanksButton", promo->transform(), mc, "adsBrambleduckPanelOut_NoThanks", {-200, -170, 0},
             {300, 90}, "promo_noThanks", kTopColour);
  MenuButton("brambleduckDownloadButton", promo->transform(), mc, "adsBrambleduckPanelOut_Download", {200, -170, 0},
             {300, 90}, "promo_download", kRewardColour);
  // The game information panel: the chosen game's rules (the menu shows the label of the game
  // type every frame; it shows while the panel is open), and the bots' difficulty (added with the
  // settings).
  GameObject* info = ClosedPanel("infoAboutGamePanel", ui);
  mc->infoAboutGamePanel = info;
  scenes::PopupFrame(info, {1300, 780}, "");
  Sized(KeyedLabel("infoAboutGameTitle", info->transform(), "info_title", {0, 310, 0}), 56);
  GameObject* infos = Object("gameInfoLabels", info->transform(), {0, 90, 0});
  for (std::string_view type : game::kGameInfoLabelOrder) {
    GameObject* l = KeyedLabel("gameInfo_" + std::string(type), infos->transform(), "info_" + std::string(type));
    Wrapped(l, {1150, 260}, 40);
    l->SetActive(false);
    mc->gameInfoLabels.push_back(l);
  }
  MenuButton("infoAboutGameCloseButton", info->transform(), mc, "infoAboutGamePanelClose", {0, -300, 0}, {240, 90},
             "button_close", kTopColour);
  for (const PanelRow& row : kPlainPanels) mc->*row.field = ClosedPanel(row.name, ui);
  // The remove-ads panel: the offer, its price, the buy and close buttons.
  GameObject* noAds = mc->removeAdsPanel.get();
  scenes::PopupFrame(noAds, {1000, 600}, "menu_noAds");
  Message("removeAdsMessage", noAds->transform(), "noAds_message", {0, 110, 0});
  GameObject* price = SpriteObject("removeAdsPriceIcon", noAds->transform(), "goldIcon", {-110, -10, 0}, scenes::kGoldColour);
  price->GetComponent<engine::Sprite>()->size = {64, 64};
  Sized(LabelObject("removeAdsPrice", noAds->transform(), "35000", {40, -10, 0}, scenes::kGoldColour), 56);
  MenuButton("buyNoAds", noAds->transform(), mc, "buyNoAds", {-180, -190, 0}, {260, 90}, "button_buy", kRewardColour);
  MenuButton("removeAdsPanelOut", noAds->transform(), mc, "removeAdsPanelOut", {180, -190, 0}, {260, 90}, "button_close",
             kTopColour);
}

void BuildWorld(MC* mc) {
  GameObject* cam = Object("camSelect", nullptr, {0, 40, -60});
  cam->setTag("MainCamera");
  cam->transform()->setLocalEulerAngles({30, 0, 0});
  cam->AddComponent<engine::Camera>();
  mc->camSelect = cam;
  GameObject* camGame = Object("camGameUI", nullptr, {0, 20, -30});
  camGame->transform()->setLocalEulerAngles({20, 0, 0});
  camGame->AddComponent<engine::Camera>()->depth = 1;
  camGame->SetActive(false);
  mc->camGameUI = camGame;
  GameObject* sun = Object("Directional Light", nullptr, {0, 50, 0});
  sun->transform()->setLocalEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>();
  mc->directionalSceneLight = sun;
  GameObject* lights = Object("flashLights");
  for (int k = 1; k <= 4; ++k) {
    GameObject* l = Object("flashLight_" + std::to_string(k), lights->transform(), {-30.0f + 20.0f * k, 10, 0});
    l->AddComponent<engine::Light>()->kind = engine::Light::Kind::Point;
    mc->flashLights.push_back(l);
  }
  // The dioramas: near ones at 100, far ones and the board game at 5000, Sumos (the first-run
  // game) in front.
  GameObject* dioramas = Object("Dioramas");
  for (const game::GameIdRow& row : game::GameIdTable()) {
    Vector3 at = row.id == 1 ? Vector3{0, 0, 0}
                 : row.group == game::DioramaGroup::Near ? Vector3{100, 0, 0}
                                                         : Vector3{5000, 0, 0};
    GameObject* d = Object(std::string(row.diorama), dioramas->transform(), at);
    d->AddComponent<engine::Visual>()->shape = engine::VisualShape::Mesh;
    d->GetComponent<engine::Visual>()->texture = std::string(row.diorama);
  }
  GameObject* figures = Object("menuFigures");
  for (int k = 0; k < 35; ++k)
    mc->menuCombatPlayers.push_back(Figure("menuCombatPlayer_" + std::to_string(k), figures->transform(),
                                           {-20.0f + static_cast<float>(k % 10) * 4, 0, 10.0f + 4 * (k / 10)},
                                           k >= 32));
  for (int k = 0; k < 5; ++k)
    mc->menuReflexPlayers.push_back(
        Figure("menuReflexPlayer_" + std::to_string(k), figures->transform(), {-8.0f + 4 * k, 0, -10}));
  GameObject* runner = Figure("menuRunRunner", figures->transform(), {-430.4f, 0, 0}, true);
  mc->menuRunRunnerObj = runner;
  // The runner's loop only restarts itself: the scene starts it.
  auto* run = runner->AddComponent<game::StartRoutineOnStart>();
  run->target = engine::Ref<engine::Component>(mc);
  run->routine = "menuRunRunnerNum";
  GameObject* die = Object("partyModeDice", nullptr, {0, 2, 0});
  for (int k = 0; k < 6; ++k) {
    GameObject* face = Object("partyModeDice_" + std::to_string(k + 1), die->transform());
    face->AddComponent<engine::Visual>()->texture = "dice_" + std::to_string(k + 1);
    face->SetActive(k == 0);
    mc->partyModeDices_6.push_back(face);
  }
  // The die's shadow follows it; the music player carries its list for the scene.
  GameObject* shadow = Object("partyModeDiceShadow", die->transform());
  shadow->AddComponent<engine::Visual>()->texture = "shadow";
  shadow->AddComponent<game::DropShadow>();
  auto* music = Object("musicPlayer")->AddComponent<game::musicPlayerController>();
  music->musicList = {engine::AudioClip("menuMusic", 90.0f)};
  music->musicNames = {"menuMusic"};
}

}  // namespace

ENGINE_SCENE("Menu", 0) {
  GameObject* root = Object("Scene");
  auto* mc = root->AddComponent<MenuController>();
  auto* source = root->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  mc->s = source;
  mc->buttonClickSound = engine::AudioClip("buttonClick", 0.1f);
  mc->swooshSound = engine::AudioClip("swoosh", 0.3f);
  mc->nameList_1 = kBotNames1;
  mc->nameList_2 = kBotNames2;
  mc->nameList_3 = kBotNames3;
  mc->easeCam = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  root->AddComponent<game::AdManager_RewardedVideo>();
  root->AddComponent<game::AdManager_Video>();

  BuildWorld(mc);
  GameObject* ui = Object("2D UI");
  scenes::DesignUiRoot(ui);
  ui->AddComponent<game::h_uiClickDetect>();
  Transform* t = ui->transform();
  // The screens beside the controller: match settings and maps, economy, level displays,
  // pickers, championship and tournament.
  scenes::MenuShopKit kit = scenes::OpenMenuShopKit(root, t, mc);
  scenes::BuildMenuShop(kit);
  // The cup shelf in the economy's shelf panels, the daily calendar, the level-complete panel and
  // the install attribution.
  scenes::BuildCupShelf(kit);
  scenes::BuildDailyRewards(kit);
  scenes::BuildLevelComplete(kit);
  root->AddComponent<game::AnalyticsManager>();
  root->AddComponent<game::H_Analytic>();
  auto* economy = root->GetComponent<game::MenuEconomy>();
  auto* championship = root->GetComponent<game::ChampionshipMode>();

  championship->championshipPlayableGamesList = BuildCarousel(mc, t);
  BuildGameView(mc, root->GetComponent<game::MenuMatchSettings>(), t);
  BuildModeButtons(mc, economy, t, kit);
  scenes::BuildTimedRewards(kit);  // in the menu's "TimedRewards_Landscape", on its claim button
  mc->DailyRewardOpenButton = economy->dailyRewUiClickButton;  // one button, hidden in the game view too
  auto* tournament = root->GetComponent<game::TournamentMode>();
  tournament->tournamentModeButton = mc->tournamentModeButton;
  tournament->championShipModeButton = mc->championShipUIButtonObj;
  tournament->partyModeButton = mc->partyModeButton;
  championship->championShipModeButton = mc->championShipUIButtonObj;
  championship->partyModeButton = mc->partyModeButton;
  championship->tournamentModeButton = mc->tournamentModeButton;
  // The choosing of five games is the championship's (its kit built it).
  mc->championShipMode_ResetGamesButton = championship->championShipMode_ResetGamesButton;
  mc->championShipMode_SelectableCancelButton = championship->championShipMode_SelectableCancelButton;
  mc->championShipMode_SelectableSelectGamesText = championship->championShipMode_SelectableSelectGamesText;
  BuildPlayerCountPanel(mc, t);
  BuildPrompts(mc, t);
  BuildSettings(mc, t);
  BuildPickerScreen(mc, root->GetComponent<game::Customization>(), kit, t);
  BuildGate(mc, t);
}

// A loading screen outside the numbered list: it loads scene 1.
ENGINE_SCENE("Loading", -1) {
  GameObject* root = Object("Loading");
  auto* loader = root->AddComponent<game::loadingScene>();
  GameObject* ui = Object("2D UI");
  scenes::DesignUiRoot(ui);
  loader->loadingText = LabelObject("loadingText", ui->transform(), "% 0");
}
