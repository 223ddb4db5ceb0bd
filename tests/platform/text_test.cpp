// Label text with the real fonts (SDL2_ttf needs no display): measuring, wrapping, best fit,
// markup and scripts.
#if PARTYGAME_WINDOW

#include "platform/window/text.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class TextTest : public EngineTest {
 protected:
  // A skip raised here stops the test body from running, so a machine without the fonts reports
  // skipped tests and not failed ones.
  void SetUp() override {
    if (!text_.ready()) GTEST_SKIP() << "no fonts (Debian fonts-dejavu-core)";
  }
  // The defaults give a box far larger than the short test words and a mode that does not wrap, so
  // a measured size depends on the text and the font size alone.
  Label* label(const std::string& s, int fontSize = 40, Vector2 box = {1000, 200},
               LabelOverflow overflow = LabelOverflow::ResizeFreely) {
    GameObject* o = CreateObject("L");
    auto* l = o->AddComponent<Label>();
    l->size = box;
    l->fontSize = fontSize;
    l->overflow = overflow;
    l->setText(s);
    return l;
  }
  TextRenderer text_;
};

}  // namespace

TEST_F(TextTest, PrintedSizeMeasuresWithTheFontOnceAWindowInstallsIt) {
  Label* wide = label("WWWW");
  Label* narrow = label("iiii");
  // The estimate cannot tell them apart; the font can.
  EXPECT_EQ(wide->printedSize(), narrow->printedSize());
  // The measurer is installed for all labels by pointer, while text_ dies with this test. It has
  // to be taken back before the test ends, or later labels would measure through a dangling
  // pointer.
  SetTextMeasure(&text_);
  const Vector2 w = wide->printedSize(), n = narrow->printedSize();
  SetTextMeasure(nullptr);
  // Width depends on the letters, height on the font. At size 40 a line must be between 36 and 64
  // high, whichever letters it holds.
  EXPECT_GT(w.x, 2.0f * n.x);
  EXPECT_NEAR(w.y, n.y, 0.5f);
  EXPECT_GT(w.y, 40.0f * 0.9f);
  EXPECT_LT(w.y, 40.0f * 1.6f);
  // Markup takes no room.
  SetTextMeasure(&text_);
  // Compared exactly: once the colour tags are taken out, the same four glyphs are measured at the
  // same size.
  EXPECT_EQ(label("[ff0000]WWWW[-]")->printedSize(), w);
  SetTextMeasure(nullptr);
}

TEST_F(TextTest, WrappingClampingAndBestFitFollowTheOverflowMode) {
  const std::string words = "one two three four five six seven eight nine ten";
  struct Case {
    LabelOverflow overflow;
    int minLines, maxLines;
  };
  // The same ten words at size 30 go through four overflow modes against this one box, so the
  // results can be compared with each other.
  const Vector2 box{200, 100};
  const TextRenderer::Layout free = text_.layout({{words, Color::white()}}, 30, box.x, box.y, LabelOverflow::ResizeFreely,
                                                 TextAlignment::Left);
  // Free resizing ignores the box: the words stay on one line and run past its width of 200.
  EXPECT_EQ(free.lines.size(), 1u);
  EXPECT_GT(free.width, 200);
  const TextRenderer::Layout wrapped = text_.layout({{words, Color::white()}}, 30, box.x, box.y,
                                                    LabelOverflow::ResizeHeight, TextAlignment::Left);
  // Here the width is kept and the height gives way. That the text ends up taller than 100 matters
  // below: it is what forces the clamped layout to drop lines and the shrunk one to use a smaller
  // font.
  EXPECT_GE(wrapped.lines.size(), 3u);
  EXPECT_LE(wrapped.width, 200);
  EXPECT_GT(wrapped.height, 100);
  const TextRenderer::Layout clamped = text_.layout({{words, Color::white()}}, 30, box.x, box.y,
                                                    LabelOverflow::ClampContent, TextAlignment::Left);
  EXPECT_LT(clamped.lines.size(), wrapped.lines.size());
  EXPECT_LE(clamped.height, 100);
  const TextRenderer::Layout fit = text_.layout({{words, Color::white()}}, 30, box.x, box.y,
                                                LabelOverflow::ShrinkContent, TextAlignment::Left);
  // Shrinking lowers the font size until the text fits both ways, so all the words can stay.
  EXPECT_LT(fit.fontPixels, 30);
  EXPECT_LE(fit.width, 200);
  EXPECT_LE(fit.height, 100);
  // Paragraph breaks always start a line; an empty text has none.
  EXPECT_EQ(text_.layout({{"a\nb\n\nc", Color::white()}}, 20, 500, 500, LabelOverflow::ResizeFreely,
                         TextAlignment::Center).lines.size(), 4u);
  EXPECT_TRUE(text_.layout({{"", Color::white()}}, 20, 500, 500, LabelOverflow::ResizeFreely, TextAlignment::Center)
                  .lines.empty());
}

