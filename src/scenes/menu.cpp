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

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::MenuController;
using MC = game::MenuController;
using scenes::ButtonObject;
using scenes::ButtonFace;
using scenes::ButtonText;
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
    auto* look = name->GetComponent<engine::Label>();
    look->effect = engine::LabelEffect::Shadow;
    look->effectDistance = 3;
    LabelObject("Caption_playersShad", name->transform(), caption, {3, -3, 0}, engine::Color::black())
        ->GetComponent<engine::Label>()
        ->setEnabled(false);
    GameObject* back = SpriteObject("Background", tile->transform(), "tileBackground", {}, {0, 0, 0, 1});
    auto* pulse = back->AddComponent<engine::TweenColor>();
    pulse->from = {0, 0, 0, 1};
    pulse->to = {1, 0.8f, 0, 1};
    pulse->style = engine::WidgetTween::Style::PingPong;
    pulse->setEnabled(false);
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
  for (GameObject* arrow : {left, right}) {
    arrow->GetComponent<engine::BoxCollider>()->size = {80, 80, 1};
    arrow->GetComponent<engine::Sprite>()->size = {80, 80};
  }
  return tiles;
}

void BuildGameView(MC* mc, game::MenuMatchSettings* settings, Transform* ui) {
  LabelObject("currentMiniGameName", ui, "", {0, 420, 0})->transform()->setLocalScale({2.25f, 2.25f, 2.25f});
  LabelObject("currentMiniGameNameShad", ui, "", {4, 416, 0});
  GameObject* back = UiButton("inUIGameBackButton", ui, mc, "resetSelectGame", {-860, 460, 0});
  back->SetActive(false);
  mc->inUIGameBackButton = back;
  GameObject* single = Object("STARTMATCH_MiniGamesSingle", ui, {0, -380, 0});
  // The start button pulses (the per-player screen sets the pulse's ends); its press effect grows
  // the face it shows, so that a press never takes the pulse's place.
  GameObject* start = ButtonObject("STARTMATCH_MiniGames", single->transform(), mc, "startGameFULL")->gameObject();
  GameObject* face = SpriteObject("STARTMATCH_MiniGamesFace", start->transform(), "STARTMATCH_MiniGames");
  start->AddComponent<engine::PressScale>()->tweenTarget = face->transform();
  auto* pulse = start->AddComponent<engine::TweenScale>();
  pulse->from = {3, 3, 3};
  pulse->to = {3.1f, 3.1f, 3.1f};
  pulse->style = engine::WidgetTween::Style::PingPong;
  GameObject* multi = UiButton("STARTMATCH_MiniGamesMulti", single->transform(), mc, "startGameMultiFULL", {300, 0, 0});
  mc->STARTMATCH_MiniGamesMulti = multi;
  mc->STARTMATCH_MiniGamesMultiSoon = LabelObject("STARTMATCH_MiniGamesMultiSoon", multi->transform(), "SOON");
  // The match settings, the maps and their help (the panels show only for their own game).
  struct Opener {
    const char* name;
    const char* method;
  };
  const Opener openers[] = {{"tankMatchSettingsButton", "TankMatchSettingsPanelOpen"},
                            {"combatMatchSettingsButton", "CombatMatchSettingsPanelOpen"},
                            {"sumoMatchSettingsButton", "SumoMatchSettingsPanelOpen"},
                            {"tankMapButton", "tankMapPanelOpen"},
                            {"combatMapButton", "combatMapPanelOpen"},
                            {"infoMatchSettingsButton", "infoMatchSettingsPanelOpen"}};
  float x = -700;
  for (const Opener& o : openers) {
    UiButton(o.name, single->transform(), settings, o.method, {x, 120, 0});
    x += 280;
  }
  single->SetActive(false);
  mc->STARTMATCH_MiniGamesSingle = single;
  mc->newCust_DisArray = {start, multi};
}

