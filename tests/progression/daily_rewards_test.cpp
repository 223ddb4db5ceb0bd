// The daily gold calendar on the reward clock, with its screen in the menu: the first claim, the
// 24- and 48-hour windows, the restart after the last day, a clock set back, the menu's trigger
// keys, and the clock's world-time services (the first that answers wins; none: no screen).
#include "progression/daily_rewards.h"

#include "progression/reward_clock_fixture.h"

namespace {

using namespace menu_shop_test;

// Builds a time in March 2026 at an offset of 60 minutes, one hour ahead of UTC. FromFields
// returns an optional that is dereferenced unchecked, so pass only real days and hours.
engine::DateTime At(int day, int hour, int minute = 0) {
  return *engine::DateTime::FromFields(2026, 3, day, hour, minute, 0, 0, 60);
}

class Daily : public RewardClockTest<game::DailyRewards, scenes::BuildDailyRewards> {
 protected:
  // Both helpers dereference reward_, so call them only after open(). The screen is looked up on
  // the calendar's own object.
  game::DailyRewards& calendar() { return *reward_; }
  game::DailyRewardsInterface& screen() { return *reward_->GetComponent<game::DailyRewardsInterface>(); }
  bool canvasShown() { return screen().canvas->activeSelf(); }
};

TEST_F(Daily, TheFirstStartOffersDayOneAndAClaimPaysItAndStartsTheCountdown) {
  // The function handed to open() seeds the stored values that the calendar reads when it starts,
  // so anything the start depends on belongs there and not after the call.
  open(At(1, 12), [] { engine::prefs().setInt("currentGold_", 0); });
  EXPECT_EQ(calendar().availableReward, 1);
  EXPECT_TRUE(canvasShown());
  EXPECT_TRUE(flag("dailyRewardOpenFlag"));
  EXPECT_TRUE(screen().buttonClaim->activeSelf());
  EXPECT_EQ(screen().textTimeDue->text(), "YOU CAN CLAIM YOUR REWARD!");
  ASSERT_EQ(screen().dailyRewardsUI.size(), scenes::kDailyGold.size());
  EXPECT_EQ(screen().dailyRewardsUI[0]->textDay.get()->text(), "第 1 天");

  screen().claimClicked();
  EXPECT_EQ(prefs().getInt("LastReward"), 1);
  EXPECT_EQ(prefs().getInt("dailyRewardClaimedCount"), 1);
  EXPECT_EQ(prefs().getInt("lastClaimedDailyRewardAmount"), scenes::kDailyGold[0]);
  EXPECT_EQ(calendar().availableReward, 0);
  EXPECT_TRUE(screen().panelReward->activeSelf());
  EXPECT_EQ(screen().textReward->text(), "YOU GOT " + std::to_string(scenes::kDailyGold[0]) + " COINS!");
  // The claim's own records are checked at once, but the wallet only after half a second, because
  // a gold grant arrives with a delay.
  seconds(0.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), scenes::kDailyGold[0]);
  // Half a second and one frame after the claim the time left is just under 24 hours. Matching
  // only the tens of the seconds accepts 23:59:50 to 23:59:59, so the check does not hang on an
  // exact frame.
  frames(1);
  // The countdown: the return text of English, with the time left.
  EXPECT_NE(screen().textTimeDue->text().find("23:59:5"), std::string::npos) << screen().textTimeDue->text();
  // A second claim the same day is refused.
  calendar().ClaimPrize();
  // The first claim left availableReward at 0, so the second must leave the count at 1.
  EXPECT_EQ(prefs().getInt("dailyRewardClaimedCount"), 1);
}

TEST_F(Daily, TheDaysStandInAGridOfFourToARowInsideTheirView) {
  open(At(1, 12));
  const auto& tiles = screen().dailyRewardsUI;
  ASSERT_EQ(tiles.size(), 7u);
  std::vector<engine::Vector3> at;
  for (const auto& t : tiles) at.push_back(t->transform()->localPosition());
  // k % 4 is the column and k / 4 * 4 the first tile of the row. Tile 6 is compared with tile 2
  // for its x and with tile 4 for its y.
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(at[k].x - at[k % 4].x, 0.0f) << "a column of its own";
    EXPECT_FLOAT_EQ(at[k].y - at[k / 4 * 4].y, 0.0f) << "a row of four";
    // The first tile of a row has no left neighbour in it, so the 220 step is checked for the
    // other columns only.
    if (k % 4) {
      EXPECT_FLOAT_EQ(at[k].x - at[k - 1].x, 220.0f);
    }
  }
  // y grows upwards: the second row lies lower, so the first row's y less the second's is a
  // positive 260.
  EXPECT_FLOAT_EQ(at[0].y - at[4].y, 260.0f);
  // The grid lies inside its view: every day can be seen and tapped without scrolling.
  const auto* view = screen().scrollRect->GetComponent<engine::UiRect>();
  EXPECT_EQ(screen().scrollRect->overflow(), engine::Vector2(0, 0));
  EXPECT_LE(screen().scrollRect->content->size().x, view->size().x);
}

