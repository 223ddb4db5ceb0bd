// The player's record, the season, the leaver penalty, the leaderboards and the room counts.
#include <cmath>

#include "ballgame/online/api_class.h"
#include "platform/ui_widget.h"

namespace game::online {

namespace {
const std::string kAmber = "[ffcc00]";
const std::string kEnd = "[-]";

engine::GameObject* Row(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t k) {
  return k < list.size() ? list[k].get() : nullptr;
}
}  // namespace

// ---- record ----

engine::Routine ApiClass_::recordFill(engine::Json reply, bool second) {
  // Only the first form looks at user_status and asks for the season, so the pass that follows a
  // penalty can neither trigger another penalty nor repeat the season request.
  ReplyReader r(second ? "getMyInfo_2" : "getMyInfo");
  std::optional<bool> ok = r.statusOk(reply);
  if (!ok || !*ok) co_return;
  if (!second) {
    std::optional<std::int32_t> userStatus = r.integer(reply, "user_status");
    if (!userStatus) co_return;
    engine::log().info("getMyInfo geldi");
    // A status of 1 leaves the record unshown for now. The penalty's reply goes to
    // givePenaltyForLeavers, which requests getMyInfo_2, and that reply fills the labels. The
    // season is requested here because the second pass skips it.
    if (*userStatus == 1) {
      engine::log().info("daha once macdan kacmis. -25 penalty");
      send(apiUrl("penalty", {{"user_id", prefString("myUserID")}, {"phone_id", prefString("phone_id")}}),
           "givePenaltyForLeavers");
      send(apiUrl("getSeasonInfo", {{"user_id", prefString("myUserID")}, {"phone_id", prefString("phone_id")}}),
           "getSeasonInfo");
      co_return;
    }
    if (*userStatus != 0) co_return;
    engine::log().info("sorun yok. Success login");
  }
  // Every field is read before anything is shown: a bad reply changes nothing.
  auto win = r.scalar(reply, "win");
  // Each read runs only if the one before it succeeded, so a bad reply logs just its first bad
  // field, and a set position proves that the other values are set too.
  auto loss = win ? r.scalar(reply, "loss") : std::nullopt;
  auto scoreText = loss ? r.scalar(reply, "score") : std::nullopt;
  auto score = scoreText ? ParseInt32(*scoreText) : std::nullopt;
  // Reports only a score that was readable as text but not as an integer, such as 12.5; scalar has
  // already logged a missing one.
  if (scoreText && !score) r.fail("score", "is not a decimal integer of 32 bits");
  auto positionText = score ? r.scalar(reply, "position") : std::nullopt;
  auto position = positionText ? ParseInt32(*positionText) : std::nullopt;
  if (positionText && !position) r.fail("position", "is not a decimal integer of 32 bits");
  if (!position) co_return;
  SetLabel(myNick.get(), EscapeMarkup(prefString("myUserNickName")));
  SetLabel(myWinCount.get(), "WIN: " + kAmber + EscapeMarkup(*win) + kEnd);
  SetLabel(myLossCount.get(), "LOSS: " + kAmber + EscapeMarkup(*loss) + kEnd);
  // Goes in unescaped because ParseInt32 has accepted the text, which leaves only digits and
  // perhaps a minus sign. The win and loss texts are never parsed, so they are escaped.
  SetLabel(myinfoPoint.get(), "POINT: " + kAmber + *scoreText + kEnd);
  engine::prefs().setString("myCurrentMultiplayerScore", *scoreText);
  myCurrentlyScore = *score;
  SetLabel(myinfoRanking.get(), "RANK: " + kAmber + *positionText + kEnd);
  myCurrentlyRank = *position;
  if (!second)
    send(apiUrl("getSeasonInfo", {{"user_id", prefString("myUserID")}, {"phone_id", prefString("phone_id")}}),
         "getSeasonInfo");
}

engine::Routine ApiClass_::getMyInfo(engine::Json reply) {
  co_await recordFill(std::move(reply), false);
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::getMyInfo_2(engine::Json reply) {
  co_await recordFill(std::move(reply), true);
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::getSeasonInfo(engine::Json reply) {
  ReplyReader r("getSeasonInfo");
  if (auto ok = r.statusOk(reply); ok && *ok) {
    auto season = r.scalar(reply, "season");
    auto days = season ? r.integer(reply, "days_left") : std::nullopt;
    // The label shows days_left plus one, so 0 reads as 1. The largest 32-bit value is refused
    // first because adding one to it would overflow a signed integer.
    if (days && *days == INT32_MAX) {
      r.fail("days_left", "is too large");
      days.reset();
    }
    if (days) {
      SetLabel(whichSeason.get(), "SEASON " + kAmber + EscapeMarkup(*season) + kEnd);
      SetLabel(howManyDaysLeft.get(), kAmber + std::to_string(*days + 1) + kEnd);
    }
  }
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::givePenaltyForLeavers(engine::Json reply) {
  ReplyReader r("givePenaltyForLeavers");
  std::optional<bool> ok = r.statusOk(reply);
  if (ok && *ok) {
    engine::log().info("ceza başarıyla verildi.");
    co_await engine::WaitForEndOfFrame();
    // The _2 routine fills the record without looking at user_status, so this request cannot lead
    // back into the penalty branch.
    sendMyInfo("getMyInfo_2");
    sendBoardPage1("leaderBoard_2", false);
  } else {
    engine::log().info("ceza verilirken sorun oluştu.");
  }
  co_await engine::WaitForEndOfFrame();
}

void ApiClass_::updateLastInfoStatus() {
  sendBoardPage1("leaderBoard", true);
  sendMyInfo("getMyInfo");
}

// ---- leaderboards ----

engine::Routine ApiClass_::boardTop(engine::Json reply, bool logLines, const char* routine) {
  // Shared by leaderBoard and leaderBoard_2, which differ only in the log lines and the name used
  // in errors. Rows are collected first and written only when page_count and each row read are
  // good, so one bad row leaves the labels and lastPage as they were.
  ReplyReader r(routine);
  std::optional<bool> ok = r.statusOk(reply);
  if (ok && *ok) {
    if (logLines) engine::log().info("leaderboard geldi");
    // The top list reads seven rows; a shorter first page shows what it has (the rest keep their
    // text) rather than stopping half-way.
    const engine::Json* users = r.array(reply, "users");
    auto pages = users ? r.decimal(reply, "page_count") : std::nullopt;
    std::vector<std::pair<std::string, std::string>> rows;
    bool good = pages.has_value();
    for (std::size_t k = 0; good && k < 7 && k < users->size(); ++k) {
      const engine::Json& u = (*users)[k];
      const std::string field = "users[" + std::to_string(k) + "]";
      if (!u.is_object()) {
        r.fail(field, "is not an object");
        good = false;
        break;
      }
      auto name = r.scalar(u, "username");
      auto score = name ? r.scalar(u, "score") : std::nullopt;
      if (!score) good = false;
      else rows.emplace_back(*name, *score);
    }
    if (good) {
      if (users->size() < 7)
        engine::log().info(std::string(routine) + ": " + std::to_string(users->size()) + " players on the first page");
      for (std::size_t k = 0; k < rows.size(); ++k) {
        SetLabel(Row(nick_, k), EscapeMarkup(rows[k].first));
        SetLabel(Row(puan_, k), EscapeMarkup(rows[k].second));
      }
      // LeaderBoardFullStartNext stops at this value, so how far the full board can page forward
      // depends on the latest good top-list reply.
      lastPage = *pages;
    }
  } else if (ok && logLines) {
    engine::log().info("leaderboard gelirken fail oldu.");
  }
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::leaderBoard(engine::Json reply) { return boardTop(std::move(reply), true, "leaderBoard"); }
engine::Routine ApiClass_::leaderBoard_2(engine::Json reply) {
  return boardTop(std::move(reply), false, "leaderBoard_2");
}

void ApiClass_::LeaderBoardFullStart() {
  // Ten players share a page, and rounding up finds the one that holds the rank: 20 / 10 gives
  // page 2, while 23 / 10 = 2.3 gives page 3. Integer division would drop the fraction before ceil
  // sees it.
  currentPage = static_cast<int>(std::ceil(static_cast<float>(myCurrentlyRank) / 10.0f));
  send(apiUrl("getBoard", {{"user_id", prefString("myUserID")}, {"page", std::to_string(currentPage)}}),
       "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartNext() {
  // Nothing is sent from the last known page. Otherwise the page number moves first, because the
  // request carries the new number and FullleaderBoard numbers its rows from it.
  if (currentPage == lastPage) return;
  ++currentPage;
  send(apiUrl("getBoard", {{"user_id", prefString("myUserID")}, {"page", std::to_string(currentPage)}}),
       "FullleaderBoard");
}

void ApiClass_::LeaderBoardFullStartPrev() {
  if (currentPage == 1) return;
  --currentPage;
  send(apiUrl("getBoard", {{"user_id", prefString("myUserID")}, {"page", std::to_string(currentPage)}}),
       "FullleaderBoard");
}

engine::Routine ApiClass_::FullleaderBoard(engine::Json reply) {
  ReplyReader r("FullleaderBoard");
  std::optional<bool> ok = r.statusOk(reply);
  if (ok && !*ok) engine::log().info("fullboard gelirken fail oldu.");
  if (!ok || !*ok) {
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  struct Entry {
    std::string name, score, win, loss;
    bool me = false;
  };
  // Holds the whole page before a label is touched, so a bad entry leaves the page on screen as it
  // was.
  std::vector<Entry> entries;
  const engine::Json* users = r.array(reply, "users");
  bool good = users != nullptr;
  if (good && users->size() > 10)
    engine::log().info("FullleaderBoard: " + std::to_string(users->size()) + " players on a page of ten; the first ten shown");
  for (std::size_t k = 0; good && users && k < users->size() && k < 10; ++k) {
    const engine::Json& u = (*users)[k];
    if (!u.is_object()) {
      r.fail("users[" + std::to_string(k) + "]", "is not an object");
      good = false;
      break;
    }
    Entry e;
    auto name = r.scalar(u, "username");
    auto score = name ? r.scalar(u, "score") : std::nullopt;
    auto win = score ? r.scalar(u, "win") : std::nullopt;
    auto loss = win ? r.scalar(u, "loss") : std::nullopt;
    auto me = loss ? r.integer(u, "is_me") : std::nullopt;
    if (!me) {
      good = false;
      break;
    }
    // Escaping happens before the green tags are added below, so a player's name cannot bring in
    // tags of its own while the row's tags still work. Only an is_me of exactly 1 marks the
    // player's own row.
    entries.push_back({EscapeMarkup(*name), EscapeMarkup(*score), EscapeMarkup(*win), EscapeMarkup(*loss), *me == 1});
  }
  if (good) {
    engine::log().info("Full Leaderboard geldi");
    SetLabel(LPage.get(), "PAGE [FBC000FF]" + std::to_string(currentPage) + ".[-]");
    for (std::size_t k = 0; k < 10; ++k) {
      SetLabel(Row(Lobjs, k), "[ff0000]" + std::to_string(k) + ".[-]");
      SetLabel(Row(LNobjs, k), "Loading...");
      for (const auto* list : {&LSobjs, &LWobjs, &LLobjs}) SetLabel(Row(*list, k), "0");
    }
    const std::size_t n = entries.size();
    // With 4 entries, rows 0 to 3 are shown and 4 to 9 hidden; a fuller page later switches them
    // on again. A list may have fewer than ten rows, hence the null test.
    for (std::size_t k = 0; k < 10; ++k)
      for (const auto* list : {&Lobjs, &LNobjs, &LSobjs, &LWobjs, &LLobjs})
        if (engine::GameObject* o = Row(*list, k)) o->SetActive(k < n);
    for (std::size_t k = 0; k < n; ++k) {
      const Entry& e = entries[k];
      // Turns the row index into a rank: on page 3 the first row is 0 + 30 - 9 = 21 and the tenth
      // is 30. The sum is done in long long so that a large page number cannot overflow an int.
      const long long number = static_cast<long long>(k) + 10LL * currentPage - 9;
      const std::string on = e.me ? "[00ff00]" : "";
      const std::string off = e.me ? "[-]" : "";
      SetLabel(Row(Lobjs, k), (e.me ? "[00ff00]" : "[ffffff]") + std::to_string(number) + ".[-]");
      SetLabel(Row(LNobjs, k), on + e.name + off);
      SetLabel(Row(LSobjs, k), on + e.score + off);
      SetLabel(Row(LWobjs, k), on + e.win + off);
      SetLabel(Row(LLobjs, k), on + e.loss + off);
    }
  }
  co_await engine::WaitForEndOfFrame();
}

// ---- room counts ----

void ApiClass_::getHourlyOnlineCount() {
  // The room number travels in the routine name, not in the reply, so the three answers can come
  // back in any order and still reach the right label.
  for (int room = 1; room <= 3; ++room)
    send(apiUrl("getOnlineCount", {{"room_id", std::to_string(room)}, {"phone_id", prefString("phone_id")}}),
         "getHourlyOnlineCountNum_" + std::to_string(room));
}

engine::Routine ApiClass_::roomCountReply(int room, engine::Json reply) {
  // The room must be 1, 2 or 3, since room - 1 indexes both arrays below; the three wrappers after
  // this routine pass exactly those.
  ReplyReader r("getHourlyOnlineCountNum_" + std::to_string(room));
  std::optional<bool> ok = r.statusOk(reply);
  if (ok && *ok) {
    if (auto count = r.decimal(reply, "online_count")) {
      engine::log().info("Room Online Root " + std::to_string(room) + " sayısı başarılı şekilde geldi.");
      Obj labels[] = {ONLINECOUNT_1, ONLINECOUNT_2, ONLINECOUNT_3};
      // Pointers to the members, so that a write through the array changes the kept count and not
      // a copy.
      int* numbers[] = {&ONLINECOUNT_1int, &ONLINECOUNT_2int, &ONLINECOUNT_3int};
      SetLabel(labels[room - 1].get(), std::to_string(*count) + " Online");
      *numbers[room - 1] = *count;
    }
  } else if (ok) {
    engine::log().info("Room Online Root sayıları gelirken olustu. Error = " + ReplyReader::codeText(reply));
  }
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ApiClass_::getHourlyOnlineCountNum_1(engine::Json reply) { return roomCountReply(1, std::move(reply)); }
engine::Routine ApiClass_::getHourlyOnlineCountNum_2(engine::Json reply) { return roomCountReply(2, std::move(reply)); }
engine::Routine ApiClass_::getHourlyOnlineCountNum_3(engine::Json reply) { return roomCountReply(3, std::move(reply)); }

engine::Routine ApiClass_::lead_2(engine::Json reply) {
  ReplyReader r("lead_2");
  // Logs the value and nothing else; no label or field changes.
  if (auto ok = r.statusOk(reply); ok && *ok) {
    if (auto when = r.scalar(reply, "tarih")) {
      engine::log().info("gettime geldi");
      engine::log().info(*when);
    }
  }
  co_await engine::WaitForEndOfFrame();
}

}  // namespace game::online
