/*
 * Maps points between screen pixels, the local units of a UI root and world space, and works out
 * anchored rectangles. The root's conversions share one scale, unitsPerPixel(), computed from the
 * current screen size on each call, so a resize needs no notification. Rectangles are not stored
 * either: rect() asks parentRect(), which asks the parent's rect() in turn, until it meets a UI
 * root or an object with neither. The anchored position is likewise derived from the transform's
 * local position, and setting it writes the transform. UiRootCache saves repeated upward searches
 * for a root.
 */
#include "platform/ui_rect.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(UiRoot);
ENGINE_REGISTER_COMPONENT(UiRect);
ENGINE_REGISTER_COMPONENT(AnchoredPosition);

// ---- UiRoot ----

float UiRoot::unitsPerPixel() const {
  const int w = app().screenWidth(), h = app().screenHeight();
  // The negated test also catches NaN. Without a usable scaling height the design width is ignored
  // too, and units equal pixels.
  if (!(scalingHeight > 0) || !std::isfinite(scalingHeight) || h <= 0) return 1.0f;
  float u = scalingHeight / static_cast<float>(h);
  // The larger ratio wins, so the whole design fits. A 1280 × 720 design on a 720 × 720 screen
  // gives 1 by height and about 1.78 by width, so the screen becomes 1280 units in both
  // directions.
  if (scalingWidth > 0 && std::isfinite(scalingWidth) && w > 0) u = std::max(u, scalingWidth / static_cast<float>(w));
  return u;
}

Vector2 UiRoot::size() const {
  const float u = unitsPerPixel();
  return {static_cast<float>(app().screenWidth()) * u, static_cast<float>(app().screenHeight()) * u};
}

Vector3 UiRoot::ScreenToLocal(Vector2 screen) const {
  const float u = unitsPerPixel();
  const float w = static_cast<float>(app().screenWidth()), h = static_cast<float>(app().screenHeight());
  return {(screen.x - w * 0.5f) * u, (screen.y - h * 0.5f) * u, 0.0f};
}

Vector2 UiRoot::LocalToScreen(Vector3 local) const {
  const float u = unitsPerPixel();
  const float w = static_cast<float>(app().screenWidth()), h = static_cast<float>(app().screenHeight());
  return {local.x / u + w * 0.5f, local.y / u + h * 0.5f};
}

Vector3 UiRoot::ScreenToWorld(Vector2 screen) const { return transform()->TransformPoint(ScreenToLocal(screen)); }

Vector2 UiRoot::WorldToScreen(Vector3 world) const { return LocalToScreen(transform()->InverseTransformPoint(world)); }

UiRoot* UiRoot::Of(const Component& c) { return c.gameObject() ? c.GetComponentInParent<UiRoot>() : nullptr; }

namespace {
std::atomic<std::uint64_t> g_rootGeneration{0};

// Folds the ids of the transforms from `t` to the top of its hierarchy.
std::uint64_t ChainOf(const Transform* t) {
  std::uint64_t h = 1469598103934665603ull;
  for (; t; t = t->parent()) {
    const ObjectId id = t->id();
    // Multiplying after each xor makes the result depend on the order of the ids as well as on
    // their values, so moving an object to another parent changes the hash.
    h = (h ^ ((static_cast<std::uint64_t>(id.generation) << 32) | id.index)) * 1099511628211ull;
  }
  return h;
}
}  // namespace

// Relaxed order keeps the count itself exact but orders no other memory around it.
std::uint64_t UiRoot::Generation() { return g_rootGeneration.load(std::memory_order_relaxed); }
void UiRoot::BumpGeneration() { g_rootGeneration.fetch_add(1, std::memory_order_relaxed); }

UiRoot* UiRootCache::get(const Component& c) {
  if (!c.gameObject()) return nullptr;
  // Read before the search below and stored after it, so a root made in between leaves an older
  // number behind and forces a fresh lookup.
  const std::uint64_t generation = UiRoot::Generation();
  const std::uint64_t chain = ChainOf(c.transform());
  if (known_ && generation == generation_ && chain == chain_) {
    UiRoot* r = root_.get();
    // "No root" is a valid remembered answer: the id is empty and the pointer null. An id that is
    // set but no longer resolves, or a root being destroyed, fails the test and is searched for
    // again.
    if (!root_.id().empty() == (r != nullptr) && (!r || !r->destroying())) return r;
  }
  UiRoot* r = UiRoot::Of(c);
  root_ = r;
  chain_ = chain;
  generation_ = generation;
  known_ = true;
  return r;
}

UiRoot* UiRoot::First() { return world().findObjectOfType<UiRoot>(); }

// ---- UiRect ----

RectF UiRect::parentRect() const {
  // Only the direct parent counts, and its UiRect wins over a UiRoot on the same object. Under a
  // parent with neither, the rectangle is zero, so the anchors add nothing and sizeDelta alone is
  // the size.
  Transform* p = transform()->parent();
  if (!p) return {};
  if (auto* r = p->gameObject()->GetComponent<UiRect>()) return r->rect();
  if (auto* root = p->gameObject()->GetComponent<UiRoot>()) return root->rect();
  return {};
}

