/*
 * Gives a player floating text by cloning a template under the HUD root and sending lines to the
 * clone. Awake keeps the clone's FloatingText in mText, and both public text calls go through add,
 * which does nothing while mText is null; a line sent before Awake, or after it failed, is dropped
 * without a message.
 */
#include "match/collider_display_text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ColliderDisplayText);

void ColliderDisplayText::Awake() {
  engine::HudRoot* root = engine::HudRoot::current();
  if (!root) {
    engine::Destroy(this);
    return;
  }
  engine::GameObject* t = textTemplate.get();
  if (!t) {
    engine::log().error("HUD text holder on \"" + gameObject()->name() + "\": no text template");
    return;
  }
  engine::GameObject* clone = engine::Instantiate(*t, root->transform());
  // Resets the local pose under the new parent, so that a placement on the template does not carry
  // over. SetActive then shows the clone even if the template is kept inactive.
  clone->transform()->setLocalPosition(engine::Vector3::zero());
  clone->transform()->setLocalRotation(engine::Quaternion::identity());
  clone->transform()->setLocalScale(engine::Vector3::one());
  clone->SetActive(true);
  mText = clone->GetComponent<engine::FloatingText>();
  if (!mText) engine::log().error("HUD text holder on \"" + gameObject()->name() + "\": the template has no FloatingText");
  clone->AddComponent<engine::FollowTarget>()->target = target;
}

void ColliderDisplayText::add(const std::string& text, engine::Color color, float stay) {
  if (engine::FloatingText* f = mText.get()) f->Add(text, color, stay);
}

void ColliderDisplayText::createHudTextHmm(std::string hudText, engine::Color customColor) {
  add(hudText, customColor, 10000.0f);
}

void ColliderDisplayText::createHudTextHmmHumiliate(std::string hudText, engine::Color customColor) {
  add(hudText, customColor, 1.0f);
}

}  // namespace game
