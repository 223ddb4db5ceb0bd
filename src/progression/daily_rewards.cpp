/*
 * Works out from the stored time of the last claim which day of a gold calendar is due, pays it on
 * request, and draws the result as tiles with a countdown. clockReady loads the stored state;
 * OnInitialize opens the screen and starts TickTime, which from then on checks the time left once
 * a frame. A claim goes from claimClicked to ClaimPrize, back to OnClaimPrize for the reward
 * panel, then on to payment and storage. The preferences store is the lasting state: UpdateUI has
 * CheckRewards reread it before drawing, so the tiles follow the store. The screen finds its
 * calendar in Awake, and OnEnable needs it there to connect the two callbacks.
 */
#include "progression/daily_rewards.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "core/menu_link.h"
#include "platform/scene_manager.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "progression/screen_util.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewards);
ENGINE_REGISTER_COMPONENT(DailyRewardUI);
ENGINE_REGISTER_COMPONENT(DailyRewardsInterface);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// The screen's texts in one language: title, claim, congrats, close, ready, return ("{0}" the
// time left), and the gain text's two halves around the amount.
struct DailyTexts {
  std::string_view language, title, claim, congrats, close, ready, back, gainPrefix, gainSuffix;
};
// Rows are filled by position, so a new text must keep the order of the struct's fields. A `back`
// text needs its "{0}", or the countdown line shows no time.
constexpr std::array<DailyTexts, 12> kTexts = {{
    {"Dutch", "DAGELIJKSE BELONINGEN", "BEWEREN", "GEFELICITEERD", "DICHTBIJ", "U KUNT UW BELONING CLAIMEN!",
     "Kom terug {0} VOOR UW VOLGENDE BELONING!", "JIJ HEBT ", " COINS!"},
    {"German", "TÄGLICHE BELOHNUNGEN", "ANSPRUCH", "HERZLICHE GLÜCKWÜNSCHE", "SCHLIESSEN",
     "SIE KÖNNEN IHRE BELOHNUNG ANFORDERN!", "KOMM ZURÜCK IN {0} FÜR IHRE NÄCHSTE BELOHNUNG!", "DU HAST ",
     " MÜNZEN!"},
    {"Turkish", "GUNLUK ODULLER", "ODULU AL", "TEBRIKLER", "KAPAT", "HEDIYE ODULUNU SIMDI ALABILIRSIN!",
     "SIRADAKI ODULUN ICIN {0} SURE SONRA GERI GEL", "KAZANDIN ", " ALTIN!"},
    {"French", "RÉCOMPENSES QUOTIDIENNES", "PRÉTENDRE", "TOUTES NOS FÉLICITATIONS", "PROCHE",
     "VOUS POUVEZ RÉCLAMER VOTRE RÉCOMPENSE!", "REVENEZ DANS {0} POUR VOTRE PROCHAINE RÉCOMPENSE!", "VOUS AVEZ ",
     " PIÈCES DE MONNAIE!"},
    {"English", "DAILY REWARDS", "CLAIM", "CONGRATULATIONS", "CLOSE", "YOU CAN CLAIM YOUR REWARD!",
     "回到{0}获得下一个奖励!", "YOU GOT ", " COINS!"},
    {"Spanish", "RECOMPENSAS DIARIAS", "RECLAMACIÓN", "FELICIDADES", "CERCA", "¡PUEDES RECLAMAR TU PREMIO!",
     "Vuelve a entrar {0} ¡PARA TU PRÓXIMA RECOMPENSA!", "TU TIENES ", " MONEDAS!"},
    {"Portuguese", "RECOMPENSAS DIÁRIAS", "AFIRMAÇÃO", "PARABÉNS", "FECHAR", "VOCÊ PODE RECLAMAR SUA RECOMPENSA!",
     "VOLTE EM {0} PARA SUA PRÓXIMA RECOMPENSA!", "VOCÊ TEM ", " MOEDAS!"},
    {"Russian", "Ежедневные награды", "ЗАПРОС", "ПОЗДРАВЛЯЕМ", "БЛИЗКО", "ВЫ МОЖЕТЕ ПОЛУЧИТЬ ВАШУ НАГРАДУ!",
     "ВЕРНУТЬСЯ В {0} ЗА СЛЕДУЮЩУЮ НАГРАДУ!", "ТЫ ПОЛУЧИЛ ", " МОНЕТЫ!"},
    {"Italian", "PREMI GIORNALIERI", "RICHIESTA", "CONGRATULAZIONI", "CHIUDERE", "PUOI RICHIEDERE IL TUO PREMIO!",
     "TORNA IN {0} PER IL TUO PROSSIMO PREMIO!", "TU HAI ", " MONETE!"},
    {"Chinese", "每日奖励", "要求", "恭喜", "关", "報酬を請求できます！", "回来吧 {0} 为您的下一个奖励！", "你得到了 ",
     " 硬币!"},
    {"Korean", "매일 보상", "청구", "축하합니다", "닫기", "보상을 청구 할 수 있습니다!", "돌아온다 {0} 다음 보상을 위해!",
     "맞아요 ", " 동전!"},
    {"Arabic", "المكافآت اليومية", "يطالب", "تهانينا", "أغلق", "يمكنك المطالبة مكافأة الخاص بك!",
     "تأتي مرة أخرى في {0} لمكافأتك القادمة!", "أنت حصلت ", " عملات معدنية!"},
}};




