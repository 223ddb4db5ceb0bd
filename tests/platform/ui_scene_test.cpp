// Every component of the widget toolkit, tweens, sound, animation, particles and cameras can be
// made by name (scene content), dumps each declared field in a readable form, and clones.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/hud.h"
#include "platform/localization.h"
#include "platform/particles.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_controls.h"
#include "platform/ui_texture.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Each entry serves as the type name to look up and as the name of the object that carries it. The
// list is kept by hand, so a new component is tested only once it is added here.
const char* const kClasses[] = {
    "Camera",       "UiRoot",     "UiRect",       "Visual",        "OpacityGroup", "Label",        "Sprite",
    "Image",        "RawImage",   "ProgressBar",  "Slider",        "ScrollBar",    "Toggle",       "ScrollView",
    "PopupList",    "InputField", "PressScale",   "ButtonColors",  "ButtonEvents", "TweenAlpha",   "TweenPosition",
    "TweenScale",   "TweenColor", "TweenRotation", "LocalizedLabel", "HudRoot",    "FloatingText", "FollowTarget",
    "AudioSource",  "Animator",   "ParticleSystem",
};
}  // namespace

class UiSceneTest : public EngineTest {};

TEST_F(UiSceneTest, EveryClassIsMadeByNameDumpsEveryFieldAndClones) {
  GameObject* root = CreateObject("everything");
  for (const char* name : kClasses) {
    SCOPED_TRACE(name);
    const TypeInfo* type = TypeRegistry::find(name);
    ASSERT_NE(type, nullptr) << "not registered";
    // Named after its class, so that Find can reach it both in this tree and in the copy.
    GameObject* o = CreateObject(name, root->transform());
    ASSERT_NE(o->AddComponent(*type), nullptr);
    // HudRoot and ButtonEvents are the two classes allowed to declare no fields.
    EXPECT_FALSE(type->fields.empty() && std::string(name) != "HudRoot" && std::string(name) != "ButtonEvents")
        << "no scene fields declared";
  }
  auto* anim = root->transform()->Find("Animator")->gameObject()->GetComponent<Animator>();
  // Fills the nested lists, since an empty list would show nothing of how its elements are dumped.
  // The event at 0.5 with the name blink and the number 2 must come out as [0.5:blink(2)].
  anim->states = {{"Idle", 1, true, "", {{0.5f, "blink", 2}}}};
  anim->transitions = {{"", "Idle", "Reset", AnimatorTransition::Condition::Trigger, 0}};
  root->transform()->Find("AudioSource")->gameObject()->GetComponent<AudioSource>()->clip = AudioClip("beep", 0.2f);
  std::ostringstream dump;
  app::Runner::DumpScene(world(), dump);
  const std::string text = dump.str();
  // The test takes this text as the mark of a field without a readable form, so one such field in
  // the whole dump fails it.
  EXPECT_EQ(text.find("<value>"), std::string::npos) << text;
  EXPECT_NE(text.find("AudioSource.clip = \"beep\" (0.2 s)"), std::string::npos);
  EXPECT_NE(text.find("Animator.states = [\"Idle\" 1 s loop [0.5:blink(2)]]"), std::string::npos) << text;
  GameObject* copy = Instantiate(*root);
  for (const char* name : kClasses) {
    Transform* t = copy->transform()->Find(name);
    ASSERT_NE(t, nullptr) << name;
    // Two means the Transform and the one component under test: the clone may neither lose it nor
    // add another.
    EXPECT_EQ(t->gameObject()->components().size(), 2u) << name;
  }
  // The list inside the component has to come along too, not just the component.
  EXPECT_EQ(copy->transform()->Find("Animator")->gameObject()->GetComponent<Animator>()->states.size(), 1u);
}
