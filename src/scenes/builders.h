// Shared builders for scene content: small helpers that place objects the way the scene editor
// would, so that each scene file reads as a list of its objects and values.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/engine.h"

namespace scenes {

// An object at a local position under `parent` (nullptr: a root of the scene being built).
engine::GameObject* Object(const std::string& name, engine::Transform* parent = nullptr,
                           engine::Vector3 localPosition = {});

// A tappable button: a box collider of `size` and a Button bound to `method` of `target`.
engine::Button* ButtonObject(const std::string& name, engine::Transform* parent, engine::Component* target,
                             const std::string& method, engine::MethodArg arg = {},
                             engine::Vector3 size = {200, 80, 1});

}  // namespace scenes