// Replaces the first "{0}" only: "TORNA IN {0} PER" with "5h" gives "TORNA IN 5h PER". A pattern
// without the mark comes back unchanged.
std::string Replace0(std::string_view pattern, const std::string& value) {
  std::string s(pattern);
  if (const std::size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, value);
  return s;
}

// Looked up at each use and never stored, since the object found belongs to the scene loaded now.
// Gives nullptr when "Scene" or its economy is absent, so callers must check.
MenuEconomy* EconomyOnScene() {
  engine::GameObject* scene = engine::Find("Scene");
  return scene ? scene->GetComponent<MenuEconomy>() : nullptr;
}

// The menu is the scene with index 0; any other active scene counts as a match.
bool InMenu() { return engine::scenes().activeSceneIndex() == 0; }

// The menu's controller on "Scene" now; nullptr away from the menu (a match has none to tell).
MenuLink* MenuNow() {
  // Tested before the lookup, so that being in a match is a quiet nullptr and only a menu lacking
  // its "Scene" is logged.
  if (!InMenu()) return nullptr;
  engine::GameObject* scene = engine::Find("Scene");
  if (!scene) {
    engine::log().error("daily rewards screen: the menu has no \"Scene\" for its flags");
    return nullptr;
  }
  return &MenuLinkOf(*scene, "DailyRewardsInterface");
}

}  // namespace

// Joins the two halves of the row around the number: in German, 50 gives "DU HAST 50 MÜNZEN!". The
// spaces next to the number are part of the table's texts.
std::optional<std::string> RewardGainText(int amount) {
  const DailyTexts* t = RowOfSystemLanguage(kTexts);
  if (!t) return std::nullopt;
  return std::string(t->gainPrefix) + std::to_string(amount) + std::string(t->gainSuffix);
}

// ---- the calendar ----

void DailyRewards::Start() { StartCoroutine(StartCalendar()); }

engine::Routine DailyRewards::StartCalendar() { return StartClock(); }

// The debug offset must be loaded first, because CheckRewards adds it to the current time.
void DailyRewards::clockReady() {
  LoadDebugTime();
  CheckRewards();
}

