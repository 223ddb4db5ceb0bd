/*
 * Turns pointer presses, drags, wheel turns, taps and typed text into control values, and shows
 * those values on the linked widgets. Handlers first ask whether the control is interactable, then
 * mostly hand the new value to the control's setter. A setter repairs, clamps or refuses its
 * input, stores it, updates the display and fires the change event last, so a listener finds value
 * and display already in step. Scroll views and grids also work in LateUpdate, where they compare
 * the current state with what they remember of their last layout and act only on a difference.
 */
#include "platform/ui_controls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/input.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ProgressBar);
ENGINE_REGISTER_COMPONENT(Slider);
ENGINE_REGISTER_COMPONENT(ScrollBar);
ENGINE_REGISTER_COMPONENT(Toggle);
ENGINE_REGISTER_COMPONENT(ScrollView);
ENGINE_REGISTER_COMPONENT(PopupList);
ENGINE_REGISTER_COMPONENT(PopupListOption);
ENGINE_REGISTER_COMPONENT(InputField);
ENGINE_REGISTER_COMPONENT(GridLayout);

namespace {
// `changed` matters for OnChange alone: Always fires even when the same value is set again.
bool ShouldNotify(Notify n, bool changed) { return n == Notify::Always || (n == Notify::OnChange && changed); }

std::string CheckedText(std::string_view v, const Component& c, const char* what) {
  if (Utf8Valid(v)) return std::string(v);
  log().error(std::string(what) + " of " + c.describe() + " is not valid UTF-8: broken bytes replaced");
  return Utf8Sanitize(v);
}
}  // namespace

// ---- Control ----

bool Control::isInteractable() const {
  return interactable && isActiveAndEnabled() && OpacityGroup::InteractableAt(*gameObject());
}

// A control that does not override takesPointer() is never hit here, nor is one without a UiRect.
bool Control::HitTest(Vector2 screenPoint) const {
  if (!takesPointer() || !isInteractable()) return false;
  const UiRect* r = GetComponent<UiRect>();
  return r && r->ContainsScreenPoint(screenPoint, eventCamera.get());
}

// The fraction is not clamped: a pointer beyond the rectangle gives less than 0 or more than 1,
// and the callers leave the clamping to setValue(). With a rectangle from x -100 and 200 wide, a
// local x of 50 gives (50 + 100) / 200 = 0.75. An axis without extent gives 0 instead of dividing
// by zero.
bool Control::pointerFraction(Vector2 screen, Vector2& fraction) const {
  const UiRect* r = GetComponent<UiRect>();
  if (!r) return false;
  Vector2 local;
  if (!r->ScreenPointToLocalPoint(screen, eventCamera.get(), local)) return false;
  const RectF rect = r->rect();
  fraction = {rect.width != 0 ? (local.x - rect.x) / rect.width : 0.0f,
              rect.height != 0 ? (local.y - rect.y) / rect.height : 0.0f};
  return true;
}

// ---- ProgressBar / Slider / ScrollBar ----

