/*
 * Steps a ball through its speed and spin lists; setMoveSpeed() picks the spin at the current
 * index, so the index must move first, as in advance().
 */
#include "core/g2/G2Motion.h"

#include <cstddef>
#include <utility>

namespace g2 {

BallMotion::BallMotion(std::vector<float> speed, std::vector<float> spin)
    : m_speed(std::move(speed)), m_spin(std::move(spin)) {}

void BallMotion::setMoveSpeed(float v, bool scaled) {
    // A scaled level speed of 50 becomes 2 metres per second.
    m_moveSpeed = scaled ? v / kSpeedScale : v;
    const size_t i = static_cast<size_t>(m_speedIndex);
    m_spinSpeed = i < m_spin.size() ? m_spin[i] : 0.f;
}

float BallMotion::getMoveSpeed(bool) const { return m_moveSpeed; }

float BallMotion::getBallNextSpeed() {
    if (m_speed.empty()) return 0.f;
    const int last = static_cast<int>(m_speed.size()) - 1;
    if (m_speedIndex < last) ++m_speedIndex;
    return m_speed[static_cast<size_t>(m_speedIndex)];
}

float BallMotion::spin(float dt) {
    m_spinAngle += dt * m_spinSpeed;
    return m_spinAngle;
}

}  // namespace g2
