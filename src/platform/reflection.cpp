/*
 * Keeps the program-wide map from class name to type table, and does the look-ups and texts that
 * need no template. Registration by name and function stores just the function; the first find()
 * for that name runs it and caches the table's address. Looking a name up during start-up
 * therefore builds its table early, perhaps before the code its Describe relies on has run.
 */
#include "platform/reflection.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/game_object.h"

namespace engine {

namespace {
// A class's table, or the function that builds it at the first look-up.
struct Registered {
  const TypeInfo* info = nullptr;
  const TypeInfo& (*table)() = nullptr;
  const TypeInfo* get() {
    if (!info && table) info = &table();
    return info;
  }
};
std::map<std::string, Registered, std::less<>>& types() {
  // A local static is built on the first call, so registrations made by other files' static
  // initializers can't reach the map too early.
  static std::map<std::string, Registered, std::less<>> t;
  return t;
}
[[noreturn]] void NameTaken(std::string_view name) {
  std::fprintf(stderr, "fatal: cannot add the component class \"%.*s\": another class holds the name\n",
               static_cast<int>(name.size()), name.data());
  std::abort();
}
const char* ArgKindName(std::size_t i) {
  // The order must match the alternatives of MethodArg, whose index selects the text.
  static const char* names[] = {"no argument", "a string", "an int", "a float", "a bool", "an object"};
  return i < 6 ? names[i] : "?";
}
}  // namespace

// Replaces an entry already held under the name, with no clash check.
void TypeRegistry::add(const TypeInfo* info) { types()[info->name] = {info, nullptr}; }

void TypeRegistry::addAtStartup(const TypeInfo* info) {
  const TypeInfo* held = find(info->name);
  if (held && held != info) NameTaken(info->name);
  types()[info->name].info = info;
}

// A repeat with the same function builds nothing; with a different one, both tables are fetched
// and their addresses compared.
void TypeRegistry::addAtStartup(std::string_view name, const TypeInfo& (*table)()) {
  auto it = types().find(name);
  if (it == types().end()) {
    types().emplace(std::string(name), Registered{nullptr, table});
    return;
  }
  // The same class registered again is no clash.
  if (it->second.table != table && it->second.get() != &table()) NameTaken(name);
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto it = types().find(name);
  return it == types().end() ? nullptr : it->second.get();
}

// With duplicate names the first listed wins; the pointer holds only while the vector is
// unchanged.
const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

std::string DescribeRef(ObjectId id) {
  if (id.empty()) return "none";
  Object* o = Object::resolve(id);
  return o ? o->describe() : "missing";
}

std::string DescribeArg(const MethodArg& arg) {
  switch (arg.index()) {
    case 0: return "";
    case 1: return "\"" + std::get<1>(arg) + "\"";
    case 2: return std::to_string(std::get<2>(arg));
    case 3: return FormatFloat(std::get<3>(arg));
    case 4: return std::get<4>(arg) ? "true" : "false";
    default: return DescribeRef(std::get<5>(arg).id());
  }
}

namespace detail {
// A float method given a string reads: method 'spinNum' takes a float, not a string.
void ThrowWrongArg(std::string_view method, std::size_t want, const MethodArg& got) {
  throw std::invalid_argument("method '" + std::string(method) + "' takes " + ArgKindName(want) +
                              ", not " + ArgKindName(got.index()));
}
}  // namespace detail

}  // namespace engine