// Derives `availableReward` (0 for nothing due, otherwise the day to claim) and `lastReward` from
// the store. It writes nothing back, so it can run as often as needed; UpdateUI, ClaimPrize and
// pauseHandler all rely on that.
void DailyRewards::CheckRewards() {
  const std::string stored = Prefs().getString(key("LastRewardTime"));
  lastReward = Prefs().getInt(key("LastReward"));
  // No stored time means no claim so far, or one wiped by Reset: day 1 is due at once.
  if (stored.empty()) {
    availableReward = 1;
    return;
  }
  const std::optional<engine::DateTime> last = engine::ParseRoundTrip(stored);
  if (!last) {
    engine::log().error("daily rewards: the stored claim time \"" + stored + "\" is no date; counted as never claimed");
    availableReward = 1;
    return;
  }
  lastRewardTime = *last;
  // Whole hours of the debug offset only, as stored with a claim.
  const std::int64_t debugHours = debugTime / engine::kTicksPerHour * engine::kTicksPerHour;
  // Whole days between the last claim and now, rounded down: 20 hours give 0 (nothing due yet), 30
  // hours give 1 (the next day is due), 50 hours give 2 (an absence too long to continue).
  const std::int64_t span = engine::Difference(now.plusTicks(debugHours), lastRewardTime);
  const std::int64_t days = (span < 0 ? -span : span) / engine::kTicksPerDay;
  if (days == 0) {
    availableReward = 0;
  } else if (days == 1) {
    // After the last day the calendar starts over. With 7 rewards and day 7 claimed, 30 hours
    // later day 1 is due, and `lastReward` 0 keeps UpdateUI from marking the other tiles as
    // claimed. The store still holds 7 until the next claim, so each later check reaches the same
    // result.
    if (lastReward == static_cast<int>(rewards.size())) {
      availableReward = 1;
      lastReward = 0;
    } else {
      // With day 3 claimed last, day 4 is due.
      availableReward = lastReward + 1;
    }
  } else if (resetPrize) {
    availableReward = 1;
    lastReward = 0;
  }
}

// Pays and records the day worked out by the last CheckRewards. The closing CheckRewards reads the
// new claim time back, finds less than a day gone and sets `availableReward` to 0, which is what
// stops a second claim.
void DailyRewards::ClaimPrize() {
  const Reward* r = GetReward(availableReward);
  // Day 0 also has no reward, so it is tested first to log a repeated claim apart from a day
  // outside the list.
  if (availableReward == 0) {
    engine::log().error("Error! The player is trying to claim the same reward twice.");
  } else if (!r) {
    engine::log().error("daily rewards: no reward for day " + std::to_string(availableReward) + " (" +
                        std::to_string(rewards.size()) + " days); nothing is claimed");
  } else {
    // The screen hears of the day while `availableReward` still holds it; the final CheckRewards
    // changes that value.
    if (onClaimPrize) onClaimPrize(availableReward);
    engine::log().info("ID " + std::to_string(instanceId) + " Reward [Reward] Claimed!");
    if (MenuEconomy* economy = EconomyOnScene())
      economy->goldVerExternal(r->reward);
    else
      engine::log().error("daily rewards: no menu economy on \"Scene\" to pay " + std::to_string(r->reward) + " gold");
    Prefs().setInt("lastClaimedDailyRewardAmount", r->reward);
    Prefs().setInt("dailyRewardClaimedCount", Prefs().getInt("dailyRewardClaimedCount") + 1);
    Prefs().setInt(key("LastReward"), availableReward);
    // The claim is stamped with the same whole-hour offset that CheckRewards adds to the present.
    // With 24 debug hours both sides move by 24, so the span right after the claim is 0 and not a
    // day.
    const std::int64_t hours = debugTime / engine::kTicksPerHour;
    Prefs().setString(key("LastRewardTime"), engine::FormatRoundTrip(now.plusTicks(hours * engine::kTicksPerHour)));
    Prefs().setInt(key("DebugTime"), static_cast<int>(hours));
  }
  CheckRewards();
}

