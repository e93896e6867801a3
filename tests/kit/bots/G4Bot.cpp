/*
 * Answers the disk questions by turning the side view into a top view and tapping the option that
 * shows it. readQuestion sorts one dump into bars, options and the mark or result flags; topViewOf
 * computes the expected rings and answerOf looks for an option equal to them. playLevel repeats
 * this, running frames while a question is incomplete or a mark is up, until the result card shows
 * or its frame budget is spent.
 */
#include "tests/kit/bots/G4Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace g4bot {

namespace {

constexpr float kSideWidth = 440.f;  // a size-10 bar
constexpr float kRingWidth = 200.f;  // a size-10 ring

// "game4/<colour>_<style>_<L|R>.png".
bool parseDiskImage(const std::string& image, SeenDisk& disk, char& view) {
    const std::string prefix = "game4/";
    if (image.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = image.substr(prefix.size());
    const size_t a = rest.find('_');
    // From the underscore at `a` at least eight characters must follow, as in "_1_L.png"; this
    // keeps the fixed offsets up to a + 3 inside the string.
    if (a == std::string::npos || rest.size() < a + 8) return false;
    if (rest.compare(rest.size() - 4, 4, ".png") != 0) return false;
    disk.colour = rest.substr(0, a);
    disk.style = rest[a + 1] - '0';
    view = rest[a + 3];
    // `disk` and `view` are already written here, so a caller may use them only when this returns
    // true.
    return rest[a + 2] == '_' && (view == 'L' || view == 'R') && (disk.style == 1 || disk.style == 2);
}

// Rounds to the nearest size: a bar 220 wide gives 220 / 440 * 10 = 5, a ring 60 wide gives 60 /
// 200 * 10 = 3.
int sizeFromWidth(float width, float full) { return static_cast<int>(std::lround(width / full * 10.f)); }

}  // namespace

SeenQuestion readQuestion(const std::vector<engine::DumpNode>& nodes) {
    SeenQuestion q;
    struct Bar {
        float y;
        SeenDisk disk;
    };
    std::vector<Bar> bars;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const engine::DumpNode& n = nodes[i];
        if (!n.visible()) continue;
        const std::string image = n.image();
        if (image == "game1/resultBg.png") q.resultShown = true;
        if (image == "game4/answer_right.png" || image == "game4/answer_wrong.png") q.markShown = true;
        SeenDisk disk;
        char view = 0;
        float box[4];
        if (!parseDiskImage(image, disk, view) || !n.box(box)) continue;
        if (view == 'L') {
            // A fully transparent bar cannot be seen by a player, so it is not part of the stack.
            if (n.opacity() == 0) continue;
            disk.size = sizeFromWidth(box[2], kSideWidth);
            bars.push_back({n.posY(), disk});
            continue;
        }
        // An option: a transparent touch area whose children are the rings.
        if (n.type != "TouchDisk") continue;
        SeenOption option;
        n.centre(option.x, option.y);
        // Only direct children count as rings, and their order is kept because answerOf compares
        // the lists place by place.
        for (size_t j = i + 1; j < nodes.size() && nodes[j].depth > n.depth; ++j) {
            SeenDisk ring;
            char ringView = 0;
            float ringBox[4];
            if (nodes[j].depth != n.depth + 1 || !parseDiskImage(nodes[j].image(), ring, ringView) || ringView != 'R' ||
                !nodes[j].box(ringBox))
                continue;
            ring.size = sizeFromWidth(ringBox[2], kRingWidth);
            option.rings.push_back(ring);
        }
        q.options.push_back(option);
    }
    // y grows upwards, so ascending order is bottom to top; bars at equal height keep their dump
    // order.
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.y < b.y; });
    for (const Bar& b : bars) q.stack.push_back(b.disk);
    return q;
}

std::vector<SeenDisk> topViewOf(const std::vector<SeenDisk>& stack) {
    std::vector<SeenDisk> view;
    for (size_t i = 0; i < stack.size(); ++i) {
        SeenDisk d = stack[i];
        // The view is made of plain rings only, so an option with a style 2 ring can never equal
        // it.
        d.style = 1;
        int w = -1;
        for (size_t k = 0; k < view.size() && w < 0; ++k)
            if (view[k].colour == d.colour) w = static_cast<int>(k);
        // `w` is a place in the view, `i` one in the stack. Red 8 under red 5 leaves one ring, red
        // 8; red 5 under red 8 is replaced by red 8. Red 8, blue 6, red 4 gives three rings, as
        // the reds are two places apart.
        if (w < 0 || std::abs(w - static_cast<int>(i)) != 1) {
            view.push_back(d);
        } else if (view[static_cast<size_t>(w)].size < d.size) {
            view[static_cast<size_t>(w)] = d;
        }
    }
    return view;
}

int answerOf(const SeenQuestion& question) {
    const std::vector<SeenDisk> view = topViewOf(question.stack);
    for (size_t i = 0; i < question.options.size(); ++i)
        if (question.options[i].rings == view) return static_cast<int>(i);
    return -1;
}

LevelRun playLevel(const mgtest::BotDriver& driver, const std::vector<int>& wrongAt, float timeout) {
    LevelRun run;
    int waited = 0;
    const int limit = static_cast<int>(timeout * 60.f);
    bool started = false;
    while (waited < limit) {
        const SeenQuestion q = readQuestion(driver.dump());
        if (q.resultShown) {
            run.resultShown = true;
            break;
        }
        // Two options are needed so that a wrong pick exists for every question.
        const bool ready = !q.markShown && !q.stack.empty() && q.options.size() >= 2;
        if (!ready) {
            driver.frames(2);
            waited += 2;
            if (started) run.seconds += 2.f / 60.f;
            continue;
        }
        started = true;
        int pick = answerOf(q);
        if (pick < 0) ++run.unanswerable;
        const bool wrong = std::find(wrongAt.begin(), wrongAt.end(), run.answered) != wrongAt.end();
        // Any option but the right one will do: right 0 becomes 1, right 3 becomes 0. With no
        // match, option 0 is tapped so that the level goes on.
        if (wrong || pick < 0) pick = pick == 0 ? 1 : 0;
        driver.tap(q.options[static_cast<size_t>(pick)].x, q.options[static_cast<size_t>(pick)].y);
        ++run.answered;
        // The mark shows at once; wait it out before reading the next question.
        driver.frames(2);
        waited += 2;
        run.seconds += 2.f / 60.f;
        // Gives up after 90 frames; the outer loop then still refuses to answer while the mark
        // shows.
        for (int f = 0; f < 90 && readQuestion(driver.dump()).markShown; f += 3) {
            driver.frames(3);
            waited += 3;
            run.seconds += 3.f / 60.f;
        }
    }
    return run;
}

}  // namespace g4bot
