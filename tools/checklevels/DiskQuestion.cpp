// Game 4's question generator, replayed with bounded loops. Each question draws a stack (class 1:
// distinct sizes sorted largest first; classes 2 and 3: sizes with repeats, shuffled, smaller
// disks under larger ones removed, the whole stack redrawn while more than a third was removed),
// its top view, and options - 1 distinct wrong views made by class-specific modifications of the
// top view. The game loops until each draw succeeds; here a loop that passes its bound names the
// content as unable to terminate.
#include "tools/checklevels/DiskQuestion.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/checklevels/Rand48.h"

namespace levelcheck {
namespace {

constexpr int kColourCount = 7;
constexpr int kSizeCount = 10;

struct Disk {
    int size;
    int key;
    int style;
};
using View = std::vector<Disk>;

bool sameDisk(const Disk& a, const Disk& b) { return a.size == b.size && a.key == b.key; }

bool sameView(const View& a, const View& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameDisk(a[i], b[i])) return false;
    return true;
}

bool holdsView(const std::vector<View>& views, const View& v) {
    for (const View& w : views)
        if (sameView(w, v)) return true;
    return false;
}

int findKey(const View& v, int key) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].key == key) return int(i);
    return -1;
}

View topView(const View& stack, int* takeovers) {
    View view;
    for (size_t i = 0; i < stack.size(); ++i) {
        int w = findKey(view, stack[i].key);
        if (w == -1 || std::abs(w - int(i)) != 1) {
            view.push_back(stack[i]);
        } else if (view[w].size < stack[i].size) {
            view[w] = stack[i];
            ++*takeovers;
        }
    }
    return view;
}

class Generator {
public:
    Generator(const DiskQuestionShape& shape, uint32_t seed, long maxTries)
        : m_shape(shape), m_rand(seed), m_maxTries(maxTries) {}

    // Empty when the question was made; else the loop that passed its bound.
    std::string run() {
        View correct;
        if (m_shape.questionClass == 1) {
            if (!classOneStack(&correct)) return m_stuck;
        } else if (!repeatedStack(&correct)) {
            return m_stuck;
        }
        return distractors(correct) ? std::string() : m_stuck;
    }

private:
    int draw(int n) { return int(m_rand.unit() * n); }
    int coin() { return draw(2); }

    bool drawColours() {
        m_colours.clear();
        for (int i = 0; i < m_shape.colors; ++i) {
            long tries = 0;
            int c;
            do {
                if (++tries > m_maxTries) return stuck("drawing distinct colours");
                c = draw(kColourCount);
            } while (std::find(m_colours.begin(), m_colours.end(), c) != m_colours.end());
            m_colours.push_back(c);
        }
        return true;
    }

    View deal(const std::vector<int>& sizes) const {
        View disks;
        int j = 0;
        for (int s : sizes) {
            disks.push_back({s, j, 1});
            j = (j + 1) % m_shape.colors;
        }
        return disks;
    }

    bool classOneStack(View* correct) {
        std::vector<int> sizes;
        for (int i = 0; i < m_shape.units; ++i) {
            long tries = 0;
            int s;
            do {
                if (++tries > m_maxTries) return stuck("drawing distinct sizes");
                s = int(m_rand.unit() * 10 + 1);
            } while (std::find(sizes.begin(), sizes.end(), s) != sizes.end());
            sizes.push_back(s);
        }
        if (!drawColours()) return false;
        View stack = deal(sizes);
        std::stable_sort(stack.begin(), stack.end(),
                         [](const Disk& a, const Disk& b) { return a.size > b.size; });
        int takeovers = 0;
        *correct = topView(stack, &takeovers);
        return true;
    }

    bool repeatedStack(View* correct) {
        for (long tries = 1; tries <= m_maxTries; ++tries) {
            std::vector<int> sizes;
            for (int i = 0; i < m_shape.units; ++i) sizes.push_back(int(m_rand.unit() * 10 + 1));
            if (!drawColours()) return false;
            View stack = deal(sizes);
            for (size_t i = stack.size(); i > 1; --i)
                std::swap(stack[i - 1], stack[size_t(m_rand.next() % long(i))]);
            int removed = 0;
            for (;;) {
                std::vector<size_t> under;
                for (size_t i = 0; i + 1 < stack.size(); ++i)
                    if (stack[i].size <= stack[i + 1].size) under.push_back(i);
                if (under.empty()) break;
                for (auto it = under.rbegin(); it != under.rend(); ++it)
                    stack.erase(stack.begin() + long(*it));
                removed += int(under.size());
            }
            View view = topView(stack, &removed);
            if (removed <= m_shape.units / 3) {
                *correct = view;
                return true;
            }
        }
        return stuck("redrawing a stack with at most a third of its disks removed");
    }