// Days count from 1 and the list from 0: day 3 is `rewards[2]`. Day 0, a negative day or one past
// the end gives nullptr. The pointer goes into the vector, so it must not be kept across a change
// of `rewards`.
const Reward* DailyRewards::GetReward(int day) const {
  if (day < 1 || static_cast<std::size_t>(day) > rewards.size()) return nullptr;
  return &rewards[static_cast<std::size_t>(day - 1)];
}

// Ticks left until 24 hours after the last claim; zero or less means the wait is over. Claimed 20
// hours ago without an offset: -20 + 24 = 4 hours left. With 3 debug hours added since, 1 hour is
// left.
std::int64_t DailyRewards::GetTimeDifference() const {
  return engine::Difference(lastRewardTime, now) - debugTime + engine::kTicksPerDay;
}

// Clears the stored keys only. The fields in memory keep their values, which is why resetClicked
// sets them itself.
void DailyRewards::Reset() {
  Prefs().deleteKey(key("LastReward"));
  Prefs().deleteKey(key("LastRewardTime"));
  Prefs().deleteKey(key("DebugTime"));
}

// Stored in whole hours and held in ticks. Only ClaimPrize stores the offset, so hours advanced
// without a claim afterwards are dropped by the next load.
void DailyRewards::LoadDebugTime() {
  debugTime = static_cast<std::int64_t>(Prefs().getInt(key("DebugTime"))) * engine::kTicksPerHour;
}

// Runs on pausing and on resuming alike; the day due may have changed while the game was away, so
// it is worked out again after the base class has handled the change.
void DailyRewards::pauseHandler(bool paused) {
  DailyRewardsCore::pauseHandler(paused);
  CheckRewards();
}

void DailyRewards::Describe(engine::Describer<DailyRewards>& d) {
  DescribeCore(d);
  d.field("availableReward", &DailyRewards::availableReward)
      .field("lastReward", &DailyRewards::lastReward)
      .field("keepOpen", &DailyRewards::keepOpen)
      .field("resetPrize", &DailyRewards::resetPrize)
      .method("CheckRewards", &DailyRewards::CheckRewards)
      .method("ClaimPrize", &DailyRewards::ClaimPrize)
      .method("Reset", &DailyRewards::Reset)
      .method("LoadDebugTime", &DailyRewards::LoadDebugTime);
}

// ---- a tile ----

void DailyRewardUI::Awake() {
  // Takes the background's colour as the unclaimed one before Refresh can paint over it. Without
  // an image, `colorUnclaimed` keeps the value it had.
  if (engine::Image* bg = imageRewardBackground.get()) colorUnclaimed = bg->color;
}

// Needs `day` and `reward` set beforehand. An amount below 1 shows the unit's text in place of a
// number; 50 with `showRewardName` and the unit "gold" reads "50 gold".
void DailyRewardUI::Initialize() {
  SetScreenText(textDay, "第 " + std::to_string(day) + " 天");
  std::string amount = reward.reward < 1 ? reward.unit : std::to_string(reward.reward);
  if (showRewardName) amount += " " + reward.unit;
  SetScreenText(textReward, amount);
  if (engine::Image* img = imageReward.get()) img->spriteName = reward.sprite;
}

// A claimed tile and the one due now share `colorClaim`; only days still to come get the other
// colour.
void DailyRewardUI::Refresh() {
  if (engine::Image* bg = imageRewardBackground.get())
    bg->color = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
}

void DailyRewardUI::Describe(engine::Describer<DailyRewardUI>& d) {
  d.field("showRewardName", &DailyRewardUI::showRewardName)
      .field("textDay", &DailyRewardUI::textDay)
      .field("textReward", &DailyRewardUI::textReward)
      .field("imageRewardBackground", &DailyRewardUI::imageRewardBackground)
      .field("imageReward", &DailyRewardUI::imageReward)
      .field("colorClaim", &DailyRewardUI::colorClaim)
      .field("colorUnclaimed", &DailyRewardUI::colorUnclaimed)
      .field("day", &DailyRewardUI::day);
}

