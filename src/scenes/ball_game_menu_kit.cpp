#include "scenes/ball_game_menu_kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/menu/ball_menu_link.h"
#include "ballgame/menu/open_box.h"
#include "ballgame/online/api_class.h"
#include "ballgame/online/net_status_writer.h"
#include "ballgame/online/tolvane_ads.h"
#include "cosmetics/customization.h"
#include "platform/collider.h"
#include "platform/localization.h"
#include "platform/reachability.h"
#include "progression/achievements.h"
#include "progression/menu_economy.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_texture.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/cup_shelf_kit.h"
#include "scenes/customization_kit.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Ref = engine::Ref<GameObject>;

GameObject* Hidden(const std::string& name, Transform* parent) {
  GameObject* p = Panel(name, parent, 0);
  p->SetActive(false);
  return p;
}

// A screen's holder, hidden, whose faded part is a child: no opacity of its own, so the part
// shows as it fades in.
GameObject* HiddenHolder(const std::string& name, Transform* parent) {
  GameObject* h = Object(name, parent);
  h->SetActive(false);
  return h;
}

// A row of controls bound to operations of the same names, from `at` downwards.
void Controls(Transform* parent, engine::Component* target, const std::vector<const char*>& operations,
              Vector3 at = {0, 0, 0}) {
  for (const char* op : operations) {
    UiButton(op, parent, target, op, at);
    at.y -= 90;
  }
}

// A figure dressed through its skinned mesh "Base_mesh"; on a screen it stands `scale` units
// large (its uniform shows as the mesh's picture).
GameObject* Figure(const std::string& name, Transform* parent, Vector3 at = {}, Vector3 scale = Vector3::one()) {
  GameObject* o = Object(name, parent, at);
  o->transform()->setLocalScale(scale);
  Object("Base_mesh", o->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  return o;
}

// A label and its twin named with a trailing "S", its shadow.
void Twins(const std::string& name, Transform* parent, Vector3 at, int fontSize = 30) {
  GameObject* shadow = LabelObject(name + "S", parent, "", at + Vector3{2, -2, 0}, {0, 0, 0, 0.6f});
  shadow->GetComponent<engine::Label>()->fontSize = fontSize;
  GameObject* label = LabelObject(name, parent, "", at);
  label->GetComponent<engine::Label>()->fontSize = fontSize;
  ball_screen::ShadowTwin(label, shadow);
}
}  // namespace

namespace ball_screen {

engine::Color ScreenPlate() { return {0.06f, 0.09f, 0.16f, 1}; }
engine::Color PromptPlate() { return {0.02f, 0.03f, 0.06f, 0.72f}; }

GameObject* Backdrop(GameObject* panel, engine::Color colour) {
  // Wide enough for any window's aspect; the UI root keeps the height. A plate of no control
  // stops the taps that land on it.
  const engine::Vector2 size{4000, kDesignHeight + 40};
  GameObject* plate = SpriteObject(panel->name() + "Backdrop", panel->transform(), "", {}, colour);
  plate->GetComponent<engine::Sprite>()->size = size;
  plate->GetComponent<engine::Sprite>()->depth = -10;  // under everything else of the panel
  plate->transform()->SetSiblingIndex(0);
  return plate;
}

GameObject* Card(GameObject* panel, const std::string& name, Vector3 at, engine::Vector2 size) {
  GameObject* card = SpriteObject(name, panel->transform(), "", at, {0.14f, 0.2f, 0.34f, 0.96f});
  auto* plate = card->GetComponent<engine::Sprite>();
  plate->size = size;
  plate->depth = -1;  // under the controls on it
  return card;
}

void NoticeCard(GameObject* panel, GameObject* text) {
  Card(panel, panel->name() + "Card", {0, 25, 0}, {660, 330});
  if (text) Wrapped(text, {600, 120}, text->GetComponent<engine::Label>()->fontSize);
}

GameObject* MenuCard(GameObject* panel, const std::string& name, const std::string& title, int column) {
  const float x = kCardX[std::clamp(column, 0, 2)];
  const float top = kCardHeader + 34, bottom = kCardRow[3] - kMenuControlHeight / 2 - 14;
  GameObject* card = Card(panel, name, {x, (top + bottom) / 2, 0}, {kMenuControlWidth + 30, top - bottom});
  GameObject* header = Caption(name + "Title", panel->transform(), title, {x, kCardHeader, 0}, 26);
  header->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
  return card;
}

engine::Color FaceColour(Face face) {
  switch (face) {
    case Face::Go: return {0.16f, 0.6f, 0.32f, 1};
    case Face::Choice: return {0.17f, 0.38f, 0.7f, 1};
    case Face::Back: return {0.3f, 0.33f, 0.42f, 1};
    case Face::Leave: return {0.72f, 0.22f, 0.2f, 1};
    case Face::Light:
    case Face::Own: break;
  }
  return engine::Color::white();
}

GameObject* Word(GameObject* control, const std::string& text, Face face) {
  if (!control) return nullptr;
  // A control that has its word already (a text, or its caption label keyed to a text that the
  // language fills in) keeps it.
  for (const engine::Label* l : control->GetComponentsInChildren<engine::Label>(true))
    if (!l->text().empty() || l->gameObject()->name() == control->name() + "Text") return control;
  engine::Vector2 size{200, 80};
  auto* sprite = control->GetComponent<engine::Sprite>();
  if (sprite) size = sprite->drawSize();
  else if (auto* box = control->GetComponent<engine::BoxCollider>()) size = {box->size->x, box->size->y};
  if (sprite && face != Face::Own) {
    sprite->spriteName.clear();
    sprite->color = FaceColour(face);
  }
  // Face and word fade together: a fade of the control acts on its group, which takes over the
  // face's own opacity.
  if (!control->GetComponent<engine::OpacityGroup>()) {
    auto* group = control->AddComponent<engine::OpacityGroup>();
    if (sprite) {
      group->alpha = sprite->color.a;
      sprite->color.a = 1;
    }
  }
  GameObject* word = LabelObject(control->name() + "Text", control->transform(), text,
                                 {}, face == Face::Light ? kButtonTextColour : engine::Color::white());
  Wrapped(word, {size.x * 0.86f, size.y * 0.8f}, static_cast<int>(std::min(30.0f, size.y * 0.42f)));
  if (face == Face::Own) Outlined(word);
  return control;
}

void ShadowTwin(GameObject* label, GameObject* twin) {
  if (auto* l = label ? label->GetComponent<engine::Label>() : nullptr) {
    l->effect = engine::LabelEffect::Shadow;
    l->effectColor = {0, 0, 0, 0.6f};
    l->effectDistance = 2;
  }
  if (auto* t = twin ? twin->GetComponent<engine::Label>() : nullptr) t->color.a = 0;
}

GameObject* Caption(const std::string& name, Transform* parent, const std::string& text, Vector3 at, int fontSize) {
  GameObject* o = LabelObject(name, parent, text, at);
  o->GetComponent<engine::Label>()->fontSize = fontSize;
  return o;
}

void Resize(GameObject* o, engine::Vector2 size) {
  if (!o) return;
  for (auto* w : o->GetComponents<engine::Widget>())
    if (!dynamic_cast<engine::Label*>(w)) w->size = size;
  if (auto* box = o->GetComponent<engine::BoxCollider>()) box->size = engine::Vector3{size.x, size.y, box->size->z};
}

void FitWidgetsToBoxes(Transform* root) {
  GameObject* o = root->gameObject();
  if (auto* box = o->GetComponent<engine::BoxCollider>(); box && !o->GetComponent<engine::UiRect>())
    for (auto* w : o->GetComponents<engine::Widget>())
      if (!dynamic_cast<engine::Label*>(w)) w->size = {box->size->x, box->size->y};
  for (Transform* child : root->children()) FitWidgetsToBoxes(child);
}

}  // namespace ball_screen

