// Interactive UI controls: progress bar, slider, scroll bar, toggle, scroll view, popup list and
// text input field; and the grid that lays out its children.
//
// Every control has an interactable switch; a control is interactable when its switch is on, it
// is active and enabled, and no enabled opacity group on its object or above turns interaction
// off. Controls with a UiRect take pointer events inside their rectangle (mapped through the UI
// root, or through `eventCamera` for UI placed in the world); toggles, popup lists and input
// fields also take taps (OnClick, through their box collider, like buttons).
//
// Values set by code fire the change event like a user's change: by default when the value
// changes (Notify::OnChange), always (Notify::Always) or never (Notify::Never).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_event.h"
#include "platform/ui_widget.h"

namespace engine {

enum class Notify { Never, OnChange, Always };

class Control : public Component {
 public:
  bool interactable = true;
  Ref<Camera> eventCamera;  // for UI placed in the world; none: through the UI root

  bool isInteractable() const;
  bool HitTest(Vector2 screenPoint) const override;

 protected:
  template <class C>
  static void DescribeControl(Describer<C>& d) {
    d.field("interactable", &Control::interactable).field("eventCamera", &Control::eventCamera);
  }
  // Whether the control wants pointer events at all.
  virtual bool takesPointer() const { return false; }
  // The pointer's position as a fraction 0..1 of the control's rectangle (false: not mappable).
  bool pointerFraction(Vector2 screen, Vector2& fraction) const;
};

// A bar showing a value from 0 to 1; the foreground image's fill amount follows it.
class ProgressBar : public Control {
  ENGINE_COMPONENT(ProgressBar)
 public:
  int numberOfSteps = 0;  // 2 or more: the value snaps to that many evenly spaced steps
  Ref<Image> foreground;
  UiEvent<float> onChange;

  float value() const { return value_; }
  // Clamped to 0..1 and snapped to the steps; a value that is not a number is refused (logged).
  void setValue(float v, Notify notify = Notify::OnChange);

  static void Describe(Describer<ProgressBar>& d) { DescribeBar(d); }

 protected:
  template <class C>
  static void DescribeBar(Describer<C>& d) {
    DescribeControl(d);
    d.field("value", &ProgressBar::value_)
        .field("numberOfSteps", &ProgressBar::numberOfSteps)
        .field("foreground", &ProgressBar::foreground)
        .field("onChange", &ProgressBar::onChange);
  }
  virtual void showValue();
  float value_ = 0.0f;
};

// A progress bar the player drags: the value follows the pointer along the rectangle.
class Slider final : public ProgressBar {
  ENGINE_COMPONENT(Slider)
 public:
  bool vertical = false;
  Ref<Transform> thumb;  // moved along the rectangle with the value

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

  static void Describe(Describer<Slider>& d) {
    DescribeBar(d);
    d.field("vertical", &Slider::vertical).field("thumb", &Slider::thumb);
  }

 protected:
  bool takesPointer() const override { return true; }
  void showValue() override;
};

// A scroll bar: the value is the scroll position, `barSize` the visible share. Its `handle` (a
// rectangle under it, pivot in the middle) is `barSize` of the bar long and moves along it with
// the value.
class ScrollBar final : public ProgressBar {
  ENGINE_COMPONENT(ScrollBar)
 public:
  bool vertical = false;
  float barSize = 0.2f;
  Ref<UiRect> handle;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

  static void Describe(Describer<ScrollBar>& d) {
    DescribeBar(d);
    d.field("vertical", &ScrollBar::vertical).field("barSize", &ScrollBar::barSize).field("handle", &ScrollBar::handle);
  }

 protected:
  bool takesPointer() const override { return true; }
  void showValue() override;
};

// An on/off control. Toggles of the same non-zero group are exclusive: turning one on turns the
// others of its group off. A tap flips it (a tap on the one that is on in a group leaves it on).
class Toggle final : public Control {
  ENGINE_COMPONENT(Toggle)
 public:
  int group = 0;
  Ref<Widget> checkmark;  // shown (alpha 1) while on, hidden (alpha 0) while off
  UiEvent<bool> onChange;

  bool isOn() const { return isOn_; }
  void set(bool on, Notify notify = Notify::OnChange);
  void OnClick() override;

