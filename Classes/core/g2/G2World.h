#pragma once
// Game 2's physics: a Box2D world without gravity, walls around the play field, an optional
// obstacle box and the rolling balls, stepped by a fixed 0.03 s whatever the frame time.
//
// Positions and sizes given to and read from this class are in screen points; the world runs in
// metres, 32 points each. After every step each ball's velocity is rescaled to its move speed
// (direction kept), so balls never slow down; a contact between two balls moves both one entry
// on in their speed and spin lists (Box2d_ContactBegan).
//
// Ownership: BallWorld owns the Box2D world, every body and the contact listener. A ball is known
// by its BallId; its body carries that id as user data (never a pointer), and the listener looks
// the id up in this table, so a contact can only reach a ball that is still here. removeBall()
// destroys the body at once. Balls cannot be added or removed while the world is stepping (the
// listener only changes speeds), and every body goes with the world.
//
// Box2D rounds as it was built: one built with fused multiply-adds (Debian's arm64 package) moves
// the balls apart from an x86-64 run within a second, though both start from the same draws.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>

#include "core/g2/G2Motion.h"

namespace g2 {

constexpr float kPointsPerMetre = 32.f;
constexpr float kStepSeconds = 0.03f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

// 0 is no ball (the walls and the obstacle carry it).
using BallId = uint32_t;

class BallWorld;

}  // namespace g2

// Box2D's contact listener for the balls: when two balls begin to touch, both take their next
// speed and spin. Contacts with walls or the obstacle change nothing. Runs inside the step.
class Box2d_ContactBegan : public b2ContactListener {
public:
    explicit Box2d_ContactBegan(g2::BallWorld& world) : m_world(world) {}
    void BeginContact(b2Contact* contact) override;
    void rotationperform(g2::BallMotion& a, b2Body* bodyA, g2::BallMotion& b, b2Body* bodyB);

private:
    g2::BallWorld& m_world;
};

namespace g2 {

struct BallState {
    float x = 0.f;  // points
    float y = 0.f;
    float angle = 0.f;  // degrees, counter-clockwise as the world turns
    float vx = 0.f;     // metres per second
    float vy = 0.f;
};

class BallWorld {
public:
    // The walls of a width x height screen (points): bottom, right, the top 160 points below the
    // screen's top, and the left one slanting from the top-left corner to 30 points in at the
    // bottom.
    BallWorld(float width, float height);
    ~BallWorld();
    BallWorld(const BallWorld&) = delete;
    BallWorld& operator=(const BallWorld&) = delete;

    // The box balls bounce off (centre and size in points): a dynamic body, density 1, friction
    // 0.2, restitution 0. One at a time; false if one exists or the world is stepping.
    bool addObstacle(float x, float y, float width, float height);
    void removeObstacle();
    bool hasObstacle() const { return m_obstacle != nullptr; }

    // A ball of `radius` points at (x, y) moving at motion's move speed in the direction
    // (sin angle, cos angle), `angle` in radians. Bullet body, circle fixture of density 1,
    // friction 0, restitution 1. Returns its id, or 0 while the world is stepping.
    BallId addBall(const BallMotion& motion, float x, float y, float radius, float angle);
    // Destroys the ball's body; false for an unknown id or while the world is stepping.
    bool removeBall(BallId id);
    void removeAllBalls();

    // One fixed step, then every ball's velocity back to its move speed.
    void step();

    // The ball's pace (null for an unknown id). Valid until the ball is removed.
    BallMotion* motion(BallId id);
    const BallMotion* motion(BallId id) const;
    bool state(BallId id, BallState& out) const;
    bool hasBall(BallId id) const { return m_balls.count(id) != 0; }
    size_t ballCount() const { return m_balls.size(); }
    // Bodies in the world: walls, obstacle and balls.
    int bodyCount() const { return m_world.GetBodyCount(); }
    // Ball-to-ball contacts that began since the world was made.
    int ballContacts() const { return m_ballContacts; }
    bool stepping() const { return m_world.IsLocked(); }

private:
    friend class ::Box2d_ContactBegan;
    struct Ball {
        b2Body* body = nullptr;
        BallMotion motion;
    };
    Ball* find(BallId id);
    void addWalls(float width, float height);

    Box2d_ContactBegan m_listener;
    b2World m_world;
    b2Body* m_walls = nullptr;
    b2Body* m_obstacle = nullptr;
    std::map<BallId, Ball> m_balls;
    BallId m_nextId = 1;
    int m_ballContacts = 0;
};

}  // namespace g2
