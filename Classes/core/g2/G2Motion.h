#pragma once
// A rolling ball's pace: the task's speed and spin lists and where the ball stands in them. A
// ball starts at entry 0 and moves one entry on at every contact with another ball; the last
// entry stays once reached. Plain values, no physics and no node.

#include <vector>

namespace g2 {

// Level speeds are in "level units": one twenty-fifth of a metre per second of the world.
constexpr float kSpeedScale = 25.f;

class BallMotion {
public:
    BallMotion() = default;
    // `speed` must not be empty and `spin` at least as long (G2Problems refuses other records);
    // a short spin list reads as no spin rather than out of range.
    BallMotion(std::vector<float> speed, std::vector<float> spin);

    // moveSpeed = v / 25 when `scaled`, else v (metres per second); spinSpeed = the spin entry at
    // the current speed index.
    void setMoveSpeed(float v, bool scaled);
    float getMoveSpeed(bool scaled = true) const;
    // The next speed entry (advancing the index) or the last one once the end is reached.
    float getBallNextSpeed();
    // One contact with another ball: the next entry's speed and spin.
    void advance() { setMoveSpeed(getBallNextSpeed(), true); }
    void stopMove() { m_moveSpeed = 0.f; }

    // spinAngle += dt * spinSpeed; the angle in degrees afterwards.
    float spin(float dt);

    int speedIndex() const { return m_speedIndex; }
    float spinSpeed() const { return m_spinSpeed; }
    float spinAngle() const { return m_spinAngle; }
    const std::vector<float>& speeds() const { return m_speed; }

private:
    std::vector<float> m_speed;
    std::vector<float> m_spin;
    int m_speedIndex = 0;
    float m_moveSpeed = 0.f;  // metres per second
    float m_spinSpeed = 0.f;  // degrees per second
    float m_spinAngle = 0.f;  // degrees
};

}  // namespace g2