// ---- the screen ----

void DailyRewardsInterface::Awake() {
  ShowScreenObject(canvas, false);
  dailyRewards = GetComponent<DailyRewards>();
}

// The callbacks hold a Ref and not `this`, so a call after the screen is gone finds nothing and
// does nothing.
void DailyRewardsInterface::OnEnable() {
  DailyRewards* calendar = dailyRewards.get();
  if (!calendar) return;
  const engine::Ref<DailyRewardsInterface> self = this;
  calendar->onClaimPrize = [self](int day) {
    if (DailyRewardsInterface* s = self.get()) s->OnClaimPrize(day);
  };
  calendar->onInitialize = [self](bool error, const std::string& message) {
    if (DailyRewardsInterface* s = self.get()) s->OnInitialize(error, message);
  };
}

void DailyRewardsInterface::OnDisable() {
  if (DailyRewards* calendar = dailyRewards.get()) {
    calendar->onClaimPrize = nullptr;
    calendar->onInitialize = nullptr;
  }
}

// A system language without a row leaves the labels as they are. The line under `textTimeDue` is
// only a first value: CheckTimeDifference replaces it with the countdown while nothing is due.
void DailyRewardsInterface::writeLanguageTexts() {
  const DailyTexts* t = RowOfSystemLanguage(kTexts);
  if (!t) return;
  SetScreenText(dailyRewText, t->title);
  SetScreenText(claimButtonText, t->claim);
  SetScreenText(congratsText, t->congrats);
  SetScreenText(closeText, t->close);
  SetScreenText(closeText2, t->close);
  SetScreenText(textTimeDue, t->ready);
  if (t->language == "Dutch") SetScreenText(reklamIzle_2x_DailyRew, "");
}

// Builds one tile per reward and draws them once. Without a prefab there are no tiles, so UpdateUI
// finds none due and the claim button stays hidden.
void DailyRewardsInterface::Start() {
  writeLanguageTexts();
  DailyRewards* calendar = dailyRewards.get();
  if (!calendar) {
    engine::log().error("daily rewards screen: no calendar on its object");
    return;
  }
  engine::GameObject* prefab = dailyRewardPrefab.get();
  for (std::size_t day = 1; prefab && day <= calendar->rewards.size(); ++day) {
    engine::GameObject* copy = engine::Instantiate(*prefab);
    if (!copy) continue;
    copy->SetActive(true);
    // Parented without keeping the world position, then set to scale 1, so the group's layout and
    // scale decide how the tile appears.
    if (engine::GameObject* group = dailyRewardsGroup.get()) copy->transform()->SetParent(group->transform(), false);
    copy->transform()->setLocalScale({1, 1, 1});
    auto* tile = copy->GetComponent<DailyRewardUI>();
    if (!tile) continue;
    // The tile's day and reward must be in place before Initialize, which writes them into its
    // labels.
    tile->day = static_cast<int>(day);
    tile->reward = calendar->rewards[day - 1];
    tile->Initialize();
    dailyRewardsUI.push_back(tile);
  }
  ShowScreenObject(panelDebug, isDebug);
  ShowScreenObject(buttonClose, false);
  UpdateUI();
  // Kept across loads, the screen hears of each one.
  const engine::Ref<DailyRewardsInterface> self = this;
  engine::scenes().onLoaded([self](const std::string&) {
    if (DailyRewardsInterface* s = self.get()) s->sceneLoaded();
  });
}

