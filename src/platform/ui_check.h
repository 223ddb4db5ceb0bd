// A look at the screen as it is drawn now, for what a player could not read or click: the
// script's `check-screen` and the tests run it on every screen they pass.
//
// Controls are the UI's enabled box colliders and pointer controls (joysticks, sliders). A control
// is hidden when what is drawn over its centre is a plate that stops taps (a shown panel's
// background, a blocker): it is behind another screen, and nothing more is said of it. A scroll
// view and a control on a child of its object outside its content (its background, which takes
// the taps between its items) are an area, not controls. Of every other control the check lists
//   - one whose centre lies outside the screen;
//   - one whose centre, or more than a quarter of whose area, another control covers (that
//     control's collider, or a plate that hands its taps to it);
//   - one of which nothing is drawn (no visible plate or label on it or below it);
//   - one drawn as a plain plate that shows its object's or sprite's name as its caption, where a
//     player should read a word.
// Labels are measured as their text is printed (the current TextMeasure, see ui_widget.h), placed
// in their box by their alignment. A label is hidden when a plate drawn over it, not its own,
// covers its centre at nearly full opacity, or when a plate that stops taps is drawn over its
// centre (it is behind another screen, as such a control is). Of every other label with text the
// check lists
//   - one that overlaps another such label (but for its shadow: a copy of its text a quarter of a
//     line or less off it);
//   - one that runs past its plate (the topmost plate drawn before it under its centre);
//   - one that runs past the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/ui_layout.h"

namespace engine {

struct ScreenFinding {
  enum class Kind { ControlOffScreen, ControlCovered, ControlNotDrawn, ControlNamedCaption, LabelOverlap, LabelPastPlate, LabelOffScreen };
  Kind kind = Kind::ControlCovered;
  const GameObject* object = nullptr;  // the control or label the finding is about
  const GameObject* other = nullptr;   // what covers it, overlaps it or holds it (nullptr: the screen)
  std::string text;                    // one line a person reads
};

// Everything wrong with the screen of `layout` (laid out at `width` x `height` pixels), in
// drawing order of the object the finding is about.
std::vector<ScreenFinding> CheckScreen(const UiLayout& layout, int width, int height);

}  // namespace engine
