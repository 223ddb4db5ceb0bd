// The small scene parts that Combat's code drives and that the engine stand-in does not have:
// a line drawer for the bots' sight lines, the mesh of a life bar (its material by name) and the
// skinned mesh of a character model (shown or hidden by its enabled switch).
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace game {

// A polyline of points in world space (drawn by the scene's renderer).
class LineDrawer : public engine::Component {
  ENGINE_COMPONENT(LineDrawer)
 public:
  std::vector<engine::Vector3> points{engine::Vector3{}, engine::Vector3{}};
  // Sets point `index`; an index outside the line is logged and ignored.
  void SetPosition(int index, engine::Vector3 p);

  static void Describe(engine::Describer<LineDrawer>& d) { d.field("points", &LineDrawer::points); }
};

// The mesh of a life bar: the name of the material it is drawn with.
class BarMesh : public engine::Component {
  ENGINE_COMPONENT(BarMesh)
 public:
  std::string material = "lifeBarGreen";
  static void Describe(engine::Describer<BarMesh>& d) { d.field("material", &BarMesh::material); }
};

// The skinned mesh of a character model: drawn while enabled.
class CharacterSkin : public engine::Component {
  ENGINE_COMPONENT(CharacterSkin)
 public:
  static void Describe(engine::Describer<CharacterSkin>& d) { (void)d; }
};

}  // namespace game
