/*
 * Simulates the balls in a Box2D world and keeps each one's body and pace together in m_balls
 * under its id. step() lets Box2D move and bounce the bodies, then sets every ball to the speed
 * its motion holds. During that step the contact listener finds touching balls by id and advances
 * their motions, so a new pace takes effect at the end of the same step. Calls that add or remove
 * bodies are refused while the world is locked.
 */
#include "core/g2/G2World.h"

#include <cmath>

#include "util/GameLog.h"

namespace g2 {

namespace {

b2Vec2 toWorld(float x, float y) { return b2Vec2(x / kPointsPerMetre, y / kPointsPerMetre); }

}  // namespace

BallWorld::BallWorld(float width, float height) : m_listener(*this), m_world(b2Vec2(0.f, 0.f)) {
    m_world.SetAllowSleeping(true);
    m_world.SetContinuousPhysics(true);
    m_world.SetContactListener(&m_listener);
    addWalls(width, height);
}

BallWorld::~BallWorld() {
    // The world frees its bodies itself; the listener must not hear about them.
    m_world.SetContactListener(nullptr);
}

void BallWorld::addWalls(float width, float height) {
    b2BodyDef def;
    def.position.Set(0.f, 0.f);
    // The definition keeps Box2D's defaults, a static body with user data 0, which the listener
    // reads as "no ball".
    m_walls = m_world.CreateBody(&def);
    const float w = width / kPointsPerMetre;
    const float h = height / kPointsPerMetre;
    const b2Vec2 edges[4][2] = {
        {b2Vec2(0.f, 0.f), b2Vec2(w, 0.f)},          // bottom
        {b2Vec2(0.f, h - 5.f), b2Vec2(w, h - 5.f)},  // top, 160 points down
        {b2Vec2(0.f, h), b2Vec2(0.9375f, 0.f)},      // left, slanting in at the bottom
        {b2Vec2(w, h), b2Vec2(w, 0.f)},              // right
    };
    for (const auto& e : edges) {
        // CreateFixture() copies the shape, so a local one is enough.
        b2EdgeShape shape;
        shape.SetTwoSided(e[0], e[1]);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 0.f;
        m_walls->CreateFixture(&fixture);
    }
}

bool BallWorld::addObstacle(float x, float y, float width, float height) {
    if (m_obstacle || m_world.IsLocked()) return false;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toWorld(x, y);
    m_obstacle = m_world.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox() takes half sizes: a width of 64 points becomes 1 metre on each side of the
    // centre.
    box.SetAsBox(width / 2.f / kPointsPerMetre, height / 2.f / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1.f;
    fixture.friction = 0.2f;
    fixture.restitution = 0.f;
    m_obstacle->CreateFixture(&fixture);
    return true;
}

void BallWorld::removeObstacle() {
    if (!m_obstacle || m_world.IsLocked()) return;
    m_world.DestroyBody(m_obstacle);
    m_obstacle = nullptr;
}

BallId BallWorld::addBall(const BallMotion& motion, float x, float y, float radius, float angle) {
    if (m_world.IsLocked()) {
        GAME_LOG("ball not added: the world is stepping");
        return 0;
    }
    // Ids start at 1 and are not reused after a removal, so an old id cannot reach a newer ball.
    const BallId id = m_nextId++;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toWorld(x, y);
    // Bullet bodies get continuous collision against other moving bodies too, so fast balls do not
    // pass through each other between steps.
    def.bullet = true;
    def.userData.pointer = static_cast<uintptr_t>(id);
    b2Body* body = m_world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius / kPointsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.f;
    fixture.friction = 0.f;
    fixture.restitution = 1.f;
    // Box2D treats hits slower than this as inelastic (1 m/s by default, faster than the slow
    // balls roll): the balls would stick to the walls and slide along them.
    fixture.restitutionThreshold = 0.f;
    body->CreateFixture(&fixture);
    const float v = motion.getMoveSpeed(true);
    // The angle is measured from the upward axis: 0 heads straight up and a quarter turn heads
    // right.
    body->SetLinearVelocity(b2Vec2(v * std::sin(angle), v * std::cos(angle)));
    // The table keeps its own copy of the motion; later changes have to go through motion(id).
    m_balls[id] = Ball{body, motion};
    return id;
}

bool BallWorld::removeBall(BallId id) {
    auto it = m_balls.find(id);
    if (it == m_balls.end() || m_world.IsLocked()) return false;
    m_world.DestroyBody(it->second.body);
    m_balls.erase(it);
    return true;
}

void BallWorld::removeAllBalls() {
    if (m_world.IsLocked()) return;
    // The bodies are destroyed while the table still holds their pointers.
    for (auto& entry : m_balls) m_world.DestroyBody(entry.second.body);
    m_balls.clear();
}

void BallWorld::step() {
    m_world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    for (auto& entry : m_balls) {
        b2Body* body = entry.second.body;
        b2Vec2 v = body->GetLinearVelocity();
        v.Normalize();  // leaves a velocity shorter than epsilon as it is
        // A ball at 2 metres per second that leaves a bounce at 1.6 goes back to 2 in its new
        // direction. After stopMove() the factor is 0 and the ball stands still.
        v *= entry.second.motion.getMoveSpeed(true);
        body->SetLinearVelocity(v);
    }
}

BallWorld::Ball* BallWorld::find(BallId id) {
    auto it = m_balls.find(id);
    return it == m_balls.end() ? nullptr : &it->second;
}

BallMotion* BallWorld::motion(BallId id) {
    Ball* ball = find(id);
    return ball ? &ball->motion : nullptr;
}

const BallMotion* BallWorld::motion(BallId id) const {
    auto it = m_balls.find(id);
    return it == m_balls.end() ? nullptr : &it->second.motion;
}

bool BallWorld::state(BallId id, BallState& out) const {
    auto it = m_balls.find(id);
    if (it == m_balls.end()) return false;
    const b2Body* body = it->second.body;
    out.x = body->GetPosition().x * kPointsPerMetre;
    out.y = body->GetPosition().y * kPointsPerMetre;
    // Box2D gives radians; the factor is 180 / pi.
    out.angle = body->GetAngle() * 57.29578f;
    out.vx = body->GetLinearVelocity().x;
    out.vy = body->GetLinearVelocity().y;
    return true;
}

}  // namespace g2

void Box2d_ContactBegan::BeginContact(b2Contact* contact) {
    if (!contact) return;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    const auto idA = static_cast<g2::BallId>(bodyA->GetUserData().pointer);
    const auto idB = static_cast<g2::BallId>(bodyB->GetUserData().pointer);
    if (idA == 0 || idB == 0) return;
    g2::BallWorld::Ball* a = m_world.find(idA);
    g2::BallWorld::Ball* b = m_world.find(idB);
    // Both ids must still lead to the very bodies that touch before a motion is changed.
    if (!a || !b || a->body != bodyA || b->body != bodyB) return;
    rotationperform(a->motion, bodyA, b->motion, bodyB);
}

void Box2d_ContactBegan::rotationperform(g2::BallMotion& a, b2Body*, g2::BallMotion& b, b2Body*) {
    // Only the motions change here; step() puts the new speeds on the bodies once Box2D has
    // finished.
    a.advance();
    b.advance();
    ++m_world.m_ballContacts;
}
