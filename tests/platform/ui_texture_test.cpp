/*
 * Checks how a Texture2D is read and written: blending between texel centres, clamping or
 * repeating outside the texture, and refusing bad input with a logged error. Pixels are set first
 * and then applied, and reads go either by texel index or by coordinates from 0 to 1. The last
 * test follows a shared texture through a RawImage into its clone and its draw item.
 */
#include "platform/ui_texture.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
void ExpectColor(Color a, Color b, float tol = 1e-5f) {
  EXPECT_NEAR(a.r, b.r, tol);
  EXPECT_NEAR(a.g, b.g, tol);
  EXPECT_NEAR(a.b, b.b, tol);
  EXPECT_NEAR(a.a, b.a, tol);
}

// The gradient background's texture: nine rows from black to white, clamped and bilinear.
std::shared_ptr<Texture2D> Gradient() {
  auto t = std::make_shared<Texture2D>(1, 9, "gradient");
  t->wrapMode = TextureWrap::Clamp;
  t->filterMode = TextureFilter::Bilinear;
  for (int y = 0; y < 9; ++y) {
    // Divided by 8, not 9, so that the last row is exactly white.
    const float v = static_cast<float>(y) / 8.0f;
    t->SetPixel(0, y, {v, v, v, 1});
  }
  // Comes after the last pixel is set: the gradient test expects one apply and nothing left
  // pending.
  t->Apply();
  return t;
}
}  // namespace

class TextureTest : public EngineTest {};

TEST_F(TextureTest, AClampedBilinearGradientBlendsBetweenRowCentresAndHoldsAtTheEdges) {
  auto t = Gradient();
  EXPECT_EQ(t->applyCount(), 1u);
  EXPECT_FALSE(t->dirty());
  struct Case {
    float v;
    float grey;
  };
  // Row y has its centre at (y + 0.5) / 9. The coordinate 1 / 9 lies midway between the centres of
  // rows 0 and 1, whose greys are 0 and 1 / 8, which gives 0.0625.
  const Case cases[] = {
      {0.5f / 9, 0.0f},         // the centre of row 0
      {4.5f / 9, 0.5f},         // the centre of row 4
      {1.0f / 9, 0.0625f},      // half way between rows 0 and 1
      {0.0f, 0.0f},             // below row 0's centre: held
      {-3.0f, 0.0f},            // far outside: clamped
      {1.0f, 1.0f},
      {8.75f / 9, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    // The texture is one texel wide, so the first coordinate has no effect on the colour.
    ExpectColor(t->GetPixelBilinear(0.3f, c.v), {c.grey, c.grey, c.grey, 1});
    ExpectColor(t->Sample(0.3f, c.v), {c.grey, c.grey, c.grey, 1});
  }
  EXPECT_EQ(t->GetPixel(0, -5), t->GetPixel(0, 0));
  EXPECT_EQ(t->GetPixel(7, 20), t->GetPixel(0, 8));
}

TEST_F(TextureTest, RepeatWrapsAroundAndPointFilterTakesTheNearestTexel) {
  Texture2D t(2, 2, "checker");
  // The pixels run row by row from row 0: black, white, then white, black.
  t.SetPixels({Color::black(), Color::white(), Color::white(), Color::black()});
  // No wrap mode is set, and indices wrap by the size of 2: column 2 is column 0, column -1 is
  // column 1, and 3, 3 is 1, 1.
  EXPECT_EQ(t.GetPixel(2, 0), Color::black());
  EXPECT_EQ(t.GetPixel(-1, 0), Color::white());
  EXPECT_EQ(t.GetPixel(3, 3), Color::black());
  // Between the last and the first column a repeated texture blends across the seam.
  ExpectColor(t.GetPixelBilinear(1.0f, 0.25f), {0.5f, 0.5f, 0.5f, 1});
  t.filterMode = TextureFilter::Point;
  EXPECT_EQ(t.Sample(0.1f, 0.1f), Color::black());
  EXPECT_EQ(t.Sample(0.6f, 0.1f), Color::white());
  // Only the fraction counts: 1.6 and -0.4 both wrap to 0.6, which falls in column 1.
  EXPECT_EQ(t.Sample(1.6f, 0.1f), Color::white());
  EXPECT_EQ(t.Sample(-0.4f, 0.1f), Color::white());
  EXPECT_TRUE(std::isfinite(t.Sample(1e30f, NAN).r));
}

TEST_F(TextureTest, BadPixelsAndSizesAreRefusedAndLogged) {
  Texture2D t(1, 9);
  EXPECT_FALSE(t.SetPixel(1, 0, Color::red()));
  EXPECT_FALSE(t.SetPixel(0, 9, Color::red()));
  EXPECT_FALSE(t.SetPixel(0, -1, Color::red()));
  EXPECT_FALSE(t.SetPixel(0, 0, {NAN, 0, 0, 1}));
  // Eight colours for nine texels: a list of the wrong length is refused as a whole.
  EXPECT_FALSE(t.SetPixels(std::vector<Color>(8)));
  // A new texture is white, so this shows that the refused writes changed nothing here.
  EXPECT_EQ(t.GetPixel(0, 0), Color::white());
  // One error for each of the five refusals above.
  EXPECT_EQ(log().errorCount(), 5u);
  Texture2D big(0, 100000);
  // A size out of range is moved to the nearest limit, so the texture still exists: 0 becomes 1,
  // and 100000 becomes the maximum.
  EXPECT_EQ(big.width(), 1);
  EXPECT_EQ(big.height(), Texture2D::kMaxSize);
  EXPECT_TRUE(log().containsError("outside 1.."));
}

TEST_F(TextureTest, ARawImageShowsItsTextureAndACloneSharesIt) {
  GameObject* o = CreateObject("backgroundImage");
  auto* raw = o->AddComponent<RawImage>();
  raw->color = Color::white();
  auto t = Gradient();
  raw->setTexture(t);
  GameObject* copy = Instantiate(*o);
  // Compares the pointers, so an equal copy of the texture would fail.
  EXPECT_EQ(copy->GetComponent<RawImage>()->texture, t);
  DrawItem item;
  ASSERT_TRUE(raw->drawItem(item));
  EXPECT_EQ(item.shape, VisualShape::Texture);
  EXPECT_EQ(item.texture, "gradient");
  EXPECT_EQ(FieldTraits<std::shared_ptr<Texture2D>>::dump(t), "texture \"gradient\" 1x9");
}