void ProgressBar::setValue(float v, Notify notify) {
  // Must come before the clamp, which lets a NaN through. Once stored, a NaN would differ from
  // every value, itself included, and each later call would count as a change.
  if (std::isnan(v)) {
    log().error("value of " + describe() + " refused: not a number");
    return;
  }
  v = std::clamp(v, 0.0f, 1.0f);
  // N steps have N - 1 gaps between them. With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A count
  // of 0 or 1 leaves the value continuous.
  if (numberOfSteps > 1) {
    const float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  // Compared after snapping, so a drag that stays within one step fires no event.
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged. ScrollView relies on this: it changes a bar's `barSize`
  // and then sets the value again to have the handle redrawn.
  showValue();
  if (ShouldNotify(notify, changed)) onChange.invoke(*this, "onChange", value_);
}

void ProgressBar::showValue() {
  if (Image* f = foreground.get()) f->setFillAmount(value_);
}

void Slider::showValue() {
  ProgressBar::showValue();
  Transform* t = thumb.get();
  const UiRect* r = GetComponent<UiRect>();
  if (!t || !r) return;
  // The thumb's local position is written in this rectangle's coordinates, which fits a thumb
  // placed directly under the slider. From x -100 with width 200, a value of 0.25 puts it at -50.
  // Its other axis and its depth stay as they are.
  const RectF rect = r->rect();
  Vector3 p = t->localPosition();
  if (vertical) p.y = rect.y + rect.height * value_;
  else p.x = rect.x + rect.width * value_;
  t->setLocalPosition(p);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Vector2 f;
  if (isInteractable() && pointerFraction(e.position, f)) setValue(vertical ? f.y : f.x);
}

void Slider::OnPointerDrag(const PointerEvent& e) { OnPointerDown(e); }

void ScrollBar::OnPointerDown(const PointerEvent& e) {
  Vector2 f;
  if (!isInteractable() || !pointerFraction(e.position, f)) return;
  const float size = std::clamp(barSize, 0.0f, 1.0f);
  const float along = vertical ? f.y : f.x;
  // The inverse of showValue(): it centres the handle on the pointer. With size 0.2, a press at
  // 0.5 gives (0.5 - 0.1) / 0.8 = 0.5, and one at 0.05 gives a negative value that setValue()
  // clamps to 0. A full-length handle has no room to move, so the value is 0 and the division by
  // zero is avoided.
  setValue(size < 1.0f ? (along - size * 0.5f) / (1.0f - size) : 0.0f);
}

void ScrollBar::OnPointerDrag(const PointerEvent& e) { OnPointerDown(e); }

void ScrollBar::showValue() {
  ProgressBar::showValue();
  UiRect* h = handle.get();
  const UiRect* r = GetComponent<UiRect>();
  if (!h || !r) return;
  const RectF rect = r->rect();
  const float size = std::clamp(barSize, 0.0f, 1.0f);
  const float length = vertical ? rect.height : rect.width;
  Vector2 s = h->size();
  Vector3 p = h->transform()->localPosition();
  // The handle's middle travels only over the length the handle leaves free. For a bar 200 long
  // from -100, size 0.2 and value 0.5, the handle is 40 long and its middle lies at -100 + 20 +
  // 160 * 0.5 = 0.
  if (vertical) {
    s.y = length * size;
    p.y = rect.y + s.y * 0.5f + (length - s.y) * value_;
  } else {
    s.x = length * size;
    p.x = rect.x + s.x * 0.5f + (length - s.x) * value_;
  }
  h->setSize(s);
  h->transform()->setLocalPosition(p);
}

// ---- Toggle ----

void Toggle::set(bool on, Notify notify) {
  const bool changed = on != isOn_;
  isOn_ = on;
  showState();
  // This toggle is already on when the others go off, and their change events fire before its own.
  // The nested calls pass false, so they do not search the group again. Always is lowered to
  // OnChange for them, and Never silences the whole group.
  if (on && group != 0)
    for (Toggle* other : world().findObjectsOfType<Toggle>())
      if (other != this && other->group == group && other->isOn_)
        other->set(false, notify == Notify::Never ? Notify::Never : Notify::OnChange);
  if (ShouldNotify(notify, changed)) onChange.invoke(*this, "onChange", isOn_);
}

void Toggle::OnClick() {
  if (!isInteractable()) return;
  // Only a tap is held back here: code may still call set(false) and leave a group with none on.
  if (group != 0 && isOn_) return;
  set(!isOn_);
}

void Toggle::showState() {
  if (Widget* w = checkmark.get()) w->color.a = isOn_ ? 1.0f : 0.0f;
}

// ---- ScrollView ----

Vector2 ScrollView::overflow() const {
  const UiRect* c = content.get();
  const UiRect* view = GetComponent<UiRect>();
  if (!c || !view) return {};
  const Vector2 cs = c->size(), vs = view->size();
  return {std::max(0.0f, cs.x - vs.x), std::max(0.0f, cs.y - vs.y)};
}

void ScrollView::setNormalizedPosition(Vector2 p, Notify notify) {
  if (std::isnan(p.x) || std::isnan(p.y)) {
    log().error("scroll position of " + describe() + " refused: not a number");
    return;
  }
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  const bool changed = !(p == position_);
  position_ = p;
  // The bars are updated without events and their values remembered, so LateUpdate() does not take
  // this change for a move of the bars.
  applyToContent();
  showOnBars();
  if (ShouldNotify(notify, changed)) onChange.invoke(*this, "onChange", position_.x, position_.y);
}

void ScrollView::applyToContent() {
  UiRect* c = content.get();
  if (!c) return;
  const Vector2 ov = overflow();
  shownOverflow_ = ov;
  Vector2 a = c->anchoredPosition();
  // Position 0 on x and 1 on y leave the content at its anchor. With 600 units of vertical
  // overflow, a y position of 0.75 lifts the content by 0.25 * 600 = 150. An axis that does not
  // scroll keeps its anchored position.
  if (horizontal) a.x = -position_.x * ov.x;
  if (vertical) a.y = (1.0f - position_.y) * ov.y;
  c->setAnchoredPosition(a);
}

void ScrollView::showOnBars() {
  const UiRect* c = content.get();
  const UiRect* view = GetComponent<UiRect>();
  const Vector2 cs = c ? c->size() : Vector2{}, vs = view ? view->size() : Vector2{};
  // A view of 300 over content of 900 gives a third; content that fits, or is missing, gives a
  // full-length handle.
  const auto share = [](float v, float all) { return all > v && all > 0 ? v / all : 1.0f; };
  if (ScrollBar* b = horizontalScrollBar.get()) {
    // Set before the value, because setValue() is what redraws the handle with the new size.
    b->barSize = share(vs.x, cs.x);
    b->setValue(position_.x, Notify::Never);
    // Read back from the bar, since a bar with steps may have snapped the value. Remembering
    // `position_` instead would look like a move of the bar in the next LateUpdate() and pull the
    // view to the nearest step.
    barValues_.x = b->value();
  }
  if (ScrollBar* b = verticalScrollBar.get()) {
    b->barSize = share(vs.y, cs.y);
    b->setValue(position_.y, Notify::Never);
    barValues_.y = b->value();
  }
}

void ScrollView::scrollBy(Vector2 units) {
  if (!isInteractable()) return;
  const Vector2 ov = overflow();
  Vector2 p = position_;
  // The position runs against the content's movement: with 600 units of vertical overflow, moving
  // the content up by 60 lowers the y position by 0.1. An axis without overflow is skipped, which
  // also avoids dividing by zero.
  if (horizontal && ov.x > 0) p.x -= units.x / ov.x;
  if (vertical && ov.y > 0) p.y -= units.y / ov.y;
  setNormalizedPosition(p);
}

void ScrollView::OnPointerDrag(const PointerEvent& e) {
  const UiRoot* root = UiRoot::Of(*this);
  // The drag arrives in screen pixels while the content is placed in UI units; without a root, one
  // pixel counts as one unit.
  const float u = root ? root->unitsPerPixel() : 1.0f;
  scrollBy(e.delta * u);
}

void ScrollView::OnScroll(Vector2 notches) {
  // An infinite turn would otherwise be clamped into a jump to one end of the content.
  if (!std::isfinite(notches.x) || !std::isfinite(notches.y)) return;
  // Turning the wheel towards the player moves down the list (the content up), or on along a
  // strip that scrolls only across (the content to the left).
  Vector2 units{-notches.x * scrollSensitivity, -notches.y * scrollSensitivity};
  // One notch towards the player (y -1) at a sensitivity of 120 gives units.y = 120, hence x -120:
  // the content moves left.
  if (horizontal && !vertical) units = {units.x - units.y, 0.0f};
  scrollBy(units);
}

void ScrollView::LateUpdate() {
  Vector2 p = position_;
  bool moved = false;
  // A bar's value set since the view last showed itself on it (a drag on the bar, a tween).
  if (ScrollBar* b = horizontalScrollBar.get(); b && b->value() != barValues_.x) {
    p.x = b->value();
    moved = true;
  }
  if (ScrollBar* b = verticalScrollBar.get(); b && b->value() != barValues_.y) {
    p.y = b->value();
    moved = true;
  }
  // A moved bar goes through the setter and so can fire onChange. A mere change of overflow keeps
  // the normalised position and places the content again without an event. The remembered overflow
  // starts at -1, which overflow() cannot return, so content not placed yet is placed here.
  if (moved) setNormalizedPosition(p);
  else if (!(overflow() == shownOverflow_)) {
    applyToContent();
    showOnBars();
  }
}

// ---- GridLayout ----

void GridLayout::gridSize(int count, int& columns, int& rows) const {
  // `line` is the number of cells in one row (or column), never more than there are children and
  // at least 1, so the division below is defined. Seven children at three to a line need (7 + 2) /
  // 3 = 3 lines.
  const int line = constraintCount > 0 ? std::min(constraintCount, std::max(count, 1)) : std::max(count, 1);
  const int lines = count > 0 ? (count + line - 1) / line : 0;
  if (startAxis == Axis::Horizontal) {
    columns = count > 0 ? line : 0;
    rows = lines;
  } else {
    rows = count > 0 ? line : 0;
    columns = lines;
  }
}

namespace {
// Multiplying after each step makes the result depend on the order of the values, so swapping two
// children changes the key.
std::uint64_t Fold(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }
// The bit pattern is hashed rather than the number, so a NaN setting gives the same key each time
// and does not force a new layout every frame.
std::uint64_t Bits(float f) {
  std::uint32_t u = 0;
  static_assert(sizeof u == sizeof f);
  std::memcpy(&u, &f, sizeof u);
  return u;
}
}  // namespace

// A fingerprint of what reposition() works from: the active children in order, the grid's
// settings, and its own size and pivot. A child's position or size is not part of it, so a change
// there alone does not bring on a new layout.
std::uint64_t GridLayout::layoutKey() const {
  std::uint64_t h = 1469598103934665603ull;
  for (const Transform* t : transform()->children()) {
    // Must pick the same children as reposition(), or showing or hiding a child could go
    // unnoticed.
    if (!t->gameObject()->activeSelf()) continue;
    const ObjectId id = t->id();
    h = Fold(h, (static_cast<std::uint64_t>(id.generation) << 32) | id.index);
  }
  h = Fold(h, static_cast<std::uint64_t>(startAxis));
  h = Fold(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(constraintCount)));
  for (float f : {cellSize.x, cellSize.y, spacing.x, spacing.y}) h = Fold(h, Bits(f));
  h = Fold(h, fitContent ? 1 : 2);
  if (const UiRect* r = GetComponent<UiRect>()) {
    const Vector2 s = r->size();
    for (float f : {s.x, s.y, r->pivot.x, r->pivot.y}) h = Fold(h, Bits(f));
  }
  return h;
}

