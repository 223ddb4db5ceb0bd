/*
 * Assembles the level-complete panel under the menu's UI root and stores its parts in the
 * controller's fields, through which the controller reaches them. Small helpers make the parts: a
 * sized rectangle, a picture that can fill, a text and a fading group. The parts start unseen in
 * three ways: the banner's pictures by an empty fill, its title by being inactive, and everything
 * else by a group with zero opacity. A new part needs one of these too, or it shows over the menu
 * from the start. The depths are raised last, once all widgets exist.
 */
#include "scenes/level_complete_kit.h"

#include <string>

#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "progression/level_complete_controller.h"
#include "scenes/builders.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;

// Added to each widget's own depth, so their order among themselves stays: depths 0 and 2 become
// 60 and 62. The pass includes inactive objects because the title is already switched off by then;
// a widget added after it would stay at the menu's level.
constexpr int kLevelCompleteDepth = 60;

GameObject* Rect(const std::string& name, Transform* parent, engine::Vector3 at, engine::Vector2 size) {
  GameObject* o = Object(name, parent, at);
  o->AddComponent<engine::UiRect>()->sizeDelta = size;
  return o;
}

// The object's name is also its sprite's name, so renaming the object changes its picture. The
// fill amount counts only for the Filled type; 0 draws nothing and 1 the whole picture.
engine::Image* FilledImage(const std::string& name, Transform* parent, engine::Vector3 at, engine::Vector2 size,
                           engine::Color color, float fill) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->spriteName = name;
  image->color = color;
  image->imageType = engine::Image::Type::Filled;
  image->setFillAmount(fill);
  return image;
}

engine::Label* Text(const std::string& name, Transform* parent, const std::string& text, engine::Vector3 at) {
  auto* label = Rect(name, parent, at, {600, 80})->AddComponent<engine::Label>();
  label->setText(text);
  return label;
}

// A group faded as a whole, transparent until the panel's routines fade it.
GameObject* Group(const std::string& name, Transform* parent) {
  GameObject* o = Object(name, parent);
  // Hides the children without touching their colours, which can therefore be given as they look
  // once the group is opaque.
  o->AddComponent<engine::OpacityGroup>()->alpha = 0.0f;
  return o;
}

}  // namespace

game::LevelCompleteController* BuildLevelComplete(MenuShopKit& kit) {
  GameObject* panel = Object("levelCompletePanel", kit.ui);
  auto* c = panel->AddComponent<game::LevelCompleteController>();
  Transform* p = panel->transform();

  GameObject* background = Group("uiBackground", p);
  FilledImage("levelCompleteShade", background->transform(), {}, {1920, 1080}, {0, 0, 0, 0.6f}, 1.0f);
  c->uiBackground = background;

  // Outline and body lie directly under the panel, in no group, so the zero fill alone keeps them
  // unseen.
  c->completeOutline = FilledImage("completeOutline", p, {0, 250, 0}, {1000, 200}, {1, 1, 1, 1}, 0.0f);
  c->completeBody = FilledImage("completeBody", p, {0, 250, 0}, {960, 170}, {0.2f, 0.6f, 1, 1}, 0.0f);
  engine::Label* title = Text("completeText", p, "LEVEL COMPLETE!", {0, 250, 0});
  title->gameObject()->SetActive(false);  // shown once the outline has filled
  c->completeText = title;

  GameObject* reward = Group("completeReward", p);
  Transform* r = reward->transform();
  c->completeRewardBackground = FilledImage("completeRewardBackground", r, {0, -20, 0}, {360, 360}, {1, 0.9f, 0.4f, 1}, 1.0f);
  // This field takes the object, where the first background's field takes the image itself.
  c->completeRewardBackground2 =
      FilledImage("completeRewardBackground2", r, {0, -20, 0}, {300, 300}, {1, 1, 0.7f, 1}, 1.0f)->gameObject();
  c->completeRewardText = Text("completeRewardText", r, "", {0, -20, 0});
  c->completeReward = reward;

  GameObject* baits = Group("baitsContainer", p);
  // Blocks stand at x -250, 0 and 250. Their parts bear the same names in every block, so the
  // entry in baitBlocks, not a name, tells which block a part belongs to.
  for (int i = 0; i < 3; ++i) {
    Transform* block = Object("baitBlock_" + std::to_string(i + 1), baits->transform(),
                              {-250.0f + 250.0f * static_cast<float>(i), -250, 0})
                           ->transform();
    game::BaitBlock b;
    b.baitBackground = FilledImage("baitBackground", block, {}, {180, 180}, {1, 1, 1, 0.8f}, 1.0f);
    b.baitIcon = FilledImage("baitIcon", block, {}, {120, 120}, {1, 1, 1, 1}, 1.0f);
    // Same place and size as baitIcon, and both are built active: only the group's opacity hides
    // them at first.
    b.baitLockedIcon = FilledImage("baitLockedIcon", block, {}, {120, 120}, {0.4f, 0.4f, 0.4f, 1}, 1.0f);
    // Centred 60 right and 60 down with a size of 60, it ends at 90, flush with the corner of the
    // 180 wide background.
    b.checkmark = FilledImage("checkmark", block, {60, -60, 0}, {60, 60}, {0.3f, 1, 0.3f, 1}, 1.0f);
    c->baitBlocks.push_back(b);
  }
  c->baitsContainer = baits;

  GameObject* next = Group("nextButton", p);
  Transform* n = next->transform();
  Rect("nextButtonFrame", n, {0, -420, 0}, {400, 110})->AddComponent<engine::Image>()->spriteName = "nextButton";
  // Covers the frame exactly and starts full.
  engine::Image* fill = FilledImage("nextButtonFill", n, {0, -420, 0}, {400, 110}, {0.3f, 0.8f, 0.3f, 1}, 1.0f);
  c->nextButtonFill = fill;
  c->nextButtonText = Text("nextButtonText", n, "NEXT", {0, -420, 0});
  // Lies on the same spot as nextButtonText, and both are built active, so showing the group as
  // built would draw one over the other.
  c->nextButtonAdText = Text("nextButtonAdText", n, "WATCH VIDEO", {0, -420, 0});
  c->nextButton = next;
  // Over the menu's own widgets when shown.
  for (engine::Widget* w : panel->GetComponentsInChildren<engine::Widget>(true)) w->depth += kLevelCompleteDepth;
  return c;
}

}  // namespace scenes
