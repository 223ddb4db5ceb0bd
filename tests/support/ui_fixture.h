// A UI root and the pieces of a screen, for the UI toolkit's tests: plates, buttons (a plate with a
// box collider and a button), labels and panels (opacity groups).
#pragma once

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "support/engine_fixture.h"

namespace testing_support {

// Each helper returns the object it made, so a screen is built from the top down: a root, a panel
// under it, then plates, buttons or labels under that.
class UiTest : public EngineTest {
 protected:
  engine::GameObject* root(const char* name = "UI Root", float height = 1080, float width = 1920) {
    engine::GameObject* o = engine::CreateObject(name);
    auto* r = o->AddComponent<engine::UiRoot>();
    r->scalingHeight = height;
    r->scalingWidth = width;
    return o;
  }
  // The position is relative to the parent. The size goes to the rectangle and the depth to the
  // sprite, so both components are needed.
  engine::GameObject* plate(const char* name, engine::GameObject* parent, engine::Vector3 at, engine::Vector2 size, int depth = 0) {
    engine::GameObject* o = engine::CreateObject(name, parent->transform());
    o->transform()->setLocalPosition(at);
    o->AddComponent<engine::UiRect>()->sizeDelta = size;
    o->AddComponent<engine::Sprite>()->depth = depth;
    return o;
  }
  // The collider takes the plate's width and height, so the default gives a box of 200 by 80 by 1
  // and the clickable area matches the plate.
  engine::GameObject* button(const char* name, engine::GameObject* parent, engine::Vector3 at, engine::Vector2 size = {200, 80},
                             int depth = 0) {
    engine::GameObject* o = plate(name, parent, at, size, depth);
    o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 1};
    o->AddComponent<engine::Button>();
    return o;
  }
  // Sets neither a position nor a rectangle; a test that needs them sets them on the returned
  // object.
  engine::GameObject* label(const char* name, engine::GameObject* parent, const char* text, int depth = 0) {
    engine::GameObject* o = engine::CreateObject(name, parent->transform());
    auto* l = o->AddComponent<engine::Label>();
    l->setText(text);
    l->depth = depth;
    return o;
  }
  // The depth here belongs to the opacity group; a panel has no sprite of its own.
  engine::GameObject* panel(const char* name, engine::GameObject* parent, int depth = 0) {
    engine::GameObject* o = engine::CreateObject(name, parent->transform());
    o->AddComponent<engine::OpacityGroup>()->depth = depth;
    return o;
  }
};

}  // namespace testing_support