void GridLayout::reposition() {
  std::vector<Transform*> items;
  for (Transform* t : transform()->children())
    if (t->gameObject()->activeSelf()) items.push_back(t);
  const int count = static_cast<int>(items.size());
  int columns = 0, rows = 0;
  gridSize(count, columns, rows);
  // Negative cell sizes count as 0, while negative spacing is kept and lets cells overlap.
  const Vector2 cell{std::max(0.0f, cellSize.x), std::max(0.0f, cellSize.y)};
  // Spacing lies only between cells: three columns of 100 with spacing 10 make 320. The max keeps
  // an empty grid at 0 instead of minus one spacing.
  const Vector2 block{columns * cell.x + std::max(0, columns - 1) * spacing.x,
                      rows * cell.y + std::max(0, rows - 1) * spacing.y};
  UiRect* own = GetComponent<UiRect>();
  // Resized before rect() is read below, because the first cell starts at the top left of the new
  // rectangle.
  if (own && fitContent) own->setSize(block);
  // The top left of the first cell.
  Vector2 topLeft{-block.x * 0.5f, block.y * 0.5f};
  if (own) {
    const RectF r = own->rect();
    topLeft = {r.x, r.y + r.height};
  }
  const int line = startAxis == Axis::Horizontal ? columns : rows;
  for (int i = 0; i < count; ++i) {
    // With three cells to a line, child 5 (counted from 0) has across 2 and along 1: column 2, row
    // 1 when filling rows, or column 1, row 2 when filling columns.
    const int across = line > 0 ? i % line : 0, along = line > 0 ? i / line : 0;
    const int col = startAxis == Axis::Horizontal ? across : along;
    const int row = startAxis == Axis::Horizontal ? along : across;
    Vector2 centre{topLeft.x + col * (cell.x + spacing.x) + cell.x * 0.5f,
                   topLeft.y - row * (cell.y + spacing.y) - cell.y * 0.5f};
    Transform* t = items[static_cast<std::size_t>(i)];
    // A child with a rectangle is placed by its rectangle's centre, whatever its pivot.
    if (const UiRect* r = t->gameObject()->GetComponent<UiRect>()) centre = centre - r->rect().center();
    const Vector3 at = t->localPosition();
    t->setLocalPosition({centre.x, centre.y, at.z});
  }
  // Taken after setSize(), since the grid's own size is part of the key; an earlier key would
  // differ at the next LateUpdate() and cause a second layout.
  laidOut_ = layoutKey();
}

