#include "scenes/ball_game_menu_kit.h"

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
#include "platform/reachability.h"
#include "progression/achievements.h"
#include "progression/menu_economy.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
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

// A row of controls bound to operations of the same names, from `at` downwards.
void Controls(Transform* parent, engine::Component* target, const std::vector<const char*>& operations,
              Vector3 at = {0, 0, 0}) {
  for (const char* op : operations) {
    UiButton(op, parent, target, op, at);
    at.y -= 90;
  }
}

GameObject* Figure(const std::string& name, Transform* parent, Vector3 at = {}) {
  GameObject* o = Object(name, parent, at);
  Object("Base_mesh", o->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  return o;
}

// A label and its twin named with a trailing "S".
void Twins(const std::string& name, Transform* parent, Vector3 at) {
  LabelObject(name, parent, "", at);
  LabelObject(name + "S", parent, "", at + Vector3{2, -2, 0});
}
}  // namespace

void BallGameMenu(game::MainScript& ms, game::MainMenuScript& menu, Transform* ui, GameObject* menuPanel) {
  // The cups and the picker reach the menu's flags through "MainObj"'s link: MainScript's own.
  ms.gameObject()->AddComponent<game::BallMenuLink>();
  using game::online::ApiClass_;
  Transform* menuT = menuPanel->transform();
  // The match players show their uniform on a skinned child, as the online launch dresses them.
  for (const char* player : {"BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2"})
    if (GameObject* p = engine::Find(player); p && !p->transform()->Find("Base_mesh"))
      Object("Base_mesh", p->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  // ---- main buttons ----
  Controls(menuT, &menu, {"onePlayerStart", "twoPlayerStart", "cpuvscpuPlayerStart"}, {-400, 120, 0});
  UiButton("settingsMenuIn", menuT, &ms, "settingsMenuIn", {400, 120, 0});
  UiButton("openReplays", menuT, &ms, "openReplays", {400, 20, 0});
  ms.replaysOpenButtonMainMenu = menuT->Find("openReplays")->gameObject();

  // ---- set-up: uniform screen, ball screen, match settings ----
  // The uniform screen is the uniform picker's (on "MainObj"); the launch dresses the match players
  // from what it applied. Its start control goes on to the ball screen: the picker's own for one player (hidden while a
  // locked uniform is browsed), a second one for the two-player set-ups.
  // (The picker itself is built last, once the notices have their panels.)
  GameObject* uniforms = Hidden("blueCustPanel", ui);
  GameObject* ball = Hidden("BallCustPanel", ui);
  Controls(ball->transform(), &menu, {"custSelectUniform"}, {-300, -200, 0});
  GameObject* ballBlue = Object("BallblueCustPanel", ball->transform());
  GameObject* ballRed = Object("BallredCustPanel", ball->transform());
  SpriteObject("ballChoiceBlue", ballBlue->transform(), "ball");
  SpriteObject("ballChoiceRed", ballRed->transform(), "ball");
  UiButton("readyToGoMatchSettingsScreen", ball->transform(), &menu, "readyToGoMatchSettingsScreen", {300, -200, 0});
  menu.blueCustPanel = uniforms;
  menu.BallCustPanel = ball;
  menu.BallblueCustPanel = ballBlue;
  menu.BallredCustPanel = ballRed;
  menu._2playersStartButton =
      UiButton("custSelectBallBlue", uniforms->transform(), &menu, "custSelectBallBlue", {0, -420, 0});
  GameObject* matchSettings = Hidden("matchSettingsScreen", ui);
  Controls(matchSettings->transform(), &ms, {"powerUpsOn", "powerUpsOff"}, {-300, 100, 0});
  Controls(matchSettings->transform(), &ms, {"weatherNone", "weatherRain", "weatherSnow"}, {0, 100, 0});
  UiButton("StartAfterMatchSettings", matchSettings->transform(), &menu, "StartAfterMatchSettings", {300, -200, 0});
  ms.matchSettingsScreen = matchSettings;
  menu.MatchSettingsPanel = matchSettings;

  // ---- settings panel: its faded part holds the five toggles and their marks ----
  Transform* settings = ms.settingsPanel->transform();
  GameObject* settingsPart = Panel("SettingsPanel", settings, 1);
  struct Toggle {
    const char* operation;
    const char* mark;
  };
  const Toggle toggles[] = {{"musicToggleFunction", "musicToggleSprite"},
                            {"effectToggleFunction", "effectsToggleSprite"},
                            {"replaysToggleFunction", "replaysToggleSprite"},
                            {"twoButtonsToggleFunction", "twoButtonsToggleSprite"},
                            {"endlessToggleFunction", "endlessToggleSprite"}};
  float y = 200;
  for (const Toggle& t : toggles) {
    UiButton(t.operation, settingsPart->transform(), &ms, t.operation, {-100, y, 0});
    SpriteObject(t.mark, settingsPart->transform(), "toggleMark", {100, y, 0});
    y -= 90;
  }
  UiButton("settingsMenuOut", settingsPart->transform(), &ms, "settingsMenuOut", {0, -300, 0});

  // ---- notices ----
  struct Notice {
    Ref game::MainScript::*field;
    const char* name;
    const char* close;
  };
  const Notice notices[] = {{&game::MainScript::insuffPanel, "insufficientGoldPanel", "insuffGoldClose"},
                            {&game::MainScript::insuffGoldinFormPanel, "insuffGoldinFormPanel", "insuffGold_formClose"},
                            {&game::MainScript::needAmateurPanel, "needAmateurPanel", "amateurNeedClose"},
                            {&game::MainScript::needSeniorPanel, "needSeniorPanel", "seniorNeedClose"},
                            {&game::MainScript::clickLevelPanel, "clickLevelPanel", "clickLevelPanelClose"},
                            {&game::MainScript::clickGoldPanel, "clickGoldPanel", "inGoldPanelClose"}};
  for (const Notice& n : notices) {
    GameObject* p = ui->Find(n.name) ? ui->Find(n.name)->gameObject() : Hidden(n.name, ui);
    UiButton(n.close, p->transform(), &ms, n.close, {0, -150, 0});
    ms.*n.field = p;
  }
  UiButton("youCantRestartClose", ms.youcantrestartPanel->transform(), &ms, "youCantRestartClose", {0, -150, 0});
  Transform* leave = ms.areyousureexitPanelObj->transform();
  UiButton("quitInMultiplayerGame", leave, &ms, "quitInMultiplayerGame", {-150, -150, 0});
  UiButton("areyousureexitButtonOut", leave, &ms, "areyousureexitButtonOut", {150, -150, 0});

  // ---- mode screens: missions, cups, the tournament choice, the reward bag ----
  Controls(menuT, &menu, {"playerTournamentMode", "playerCupsMode", "bagOpen"}, {-400, -180, 0});
  if (Transform* missions = ui->Find("missionPanel")) menu.missionsPanel = missions->gameObject();
  UiButton("closeMissionModeScreen", menu.missionsPanel->transform(), &menu, "closeMissionModeScreen", {500, 300, 0});
  GameObject* cups = Hidden("cupsPanelGuncel", ui);
  UiButton("closeCupsModeScreen", cups->transform(), &menu, "closeCupsModeScreen", {500, 300, 0});
  GameObject* cupCloseUp = Hidden("cupsInformationGuncel", ui);
  UiButton("closeCupsExplanationModeScreen", cupCloseUp->transform(), &menu, "closeCupsExplanationModeScreen",
           {500, 300, 0});
  UiButton("inGoldPanelOpen", menuT, &ms, "inGoldPanelOpen", {-560, 320, 0});
  UiButton("cupsInGoldPanelOpen", cups->transform(), &ms, "cupsInGoldPanelOpen", {-500, 300, 0});
  UiButton("missionInGoldPanelOpen", menu.missionsPanel->transform(), &ms, "missionInGoldPanelOpen", {-500, 300, 0});
  GameObject* bag = Hidden("bagOpenPanel", ui);
  UiButton("closeBagOpenScreen", bag->transform(), &menu, "closeBagOpenScreen", {500, 300, 0});
  {
    Transform* b = bag->transform();
    auto* box = engine::Find("PluginDeposu")->AddComponent<game::openBox>();
    for (int k = 1; k <= 30; ++k) box->bags.push_back(k <= 11 ? "A rare prize " + std::to_string(k) : "A prize " + std::to_string(k));
    GameObject* picture = SpriteObject("outofbagpicture", b, "reward", {0, 100, 0});
    GameObject* out = LabelObject("outOfTheBag", picture->transform(), "");
    LabelObject("outOfTheBag1", out->transform(), "");
    box->outofbagpicture = picture;
    box->backpicturelabel = LabelObject("backpicturelabel", b, "", {0, -100, 0});
    box->backpicturelabel1 = LabelObject("backpicturelabel1", b, "", {2, -102, 0});
    box->bagOpenButton = UiButton("bagOpeningFonk", b, box, "bagOpeningFonk", {-200, -250, 0});
    box->buyButton = UiButton("buyKutu", b, box, "buyKutu", {200, -250, 0});
    box->bagEffect = SpriteObject("bagEffect", b, "bagEffect");
    box->Bag = SpriteObject("Bag", b, "bag");
    box->bagsayac = LabelObject("bagsayac", b, "", {0, -150, 0});
    box->bagbutton = menuT->Find("bagOpen")->gameObject();
    for (GameObject* spinning : {box->Bag.get(), box->bagbutton.get()}) {
      auto* spin = spinning->AddComponent<engine::TweenRotation>();
      spin->to = {0, 0, 360};
      spin->style = engine::WidgetTween::Style::Loop;
      spin->setEnabled(false);
    }
    box->duman = SpriteObject("duman", b, "smoke");
    box->duman->SetActive(false);
    box->animLabel = Object("animLabel", b);
    box->animLabel->transform()->setLocalScale({0, 0, 0});
    box->odul = SpriteObject("odul", box->animLabel->transform(), "reward");
    box->odul->SetActive(false);
  }
  menu.cupsPanelGuncel = cups;
  menu.cupsInformationGuncel = cupCloseUp;
  // The cup shelf of the achievements on "PluginDeposu": the podium and the thirty cups, their
  // page arrows and badges on the cups screen, the detail's parts on the close-up.
  if (auto* achievements = engine::FindComponent<game::Achievements>("PluginDeposu"))
    FillCupShelf(*achievements, cups, cups, cupCloseUp);
  else
    engine::log().error("ball game: no Achievements on \"PluginDeposu\"; the cups screen stays empty");
  menu.bagOpenPanel = bag;
  for (int k = 0; k < 3; ++k)
    menu.goldSpriteObjList.push_back(SpriteObject("menuCoin" + std::to_string(k), menuT, "gold1", {-560, 250.0f - 60 * k, 0}));
  GameObject* goldSprite = SpriteObject("goldSprite", ui, "gold1", {-520, 320, 0});
  goldSprite->setTag("goldSprite");

  // ---- tournaments: the tier choice, the country pick, the fixture ----
  GameObject* tiers = Hidden("tournamentPanel", ui);
  GameObject* tiersPart = Panel("chooseTournamentPanel", tiers->transform(), 0);
  menu.tournamentPanel = tiers;
  const char* cupOps[3] = {"tournament_1", "tournament_2", "tournament_3"};
  Ref game::MainScript::*cupFields[3] = {&game::MainScript::cup1, &game::MainScript::cup2, &game::MainScript::cup3};
  for (int t = 0; t < 3; ++t) {
    GameObject* cup = UiButton(cupOps[t], tiersPart->transform(), &ms, cupOps[t], {-400.0f + 400 * t, 0, 0});
    ms.*cupFields[t] = cup;
    ms.inProgressTournament.push_back(
        SpriteObject("inProgressTournament" + std::to_string(t + 1), cup->transform(), "inProgress", {0, 120, 0}));
  }
  ms.inProgressTournament.push_back(SpriteObject("inProgressTournament", menuT, "inProgress", {-250, -180, 0}));
  for (const auto& badge : ms.inProgressTournament) badge->SetActive(false);
  UiButton("closeTournamentModeScreen", tiersPart->transform(), &menu, "closeTournamentModeScreen", {500, 300, 0});

  // Sixteen countries and more, each flag button named by its code.
  static const char* kCountries[] = {"TUR", "GER", "FRA", "ESP", "ITA", "ENG", "POR", "NED", "BEL", "BRA",
                                     "ARG", "URU", "MEX", "USA", "JPN", "KOR", "NGA", "EGY", "CRO", "SWE"};
  GameObject* pick = Hidden("countrypickPanel", ui);
  ms.countrypickPanel = pick;
  int n = 0;
  for (const char* code : kCountries) {
    ms.countriesIOC.push_back(code);
    GameObject* flag = UiButton(code, pick->transform(), &ms, "pickCountry",
                                {-450.0f + 100 * (n % 10), 100.0f - 120 * (n / 10), 0});
    flag->GetComponent<engine::Button>()->onClick[0].arg = Ref(flag);
    flag->GetComponent<engine::Sprite>()->setSprite(code);
    ++n;
  }
  UiButton("chooseCountryClose", pick->transform(), &ms, "chooseCountryClose", {500, 300, 0});

  GameObject* fixture = Hidden("fixturPanel", ui);
  Transform* fx = fixture->transform();
  ms.fixturPanel = fixture;
  ms.champLabel = LabelObject("champLabel", fx, "", {-200, 300, 0});
  ms.runnerupLabel = LabelObject("runnerupLabel", fx, "", {200, 300, 0});
  ms.fixCupSprite = SpriteObject("fixCupSprite", fx, "cup", {0, 250, 0});
  // Each flag row stands in its own slot of the bracket: the player, opponent 1, 2 and 3.
  const float slots[4] = {-128, -70, 70, 128};
  for (int r = 0; r < 4; ++r) {
    GameObject* slot = Object("cflag_slot" + std::to_string(r), fx, {slots[r], -100, 0});
    ms.cflag_rows.push_back(SpriteObject("cflag_row" + std::to_string(r), slot->transform(), "flag", {0, 1, 0}));
  }
  ms.fiksturStartbuttonMatch1 = UiButton("fiksturstartmatch1", fx, &ms, "fiksturstartmatch1", {-300, -280, 0});
  ms.fiksturStartbuttonMatch2 = UiButton("fiksturstartmatch2", fx, &ms, "fiksturstartmatch2", {-300, -280, 0});
  ms.getRewardButton = UiButton("getRewardClaimTournament", fx, &ms, "getRewardClaimTournament", {300, -280, 0});
  ms.getRewardText = LabelObject("getRewardText", ms.getRewardButton->transform(), "");
  ms.getRewardText_afterEndTournament = LabelObject("getRewardText_afterEndTournament", fx, "", {300, 200, 0});
  ms.getRewardText_afterEndTournamentSecLoss = LabelObject("getRewardText_afterEndTournamentSecLoss", fx, "", {300, 150, 0});
  ms.getRewardText_afterEndTournamentFirstLoss =
      LabelObject("getRewardText_afterEndTournamentFirstLoss", fx, "", {300, 100, 0});
  ms.fiksturbackButton = UiButton("fixturBack", fx, &ms, "fixturBack", {500, 300, 0});
  // The after-match controls, inside the fixture.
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
  float x = -400;
  for (const AfterMatch& a : after) {
    GameObject* control = UiButton(a.operation, fx, &ms, a.operation, {x, -200, 0});
    x += 200;
    control->SetActive(false);
    ms.*a.field = control;
    if (a.amount) ms.*a.amount = LabelObject(std::string(a.operation) + "Amount", control->transform(), "");
  }
  Transform* leaveTournament = ms.tournamentSurePanel->transform();
  UiButton("tournamentSureQuitClose", leaveTournament, &ms, "tournamentSureQuitClose", {-150, -150, 0});
  UiButton("tournamentSureQuitCloseLEAVEGAME", leaveTournament, &ms, "tournamentSureQuitCloseLEAVEGAME", {150, -150, 0});

  // ---- daily reward: the panel, its canvas (a claim shows the amount; the close closes it) ----
  GameObject* daily = Hidden("dailyRewPanel", ui);
  GameObject* dailyCanvas = Hidden("dailyRewPanelCanvas", ui);
  GameObject* canvas = Panel("Canvas", dailyCanvas->transform(), 0);
  menu.Canvas = canvas;
  menu.dailyrewLabelAmounthtext1 = LabelObject("dailyrewLabelAmounthtext1", canvas->transform(), "", {0, 60, 0});
  menu.dailyrewLabelAmounthtext2 = LabelObject("dailyrewLabelAmounthtext2", canvas->transform(), "", {0, 0, 0});
  UiButton("closeDailyFull", canvas->transform(), &menu, "closeDailyFull", {0, -200, 0});
  ms.dailyRewPanel = daily;
  ms.dailyRewPanelCanvas = dailyCanvas;

  if (engine::Transform* gold = ui->Find("goldLabel")) ms.goldBarLabels.push_back(gold->gameObject());

  // ---- the uniform picker on "MainObj", the set-up's uniform screen ----
  game::Customization* picker = BuildBallGamePicker(ms.gameObject(), ui, uniforms, &menu);
  menu._1playerStartButton = picker->_1playerStartButton;
  // The cups ask the menu controller on "MainObj" for their screen's flags.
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

  // ---- award sprites ----
  GameObject* templates = Object("awardTemplates", ui);
  GameObject* coin = SpriteObject("coinPrefab1", templates->transform(), "coin");
  GameObject* xp = SpriteObject("xpPrefab1", templates->transform(), "xp");
  coin->SetActive(false);
  xp->SetActive(false);
  ms.coinPrefab1 = coin;
  ms.xpPrefab1 = xp;

  // ---- the cross-promotion panel ----
  GameObject* promo = Object("tolvaneAds", ui);
  auto* ads = promo->AddComponent<game::online::tolvane_ads>();
  GameObject* adsPanel = Hidden("AdsUnitInGamePanel", promo->transform());
  GameObject* adsImage = Object("AdsUnitInGame", adsPanel->transform());
  adsImage->AddComponent<engine::RawImage>();
  UiButton("linkOpeningOnStore", adsPanel->transform(), ads, "linkOpeningOnStore", {0, -200, 0});
  UiButton("reklamKapa", adsPanel->transform(), ads, "reklamKapa", {300, 200, 0});
  ads->AdsUnitInGamePanel = adsPanel;
  ads->AdsUnitInGame = adsImage;

  // ---- online: the client on "Online Root" (kept across loads), the checker, the screens ----
  GameObject* rootObj = Object("Online Root");
  auto* api = rootObj->AddComponent<ApiClass_>();
  GameObject* net = Object("NetworkChecker");
  net->AddComponent<engine::ReachabilityChecker>();
  net->AddComponent<game::online::NetStatusWriter>();
  UiButton("startFake", menuT, api, "startFake", {400, -80, 0});

  // The client's screens stand on the widget root with the others, so taps reach them; the client
  // kept across a load gives way to the next scene's own (whose screens are the live ones).
  GameObject* onlineRootPanel = Panel("OnlineRootPanel", ui, 1);
  Transform* orp = onlineRootPanel->transform();
  api->OnlineRootPanel = onlineRootPanel;
  GameObject* connecting = Hidden("ConnectingToserverPanel", orp);
  Panel("ConnectingToserver", connecting->transform(), 1);
  api->ConnectingToserverPanel = connecting;
  api->connectServerLabel = LabelObject("connectServerLabel", connecting->transform(), "");
  api->connecttedServerLabel = LabelObject("connecttedServerLabel", connecting->transform(), "", {0, -60, 0});
  GameObject* logging = Hidden("LoggingScreenPanel", orp);
  Panel("LoggingScreen", logging->transform(), 1);
  api->LoggingScreenPanel = logging;

  // The first registration.
  GameObject* reg = Hidden("RegisterScreenPanel", orp);
  GameObject* regPart = Panel("RegisterScreen", reg->transform(), 1);
  api->RegisterScreenPanel = reg;
  ms.firstRegisterScreenPanel = reg;
  api->nicknameField = LabelObject("nicknameField", regPart->transform(), "Enter a Nickname");
  api->validBar = SpriteObject("validBar", regPart->transform(), "bar", {0, -60, 0});
  api->validLabel = LabelObject("validLabel", regPart->transform(), "", {0, -60, 0});
  LabelObject("statusregLabel_", regPart->transform(), "", {0, -120, 0});
  GameObject* okRed = SpriteObject("okButtonRed", regPart->transform(), "okRed", {0, -200, 0});
  GameObject* okGreen = UiButton("tryRegisterUsername", regPart->transform(), api, "tryRegisterUsername", {0, -200, 0});
  okGreen->SetActive(false);
  api->okButtonRed = okRed;
  api->okButtonGreen = okGreen;
  UiButton("firstRegisterClose", regPart->transform(), &ms, "firstRegisterClose", {300, 250, 0});

  // The online menu: the player's card, the top list and the season.
  GameObject* onlineMenu = Hidden("MuliplayerMenuPanel", ui);
  GameObject* onlineMenuPart = Panel("MultiplayerPanel", onlineMenu->transform(), 0);
  Transform* om = onlineMenuPart->transform();
  ms.MuliplayerMenuPanel = onlineMenu;
  Controls(om, &ms, {"openRoomsButtonIn", "leaderBoardFullMenuIn", "openBigLeaderBoardButtonIn", "MuliplayerMenuOut"},
           {400, 200, 0});
  api->myNick = LabelObject("myNick", om, "", {-400, 250, 0});
  api->myWinCount = LabelObject("myWinCount", om, "", {-400, 200, 0});
  api->myLossCount = LabelObject("myLossCount", om, "", {-400, 150, 0});
  api->myinfoPoint = LabelObject("myinfoPoint", om, "", {-400, 100, 0});
  api->myinfoRanking = LabelObject("myinfoRanking", om, "", {-400, 50, 0});
  api->whichSeason = LabelObject("whichSeason", om, "", {-400, 0, 0});
  api->howManyDaysLeft = LabelObject("howManyDaysLeft", om, "", {-400, -50, 0});
  for (int k = 0; k < 7; ++k) {
    api->nick_.push_back(LabelObject("nick_" + std::to_string(k), om, "", {0, 250.0f - 50 * k, 0}));
    api->puan_.push_back(LabelObject("puan_" + std::to_string(k), om, "", {200, 250.0f - 50 * k, 0}));
  }
  LabelObject("ldslds", om, "", {0, -150, 0});

  // The rooms screen.
  GameObject* rooms = Hidden("joinRoomPanelObj", ui);
  GameObject* roomsPart = Panel("joinRoomPanel", rooms->transform(), 0);
  ms.joinRoomPanelObj = rooms;
  api->joinRoomPanel_ = rooms;
  for (int r = 1; r <= 3; ++r) {
    const std::string n = std::to_string(r);
    UiButton("mpRoom_" + n, roomsPart->transform(), api, "mpRoom_" + n, {-400.0f + 400 * (r - 1), 0, 0});
  }
  api->ONLINECOUNT_1 = LabelObject("ONLINECOUNT_1", roomsPart->transform(), "", {-400, -100, 0});
  api->ONLINECOUNT_2 = LabelObject("ONLINECOUNT_2", roomsPart->transform(), "", {0, -100, 0});
  api->ONLINECOUNT_3 = LabelObject("ONLINECOUNT_3", roomsPart->transform(), "", {400, -100, 0});
  UiButton("openRoomsButtonOut", roomsPart->transform(), &ms, "openRoomsButtonOut", {0, -250, 0});

  // The match-start screen: the search, the two sides and the opponents flashing by.
  GameObject* startMatch = Hidden("startingMultiplayerMatchObj", ui);
  GameObject* startPart = Panel("startingMultiplayerMatch", startMatch->transform(), 0);
  ms.startingMultiplayerMatchObj = startMatch;
  SpriteObject("startingMultiplayerMatchBackground_", startPart->transform(), "background");
  Twins("searchingPlayer_mp", startPart->transform(), {0, 250, 0});
  Twins("BlueNickSearchingPlayer_mp", startPart->transform(), {-300, 100, 0});
  Twins("BlueRank_mp", startPart->transform(), {-300, 50, 0});
  Twins("RedNickSearchingPlayer_mp", startPart->transform(), {300, 100, 0});
  Twins("RedRank_mp", startPart->transform(), {300, 50, 0});
  GameObject* searchDummies = Object("mpDummies", startPart->transform());
  for (const char* f : {"mpBluePlayer1Dummy", "mpBluePlayer2Dummy", "mpRedPlayer1Dummy", "mpRedPlayer2Dummy"})
    Figure(f, searchDummies->transform());
  api->dummiesForMP.push_back(searchDummies);

  // The full leaderboard, ten rows a page.
  GameObject* board = Hidden("leaderBoardFullPanel", ui);
  GameObject* boardPart = Panel("LeaderBoardFull", board->transform(), 0);
  ms.leaderBoardFullPanel = board;
  std::vector<Ref>* columns[] = {&api->Lobjs, &api->LNobjs, &api->LSobjs, &api->LWobjs, &api->LLobjs};
  const char* columnNames[] = {"L", "LN", "LS", "LW", "LL"};
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 10; ++k)
      columns[c]->push_back(LabelObject(std::string(columnNames[c]) + std::to_string(k), boardPart->transform(), "",
                                        {-400.0f + 200 * c, 250.0f - 50 * k, 0}));
  api->LPage = LabelObject("LPage", boardPart->transform(), "", {0, -280, 0});
  Controls(boardPart->transform(), api, {"LeaderBoardFullStartPrev", "LeaderBoardFullStartNext"}, {-300, -280, 0});
  UiButton("leaderBoardFullMenuOut", boardPart->transform(), &ms, "leaderBoardFullMenuOut", {300, -280, 0});

  // Connection panels.
  struct ErrorPanel {
    Ref game::MainScript::*field;
    const char* name;
    const char* part;
    const char* close;
  };
  const ErrorPanel errors[] = {
      {&game::MainScript::networkErrorPanelObj, "networkErrorPanelObj", "networkErrorPanel", "connectionErrorFirstOut"},
      {&game::MainScript::firstnetworkErrorPanelObj, "firstnetworkErrorPanelObj", "firstnetworkErrorPanel",
       "firstconnectionErrorFirstOut"},
      {&game::MainScript::ServerErrorOccurredObj, "ServerErrorOccurredObj", "ServerErrorOccurred",
       "serverErrorOccurredFirstOut"},
  };
  for (const ErrorPanel& e : errors) {
    GameObject* p = Hidden(e.name, ui);
    GameObject* part = Panel(e.part, p->transform(), 0);
    UiButton(e.close, part->transform(), &ms, e.close, {0, -150, 0});
    ms.*e.field = p;
  }
  GameObject* netProblem = Hidden("netProblemDetectedPanel", ui);
  GameObject* netPart = Panel("netProblemDetected", netProblem->transform(), 0);
  ms.netProblemDetectedPanel = netProblem;
  api->netProblemDetectedLabel = LabelObject("netProblemDetectedLabel", netPart->transform(), "", {0, 100, 0});
  api->netProblemDetectedCounter = LabelObject("netProblemDetectedCounter", netPart->transform(), "");
  api->netProblemResultLabel = LabelObject("netProblemResultLabel", netPart->transform(), "", {0, -60, 0});
  api->netProblemDetectedBackButton =
      UiButton("netProblemBackButton", netPart->transform(), &ms, "netProblemBackButton", {0, -150, 0});

  // The online end screen, its figures and the rematch request.
  GameObject* end = Hidden("MultiEndGamePanel", ui);
  ms.MultiEndGamePanel = end;
  Transform* endT = end->transform();
  SpriteObject("EndMultiplayerMatchBackground_", endT, "background");
  Twins("MpEndStatusText_", endT, {0, 250, 0});
  LabelObject("LeftLastStatusEndMatch", endT, "", {-100, 150, 0});
  LabelObject("RightLastStatusEndMatch", endT, "", {100, 150, 0});
  Twins("EndMultiLeftNickSearchingPlayer_mp", endT, {-300, 100, 0});
  Twins("EndMultiLeftRank_mp", endT, {-300, 50, 0});
  Twins("EndMultiRightNickSearchingPlayer_mp", endT, {300, 100, 0});
  Twins("EndMultiRightRank_mp", endT, {300, 50, 0});
  Controls(endT, &ms, {"MultiGoNextMatch", "MultiEnds_OutFunction", "RematchRequestMenuIn"}, {0, -100, 0});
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
  GameObject* rematch = Hidden("MultiRematchRequestPanel", ui);
  GameObject* rematchPart = Panel("RematchRequestPanel", rematch->transform(), 0);
  ms.MultiRematchRequestPanel = rematch;
  api->RematchRequestLabel = LabelObject("RematchRequestLabel", rematchPart->transform(), "", {0, 100, 0});
  api->RematchRequestCounter = LabelObject("RematchRequestCounter", rematchPart->transform(), "");
  api->RematchResultLabel = LabelObject("RematchResultLabel", rematchPart->transform(), "", {0, -60, 0});
  api->RematchRequestButton =
      UiButton("RematchRequestCanceledButton", rematchPart->transform(), api, "RematchRequestCanceledButton", {0, -150, 0});
  api->RematchRequestBackButton =
      UiButton("RematchRequestMenuOut", rematchPart->transform(), &ms, "RematchRequestMenuOut", {0, -240, 0});
}

}  // namespace scenes
