/*
 * Checks the sound sources through the record the audio service keeps of what was played, so no
 * test has to listen to anything. A play request goes from a source to the service, which notes
 * the clip, volume, time and frame; the tests read that back with plays(), playsOf() and count().
 * Whether a source still sounds is asked of the source itself after stepping frames at 60 per
 * second. The record builds up through a test, so the expected counts are running totals.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// The lengths of 0.5, 1 and 2 seconds decide the frame counts in the tests: 30, 60 and 120 frames
// at normal pitch.
const AudioClip kBuy("buttonBuySound", 0.5f);
const AudioClip kHit("hitHurtSound", 1.0f);
const AudioClip kEngine("engineLoop", 2.0f);

class SoundHost : public Component {
  ENGINE_COMPONENT(SoundHost)
 public:
  AudioClip clip;
  // Registering the clip makes it a field of the component, which is what lets a clone receive it.
  static void Describe(Describer<SoundHost>& d) { d.field("clip", &SoundHost::clip); }
};
}  // namespace

class AudioTest : public EngineTest {
 protected:
  AudioSource* source(const char* name = "s") {
    auto* s = CreateObject(name)->AddComponent<AudioSource>();
    return s;
  }
};

TEST_F(AudioTest, OneShotsOverlapAndEveryOneIsRecorded) {
  AudioSource* s = source("Scene");
  for (int i = 0; i < 10; ++i) s->PlayOneShot(kBuy);  // the purchase sound, ten at once
  EXPECT_EQ(s->oneShotsPlaying(), 10);
  EXPECT_FALSE(s->isPlaying()) << "one-shots are not the source's own clip";
  frames(1);
  s->PlayOneShot(kHit, 0.7f);
  const auto& plays = audio().plays();
  ASSERT_EQ(plays.size(), 11u);
  EXPECT_EQ(audio().count("buttonBuySound"), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(plays[static_cast<std::size_t>(i)].oneShot);
    // All ten were played before the first frame ran, so they share frame 0.
    EXPECT_EQ(plays[static_cast<std::size_t>(i)].frame, 0u);
    EXPECT_EQ(plays[static_cast<std::size_t>(i)].sourceName, "Scene");
  }
  EXPECT_EQ(plays.back().clip, "hitHurtSound");
  EXPECT_FLOAT_EQ(plays.back().volume, 0.7f);
  EXPECT_NEAR(plays.back().time, 1.0 / 60.0, 1e-6);
  // The buy sounds are 31 frames old by then, just past their 30, and the hit is halfway through
  // its 60.
  frames(30);  // the buy sounds (0.5 s) are over, the hit (1 s) still sounds
  EXPECT_EQ(s->oneShotsPlaying(), 1);
}

TEST_F(AudioTest, AOneShotsLoudnessIsItsScaleTimesTheSourceVolumeAndMayExceedOne) {
  struct Case {
    float sourceVolume, scale, heard;
  };
  // The source volume is limited to 1 before it is multiplied, so 2 x 2 is heard as 2 and not 4.
  // The scale has no upper limit, but a negative one gives silence.
  const Case cases[] = {{1, 5, 5}, {0.5f, 5, 2.5f}, {0.5f, 0.4f, 0.2f}, {2, 2, 2}, {1, -1, 0}};
  AudioSource* s = source();
  for (const Case& c : cases) {
    s->setVolume(c.sourceVolume);
    s->PlayOneShot(kHit, c.scale);
    EXPECT_FLOAT_EQ(audio().plays().back().volume, c.heard) << c.sourceVolume << " x " << c.scale;
  }
  // A muted play is still recorded, with volume 0.
  s->mute = true;
  s->PlayOneShot(kHit, 3);
  EXPECT_EQ(audio().plays().back().volume, 0.0f);
  s->PlayOneShot(kHit, NAN);
  // Five cases and the muted play; the NaN scale was refused and left no record.
  EXPECT_EQ(audio().plays().size(), 6u);
  EXPECT_TRUE(log().containsError("not a number"));
}

TEST_F(AudioTest, ADisabledOrInactiveSourcePlaysNothing) {
  AudioSource* s = source();
  // Otherwise switching the source on again below, with a clip by then, would play it and spoil
  // the empty record.
  s->playOnAwake = false;
  s->setEnabled(false);
  s->PlayOneShot(kHit);
  s->clip = kHit;
  s->Play();
  s->setEnabled(true);
  s->gameObject()->SetActive(false);
  s->PlayOneShot(kHit);
  EXPECT_TRUE(audio().plays().empty());
  EXPECT_TRUE(log().contains("disabled or inactive"));
  s->gameObject()->SetActive(true);
  s->PlayOneShot(AudioClip());
  EXPECT_TRUE(log().containsError("no clip"));
}

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeAndLoopsUntilStopped) {
  AudioSource* s = source();
  s->clip = kHit;
  eng().time().setTimeScale(0.25f);  // slow motion does not slow the sound
  s->Play();
  // One frame short of the clip's second. If the time scale counted, the position would be near
  // 0.25.
  frames(59);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 59.0f / 60.0f, 1e-3f);
  frames(2);
  EXPECT_FALSE(s->isPlaying());
  s->setPitch(2.0f);  // twice as fast: half as long
  s->Play();
  // At double pitch the clip lasts 30 frames, so 31 are enough to end it.
  frames(31);
  EXPECT_FALSE(s->isPlaying());
  s->setPitch(1.0f);
  s->clip = kEngine;
  s->loop = true;
  s->Play();
  frames(300);
  EXPECT_TRUE(s->isPlaying());
  // 300 frames are 5 seconds: two whole loops of 2 seconds and 1 second into the third.
  EXPECT_NEAR(s->time(), std::fmod(300.0f / 60.0f, 2.0f), 1e-3f);
  s->Pause();
  frames(60);
  EXPECT_FALSE(s->isPlaying());
  const float held = s->time();
  s->UnPause();
  // The second spent paused must not be added to the position when the sound goes on.
  EXPECT_NEAR(s->time(), held, 1e-4f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // Looping round and resuming from a pause are not new plays, so the record holds just one.
  EXPECT_EQ(audio().count("engineLoop"), 1u);
  EXPECT_TRUE(audio().playsOf("engineLoop")[0].loop);
}

TEST_F(AudioTest, PlayOnAwakeSoundsEachTimeTheSourceBecomesActiveAndOnAClone) {
  GameObject* o = CreateObject("crowd");
  // Inactive before the source is added, so the clip can be set before the source first wakes.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = kEngine;
  EXPECT_TRUE(audio().plays().empty());
  o->SetActive(true);
  EXPECT_EQ(audio().count("engineLoop"), 1u);
  EXPECT_TRUE(s->isPlaying());
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying()) << "deactivating stops the source";
  o->SetActive(true);
  Instantiate(*o);
  // Two activations and the clone, which starts its own sound as soon as it exists.
  EXPECT_EQ(audio().count("engineLoop"), 3u);
  auto* quiet = CreateObject("quiet")->AddComponent<AudioSource>();
  quiet->playOnAwake = false;
  quiet->clip = kHit;
  quiet->setEnabled(false);
  quiet->setEnabled(true);
  EXPECT_EQ(audio().count("hitHurtSound"), 0u);
}

TEST_F(AudioTest, VolumeAndPitchAreCheckedAndTheVolumeFadesByATween) {
  AudioSource* s = source("traffic");
  s->setVolume(1.7f);
  // Volumes are pulled into 0 to 1, and a pitch above 3 becomes 3. A NaN pitch is ignored and the
  // last value stays.
  EXPECT_EQ(s->volume(), 1.0f);
  s->setVolume(-2);
  EXPECT_EQ(s->volume(), 0.0f);
  s->setPitch(9);
  EXPECT_EQ(s->pitch(), 3.0f);
  s->setPitch(NAN);
  EXPECT_EQ(s->pitch(), 3.0f);
  s->setVolume(1);
  s->fadeVolume(0.0f, 0.5f).setEase(Ease::Linear);
  // Half of the 30-frame fade; with linear easing the volume is then halfway from 1 to 0.
  frames(15);
  EXPECT_NEAR(s->volume(), 0.5f, 1e-3f);
  frames(15);
  EXPECT_EQ(s->volume(), 0.0f);
}

TEST_F(AudioTest, ClipsAreSceneFieldsCopiedOnCloneAndDumpedByName) {
  auto* h = CreateObject("host")->AddComponent<SoundHost>();
  h->clip = kBuy;
  auto* copy = Instantiate(*h->gameObject())->GetComponent<SoundHost>();
  EXPECT_EQ(copy->clip, kBuy);
  EXPECT_EQ(FieldTraits<AudioClip>::dump(kBuy), "\"buttonBuySound\" (0.5 s)");
  EXPECT_EQ(FieldTraits<AudioClip>::dump(AudioClip()), "none");
  audio().playClipAtPoint(kHit, {1, 2, 3}, 0.3f);
  // A clip played at a point has no source object behind it, so the record's source is empty.
  EXPECT_TRUE(audio().plays().back().source.empty());
  audio().clear();
  EXPECT_TRUE(audio().plays().empty());
}