void GridLayout::LateUpdate() {
  if (layoutKey() != laidOut_) reposition();
}

// ---- PopupList ----

void PopupList::setValue(std::string_view v, Notify notify) {
  std::string text = CheckedText(v, *this, "value");
  const bool changed = text != value_;
  value_ = std::move(text);
  showValue();
  if (ShouldNotify(notify, changed)) onChange.invoke(*this, "onChange", value_);
}

void PopupList::addItem(std::string_view item) { items.push_back(CheckedText(item, *this, "item")); }

// Searched afresh on each call, so it stays right when `items` is edited directly. It gives the
// first of equal items, and -1 when the value is not in the list.
int PopupList::selectedIndex() const {
  auto it = std::find(items.begin(), items.end(), value_);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

bool PopupList::choose(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) {
    log().error("popup list " + describe() + ": item " + std::to_string(index) + " chosen from a list of " +
                std::to_string(items.size()));
    return false;
  }
  if (!isInteractable()) return false;
  const std::string picked = items[static_cast<std::size_t>(index)];
  // Closed before the value is set, so an onChange listener already finds the list closed. Picking
  // the selected item again closes the list but fires no event.
  open_ = false;
  setValue(picked);
  return true;
}

void PopupList::open() {
  if (isInteractable()) open_ = true;
}

