// The ball game's menu screens, notices, settings and online screens in the "BallGame" scene:
// every panel, label and control the menu and the online client use, each control named after the
// operation it is bound to.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {
class MainScript;
class MainMenuScript;
}  // namespace game

namespace scenes {

// Builds them under `ui` (the widget root "UI Root"); `menuPanel` is "MainMenuButtonsPanel".
void BallGameMenu(game::MainScript& ms, game::MainMenuScript& menu, engine::Transform* ui,
                  engine::GameObject* menuPanel);

// How the ball game's screen is laid out: 720 units high (the panels' slides run to y 537 and
// beyond to leave it), every control within kHalfWidth of the middle so that the screen fits a
// 4:3 window (960 units wide) as well as a 16:9 one (1280).
namespace ball_screen {
inline constexpr float kDesignHeight = 720;
inline constexpr float kHalfWidth = 470;
// The screens built by the party game's builders (the uniform picker, the cup shelf, the level
// gate's panels) are laid out 1080 units high: they stand in a holder of this scale.
inline constexpr float kPartyScale = kDesignHeight / 1080;
// The top bar: the gold counter on the right (its picture, the amount, the control that opens
// the gold panel), over every screen; a screen's own close control on the left.
inline constexpr float kTopBar = 330;
inline constexpr float kGoldIcon = 300, kGoldAmount = 370, kGoldMore = 440;

// The menu: three cards side by side (the set-ups, the quick matches, the modes) with four rows
// of controls each, under the title, and a foot row of wider controls below them.
inline constexpr float kCardX[3] = {-310, 0, 310};
inline constexpr float kCardRow[4] = {110, 20, -70, -160};
inline constexpr float kMenuTitle = 262, kCardHeader = 178, kMenuFoot = -268;
inline constexpr float kMenuControlWidth = 250, kMenuControlHeight = 72;
// The level display beside the top bar's left end.
inline constexpr float kLevelAt = -235;
// A card of the menu under `panel` in column 0 to 2: a plate drawn under the column's controls
// and its title over them.
engine::GameObject* MenuCard(engine::GameObject* panel, const std::string& name, const std::string& title, int column);

// The plates behind a screen's content: a full screen, nearly opaque, or a dimmed view of what
// lies under a prompt.
engine::Color ScreenPlate();
engine::Color PromptPlate();
// A plate over the whole screen as the first child of `panel`, in `colour`; its box takes the
// clicks that no control of the panel takes, so nothing under the panel can be clicked.
engine::GameObject* Backdrop(engine::GameObject* panel, engine::Color colour);
// A card: a plate of `size` centred at `at` on `panel`, drawn over its backdrop and under the
// rest of its content.
engine::GameObject* Card(engine::GameObject* panel, const std::string& name, engine::Vector3 at, engine::Vector2 size);
// A notice's card: the plate behind its line of text and its controls, and the text wrapped to it.
void NoticeCard(engine::GameObject* panel, engine::GameObject* text);
// A label's twin that the code writes the same text into, drawn as its shadow: the label draws
// its own shadow and the twin stays unseen, so the two never lie over each other.
void ShadowTwin(engine::GameObject* label, engine::GameObject* twin);
// A caption: a label of `text` at `at`, `fontSize` units high.
engine::GameObject* Caption(const std::string& name, engine::Transform* parent, const std::string& text,
                            engine::Vector3 at, int fontSize = 30);
// The drawn and the clickable size of a control or picture: its widgets' size and its box's.
void Resize(engine::GameObject* o, engine::Vector2 size);
// Every widget under `root` that has a box of its own and no rectangle is drawn the size of its
// box, so each control shows where it takes clicks.
void FitWidgetsToBoxes(engine::Transform* root);

// What a control's face says by its colour: going on, a choice among others, going back or
// closing, leaving a match; `Light` a white face with a dark word (for controls whose code turns
// their face white); `Own` keeps the picture and colour the face has.
enum class Face { Go, Choice, Back, Leave, Light, Own };
engine::Color FaceColour(Face face);
// The word a player reads on a control: a label "<control>Text" across its face, shrunk to fit
// it, and the face in its colour. A control that already shows a text keeps it and its face.
engine::GameObject* Word(engine::GameObject* control, const std::string& text, Face face = Face::Choice);
// Every control under `root` that the ball game's table of words names and that shows no text
// yet gets its word (the table lies in ball_game_words.cpp).
void WordControls(engine::Transform* root);
}  // namespace ball_screen

}  // namespace scenes
