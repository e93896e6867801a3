#pragma once
// The engine alone as a GoogleTest fixture, for the engine's own tests: a fresh engine per test,
// a 750 x 1334 design view, one running scene, a fixed 1/60 s frame, captured log lines and a
// scratch folder. Games are tested on GameSession/GameHarness instead.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/kit/TempDir.h"

namespace enginetest {

constexpr float kFrame = 1.f / 60.f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `count` frames of 1/60 s.
    void frames(int count);
    /// Runs frames until `seconds` have passed (rounded to whole frames).
    void advance(float seconds);
    /// Touch helpers in design points.
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void tap(float x, float y, int id = 0);

    bool logged(const std::string& fragment) const;

    /// A fresh folder under the build's temp dir, removed at teardown.
    const std::string& scratch();
    /// Writes a w x h PNG of one colour (RGBA) and returns its path.
    std::string writePng(const std::string& name, int w, int h, uint32_t rgba = 0xffffffff);

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;  // the running scene (owned by the director)
    std::vector<std::string> logLines;

private:
    std::unique_ptr<mgtest::TempDir> m_scratch;  // made on first use
};

/// A node that counts what happens to it and can report its death.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* create(bool* deadFlag = nullptr);
    ~ProbeNode() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    int updates = 0;
    float updateTime = 0.f;
    int enters = 0;
    int exits = 0;
    bool* dead = nullptr;
};

}  // namespace enginetest