namespace {
namespace bs = ball_screen;
using game::online::ApiClass_;

// The size of a control on the menu's cards.
const engine::Vector2 kMenuControl{bs::kMenuControlWidth, bs::kMenuControlHeight};

// What the menu's screens are built on: the match controller and the menu their controls are
// bound to, the widget root "UI Root", the menu panel "MainMenuButtonsPanel", and the set-up's
// uniform and ball screens, which the uniform picker fills in last.
struct MenuBuild {
  game::MainScript& ms;
  game::MainMenuScript& menu;
  Transform* ui;
  GameObject* menuPanel;
  Transform* menuT;
  GameObject* uniforms = nullptr;  // "blueCustPanel"
  GameObject* ball = nullptr;      // "BallCustPanel"
};

// The client on "Online Root" and the holder its screens stand in.
struct OnlineHolder {
  ApiClass_* api;
  Transform* orp;
};

// The match players show their uniform on a skinned child, as the online launch dresses them
// (their side's colour stands for it in the window: the child draws nothing of its own).
void DressableMatchPlayers() {
  for (const char* player : {"BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2"})
    if (GameObject* p = engine::Find(player); p && !p->transform()->Find("Base_mesh")) {
      GameObject* mesh = Object("Base_mesh", p->transform());
      mesh->AddComponent<engine::SkinnedMeshRenderer>();
      mesh->AddComponent<engine::Visual>()->shape = engine::VisualShape::None;
    }
}

// The menu's main buttons: the set-ups' card on the left, the modes' on the right, a foot row.
// The quick matches' card in the middle is the scene's. Online, the settings and the replays
// stand in the foot row.
void MainButtons(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* menuT = b.menuT;
  GameObject* menuPanel = b.menuPanel;
  bs::MenuCard(menuPanel, "setUpCard", "NEW MATCH", 0);
  bs::MenuCard(menuPanel, "modesCard", "MODES", 2);
  const char* setUps[] = {"onePlayerStart", "twoPlayerStart", "cpuvscpuPlayerStart"};
  for (int r = 0; r < 3; ++r)
    bs::Resize(UiButton(setUps[r], menuT, &menu, setUps[r], {bs::kCardX[0], bs::kCardRow[r], 0}), kMenuControl);
  bs::Resize(UiButton("settingsMenuIn", menuT, &ms, "settingsMenuIn", {130, bs::kMenuFoot, 0}), {220, 66});
  bs::Resize(UiButton("openReplays", menuT, &ms, "openReplays", {bs::kCardX[0], bs::kCardRow[3], 0}), kMenuControl);
  ms.replaysOpenButtonMainMenu = menuT->Find("openReplays")->gameObject();
}

// The set-up: uniform screen, ball screen, match settings.
void SetUpScreens(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* ui = b.ui;
  // The uniform screen is the uniform picker's (on "MainObj"); the launch dresses the match players
  // from what it applied. Its start control goes on to the ball screen: the picker's own for one player (hidden while a
  // locked uniform is browsed), a second one for the two-player set-ups. The picker's screen is
  // laid out by the party game's builder, so the screen stands at the party scale.
  // (The picker itself is built last, once the notices have their panels.)
  GameObject* uniforms = Hidden("blueCustPanel", ui);
  uniforms->transform()->setLocalScale(Vector3::one() * bs::kPartyScale);
  GameObject* ball = Hidden("BallCustPanel", ui);
  bs::Backdrop(ball, bs::ScreenPlate());
  bs::Caption("BallCustPanelTitle", ball->transform(), "THE MATCH BALL", {0, 262, 0}, 36);
  UiButton("custSelectUniform", ball->transform(), &menu, "custSelectUniform", {-150, -230, 0});
  GameObject* ballBlue = Object("BallblueCustPanel", ball->transform(), {0, 20, 0});
  GameObject* ballRed = Object("BallredCustPanel", ball->transform(), {0, 20, 0});
  bs::Resize(SpriteObject("ballChoiceBlue", ballBlue->transform(), "ball"), {220, 220});
  bs::Resize(SpriteObject("ballChoiceRed", ballRed->transform(), "ball"), {220, 220});
  UiButton("readyToGoMatchSettingsScreen", ball->transform(), &menu, "readyToGoMatchSettingsScreen", {150, -230, 0});
  menu.blueCustPanel = uniforms;
  menu.BallCustPanel = ball;
  menu.BallblueCustPanel = ballBlue;
  menu.BallredCustPanel = ballRed;
  menu._2playersStartButton =
      UiButton("custSelectBallBlue", uniforms->transform(), &menu, "custSelectBallBlue", {0, -420, 0});
  GameObject* matchSettings = Hidden("matchSettingsScreen", ui);
  bs::Backdrop(matchSettings, bs::ScreenPlate());
  bs::Caption("matchSettingsTitle", matchSettings->transform(), "MATCH SETTINGS", {0, 250, 0}, 40);
  bs::Caption("powerUpsTitle", matchSettings->transform(), "POWER-UPS", {-180, 170, 0}, 28);
  bs::Caption("weatherTitle", matchSettings->transform(), "WEATHER", {180, 170, 0}, 28);
  Controls(matchSettings->transform(), &ms, {"powerUpsOn", "powerUpsOff"}, {-180, 95, 0});
  Controls(matchSettings->transform(), &ms, {"weatherNone", "weatherRain", "weatherSnow"}, {180, 95, 0});
  // The chosen one of each group wears a frame.
  for (const char* choice : {"powerUpsOn", "powerUpsOff", "weatherNone", "weatherRain", "weatherSnow"}) {
    GameObject* control = matchSettings->transform()->Find(choice)->gameObject();
    GameObject* frame = SpriteObject(std::string(choice) + "Chosen", control->transform(), "", {}, {1, 0.85f, 0.25f, 1});
    auto* mark = frame->GetComponent<engine::Sprite>();
    mark->size = {212, 92};
    mark->depth = -1;  // round the control's face
    auto* toggle = control->AddComponent<engine::Toggle>();
    toggle->group = std::string(choice).rfind("power", 0) == 0 ? 171 : 172;  // two groups of the screen's own
    toggle->checkmark = mark;
    toggle->set(false, engine::Notify::Never);
  }
  UiButton("StartAfterMatchSettings", matchSettings->transform(), &menu, "StartAfterMatchSettings", {0, -230, 0});
  bs::Resize(UiButton("backButtonforMatchStartPanel", matchSettings->transform(), &ms, "backButtonforMatchStartPanel",
                      {-400, 300, 0}),
             {120, 60});
  ms.matchSettingsScreen = matchSettings;
  menu.MatchSettingsPanel = matchSettings;
  b.uniforms = uniforms;
  b.ball = ball;
}

// The settings panel: its faded part holds the five toggles and their marks.
void SettingsPanel(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  Transform* settings = ms.settingsPanel->transform();
  GameObject* settingsPart = Panel("SettingsPanel", settings, 0);
  bs::Backdrop(settingsPart, bs::ScreenPlate());
  bs::Caption("SettingsTitle", settingsPart->transform(), "SETTINGS", {0, 260, 0}, 40);
  struct Toggle {
    const char* operation;
    const char* mark;
  };
  const Toggle toggles[] = {{"musicToggleFunction", "musicToggleSprite"},
                            {"effectToggleFunction", "effectsToggleSprite"},
                            {"replaysToggleFunction", "replaysToggleSprite"},
                            {"twoButtonsToggleFunction", "twoButtonsToggleSprite"},
                            {"endlessToggleFunction", "endlessToggleSprite"}};
  float y = 170;
  // Each toggle's box beside it, ticked while the setting is on.
  for (const Toggle& t : toggles) {
    bs::Resize(UiButton(t.operation, settingsPart->transform(), &ms, t.operation, {-60, y, 0}), {300, 64});
    bs::Resize(SpriteObject(std::string(t.mark) + "Box", settingsPart->transform(), "", {160, y, 0}, {0.75f, 0.8f, 0.9f, 1}),
               {58, 58});
    bs::Resize(SpriteObject(std::string(t.mark) + "BoxInside", settingsPart->transform(), "", {160, y, 0},
                            {0.05f, 0.08f, 0.15f, 1}),
               {50, 50});
    bs::Resize(SpriteObject(t.mark, settingsPart->transform(), "", {160, y, 0}, {0.3f, 0.9f, 0.4f, 1}), {36, 36});
    y -= 80;
  }
  UiButton("settingsMenuOut", settingsPart->transform(), &ms, "settingsMenuOut", {0, -250, 0});
}

// The notices: a dimmed view, a line saying what stands in the way, the close control.
void Notices(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  struct Notice {
    Ref game::MainScript::*field;
    const char* name;
    const char* close;
    const char* text;
  };
  const Notice notices[] = {
      {&game::MainScript::insuffPanel, "insufficientGoldPanel", "insuffGoldClose",
       "Not enough gold. Win matches, missions and cups to earn more."},
      {&game::MainScript::insuffGoldinFormPanel, "insuffGoldinFormPanel", "insuffGold_formClose",
       "Not enough gold for this uniform."},
      {&game::MainScript::needAmateurPanel, "needAmateurPanel", "amateurNeedClose", "Win the amateur cup first."},
      {&game::MainScript::needSeniorPanel, "needSeniorPanel", "seniorNeedClose", "Win the senior cup first."},
      {&game::MainScript::clickLevelPanel, "clickLevelPanel", "clickLevelPanelClose", "Your level and experience."},
      {&game::MainScript::clickGoldPanel, "clickGoldPanel", "inGoldPanelClose", "YOUR GOLD"}};
  for (const Notice& n : notices) {
    GameObject* p = ui->Find(n.name) ? ui->Find(n.name)->gameObject() : nullptr;
    if (!p) {
      p = Hidden(n.name, ui);
      bs::Backdrop(p, bs::PromptPlate());
      bs::NoticeCard(p, bs::Caption(std::string(n.name) + "Text", p->transform(), n.text, {0, 90, 0}, 34));
    }
    UiButton(n.close, p->transform(), &ms, n.close, {0, -60, 0});
    ms.*n.field = p;
  }
  UiButton("youCantRestartClose", ms.youcantrestartPanel->transform(), &ms, "youCantRestartClose", {0, -60, 0});
  // The gold panel: what the wallet holds (a gold counter of its own) and where gold comes from.
  if (GameObject* goldPanel = ms.clickGoldPanel.get()) {
    Transform* g = goldPanel->transform();
    if (Transform* title = g->Find("clickGoldPanelText")) {
      title->setLocalPosition({0, 135, 0});
      title->gameObject()->GetComponent<engine::Label>()->setText("YOUR GOLD");
    }
    GameObject* amount = bs::Caption("clickGoldPanelAmount", g, "0", {0, 75, 0}, 48);
    amount->GetComponent<engine::Label>()->color = {1, 0.85f, 0.25f, 1};
    ms.goldBarLabels.push_back(amount);
    Wrapped(bs::Caption("clickGoldPanelHint", g, "Matches, missions and cups pay gold; tournaments and online rooms take their entry from it.",
                        {0, 10, 0}, 22),
            {600, 60}, 22);
    if (Transform* ok = g->Find("inGoldPanelClose")) ok->setLocalPosition({0, -80, 0});
  }
  Transform* leave = ms.areyousureexitPanelObj->transform();
  UiButton("quitInMultiplayerGame", leave, &ms, "quitInMultiplayerGame", {-150, -60, 0});
  UiButton("areyousureexitButtonOut", leave, &ms, "areyousureexitButtonOut", {150, -60, 0});
}

// The reward bag's screen: the bag, its count, what the last one held, and its controls; the
// bag on the menu's bag control.
void RewardBag(MenuBuild& build, GameObject* bag) {
  Transform* menuT = build.menuT;
  Transform* b = bag->transform();
  auto* box = engine::Find("PluginDeposu")->AddComponent<game::openBox>();
  for (int k = 1; k <= 30; ++k) box->bags.push_back(k <= 11 ? "A rare prize " + std::to_string(k) : "A prize " + std::to_string(k));
  // The bag in the middle with its count on its corner; what the last bag held under it.
  box->bagEffect = SpriteObject("bagEffect", b, "", {0, 90, 0}, {1, 0.9f, 0.4f, 0.5f});
  box->bagEffect->GetComponent<engine::Sprite>()->size = {120, 120};
  box->Bag = SpriteObject("Bag", b, "", {0, 90, 0}, {0.72f, 0.5f, 0.25f, 1});
  box->Bag->GetComponent<engine::Sprite>()->size = {180, 180};
  GameObject* picture = SpriteObject("outofbagpicture", b, "reward", {0, -40, 0}, {1, 1, 1, 0});
  picture->GetComponent<engine::Sprite>()->size = {400, 50};
  GameObject* out = Wrapped(bs::Caption("outOfTheBag", picture->transform(), "", {}, 28), {400, 50}, 28);
  out->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
  bs::ShadowTwin(out, LabelObject("outOfTheBag1", out->transform(), ""));
  box->outofbagpicture = picture;
  GameObject* shadow = bs::Caption("backpicturelabel1", b, "", {2, -132, 0}, 28);
  shadow->GetComponent<engine::Label>()->color = {0, 0, 0, 0.6f};
  box->backpicturelabel = bs::Caption("backpicturelabel", b, "", {0, -130, 0}, 28);
  box->backpicturelabel1 = shadow;
  bs::ShadowTwin(box->backpicturelabel.get(), shadow);
  // The open control and the one that gives a bag when none is left share a place: a redraw
  // shows one of them.
  box->bagOpenButton = UiButton("bagOpeningFonk", b, box, "bagOpeningFonk", {0, -230, 0});
  box->buyButton = UiButton("buyKutu", b, box, "buyKutu", {0, -230, 0});
  GameObject* count = SpriteObject("bagsayacPlate", b, "", {82, 168, 0}, {0.85f, 0.2f, 0.2f, 1});
  count->GetComponent<engine::Sprite>()->size = {48, 48};
  box->bagsayac = bs::Caption("bagsayac", count->transform(), "", {}, 26);
  // The bag on the menu's bag control, turning while a bag is owned.
  GameObject* bagControl = menuT->Find("bagOpen")->gameObject();
  bs::Word(bagControl, "REWARD BAG");
  bagControl->transform()->Find("bagOpenText")->setLocalPosition({20, 0, 0});
  GameObject* bagIcon = SpriteObject("bagOpenIcon", bagControl->transform(), "bag",
                                     {-bs::kMenuControlWidth / 2 + 20, 0, 0}, {0.95f, 0.75f, 0.35f, 1});
  bagIcon->GetComponent<engine::Sprite>()->size = {26, 26};
  box->bagbutton = bagIcon;
  for (GameObject* spinning : {box->Bag.get(), box->bagbutton.get()}) {
    auto* spin = spinning->AddComponent<engine::TweenRotation>();
    spin->to = {0, 0, 360};
    spin->style = engine::WidgetTween::Style::Loop;
    spin->setEnabled(false);
  }
  box->duman = SpriteObject("duman", b, "smoke", {0, 90, 0}, {1, 1, 1, 0.6f});
  box->duman->GetComponent<engine::Sprite>()->size = {60, 60};
  box->duman->SetActive(false);
  box->animLabel = Object("animLabel", b, {0, 90, 0});
  box->animLabel->transform()->setLocalScale({0, 0, 0});
  box->odul = SpriteObject("odul", box->animLabel->transform(), "reward");
  box->odul->GetComponent<engine::Sprite>()->size = {80, 60};
  box->odul->SetActive(false);
}

// The mode screens: missions, cups, the tournament choice, the reward bag; the menu's coins and
// the gold counter.
void ModeScreens(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* ui = b.ui;
  Transform* menuT = b.menuT;
  const char* modes[] = {"playerTournamentMode", "playerCupsMode", "bagOpen"};
  for (int r = 0; r < 3; ++r)
    bs::Resize(UiButton(modes[r], menuT, &menu, modes[r], {bs::kCardX[2], bs::kCardRow[r + 1], 0}), kMenuControl);
  if (Transform* missions = ui->Find("missionPanel")) menu.missionsPanel = missions->gameObject();
  Transform* missionsT = menu.missionsPanel->transform();
  bs::Caption("missionPanelTitle", missionsT, "MISSIONS", {0, 300, 0}, 40);
  bs::Resize(UiButton("closeMissionModeScreen", missionsT, &menu, "closeMissionModeScreen", {-400, 300, 0}), {120, 60});
  // The cup shelf and the cup's close-up are laid out by the party game's builder: each screen's
  // content stands in a holder at the party scale.
  auto partyHolder = [&](GameObject* panel, const char* name) {
    GameObject* h = Object(name, panel->transform());
    h->transform()->setLocalScale(Vector3::one() * bs::kPartyScale);
    return h;
  };
  GameObject* cups = Hidden("cupsPanelGuncel", ui);
  bs::Backdrop(cups, bs::ScreenPlate());
  GameObject* cupsContent = partyHolder(cups, "cupsShelfContent");
  bs::Caption("cupsPanelTitle", cups->transform(), "CUPS", {0, 300, 0}, 40);
  bs::Resize(UiButton("closeCupsModeScreen", cups->transform(), &menu, "closeCupsModeScreen", {-400, 300, 0}), {120, 60});
  // The close-up lies over the open shelf, whose zoomed cup shows through its light plate; the
  // plate keeps the shelf's controls from being clicked while the close-up is open.
  GameObject* cupCloseUp = Hidden("cupsInformationGuncel", ui);
  bs::Backdrop(cupCloseUp, {0.02f, 0.03f, 0.06f, 0.6f});
  GameObject* cupCloseUpContent = partyHolder(cupCloseUp, "cupsCloseUpContent");
  bs::Resize(UiButton("closeCupsExplanationModeScreen", cupCloseUp->transform(), &menu, "closeCupsExplanationModeScreen",
                      {-400, 300, 0}),
             {120, 60});
  for (auto [name, parent] : {std::pair{"inGoldPanelOpen", menuT}, std::pair{"cupsInGoldPanelOpen", cups->transform()},
                              std::pair{"missionInGoldPanelOpen", missionsT}})
    bs::Resize(UiButton(name, parent, &ms, name, {bs::kGoldMore, bs::kTopBar, 0}), {50, 50});
  GameObject* bag = Hidden("bagOpenPanel", ui);
  bs::Backdrop(bag, bs::ScreenPlate());
  bs::Caption("bagOpenPanelTitle", bag->transform(), "REWARD BAG", {0, 300, 0}, 40);
  bs::Resize(UiButton("closeBagOpenScreen", bag->transform(), &menu, "closeBagOpenScreen", {-400, 300, 0}), {120, 60});
  RewardBag(b, bag);
  menu.cupsPanelGuncel = cups;
  menu.cupsInformationGuncel = cupCloseUp;
  // The cup shelf of the achievements on "PluginDeposu": the podium and the thirty cups, their
  // page arrows and badges on the cups screen, the detail's parts on the close-up.
  if (auto* achievements = engine::FindComponent<game::Achievements>("PluginDeposu")) {
    FillCupShelf(*achievements, cupsContent, cupsContent, cupCloseUpContent);
    // Each cup's name under it, on its tap target (unless the shelf names its cups itself).
    for (std::size_t k = 0; k < achievements->kupalarDizisi.size(); ++k) {
      GameObject* cup = achievements->kupalarDizisi[k].get();
      const int n = static_cast<int>(k) + 1;
      Transform* tap = cup ? cup->transform()->Find(game::CupTapTarget(n)) : nullptr;
      if (!tap || !tap->gameObject()->GetComponentsInChildren<engine::Label>(true).empty()) continue;
      GameObject* title = Object(std::string(game::CupTapTarget(n)) + "Title", tap, {0, -1.25f, 0});
      title->transform()->setLocalScale(Vector3::one() * (cups->transform()->lossyScale().x / tap->lossyScale().x));
      Wrapped(LabelObject(title->name() + "Text", title->transform(), CupValuesOf(n).title), {190, 60}, 22);
    }
    // The screens themselves are what a tap on a cup opens and a close shuts.
    achievements->cupsPanelUpdated = cups;
    achievements->cupsInformationUpdated = cupCloseUp;
  } else
    engine::log().error("ball game: no Achievements on \"PluginDeposu\"; the cups screen stays empty");
  menu.bagOpenPanel = bag;
  // Three coins turning beside the title.
  for (int k = 0; k < 3; ++k) {
    GameObject* coin = SpriteObject("menuCoin" + std::to_string(k), menuT, "gold1",
                                    {k == 1 ? 0.0f : (k == 0 ? -1.0f : 1.0f) * 250, k == 1 ? 308.0f : bs::kMenuTitle, 0},
                                    {1, 0.85f, 0.2f, 1});
    coin->GetComponent<engine::Sprite>()->size = {30, 30};
    menu.goldSpriteObjList.push_back(coin);
  }
  // The gold counter: the coin and the amount on a plate, the control that opens the gold panel
  // beside it (on each screen that has one).
  SpriteObject("goldCounterPlate", ui, "", {(bs::kGoldIcon + bs::kGoldMore) / 2 - 22, bs::kTopBar, 0},
               {0.04f, 0.07f, 0.13f, 0.85f})
      ->GetComponent<engine::Sprite>()->size = {bs::kGoldMore - bs::kGoldIcon - 6, 54};
  GameObject* goldSprite = SpriteObject("goldSprite", ui, "gold1", {bs::kGoldIcon, bs::kTopBar, 0}, {1, 0.85f, 0.2f, 1});
  goldSprite->GetComponent<engine::Sprite>()->size = {40, 40};
  goldSprite->setTag("goldSprite");
}

// The tournaments' tier choice.
void TournamentTiers(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* ui = b.ui;
  Transform* menuT = b.menuT;
  GameObject* tiers = HiddenHolder("tournamentPanel", ui);
  GameObject* tiersPart = Panel("chooseTournamentPanel", tiers->transform(), 0);
  bs::Backdrop(tiersPart, bs::ScreenPlate());
  bs::Caption("chooseTournamentTitle", tiersPart->transform(), "TOURNAMENTS", {0, 300, 0}, 40);
  menu.tournamentPanel = tiers;
  const char* cupOps[3] = {"tournament_1", "tournament_2", "tournament_3"};
  const char* tierNames[3] = {"AMATEUR", "SENIOR", "PRO"};
  const char* tierFees[3] = {"ENTRY 100 GOLD", "ENTRY 300 GOLD", "ENTRY 800 GOLD"};
  const char* tierGates[3] = {nullptr, "WIN THE AMATEUR CUP FIRST", "WIN THE SENIOR CUP FIRST"};
  Ref game::MainScript::*cupFields[3] = {&game::MainScript::cup1, &game::MainScript::cup2, &game::MainScript::cup3};
  for (int t = 0; t < 3; ++t) {
    GameObject* cup = UiButton(cupOps[t], tiersPart->transform(), &ms, cupOps[t], {-290.0f + 290 * t, 20, 0});
    bs::Resize(cup, {240, 240});
    bs::Word(cup, tierNames[t], bs::Face::Own);
    // What a tier costs and what opens it, under it.
    bs::Caption(std::string(cupOps[t]) + "Fee", tiersPart->transform(), tierFees[t], {-290.0f + 290 * t, -130, 0}, 24)
        ->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
    if (tierGates[t])
      Wrapped(bs::Caption(std::string(cupOps[t]) + "Gate", tiersPart->transform(), tierGates[t],
                          {-290.0f + 290 * t, -175, 0}, 20),
              {250, 56}, 20);
    ms.*cupFields[t] = cup;
    GameObject* badge =
        SpriteObject("inProgressTournament" + std::to_string(t + 1), cup->transform(), "inProgress", {0, 100, 0}, {1, 0.8f, 0.1f, 1});
    badge->GetComponent<engine::Sprite>()->size = {160, 36};
    bs::Caption("inProgressTournament" + std::to_string(t + 1) + "Text", badge->transform(), "IN PROGRESS", {}, 20)
        ->GetComponent<engine::Label>()->color = {0.05f, 0.05f, 0.1f, 1};
    ms.inProgressTournament.push_back(badge);
  }
  GameObject* running = SpriteObject("inProgressTournament", menuT, "inProgress", {195, 210, 0}, {1, 0.8f, 0.1f, 1});
  running->GetComponent<engine::Sprite>()->size = {36, 36};
  ms.inProgressTournament.push_back(running);
  for (const auto& badge : ms.inProgressTournament) badge->SetActive(false);
  bs::Resize(UiButton("closeTournamentModeScreen", tiersPart->transform(), &menu, "closeTournamentModeScreen", {-400, 300, 0}),
             {120, 60});
}

// The country pick of a tournament.
void CountryPick(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  // Sixteen countries and more, each flag button named by its code, five rows of four.
  static const char* kCountries[] = {"TUR", "GER", "FRA", "ESP", "ITA", "ENG", "POR", "NED", "BEL", "BRA",
                                     "ARG", "URU", "MEX", "USA", "JPN", "KOR", "NGA", "EGY", "CRO", "SWE"};
  static const char* kCountryNames[] = {"TURKEY", "GERMANY", "FRANCE", "SPAIN",   "ITALY", "ENGLAND", "PORTUGAL",
                                        "NETHERLANDS", "BELGIUM", "BRAZIL", "ARGENTINA", "URUGUAY", "MEXICO", "USA",
                                        "JAPAN", "KOREA", "NIGERIA", "EGYPT", "CROATIA", "SWEDEN"};
  static_assert(std::size(kCountries) == std::size(kCountryNames));
  GameObject* pick = Hidden("countrypickPanel", ui);
  bs::Backdrop(pick, bs::ScreenPlate());
  bs::Caption("countrypickTitle", pick->transform(), "CHOOSE YOUR COUNTRY", {0, 300, 0}, 36);
  ms.countrypickPanel = pick;
  int n = 0;
  for (const char* code : kCountries) {
    ms.countriesIOC.push_back(code);
    GameObject* flag = UiButton(code, pick->transform(), &ms, "pickCountry",
                                {-360.0f + 180 * (n % 5), 180.0f - 95 * (n / 5), 0});
    flag->GetComponent<engine::Button>()->onClick[0].arg = Ref(flag);
    flag->GetComponent<engine::Sprite>()->setSprite(code);
    bs::Resize(flag, {160, 76});
    bs::Word(flag, kCountryNames[n], bs::Face::Own);
    ++n;
  }
  bs::Resize(UiButton("chooseCountryClose", pick->transform(), &ms, "chooseCountryClose", {-400, 300, 0}), {120, 60});
}

// The tournament's fixture and its after-match controls; the question before leaving one.
void Fixture(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* fixture = Hidden("fixturPanel", ui);
  bs::Backdrop(fixture, bs::ScreenPlate());
  Transform* fx = fixture->transform();
  ms.fixturPanel = fixture;
  bs::Caption("champCaption", fx, "WINNER'S GOLD", {-260, 270, 0}, 22);
  bs::Caption("runnerupCaption", fx, "RUNNER-UP'S GOLD", {260, 270, 0}, 22);
  ms.champLabel = bs::Caption("champLabel", fx, "", {-260, 235, 0}, 30);
  ms.runnerupLabel = bs::Caption("runnerupLabel", fx, "", {260, 235, 0}, 30);
  for (float x : {-230.0f, 230.0f}) bs::Caption(x < 0 ? "semiFinal1Vs" : "semiFinal2Vs", fx, "VS", {x, 40, 0}, 26);
  ms.fixCupSprite = SpriteObject("fixCupSprite", fx, "cup", {0, 190, 0}, {1, 0.85f, 0.2f, 1});
  ms.fixCupSprite->GetComponent<engine::Sprite>()->size = {120, 140};
  // Each flag row stands in its own slot of the bracket: the player, opponent 1, 2 and 3.
  const float slots[4] = {-330, -130, 130, 330};
  for (int r = 0; r < 4; ++r) {
    GameObject* slot = Object("cflag_slot" + std::to_string(r), fx, {slots[r], 40, 0});
    GameObject* row = SpriteObject("cflag_row" + std::to_string(r), slot->transform(), "flag", {0, 1, 0});
    row->GetComponent<engine::Sprite>()->size = {150, 90};
    scenes::Outlined(bs::Caption("cflag_row" + std::to_string(r) + "Code", row->transform(), "", {}, 32));
    ms.cflag_rows.push_back(row);
  }
  ms.fiksturStartbuttonMatch1 = UiButton("fiksturstartmatch1", fx, &ms, "fiksturstartmatch1", {-200, -250, 0});
  ms.fiksturStartbuttonMatch2 = UiButton("fiksturstartmatch2", fx, &ms, "fiksturstartmatch2", {-200, -250, 0});
  ms.getRewardButton = UiButton("getRewardClaimTournament", fx, &ms, "getRewardClaimTournament", {200, -250, 0});
  ms.getRewardText = LabelObject("getRewardText", ms.getRewardButton->transform(), "");
  ms.getRewardText_afterEndTournament = bs::Caption("getRewardText_afterEndTournament", fx, "", {0, -60, 0}, 26);
  ms.getRewardText_afterEndTournamentSecLoss = bs::Caption("getRewardText_afterEndTournamentSecLoss", fx, "", {0, -60, 0}, 26);
  ms.getRewardText_afterEndTournamentFirstLoss =
      bs::Caption("getRewardText_afterEndTournamentFirstLoss", fx, "", {0, -60, 0}, 26);
  ms.fiksturbackButton = UiButton("fixturBack", fx, &ms, "fixturBack", {-400, 300, 0});
  bs::Resize(ms.fiksturbackButton.get(), {120, 60});
  // The after-match controls, inside the fixture, in one row above the start controls.
  struct AfterMatch {
    Ref game::MainScript::*field;
    const char* operation;
    Ref game::MainScript::*amount;
  };
  const AfterMatch after[] = {
      {&game::MainScript::backMenuButtonAfterWin, "backMenuafterWinGameButtonFunc", nullptr},
      {&game::MainScript::startSecondMatchAfterFirstWininTournament, "startSecondMatchAfterFirstWin", nullptr},
      {&game::MainScript::getRewardAfterFirstLoseinTournament, "getRewardAfterFirstLose", &game::MainScript::afterrewCount1},
      {&game::MainScript::getRewardAfterSecondWininTournament, "getRewardAfterSecondWin", &game::MainScript::afterrewCount2},
      {&game::MainScript::getRewardAfterSecondLoseinTournament, "getRewardAfterSecondLose", &game::MainScript::afterrewCount3},
  };
  float x = -360;
  for (const AfterMatch& a : after) {
    GameObject* control = UiButton(a.operation, fx, &ms, a.operation, {x, -150, 0});
    bs::Resize(control, {170, 64});
    x += 180;
    control->SetActive(false);
    ms.*a.field = control;
    if (a.amount) ms.*a.amount = LabelObject(std::string(a.operation) + "Amount", control->transform(), "");
  }
  Transform* leaveTournament = ms.tournamentSurePanel->transform();
  UiButton("tournamentSureQuitClose", leaveTournament, &ms, "tournamentSureQuitClose", {-150, -60, 0});
  UiButton("tournamentSureQuitCloseLEAVEGAME", leaveTournament, &ms, "tournamentSureQuitCloseLEAVEGAME", {150, -60, 0});
}

// The daily reward: the panel, its canvas (a claim shows the amount; the close closes it).
void DailyReward(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* ui = b.ui;
  GameObject* daily = Hidden("dailyRewPanel", ui);
  bs::Backdrop(daily, bs::ScreenPlate());
  // It opens on the first start only, and pays nothing itself: it welcomes the player.
  bs::Caption("dailyRewPanelTitle", daily->transform(), "WELCOME!", {0, 230, 0}, 44);
  Wrapped(bs::Caption("dailyRewPanelWelcome", daily->transform(),
                      "Win matches, missions, cups and tournaments for gold and experience. A reward bag is waiting "
                      "in the menu.",
                      {0, 150, 0}, 26),
          {760, 80}, 26);
  GameObject* dailyCanvas = Object("dailyRewPanelCanvas", ui);  // no fade of its own: its "Canvas" fades
  dailyCanvas->SetActive(false);
  GameObject* canvas = Panel("Canvas", dailyCanvas->transform(), 0);
  menu.Canvas = canvas;
  menu.dailyrewLabelAmounthtext1 = bs::Caption("dailyrewLabelAmounthtext1", canvas->transform(), "", {0, 90, 0}, 34);
  menu.dailyrewLabelAmounthtext2 = bs::Caption("dailyrewLabelAmounthtext2", canvas->transform(), "", {0, 30, 0}, 30);
  UiButton("closeDailyFull", canvas->transform(), &menu, "closeDailyFull", {0, -200, 0});
  ms.dailyRewPanel = daily;
  ms.dailyRewPanelCanvas = dailyCanvas;

  if (engine::Transform* gold = ui->Find("goldLabel")) ms.goldBarLabels.push_back(gold->gameObject());
}

// The uniform picker on "MainObj", the set-up's uniform screen.
void UniformScreen(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  game::MainMenuScript& menu = b.menu;
  Transform* ui = b.ui;
  GameObject* uniforms = b.uniforms;
  GameObject* ball = b.ball;
  // The level gate's panels are the party builder's too, at its scale.
  GameObject* gates = Object("levelGatePanels", ui);
  gates->transform()->setLocalScale(Vector3::one() * bs::kPartyScale);
  game::Customization* picker = BuildBallGamePicker(ms.gameObject(), gates->transform(), uniforms, &menu);
  menu._1playerStartButton = picker->_1playerStartButton;
  // The whole uniform screen is the picker's panel: its plate and controls go with it when the
  // picker closes (the ball screen under it shows), and reopened from the screens after it, it
  // lies over them. Its back control leaves the set-up for the menu.
  {
    GameObject* pickerPanel = picker->customizeMainPanelObj ? picker->customizeMainPanelObj.get() : uniforms;
    GameObject* plate = bs::Backdrop(pickerPanel, bs::ScreenPlate());
    plate->transform()->setLocalScale(Vector3::one() / bs::kPartyScale);
    menu._2playersStartButton->transform()->SetParent(pickerPanel->transform(), false);
    bs::Caption("blueCustPanelTitle", pickerPanel->transform(), "CHOOSE THE UNIFORMS", {0, 393, 0}, 54);
    bs::Resize(UiButton("leaveSetUp", pickerPanel->transform(), &menu, "leaveSetUp", {-600, 400, 0}), {170, 80});
    // The slots' tabs in a row under the title.
    for (const auto& tab : picker->tabs)
      if (GameObject* t = tab.get()) t->transform()->setLocalPosition({t->transform()->localPosition().x, 285, 0});
    uniforms->transform()->SetSiblingIndex(ball->transform()->GetSiblingIndex());
  }
  // The two start controls in a strong colour under their white captions; here they go on to the
  // ball screen, so the picker's says so.
  for (engine::GameObject* start : {picker->_1playerStartButton.get(), menu._2playersStartButton.get()})
    if (auto* sprite = start ? start->GetComponent<engine::Sprite>() : nullptr) sprite->color = {0.15f, 0.55f, 0.3f, 1};
  if (GameObject* start = picker->_1playerStartButton.get())
    for (engine::Label* word : start->GetComponentsInChildren<engine::Label>(true)) {
      if (auto* keyed = word->GetComponent<engine::LocalizedLabel>()) engine::Destroy(keyed);
      word->setText("NEXT");
    }
  // The four preview figures stand on the uniform screen, between the slot's arrows: the browsed
  // uniform large, the applied one small beside it.
  if (engine::GameObject* plate = picker->BackgroundBlue.get()) {
    plate->transform()->setLocalPosition({0, 40, 10});
    bs::Resize(plate, {440, 380});
  }
  for (std::size_t k = 0; k < 4; ++k) {
    engine::GameObject* root = picker->previewRoots[k].get();
    if (!root) continue;
    root->transform()->SetParent(uniforms->transform(), false);
    root->transform()->setLocalPosition({0, 75, 0});
    root->transform()->setLocalScale({130, 220, 1});
    if (engine::GameObject* applied = picker->secondModels[k].get()) {
      applied->transform()->setLocalPosition({-1.1f, 0.35f, 0});
      applied->transform()->setLocalScale({0.4f, 0.4f, 1});
    }
  }
  // A claim pays through the menu link beside it (the ball game's own flights); the economy
  // plays the new-cup sound.
  if (auto* achievements = engine::FindComponent<game::Achievements>("PluginDeposu")) {
    achievements->menuController = ms.gameObject()->GetComponent<game::MenuEconomy>();
    if (game::MenuEconomy* economy = achievements->menuController.get()) economy->newCupOpens = {"newCupOpens", 1.0f};
  }
  picker->goldBarLabels = ms.goldBarLabels;  // the gold counters the menu's awards and fees refresh
  for (int i = 0; i < 24; ++i) {             // the online candidates' uniforms
    picker->oppFoundedForms1.push_back((5 * i + 1) % kMenuUniforms);
    picker->oppFoundedForms2.push_back((5 * i + 3) % kMenuUniforms);
  }
}

// The award sprites the flights clone.
void AwardSprites(MenuBuild& b) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* templates = Object("awardTemplates", ui);
  GameObject* coin = DrawnOnly(SpriteObject("coinPrefab1", templates->transform(), "coin", {}, {1, 0.85f, 0.2f, 1}));
  GameObject* xp = DrawnOnly(SpriteObject("xpPrefab1", templates->transform(), "xp", {}, {0.4f, 0.8f, 1, 1}));
  coin->GetComponent<engine::Sprite>()->size = {36, 36};
  xp->GetComponent<engine::Sprite>()->size = {40, 40};
  coin->SetActive(false);
  xp->SetActive(false);
  ms.coinPrefab1 = coin;
  ms.xpPrefab1 = xp;
}