void DailyRewardsInterface::Update() {
  // A menu reached again has started with its flags down.
  if (tellMenu_) {
    tellMenu_ = false;
    tellMenu();
  }
  // The menu's trigger keys, the first found at "1" only.
  static constexpr std::array<std::string_view, 3> kTriggers = {
      "dailyRewCloseTrigger", "dailyRewInPanelCloseTrigger", "dailyRewInPanel_DailyCloseTrigger"};
  // One trigger is handled per frame, in the order of the list; if two are at "1", the second
  // waits for the next frame. The key is put back to "0" before its action so that it fires once.
  for (std::size_t i = 0; i < kTriggers.size(); ++i) {
    if (Prefs().getString(kTriggers[i]) != "1") continue;
    Prefs().setString(kTriggers[i], "0");
    if (i == 0) {
      closeClicked();
    } else if (i == 1) {
      closeRewardClicked();
    } else {
      showScreen(false);
      setMenuFlags(false, false);
    }
    break;
  }
}

// Remembers the flags even when no menu is there to receive them, so that sceneLoaded and Update
// can hand them to the next menu.
void DailyRewardsInterface::setMenuFlags(bool open, bool specific) {
  menuOpen_ = open;
  menuSpecific_ = specific;
  tellMenu();
}

void DailyRewardsInterface::tellMenu() {
  if (MenuLink* m = MenuNow()) {
    SetMenuFlag(*m, "dailyRewardOpenFlag", menuOpen_);
    SetMenuFlag(*m, "inSpecificMenuUI", menuSpecific_);
  }
}

// Shows or hides the canvas together with its blocker. The menu's flags are separate, so callers
// set them alongside.
void DailyRewardsInterface::showScreen(bool shown) {
  ShowScreenObject(canvas, shown);
  ShowScreenObject(uiRootBlocker, shown);
}

void DailyRewardsInterface::sceneLoaded() {
  if (InMenu()) {
    // Serves once: the wish to open is used up by the first menu that loads.
    if (openAtMenu_) {
      openAtMenu_ = false;
      showScreen(true);
      menuOpen_ = menuSpecific_ = true;
    }
    // The flags are not sent from here but left to the next Update. With both down there is
    // nothing to tell.
    tellMenu_ = menuOpen_ || menuSpecific_;
    return;
  }
  // Never over a match: closed as its close buttons close it (no menu to tell now).
  showScreen(false);
  setMenuFlags(false, false);
}

// The tiles are brought up to date before the canvas appears, so no outdated state is shown.
void DailyRewardsInterface::openDaily() {
  setMenuFlags(true, true);
  UpdateUI();
  showScreen(true);
}

// Recomputes the day due and gives each tile its state. With day 2 claimed last and day 3 due,
// tiles 1 and 2 are claimed, 3 is available and 4 onwards are unavailable. The claim and close
// buttons exclude each other, so while a reward is due the claim button stands in place of the
// close button.
void DailyRewardsInterface::UpdateUI() {
  DailyRewards* calendar = dailyRewards.get();
  if (!calendar) return;
  calendar->CheckRewards();
  bool available = false;
  for (const engine::Ref<DailyRewardUI>& r : dailyRewardsUI) {
    DailyRewardUI* tile = r.get();
    if (!tile) continue;
    // `availableReward` 0 matches no tile, since tiles count from 1; `available` then stays false.
    if (tile->day == calendar->availableReward) {
      tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
      available = true;
    } else if (tile->day > calendar->lastReward) {
      tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
    } else {
      tile->state = DailyRewardUI::DailyRewardState::CLAIMED;
    }
    tile->Refresh();
  }
  ShowScreenObject(buttonClaim, available);
  ShowScreenObject(buttonClose, !available);
  if (available) {
    SnapToReward();
    if (const DailyTexts* t = RowOfSystemLanguage(kTexts)) SetScreenText(textTimeDue, t->ready);
  }
  readyToClaim = available;
}