void PopupList::OnClick() {
  if (!isInteractable()) return;
  open_ = !open_;
}

void PopupList::showValue() {
  if (Label* l = textLabel.get()) l->setText(value_);
}

// ---- PopupListOption ----

void PopupListOption::OnClick() {
  PopupList* l = list.get();
  if (!l || !isInteractable()) return;
  const auto at = std::find(l->items.begin(), l->items.end(), item);
  if (at == l->items.end()) {
    log().error("popup list option " + describe() + ": the list holds no item \"" + item + "\"");
    return;
  }
  // The list checks its own interactable state too, so a tap picks only when both the option and
  // the list allow it.
  l->choose(static_cast<int>(at - l->items.begin()));
}

void PopupListOption::LateUpdate() {
  GameObject* mark = chosenMark.get();
  const PopupList* l = list.get();
  if (!mark) return;
  // Compared every frame instead of on a tap, so the mark also follows values set by code. Without
  // a list the mark is hidden.
  const bool chosen = l && l->value() == item;
  if (mark->activeSelf() != chosen) mark->SetActive(chosen);
}

// ---- InputField ----

bool InputField::accepts(const std::string& before, char32_t c) const {
  // `before` is the text accepted so far, which is what the rules about place and repetition below
  // look at.
  if (c < 0x20 || c == 0x7F) return false;  // no control characters in a one-line input
  // The range check has to come before the cast: cut to one byte, U+0130 would become 0x30 and
  // pass as the digit 0.
  const auto ascii = [&](auto pred) { return c < 0x80 && pred(static_cast<char>(c)); };
  switch (validation) {
    case Validation::None: return true;
    case Validation::Integer:
      return ascii([](char ch) { return ch >= '0' && ch <= '9'; }) || (c == '-' && before.empty());
    case Validation::Float:
      // Text is checked while it is still being typed, so an unfinished "-" or "." is accepted and
      // can be the field's value.
      if (c == '-') return before.empty();
      if (c == '.') return before.find('.') == std::string::npos;
      return ascii([](char ch) { return ch >= '0' && ch <= '9'; });
    case Validation::Alphanumeric:
      return ascii([](char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); });
    case Validation::Name:
      // No space at the start and no two in a row; one at the end passes, because more may follow.
      if (c == ' ') return !before.empty() && before.back() != ' ';
      return c >= 0x80 || ascii([](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '\''; });
  }
  return true;
}

