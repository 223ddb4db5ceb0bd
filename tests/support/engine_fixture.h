// A fresh engine per test, with preferences in memory, and a component that records callbacks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{})) {}
  ~EngineTest() override { engine_.reset(); }
  engine::Engine& eng() { return *engine_; }
  engine::Log& log() { return engine_->log(); }
  void frames(int n) { engine_->runFrames(n); }
  // Outlives the engine, so components may write to it up to their OnDestroy.
  std::vector<std::string> journal;
  std::unique_ptr<engine::Engine> engine_;
};

// Appends "<name>:<event>" to a shared journal for every callback it receives.
class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  void note(const std::string& what) {
    if (journal) journal->push_back(label + ":" + what);
  }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  static void Describe(engine::Describer<Recorder>& d) { d.field("label", &Recorder::label); }
};

}  // namespace testing_support
