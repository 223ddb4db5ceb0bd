/*
 * Decides at scene start whether to ask for a promotion, then passes the work along a chain of
 * coroutines: feed request, image download, panel fade-in. Each step starts the next only when its
 * own result is usable, so a failure ends the chain with no panel opened. The steps share the text
 * members, which the feed routine fills before the image routine reads them. Opening the store
 * link also closes the panel, and closing raises the "adsShowd" counter that holds back later
 * requests.
 */
#include "ballgame/online/tolvane_ads.h"

#include <cctype>

#include "ballgame/online/game_server.h"
#include "platform/image_header.h"
#include "platform/json.h"
#include "platform/tween_widget.h"
#include "platform/ui_texture.h"

namespace game::online {

ENGINE_REGISTER_COMPONENT(tolvane_ads);

namespace {

// Only web addresses leave the game: a store link or image named by the feed must be http(s).
bool IsWebLink(std::string_view url) {
  std::string head;
  for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.rfind("https://", 0) == 0 || head.rfind("http://", 0) == 0;
}

}  // namespace

// The empty result for other platforms makes getAllAdsData return before it asks for a server
// address.
std::string tolvane_ads::DeviceWord(std::string_view platform) {
  if (platform == "android") return "android";
  if (platform == "ios") return "ios";
  if (platform == "desktop") return "android";  // the desktop build asks as the editor did
  return {};
}

void tolvane_ads::Start() {
  // Nothing else starts the check: once per scene start.
  StartCoroutine("adChecker");
}

// Counts scene starts down between requests. After a request the counter is 3, so the next three
// starts lower it to 2, 1 and 0, and the fourth asks again. A negative value is left alone and
// makes no request.
engine::Routine tolvane_ads::adChecker() {
  co_await engine::WaitForSeconds(0.3);
  auto& p = engine::prefs();
  const int count = p.getInt("adsShowd");
  if (count != 0) {
    if (count >= 1) p.setInt("adsShowd", count - 1);
    co_return;
  }
  // The counter stays at 0 here, so the next scene start tries again instead of waiting out a new
  // pause.
  if (port().flag("dailyRewardOpenFlag")) {
    p.setInt("adsShowd", 0);
    co_return;
  }
  getAllAdsData();
  // getAllAdsData does not wait for the reply, so the pause of three starts applies whether or not
  // the request succeeds.
  p.setInt("adsShowd", 3);
}

// Silently does nothing without a device word or a server base. The word is appended to the feed
// path, so "ios" ends the address with "device=ios". Ownership of the request moves into the
// routine.
void tolvane_ads::getAllAdsData() {
  const std::string word = DeviceWord(engine::app().platform());
  if (word.empty()) return;
  std::optional<std::string> base = GameServerBase();
  if (!base) return;
  std::shared_ptr<engine::HttpRequest> request = engine::http().get(*base + kFeedPath + word);
  StartCoroutine(getAllAdsDataRoutin(std::move(request)));
}

engine::Routine tolvane_ads::getAllAdsDataRoutin(std::shared_ptr<engine::HttpRequest> request) {
  // The condition holds a plain pointer: the request lives in this routine's frame.
  engine::HttpRequest* pending = request.get();
  engine::WaitState wait = engine::WaitUntil([pending] { return pending->isDone(); });
  co_await std::move(wait);
  // The transport error is checked before the body, so a failed request is not reported as an
  // empty feed.
  if (!request->error().empty()) {
    engine::log().error("tolvane_ads: the feed request failed (" + request->error() + ")");
    co_return;
  }
  if (request->body().empty()) {
    engine::log().info("Reklam yok.");
    co_return;
  }
  std::string why;
  std::optional<engine::Json> reply = engine::ParseJson(request->body(), &why);
  if (!reply) {
    engine::log().error("tolvane_ads: the feed reply is " + why);
    co_return;
  }
  // Members can be looked up only in an object; any other valid JSON counts as no promotion.
  if (!reply->is_object()) {
    engine::log().info("Reklam yok.");
    co_return;
  }
  // ScalarText lets the number 1 and the text "1" pass alike. Another status ends the routine
  // without a log line.
  auto status = reply->find("status");
  if (status == reply->end() || ScalarText(*status) != "1") co_return;
  ReplyReader r("tolvane_ads");
  // The values are collected locally first, so a reply that fails halfway leaves the members of an
  // earlier promotion unchanged.
  std::string fields[3];
  const char* keys[3] = {"game_name", "link", "img_land"};
  for (int i = 0; i < 3; ++i) {
    auto it = reply->find(keys[i]);
    if (it == reply->end() || !it->is_string()) {
      r.fail(keys[i], "is missing or not text");
      co_return;
    }
    fields[i] = it->get<std::string>();
  }
  if (!IsWebLink(fields[1])) {
    r.fail("link", "is not an http(s) address");
    co_return;
  }
  if (!IsWebLink(fields[2])) {
    r.fail("img_land", "is not an http(s) address");
    co_return;
  }
  // Must be set before the next routine starts, because that one takes its address from the member
  // and not from a parameter.
  adsName = fields[0];
  adsStoreURL = fields[1];
  adsImageURLLandscape = fields[2];
  StartCoroutine("Show_Ads_LandScape");
}

engine::Routine tolvane_ads::Show_Ads_LandScape() {
  std::shared_ptr<engine::HttpRequest> image = engine::http().get(adsImageURLLandscape);
  // The shared pointer in this frame keeps the request alive across the wait; the condition only
  // borrows it.
  engine::HttpRequest* pending = image.get();
  engine::WaitState wait = engine::WaitUntil([pending] { return pending->isDone(); });
  co_await std::move(wait);
  // A failed or foreign download opens no panel.
  const engine::ImageHeader header = engine::ReadImageHeader(image->body());
  if (!image->error().empty() || !header.ok()) {
    engine::log().error("tolvane_ads: the promotion image could not be used (" +
                        (image->error().empty() ? std::string("not a PNG or JPEG file") : image->error()) + ")");
    co_return;
  }
  engine::GameObject* panel = AdsUnitInGamePanel.get();
  if (!panel) {
    engine::log().error("tolvane_ads: no promotion panel");
    co_return;
  }
  panel->SetActive(true);
  if (engine::GameObject* holder = AdsUnitInGame.get()) {
    if (auto* raw = holder->GetComponent<engine::RawImage>()) {
      raw->setTexture(std::make_shared<engine::Texture2D>(1, 1, "promotion " + header.format));
      raw->textureName = adsImageURLLandscape;
    }
  }
  StartCoroutine("reklamAc");
}

engine::Routine tolvane_ads::Show_Ads_Portrait() {
  if (!IsWebLink(adsImageURLPortrait)) co_return;
  std::shared_ptr<engine::HttpRequest> image = engine::http().get(adsImageURLPortrait);
  engine::HttpRequest* pending = image.get();
  engine::WaitState wait = engine::WaitUntil([pending] { return pending->isDone(); });
  co_await std::move(wait);
}

// Fades the panel in over 0.75 seconds. It switches the panel on itself, so it also works when
// called by name without the image routine.
engine::Routine tolvane_ads::reklamAc() {
  if (engine::GameObject* panel = AdsUnitInGamePanel.get()) {
    panel->SetActive(true);
    engine::TweenAlpha::Begin(panel, 0.75f, 1.0f);
  }
  co_return;
}

// Closing by the player sets a longer pause than a request does: the next five scene starts make
// none. A missing panel does not prevent this.
engine::Routine tolvane_ads::reklamKapa() {
  engine::prefs().setInt("adsShowd", 5);
  if (engine::GameObject* panel = AdsUnitInGamePanel.get()) {
    // The switch-off waits 0.25 seconds, as long as the fade below lasts. Changing one of the
    // times means changing the other, or the panel vanishes early or lingers.
    StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(panel));
    engine::TweenAlpha::Begin(panel, 0.25f, 0.0f);
  }
  co_return;
}

// The panel closes whether or not a link could be opened. The logged address goes through
// RedactAddress.
void tolvane_ads::linkOpeningOnStore() {
  if (IsWebLink(adsStoreURL)) {
    engine::app().openURL(adsStoreURL);
    engine::log().info("link aciliyor");
    engine::log().info(engine::RedactAddress(adsStoreURL));
  } else {
    engine::log().error("tolvane_ads: no store link to open");
  }
  StartCoroutine("reklamKapa");
}

// The raw pointer is put into a Ref before the wait and fetched again afterwards, so a panel that
// has gone in the meantime is skipped.
engine::Routine tolvane_ads::panelDeaktif(engine::GameObject* g) {
  engine::Ref<engine::GameObject> panel(g);
  co_await engine::WaitForSeconds(0.25);
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace game::online