// The cross-promotion panel.
void PromotionPanel(MenuBuild& b) {
  Transform* ui = b.ui;
  GameObject* promo = Object("tolvaneAds", ui);
  auto* ads = promo->AddComponent<game::online::tolvane_ads>();
  GameObject* adsPanel = Hidden("AdsUnitInGamePanel", promo->transform());
  bs::Backdrop(adsPanel, bs::PromptPlate());
  GameObject* adsImage = Object("AdsUnitInGame", adsPanel->transform(), {0, 40, 0});
  adsImage->AddComponent<engine::RawImage>()->size = {560, 315};
  UiButton("linkOpeningOnStore", adsPanel->transform(), ads, "linkOpeningOnStore", {0, -200, 0});
  bs::Resize(UiButton("reklamKapa", adsPanel->transform(), ads, "reklamKapa", {330, 230, 0}), {80, 60});
  ads->AdsUnitInGamePanel = adsPanel;
  ads->AdsUnitInGame = adsImage;
}

// The online client on "Online Root" (kept across loads), the network checker, the menu's online
// control, and the holder of the client's screens with its connecting and logging-in screens.
OnlineHolder OnlineClient(MenuBuild& b) {
  Transform* ui = b.ui;
  Transform* menuT = b.menuT;
  GameObject* rootObj = Object("Online Root");
  auto* api = rootObj->AddComponent<ApiClass_>();
  GameObject* net = Object("NetworkChecker");
  net->AddComponent<engine::ReachabilityChecker>();
  net->AddComponent<game::online::NetStatusWriter>();
  bs::Resize(UiButton("startFake", menuT, api, "startFake", {-130, bs::kMenuFoot, 0}), {220, 66});

  // The client's screens stand on the widget root with the others, so taps reach them; the client
  // kept across a load gives way to the next scene's own (whose screens are the live ones).
  GameObject* onlineRootPanel = Panel("OnlineRootPanel", ui, 1);
  Transform* orp = onlineRootPanel->transform();
  api->OnlineRootPanel = onlineRootPanel;
  // Each screen's texts lie on its faded part, over its plate: they show and go with it (the
  // holders stay active once their screens have faded out).
  GameObject* connecting = HiddenHolder("ConnectingToserverPanel", orp);
  GameObject* connectingPart = Panel("ConnectingToserver", connecting->transform(), 1);
  bs::Backdrop(connectingPart, bs::ScreenPlate());
  api->ConnectingToserverPanel = connecting;
  api->connectServerLabel = bs::Caption("connectServerLabel", connectingPart->transform(), "CONNECTING TO SERVER   ",
                                        {0, 30, 0}, 34);
  api->connecttedServerLabel = bs::Caption("connecttedServerLabel", connectingPart->transform(), "CONNECTED",
                                           {0, 30, 0}, 34);
  api->connecttedServerLabel->GetComponent<engine::Label>()->setAlpha(0);
  GameObject* logging = HiddenHolder("LoggingScreenPanel", orp);
  GameObject* loggingPart = Panel("LoggingScreen", logging->transform(), 1);
  bs::Backdrop(loggingPart, bs::ScreenPlate());
  bs::Caption("ldslds", loggingPart->transform(), "LOGGING IN   ", {0, 0, 0}, 34);
  api->LoggingScreenPanel = logging;
  return {api, orp};
}

