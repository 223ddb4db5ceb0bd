#include "scenes/minigame_kit.h"

#include <algorithm>
#include <optional>

#include "core/panels.h"
#include "platform/world.h"
#include "platform/rigidbody.h"
#include "platform/ui_visual.h"
#include "platform/collider.h"
#include "core/player_slots.h"
#include "match/game_controller_slots.h"
#include "core/timed_removal.h"
#include "match/championship_in_game_handler.h"
#include "progression/gold_animation.h"
#include "match/dressing/in_game_customization.h"
#include "match/dressing/in_game_customization_hats.h"
#include "match/dressing/in_game_customization_hats_2.h"
#include "match/dressing/in_game_customization_hats_3.h"
#include "match/dressing/in_game_customization_hats_4.h"
#include "progression/level.h"
#include "platform/audio.h"
#include "platform/ui_controls.h"
#include "progression/ad_manager.h"
#include "platform/camera.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/dressing_kit.h"
#include "scenes/result_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

int SlotArrayIndex(SlotRow row, int slot) {
  if (slot < 1 || slot > 4) return -1;
  switch (row) {
    case SlotRow::Button: return 2 * slot - 2;
    case SlotRow::Second: return 2 * slot - 1;
    case SlotRow::Extra1: return 7 + slot;
    case SlotRow::Extra2: return 11 + slot;
  }
  return -1;
}

void PutInArray(std::vector<engine::Ref<GameObject>>& list, int index, GameObject* object) {
  if (index < 0) return;
  if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1);
  list[static_cast<std::size_t>(index)] = object;
}