// Scrolls to the tile after the last claimed one: `lastReward` 2 is index 2, the tile of day 3.
// When the last day is claimed the index is held at the final tile. The position is the tile's
// place among the content's children divided by their number, so third of 7 gives 2/7, about 0.29.
void DailyRewardsInterface::SnapToReward() {
  DailyRewards* calendar = dailyRewards.get();
  engine::ScrollView* scroll = scrollRect.get();
  if (!calendar || !scroll || dailyRewardsUI.empty()) return;
  const std::size_t index =
      std::min(static_cast<std::size_t>(std::max(calendar->lastReward, 0)), dailyRewardsUI.size() - 1);
  DailyRewardUI* tile = dailyRewardsUI[index].get();
  engine::UiRect* content = scroll->content.get();
  if (!tile || !content) return;
  const auto& children = content->transform()->children();
  if (children.empty()) return;
  const auto at = std::find(children.begin(), children.end(), tile->transform());
  const float sibling = at == children.end() ? 0.0f : static_cast<float>(at - children.begin());
  scroll->setVerticalNormalizedPosition(sibling / static_cast<float>(children.size()));
}

// Runs each frame but does nothing while a reward waits, which spares the redraw. At zero it has
// UpdateUI work out the day due, and UpdateUI then sets `readyToClaim` to what it really found.
void DailyRewardsInterface::CheckTimeDifference() {
  DailyRewards* calendar = dailyRewards.get();
  if (readyToClaim || !calendar) return;
  const std::int64_t left = calendar->GetTimeDifference();
  if (left <= 0) {
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
    return;
  }
  if (const DailyTexts* t = RowOfSystemLanguage(kTexts)) SetScreenText(textTimeDue, Replace0(t->back, GetFormattedTime(left)));
}

// Called from inside ClaimPrize, before the claim is stored. It only fills the reward panel; the
// tiles are redrawn by claimClicked afterwards.
void DailyRewardsInterface::OnClaimPrize(int day) {
  ShowScreenObject(panelReward, true);
  DailyRewards* calendar = dailyRewards.get();
  const Reward* r = calendar ? calendar->GetReward(day) : nullptr;
  if (!r) return;
  if (engine::Image* img = imageReward.get()) img->spriteName = r->sprite;
  if (const std::optional<std::string> gain = RewardGainText(r->reward)) SetScreenText(textReward, *gain);
}

// The per-frame countdown is started here and not in Start, so it never runs on a clock that
// failed to start.
void DailyRewardsInterface::OnInitialize(bool error, const std::string& message) {
  if (error) {
    engine::log().info("daily rewards: the clock did not start (" + message + "); the screen stays hidden");
    return;
  }
  DailyRewards* calendar = dailyRewards.get();
  if (!calendar) return;
  // `keepOpen` shows the calendar even with nothing due, and the countdown then tells the wait.
  const bool show = calendar->keepOpen || calendar->availableReward > 0;
  UpdateUI();
  if (InMenu()) {
    showScreen(show);
    setMenuFlags(show, show);
  } else {
    openAtMenu_ = show;  // the clock answered after the menu was left: the next menu shows it
  }
  SnapToReward();
  CheckTimeDifference();
  StartCoroutine("TickTime");
}

// Advances the calendar's clock before comparing, so the line shows this frame's time. The loop
// has no end of its own; it looks the calendar up again each frame and passes over a missing one.
engine::Routine DailyRewardsInterface::TickTime() {
  for (;;) {
    if (DailyRewards* calendar = dailyRewards.get()) calendar->TickTime();
    CheckTimeDifference();
    co_await engine::NextFrame();
  }
}

// By the time ClaimPrize returns the store holds the new claim, so UpdateUI draws the day as
// claimed and brings the close button back.
void DailyRewardsInterface::claimClicked() {
  if (DailyRewards* calendar = dailyRewards.get()) calendar->ClaimPrize();
  readyToClaim = false;
  UpdateUI();
}