// The first registration: the nickname, whether it would be taken, the OK control.
// The screen itself is the notice MainScript opens and closes; the client shows it through its
// holder.
void Registration(MenuBuild& b, ApiClass_* api, Transform* orp) {
  game::MainScript& ms = b.ms;
  GameObject* reg = Object("RegisterScreenPanel", orp);
  GameObject* regPart = Hidden("RegisterScreen", reg->transform());
  bs::Backdrop(regPart, bs::ScreenPlate());
  bs::Caption("RegisterScreenTitle", regPart->transform(), "CHOOSE A NICKNAME", {0, 200, 0}, 40);
  api->RegisterScreenPanel = reg;
  ms.firstRegisterScreenPanel = regPart;
  GameObject* field = SpriteObject("nicknameFieldPlate", regPart->transform(), "", {0, 90, 0}, {1, 1, 1, 0.15f});
  field->GetComponent<engine::Sprite>()->size = {420, 70};
  api->nicknameField = bs::Caption("nicknameField", regPart->transform(), "Enter a Nickname", {0, 90, 0}, 32);
  // A tap on the plate gives the field the focus; what is typed shows on the nickname label.
  api->nicknameField->AddComponent<engine::BoxCollider>()->size = {420, 70, 1};
  auto* typed = api->nicknameField->AddComponent<engine::InputField>();
  typed->textLabel = api->nicknameField->GetComponent<engine::Label>();
  typed->defaultText = "Enter a Nickname";
  // The check bar and its label show while a nickname is checked: they fade as one.
  api->validBar = SpriteObject("validBar", regPart->transform(), "bar", {0, 20, 0});
  api->validBar->GetComponent<engine::Sprite>()->size = {420, 8};
  api->validBar->AddComponent<engine::OpacityGroup>()->alpha = 0;
  api->validLabel = bs::Caption("validLabel", api->validBar->transform(), "", {0, -30, 0}, 24);
  bs::Caption("statusregLabel_", regPart->transform(), "", {0, -60, 0}, 24);
  GameObject* okRed = SpriteObject("okButtonRed", regPart->transform(), "okRed", {0, -150, 0}, {0.8f, 0.25f, 0.2f, 1});
  okRed->GetComponent<engine::Sprite>()->size = {200, 80};
  GameObject* okGreen = UiButton("tryRegisterUsername", regPart->transform(), api, "tryRegisterUsername", {0, -150, 0});
  okGreen->GetComponent<engine::Sprite>()->color = {0.3f, 0.85f, 0.35f, 1};
  okGreen->SetActive(false);
  api->okButtonRed = okRed;
  api->okButtonGreen = okGreen;
  bs::Resize(UiButton("firstRegisterClose", regPart->transform(), &ms, "firstRegisterClose", {-400, 300, 0}), {120, 60});
}