void BuildModeButtons(MC* mc, game::MenuEconomy* economy, Transform* ui) {
  mc->championShipUIButtonObj =
      UiButton("championShipUIButtonObj", ui, mc, "championShipPanelOpen", {-600, 300, 0});
  // The board game's button picks its tile and sets the board-game mode.
  mc->partyModeButton = UiButton("partyModeButton", ui, mc, "partyModePanelIn", {-300, 300, 0},
                                 engine::MethodArg(engine::Ref<GameObject>(engine::Find("34"))));
  mc->tournamentModeButton = UiButton("tournamentModeButton", ui, mc, "startTournament", {0, 300, 0});
  UiButton("levelExpandedPanelOpen", ui, mc, "levelExpandedPanelOpen", {300, 300, 0});
  // The economy's panels: the cup shelf, the get-gold and the experience panels, in the corner
  // below the carousel's strip (at its height they would take the first tile's clicks).
  UiButton("openCupsModeScreen", ui, economy, "openCupsModeScreen", {-860, -300, 0});
  UiButton("inGoldPanelOpen", ui, economy, "inGoldPanelOpen", {-860, -390, 0});
  UiButton("inXpPanelOpen", ui, economy, "inXpPanelOpen", {-860, -480, 0});
  mc->removeAdsUIButton = UiButton("removeAdsUIButton", ui, mc, "removeAdsPanelIn", {600, 300, 0});
  UiButton("customizeButton", ui, mc, "spcToCustNumExecute", {860, 300, 0});
  // The information button hands itself to the operation, which takes the tapped control.
  GameObject* info = UiButton("infoAboutGameButton", ui, mc, "infoAboutGamePanelOpen", {860, 200, 0});
  info->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(info));
  GameObject* timed = Panel("TimedRewards_Landscape", ui, 1.0f);
  mc->timedRewardsUIClaimButton = UiButton("timedRewardsUIClaimButton", timed->transform(), mc, "ButtonClickPlay",
                                           {860, -300, 0});
  GameObject* language = Object("LanguageList", ui, {700, 480, 0});
  language->AddComponent<engine::BoxCollider>()->size = {200, 60, 1};
  language->AddComponent<engine::PopupList>();
  language->AddComponent<game::LanguageSelection>();
  // A row of their own under the gold and level displays, clear of the mode buttons below.
  UiButton("languageButton", ui, mc, "inFirstLanguageOpen", {780, 385, 0});
  UiButton("ageButton", ui, mc, "selectAgeSetOpen", {560, 385, 0});
  UiButton("privacyButton", ui, mc, "setPrivacyPolicyPanelOpen", {340, 385, 0});
  mc->shineCircle = SpriteObject("shineCircle", ui, "shine", {0, 0, 0});
  mc->shineCircle2 = SpriteObject("shineCircle2", ui, "shine", {0, 0, 0});
  mc->fakeShadDailyNMulti = economy->fakeShadDailyNMulti;  // the daily panel's shade
  // The online buttons' full shade covers the menu above its buttons; a tap anywhere on it closes it.
  if (GameObject* shade = economy->fakeShadDailyNMulti.get()) {
    auto* look = shade->GetComponent<engine::Sprite>();
    look->size = {1920, 1080};
    look->depth = 50;
    shade->AddComponent<engine::BoxCollider>()->size = {1920, 1080, 1};
    shade->AddComponent<engine::Button>()->bind(mc, "closeMultiUI");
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
  for (int k = 9; k <= 10; ++k)
    mc->botStatusTicks.push_back(
        SpriteObject("botStatusTick_" + std::to_string(k), p, "tick", {800, -100.0f * static_cast<float>(k - 9), 0}));
  GameObject* hats = ClosedPanel("tutorialHatsPanel", ui);
  mc->tutorialHatsPanel = hats;
  for (int k = 0; k < 4; ++k) {
    GameObject* hat = SpriteObject("tutorialHat_" + std::to_string(k + 1), hats->transform(), "hat");
    hat->SetActive(false);
    mc->tutorialHatsPanelHats.push_back(hat);
  }
  UiButton("tutorialHatsCloseButton", hats->transform(), mc, "tutorialHatsCustPanelOut", {0, -300, 0});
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

void BuildSettings(MC* mc, Transform* ui) {
  UiButton("settingsButton", ui, mc, "SettingsMenuIn", {-860, 300, 0});
  GameObject* panel = PanelHiddenAtStart("SettingsPanel", ui);
  mc->settingsPanel = panel;
  Transform* p = panel->transform();
  UiButton("settingsCloseButton", p, mc, "SettingsMenuOut", {0, -420, 0});
  // The difficulty buttons, each with its tick inside.
  std::vector<GameObject*> rows[3];
  const char* difficulty[3] = {"easyText", "normalText", "hardText"};
  for (int k = 0; k < 3; ++k) {
    GameObject* b = UiButton(difficulty[k], p, mc, "changeBotModeStatus", {-300.0f + 300.0f * k, 200, 0});
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
    rows[0].push_back(SpriteObject("tick", b->transform(), "tick"));
  }
  for (int row = 1; row <= 2; ++row) {
    GameObject* holder = Object("botDifficultyRow_" + std::to_string(row), ui, {-700, -100.0f * row, 0});
    for (int k = 0; k < 3; ++k)
      rows[row].push_back(SpriteObject("tick_" + std::to_string(k), holder->transform(), "tick"));
  }
  MC::ObjectList ticks;
  for (auto& row : rows)
    for (GameObject* t : row) ticks.push_back(t);
  mc->botStatusTicks = std::move(ticks);  // 9 and 10 stand on the picker screen
  for (const char* name : {"onText", "offText"}) {
    GameObject* b = UiButton(name, p, mc, "changeHapticModeStatus", {name[1] == 'n' ? -150.0f : 150.0f, 50, 0});
    b->GetComponent<engine::Button>()->onClick.back().arg = engine::MethodArg(engine::Ref<GameObject>(b));
    mc->hapticStatusTicks.push_back(SpriteObject("tick", b->transform(), "tick"));
  }
  UiButton("effectsToggleButton", p, mc, "effectToggleFunction", {0, -100, 0});
  SpriteObject("effectsToggleSprite", p, "effectsToggle", {0, -100, 0});
  // The name bars: a tap on one's field takes the typed name, Return stores it.
  struct NameBar {
    const char* bar;
    const char* placeholder;
  };
  const NameBar bars[] = {{"Player1_Username", "PLAYER 1"}, {"Player2_Username", "PLAYER 2"},
                          {"Player3_Username", "PLAYER 3"}, {"Player4_Username", "PLAYER 4"},
                          {"Bot2_Username", "BOT 2"},       {"Bot3_Username", "BOT 3"},
                          {"Bot4_Username", "BOT 4"}};
  for (int k = 0; k < 7; ++k) {
    GameObject* bar = Object(bars[k].bar, p, {-600.0f + 200.0f * k, -250, 0});
    engine::InputField* input =
        scenes::InputFieldObject("Input Area", Object("Bar", bar->transform())->transform(), {}, {180, 50}, bars[k].placeholder);
    input->onSubmit.bind(mc, "saveLocalUsername", engine::MethodArg(engine::Ref<GameObject>(bar)));
  }
}

void BuildGate(MC* mc, Transform* ui) {
  GameObject* language = ClosedPanel("inFirstLanguagePanel", ui);
  mc->inFirstLanguagePanel = language;
  UiButton("inFirstLanguageCloseButton", language->transform(), mc, "inFirstLanguageClose", {0, -300, 0});
  GameObject* age = ClosedPanel("selectAgeSetPanel", ui);
  mc->selectAgeSetPanel = age;
  Transform* a = age->transform();
  const char* parts[3] = {"month", "day", "year"};
  MC::ObjectRef MC::*labels[3] = {&MC::monthTextGameobject, &MC::dayTextGameobject, &MC::yearTextGameobject};
  for (int k = 0; k < 3; ++k) {
    const std::string part = parts[k];
    const float x = -300.0f + 300.0f * k;
    mc->*labels[k] = LabelObject(part + "Text", a, "0", {x, 0, 0});
    UiButton(part + "IncreaseButton", a, mc, part + "Increase", {x, 100, 0});
    UiButton(part + "DecreaseButton", a, mc, part + "Decrease", {x, -100, 0});
  }
  GameObject* confirm = UiButton("AgeSettingsConfirmButton", a, mc, "selectAgeSetClose", {0, -250, 0});
  confirm->AddComponent<engine::TweenRotation>()->to = {0, 0, 5};
  mc->AgeSettingsConfirmButton = confirm;
  UiButton("selectAgeBackButton", a, mc, "selectAgeBack", {-400, -250, 0});
  GameObject* privacy = ClosedPanel("setPrivacyPolicyPanel", ui);
  mc->setPrivacyPolicyPanel = privacy;
  Transform* pr = privacy->transform();
  GameObject* box = Object("privacyPolicyCheckbox", pr, {0, 50, 0});
  box->AddComponent<engine::BoxCollider>()->size = {60, 60, 1};
  box->AddComponent<engine::Toggle>();
  mc->privacyPolicyCheckbox = box;
  GameObject* accept = UiButton("privacyPolicyConfirmButton", pr, mc, "setPrivacyPolicyPanelClose", {0, -250, 0});
  accept->AddComponent<engine::TweenRotation>()->to = {0, 0, 5};
  mc->privacyPolicyConfirmButton = accept;
  UiButton("privacyPolicyPageButton", pr, mc, "clickPrivacyPolicyPage", {0, -100, 0});
  UiButton("selectPrivacyBackButton", pr, mc, "selectPrivacyBack", {-400, -250, 0});
}

void BuildPrompts(MC* mc, Transform* ui) {
  // The quit count-down: a second Back within it ends the game.
  GameObject* quit = Panel("quitPanel", ui, 0.0f);
  quit->SetActive(false);
  mc->quitPanelObj = quit;
  Plate("quitPanelPlate", quit->transform(), {1000, 560});
  Wrapped(KeyedLabel("quitPanelMessage", quit->transform(), "quit_message", {0, 170, 0}), {900, 140}, 44);
  Sized(LabelObject("quittimercounter", quit->transform(), "3", {0, 10, 0}), 120);
  ButtonText(UiButton("quitCancelButton", quit->transform(), mc, "quitBackFunction", {0, -170, 0}),
                  "button_cancel");
  GameObject* rate = ClosedPanel("rateUsPanel", ui);
  mc->rateUsPanel = rate;
  UiButton("rateUsRateButton", rate->transform(), mc, "rateUsPanelRate", {-300, -200, 0});
  UiButton("rateUsNeverButton", rate->transform(), mc, "rateUsPanelOutNever", {0, -200, 0});
  UiButton("rateUsLaterButton", rate->transform(), mc, "rateUsPanelOutLater", {300, -200, 0});
  GameObject* promo = ClosedPanel("brambleduckFight_Ads", ui);
  mc->brambleduckFight_Ads = promo;
  UiButton("brambleduckNoThanksButton", promo->transform(), mc, "adsBrambleduckPanelOut_NoThanks", {-200, -200, 0});
  UiButton("brambleduckDownloadButton", promo->transform(), mc, "adsBrambleduckPanelOut_Download", {200, -200, 0});
  // The game information panel: the chosen game's rules (the menu shows the label of the game
  // type every frame; it shows while the panel is open).
  GameObject* info = ClosedPanel("infoAboutGamePanel", ui);
  mc->infoAboutGamePanel = info;
  Plate("infoAboutGamePlate", info->transform(), {1300, 620});
  Sized(KeyedLabel("infoAboutGameTitle", info->transform(), "info_title", {0, 220, 0}), 56);
  GameObject* infos = Object("gameInfoLabels", info->transform(), {0, 40, 0});
  for (std::string_view type : game::kGameInfoLabelOrder) {
    GameObject* l = KeyedLabel("gameInfo_" + std::string(type), infos->transform(), "info_" + std::string(type));
    Wrapped(l, {1150, 240}, 40);
    l->SetActive(false);
    mc->gameInfoLabels.push_back(l);
  }
  ButtonText(UiButton("infoAboutGameCloseButton", info->transform(), mc, "infoAboutGamePanelClose", {0, -220, 0}),
                  "button_close");
  for (const PanelRow& row : kPlainPanels) mc->*row.field = ClosedPanel(row.name, ui);
  // The remove-ads panel's buy and close buttons.
  UiButton("buyNoAds", mc->removeAdsPanel->transform(), mc, "buyNoAds", {0, -200, 0});
  UiButton("removeAdsPanelOut", mc->removeAdsPanel->transform(), mc, "removeAdsPanelOut", {400, 250, 0});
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
  BuildModeButtons(mc, economy, t);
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
  BuildSettings(mc, t);
  BuildPickerScreen(mc, root->GetComponent<game::Customization>(), kit, t);
  BuildGate(mc, t);
  BuildPrompts(mc, t);
}

// A loading screen outside the numbered list: it loads scene 1.
ENGINE_SCENE("Loading", -1) {
  GameObject* root = Object("Loading");
  auto* loader = root->AddComponent<game::loadingScene>();
  GameObject* ui = Object("2D UI");
  scenes::DesignUiRoot(ui);
  loader->loadingText = LabelObject("loadingText", ui->transform(), "% 0");
}
