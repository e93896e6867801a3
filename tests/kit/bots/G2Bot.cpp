#include "tests/kit/bots/G2Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

using engine::DumpNode;

namespace g2bot {

namespace {

bool isBallImage(const std::string& image) {
    // "game2/unit_xy.png": two letters, not the cover or the marks.
    return image.size() == 17 && image.compare(0, 11, "game2/unit_") == 0 && image.compare(13, 4, ".png") == 0 &&
           image[11] >= 'a' && image[11] <= 'j' && image[12] >= 'a' && image[12] <= 'i';
}

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool shownOver(const DumpNode& n) { return n.visible() && n.opacity() > 0; }

// A faded ball (fading in or out) cannot be the solid one the eye was on, and the other way.
constexpr float kFadePenalty = 2.f;  // points of distance per step of opacity
constexpr float kCloseCall = 30.f;   // another ball this near the match point is a close call
constexpr int kJustAppeared = 128;   // a ball first seen fainter than this is fading in
// No ball jumps this far between two looks: they roll a few points a frame, and even a ball
// pushed out from under one that appeared on top of it moves less than a ball's width.
constexpr float kMaxJump = 120.f;

}  // namespace

std::vector<SeenBall> readBalls(const std::vector<DumpNode>& nodes) {
    std::vector<SeenBall> balls;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const DumpNode& n = nodes[i];
        if (!isBallImage(n.image()) || !shownOver(n)) continue;
        SeenBall ball;
        n.centre(ball.x, ball.y);
        if (ball.x < -50.f || ball.y < -50.f || ball.x > 800.f || ball.y > 1384.f) continue;
        ball.opacity = n.opacity();
        for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > n.depth; ++j) {
            if (nodes[j].depth != n.depth + 1 || !shownOver(nodes[j])) continue;
            const std::string child = nodes[j].image();
            if (child == "game2/unit_mask.png") ball.covered = true;
            if (child == "game2/unit_right.png" || child == "game2/unit_wrong.png") ball.marked = true;
        }
        balls.push_back(ball);
    }
    return balls;
}

int remainCount(const std::vector<DumpNode>& nodes) {
    bool afterCaption = false;
    for (const DumpNode& n : nodes) {
        if (!n.has("text") || !n.visible()) continue;
        if (n.text() == "待点击的球: ") {
            afterCaption = true;
            continue;
        }
        if (afterCaption && allDigits(n.text())) return std::stoi(n.text());
    }
    return -1;
}

std::vector<std::string> taskIcons(const std::vector<DumpNode>& nodes) {
    std::vector<std::string> icons;
    for (const DumpNode& n : nodes) {
        const std::string image = n.image();
        if (image == "game2/noanswer.png" || image == "game2/answering.png" || image == "game2/answererror.png" ||
            image == "game2/scuess.png") {
            icons.push_back(image);
        }
    }
    return icons;
}

void Tracker::expectNewTask(bool firstLook) {
    m_tracks.clear();
    m_founded = false;
    m_waiting = true;
    m_firstLook = firstLook;
    m_closeCalls = 0;
}