// One row of the claim-window table: the state stored before the start, and the day that must then
// be on offer.
struct WindowCase {
  const char* what;
  int lastReward;
  int hoursLater;  // from the claim to the start; negative: the clock set back
  // Decides what a missed window does: at 48 hours the calendar goes back to day 1 when this is
  // set, and offers nothing when it is not.
  bool resetPrize;
  // The day on offer counted from 1, or 0 when nothing can be claimed.
  int available;
};

TEST_F(Daily, TheDayOnOfferFollowsTheHoursSinceTheLastClaim) {
  // The rows sit on both sides of each limit: 23 and 24 hours, then 47 and 48. The row with last
  // reward 7 wraps to day 1 because the calendar has seven days.
  const WindowCase cases[] = {
      {"23 hours: nothing yet", 2, 23, true, 0},
      {"24 hours: the next day", 2, 24, true, 3},
      {"47 hours: still the next day", 2, 47, true, 3},
      {"48 hours: back to day 1", 2, 48, true, 1},
      {"48 hours without the reset: nothing", 2, 48, false, 0},
      {"after the last day, the first again", 7, 30, true, 1},
      {"a clock set back a day counts as a day", 2, -30, true, 3},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before open() so that the calendar starts with it. The row is captured by copy, as the
    // stored function outlives this pass of the loop.
    configure_ = [c](game::DailyRewards& d) { d.resetPrize = c.resetPrize; };
    const engine::DateTime claimed = At(10, 9);
    // The widening cast keeps the tick product in 64 bits. For -30 hours the start falls on 9
    // March at 03:00, before the stored claim of 10 March at 09:00, and the row expects the same
    // offer as 30 hours forward.
    open(claimed.plusTicks(static_cast<std::int64_t>(c.hoursLater) * engine::kTicksPerHour), [&] {
      engine::prefs().setInt("LastReward", c.lastReward);
      engine::prefs().setString("LastRewardTime", engine::FormatRoundTrip(claimed));
    });
    EXPECT_EQ(calendar().availableReward, c.available);
    // The claim button must follow the offer: visible for any day above 0, hidden for 0.
    EXPECT_EQ(screen().buttonClaim->activeSelf(), c.available > 0);
  }
}

TEST_F(Daily, TheNextDayBecomesClaimableWhileTheScreenIsOpen) {
  const engine::DateTime claimed = At(10, 9);
  // Starts two seconds short of the 24-hour limit, so the screen opens on a running countdown and
  // crosses the limit while it is shown.
  open(claimed.plusTicks(24 * engine::kTicksPerHour - 2 * engine::kTicksPerSecond), [&] {
    engine::prefs().setInt("LastReward", 1);
    engine::prefs().setString("LastRewardTime", engine::FormatRoundTrip(claimed));
  });
  EXPECT_FALSE(screen().readyToClaim);
  EXPECT_NE(screen().textTimeDue->text().find("00:00:0"), std::string::npos) << screen().textTimeDue->text();
  // 2.5 s of frames pass the limit with half a second to spare. Nothing reopens the screen here,
  // so the new offer has to come from its running update.
  frames(150);  // 2.5 s of real frame time
  EXPECT_TRUE(screen().readyToClaim);
  EXPECT_EQ(calendar().availableReward, 2);
}