  static void Describe(Describer<Toggle>& d) {
    DescribeControl(d);
    d.field("isOn", &Toggle::isOn_).field("group", &Toggle::group).field("checkmark", &Toggle::checkmark).field("onChange", &Toggle::onChange);
  }

 private:
  void showState();
  bool isOn_ = false;
};

// A view that scrolls its content: the normalised position runs from 0 to 1 on each axis
// (x 0 at the left, y 1 at the top). The content's anchored position follows it by the amount
// the content overflows the view; for its edges to meet the view's, the content is anchored and
// pivoted at the view's top left (or, on an axis that does not scroll, where it should stand).
//
// A pointer dragging on the view or on anything inside it scrolls it (see Input: a short press
// still taps the item under it); the wheel scrolls it by `scrollSensitivity` units a notch (a
// view that scrolls only across takes the wheel's turns along as turns across). Scroll bars
// linked to it show its position and the visible share, and a value given to a bar (a drag on
// the bar, or code) scrolls the view.
class ScrollView final : public Control {
  ENGINE_COMPONENT(ScrollView)
 public:
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 120.0f;  // UI units a wheel notch
  Ref<ScrollBar> horizontalScrollBar;
  Ref<ScrollBar> verticalScrollBar;
  UiEvent<float, float> onChange;  // (horizontal, vertical)

  Vector2 normalizedPosition() const { return position_; }
  float horizontalNormalizedPosition() const { return position_.x; }
  float verticalNormalizedPosition() const { return position_.y; }
  void setNormalizedPosition(Vector2 p, Notify notify = Notify::OnChange);
  void setHorizontalNormalizedPosition(float x, Notify notify = Notify::OnChange) { setNormalizedPosition({x, position_.y}, notify); }
  void setVerticalNormalizedPosition(float y, Notify notify = Notify::OnChange) { setNormalizedPosition({position_.x, y}, notify); }
  // How far the content reaches beyond the view on each axis (0 when it fits).
  Vector2 overflow() const;
  // Moves the content by `units` UI units (x to the right, y up, as a drag moves it).
  void scrollBy(Vector2 units);

  void OnPointerDrag(const PointerEvent& e) override;
  // The wheel over the view, in notches (y away from the player).
  void OnScroll(Vector2 notches);
  // Follows the bars' values, and lays the content again when its size changed.
  void LateUpdate() override;

  static void Describe(Describer<ScrollView>& d) {
    DescribeControl(d);
    d.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .field("horizontalScrollBar", &ScrollView::horizontalScrollBar)
        .field("verticalScrollBar", &ScrollView::verticalScrollBar)
        .field("position", &ScrollView::position_)
        .field("onChange", &ScrollView::onChange);
  }

 protected:
  bool takesPointer() const override { return true; }

 private:
  void applyToContent();
  void showOnBars();
  Vector2 position_{0.0f, 1.0f};
  Vector2 shownOverflow_{-1.0f, -1.0f};  // the overflow the content was last placed for
  Vector2 barValues_{-1.0f, -1.0f};      // the bars' values as the view last set or read them
};

// Lays its active children out in cells of `cellSize`, a row at a time from the top left (or a
// column at a time, `startAxis` Vertical), `constraintCount` cells to a row (column; 0: all in
// one), `spacing` between them, each child centred in its cell. On an object with a UiRect the
// cells start at the rectangle's top left, and with `fitContent` the rectangle takes the cells'
// size (a scroll view's content grows with its items); without one the cells are centred on the
// object. The children are laid out again when they, their order or the values change.
class GridLayout final : public Component {
  ENGINE_COMPONENT(GridLayout)
 public:
  enum class Axis { Horizontal, Vertical };
  Axis startAxis = Axis::Horizontal;
  int constraintCount = 0;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  bool fitContent = true;

  // Lays the children out now.
  void reposition();
  // The cell count across and along: columns and rows for `count` children.
  void gridSize(int count, int& columns, int& rows) const;
  void LateUpdate() override;

  static void Describe(Describer<GridLayout>& d) {
    d.field("startAxis", &GridLayout::startAxis)
        .field("constraintCount", &GridLayout::constraintCount)
        .field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("fitContent", &GridLayout::fitContent)
        .order(-50);  // before the scroll views that show it
  }