    int resized(int s) {
        switch (s) {
            case 1: return coin() ? 3 : 2;
            case 2: return coin() ? 1 : 3;
            case 9: return coin() ? 8 : 10;
            case 10: return coin() ? 8 : 9;
            default: break;
        }
        bool up = coin() == 0;
        int step = coin() ? 2 : 1;
        return up ? s + step : s - step;
    }

    bool modify(View* cand) {
        int len = int(cand->size());
        if (m_shape.questionClass == 1) {
            int n = int(2 * m_rand.unit() + 1);
            for (int i = 0; i < n; ++i) {
                int k = draw(len);
                int m = draw(m_shape.colors);
                (*cand)[size_t(k)].key = m;
            }
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            int kind = coin();
            Disk& d = (*cand)[size_t(draw(len))];
            if (kind == 0) {
                d.size = resized(d.size);
            } else if (m_shape.questionClass == 3) {
                d.style = 2;
            } else {
                long tries = 0;
                long c;
                do {
                    if (++tries > m_maxTries) return stuck("finding a colour outside the question's");
                    c = m_rand.next() % kColourCount;
                } while (std::find(m_colours.begin(), m_colours.end(), int(c)) != m_colours.end());
                d.key = int(c);
            }
        }
        return true;
    }

    bool distractors(const View& correct) {
        const int wanted = m_shape.options - 1;
        std::vector<View> accepted;
        long tries = 0;
        while (int(accepted.size()) < wanted) {
            if (++tries > m_maxTries) {
                return stuck("making " + std::to_string(wanted) + " distinct wrong views (found " +
                             std::to_string(accepted.size()) + ")");
            }
            View cand = correct;
            if (!modify(&cand)) return false;
            View kept;
            for (const Disk& d : cand)
                if (findKey(kept, d.key) == -1) kept.push_back(d);
            bool fresh = !holdsView(accepted, kept);
            if (m_shape.questionClass != 3) fresh = fresh && !sameView(kept, correct);
            if (fresh) accepted.push_back(kept);
        }
        return true;
    }

    bool stuck(const std::string& what) {
        m_stuck = what;
        return false;
    }

    DiskQuestionShape m_shape;
    Rand48 m_rand;
    long m_maxTries;
    std::vector<int> m_colours;
    std::string m_stuck;
};

}  // namespace

Reasons diskQuestionLimits(const DiskQuestionShape& shape) {
    Reasons out;
    if (shape.questionClass < 1 || shape.questionClass > 3)
        out.push_back("stage_class " + std::to_string(shape.questionClass) + " has no question generator");
    if (shape.options < 2 || shape.options > 4)
        out.push_back("options " + std::to_string(shape.options) + " has no option layout (2, 3 or 4)");
    if (shape.units < 1) out.push_back("units " + std::to_string(shape.units) + " makes no stack");
    if (shape.questionClass == 1 && shape.units > kSizeCount)
        out.push_back("class 1 needs distinct sizes: units " + std::to_string(shape.units) + " > 10");
    if (shape.colors < 1 || shape.colors > kColourCount)
        out.push_back("stage_color " + std::to_string(shape.colors) + " is outside 1..7");
    if (shape.questionClass == 2 && shape.colors >= kColourCount)
        out.push_back("class 2 recolours with an unused colour: stage_color must be below 7");
    return out;
}

std::string diskQuestionStuck(const DiskQuestionShape& shape, int questions, long maxTries) {
    for (int q = 0; q < questions; ++q) {
        Generator gen(shape, uint32_t(7919 * q + 17), maxTries);
        std::string why = gen.run();
        if (!why.empty()) return why;
    }
    return {};
}

}  // namespace levelcheck