TEST_F(Daily, TheMenusTriggerKeysCloseTheScreenOneAFrame) {
  configure_ = [](game::DailyRewards& d) { d.keepOpen = true; };  // the menu's own scene keeps it off
  open(At(1, 12));
  // The Back key's trigger presses the close button.
  prefs().setString("dailyRewCloseTrigger", "1");
  frames(1);
  // The calendar writes "0" back once it has acted on a trigger, so one request closes the screen
  // once and does not shut it again after a later opening.
  EXPECT_EQ(prefs().getString("dailyRewCloseTrigger"), "0");
  EXPECT_FALSE(canvasShown());
  EXPECT_FALSE(flag("dailyRewardOpenFlag"));
  // Two keys at once: the first in the table's order this frame, the other the next.
  screen().openDaily();
  // Both keys are set before the same frame. The one consumed first proves the order, and the one
  // still at "1" proves that a frame handles a single key.
  prefs().setString("dailyRewInPanelCloseTrigger", "1");
  prefs().setString("dailyRewInPanel_DailyCloseTrigger", "1");
  frames(1);
  EXPECT_EQ(prefs().getString("dailyRewInPanelCloseTrigger"), "0");
  EXPECT_EQ(prefs().getString("dailyRewInPanel_DailyCloseTrigger"), "1") << "one key a frame";
  frames(1);
  EXPECT_EQ(prefs().getString("dailyRewInPanel_DailyCloseTrigger"), "0");
  EXPECT_FALSE(canvasShown());
  // The reward panel's close keeps the screen open (keepOpen) and clears the specific-menu flag.
  screen().openDaily();
  EXPECT_TRUE(flag("inSpecificMenuUI"));
  prefs().setString("dailyRewInPanelCloseTrigger", "1");
  frames(1);
  EXPECT_TRUE(canvasShown());
  EXPECT_TRUE(flag("dailyRewardOpenFlag"));
  // Closing the reward panel clears this flag although the screen itself stays open, so the two
  // flags must not be treated as one state.
  EXPECT_FALSE(flag("inSpecificMenuUI"));
}

TEST_F(Daily, TheCalendarOutlivesSceneLoadsAndATwinDestroysItself) {
  open(At(1, 12));
  // The pointer is kept from before the load. A count of one would also pass if the newcomer had
  // replaced the original; comparing pointers shows which of them survived.
  game::DailyRewards* first = reward_;
  ASSERT_TRUE(eng().scenes().loadNow(engine::SceneList::find(0)->name));
  frames(2);
  const auto calendars = engine::world().findObjectsOfType<game::DailyRewards>();
  ASSERT_EQ(calendars.size(), 1u);
  EXPECT_EQ(calendars[0], first);
}

TEST_F(Daily, AStoredClaimTimeThatIsNoDateCountsAsNeverClaimed) {
  // The text cannot be parsed as a date, and the result must match a first start: day 1 on offer.
  open(At(1, 12), [] { engine::prefs().setString("LastRewardTime", "yesterday"); });
  EXPECT_EQ(calendar().availableReward, 1);
}

// A world-time service that answers after a frame, or fails.
class FakeRequest : public game::ClockRequest {
 public:
  // polls is how many times done() says no before it says yes. A failing request takes the same
  // path and differs only in ok() and error().
  FakeRequest(bool ok, std::string body, int polls = 1) : ok_(ok), body_(std::move(body)), answerAfter_(polls) {}
  // Each call counts as a poll. With the default of 1 the first call compares 1 > 1 and is false,
  // the second 2 > 1 and is true.
  bool done() override { return ++polls_ > answerAfter_; }
  bool ok() const override { return ok_; }
  std::string body() const override { return body_; }
  std::string error() const override { return ok_ ? "" : "connection refused"; }

 private:
  bool ok_;
  std::string body_;
  int answerAfter_;
  int polls_ = 0;
};

TEST_F(Daily, TheFirstWorldTimeServiceThatAnswersSetsTheClock) {
  std::vector<std::string> asked;
  // Replaces the request factory and notes each address in the order asked, so both the retries
  // and the move to the second service can be counted.
  game::CloudClockBuilder::http = [&asked](const std::string& url) -> std::unique_ptr<game::ClockRequest> {
    asked.push_back(url);
    if (url == "https://a.test/") return std::make_unique<FakeRequest>(false, "");
    return std::make_unique<FakeRequest>(true, R"({"datetime": "2026-05-04T10:20:30.123456+02:00"})");
  };
  configure_ = [](game::DailyRewards& d) {
    d.cloudClockList = {{"a", "https://a.test/", game::CloudClock{}.timeFormat},
                        {"b", "https://b.test/", game::CloudClock{}.timeFormat}};
  };
  open(At(1, 12));
  seconds(0.5);
  // A failed service is tried three times before the next is asked, so 3 + 1 = 4 requests.
  ASSERT_EQ(asked.size(), 4u);  // three tries of the first, one of the second
  EXPECT_TRUE(calendar().isInitialized);
  EXPECT_EQ(calendar().now.year(), 2026);
  EXPECT_EQ(calendar().now.month(), 5);
  // The service's text says 10:20 at +02:00, which is 08:20 UTC. Expecting 10 shows that the hour
  // is kept in the service's own offset.
  EXPECT_EQ(calendar().now.hour(), 10);
  EXPECT_TRUE(canvasShown());
}

