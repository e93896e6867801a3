#pragma once
// Runs actions one after another. When one frame passes several of them, each passed action is
// finished in order (instant ones included) before the next begins.
// Ownership: retains its actions.

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    /// create(a, b, c) or create(a, b, c, nullptr). Null when any action is null (with a log line)
    /// or none is given.
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        std::vector<FiniteTimeAction*> list{static_cast<FiniteTimeAction*>(actions)...};
        if (!list.empty() && list.back() == nullptr) list.pop_back();
        return createWithVector(list);
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool initWithVector(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    size_t size() const { return m_actions.size(); }

protected:
    Sequence() = default;

    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<float> m_ends;                 // end time of each action
    int m_current = -1;                        // started and not yet finished, or -1
    int m_finished = 0;                        // actions finished so far
};

}  // namespace engine
