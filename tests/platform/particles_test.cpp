#include "platform/particles.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ASystemPlaysWhenItsObjectIsActivatedAndWhenItIsCloned) {
  GameObject* fx = CreateObject("deathParticleFX");
  fx->SetActive(false);
  auto* ps = fx->AddComponent<ParticleSystem>();
  EXPECT_FALSE(ps->isPlaying());
  fx->SetActive(true);
  EXPECT_TRUE(ps->isEmitting());
  GameObject* confetti = Instantiate(*fx, Vector3{1, 2, 3}, Quaternion::identity());
  EXPECT_TRUE(confetti->GetComponent<ParticleSystem>()->isEmitting());
  EXPECT_EQ(particles().playCount("deathParticleFX"), 1u);
  EXPECT_EQ(particles().playCount("deathParticleFX(Clone)"), 1u);
  auto* quiet = CreateObject("skid")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(quiet->isEmitting()) << "play on awake by default";
  quiet->playOnAwake = false;
  quiet->Stop();
  quiet->gameObject()->SetActive(false);
  quiet->gameObject()->SetActive(true);
  EXPECT_FALSE(quiet->isEmitting());
}

TEST_F(ParticlesTest, AOneOffSystemEmitsAtItsRateForItsDurationThenItsParticlesDie) {
  GameObject* o = CreateObject("burstFX");
  o->SetActive(false);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  ps->setEmissionRate(30);
  ps->startLifetime = 0.5f;
  ps->burst = 4;
  o->SetActive(true);
  EXPECT_EQ(ps->particleCount(), 4);
  frames(30);
  EXPECT_EQ(ps->emittedTotal(), 4u + 15u);
  EXPECT_TRUE(ps->isEmitting());
  frames(31);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->emittedTotal(), 4u + 30u);
  EXPECT_TRUE(ps->isPlaying()) << "the last particles still show";
  frames(31);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticlesTest, TheRateIsCheckedCappedByTheMaximumAndFrozenAtTimeScaleZero) {
  auto* ps = CreateObject("skidMark")->AddComponent<ParticleSystem>();
  ps->setEmissionRate(-5);
  ps->setEmissionRate(NAN);
  EXPECT_EQ(ps->emissionRate(), 10.0f);
  EXPECT_TRUE(log().containsError("refused"));
  ps->setEmissionRate(5);
  frames(60);
  EXPECT_EQ(ps->emittedTotal(), 5u);
  eng().time().setTimeScale(0);
  frames(60);
  EXPECT_EQ(ps->emittedTotal(), 5u);
  eng().time().setTimeScale(1);
  ps->maxParticles = 8;
  ps->Emit(100);
  EXPECT_EQ(ps->particleCount(), 8);
  ps->setEmissionRate(0);
  frames(600);
  EXPECT_EQ(ps->particleCount(), 0);
  const auto& ev = particles().events();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].kind, ParticleService::Kind::Emit);
  EXPECT_EQ(ev[1].count, 100);
  ps->Stop();
  EXPECT_EQ(particles().events().back().kind, ParticleService::Kind::Stop);
}