// The online menu: the player's card on the left, the top list in the middle, the controls on
// the right.
void OnlineMenu(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* onlineMenu = HiddenHolder("MuliplayerMenuPanel", ui);
  GameObject* onlineMenuPart = Panel("MultiplayerPanel", onlineMenu->transform(), 0);
  bs::Backdrop(onlineMenuPart, bs::ScreenPlate());
  Transform* om = onlineMenuPart->transform();
  ms.MuliplayerMenuPanel = onlineMenu;
  bs::Caption("MultiplayerPanelTitle", om, "ONLINE", {0, 300, 0}, 40);
  bs::Card(onlineMenuPart, "myCard", {-330, 40, 0}, {270, 430});
  bs::Card(onlineMenuPart, "topListCard", {50, 40, 0}, {340, 430});
  bs::Caption("topListTitle", om, "TOP PLAYERS", {50, 230, 0}, 24)->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
  bs::Caption("howManyDaysLeftCaption", om, "DAYS LEFT", {-300, -130, 0}, 22);
  Controls(om, &ms, {"openRoomsButtonIn", "leaderBoardFullMenuIn", "MuliplayerMenuOut"},
           {330, 160, 0});
  const char* card[] = {"myNick", "myWinCount", "myLossCount", "myinfoPoint", "myinfoRanking", "whichSeason", "howManyDaysLeft"};
  Ref ApiClass_::*cardFields[] = {&ApiClass_::myNick, &ApiClass_::myWinCount, &ApiClass_::myLossCount,
                                  &ApiClass_::myinfoPoint, &ApiClass_::myinfoRanking, &ApiClass_::whichSeason,
                                  &ApiClass_::howManyDaysLeft};
  for (int k = 0; k < 7; ++k)
    (*api).*cardFields[k] = bs::Caption(card[k], om, "", {k == 6 ? -400.0f : -330.0f, 200.0f - 55 * k, 0}, k == 0 ? 32 : 24);
  Wrapped(api->myNick.get(), {250, 44}, 32);
  for (int k = 0; k < 7; ++k) {
    api->nick_.push_back(Wrapped(bs::Caption("nick_" + std::to_string(k), om, "", {0, 185.0f - 50 * k, 0}, 24), {200, 40}, 24));
    api->puan_.push_back(bs::Caption("puan_" + std::to_string(k), om, "", {170, 185.0f - 50 * k, 0}, 24));
  }
}

