// Shared builders for scene content: small helpers that place objects the way the scene editor
// would, so that each scene file reads as a list of its objects and values.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui_rect.h"

namespace engine {
class InputField;
class Label;
}

namespace scenes {

// Every screen is laid out for 1920 × 1080 units; the UI root fits that whole into any window.
inline constexpr float kDesignWidth = 1920, kDesignHeight = 1080;
// A UI root on `o` laid out for the design size.
engine::UiRoot* DesignUiRoot(engine::GameObject* o);

// An object at a local position under `parent` (nullptr: a root of the scene being built).
engine::GameObject* Object(const std::string& name, engine::Transform* parent = nullptr,
                           engine::Vector3 localPosition = {});

// A tappable button: a box collider of `size` and a Button bound to `method` of `target`.
engine::Button* ButtonObject(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::MethodArg arg = {},
                             engine::Vector3 size = {200, 80, 1});

// A label object with its text and colour.
engine::GameObject* LabelObject(const std::string& name, engine::Transform* parent, const std::string& text,
                                engine::Vector3 at = {}, engine::Color color = engine::Color::white());
// A label whose text comes from the localisation key `key` (the scenes' texts are loaded first).
engine::GameObject* KeyedLabel(const std::string& name, engine::Transform* parent, const std::string& key,
                               engine::Vector3 at = {}, engine::Color color = engine::Color::white());
// A sprite object with its sprite and colour.
engine::GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                 engine::Vector3 at = {}, engine::Color color = engine::Color::white());
// The backing plate of a panel or screen: a dark sprite of `size` (design units), drawn under what
// the panel adds after it.
inline constexpr engine::Color kPlateColour{0.08f, 0.1f, 0.18f, 0.94f};
inline constexpr engine::Color kOpaquePlateColour{0.08f, 0.1f, 0.18f, 1.0f};  // a popup's: nothing shows through
// The gold's icons and counters.
inline constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
engine::GameObject* Plate(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Color color = kPlateColour);
// A screen's backdrop: a plate of `color` over the whole window at any aspect, drawn under
// everything else of its panel (depth kBackdropDepth), so that the screen behind neither shows
// through nor takes a tap meant for this one.
inline constexpr int kBackdropDepth = -100;
engine::GameObject* ScreenBackdrop(const std::string& name, engine::Transform* parent,
                                   engine::Color color = kPlateColour);
// Sets a label's font size; returns the label's object.
engine::GameObject* Sized(engine::GameObject* label, int fontSize);
// Draws a dark outline round a label's text, so it reads on any background. Returns the object.
engine::GameObject* Outlined(engine::GameObject* label, float distance = 2.0f);
// Gives a label a box of `size` that its text wraps in, shrunk below `fontSize` when it does not fit.
engine::GameObject* Wrapped(engine::GameObject* label, engine::Vector2 size, int fontSize);
// A label's drop shadow drawn by the label itself, in `colour` and `distance` units off, so that
// no second text lies over it; the shadow copy that the game writes to alongside stays, undrawn.
// Returns the copy's label.
engine::Label* DrawnShadow(engine::GameObject* label, engine::GameObject* copy,
                           engine::Color colour = {0.0f, 0.0f, 0.0f, 0.5f}, float distance = 2.0f);
// Turns off the taps of the object's widgets: it is only drawn, and a tap on it reaches what lies
// under it (the coins and stars that fly over the buttons).
engine::GameObject* DrawnOnly(engine::GameObject* o);
// Gives a button (a UiButton or any object with a box collider and a sprite) a face of `size`:
// drawn and tapped alike. Returns the button.
engine::GameObject* ButtonFace(engine::GameObject* button, engine::Vector2 size);
// The word on a button: a keyed label "<button>Text" centred on it, dark on the button's face and
// fitted to it. Returns the button.
inline constexpr engine::Color kButtonTextColour{0.08f, 0.08f, 0.12f, 1.0f};
engine::GameObject* ButtonText(engine::GameObject* button, const std::string& key);
// The same with the word itself, for a scene's own word that is no localised key (a country's
// code, an arrow). Returns the button.
engine::GameObject* ButtonWord(engine::GameObject* button, const std::string& word);
// A panel: an opacity group over its children.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, float alpha);
// A button with the game's look: a sprite, a box collider, a Button bound to `method` (with `arg`)
// and the press-scale effect.
engine::GameObject* UiButton(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::Vector3 at = {}, engine::MethodArg arg = {});

// Anchors `o` to a point of its parent's rectangle (the screen's, for an object under the UI root
// or under a panel stretched over it by ScreenWide): `anchor` is the point's share of the rectangle
// ({0.5, 1} the middle of the top edge, {1, 1} the top right corner), `offset` the design units
// from it, `size` the rectangle `o` fills (its picture's size, for a widget on `o`). It follows that
// point at any shape of the window. Returns `o`.
engine::GameObject* Anchored(engine::GameObject* o, engine::Vector2 anchor, engine::Vector2 offset,
                             engine::Vector2 size = {0, 0});
// An empty group anchored so (see Anchored); what is placed under it follows it.
engine::GameObject* EdgeGroup(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                              engine::Vector2 offset);
// Stretches the rectangle of `panel` over its parent's (the screen, under the UI root), so that what
// it holds can be anchored to the screen's edges. Returns `panel`.
engine::GameObject* ScreenWide(engine::GameObject* panel);
// A shade over the whole window, whatever its shape, that dims what lies behind it and stops its taps.
inline constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.6f};
engine::GameObject* WindowShade(const std::string& name, engine::Transform* parent, engine::Color color = kShadeColour);
// A popup on the panel `panel` (an opacity group): drawn at `depth` above the screens built before
// it at a lower depth, with a window shade "<panel>Shade" and its plate "<panel>Plate" of `size`
// under everything it holds (widget depths -2 and -1) and, for a non-empty `titleKey`, its keyed
// title "<panel>Title" at the plate's top. Returns the plate.
inline constexpr int kPopupDepth = 10;
engine::GameObject* PopupFrame(engine::GameObject* panel, engine::Vector2 size, const std::string& titleKey,
                               int depth = kPopupDepth);

// A text input field of `size` at `at`: a plain panel to tap (its box collider), the field, and
// its label "Text" showing the typed text, or `placeholder` while it is empty. Bind its onSubmit
// (Return) or onChange to what keeps the text.
engine::InputField* InputFieldObject(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                     engine::Vector2 size, const std::string& placeholder);

}  // namespace scenes