TEST_F(Daily, WithoutAnyServiceAnsweringTheScreenNeverOpensByItself) {
  game::CloudClockBuilder::http = [](const std::string&) -> std::unique_ptr<game::ClockRequest> {
    // The request itself succeeds and only the date is unreadable, so this covers an answer that
    // must count as a failure although ok() is true.
    return std::make_unique<FakeRequest>(true, R"({"datetime": "not a date"})");
  };
  configure_ = [](game::DailyRewards& d) { d.cloudClockList = {{"a", "https://a.test/", game::CloudClock{}.timeFormat}}; };
  open(At(1, 12));
  seconds(0.5);
  EXPECT_FALSE(calendar().isInitialized);
  EXPECT_TRUE(calendar().isErrorConnect);
  EXPECT_FALSE(canvasShown());
  EXPECT_FALSE(flag("dailyRewardOpenFlag"));
}

TEST_F(Daily, AClockThatAnswersAfterTheMenuWasLeftOpensTheCalendarInTheNextMenu) {
  game::CloudClockBuilder::http = [](const std::string&) -> std::unique_ptr<game::ClockRequest> {
    // With 20 polls the request is done at its 21st call, late enough for the scene to change
    // while the calendar is still waiting.
    return std::make_unique<FakeRequest>(true, R"({"datetime": "2026-05-04T10:20:30.123456+02:00"})", 20);
  };
  configure_ = [](game::DailyRewards& d) { d.cloudClockList = {{"a", "https://a.test/", game::CloudClock{}.timeFormat}}; };
  open(At(1, 12));
  game::DailyRewards* kept = reward_;
  ASSERT_FALSE(kept->isInitialized);
  ASSERT_TRUE(eng().scenes().loadNow("Boot"));  // another scene before the service answers
  frames(40);
  ASSERT_TRUE(kept->isInitialized);
  auto* screen = kept->GetComponent<game::DailyRewardsInterface>();
  // activeInHierarchy also takes the parents into account, so it tells whether the canvas can
  // really be seen, which activeSelf alone would not.
  EXPECT_FALSE(screen->canvas->activeInHierarchy()) << "never over another scene";
  EXPECT_EQ(engine::Find("Scene")->GetComponent<game::MenuStandIn>(), nullptr) << "no menu to tell there";

  load();  // the menu again
  frames(1);
  // The clock was set while another scene was up, so the opening had to wait. The new menu must
  // show the canvas and have both flags set without a second answer.
  EXPECT_TRUE(screen->canvas->activeInHierarchy());
  EXPECT_TRUE(flag("dailyRewardOpenFlag"));
  EXPECT_TRUE(flag("inSpecificMenuUI"));
}

TEST(RoundTripDates, FormatParseAndBadText) {
  // A leap day, a seven-digit fraction and a negative offset in one value: -330 minutes must print
  // as -05:30.
  const engine::DateTime t = *engine::DateTime::FromFields(2024, 2, 29, 23, 59, 58, 1234567, -330);
  EXPECT_EQ(engine::FormatRoundTrip(t), "2024-02-29T23:59:58.1234567-05:30");
  EXPECT_EQ(engine::ParseRoundTrip(engine::FormatRoundTrip(t)), t);
  EXPECT_EQ(engine::ParseRoundTrip("2024-02-29T23:59:58Z")->second(), 58);
  // In order: empty text, 29 February in a common year, month 13, a space in place of the T, an
  // offset cut short, a point with no digits, and text after the end.
  for (const char* bad : {"", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-01-01 00:00:00",
                          "2024-01-01T00:00:00+5", "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00Zjunk"})
    EXPECT_FALSE(engine::ParseRoundTrip(bad)) << bad;
  // The difference of two times compares them on the UTC line.
  const engine::DateTime utc = *engine::DateTime::FromFields(2024, 3, 1, 12, 0, 0, 0, 0);
  // 13:00 at 60 minutes ahead is 12:00 UTC, the same instant as the other time, so the difference
  // is 0 although the fields differ.
  const engine::DateTime paris = *engine::DateTime::FromFields(2024, 3, 1, 13, 0, 0, 0, 60);
  EXPECT_EQ(engine::Difference(paris, utc), 0);
  // The whole day is dropped and the rest split up: 3 hours, and 61 seconds as 1 minute and 1
  // second.
  EXPECT_EQ(game::GetFormattedTime(engine::kTicksPerDay + 3 * engine::kTicksPerHour + 61 * engine::kTicksPerSecond),
            "03:01:01");
  // The default format refuses a two-digit fraction. The services' answers above carry six digits.
  EXPECT_FALSE(game::ParseWithFormat("2026-05-04T10:20:30.12+02:00", game::CloudClock{}.timeFormat));
}

}  // namespace