// The rooms screen: three rooms, each with its count of players online.
void Rooms(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* rooms = HiddenHolder("joinRoomPanelObj", ui);
  GameObject* roomsPart = Panel("joinRoomPanel", rooms->transform(), 0);
  bs::Backdrop(roomsPart, bs::ScreenPlate());
  bs::Caption("joinRoomPanelTitle", roomsPart->transform(), "ROOMS", {0, 300, 0}, 40);
  ms.joinRoomPanelObj = rooms;
  api->joinRoomPanel_ = rooms;
  const char* roomFees[3] = {"100", "300", "1000"};
  for (int r = 1; r <= 3; ++r) {
    const std::string nr = std::to_string(r);
    GameObject* room = UiButton("mpRoom_" + nr, roomsPart->transform(), api, "mpRoom_" + nr, {-290.0f + 290 * (r - 1), 30, 0});
    bs::Resize(room, {240, 200});
    bs::Word(room, "ROOM " + nr, r == 3 ? bs::Face::Leave : r == 2 ? bs::Face::Choice : bs::Face::Go);
    bs::Caption("mpRoom_" + nr + "Fee", room->transform(), std::string("ENTRY ") + roomFees[r - 1] + " GOLD", {0, -60, 0}, 22)
        ->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
  }
  api->ONLINECOUNT_1 = bs::Caption("ONLINECOUNT_1", roomsPart->transform(), "", {-290, -110, 0}, 26);
  api->ONLINECOUNT_2 = bs::Caption("ONLINECOUNT_2", roomsPart->transform(), "", {0, -110, 0}, 26);
  api->ONLINECOUNT_3 = bs::Caption("ONLINECOUNT_3", roomsPart->transform(), "", {290, -110, 0}, 26);
  UiButton("openRoomsButtonOut", roomsPart->transform(), &ms, "openRoomsButtonOut", {0, -240, 0});
}

