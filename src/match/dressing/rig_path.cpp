/*
 * Finds transforms by child names and counts subtrees; a failed walk returns a null end and the
 * text for the caller's log line.
 */
#include "match/dressing/rig_path.h"

namespace game::fitting {

PathWalk WalkPath(engine::Transform* from, std::string_view path) {
  PathWalk walk;
  if (!from) {
    walk.missing = "no object to start from";
    return walk;
  }
  engine::Transform* cur = from;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    engine::Transform* next = nullptr;
    // Among siblings of the same name the first one wins.
    for (engine::Transform* c : cur->children())
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) {
      walk.missing = cur->gameObject()->describe() + " has no child \"" + std::string(part) + "\"";
      return walk;
    }
    cur = next;
    // The last name has no slash after it. Stopping here matters: npos + 1 wraps to 0, which would
    // strip nothing and look for the same name again.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  walk.found = cur;
  return walk;
}

PathWalk WalkFromNamed(std::string_view root, std::string_view path) {
  engine::GameObject* o = engine::Find(root);
  if (!o) {
    PathWalk walk;
    walk.missing = "the scene has no active object \"" + std::string(root) + "\"";
    return walk;
  }
  return path.empty() ? PathWalk{o->transform(), {}} : WalkPath(o->transform(), path);
}

int SubtreeCount(const engine::Transform& t) {
  int n = 0;
  // A child that has two children of its own adds 3.
  for (const engine::Transform* c : t.children()) n += 1 + SubtreeCount(*c);
  return n;
}

}  // namespace game::fitting
