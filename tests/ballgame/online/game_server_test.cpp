// The request form: URLs, percent-encoding, the hash, the device id, the server address setting
// and the reply reader.
#include "ballgame/online/game_server.h"

#include "platform/ui_text.h"
#include "support/engine_fixture.h"

namespace {

using namespace game::online;

// The digest is MD5 in lower-case hex. RequestHash joins the second half of the text's digest to
// the first half of the reversed text's digest: for "abc", d6963f7d28e17f72 followed by
// 3944b025c9ca7eec from "cba".
TEST(GameServerHash, KnownVectors) {
  EXPECT_EQ(ComputeHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ComputeHash("cba"), "3944b025c9ca7eec3154b44666ae04a0");
  EXPECT_EQ(RequestHash("abc"), "d6963f7d28e17f723944b025c9ca7eec");
  EXPECT_EQ(ComputeHash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // A registered id hashes the same way.
  const std::string h = RequestHash("42_123456");
  // The text is reversed character by character, separator included, so "42_123456" becomes
  // "654321_24" and not "123456_42".
  EXPECT_EQ(h, ComputeHash("42_123456").substr(16) + ComputeHash("654321_24").substr(0, 16));
}

// The routine name and its parameters are joined by "&", the parameters keep the order they are
// given in, and the hash is appended last. The literal "H" shows that BuildApiUrl uses the hash as
// passed and computes none.
TEST(GameServerUrl, OperationsParametersAndHashLast) {
  const std::string base = "https://games.example.org";
  struct Case {
    const char* op;
    Params params;
    const char* expected;
  } cases[] = {
      {"getUsers", {}, "https://games.example.org/games/Fernhollow_3Dx/import/getUsers&hash=H"},
      {"getBoard", {{"user_id", "42"}, {"page", "1"}},
       "https://games.example.org/games/Fernhollow_3Dx/import/getBoard&user_id=42&page=1&hash=H"},
      {"saveName", {{"username", "a b&c=d?"}},
       "https://games.example.org/games/Fernhollow_3Dx/import/saveName&username=a%20b%26c%3Dd%3F&hash=H"},
      {"saveName", {{"username", "Çağ~x_y-z.1"}},
       "https://games.example.org/games/Fernhollow_3Dx/import/saveName&username=%C3%87a%C4%9F~x_y-z.1&hash=H"},
      // Two values in one parameter are joined by a plain ","; each is encoded alone, and a comma
      // inside a value is encoded.
      {"gameData", {{"user_ids", {"42", "7"}}, {"baskets", {"0", "5"}}, {"phone_id", "123456"}},
       "https://games.example.org/games/Fernhollow_3Dx/import/gameData&user_ids=42,7&baskets=0,5&phone_id=123456&hash=H"},
      {"gameData", {{"user_ids", {"4,2", "a b"}}},
       "https://games.example.org/games/Fernhollow_3Dx/import/gameData&user_ids=4%2C2,a%20b&hash=H"},
      {"saveName", {{"username", "Ada,Bo"}},
       "https://games.example.org/games/Fernhollow_3Dx/import/saveName&username=Ada%2CBo&hash=H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    const std::string url = BuildApiUrl(base, c.op, c.params, "H");
    EXPECT_EQ(url, c.expected);
    // A "?" inside a value comes out as %3F, so finding one here would mean the URL had gained a
    // query separator.
    EXPECT_EQ(url.find('?'), std::string::npos);
  }
}

// RedactUrl masks by parameter name: the two user ids, the phone id and the hash become ***, while
// page=3 stays readable in the log.
TEST(GameServerUrl, LogsHideIdsHashAndNickname) {
  const std::string url = BuildApiUrl("https://s.example", "startGame",
                                      {{"user_id", "42"}, {"other_user", "7"}, {"phone_id", "123456"}, {"page", "3"}}, "abcdef");
  EXPECT_EQ(RedactUrl(url),
            "https://s.example/games/Fernhollow_3Dx/import/startGame&user_id=***&other_user=***&phone_id=***&page=3&hash=***");
  EXPECT_EQ(RedactUrl(BuildApiUrl("https://s.example", "saveName", {{"username", "Ali"}}, "x")).find("Ali"),
            std::string::npos);
}

// An accepted address loses its final slash but keeps its port and path, so that BuildApiUrl can
// append "/games/..." directly. Plain http passes for the loopback hosts and is refused for
// games.example.org; a query, a user and password, another scheme or no scheme are refused too.
TEST(GameServerAddress, FromTheEnvironmentValue) {
  struct Case {
    const char* value;
    const char* base;  // nullptr: refused
  } cases[] = {
      {nullptr, nullptr},
      {"", nullptr},
      {"https://games.example.org", "https://games.example.org"},
      {"https://games.example.org/", "https://games.example.org"},
      {"https://games.example.org:8443/api/", "https://games.example.org:8443/api"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://localhost:8080/", "http://localhost:8080"},
      {"http://games.example.org", nullptr},
      {"https://games.example.org/?x=1", nullptr},
      {"https://u:p@games.example.org", nullptr},
      {"ftp://127.0.0.1", nullptr},
      {"games.example.org", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "<unset>");
    std::string why;
    // A refusal returns no address and puts its reason in why, also when the variable is unset.
    auto base = ParseServerBase(c.value, &why);
    if (c.base) {
      ASSERT_TRUE(base) << why;
      EXPECT_EQ(*base, c.base);
    } else {
      EXPECT_FALSE(base);
      EXPECT_FALSE(why.empty());
    }
  }
}

class GameServerEnv : public testing_support::EngineTest {
 protected:
  // The environment belongs to the whole process, so a value left set here would reach the tests
  // that run after this one.
  ~GameServerEnv() override { unsetenv(kGameServerEnv); }
};

// Three asks with the variable unset add one line, and three with the plain http address add
// another, which makes the 2 counted below. A changed value is reported anew, a repeated one is
// not.
TEST_F(GameServerEnv, AbsentOrBadLogsOneLineWhateverTheNumberOfAsks) {
  unsetenv(kGameServerEnv);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(GameServerBase());
  setenv(kGameServerEnv, "http://games.example.org", 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(GameServerBase());
  int lines = 0;
  for (const auto& l : log().lines()) lines += l.text.find(kGameServerEnv) != std::string::npos;
  EXPECT_EQ(lines, 2);
  // A good value set after two failures is taken up, so an earlier refusal must not be remembered
  // for good.
  setenv(kGameServerEnv, "https://games.example.org/", 1);
  EXPECT_EQ(GameServerBase(), "https://games.example.org");
}

// Starting at 100000 keeps the id at six digits without padding. The 2000 draws sample the range
// and need not hit either end.
TEST_F(GameServerEnv, DeviceIdsAreSixDigitsFrom100000To999998) {
  engine::Random random(7);
  for (int i = 0; i < 2000; ++i) {
    const std::string id = MakeDeviceId(random);
    ASSERT_EQ(id.size(), 6u) << id;
    ASSERT_NE(id[0], '0');
    const int n = std::stoi(id);
    ASSERT_GE(n, 100000);
    ASSERT_LE(n, 999998);
  }
}

// A mismatch gives an empty optional, not a converted value. integer() wants a JSON integer that
// fits 32 bits, scalar() gives text for a string or a number, and decimal() takes both forms but
// needs the whole text to be a number in range, so "12a" fails.
TEST_F(GameServerEnv, TheReplyReaderChecksTypesAndRanges) {
  ReplyReader r("testRoutine");
  const engine::Json reply = engine::Json::parse(R"({
    "status": 1, "s": "1", "f": 1.5, "big": 4294967296, "neg": -7, "t": "12", "bad": "12a",
    "huge": "99999999999", "n": null, "arr": [1, "x"], "obj": {}
  })");
  EXPECT_EQ(r.integer(reply, "status"), 1);
  EXPECT_EQ(r.integer(reply, "neg"), -7);
  EXPECT_FALSE(r.integer(reply, "s"));     // text is not a JSON integer
  EXPECT_FALSE(r.integer(reply, "f"));
  EXPECT_FALSE(r.integer(reply, "big"));   // past 32 bits
  EXPECT_FALSE(r.integer(reply, "none"));
  EXPECT_EQ(r.scalar(reply, "t"), "12");
  EXPECT_EQ(r.scalar(reply, "neg"), "-7");
  EXPECT_FALSE(r.scalar(reply, "n"));
  EXPECT_FALSE(r.scalar(reply, "obj"));
  EXPECT_EQ(r.decimal(reply, "t"), 12);
  EXPECT_EQ(r.decimal(reply, "neg"), -7);
  EXPECT_FALSE(r.decimal(reply, "bad"));
  EXPECT_FALSE(r.decimal(reply, "huge"));
  EXPECT_FALSE(r.decimal(reply, "f"));
  EXPECT_TRUE(r.array(reply, "arr", 2));
  EXPECT_FALSE(r.array(reply, "arr", 3));
  EXPECT_FALSE(r.array(reply, "obj"));
  EXPECT_EQ(r.scalarAt(reply["arr"], 1, "arr"), "x");
  EXPECT_FALSE(r.scalarAt(reply["arr"], 2, "arr"));
  // statusOk has three results: true, false, and empty when no integer status can be read. The
  // comparison with false below needs a real false, since an empty optional does not equal it.
  EXPECT_EQ(r.statusOk(reply), true);
  EXPECT_FALSE(r.statusOk(engine::Json::parse(R"({"status":"1"})")));  // the API's status is an integer
  EXPECT_EQ(r.statusOk(engine::Json::parse(R"({"status":0})")), false);
  EXPECT_FALSE(r.statusOk(engine::Json::parse("[1]")));
  EXPECT_TRUE(log().containsError("bad reply to testRoutine: \"bad\""));
  EXPECT_EQ(ReplyReader::codeText(engine::Json::parse(R"({"code":null})")), "");
  EXPECT_EQ(ReplyReader::codeText(engine::Json::parse(R"({"code":17})")), "17");
}

TEST(GameServerText, MarkupFromTheServerCannotColourALabel) {
  const std::string shown = EscapeMarkup("[ff0000]red[-]");
  EXPECT_EQ(engine::StripColourMarkup(shown), shown);  // nothing in it reads as markup
}

}  // namespace
