/*
 * Keeps one gold label equal to the wallet, either by rewriting it outright or by comparing first
 * and popping the label only when the text differs. Both paths look the label up again by name on
 * each call, so a missing parent or label just means nothing is written.
 */
#include "progression/gold_animation.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/wallet.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GoldAnimation);

engine::Label* GoldAnimation::findLabel() {
  engine::Transform* parent = transform()->parent();
  engine::Transform* t = parent ? parent->Find("goldLabel") : nullptr;
  engine::Label* label = t ? t->gameObject()->GetComponent<engine::Label>() : nullptr;
  goldLabel = label;
  return label;
}

void GoldAnimation::GoldTextUpdate() {
  if (onlyAnim) return;
  if (engine::Label* label = findLabel()) label->setText(std::to_string(Wallet::balance()));
}

void GoldAnimation::GoldTextRegularUpdate() {
  engine::Label* label = findLabel();
  if (!label) return;
  // The common case is an unchanged wallet: compare without building a string.
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, Wallet::balance());
  std::string_view wallet(digits, error == std::errc() ? static_cast<std::size_t>(end - digits) : 0);
  if (label->text() == wallet) return;
  // The tween call names only the end scale, so the label is set to 4 first.
  label->transform()->setLocalScale({4.0f, 4.0f, 4.0f});
  engine::TweenScale::Begin(label->gameObject(), 0.15f, engine::Vector3::one());
  label->setText(wallet);
}

}  // namespace game
