#pragma once
// Runs actions at the same time; lasts as long as the longest. Ownership: retains its actions.

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    /// create(a, b) or create(a, b, nullptr). Null when any action is null (with a log line).
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        std::vector<FiniteTimeAction*> list{static_cast<FiniteTimeAction*>(actions)...};
        if (!list.empty() && list.back() == nullptr) list.pop_back();
        return createWithVector(list);
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool initWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn() = default;

    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<bool> m_done;
};

}  // namespace engine