TEST_F(TextTest, ScriptsTakeTheirFacesAndArabicReadsRightToLeft) {
  const TextRenderer::Layout cjk = text_.layout({{"你好世界", Color::white()}}, 30, 1000, 100,
                                                LabelOverflow::ResizeFreely, TextAlignment::Left);
  ASSERT_EQ(cjk.lines.size(), 1u);
  EXPECT_GT(cjk.width, 4 * 20);  // four full-width glyphs, not four empty boxes
  const TextRenderer::Layout arabic = text_.layout({{"مرحبا بالعالم", Color::white()}}, 30, 1000, 100,
                                                   LabelOverflow::ResizeFreely, TextAlignment::Left);
  ASSERT_EQ(arabic.lines.size(), 1u);
  EXPECT_TRUE(arabic.lines[0].rightToLeft);
  EXPECT_GT(arabic.width, 60);
  // A mixed line: the Latin word and the CJK word are separate pieces in separate faces.
  const TextRenderer::Layout mixed = text_.layout({{"Score 你好", Color::white()}}, 30, 1000, 100,
                                                  LabelOverflow::ResizeFreely, TextAlignment::Left);
  ASSERT_EQ(mixed.lines.size(), 1u);
  ASSERT_EQ(mixed.lines[0].pieces.size(), 2u);
  EXPECT_NE(mixed.lines[0].pieces[0].face, mixed.lines[0].pieces[1].face);
  // CJK text wraps between characters.
  const TextRenderer::Layout cjkWrapped = text_.layout({{"你好世界你好世界", Color::white()}}, 30, 70, 500,
                                                       LabelOverflow::ResizeHeight, TextAlignment::Left);
  EXPECT_GE(cjkWrapped.lines.size(), 3u);
  // A rasterised label has ink in its runs' colours.
  const TextRenderer::Image img = text_.rasterise(text_.layout({{"AB", Color::red()}, {"CD", Color::blue()}}, 30, 500,
                                                              100, LabelOverflow::ResizeFreely, TextAlignment::Left));
  int reds = 0, blues = 0;
  // Pixels are four bytes, red first and alpha last. The bound i + 3 keeps the alpha read inside
  // the buffer.
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    // Soft glyph edges are skipped, since their partial coverage says little about the run's
    // colour.
    if (img.rgba[i + 3] < 200) continue;
    // Each comparison adds 0 or 1, so this counts pixels that are strongly red and hardly blue;
    // the next line counts the opposite.
    reds += img.rgba[i] > 200 && img.rgba[i + 2] < 50;
    blues += img.rgba[i + 2] > 200 && img.rgba[i] < 50;
  }
  EXPECT_GT(reds, 20);
  EXPECT_GT(blues, 20);
}

TEST_F(TextTest, ARunawayTextIsCutToAPictureAnyGpuTakes) {
  const std::string huge(3000, 'W');
  const TextRenderer::Layout l = text_.layout({{huge, Color::white()}}, 200, 100, 100, LabelOverflow::ResizeFreely,
                                              TextAlignment::Left);
  // The layout still reports the full width; the cut to 4096 happens when it is rasterised.
  EXPECT_GT(l.width, 4096);
  const TextRenderer::Image img = text_.rasterise(l);
  EXPECT_EQ(img.width, 4096);
  // The buffer must match the cut size, not the laid-out one, or an upload would read past its
  // end. Casting before multiplying keeps the product out of int range limits.
  EXPECT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
}

#endif  // PARTYGAME_WINDOW
