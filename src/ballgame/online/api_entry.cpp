// Entry of the online mode, registration of a nickname and login.
#include "ballgame/online/api_class.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"

namespace game::online {

// Takes the player from opening the online mode to the multiplayer menu, by way of a nickname
// registration or a short login screen. `startFake` sends the first openGame request, and an
// accepted reply starts a chain of timed routines that replaces the connecting screen with one of
// the other two. Routines are started and stopped by name, so the strings must match in both
// places. Ids and the hash go into the preferences before a request URL is built from them,
// because `apiUrl` appends the stored hash. The escape flag is lowered on entry and raised again
// when the menu opens.
void Fade(engine::GameObject* object, float alpha, float seconds) {
  if (!object) {
    engine::log().error("online: an object to fade is missing");
    return;
  }
  engine::TweenAlpha::Begin(object, seconds, alpha);
}

void FadeNamed(std::string_view name, float alpha, float seconds) {
  engine::GameObject* o = engine::Find(name);
  if (!o) {
    engine::log().error("online: no object \"" + std::string(name) + "\" to fade");
    return;
  }
  engine::TweenAlpha::Begin(o, seconds, alpha);
}

void Activate(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
  else engine::log().error("online: an object to switch is missing");
}

namespace {

// The colour moves over 0.1 s while the text changes at once.
void StatusLine(std::string_view text, engine::Color colour) {
  engine::GameObject* o = engine::Find("statusregLabel_");
  if (!o) {
    engine::log().error("online: no object \"statusregLabel_\"");
    return;
  }
  engine::TweenColor::Begin(o, 0.1f, colour);
  SetLabel(o, text);
}

}  // namespace

// Without a verified connection nothing but the error screen happens: no panel opens and the
// escape flag keeps its value.
void ApiClass_::startFake() {
  if (!NetVerified()) {
    port().mainScript("firstconnectionErrorFirstIn");
    return;
  }
  port().setFlag("escCanClickable", false);
  Activate(OnlineRootPanel.get());
  Activate(ConnectingToserverPanel.get());
  FadeNamed("ConnectingToserver", 1, 0.1f);
  StartCoroutine("connectLabelChanger");
  auto& p = engine::prefs();
  if (p.getInt("firstTimeOpen") == 0) {
    doesRegisterRequired = true;
    // Has to come before `apiUrl`, which reads the stored hash, and before "phone_id" is read for
    // the parameter.
    makeDeviceIdentity();
    send(apiUrl("openGame", {{"phone_id", p.getString("phone_id")}}), "firstRegistrationForRegister");
    // Later entries take the other branch even if the player left before registering;
    // `connectServerCheck` catches that case through the empty "myUserID".
    p.setInt("firstTimeOpen", 1);
  } else {
    doesRegisterRequired = false;
    // A registered player is known to the server by the joined id that `userNickNameRegistration`
    // stored, anyone else by the bare device id.
    const std::string id = p.getInt("alreadyRegisteredAsUser") == 1 ? p.getString("myRUserID") : p.getString("phone_id");
    send(apiUrl("openGame", {{"phone_id", id}}), "firstRegistrationForRegister");
  }
}

void ApiClass_::sendBoardPage1(const char* routine, bool logUrl) {
  const std::string url = apiUrl("getBoard", {{"user_id", prefString("myUserID")}, {"page", "1"}});
  if (logUrl) engine::log().info(RedactUrl(url));
  send(url, routine);
}

void ApiClass_::sendMyInfo(const char* routine) {
  const std::string url = apiUrl("getMyInfo", {{"user_id", prefString("myUserID")}, {"phone_id", prefString("phone_id")}});
  send(url, routine);
}

// Both openGame replies: on "status" 1 a registered player's card is asked for; the entry's
// reply also starts the connected transition.
engine::Routine ApiClass_::openGameReply(engine::Json reply, const char* routine, bool entry) {
  ReplyReader r(routine);
  // An empty result means the status could not be read, so neither branch runs; false means the
  // server refused.
  if (auto ok = r.statusOk(reply)) {
    if (*ok) {
      engine::log().info("Server oyun açma isteği onaylandi.");
      if (entry) StartCoroutine("connectedLabelChanger");
      if (engine::prefs().getInt("alreadyRegisteredAsUser") == 1) {
        sendBoardPage1("leaderBoard", true);
        sendMyInfo("getMyInfo");
      } else {
        engine::log().info("Üyelik açılması gerekli.");
      }
    } else {
      engine::log().info("giris yaparken sorun oldu.");
      port().mainScript("serverErrorOccurredFirstIn");
    }
  }
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::firstRegistrationForRegister(engine::Json reply) {
  return openGameReply(std::move(reply), "firstRegistrationForRegister", true);
}

engine::Routine ApiClass_::firstRegistrationForLogin(engine::Json reply) {
  return openGameReply(std::move(reply), "firstRegistrationForLogin", false);
}

engine::Routine ApiClass_::connectLabelChanger() {
  return dots(connectServerLabel, "",
              {"CONNECTING TO SERVER.  ", "CONNECTING TO SERVER.. ", "CONNECTING TO SERVER...", "CONNECTING TO SERVER   "},
              "connectLabelChanger");
}

engine::Routine ApiClass_::checkingnum() {
  return dots(validLabel, "", {"CHECKING.  ", "CHECKING.. ", "CHECKING...", "CHECKING   "}, "checkingnum");
}

// Passes no label reference, only the object name "ldslds", whereas the other two dot animations
// pass a reference and no name. The last argument is the routine's own name, under which it is
// repeated and stopped.
engine::Routine ApiClass_::loginScreenChange() {
  return dots({}, "ldslds", {"LOGGING IN.  ", "LOGGING IN.. ", "LOGGING IN...", "LOGGING IN   "}, "loginScreenChange");
}

// The delays add up from the accepted reply: 1.5 + 0.1 + 1.2 + 0.05, then 0.2 in
// `connectServerCheck`, so the next screen begins to appear after about 3.05 s. Changing one delay
// moves everything behind it.
engine::Routine ApiClass_::connectedLabelChanger() {
  co_await engine::WaitForSeconds(1.5);
  StopCoroutine("connectLabelChanger");
  Fade(connectServerLabel.get(), 0, 0.15f);
  // Shorter than the 0.15 s fade, so the two labels overlap for 0.05 s.
  co_await engine::WaitForSeconds(0.1);
  Fade(connecttedServerLabel.get(), 1, 0.15f);
  co_await engine::WaitForSeconds(1.2);
  Activate(ConnectingToserverPanel.get());
  FadeNamed("ConnectingToserver", 0, 0.3f);
  co_await engine::WaitForSeconds(0.05);
  StartCoroutine("connectServerCheck");
}

engine::Routine ApiClass_::connectServerCheck() {
  co_await engine::WaitForSeconds(0.2);
  // The first test covers a first launch, the second a returning device whose registration never
  // gave it an account id.
  if (doesRegisterRequired || engine::prefs().getString("myUserID").empty()) {
    Activate(ConnectingToserverPanel.get());
    Activate(port().object("firstRegisterScreenPanel"));
    port().setFlag("firstRegistertoMultiplayer", true);
    FadeNamed("RegisterScreen", 1, 0.3f);
    SetLabel(validLabel.get(), "CHECKING.");
    StatusLine("PLease Enter a Username For Register.", engine::Color(1, 1, 1, 1));
    // A nickname typed at an earlier visit is cleared too: the field shows the prompt again.
    if (auto* typed = nicknameField.get() ? nicknameField->GetComponent<engine::InputField>() : nullptr)
      typed->setValue("", engine::Notify::Never);
    // Written after the field is cleared, so the prompt is the last text the label receives.
    SetLabel(nicknameField.get(), "Enter a Nickname");
  } else {
    Activate(LoggingScreenPanel.get());
    FadeNamed("LoggingScreen", 1, 0.15f);
    StartCoroutine("loginScreenChange");
    StartCoroutine("loginScreenChangeDone");
  }
}

// Both flags must be up. `userNickNameRegistration` raises `permissionFlag` again after a refused
// or unreadable reply; after a success it stays down.
void ApiClass_::tryRegisterUsername() {
  if (!spamFlag || !permissionFlag) return;
  spamFlag = false;
  permissionFlag = false;
  StartCoroutine("spamFlagChange");
  StartCoroutine("validUserNameTest");
}

engine::Routine ApiClass_::validUserNameTest() {
  Fade(validBar.get(), 1, 0.15f);
  // Stopping first keeps a second attempt from running two dot animations on one label.
  StopCoroutine("checkingnum");
  StartCoroutine("checkingnum");
  co_await engine::WaitForSeconds(random().range(2.0f, 5.0f));
  // The nickname is read after the random wait, so what was typed during it is what gets sent.
  const std::string url = apiUrl("saveName", {{"username", nicknameText()}});
  send(url, "userNickNameRegistration");
  engine::log().info(RedactUrl(url));
  co_await engine::WaitForSeconds(0.15);
  Fade(validBar.get(), 0, 0.15f);
}

engine::Routine ApiClass_::userNickNameRegistration(engine::Json reply) {
  ReplyReader r("userNickNameRegistration");
  std::optional<bool> ok = r.statusOk(reply);
  std::optional<std::string> userId;
  if (ok && *ok) {
    userId = r.scalar(reply, "user_id");
    // The account id goes into every later request and into the hash: letters, digits and "-".
    if (userId && (userId->empty() || userId->size() > 32 ||
                   userId->find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-") != std::string::npos)) {
      // Clearing the id sends a status 1 reply with a bad account id down the same error branch as
      // a refusal. A 32-character id passes, one of 33 does not.
      r.fail("user_id", "is not an account id");
      userId.reset();
    }
  }
  if (ok && *ok && userId) {
    auto& p = engine::prefs();
    port().setFlag("firstRegistertoMultiplayer", false);
    engine::log().info("kayit onaylandi ve id = " + Redact(*userId));
    p.setString("myUserID", *userId);
    // With account id "1042" and device id "abc" this stores "1042_abc", the id used for openGame
    // from now on.
    p.setString("myRUserID", *userId + "_" + p.getString("phone_id"));
    p.setString("myUserNickName", nicknameText());
    StartCoroutine("successRegisterEnd");
    SetLabel(validLabel.get(), "胜利!");
    // Must be set before the openGame reply arrives: `openGameReply` reads it to decide whether to
    // ask for the leaderboard and the player's record.
    p.setInt("alreadyRegisteredAsUser", 1);
    StatusLine("           Registration Succeeded!           ", engine::Color(0, 1, 0, 1));
    // The hash belongs to the joined id, so it is replaced after "myRUserID" is stored and before
    // the next `apiUrl` call appends it.
    p.setString("currentHash", RequestHash(p.getString("myRUserID")));
    send(apiUrl("openGame", {{"phone_id", p.getString("myRUserID")}}), "firstRegistrationForLogin");
    // Otherwise the next dot text would overwrite the success text in `validLabel`.
    StopCoroutine("checkingnum");
  } else if (ok) {
    engine::log().info("kayıt olurken sorun oldu");
    SetLabel(validLabel.get(), "ERROR");
    StatusLine("An error occurred. Please try again.", engine::Color(1, 0, 0, 1));
    permissionFlag = true;
  } else {
    permissionFlag = true;  // an unreadable reply refuses like a refusal: the player may try again
  }
  co_await engine::WaitForEndOfFrame();
}

// The one-second wait leaves the success message readable. Menu and escape flag both depend on the
// connection still being verified at that moment.
engine::Routine ApiClass_::successRegisterEnd() {
  co_await engine::WaitForSeconds(1.0);
  Activate(RegisterScreenPanel.get());
  FadeNamed("RegisterScreen", 0, 0.15f);
  if (NetVerified()) {
    port().mainScript("MuliplayerMenuIn");
    port().setFlag("escCanClickable", true);
  }
}

// Runs on fixed times, 3.2 + 0.65 + 0.65 = 4.5 s to the fade, and does not wait for any server
// reply.
engine::Routine ApiClass_::loginScreenChangeDone() {
  engine::Ref<engine::GameObject> label(engine::Find("ldslds"));
  co_await engine::WaitForSeconds(3.2);
  // The animation writes to the same label, so it has to stop before the final text is set.
  StopCoroutine("loginScreenChange");
  if (auto* l = label.get()) SetLabel(l, " SUCCEDD!   ");
  co_await engine::WaitForSeconds(0.65);
  if (auto* l = label.get()) SetLabel(l, " SUCCEDD!   ");
  co_await engine::WaitForSeconds(0.65);
  Activate(LoggingScreenPanel.get());
  FadeNamed("LoggingScreen", 0, 0.15f);
  engine::log().info("login done");
  if (NetVerified()) {
    port().mainScript("MuliplayerMenuIn");
    port().setFlag("escCanClickable", true);
  }
}

namespace {
// The texts are held as bare pointers by a routine that may outlive the call, so callers must pass
// string literals or other lasting text.
engine::Routine LogOutcome(engine::Json reply, const char* routine, const char* yes, const char* no) {
  ReplyReader r(routine);
  if (auto ok = r.statusOk(reply)) engine::log().info(*ok ? yes : no);
  co_await engine::WaitForEndOfFrame();
}
}  // namespace

engine::Routine ApiClass_::changeNickNameUser(engine::Json reply) {
  return LogOutcome(std::move(reply), "changeNickNameUser", "username degistirilme onaylandi",
                    "username degistirirken sorun oldu");
}
engine::Routine ApiClass_::mailRegister(engine::Json reply) {
  return LogOutcome(std::move(reply), "mailRegister", "mail kaydi onaylandi", "mail kaydedilirken sorun oldu");
}
engine::Routine ApiClass_::testdatapost(engine::Json reply) {
  return LogOutcome(std::move(reply), "testdatapost", "data yollandi", "data yollanirken fail");
}

}  // namespace game::online
