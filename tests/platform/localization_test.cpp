#include "platform/localization.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Texts in the languages the game carries, with commas, quotes and a line break inside fields.
const char* kCsv =
    "\xEF\xBB\xBF" "KEY,English,Turkish,Chinese,Arabic\r\n"
    "play,PLAY,OYNA,\xE5\xBC\x80\xE5\xA7\x8B,\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8\r\n"
    "hello,\"Hello, friend\",\"Merhaba \"\"dostum\"\"\",,\r\n"
    "two,\"line one\nline two\",,,\n"
    "\n"
    "onlyEnglish,Only\n";

class LocalizeTest : public EngineTest {
 protected:
  Label* keyed(const char* key, const char* name = "label") {
    GameObject* o = CreateObject(name);
    auto* l = o->AddComponent<Label>();
    auto* k = o->AddComponent<LocalizedLabel>();
    k->setKey(key);
    return l;
  }
};

}  // namespace

TEST_F(LocalizeTest, TheLanguageLivesInThePreferenceAndDefaultsToEnglish) {
  Localization& loc = localization();
  EXPECT_EQ(loc.language(), "English");
  EXPECT_FALSE(eng().prefs().hasKey("Language"));
  ASSERT_TRUE(loc.loadCsv(kCsv));
  EXPECT_EQ(loc.knownLanguages(), (std::vector<std::string>{"English", "Turkish", "Chinese", "Arabic"}));
  loc.setLanguage("Turkish");
  EXPECT_EQ(eng().prefs().getString("Language"), "Turkish");
  EXPECT_EQ(loc.get("play"), "OYNA");
  EXPECT_EQ(loc.get("hello"), "Merhaba \"dostum\"");
  loc.setLanguage("Chinese");
  EXPECT_EQ(loc.get("play"), "\xE5\xBC\x80\xE5\xA7\x8B");
  EXPECT_EQ(loc.get("hello"), "Hello, friend") << "a missing text falls back to English";
  EXPECT_EQ(loc.get("two"), "line one\nline two");
  loc.setLanguage("Arabic");
  EXPECT_EQ(loc.get("play"), "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8");
  EXPECT_EQ(loc.get("nowhere"), "nowhere") << "then to the key";
  loc.get("nowhere");
  std::size_t reports = 0;
  for (const auto& line : log().lines()) reports += line.text.find("\"nowhere\"") != std::string::npos;
  EXPECT_EQ(reports, 1u) << "a missing key is logged once";
}

TEST_F(LocalizeTest, AChangeIsAnnouncedOnceAndTheSameLanguageAgainChangesNothing) {
  Localization& loc = localization();
  loc.loadCsv(kCsv);
  int told = 0;
  int id = loc.addListener([&] { ++told; });
  loc.setLanguage("English");
  EXPECT_EQ(told, 0);
  loc.setLanguage("Turkish");
  loc.setLanguage("Turkish");
  EXPECT_EQ(told, 1);
  loc.addListener([] { throw std::runtime_error("listener broke"); });
  loc.setLanguage("German");  // no texts for it: stored all the same, keys show English
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(log().containsError("listener broke"));
  EXPECT_EQ(loc.language(), "German");
  EXPECT_EQ(loc.get("play"), "PLAY");
  loc.removeListener(id);
  loc.setLanguage("English");
  EXPECT_EQ(told, 2);
  loc.setLanguage("");
  EXPECT_EQ(loc.language(), "English");
}

TEST_F(LocalizeTest, KeyedLabelsFetchWhenEnabledAndOnEveryChange) {
  Localization& loc = localization();
  loc.loadCsv(kCsv);
  Label* shown = keyed("play", "shown");
  Label* hidden = keyed("play", "hidden");
  EXPECT_EQ(shown->text(), "PLAY");
  hidden->gameObject()->SetActive(false);
  loc.setLanguage("Turkish");
  EXPECT_EQ(shown->text(), "OYNA");
  EXPECT_EQ(hidden->text(), "PLAY") << "a disabled label is not told";
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "OYNA") << "it fetches when enabled again";
  // A label someone else wrote to is put back by the next change (the menu's refresh routine
  // switches its labels off and on for the same effect).
  shown->setText("scribble");
  shown->gameObject()->SetActive(false);
  shown->gameObject()->SetActive(true);
  EXPECT_EQ(shown->text(), "OYNA");
  Destroy(hidden->gameObject());
  frames(1);
  loc.setLanguage("English");
  EXPECT_EQ(shown->text(), "PLAY");
  auto* bare = CreateObject("bare")->AddComponent<LocalizedLabel>();
  bare->setKey("play");
  EXPECT_TRUE(log().containsError("has no label"));
}

TEST_F(LocalizeTest, MalformedDataIsReportedAndWhatCameBeforeIsKept) {
  Localization& loc = localization();
  EXPECT_FALSE(loc.loadCsv(""));
  EXPECT_FALSE(loc.loadCsv("KEY\nx,y\n"));
  EXPECT_FALSE(loc.loadCsv("KEY,English,English\n"));
  EXPECT_FALSE(loc.loadCsv("KEY,English\nok,Fine\n,no key\nmany,a,b\nopen,\"never closed\nlater,x\n"));
  EXPECT_EQ(loc.get("ok"), "Fine");
  EXPECT_EQ(loc.get("many"), "a");
  EXPECT_FALSE(loc.has("later"));
  EXPECT_TRUE(log().containsError("never closed"));
  loc.addLanguage("English", {{"bad", "x\xC0y"}});
  EXPECT_TRUE(Utf8Valid(loc.get("bad")));
  EXPECT_TRUE(log().containsError("not valid UTF-8"));
  loc.addLanguage("", {{"k", "v"}});
  EXPECT_TRUE(log().containsError("without a name"));
}
