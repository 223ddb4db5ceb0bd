#include "platform/object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};
// Slot 0 stays empty: it is made with the first slot handed out, so the registry needs no
// start-up code and every look-up reads it directly (no guard of a function-local static).
struct Registry {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};
constinit Registry g_registry;
}  // namespace

Object::Object() {
  Registry& r = g_registry;
  if (r.slots.empty()) r.slots.push_back({});
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  Slot& s = r.slots[index];
  ++s.generation;
  s.object = this;
  id_ = {index, s.generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = g_registry;
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  r.free.push_back(id_.index);
  --r.live;
}

Object* Object::resolve(ObjectId id) {
  const Registry& r = g_registry;
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

std::size_t Object::liveCount() { return g_registry.live; }

}  // namespace engine