std::string InputField::filtered(std::string_view v, bool& dropped) const {
  std::string out;
  std::size_t count = 0;
  dropped = false;
  for (char32_t c : Utf8Decode(v)) {
    // The limit counts kept characters only, and each one is judged against what was kept before
    // it. Under Integer with a limit of 3, "1a-234" becomes "123": the letter and the late minus
    // are refused without using up the limit, then the 4 exceeds it.
    if ((characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) || !accepts(out, c)) {
      dropped = true;
      continue;
    }
    Utf8Append(out, c);
    ++count;
  }
  return out;
}

void InputField::setValue(std::string_view v, Notify notify) {
  const std::string text = CheckedText(v, *this, "text");
  bool dropped = false;
  std::string kept = filtered(text, dropped);
  if (dropped) log().error("text of " + describe() + ": characters refused by its validation or limit were dropped");
  const bool changed = kept != value_;
  value_ = std::move(kept);
  refreshLabel();
  if (ShouldNotify(notify, changed)) onChange.invoke(*this, "onChange", value_);
}

void InputField::type(std::string_view text) {
  if (!isInteractable()) return;
  bool dropped = false;
  // The old value is filtered again together with the new text, so the rules see the whole.
  // Refused characters are not logged here, and when nothing is gained the method returns without
  // an event.
  std::string next = filtered(value_ + Utf8Sanitize(text), dropped);
  if (next == value_) return;
  value_ = std::move(next);
  refreshLabel();
  onChange.invoke(*this, "onChange", value_);
}

void InputField::backspace() {
  if (!isInteractable() || value_.empty()) return;
  std::size_t n = Utf8Length(value_);
  value_ = Utf8Truncate(value_, n - 1);
  refreshLabel();
  onChange.invoke(*this, "onChange", value_);
}

void InputField::submit() {
  // The focus is given up first, so an onSubmit listener can select a field, this one included,
  // without having that undone here.
  deselect();
  onSubmit.invoke(*this, "onSubmit", value_);
}

bool InputField::isSelected() const { return input().textFocus() == this; }

void InputField::select() {
  if (isInteractable()) input().setTextFocus(this);
}

void InputField::deselect() {
  // Checked first so that a field without the focus cannot take it away from another one.
  if (isSelected()) input().setTextFocus(nullptr);
}

void InputField::refreshLabel() {
  Label* l = textLabel.get();
  if (!l) return;
  // The caret exists only on the label, never in the value. A selected empty field shows the caret
  // alone, not the default text.
  if (isSelected()) l->setText(value_ + "|");
  else l->setText(value_.empty() ? defaultText : value_);
}

}  // namespace engine