namespace {

engine::AudioClip Clip(const char* name, float seconds) { return engine::AudioClip(name, seconds); }

// The clock as it reads before GO: the scene's time in minutes and seconds ("1:30", "2:00").
std::string ClockText(int seconds) {
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace

MinigameKit BuildMinigameKit(const MinigameKitOptions& options) {
  MinigameKit kit;

  // ---- the host and its components ----
  kit.host = Object("_Scene");
  auto* gc = kit.host->AddComponent<game::GameController>();
  kit.controller = gc;
  kit.host->AddComponent<game::ChampionshipInGameHandler>();
  kit.host->AddComponent<game::inGameCustomization>();
  if (options.hatFitters) {
    kit.host->AddComponent<game::inGameCustomizationHats>();
    kit.host->AddComponent<game::inGameCustomizationHats_2>();
    kit.host->AddComponent<game::inGameCustomizationHats_3>();
    kit.host->AddComponent<game::inGameCustomizationHats_4>();
  }
  kit.host->AddComponent<game::Level>();
  kit.host->AddComponent<game::AdManager_RewardedVideo>();
  kit.host->AddComponent<game::AdManager_Video>();
  auto* source = kit.host->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  gc->s = source;
  gc->bigWinGoldSound = Clip("bigWinGoldSound", 1.2f);
  gc->bigWinGoldSound2 = Clip("bigWinGoldSound2", 1.2f);
  gc->clickSound = Clip("clickSound", 0.1f);
  gc->gameClickSound = Clip("gameClickSound", 0.1f);
  gc->startTimerCd = Clip("startTimerCd", 0.3f);
  gc->endGameSound = Clip("endGameSound", 1.5f);
  gc->endGameSoundBasketball = Clip("endGameSoundBasketball", 1.5f);
  gc->ballHitSound = Clip("ballHitSound", 0.2f);
  gc->ballHitCollideSound = Clip("ballHitCollideSound", 0.2f);
  gc->levelBonusSound = Clip("levelBonusSound", 0.8f);
  gc->levelUpSound = Clip("levelUpSound", 1.0f);
  gc->easeCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  gc->easeCurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  gc->_321Mode = options.countdown;
  gc->isThisGameContainsTimeEnd = options.timer;
  gc->gameTime = options.gameTime;
  gc->gameTrickOpen = options.hint;
  gc->testMode = options.testMode;

  // ---- camera ----
  kit.camera = Object("Main Camera", nullptr, {0, 60, -40});
  kit.camera->setTag("MainCamera");
  kit.camera->transform()->setLocalEulerAngles({50, 0, 0});
  auto* cam = kit.camera->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 40;
  gc->MainCam = kit.camera;

  // ---- the UI ----
  kit.ui = Object("2D UI");
  DesignUiRoot(kit.ui);
  Transform* ui = kit.ui->transform();

  // The count-down: invisible and at no size until the count-down grows them.
  auto sign = [&](const char* name, const char* text) {
    GameObject* o = LabelObject(name, ui, text, {0, 0, 0});
    o->GetComponent<engine::Label>()->color.a = 0;
    o->GetComponent<engine::Label>()->fontSize = 200;
    Outlined(o, 6.0f);
    o->transform()->setLocalScale(Vector3::zero());
    return o;
  };
  // The count-down's shade: a dark plate behind the digits, large enough for each of them grown
  // to its size, and no larger, so that the players' controls still take their presses before GO.
  GameObject* shade = SpriteObject("StarterShadow", ui, "shade", {}, {0, 0, 0, 0.5f});
  shade->GetComponent<engine::Sprite>()->size = {420, 340};
  shade->SetActive(false);
  gc->StarterShadow = shade;
  gc->StarterTimer = sign("StarterTimer", "3");
  gc->StarterTimer_ = sign("StarterTimer_", "2");
  gc->StarterTimer__ = sign("StarterTimer__", "1");
  gc->StarterTimerGO = sign("StarterTimerGO", "GO");

  // The top row (the clock, the score plates, the back button, the level and the gold) stands in a
  // group anchored to the window's top edge: laid out as on a 16:9 screen, it follows the edge
  // of a taller window up, off the arena.
  Transform* topRow = EdgeGroup("matchTopRow", ui, {0.5f, 1.0f}, {0, -kDesignHeight / 2})->transform();

  // The clock: a label with its plate "Sprite", shown at GO.
  // Outlined, so that it also reads as the white time-up banner on a light floor. The banner is
  // a copy of the clock, plate and all, shown first at half as large again: the plate is wide
  // enough for "TIME IS UP!" at the clock's size and low enough to stay on the screen then, and a
  // longer text (the banner in other languages) is drawn smaller to keep inside it.
  constexpr float kClockOutline = 3.0f;
  constexpr engine::Vector2 kClockPlate{480, 76};
  kit.clock = Outlined(Sized(LabelObject("gameTimer", topRow, ClockText(options.gameTime), {0, 480, 0}), 56), kClockOutline);
  auto* clockText = kit.clock->GetComponent<engine::Label>();
  clockText->size = {kClockPlate.x - 2 * kClockOutline, kClockPlate.y};
  clockText->overflow = engine::LabelOverflow::ShrinkContent;
  GameObject* plate = SpriteObject("Sprite", kit.clock->transform(), "timerPlate", {}, {0.1f, 0.12f, 0.2f, 0.85f});
  plate->GetComponent<engine::Sprite>()->size = kClockPlate;
  plate->GetComponent<engine::Sprite>()->setEnabled(false);
  if (!options.timer) kit.clock->SetActive(false);

  // The players' controls: the buttons of the four slots and the joysticks of the joystick games.
  GameObject* controls = Panel("playerControlButtons", ui, 0.0f);
  gc->playerControlButtonsPanel = controls;
  GameObject* buttons = Object("ControlButtons", controls->transform());
  GameObject* sticks = Panel("JoystickCanvas", controls->transform(), 0.0f);
  gc->controlButtons = {buttons, sticks};
  // Each slot's corner: the top two stand below the row of the back button, the level and the
  // gold, so that no control lies under another.
  constexpr float kControlSize = 280;
  const Vector3 corners[4] = {{-800, -390, 0}, {800, -390, 0}, {-800, 300, 0}, {800, 300, 0}};
  game::GameController::ObjectList* controlArray = nullptr;
  switch (options.controlsIn) {
    case game::SetupArray::TankObjects: controlArray = &gc->TankObjects; break;
    case game::SetupArray::SumoObjects: controlArray = &gc->SumoObjects; break;
    case game::SetupArray::RunObjects: controlArray = &gc->RunObjects; break;
    case game::SetupArray::None: break;
  }
  kit.controls = controlArray;
  for (int i = 0; i < 4; ++i) {
    std::string colour(game::ColourOfSlot(i));
    GameObject* b = Object("Button_" + colour, buttons->transform(), corners[i]);
    b->AddComponent<engine::BoxCollider>()->size = {kControlSize, kControlSize, 1};
    auto* face = b->AddComponent<engine::Sprite>();
    face->color = game::PlayerColour(i);
    face->size = {kControlSize, kControlSize};  // drawn where it takes the presses
    b->AddComponent<engine::PressTrigger>();
    ButtonText(b, "button_tap");
    kit.controlButtons[static_cast<std::size_t>(i)] = b;
    if (controlArray) PutInArray(*controlArray, SlotArrayIndex(SlotRow::Button, i + 1), b);

    GameObject* stick = Object("Joystick_" + colour, sticks->transform(), corners[i]);
    stick->AddComponent<engine::UiRect>()->sizeDelta = {kControlSize, kControlSize};
    stick->AddComponent<engine::Sprite>()->color = game::PlayerColour(i);
    kit.joysticks[static_cast<std::size_t>(i)] = stick;
  }

  // The back (pause) button in the top left corner, above Green's control.
  GameObject* back = ButtonText(UiButton("backButton", topRow, gc, "stopFunction", {-850, 490, 0}), "button_pause");
  // A group of its own, so that its word fades out with it, drawn over the players' controls.
  auto* backGroup = back->AddComponent<engine::OpacityGroup>();
  backGroup->depth = 10;
  gc->backButtons = {back};

  // Score labels, each on a plate, below the clock's.
  if (options.scoreLabels) {
    game::GameController::ObjectList labels, plates;
    for (int i = 0; i < 4; ++i) {
      std::string n = std::to_string(i + 1);
      GameObject* p =
          SpriteObject("scorePlate_" + n, topRow, "scorePlate", {-450.0f + 300.0f * i, 400, 0}, game::PlayerColour(i));
      p->GetComponent<engine::Sprite>()->size = {130, 80};
      GameObject* l = Outlined(Sized(LabelObject("scoreLabel_" + n, p->transform(), "0"), 52));
      kit.scoreLabels[static_cast<std::size_t>(i)] = l;
      labels.push_back(l);
      plates.push_back(p);
    }
    gc->scorePlates = plates;
    gc->sumoScoreUIObects = labels;
    gc->reflexScoreUIObects = labels;
    gc->racingScoreUIObects = labels;
  }

  // Fail indicators: the marks of the four slots, then their texts.
  game::GameController::ObjectList fails(8);
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    GameObject* mark = SpriteObject("failIndicator_" + n, ui, "failMark", corners[i] * 0.8f);
    mark->GetComponent<engine::Sprite>()->setEnabled(false);
    GameObject* text =
        Outlined(Sized(LabelObject("failIndicatorText_" + n, ui, "X", corners[i] * 0.8f, game::PlayerColour(i)), 90), 3.0f);
    text->GetComponent<engine::Label>()->setEnabled(false);
    fails[static_cast<std::size_t>(i)] = mark;
    fails[static_cast<std::size_t>(i + 4)] = text;
  }
  gc->failIndicators = fails;

  // Tutorial arrows and ticks, shown by the count-down and the players' first moves: on each
  // slot's control (so they show and hide with it), beside it towards the middle of the screen,
  // the arrow pointing at it.
  for (int i = 0; i < 4; ++i) {
    std::string n = std::to_string(i + 1);
    const bool low = corners[i].y < 0;
    const Vector3 beside{0, (low ? 1.0f : -1.0f) * (kControlSize * 0.5f + 85), 0};
    const engine::Color colour = game::PlayerColour(i);
    Transform* control = kit.controlButtons[static_cast<std::size_t>(i)]->transform();
    GameObject* arrow =
        Outlined(Sized(LabelObject("tutorialArrow_" + n, control, low ? "\u25BC" : "\u25B2", beside, colour), 80), 3.0f);
    GameObject* tick = Outlined(Sized(LabelObject("tutorialTick_" + n, control, "\u2714", beside, colour), 80), 3.0f);
    arrow->SetActive(false);
    tick->SetActive(false);
    gc->tutorialArrowIcons.push_back(arrow);
    gc->tutorialTickIcons.push_back(tick);
  }

  // Start indicators: inactive templates, a ball in the slot's colour that the scene's end hangs
  // over each player (PlaceStartIndicators); every copy removes itself.
  for (int i = 0; i < 4; ++i) {
    GameObject* t = Object("startIndicator_" + std::to_string(i + 1), nullptr, {-30.0f + 20.0f * i, 1, 0});
    auto* ball = t->AddComponent<engine::Visual>();
    ball->shape = engine::VisualShape::Sphere;
    ball->color = game::PlayerColour(i);
    t->AddComponent<game::RemoveAfterSeconds>()->seconds = 1.5f;
    t->SetActive(false);
    gc->startIndicators.push_back(t);
  }

  // The instant end of a single player who is out.
  kit.instantEndButton = ButtonText(UiButton("instaGameEndButton", ui, gc, "instaGameEndUIFunc", {0, -300, 0}), "button_finish");
  kit.instantEndButton->SetActive(false);
  gc->instaGameEndUIButton = kit.instantEndButton;

  // The gold bar: an icon with its counter beside it.
  // As the menu's: the coin and its counter in gold on a plate.
  GameObject* goldBar = Object("goldBar", topRow, {760, 490, 0});
  Plate("goldBarPlate", goldBar->transform(), {280, 80});
  GameObject* goldIcon = SpriteObject("goldIcon", goldBar->transform(), "gold", {-95, 0, 0}, kGoldColour);
  goldIcon->GetComponent<engine::Sprite>()->size = {60, 60};
  goldIcon->AddComponent<game::GoldAnimation>();
  Wrapped(LabelObject("goldLabel", goldBar->transform(), "0", {35, 0, 0}, kGoldColour), {180, 70}, 44);
  gc->goldTextObjects = {goldIcon};
  // The coins and stars fly over the buttons without taking their taps.
  GameObject* coin = DrawnOnly(SpriteObject("coinPrefab1", ui, "coin", {}, {kGoldColour.r, kGoldColour.g, kGoldColour.b, 0}));
  coin->SetActive(false);
  gc->coinPrefab1 = coin;
  DrawnOnly(SpriteObject("xpPrefab1", ui, "xp", {}, {1, 1, 1, 0}));
  // The level display (set 0) on its plate: the level, the experience bar and its text, each
  // drawn with its shadow.
  GameObject* levelBar = SpriteObject("levelbar_Top", topRow, "levelBar", {-560, 490, 0}, {0.1f, 0.12f, 0.2f, 0.85f});
  levelBar->GetComponent<engine::Sprite>()->size = {300, 64};
  if (auto* level = kit.host->GetComponent<game::Level>()) {
    Transform* lb = levelBar->transform();
    GameObject* number = LabelObject("levelText", lb, "1", {-110, 0, 0});
    level->levelTextShad = DrawnShadow(number, LabelObject("levelTextShad", lb, "1", {-108, -2, 0}, {0, 0, 0, 0.5f}));
    level->levelText = number->GetComponent<engine::Label>();
    GameObject* slide = Object("levelXpSlideObj", lb, {30, 0, 0});
    slide->AddComponent<engine::UiRect>()->sizeDelta = {200, 24};
    slide->AddComponent<engine::Slider>();
    level->levelXpSlideObj = slide;
    GameObject* xp = LabelObject("levelXpAmounth", lb, "25/100", {30, 0, 0});
    level->levelXpAmounthShad = DrawnShadow(xp, LabelObject("levelXpAmounthShad", lb, "25/100", {32, -2, 0}, {0, 0, 0, 0.5f}));
    level->levelXpAmounth = xp->GetComponent<engine::Label>();
  }
  // The coins' and icons' root: the centre of the screen, in the same space as the two bars.
  Object("UI Root", ui);

  // The players' floating names, under the panels that open over the match.
  BuildHudNames(kit);

  // The hint label, over the names: it stands on a plate that fades in and out with it, a group
  // of its own drawn after the names' panel; the plate lets the match show through, dimmed.
  GameObject* hint =
      Outlined(Wrapped(LabelObject("infoGameTrick", ui, options.hintText, {0, 200, 0}, {1, 1, 1, 0}), {1400, 140}, 52), 3.0f);
  hint->AddComponent<engine::OpacityGroup>();
  GameObject* hintPlate = SpriteObject("infoGameTrickPlate", hint->transform(), "hintPlate", {}, {0.06f, 0.08f, 0.14f, 0.0f});
  auto* hintFace = hintPlate->GetComponent<engine::Sprite>();
  hintFace->size = {1440, 150};
  hintFace->depth = -1;
  auto* fade = hintPlate->AddComponent<engine::FadeWithLabel>();
  fade->label = hint->GetComponent<engine::Label>();
  fade->share = 0.6f;

  // The pause panel (hidden until the back button pauses the match).
  kit.pausePanel = StretchToScreen(Panel("InGamePanel", ui, 0.0f));
  // A shade over the match, which goes on behind it, and a plate behind the buttons where they
  // come to rest.
  GameObject* pauseShade = StretchToScreen(Object("pauseShade", kit.pausePanel->transform()));
  pauseShade->AddComponent<engine::Image>()->color = {0.02f, 0.03f, 0.08f, 0.6f};
  Plate("pausePlate", kit.pausePanel->transform(), {440, 400});
  ButtonText(UiButton("resumeButton", kit.pausePanel->transform(), gc, "contiuneFunction", {0, 537, 0}), "button_resume");
  ButtonText(UiButton("rematchButton", kit.pausePanel->transform(), gc, "RestartRound", {0, 638, 0}), "button_rematch");
  ButtonText(UiButton("menuButton", kit.pausePanel->transform(), gc, "ReturnMenuFunction", {0, 740, 0}), "button_menu");
  kit.pausePanel->SetActive(false);
  gc->ingamePanel = kit.pausePanel;

  // The result panel: active while the scene starts (the hat fitter hides it), with the
  // headlines, names, buttons, gold and the championship table.
  kit.resultPanel = Panel("EndGamePanel", ui, 0.0f);
  gc->endgamePanel = kit.resultPanel;
  BuildResultPanel(kit);

  // The match's questions: the rematch-video offer (found by name when the scene wakes and hidden
  // once it starts) and its confirmation, the 3x video's confirmation and the tournament exit
  // (found, and hidden, by the controller when the scene starts).
  GameObject* offer = Panel("clickRematchVideoPanel", ui, 0.0f);
  offer->AddComponent<game::HideOnStart>();
  GameObject* confirm = Panel("areYouSureWatchAdsPanel_Rematch", ui, 0.0f);
  confirm->SetActive(false);
  gc->areYouSureWatchAdsPanel_Rematch = confirm;
  GameObject* threeTimes = Panel("areYouSureWatchAdsPanel_3x", ui, 0.0f);
  threeTimes->SetActive(false);
  gc->areYouSureWatchAdsPanel_3x = threeTimes;
  GameObject* exitPanel = Panel("areYouSureExit_TounamentPanel", ui, 0.0f);
  BuildMatchOffers(kit, {offer, confirm, threeTimes, exitPanel});

  // What the outfits and hats dress the characters with.
  BuildDressingContent(kit);
  return kit;
}

void UseStickAsControl(MinigameKit& kit, int slot) {
  if (slot < 1 || slot > 4) return;
  const auto i = static_cast<std::size_t>(slot - 1);
  GameObject* button = kit.controlButtons[i];
  GameObject* stick = kit.joysticks[i];
  if (!stick) return;
  if (button) {
    // The tutorial's arrow and tick go with the control.
    for (const char* prefix : {"tutorialArrow_", "tutorialTick_"})
      if (Transform* icon = button->transform()->Find(prefix + std::to_string(slot))) icon->SetParent(stick->transform(), false);
    button->SetActive(false);
  }
  if (!kit.controls) return;
  const auto at = static_cast<std::size_t>(SlotArrayIndex(SlotRow::Button, slot));
  if (at >= kit.controls->size() || !(*kit.controls)[at] || (*kit.controls)[at].get() == button)
    PutInArray(*kit.controls, static_cast<int>(at), stick);
}

ArenaScene OpenArena(MinigameKitOptions options, game::SetupArray controlsIn) {
  options.controlsIn = controlsIn;
  ArenaScene scene;
  scene.kit = BuildMinigameKit(options);
  scene.root = Object("Arena")->transform();
  return scene;
}

namespace {

// The slot (0..3) of a player object "<Game>_1".."<Game>_4" with a physics body; none otherwise.
std::optional<int> PlayerSlotOf(const engine::GameObject& o) {
  const std::string& n = o.name();
  if (n.size() < 3 || n[n.size() - 2] != '_' || n.back() < '1' || n.back() > '4') return std::nullopt;
  if (!o.GetComponent<engine::Rigidbody>()) return std::nullopt;
  return n.back() - '1';
}

// The plain shape of the object's first solid box, ball or capsule collider, at its centre;
// false when it has none (triggers and mesh colliders are passed over).
struct SolidShape {
  engine::VisualShape shape = engine::VisualShape::Cube;
  engine::Vector3 size;
  engine::Vector3 offset;
};

bool SolidLook(const engine::GameObject& o, SolidShape& look) {
  for (const auto& c : o.components()) {
    engine::Component* component = c.get();
    const engine::Collider* collider = nullptr;
    if (const auto* box = engine::AsComponent<engine::BoxCollider>(component)) {
      if (box->isTrigger) continue;
      look.shape = engine::VisualShape::Cube;
      look.size = box->size;
      collider = box;
    } else if (const auto* ball = engine::AsComponent<engine::SphereCollider>(component)) {
      if (ball->isTrigger) continue;
      look.shape = engine::VisualShape::Sphere;
      look.size = engine::Vector3::one() * (2.0f * ball->radius);
      collider = ball;
    } else if (const auto* capsule = engine::AsComponent<engine::CapsuleCollider>(component)) {
      if (capsule->isTrigger) continue;
      look.shape = engine::VisualShape::Capsule;
      const float d = 2.0f * capsule->radius;
      look.size = capsule->direction == 0   ? engine::Vector3{capsule->height, d, d}
                  : capsule->direction == 2 ? engine::Vector3{d, d, capsule->height}
                                            : engine::Vector3{d, capsule->height, d};
      collider = capsule;
    } else {
      continue;
    }
    look.offset = collider->center;
    return true;
  }
  return false;
}

}  // namespace

void PlaceStartIndicators(game::GameType type) {
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  if (!gc) return;
  // A ball about a twentieth of the view's height, so it shows at every camera's scale.
  float diameter = 2.0f;
  if (engine::GameObject* cam = gc->MainCam.get())
    if (auto* c = cam->GetComponent<engine::Camera>(); c && c->orthographic)
      diameter = std::max(1.0f, 0.05f * 2.0f * c->orthographicSize);
  const auto players = game::PlayersOf(*gc, game::InfoOf(type).family);
  for (std::size_t s = 0; s < players.size() && s < gc->startIndicators.size(); ++s) {
    game::SlotPlayer* p = players[s];
    engine::GameObject* t = gc->startIndicators[s].get();
    if (!p || !t) continue;
    // Under the player, so the copy made at GO stands where the player is then.
    t->transform()->SetParent(p->transform(), false);
    t->transform()->setLocalPosition({0.0f, 3.0f + diameter, 0.0f});
    t->transform()->setLocalRotation(engine::Quaternion::identity());
    if (auto* v = t->GetComponent<engine::Visual>()) v->size = engine::Vector3::one() * diameter;
  }
}

void DressSolids() {
  engine::world().forEachObject([](engine::GameObject& o) {
    // Most objects have no solid collider: that is told by the collider classes' own type tables,
    // and only the few solids are asked whether they draw already.
    SolidShape look;
    if (!SolidLook(o, look)) return;
    for (const auto& c : o.components())
      if (dynamic_cast<const engine::Drawable*>(c.get())) return;
    auto* v = o.AddComponent<engine::Visual>();
    v->shape = look.shape;
    v->size = look.size;
    v->offset = look.offset;
    if (const std::optional<int> slot = PlayerSlotOf(o)) {
      v->color = game::PlayerColour(*slot);
    } else {
      v->texture = o.name();  // a plain shape tinted by its name
    }
  });
}

}  // namespace scenes