// With `keepOpen` the calendar stays up behind the closed reward panel, so its open flag stays set
// while `inSpecificMenuUI` is lowered. The cup step comes last, once the screen and flags are
// settled.
void DailyRewardsInterface::closeRewardClicked() {
  ShowScreenObject(panelReward, false);
  const bool keep = dailyRewards.get() && dailyRewards->keepOpen;
  showScreen(keep);
  setMenuFlags(keep, false);
  if (MenuEconomy* economy = EconomyOnScene()) economy->newCupOpenPlayInstant();
}

void DailyRewardsInterface::closeClicked() {
  showScreen(false);
  setMenuFlags(false, false);
}

void DailyRewardsInterface::videoClicked() {
  if (MenuEconomy* economy = EconomyOnScene())
    economy->areYouSureWatchVideoOpen_daily();
  else
    engine::log().error("daily rewards screen: no menu economy on \"Scene\" for the daily-bonus prompt");
}

// Moves only the debug offset, in memory. UpdateUI then counts the day as passed: 5 hours after a
// claim, one press makes 29 hours, and the next day is due.
void DailyRewardsInterface::advanceDayClicked() {
  if (DailyRewards* calendar = dailyRewards.get()) calendar->debugTime += engine::kTicksPerDay;
  UpdateUI();
}

void DailyRewardsInterface::advanceHourClicked() {
  if (DailyRewards* calendar = dailyRewards.get()) calendar->debugTime += engine::kTicksPerHour;
  UpdateUI();
}

// Does not redraw by itself. With the claim time at its minimum and `readyToClaim` down, the
// running TickTime finds the wait over on its next pass, and its UpdateUI offers day 1 again.
void DailyRewardsInterface::resetClicked() {
  if (DailyRewards* calendar = dailyRewards.get()) {
    calendar->Reset();
    calendar->debugTime = 0;
    calendar->lastRewardTime = engine::DateTime::MinValue();
  }
  readyToClaim = false;
}

void DailyRewardsInterface::Describe(engine::Describer<DailyRewardsInterface>& d) {
  using I = DailyRewardsInterface;
  d.field("uiRootBlocker", &I::uiRootBlocker)
      .field("canvas", &I::canvas)
      .field("dailyRewardPrefab", &I::dailyRewardPrefab)
      .field("isDebug", &I::isDebug)
      .field("panelDebug", &I::panelDebug)
      .field("panelReward", &I::panelReward)
      .field("textReward", &I::textReward)
      .field("buttonCloseReward", &I::buttonCloseReward)
      .field("buttonClaim", &I::buttonClaim)
      .field("buttonClose", &I::buttonClose)
      .field("buttonCloseWindow", &I::buttonCloseWindow)
      .field("textTimeDue", &I::textTimeDue)
      .field("dailyRewardsGroup", &I::dailyRewardsGroup)
      .field("scrollRect", &I::scrollRect)
      .field("readyToClaim", &I::readyToClaim)
      .field("dailyRewText", &I::dailyRewText)
      .field("claimButtonText", &I::claimButtonText)
      .field("congratsText", &I::congratsText)
      .field("closeText", &I::closeText)
      .field("closeText2", &I::closeText2)
      .field("reklamIzle_2x_DailyRew", &I::reklamIzle_2x_DailyRew)
      .field("dailyRewards", &I::dailyRewards)
      .method("openDaily", &I::openDaily)
      .method("UpdateUI", &I::UpdateUI)
      .method("TickTime", &I::TickTime)
      .method("claimClicked", &I::claimClicked)
      .method("videoClicked", &I::videoClicked)
      .method("closeRewardClicked", &I::closeRewardClicked)
      .method("closeClicked", &I::closeClicked)
      .method("advanceDayClicked", &I::advanceDayClicked)
      .method("advanceHourClicked", &I::advanceHourClicked)
      .method("resetClicked", &I::resetClicked)
      .method("buttonCloseSim", &I::buttonCloseSim)
      .method("buttonInPanelCloseSim", &I::buttonInPanelCloseSim);
}

}  // namespace game
