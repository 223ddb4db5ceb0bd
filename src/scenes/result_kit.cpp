#include "scenes/result_kit.h"

#include <string>

#include "core/player_slots.h"
#include "match/collider_display_text.h"
#include "match/gradient_background.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/hud.h"
#include "platform/tween_widget.h"
#include "platform/ui_rect.h"
#include "platform/ui_texture.h"
#include "platform/ui_widget.h"
#include "progression/ad_manager.h"
#include "scenes/builders.h"
#include "scenes/dressing_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Where the panel's pieces wait before they slide in.
constexpr Vector3 kHeadlineStart{0, 900, 0};
constexpr Vector3 kOutOfSight{0, 2000, 0};

GameObject* OffLabel(const std::string& name, Transform* parent, const std::string& text, Vector3 at) {
  GameObject* o = LabelObject(name, parent, text, at);
  o->GetComponent<engine::Label>()->setEnabled(false);  // switched on when used
  return o;
}

}  // namespace

GameObject* StretchToScreen(GameObject* o) {
  auto* rect = o->GetComponent<engine::UiRect>();
  if (!rect) rect = o->AddComponent<engine::UiRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return o;
}

void BuildResultPanel(MinigameKit& kit) {
  game::GameController* gc = kit.controller;
  Transform* panel = kit.resultPanel->transform();

  // The panel's backdrop: a gradient from deep blue at the bottom to light blue at the top, under
  // everything else of the panel, over the whole window whatever its shape (the panel and the
  // backdrop stretch to the screen); its win, fail and random pairs are there for the scene's events.
  StretchToScreen(kit.resultPanel);
  GameObject* backdrop = StretchToScreen(Object("resultGradientBackground", panel));
  auto* image = backdrop->AddComponent<engine::RawImage>();
  image->depth = -10;
  auto* gradient = backdrop->AddComponent<game::GradientBackground>();
  gradient->backgroundImage = image;
  // Nearly opaque: the match behind shows only faintly.
  gradient->startColor = {0.05f, 0.1f, 0.35f, 0.93f};
  gradient->endColor = {0.25f, 0.55f, 0.9f, 0.93f};
  gradient->winColor1 = {0.1f, 0.35f, 0.1f, 0.93f};
  gradient->winColor2 = {0.45f, 0.85f, 0.35f, 0.93f};
  gradient->failColor1 = {0.35f, 0.05f, 0.05f, 0.93f};
  gradient->failColor2 = {0.85f, 0.35f, 0.25f, 0.93f};
  gradient->startColors = {gradient->startColor, gradient->winColor1, gradient->failColor1};
  gradient->endColors = {gradient->endColor, gradient->winColor2, gradient->failColor2};

  // The plate under the headline, the buttons and the gold where they come to rest.
  Plate("EndGamePlate", panel, {900, 640})->transform()->setLocalPosition({0, 0, 0});

  // The five headlines, outlined so they read over any floor; the four colours carry the
  // winner's name and its shadow.
  for (int i = 0; i < 4; ++i) {
    std::string colour(game::ColourOfSlot(i));
    GameObject* h = Outlined(Sized(LabelObject(colour + "Wins", panel, colour + " Wins", kHeadlineStart,
                                               game::PlayerColour(i)), 80), 3.0f);
    Sized(LabelObject(colour + "WinsTextShad_", h->transform(), "", {2, -92, 0}, {0, 0, 0, 0.5f}), 44);
    Outlined(Sized(LabelObject(colour + "WinsText_", h->transform(), "", {0, -90, 0}), 44));
  }
  Outlined(Sized(LabelObject("DrawWins", panel, "Draw", kHeadlineStart), 80), 3.0f);

  // The buttons and the gold wait below the window, out of sight at any shape down to a square
  // one, until the result slides them in (a championship's interim table leaves them there).
  ButtonText(UiButton("menuButtonEndGame", panel, gc, "ReturnMenuFunction", {0, -1300, 0}), "button_menu");
  ButtonText(UiButton("rematchButtonEndGame", panel, gc, "RestartRound", {0, -1400, 0}), "button_rematch");

  // The gold of the match, with the 3x video button rocking beside it.
  GameObject* gold = SpriteObject("goldEndGame", panel, "goldPlate", {60, -1500, 0});
  gold->GetComponent<engine::Sprite>()->size = {200, 80};
  Sized(LabelObject("goldEndGame2", gold->transform(), "", {-60, 0, 0}), 44);
  Outlined(Sized(LabelObject("golTextEndGame", gold->transform(), "+25", {0, 0, 0}), 44));
  GameObject* threeTimes = ButtonText(
      ButtonFace(UiButton("_3xButton", gold->transform(), gc, "areYouSureWatchVideoOpen_3x", {190, 0, 0}), {140, 80}),
      "button_gold3x");
  auto* rock = threeTimes->AddComponent<engine::TweenRotation>();
  rock->from = {0, 0, -8};
  rock->to = {0, 0, 8};
  rock->duration = 0.6f;
  rock->style = engine::WidgetTween::Style::PingPong;
  if (auto* ads = kit.host->GetComponent<game::AdManager_RewardedVideo>()) ads->_3xButton = threeTimes;

  // The championship table, out of sight until a championship match ends.
  GameObject* table = Object("championShipEndGame", panel, kOutOfSight);
  Transform* t = table->transform();
  LabelObject("champonshipText", t, "Championship", {0, 300, 0});
  for (int n = 1; n <= 4; ++n) {
    std::string k = std::to_string(n);
    // Four columns inside the panel's plate.
    float x = -315.0f + 210.0f * static_cast<float>(n - 1);
    LabelObject("cs_Player" + k + "_Name", t, "", {x, 180, 0}, game::PlayerColour(n - 1));
    LabelObject("cs_Player" + k + "_Score", t, "0", {x, 120, 0});
    GameObject* character = Object("Player_" + k, t, {x, -60, 0});
    GameObject* guy = CharacterRig(character->transform());
    guy->AddComponent<engine::Animator>();
  }
  OffLabel("nextGameStartingText", t, "Next game starting...", {0, -220, 0});
  OffLabel("lastChampWinner", t, "", {0, 240, 0});
}