RectF UiRect::rect() const {
  const RectF pr = parentRect();
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 800 *
  // 0.5 - 20 = 380; a pivot of 0.5 then puts the left edge at -190.
  const float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 UiRect::size() const {
  RectF r = rect();
  return {r.width, r.height};
}

void UiRect::setSize(Vector2 s) {
  const RectF pr = parentRect();
  // Solves rect() for sizeDelta and leaves the anchors alone. A later change of the parent's size
  // therefore still stretches the rectangle when its anchors are apart.
  sizeDelta = {s.x - pr.width * (anchorMax.x - anchorMin.x), s.y - pr.height * (anchorMax.y - anchorMin.y)};
}

Vector2 UiRect::anchorReference(const RectF& pr) const {
  // The pivot picks the point within the anchors' span. For a parent from x -400, 800 wide, with
  // anchors 0.25 and 0.75, a pivot of 0 gives -400 + 200 = -200 and a pivot of 1 gives 200.
  return {pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
          pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Vector2 UiRect::anchoredPosition() const {
  Vector3 lp = transform()->localPosition();
  return Vector2{lp.x, lp.y} - anchorReference(parentRect());
}

void UiRect::setAnchoredPosition(Vector2 p) {
  Vector2 ref = anchorReference(parentRect());
  Vector3 lp = transform()->localPosition();
  transform()->setLocalPosition({p.x + ref.x, p.y + ref.y, lp.z});
}

void AnchoredPosition::apply() {
  if (UiRect* r = gameObject() ? gameObject()->GetComponent<UiRect>() : nullptr) {
    const Vector2 now = r->anchoredPosition();
    // Writes the transform only when it is off by more than a thousandth of a unit, so rounding in
    // the round trip does not rewrite it every frame.
    if (std::fabs(now.x - position.x) > 1e-3f || std::fabs(now.y - position.y) > 1e-3f) r->setAnchoredPosition(position);
  }
}

std::array<Vector3, 4> UiRect::worldCorners() const {
  const RectF r = rect();
  const Transform& t = *transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Vector3 UiRect::worldCenter() const {
  const Vector2 c = rect().center();
  return transform()->TransformPoint({c.x, c.y, 0});
}

bool UiRect::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
  const Transform& t = *transform();
  if (camera) {
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    const Vector3 normal = t.rotation() * Vector3::forward();
    const float den = Vector3::Dot(ray.direction, normal);
    // The ray runs almost within the plane, and dividing by so small a value would give a
    // meaningless distance. `local` stays untouched on each false return.
    if (std::fabs(den) < 1e-6f) return false;
    const float dist = Vector3::Dot(t.position() - ray.origin, normal) / den;
    // Refuses a plane behind the ray's origin, and NaN as well, since no comparison with NaN
    // holds.
    if (!(dist >= 0) || !std::isfinite(dist)) return false;
    const Vector3 p = t.InverseTransformPoint(ray.GetPoint(dist));
    local = {p.x, p.y};
    return true;
  }
  const UiRoot* root = UiRoot::Of(*this);
  const Vector3 w = root ? root->ScreenToWorld(screen) : Vector3{screen.x, screen.y, 0};
  const Vector3 p = t.InverseTransformPoint(w);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  local = {p.x, p.y};
  return true;
}

bool UiRect::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  Vector2 local;
  return ScreenPointToLocalPoint(screen, camera, local) && rect().contains(local);
}

Vector2 UiRect::WorldToScreenPoint(const Component& inUi, Vector3 world, const Camera* camera) {
  if (camera) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  if (const UiRoot* root = UiRoot::Of(inUi)) return root->WorldToScreen(world);
  return {world.x, world.y};
}

// ---- conversions ----

namespace {
// `View` is a Camera or a CameraView.
template <class View>
UiPlacement PlaceInUi(const View& worldCamera, const UiRoot& root, Vector3 world) {
  UiPlacement out;
  const Vector3 vp = worldCamera.WorldToViewportPoint(world);
  // The edges of the view count as inside. The positions below are filled in even when this is
  // false, so a caller must check `visible` before showing anything there.
  out.visible = vp.z > 0 && vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1;
  const Vector3 s = worldCamera.ViewportToScreenPoint(vp);
  out.uiPosition = root.ScreenToLocal({s.x, s.y});
  out.worldPosition = root.transform()->TransformPoint(out.uiPosition);
  return out;
}
}  // namespace

UiPlacement WorldToUi(const Camera& worldCamera, const UiRoot& root, Vector3 world) {
  return PlaceInUi(worldCamera, root, world);
}

UiPlacement WorldToUi(const CameraView& worldCamera, const UiRoot& root, Vector3 world) {
  return PlaceInUi(worldCamera, root, world);
}

Vector3 UiToWorld(const Camera& worldCamera, const UiRoot& root, Vector3 uiPosition, float distance) {
  const Vector2 s = root.LocalToScreen(uiPosition);
  return worldCamera.ScreenToWorldPoint({s.x, s.y, distance});
}

}  // namespace engine