void Tracker::observe(const std::vector<SeenBall>& balls) {
    // A ball that was fading out and is about to be gone is not looked for again.
    m_tracks.erase(
        std::remove_if(m_tracks.begin(), m_tracks.end(), [](const Track& t) { return t.opacity + t.dOpacity <= 0; }),
        m_tracks.end());
    // Nearest pairs first: (cost, track, ball).
    std::vector<std::tuple<float, size_t, size_t>> pairs;
    for (size_t t = 0; t < m_tracks.size(); ++t) {
        const Track& tr = m_tracks[t];
        const float px = tr.x + tr.vx;
        const float py = tr.y + tr.vy;
        for (size_t b = 0; b < balls.size(); ++b) {
            const float d = std::hypot(balls[b].x - px, balls[b].y - py);
            if (d > kMaxJump) continue;
            const float fade = kFadePenalty * static_cast<float>(std::abs(balls[b].opacity - tr.opacity));
            pairs.emplace_back(d + fade, t, b);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::vector<int> ballOf(m_tracks.size(), -1);
    std::vector<bool> taken(balls.size(), false);
    for (const auto& p : pairs) {
        const size_t t = std::get<1>(p);
        const size_t b = std::get<2>(p);
        if (ballOf[t] >= 0 || taken[b]) continue;
        ballOf[t] = static_cast<int>(b);
        taken[b] = true;
    }

    std::vector<Track> next;
    bool close = false;
    bool founding = false;
    for (size_t t = 0; t < m_tracks.size(); ++t) {
        if (ballOf[t] < 0) continue;  // its ball is gone
        const SeenBall& ball = balls[static_cast<size_t>(ballOf[t])];
        Track tr = m_tracks[t];
        if (tr.target) {
            for (size_t b = 0; b < balls.size(); ++b) {
                if (static_cast<int>(b) != ballOf[t] &&
                    std::hypot(balls[b].x - ball.x, balls[b].y - ball.y) < kCloseCall) {
                    close = true;
                }
            }
        }
        tr.vx = ball.x - tr.x;
        tr.vy = ball.y - tr.y;
        tr.x = ball.x;
        tr.y = ball.y;
        tr.dOpacity = ball.opacity - tr.opacity;
        tr.opacity = ball.opacity;
        // A candidate that grew brighter is fading in: one of the first balls.
        if (tr.candidate && (tr.dOpacity > 0 || (m_firstLook && tr.dOpacity >= 0))) {
            tr.target = true;
            founding = true;
        }
        tr.candidate = false;
        next.push_back(tr);
    }
    if (close) ++m_closeCalls;
    // New balls. The first ones to fade in together after expectNewTask() are the targets: a ball
    // first seen faint and then brighter. The balls of the task before fade out, or are covered
    // or marked.
    for (size_t b = 0; b < balls.size(); ++b) {
        if (taken[b]) continue;
        Track tr;
        tr.x = balls[b].x;
        tr.y = balls[b].y;
        tr.opacity = balls[b].opacity;
        tr.candidate =
            m_waiting && (m_firstLook || balls[b].opacity < kJustAppeared) && !balls[b].covered && !balls[b].marked;
        next.push_back(tr);
    }
    if (founding) {
        m_waiting = false;
        m_founded = true;
        for (Track& tr : next) tr.candidate = false;
    }
    m_tracks = std::move(next);
}

std::vector<Tracker::Track> Tracker::targets() const {
    std::vector<Track> out;
    for (const Track& t : m_tracks) {
        if (t.target) out.push_back(t);
    }
    return out;
}

LevelPlay playLevel(const BotDriver& driver, int framesPerLook, float timeLimit,
                    const std::function<void(const Look&)>& onLook) {
    LevelPlay play;
    const int frameLimit = static_cast<int>(timeLimit * 60.f);
    auto advance = [&](int n) {
        driver.frames(n);
        play.framesRun += n;
    };
    Tracker tracker;
    for (int task = 0; task < 6; ++task) {
        TaskPlay seen;
        tracker.expectNewTask(task == 0);
        int firstFrame = -1;
        const int watchStart = play.framesRun;
        // Watch until every ball is covered.
        while (true) {
            if (play.framesRun > frameLimit) {
                play.error = "task " + std::to_string(task + 1) + ": time-out while watching";
                return play;
            }
            const std::vector<DumpNode> nodes = driver.dump();
            const std::vector<SeenBall> balls = readBalls(nodes);
            tracker.observe(balls);
            if (std::getenv("G2_BOT_TRACE")) {
                std::printf("task %d frame %d:", task + 1, play.framesRun);
                for (const SeenBall& b : balls)
                    std::printf(" (%.0f,%.0f o%d c%d m%d)", b.x, b.y, b.opacity, b.covered, b.marked);
                std::printf(" | targets");
                for (const Tracker::Track& t : tracker.targets()) std::printf(" (%.0f,%.0f)", t.x, t.y);
                std::printf("\n");
            }
            if (tracker.founded() && firstFrame < 0) firstFrame = play.framesRun;
            const bool allCovered = !balls.empty() && std::all_of(balls.begin(), balls.end(), [](const SeenBall& b) {
                return b.covered && !b.marked && b.opacity == 255;
            });
            const bool covered = tracker.founded() && allCovered;
            if (onLook) onLook(Look{task, play.framesRun - watchStart, covered});
            if (covered) {
                seen.remainShown = remainCount(nodes);
                break;
            }
            advance(std::max(1, framesPerLook));
        }
        const std::vector<Tracker::Track> targets = tracker.targets();
        seen.targets = static_cast<int>(targets.size());
        seen.closeCalls = tracker.closeCalls();
        seen.framesToCover = play.framesRun - firstFrame;
        for (const Tracker::Track& t : targets) {
            driver.tap(t.x, t.y);
            play.framesRun += 2;
            advance(4);
        }
        play.tasks.push_back(seen);
        // Let the marks show and the desk clear before the next task's balls come.
        advance(30);
    }
    play.ok = true;
    return play;
}

}  // namespace g2bot
