// The client's data, its request routine, the reply-routine table and the per-frame step.
#include "ballgame/online/api_class.h"

#include <unordered_map>

#include "core/panels.h"
#include "platform/collider.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/ui_controls.h"
#include "platform/ui_text.h"
#include "platform/ui_widget.h"

namespace game::online {

ENGINE_REGISTER_COMPONENT(ApiClass_);

namespace {

using ReplyFn = engine::Routine (ApiClass_::*)(engine::Json);

// Maps the `my_func` name given to `send` to the member routine that handles the parsed reply.
// `IsReplyRoutine` and `startReply` both look here, so a reply routine missing from the table is
// never started by a request. The keys are views of string literals, which live as long as the
// program; a key built from a temporary string would dangle.
const std::unordered_map<std::string_view, ReplyFn>& ReplyRoutines() {
  static const std::unordered_map<std::string_view, ReplyFn> table = {
      {"firstRegistrationForRegister", &ApiClass_::firstRegistrationForRegister},
      {"firstRegistrationForLogin", &ApiClass_::firstRegistrationForLogin},
      {"userNickNameRegistration", &ApiClass_::userNickNameRegistration},
      {"changeNickNameUser", &ApiClass_::changeNickNameUser},
      {"mailRegister", &ApiClass_::mailRegister},
      {"testdatapost", &ApiClass_::testdatapost},
      {"getMyInfo", &ApiClass_::getMyInfo},
      {"getMyInfo_2", &ApiClass_::getMyInfo_2},
      {"getSeasonInfo", &ApiClass_::getSeasonInfo},
      {"givePenaltyForLeavers", &ApiClass_::givePenaltyForLeavers},
      {"leaderBoard", &ApiClass_::leaderBoard},
      {"leaderBoard_2", &ApiClass_::leaderBoard_2},
      {"FullleaderBoard", &ApiClass_::FullleaderBoard},
      {"getHourlyOnlineCountNum_1", &ApiClass_::getHourlyOnlineCountNum_1},
      {"getHourlyOnlineCountNum_2", &ApiClass_::getHourlyOnlineCountNum_2},
      {"getHourlyOnlineCountNum_3", &ApiClass_::getHourlyOnlineCountNum_3},
      {"lead_2", &ApiClass_::lead_2},
      {"getOpponentUsers", &ApiClass_::getOpponentUsers},
      {"startGameApi", &ApiClass_::startGameApi},
      {"endGameApi", &ApiClass_::endGameApi},
  };
  return table;
}

// The client that came with the newest scene; an older copy kept across a load goes.
engine::Ref<ApiClass_> gLive;

// Counts UTF-16 code units, not bytes or code points: a code point above 0xFFFF takes a surrogate
// pair and counts as 2. Three Latin letters and one emoji give 3 + 2 = 5. The nickname limit in
// `Update` is measured in these units.
std::size_t Utf16Length(std::string_view text) {
  std::size_t n = 0;
  for (char32_t cp : engine::Utf8Decode(text)) n += cp > 0xFFFF ? 2 : 1;
  return n;
}

}  // namespace

// Accepts a null object and an object without a label: both are logged and nothing is written, so
// callers can pass the result of a lookup straight in.
void SetLabel(engine::GameObject* object, std::string_view text) {
  if (!object) {
    engine::log().error("online: a label object is missing (text not shown)");
    return;
  }
  if (auto* label = object->GetComponent<engine::Label>()) label->setText(text);
  else engine::log().error("online: \"" + object->name() + "\" has no label");
}

// Writes the same text to the object `name` and to its twin, whose name has an "S" added, such as
// "BlueRank_mp" and "BlueRank_mpS". Each half is looked up by itself, so a missing one is logged
// and the other is still written.
void SetTwinLabels(std::string_view name, std::string_view text) {
  for (const std::string& n : {std::string(name), std::string(name) + "S"}) {
    engine::GameObject* o = engine::Find(n);
    if (!o) {
      engine::log().error("online: no object \"" + n + "\"");
      continue;
    }
    SetLabel(o, text);
  }
}

// Only the exact text "NetVerified" counts; any other stored value reads as not verified.
bool NetVerified() { return engine::prefs().getStringView("netStatus_") == "NetVerified"; }

// The three lists have their full size from construction, filled with empty strings, because later
// writes go by index and do not grow them. `Awake` checks the sizes again.
ApiClass_::ApiClass_()
    : opponentName(kOpponentSlots), opponentId(kOpponentSlots), opponentScores(kOpponentSlots) {}

// Ties each field and method to a name in text. The strings are separate from the C++ identifiers,
// so renaming a member in the code alone leaves the old name here.
void ApiClass_::Describe(engine::Describer<ApiClass_>& d) {
  d.field("oppCount", &ApiClass_::oppCount)
      .field("phone_id", &ApiClass_::phone_id)
      .field("hash", &ApiClass_::hash)
      .field("selectedOpponentHomeArrayId", &ApiClass_::selectedOpponentHomeArrayId)
      .field("opponentName", &ApiClass_::opponentName)
      .field("opponentId", &ApiClass_::opponentId)
      .field("opponentScores", &ApiClass_::opponentScores)
      .field("okButtonRed", &ApiClass_::okButtonRed)
      .field("okButtonGreen", &ApiClass_::okButtonGreen)
      .field("connectServerLabel", &ApiClass_::connectServerLabel)
      .field("connecttedServerLabel", &ApiClass_::connecttedServerLabel)
      .field("nicknameField", &ApiClass_::nicknameField)
      .field("validBar", &ApiClass_::validBar)
      .field("validLabel", &ApiClass_::validLabel)
      .field("whichSeason", &ApiClass_::whichSeason)
      .field("howManyDaysLeft", &ApiClass_::howManyDaysLeft)
      .field("myNick", &ApiClass_::myNick)
      .field("myWinCount", &ApiClass_::myWinCount)
      .field("myLossCount", &ApiClass_::myLossCount)
      .field("myinfoPoint", &ApiClass_::myinfoPoint)
      .field("myinfoRanking", &ApiClass_::myinfoRanking)
      .field("LPage", &ApiClass_::LPage)
      .field("Lobjs", &ApiClass_::Lobjs)
      .field("LNobjs", &ApiClass_::LNobjs)
      .field("LSobjs", &ApiClass_::LSobjs)
      .field("LWobjs", &ApiClass_::LWobjs)
      .field("LLobjs", &ApiClass_::LLobjs)
      .field("OnlineRootPanel", &ApiClass_::OnlineRootPanel)
      .field("ConnectingToserverPanel", &ApiClass_::ConnectingToserverPanel)
      .field("RegisterScreenPanel", &ApiClass_::RegisterScreenPanel)
      .field("LoggingScreenPanel", &ApiClass_::LoggingScreenPanel)
      .field("joinRoomPanel_", &ApiClass_::joinRoomPanel_)
      .field("endDummyBlue1", &ApiClass_::endDummyBlue1)
      .field("endDummyBlue2", &ApiClass_::endDummyBlue2)
      .field("endDummyRed1", &ApiClass_::endDummyRed1)
      .field("endDummyRed2", &ApiClass_::endDummyRed2)
      .field("ONLINECOUNT_1", &ApiClass_::ONLINECOUNT_1)
      .field("ONLINECOUNT_2", &ApiClass_::ONLINECOUNT_2)
      .field("ONLINECOUNT_3", &ApiClass_::ONLINECOUNT_3)
      .field("ONLINECOUNT_1int", &ApiClass_::ONLINECOUNT_1int)
      .field("ONLINECOUNT_2int", &ApiClass_::ONLINECOUNT_2int)
      .field("ONLINECOUNT_3int", &ApiClass_::ONLINECOUNT_3int)
      .field("lastPage", &ApiClass_::lastPage)
      .field("myCurrentlyRank", &ApiClass_::myCurrentlyRank)
      .field("myCurrentlyScore", &ApiClass_::myCurrentlyScore)
      .field("currentPage", &ApiClass_::currentPage)
      .field("turnMenuTime", &ApiClass_::turnMenuTime)
      .field("comeBackInGameTime", &ApiClass_::comeBackInGameTime)
      .field("time1", &ApiClass_::time1)
      .field("time2", &ApiClass_::time2)
      .field("isPaused", &ApiClass_::isPaused)
      .field("netProblemDetectedLabel", &ApiClass_::netProblemDetectedLabel)
      .field("netProblemDetectedCounter", &ApiClass_::netProblemDetectedCounter)
      .field("netProblemResultLabel", &ApiClass_::netProblemResultLabel)
      .field("netProblemDetectedBackButton", &ApiClass_::netProblemDetectedBackButton)
      .field("spamFlag", &ApiClass_::spamFlag)
      .field("permissionFlag", &ApiClass_::permissionFlag)
      .field("isOnline", &ApiClass_::isOnline)
      .field("doesRegisterRequired", &ApiClass_::doesRegisterRequired)
      .field("nick_", &ApiClass_::nick_)
      .field("puan_", &ApiClass_::puan_)
      .field("RematchRequestLabel", &ApiClass_::RematchRequestLabel)
      .field("RematchRequestCounter", &ApiClass_::RematchRequestCounter)
      .field("RematchResultLabel", &ApiClass_::RematchResultLabel)
      .field("RematchRequestBackButton", &ApiClass_::RematchRequestBackButton)
      .field("RematchRequestButton", &ApiClass_::RematchRequestButton)
      .field("dummiesForMP", &ApiClass_::dummiesForMP);
  // Routines started by name, such as "netProblemDetectedNumMine" in `Update` or the `self` name
  // in `dots`, depend on these strings matching. The server reply routines are not listed, since
  // `startReply` reaches them through its own table.
  d.method("spamFlagChange", &ApiClass_::spamFlagChange)
      .method("panelDeaktif", &ApiClass_::panelDeaktif)
      .method("resetAllData", &ApiClass_::resetAllData)
      .method("startFake", &ApiClass_::startFake)
      .method("connectLabelChanger", &ApiClass_::connectLabelChanger)
      .method("connectedLabelChanger", &ApiClass_::connectedLabelChanger)
      .method("connectServerCheck", &ApiClass_::connectServerCheck)
      .method("regButtonEnabled", &ApiClass_::regButtonEnabled)
      .method("regButtonDisabled", &ApiClass_::regButtonDisabled)
      .method("tryRegisterUsername", &ApiClass_::tryRegisterUsername)
      .method("validUserNameTest", &ApiClass_::validUserNameTest)
      .method("checkingnum", &ApiClass_::checkingnum)
      .method("successRegisterEnd", &ApiClass_::successRegisterEnd)
      .method("loginScreenChange", &ApiClass_::loginScreenChange)
      .method("loginScreenChangeDone", &ApiClass_::loginScreenChangeDone)
      .method("updateLastInfoStatus", &ApiClass_::updateLastInfoStatus)
      .method("LeaderBoardFullStart", &ApiClass_::LeaderBoardFullStart)
      .method("LeaderBoardFullStartNext", &ApiClass_::LeaderBoardFullStartNext)
      .method("LeaderBoardFullStartPrev", &ApiClass_::LeaderBoardFullStartPrev)
      .method("getHourlyOnlineCount", &ApiClass_::getHourlyOnlineCount)
      .method("startnetworkControl", &ApiClass_::startnetworkControl)
      .method("stopnetworkControl", &ApiClass_::stopnetworkControl)
      .method("networkControl", &ApiClass_::networkControl)
      .method("netProblemDetectedNumMine", &ApiClass_::netProblemDetectedNumMine)
      .method("netProblemDetectedNumOpp", &ApiClass_::netProblemDetectedNumOpp)
      .method("mpRoom_1", &ApiClass_::mpRoom_1)
      .method("mpRoom_2", &ApiClass_::mpRoom_2)
      .method("mpRoom_3", &ApiClass_::mpRoom_3)
      .method("multiMatchStarting", &ApiClass_::multiMatchStarting)
      .method("searchingPlayerText", &ApiClass_::searchingPlayerText)
      .method("sideDestiny", &ApiClass_::sideDestiny)
      .method("startOnlineGameFunction", &ApiClass_::startOnlineGameFunction)
      .method("startBotGameFunction", &ApiClass_::startBotGameFunction)
      .method("playerFoundText", &ApiClass_::playerFoundText)
      .method("matchStartingText", &ApiClass_::matchStartingText)
      .method("endGameFunction", &ApiClass_::endGameFunction)
      .method("MultiRematchRequestIncoming", &ApiClass_::MultiRematchRequestIncoming)
      .method("MultiRematchRequestIncomingNum", &ApiClass_::MultiRematchRequestIncomingNum)
      .method("RematchRequestCanceledButton", &ApiClass_::RematchRequestCanceledButton);
}

void ApiClass_::Awake() {
  // Survives scene loads; a reloaded scene brings its own client, whose references are the live
  // ones, so the copy kept from before goes.
  engine::DontDestroyOnLoad(gameObject());
  // The previous client has to be read before `gLive` is overwritten below, or it could no longer
  // be found and removed. The test leaves out this same object and a copy that is already being
  // destroyed.
  ApiClass_* old = gLive.get();
  if (old && old != this && !old->destroying()) {
    engine::log().info("online: a newer \"Online Root\" came with the scene; the old one goes");
    engine::Destroy(old->gameObject());
  }
  gLive = this;
  // Every write to the opponent lists is by index, up to entry 49.
  for (auto* list : {&opponentName, &opponentId, &opponentScores})
    if (list->size() < static_cast<std::size_t>(kOpponentSlots)) {
      engine::log().error("ApiClass_: an opponent list holds " + std::to_string(list->size()) + " entries; it is made " +
                          std::to_string(kOpponentSlots));
      // Growing keeps the entries already there and adds empty ones at the end. A list longer than
      // `kOpponentSlots` is left as it is.
      list->resize(kOpponentSlots);
    }
}

void ApiClass_::Start() {}

void ApiClass_::Update() {
  // The registration screen's OK button shows whether the typed nickname would be accepted.
  if (nicknameField.get()) {
    const std::string text = nicknameText();
    // The placeholder needs its own test: "Enter a Nickname" is exactly 16 units long, so the
    // length limit alone would accept it. A name of 16 units passes and one of 17 does not; 15
    // letters and an emoji make 17.
    const bool ok = !text.empty() && text != "Enter a Nickname" && Utf16Length(text) <= 16;
    if (ok) regButtonEnabled();
    else regButtonDisabled();
  }
  // With developer keys on, each press of K starts the network problem routine by its registered
  // name, with the current time scale as its argument.
  if (engine::app().developerKeys() && engine::input().getKeyDown(engine::Key::K))
    StartCoroutine("netProblemDetectedNumMine", engine::time().timeScale());
}

// While the input field is selected its own value is the newest text; otherwise the label's text
// is used, which may be the placeholder that `Update` refuses. With no object or no label the
// result is empty, and `Update` then shows the red button.
std::string ApiClass_::nicknameText() const {
  engine::GameObject* o = nicknameField.get();
  if (!o) return {};
  if (auto* typed = o->GetComponent<engine::InputField>(); typed && typed->isSelected()) return typed->value();
  auto* label = o->GetComponent<engine::Label>();
  return label ? label->text() : std::string();
}

// Runs on every frame in which the nickname is acceptable, so it must stay harmless when repeated.
// The two buttons are swapped as a pair, and each reference is tested separately because either
// may be unset.
void ApiClass_::regButtonEnabled() {
  if (auto* r = okButtonRed.get()) r->SetActive(false);
  if (auto* g = okButtonGreen.get()) g->SetActive(true);
}

// The reverse of `regButtonEnabled`: green goes off before red comes on, so the two are not left
// active together.
void ApiClass_::regButtonDisabled() {
  if (auto* g = okButtonGreen.get()) g->SetActive(false);
  if (auto* r = okButtonRed.get()) r->SetActive(true);
}

std::string ApiClass_::prefString(std::string_view key) const { return engine::prefs().getString(key); }

// An empty result means that there is no game server, and `send` takes it as a reason to skip the
// request. The hash put into the URL is the "currentHash" preference that `makeDeviceIdentity`
// stores.
std::string ApiClass_::apiUrl(std::string_view op, const Params& params) const {
  std::optional<std::string> base = GameServerBase();
  if (!base) return {};
  return BuildApiUrl(*base, op, params, prefString("currentHash"));
}

// Starts the first attempt and returns at once; the answer arrives later through `startReply`.
// `my_func` serves both as the label in the log and as the key of the reply routine, so it must be
// a name in `ReplyRoutines`.
void ApiClass_::send(const std::string& url, const std::string& my_func) {
  if (url.empty()) {
    engine::log().info("online: no game server, " + my_func + " not asked for");
    return;
  }
  auto& scheduler = engine::Engine::current().scheduler();
  scheduler.start(*this, getRequest(url, 0, false, my_func, 0), "getRequest");
}

bool ApiClass_::IsReplyRoutine(std::string_view name) { return ReplyRoutines().count(name) != 0; }

// Hands the parsed reply over to the routine and starts it on this component under its own name.
// An unknown name is logged and gives false, and the reply is dropped.
bool ApiClass_::startReply(const std::string& name, engine::Json reply) {
  auto it = ReplyRoutines().find(name);
  if (it == ReplyRoutines().end()) {
    engine::log().error("online: no reply routine \"" + name + "\"");
    return false;
  }
  engine::Engine::current().scheduler().start(*this, (this->*(it->second))(std::move(reply)), name);
  return true;
}

// One attempt at a request; `sayac` counts the attempts before it, so 0, 1 and 2 make three in
// all. A retry is a fresh routine with the count raised by one, not a loop in here. The strings
// are taken by value because the routine lives on across frames after the caller's own strings may
// be gone.
engine::Routine ApiClass_::getRequest(std::string url, float timer, bool failed, std::string my_func, int sayac) {
  std::shared_ptr<engine::HttpRequest> request = engine::http().get(url);
  enum class Failure { None, Timeout, Error, Empty } failure = Failure::None;
  for (;;) {
    if (!request->isDone()) {
      // `timer` adds up frame times while the request is pending, and the attempt is dropped once
      // the sum exceeds 30. Three attempts that all time out therefore take a little over 90
      // seconds of counted time before `giveUp`.
      if (timer > 30.0f) {
        failed = true;
        failure = Failure::Timeout;
        break;
      }
      timer += engine::time().deltaTime();
      co_await engine::NextFrame();
      continue;
    }
    // Reached only when the request has finished. A caller that passes `failed` as true has even a
    // finished request treated as a timeout. The error is tested before the body, so a failed
    // request with no body is logged as an error, not as an empty page.
    if (failed) failure = Failure::Timeout;
    else if (!request->error().empty()) failure = Failure::Error;
    else if (request->body().empty()) failure = Failure::Empty;
    break;
  }
  if (failure == Failure::None) {
    engine::log().info("Sayfa yüklendi. - " + my_func);
    std::string why;
    // A body that arrived may still not be valid JSON, so this branch has a retry path of its own,
    // apart from the transport failures further down.
    std::optional<engine::Json> reply = engine::ParseJson(request->body(), &why);
    if (reply) {
      // The reply is already parsed into its own value, so the request can be released before the
      // reply routine starts.
      request->release();
      startReply(my_func, std::move(*reply));
      co_await engine::WaitForEndOfFrame();
      co_return;
    }
    // Broken JSON on attempts 0 and 1 starts the next attempt; on attempt 2 it is only logged
    // here, and `giveUp` follows below.
    if (sayac < 2) {
      engine::log().info("JSON Bozuk - " + my_func);
      auto& scheduler = engine::Engine::current().scheduler();
      scheduler.start(*this, getRequest(url, 0, false, my_func, sayac + 1), "getRequest");
    } else {
      engine::log().info("Sayfa yüklendi. Hata Yok ama Boş sayfa. 3 times - " + my_func);
    }
    request->release();
    // Called for every unreadable reply, including those that are being retried: three broken
    // replies in a row mean three calls here but a single `giveUp`. The transport failures below
    // do not make this call.
    port().mainScript("serverErrorOccurredFirstIn");
    if (sayac >= 2) giveUp(my_func);
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  // The third transport failure is the last: it is logged, the request is released and `giveUp` is
  // told which operation failed. Returning here keeps the retry at the end from running. `default`
  // stands for the empty page, as `None` was handled above.
  if (sayac >= 2) {
    switch (failure) {
      case Failure::Timeout: engine::log().info("Timeout 3 times - " + my_func); break;
      case Failure::Error: engine::log().info("Yüklendi ama hata var 3 times - " + my_func); break;
      default: engine::log().info("Sayfa yüklendi. Hata Yok ama Boş sayfa. 3 times - " + my_func); break;
    }
    request->release();
    giveUp(my_func);
    co_return;
  }
  switch (failure) {
    case Failure::Timeout: engine::log().info("Timeout. - " + my_func); break;
    case Failure::Error:
      engine::log().info("Yüklendi ama hata var  - " + my_func + " = " + request->error());
      break;
    default: engine::log().info("Sayfa yüklendi. Hata Yok ama Boş sayfa. - " + my_func); break;
  }
  auto& scheduler = engine::Engine::current().scheduler();
  // The retry starts without a pause, with the timer back at 0 and `failed` cleared, so each
  // attempt gets its full waiting time. The URL is reused unchanged, so a hash stored in the
  // meantime is not picked up.
  scheduler.start(*this, getRequest(url, 0, false, my_func, sayac + 1), "getRequest");
  request->release();
}

// The id and its hash are stored together because the hash is computed from that id. Changing
// "phone_id" alone would leave `apiUrl` sending a hash that belongs to the former id.
void ApiClass_::makeDeviceIdentity() {
  const std::string id = MakeDeviceId(random());
  engine::prefs().setString("phone_id", id);
  engine::prefs().setString("currentHash", RequestHash(id));
}

// Empties the strings but keeps the lists at their size, since entries are written by index.
// Calling `clear()` on the lists themselves would make those writes go out of range.
void ApiClass_::clearOpponentLists() {
  for (auto* list : {&opponentName, &opponentId, &opponentScores})
    for (std::string& entry : *list) entry.clear();
}

// Puts the opponent search screen back to its starting look: blank names and ranks, figures in a
// default uniform and a usable rematch button. Missing objects are passed over, so one absent
// label does not stop the rest of the reset.
void ApiClass_::resetAllData() {
  port().setFlag("escCanClickable", false);
  for (const char* name : {"RedNickSearchingPlayer_mp", "RedNickSearchingPlayer_mpS", "RedRank_mp", "RedRank_mpS",
                           "BlueNickSearchingPlayer_mp", "BlueNickSearchingPlayer_mpS", "BlueRank_mp", "BlueRank_mpS"}) {
    if (engine::GameObject* o = engine::Find(name)) SetLabel(o, "");
    else engine::log().error(std::string("online: no object \"") + name + "\"");
  }
  // All four figures, the red ones included, get uniform 1 of the blue set here.
  for (const char* name : {"mpBluePlayer2Dummy", "mpBluePlayer1Dummy", "mpRedPlayer2Dummy", "mpRedPlayer1Dummy"})
    dressNamed(name, false, 1);
  if (engine::GameObject* b = RematchRequestButton.get()) {
    // Both the collider and the tint are restored, each only if the button has that component.
    // Full white leaves the sprite's own colours unchanged.
    if (auto* box = b->GetComponent<engine::BoxCollider>()) box->setEnabled(true);
    if (auto* w = b->GetComponent<engine::Sprite>()) w->color = engine::Color(1, 1, 1, 1);
  }
}

// Whatever goes wrong, the figure keeps the uniform it has. A missing figure, an unknown uniform
// number and a figure without a skinned mesh are logged.
void ApiClass_::dress(engine::GameObject* figure, bool redSet, int n) {
  if (!figure) {
    engine::log().error("online: a figure to dress is missing");
    return;
  }
  // Returns without a log entry, unlike the other early exits: having no uniforms at all is an
  // accepted state here, not an error.
  if (!port().hasUniforms()) return;
  const std::string texture = port().uniformTexture(redSet, n);
  if (texture.empty()) {
    engine::log().error("online: no uniform " + std::to_string(n) + " in the " + (redSet ? "red" : "blue") +
                        " set; \"" + figure->name() + "\" keeps its uniform");
    return;
  }
  if (!WearUniform(*figure, texture))
    engine::log().error("online: \"" + figure->name() + "\" has no skinned \"Base_mesh\"");
}

// Changes the texture on the renderer of the "Base_mesh" child, not on the figure itself. False
// means that the child or its skinned renderer was not found and nothing was changed; reporting
// that is left to the caller.
bool WearUniform(engine::GameObject& figure, const std::string& texture) {
  engine::Transform* mesh = figure.transform()->Find("Base_mesh");
  auto* skin = mesh ? mesh->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!skin) return false;
  skin->mainTexture = texture;
  return true;
}

// Finds the figure by its object name first. The early return keeps `dress` from logging a second,
// less exact message without the name.
void ApiClass_::dressNamed(std::string_view objectName, bool redSet, int n) {
  engine::GameObject* o = engine::Find(objectName);
  if (!o) {
    engine::log().error("online: no object \"" + std::string(objectName) + "\"");
    return;
  }
  dress(o, redSet, n);
}

// Raises the flag 0.75 seconds after the start. Overlapping runs do not extend the wait: if one
// starts at 0 and another at 0.5, the flag is already true at 0.75.
engine::Routine ApiClass_::spamFlagChange() {
  co_await engine::WaitForSeconds(0.75);
  spamFlag = true;
}

// The raw pointer is turned into a `Ref` before the wait, because the panel may be destroyed
// during the 0.3 seconds. After the wait only the `Ref` may be used; it is tested before the panel
// is hidden.
engine::Routine ApiClass_::panelDeaktif(engine::GameObject* g) {
  engine::Ref<engine::GameObject> panel(g);
  co_await engine::WaitForSeconds(0.3);
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

// Shows four texts in turn on one label, 0.65 seconds each, so a full cycle takes 2.6 seconds. A
// non-empty `objectName` takes precedence over `label`, even when no such object is found. If the
// label disappears midway, the steps go on without writing.
engine::Routine ApiClass_::dots(Obj label, std::string objectName, std::array<const char*, 4> texts, std::string self) {
  engine::GameObject* target = label.get();
  if (!objectName.empty()) target = engine::Find(objectName);
  engine::Ref<engine::GameObject> ref(target);
  for (const char* text : texts) {
    if (engine::GameObject* t = ref.get()) SetLabel(t, text);
    co_await engine::WaitForSeconds(0.65);
  }
  // The animation repeats by starting the routine named `self` again, so that name must be one
  // registered in `Describe`. Nothing in this routine ends the cycle; it has to be stopped from
  // outside.
  StartCoroutine(self);
}

}  // namespace game::online
