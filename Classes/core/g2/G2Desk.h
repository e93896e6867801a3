#pragma once
// Game 2's desk: the physics world (g2::BallWorld, owned here so it never outlives the layer),
// the first task's obstacle and the balls of the task in play, on the layer given to build().
// Balls roll in stages (stage 1 the balls that came first, stage 2 the ones that joined), all
// stop under the same cover, and a tap picks one. Draws come from lrand48 in a fixed order: each
// ball's colour and pattern when the task is made, then each ball's spawn point and heading as
// its stage rolls.
//
// Ownership: the scene graph owns the balls and the obstacle; the ball list retains them until
// clear(). A ball's body goes the moment the ball leaves the desk.

#include <memory>
#include <vector>

#include "core/g2/G2World.h"
#include "data/GameData.h"
#include "engine/base/Geometry.h"
#include "engine/base/RetainedVector.h"

class RollBall;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class G2Desk {
public:
    // The world and its walls for a screen of `visible`, and the obstacle box on `layer`.
    void build(engine::Node* layer, const engine::Size& visible);
    // The balls of `task`, transparent and off screen until their stage rolls.
    void createBalls(const G2_Data::_data& task);
    // The balls of `stage` (1 or 2) fade in at a drawn spawn point and roll at the task's speed.
    void roll(int stage, const G2_Data::_data& task);
    // One fixed world step, the balls moved and turned to their bodies.
    void step(float dt);
    // Every ball stops and shows its cover; the obstacle goes.
    void stopUnderCover();
    // The ball under (x, y) not yet picked, or null.
    RollBall* pick(float x, float y);
    // A wrong pick: the balls that came first show their faces.
    void showFirstBalls();
    // Every ball fades out in `seconds` and leaves the desk and the world.
    void clear(float seconds);

    int firstCount() const { return static_cast<int>(m_firstBalls.size()); }
    const g2::BallWorld* world() const { return m_world.get(); }

private:
    engine::Node* m_layer = nullptr;
    engine::Size m_visible;
    std::unique_ptr<g2::BallWorld> m_world;
    engine::Sprite* m_obstacle = nullptr;  // the first task's obstacle, never shown
    engine::RetainedVector<RollBall> m_allBalls;
    std::vector<RollBall*> m_firstBalls;
    std::vector<RollBall*> m_secondBalls;
};