void BuildMatchOffers(MinigameKit& kit, const MatchOfferPanels& panels) {
  game::GameController* gc = kit.controller;
  Transform* ui = kit.ui->transform();
  auto* ads = kit.host->GetComponent<game::AdManager_RewardedVideo>();
  // Each question: a popup with its title and message, the way on at the left, the way back at the right.
  auto question = [](GameObject* panel, const char* title, const char* message) {
    if (!panel) return static_cast<Transform*>(nullptr);
    PopupFrame(panel, {1000, 560}, title);
    Wrapped(KeyedLabel(panel->name() + "Message", panel->transform(), message, {0, 60, 0}), {820, 130}, 40);
    return panel->transform();
  };
  auto button = [](Transform* panel, const char* name, engine::Component* target, const char* method, bool left,
                   const char* key, engine::MethodArg arg = {}) {
    return ButtonText(ButtonFace(UiButton(name, panel, target, method, {left ? -180.0f : 180.0f, -160, 0}, std::move(arg)),
                                 {left ? 300.0f : 240.0f, 90}),
                      key);
  };
  if (Transform* offer = question(panels.rematchOffer, "rematchVideo_title", "rematchVideo_message")) {
    button(offer, "rematchVideoWatchButton", gc, "areYouSureWatchVideoOpen_Rematch", true, "button_watchVideo");
    button(offer, "rematchVideoCloseButton", gc, "rematchVideoPanelClose", false, "button_close");
  }
  // No to the rematch video leaves the match for the menu.
  if (Transform* confirm = question(panels.rematchConfirm, "video_title", "video_rematch")) {
    button(confirm, "rematchVideoYesButton", ads, "ShowRewardedAdRematch", true, "button_watchVideo",
           std::string("rewardedVideo"));
    button(confirm, "rematchVideoNoButton", gc, "areYouSureWatchVideoClose_Rematch", false, "button_menu");
  }
  // Yes starts the video and closes the question, as the menu's prompts do.
  if (Transform* threeTimes = question(panels.threeTimesConfirm, "video_title", "video_threeTimes")) {
    button(threeTimes, "watchVideo3xYesButton", ads, "ShowRewardedAd", true, "button_watchVideo", std::string("rewardedVideo"))
        ->GetComponent<engine::Button>()
        ->bind(gc, "areYouSureWatchVideoClose_3x");
    button(threeTimes, "watchVideo3xNoButton", gc, "areYouSureWatchVideoClose_3x", false, "button_close");
  }
  if (Transform* exit = question(panels.tournamentExit, "tournamentExit_title", "tournamentExit_message")) {
    button(exit, "tournamentExitYesButton", gc, "z_areyouSureReturnMenuinTournamentYes", true, "button_leave");
    button(exit, "tournamentExitNoButton", gc, "z_areyouSureReturnMenuinTournamentClose", false, "button_stay");
  }

  // The scorer banner enters from the right and leaves to the left first.
  GameObject* banner = LabelObject("scoredInfoLabel", ui, "", {1500, 70, 0});
  LabelObject("scoredInfoLabelScoredText", banner->transform(), "scored!", {0, -50, 0});
  gc->scoredInfoLabel = banner;

}

void BuildHudNames(MinigameKit& kit) {
  // "HUDText" holds the floating names: the result hides it with the winner's name, and as a
  // panel of its own, built before the pause and result panels, it draws the names under them.
  GameObject* names = Panel("HUDText", kit.ui->transform(), 1.0f);
  GameObject* hud = Object("HUD Root", names->transform());
  hud->AddComponent<engine::HudRoot>();
  // Players side by side: their names one above the other, with room for a name that prints
  // larger than its measure (a name in Chinese stands taller than its size), and all of them
  // below the match's top row (the score plates' lower edge stands at 360).
  auto* apart = hud->AddComponent<engine::KeepTextsApart>();
  apart->gap = 8;
  apart->spread = 0.4f;
  apart->ceiling = 355;
  GameObject* text = Object("HudTextTemplate", hud->transform());
  auto* floating = text->AddComponent<engine::FloatingText>();
  floating->alphaCurve = engine::AnimationCurve::Linear(0, 1, 0.5f, 0);
  floating->offsetCurve = engine::AnimationCurve::Linear(0, 0, 0.5f, 40);
  floating->scaleCurve = engine::AnimationCurve::EaseInOut(0, 0.5f, 0.2f, 1);
  // A dark outline, so a name in its player's colour reads on that player's own vehicle.
  floating->effect = engine::LabelEffect::Outline;
  floating->effectColor = {0.05f, 0.05f, 0.1f, 1.0f};
  text->SetActive(false);
  kit.hudTextTemplate = text;
}

void AddHudHolder(const MinigameKit& kit, GameObject* player) {
  if (!player) return;
  GameObject* holder = Object("HudText", player->transform(), {0, 3, 0});
  auto* h = holder->AddComponent<game::ColliderDisplayText>();
  h->textTemplate = kit.hudTextTemplate;
  h->target = holder->transform();
}

}  // namespace scenes