// The match-start screen: the search, the two sides and the opponents flashing by.
void MatchStart(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* startMatch = HiddenHolder("startingMultiplayerMatchObj", ui);
  GameObject* startPart = Panel("startingMultiplayerMatch", startMatch->transform(), 0);
  ms.startingMultiplayerMatchObj = startMatch;
  GameObject* startBackground = SpriteObject("startingMultiplayerMatchBackground_", startPart->transform(), "");
  startBackground->GetComponent<engine::Sprite>()->size = {4000, bs::kDesignHeight + 40};
  Twins("searchingPlayer_mp", startPart->transform(), {0, 250, 0}, 36);
  Twins("BlueNickSearchingPlayer_mp", startPart->transform(), {-250, 150, 0}, 30);
  Twins("BlueRank_mp", startPart->transform(), {-250, 105, 0}, 24);
  Twins("RedNickSearchingPlayer_mp", startPart->transform(), {250, 150, 0}, 30);
  Twins("RedRank_mp", startPart->transform(), {250, 105, 0}, 24);
  Outlined(bs::Caption("startingMultiplayerMatchVs", startPart->transform(), "VS", {0, 150, 0}, 44));
  for (float x : {-250.0f, 250.0f})
    Outlined(bs::Caption(x < 0 ? "BlueRankCaption_mp" : "RedRankCaption_mp", startPart->transform(), "POINTS", {x, 72, 0}, 18));
  GameObject* searchDummies = Object("mpDummies", startPart->transform());
  const char* searchFigures[] = {"mpBluePlayer1Dummy", "mpBluePlayer2Dummy", "mpRedPlayer1Dummy", "mpRedPlayer2Dummy"};
  const float figureX[] = {-310, -190, 190, 310};
  for (int k = 0; k < 4; ++k) Figure(searchFigures[k], searchDummies->transform(), {figureX[k], -60, 0}, {100, 180, 1});
  api->dummiesForMP.push_back(searchDummies);
}

// The full leaderboard, ten rows a page.
void Leaderboard(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* board = HiddenHolder("leaderBoardFullPanel", ui);
  GameObject* boardPart = Panel("LeaderBoardFull", board->transform(), 0);
  bs::Backdrop(boardPart, bs::ScreenPlate());
  ms.leaderBoardFullPanel = board;
  std::vector<Ref>* columns[] = {&api->Lobjs, &api->LNobjs, &api->LSobjs, &api->LWobjs, &api->LLobjs};
  const char* columnNames[] = {"L", "LN", "LS", "LW", "LL"};
  const char* columnTitles[] = {"#", "PLAYER", "POINTS", "WINS", "LOSSES"};
  const float columnX[] = {-395, -205, 40, 190, 330};
  const float columnWidth[] = {90, 270, 140, 120, 130};
  bs::Caption("LeaderBoardFullTitle", boardPart->transform(), "LEADERBOARD", {0, 300, 0}, 40);
  bs::Card(boardPart, "LeaderBoardFullCard", {-30, 45, 0}, {880, 450});
  for (int c = 0; c < 5; ++c) {
    bs::Caption(std::string(columnNames[c]) + "Title", boardPart->transform(), columnTitles[c], {columnX[c], 245, 0}, 22)
        ->GetComponent<engine::Label>()->color = {1, 0.85f, 0.3f, 1};
    for (int k = 0; k < 10; ++k)
      columns[c]->push_back(Wrapped(bs::Caption(std::string(columnNames[c]) + std::to_string(k), boardPart->transform(), "",
                                                {columnX[c], 205.0f - 40 * k, 0}, 24),
                                    {columnWidth[c], 40}, 24));
  }
  api->LPage = bs::Caption("LPage", boardPart->transform(), "", {0, -230, 0}, 26);
  bs::Resize(UiButton("LeaderBoardFullStartPrev", boardPart->transform(), api, "LeaderBoardFullStartPrev", {-200, -230, 0}),
             {160, 64});
  bs::Resize(UiButton("LeaderBoardFullStartNext", boardPart->transform(), api, "LeaderBoardFullStartNext", {200, -230, 0}),
             {160, 64});
  UiButton("leaderBoardFullMenuOut", boardPart->transform(), &ms, "leaderBoardFullMenuOut", {0, -310, 0});
}

