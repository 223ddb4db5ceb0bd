// The scenes' keyed labels and their localisation data: every keyed label of every scene of the
// game shows a text, not its key, in every language the menu's list offers (an English text where
// the data has none in that language); the list offers the data's languages; and a device
// language of the list sets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness/whole_match.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/scene_manager.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "scenes/texts.h"

namespace {

// The game's own scenes: those registered when the program starts (tests add scenes of their own
// as they run, so the list is taken before any test does).
std::vector<std::string>& GameScenes() {
  static std::vector<std::string> names;
  return names;
}
class GameSceneList : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const engine::SceneList::Entry& e : engine::SceneList::all()) GameScenes().push_back(e.name);
  }
};
[[maybe_unused]] const ::testing::Environment* const kGameSceneList =
    ::testing::AddGlobalTestEnvironment(new GameSceneList);

std::vector<engine::LocalizedLabel*> KeyedLabels() {
  std::vector<engine::LocalizedLabel*> out;
  engine::world().forEachObject([&](engine::GameObject& o) {
    for (engine::LocalizedLabel* k : o.GetComponents<engine::LocalizedLabel>()) out.push_back(k);
  });
  return out;
}

}  // namespace

TEST(SceneTexts, EveryKeyedLabelOfEverySceneShowsATextInEveryOfferedLanguage) {
  ASSERT_FALSE(GameScenes().empty());
  int keyed = 0;
  for (const std::string& name : GameScenes()) {
    SCOPED_TRACE(name);
    engine::Engine eng;
    whole_match::WriteBotTimingKeys(eng.prefs());
    ASSERT_TRUE(eng.scenes().loadNow(name));
    eng.runFrames(2);
    engine::Localization& texts = engine::localization();
    std::vector<engine::LocalizedLabel*> labels = KeyedLabels();
    keyed += static_cast<int>(labels.size());
    if (labels.empty()) continue;
    ASSERT_FALSE(texts.knownLanguages().empty()) << "keyed labels without localisation data";
    for (engine::LocalizedLabel* k : labels) {
      EXPECT_FALSE(k->key.empty()) << k->gameObject()->name();
      EXPECT_TRUE(texts.hasText(engine::Localization::kDefaultLanguage, k->key))
          << k->gameObject()->name() << ": no English text for \"" << k->key << "\"";
    }
    for (const std::string& language : texts.knownLanguages()) {
      SCOPED_TRACE(language);
      texts.setLanguage(language);
      for (engine::LocalizedLabel* k : labels) {
        k->refresh();  // as when the label is enabled again
        const auto* label = k->GetComponent<engine::Label>();
        ASSERT_NE(label, nullptr) << k->gameObject()->name();
        EXPECT_NE(label->text(), k->key) << k->gameObject()->name() << " shows its raw key";
        EXPECT_FALSE(label->text().empty()) << k->gameObject()->name();
        if (texts.hasText(language, k->key)) {
          EXPECT_EQ(label->text(), texts.get(k->key));
        }
      }
    }
  }
  EXPECT_GT(keyed, 40) << "the menu's game information alone has 34";
}

TEST(SceneTexts, TheMenuLanguageListOffersTheDataLanguagesAndTheDeviceLanguageSetsOne) {
  engine::Engine eng;
  eng.app().setSystemLanguage("German");
  ASSERT_TRUE(eng.scenes().loadNow("Menu"));
  eng.runFrames(2);
  engine::Localization& texts = engine::localization();
  // The list stands in the language panel, hidden once the menu has started.
  engine::PopupList* list = nullptr;
  engine::world().forEachObject([&](engine::GameObject& o) {
    if (o.name() == "LanguageList" && !list) list = o.GetComponent<engine::PopupList>();
  });
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->gameObject()->activeInHierarchy());
  EXPECT_EQ(list->items, texts.knownLanguages());
  EXPECT_EQ(list->items.size(), 12u);
  for (const char* language : {"English", "Turkish", "Chinese", "Arabic", "German", "Japanese"})
    EXPECT_NE(std::find(list->items.begin(), list->items.end(), language), list->items.end()) << language;
  EXPECT_EQ(texts.language(), "German");
  EXPECT_EQ(list->value(), "German");
  // A text the data holds in German shows in German; one it holds only in English shows that.
  EXPECT_EQ(texts.get("button_close"), "SCHLIESSEN");
  EXPECT_FALSE(texts.hasText("German", "info_Sumos"));
  EXPECT_EQ(texts.get("info_Sumos").rfind("Push the others", 0), 0u);
}

TEST(SceneTexts, TheDataReadsWhole) {
  engine::Engine eng;
  engine::Localization& texts = engine::localization();
  EXPECT_TRUE(texts.loadCsv(scenes::TextsCsv()));
  for (const auto& line : eng.log().lines()) EXPECT_EQ(line.text.find("localisation"), std::string::npos) << line.text;
}