 private:
  std::uint64_t layoutKey() const;
  std::uint64_t laidOut_ = 0;
};

// A list of items with one selected value. A tap opens and closes it; choose() is the player's
// pick of an item.
class PopupList final : public Control {
  ENGINE_COMPONENT(PopupList)
 public:
  std::vector<std::string> items;
  Ref<Label> textLabel;  // shows the selected value
  UiEvent<std::string> onChange;

  const std::string& value() const { return value_; }
  // Any text may be selected; texts are UTF-8 (broken bytes repaired, logged).
  void setValue(std::string_view v, Notify notify = Notify::OnChange);
  void clear() { items.clear(); }
  void addItem(std::string_view item);
  int selectedIndex() const;
  // The player picks item `index` (checked; logged when outside the list); closes the list.
  bool choose(int index);
  bool isOpen() const { return open_; }
  void open();
  void close() { open_ = false; }
  void OnClick() override;

  static void Describe(Describer<PopupList>& d) {
    DescribeControl(d);
    d.field("items", &PopupList::items).field("value", &PopupList::value_).field("textLabel", &PopupList::textLabel).field("onChange", &PopupList::onChange);
  }

 private:
  void showValue();
  std::string value_;
  bool open_ = false;
};

// One item of a popup list laid out as a button of its own (a box collider and a plate on its
// object): a tap picks `item` in `list` (logged when the list holds no such item), and
// `chosenMark`, when set, shows exactly while `item` is the list's value. A list whose items are
// known when the screen is built shows them all at once so, one option for each.
class PopupListOption final : public Control {
  ENGINE_COMPONENT(PopupListOption)
 public:
  Ref<PopupList> list;
  std::string item;
  Ref<GameObject> chosenMark;

  void OnClick() override;
  void LateUpdate() override;
  static void Describe(Describer<PopupListOption>& d) {
    DescribeControl(d);
    d.field("list", &PopupListOption::list).field("item", &PopupListOption::item).field("chosenMark", &PopupListOption::chosenMark);
  }
};

// A text input. Typed text is checked character by character against the validation and cut at
// the character limit (counted in code points). A tap selects it: it takes the input's text focus
// (one field at a time; see Input), shows a caret after its text and takes what the player types
// until Return submits it or the focus moves on (a press elsewhere, Escape), which does not submit.
class InputField final : public Control {
  ENGINE_COMPONENT(InputField)
 public:
  enum class Validation { None, Integer, Float, Alphanumeric, Name };
  Validation validation = Validation::None;
  int characterLimit = 0;  // 0: no limit
  std::string defaultText;  // shown while the value is empty
  Ref<Label> textLabel;
  UiEvent<std::string> onChange;
  UiEvent<std::string> onSubmit;

  const std::string& value() const { return value_; }
  // Sets the whole text: broken UTF-8 repaired, characters the validation refuses dropped, cut
  // at the limit; each fix is logged.
  void setValue(std::string_view v, Notify notify = Notify::OnChange);
  // The player types: characters the validation refuses, or beyond the limit, are ignored.
  void type(std::string_view text);
  // Deletes the last character (a whole code point).
  void backspace();
  // The player confirms: fires onSubmit with the value and gives up the focus.
  void submit();
  bool isSelected() const;
  // Takes the text focus (from any other field) when the field is interactable.
  void select();
  void deselect();
  void OnClick() override { select(); }
  // Shows the value on the label: the default text while empty, a caret while selected.
  void refreshLabel();

  static void Describe(Describer<InputField>& d) {
    DescribeControl(d);
    d.field("validation", &InputField::validation)
        .field("characterLimit", &InputField::characterLimit)
        .field("defaultText", &InputField::defaultText)
        .field("value", &InputField::value_)
        .field("textLabel", &InputField::textLabel)
        .field("onChange", &InputField::onChange)
        .field("onSubmit", &InputField::onSubmit);
  }

 private:
  bool accepts(const std::string& before, char32_t c) const;
  std::string filtered(std::string_view v, bool& dropped) const;
  std::string value_;
};

}  // namespace engine
