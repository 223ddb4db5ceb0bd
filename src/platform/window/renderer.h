// Draws a world's draw list (see ui_visual.h) with OpenGL 3.3 core: for every enabled camera in
// the order of its depth, its clear (clear flags, background colour) and the world's shapes as
// lit solids in their colours; then the widgets on top in the UI's drawing order (ui_layout.h).
// Named models, sprites and textures have no files here: a model draws as a cube, a sprite or
// named texture as a plain quad in its colour, each tinted by a hash of its name so that different
// names look different; a button drawn so shows its caption small across it. Images
// draw filled by their fill amount; run-time textures (RawImage) draw with their pixels; labels
// draw their text (see text.h), rasterised again only when they change; a label in the world (not
// under a UI root) draws its text over that camera's picture where its object stands. A solid
// under a UI root (a model or shape on a screen) draws flat: its box, or its disc for a sphere or
// cylinder, tinted like a model.
//
// Nothing hidden is drawn: a UI quad that an opaque upright plate drawn after it covers whole is
// left out, and so is the world when such a plate covers the whole screen (the picture is the
// same; software renderers fill every pixel they are given).
//
// Needs a current OpenGL 3.3 core context whose functions gl::Load has loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui_visual.h"
#include "platform/window/text.h"

namespace engine {

class Texture2D;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // False when the shaders did not build (logged).
  bool ok() const { return ok_; }

  // Draws the world into the viewport (x, y, width, height) of the bound framebuffer, in pixels
  // from the bottom left; the engine's screen must have the viewport's size.
  void draw(const World& world, int x, int y, int width, int height);

  struct Stats {
    std::size_t worldItems = 0;  // of the last frame
    std::size_t uiItems = 0;
    std::size_t drawCalls = 0;
    double uiCoverage = 0;  // the UI's drawn area in screens (2: the screen covered twice over)
    std::size_t cachedLabels = 0;
    std::size_t hiddenQuads = 0;  // UI quads and triangles left out: an opaque plate drawn later covers them
    bool worldHidden = false;     // an opaque plate covers the whole screen: the world was not drawn
  };
  const Stats& stats() const { return stats_; }
  TextRenderer& text() { return text_; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int count = 0;
  };
  struct UiVertex {
    float x, y, u, v, r, g, b, a;
  };
  struct Batch {
    unsigned texture;
    std::size_t first, count;
  };
  struct LabelEntry {
    std::string key;
    unsigned texture = 0;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
  };
  struct TextureEntry {
    std::weak_ptr<Texture2D> owner;
    unsigned texture = 0;
    std::uint64_t applied = ~std::uint64_t{0};
    std::uint64_t lastFrame = 0;
  };

  Mesh makeMesh(const std::vector<float>& vertices, const std::vector<unsigned>& indices);
  // The world's shapes, shaded by the scene light's intensity.
  void drawWorld(const std::vector<const DrawItem*>& items, const float viewProjection[16], float lightIntensity);
  void drawMesh(const Mesh& m, const float model[16], const float viewProjection[16], Color c);
  // A flat item (widget, or a label in the world) whose own-space points `toScreen` maps to
  // screen pixels.
  void addFlatItem(const DrawItem& item, const std::function<Vector2(Vector3)>& toScreen);
  void addQuad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], Color c, unsigned texture);
  void addTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  // The opaque upright plates of this frame's UI, in drawing order, and whether what lies within
  // `x0..x1` x `y0..y1` is covered by one drawn after the UI item being drawn now.
  void findOccluders(const std::vector<DrawItem>& items);
  bool coveredLater(float x0, float y0, float x1, float y1);
  void flushUi(int width, int height);
  // A button's caption over the plate `box` (in the item's own space) that `screen` maps.
  void addCaption(const DrawItem& item, const RectF& box, const std::function<Vector2(Vector2)>& screen);
  // The picture of a text, kept per owner (a label, or the plate of a caption) until `key` changes.
  unsigned labelTexture(const Component& owner, const std::string& key, const std::vector<TextRun>& runs,
                        int fontPixels, Vector2 boxPixels, LabelOverflow overflow, TextAlignment alignment, int& w,
                        int& h);
  unsigned runtimeTexture(const std::shared_ptr<Texture2D>& t);
  void evict();

  bool ok_ = false;
  unsigned litProgram_ = 0, uiProgram_ = 0;
  int litMvp_ = -1, litNormal_ = -1, litColor_ = -1, litLight_ = -1, litIntensity_ = -1;
  int uiScreen_ = -1, uiTex_ = -1;
  Mesh cube_, sphere_, cylinder_, quadXY_, quadXZ_, discXY_;
  unsigned uiVao_ = 0, uiVbo_ = 0, white_ = 0;
  std::vector<UiVertex> uiVertices_;
  std::vector<Batch> batches_;
  std::unordered_map<const Component*, LabelEntry> labels_;
  std::map<const Texture2D*, TextureEntry> textures_;
  std::uint64_t frame_ = 0;
  Stats stats_;
  struct Occluder {
    std::size_t item;  // its place in the drawing order
    float x0, y0, x1, y1;
  };
  std::vector<Occluder> occluders_;
  std::size_t drawing_ = kNotDrawing;  // the UI item whose quads are being added (culling is on)
  static constexpr std::size_t kNotDrawing = ~std::size_t{0};
  TextRenderer text_;
};

// A colour multiplier in 0.75..1 per channel from a hash of `name` (white for an empty name).
Color NameTint(const std::string& name);

}  // namespace engine
