/*
 * These helpers read slots out of object names, pick a bot's force and build the visible model.
 * The bot and contact tests both rest on SlotOfName, whose 0 means no match. No state is kept
 * here: the mode comes from the stored preferences, the rest from arguments.
 */
#include "minigames/character_layer.h"

#include <array>

namespace game::character {

int MultiplayerValue() { return engine::prefs().getInt("isMultiplayer_"); }

int SlotOfName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 2 || name.substr(0, prefix.size()) != prefix || name[prefix.size()] != '_')
    return 0;
  const char d = name.back();
  return d >= '1' && d <= '4' ? d - '0' : 0;
}

bool IsBotSlotName(std::string_view name, std::string_view prefix) { return SlotOfName(name, prefix) >= 2; }

bool IsContactPartner(std::string_view other, std::string_view prefix, int multiplayer) {
  if (multiplayer == 0) return SlotOfName(other, prefix) != 0;
  if (multiplayer != 1) return false;
  constexpr std::string_view kOnline = "_Multiplayer";
  // The length test comes first because the unsigned subtraction would wrap on a shorter name and
  // substr would throw. "Sumo_1_Multiplayer" loses its last 12 characters and leaves "Sumo_1",
  // slot 1; the caller's prefix plays no part.
  if (other.size() <= kOnline.size() || other.substr(other.size() - kOnline.size()) != kOnline) return false;
  return SlotOfName(other.substr(0, other.size() - kOnline.size()), "Sumo") != 0;
}

float ForceForDifficulty(int difficulty, const float (&table)[3], float current) {
  return difficulty >= 0 && difficulty <= 2 ? table[difficulty] : current;
}

engine::GameObject* CloneModel(engine::GameObject* player, engine::GameObject* dummy, engine::Vector3 scale) {
  if (!player) return nullptr;
  if (!dummy) {
    engine::log().error(player->name() + ": no character template (DummySumoObject) to clone");
    return nullptr;
  }
  // Switched on before copying so that the clone starts active, and off again before the null
  // check, so a failed clone leaves the template hidden too.
  dummy->SetActive(true);
  engine::GameObject* model = engine::Instantiate(*dummy, player->transform());
  dummy->SetActive(false);
  if (!model) {
    engine::log().error(player->name() + ": the character template did not clone");
    return nullptr;
  }
  model->setName(std::string(kModelName));
  engine::Transform* t = model->transform();
  t->setLocalScale(scale);
  t->setLocalRotation(engine::Quaternion::identity());
  t->setLocalPosition({});
  return model;
}

void SetBoxCollider(engine::GameObject* o, bool on) {
  if (!o) return;
  if (auto* box = o->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace game::character