// The connection panels.
void ConnectionPanels(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  struct ErrorPanel {
    Ref game::MainScript::*field;
    const char* name;
    const char* part;
    const char* close;
    const char* text;
  };
  const ErrorPanel errors[] = {
      {&game::MainScript::networkErrorPanelObj, "networkErrorPanelObj", "networkErrorPanel", "connectionErrorFirstOut",
       "No connection to the game server."},
      {&game::MainScript::firstnetworkErrorPanelObj, "firstnetworkErrorPanelObj", "firstnetworkErrorPanel",
       "firstconnectionErrorFirstOut", "The online mode needs a connection."},
      {&game::MainScript::ServerErrorOccurredObj, "ServerErrorOccurredObj", "ServerErrorOccurred",
       "serverErrorOccurredFirstOut", "The game server could not do that."},
  };
  for (const ErrorPanel& e : errors) {
    GameObject* p = HiddenHolder(e.name, ui);
    GameObject* part = Panel(e.part, p->transform(), 0);
    bs::Backdrop(part, bs::PromptPlate());
    bs::NoticeCard(part, bs::Caption(std::string(e.part) + "Text", part->transform(), e.text, {0, 90, 0}, 34));
    UiButton(e.close, part->transform(), &ms, e.close, {0, -60, 0});
    ms.*e.field = p;
  }
  GameObject* netProblem = HiddenHolder("netProblemDetectedPanel", ui);
  GameObject* netPart = Panel("netProblemDetected", netProblem->transform(), 0);
  bs::Backdrop(netPart, bs::PromptPlate());
  ms.netProblemDetectedPanel = netProblem;
  api->netProblemDetectedLabel = bs::Caption("netProblemDetectedLabel", netPart->transform(), "", {0, 120, 0}, 32);
  api->netProblemDetectedCounter = bs::Caption("netProblemDetectedCounter", netPart->transform(), "", {0, 50, 0}, 48);
  api->netProblemResultLabel = bs::Caption("netProblemResultLabel", netPart->transform(), "", {0, -10, 0}, 28);
  api->netProblemDetectedBackButton =
      UiButton("netProblemBackButton", netPart->transform(), &ms, "netProblemBackButton", {0, -120, 0});
}

// The online end screen, its figures and the rematch request.
void OnlineEnd(MenuBuild& b, ApiClass_* api) {
  game::MainScript& ms = b.ms;
  Transform* ui = b.ui;
  GameObject* end = Hidden("MultiEndGamePanel", ui);
  ms.MultiEndGamePanel = end;
  Transform* endT = end->transform();
  GameObject* endBackground = SpriteObject("EndMultiplayerMatchBackground_", endT, "");
  endBackground->GetComponent<engine::Sprite>()->size = {4000, bs::kDesignHeight + 40};
  GameObject* endPlate = SpriteObject("EndMultiplayerMatchPlate", endT, "", {0, 90, 0}, {0, 0, 0, 0.55f});
  endPlate->GetComponent<engine::Sprite>()->size = {880, 340};
  Twins("MpEndStatusText_", endT, {0, 220, 0}, 56);
  Outlined(endT->Find("MpEndStatusText_")->gameObject(), 3);  // its own colour says who won: dark round it
  bs::Caption("LastStatusEndMatchDash", endT, "-", {0, 130, 0}, 56);
  bs::Caption("LeftLastStatusEndMatch", endT, "", {-90, 130, 0}, 56);
  bs::Caption("RightLastStatusEndMatch", endT, "", {90, 130, 0}, 56);
  Twins("EndMultiLeftNickSearchingPlayer_mp", endT, {-280, 60, 0}, 30);
  Twins("EndMultiLeftRank_mp", endT, {-280, 10, 0}, 26);
  Twins("EndMultiRightNickSearchingPlayer_mp", endT, {280, 60, 0}, 30);
  Twins("EndMultiRightRank_mp", endT, {280, 10, 0}, 26);
  for (float x : {-280.0f, 280.0f})
    bs::Caption(x < 0 ? "EndMultiLeftRankCaption_mp" : "EndMultiRightRankCaption_mp", endT, "POINTS", {x, -25, 0}, 18);
  UiButton("MultiGoNextMatch", endT, &ms, "MultiGoNextMatch", {-290, -220, 0});
  UiButton("MultiEnds_OutFunction", endT, &ms, "MultiEnds_OutFunction", {0, -220, 0});
  UiButton("RematchRequestMenuIn", endT, &ms, "RematchRequestMenuIn", {290, -220, 0});
  GameObject* endFigures = Object("endFigures");
  api->endDummyBlue1 = Figure("endDummyBlue1", endFigures->transform(), {-2, 0, 40});
  api->endDummyBlue2 = Figure("endDummyBlue2", endFigures->transform(), {-1, 0, 40});
  api->endDummyRed1 = Figure("endDummyRed1", endFigures->transform(), {1, 0, 40});
  api->endDummyRed2 = Figure("endDummyRed2", endFigures->transform(), {2, 0, 40});
  for (const Ref& f : {api->endDummyBlue1, api->endDummyBlue2, api->endDummyRed1, api->endDummyRed2}) {
    ms.dummiesForMPEnd.push_back(f);
    ms.dummiesForMPEndPlaces.push_back(f->transform()->position());
    f->SetActive(false);
  }
  GameObject* rematch = HiddenHolder("MultiRematchRequestPanel", ui);
  GameObject* rematchPart = Panel("RematchRequestPanel", rematch->transform(), 0);
  bs::Backdrop(rematchPart, bs::PromptPlate());
  bs::Card(rematchPart, "RematchRequestPanelCard", {0, -25, 0}, {660, 420});
  ms.MultiRematchRequestPanel = rematch;
  api->RematchRequestLabel = Wrapped(bs::Caption("RematchRequestLabel", rematchPart->transform(), "", {0, 120, 0}, 30), {600, 50}, 30);
  api->RematchRequestCounter = bs::Caption("RematchRequestCounter", rematchPart->transform(), "", {0, 60, 0}, 44);
  api->RematchResultLabel = Wrapped(bs::Caption("RematchResultLabel", rematchPart->transform(), "", {0, 0, 0}, 28), {600, 80}, 28);
  api->RematchRequestButton =
      UiButton("RematchRequestCanceledButton", rematchPart->transform(), api, "RematchRequestCanceledButton", {0, -90, 0});
  api->RematchRequestBackButton =
      UiButton("RematchRequestMenuOut", rematchPart->transform(), &ms, "RematchRequestMenuOut", {0, -180, 0});
}

}  // namespace

// The screens in the order they are laid: later ones lie over earlier ones, and the uniform
// picker comes after the notices, whose panels it uses.
void BallGameMenu(game::MainScript& ms, game::MainMenuScript& menu, Transform* ui, GameObject* menuPanel) {
  // The cups and the picker reach the menu's flags through "MainObj"'s link: MainScript's own.
  ms.gameObject()->AddComponent<game::BallMenuLink>();
  MenuBuild b{ms, menu, ui, menuPanel, menuPanel->transform()};
  DressableMatchPlayers();
  MainButtons(b);
  SetUpScreens(b);
  SettingsPanel(b);
  Notices(b);
  ModeScreens(b);
  TournamentTiers(b);
  CountryPick(b);
  Fixture(b);
  DailyReward(b);
  UniformScreen(b);
  AwardSprites(b);
  PromotionPanel(b);
  const OnlineHolder online = OnlineClient(b);
  Registration(b, online.api, online.orp);
  OnlineMenu(b, online.api);
  Rooms(b, online.api);
  MatchStart(b, online.api);
  Leaderboard(b, online.api);
  ConnectionPanels(b, online.api);
  OnlineEnd(b, online.api);
}

}  // namespace scenes
