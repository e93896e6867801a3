/*
 * Builds a multiple-choice question from a shape and a stream of draws: a stack of disks, its view
 * from above, and wrong views with the right one inserted. Class 1 makes its stack itself, classes
 * 2 and 3 share repeatedStack, and each class ends in makeOptions, handing it a function that
 * alters a copy of the right view. Shape limits are checked before the first draw, and a failure
 * comes back as false with its reason in q.stuck. The order of the draws is part of the result:
 * adding, dropping or moving one changes what a seed produces.
 */
#include "core/g4/G4Questions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace g4 {

namespace {

// snprintf cuts a line at 159 bytes instead of overrunning the buffer. The format must take
// exactly one int.
std::string format(const char* fmt, int a) {
    char line[160];
    std::snprintf(line, sizeof line, fmt, a);
    return line;
}

std::string listText(const DiskList& disks) {
    std::string text;
    for (const Disk& d : disks) text += " " + std::to_string(d.size) + "-" + d.color;
    return text;
}

void say(const Trace& trace, const std::string& line) {
    if (trace) trace(line);
}

void sayList(const Trace& trace, const char* label, const DiskList& disks) {
    if (trace) trace(label + listText(disks));
}

// Returns false so that a caller can record the reason and leave in one statement.
bool fail(Question& q, const std::string& why) {
    q.stuck = why;
    return false;
}

// stuck holds a single reason, so only the first limit is kept; G4Problems calls shapeLimits
// itself to list them all.
bool shapeUsable(const QuestionShape& shape, Question& q) {
    const std::vector<std::string> limits = shapeLimits(shape);
    return limits.empty() || fail(q, limits.front());
}

int drawSize(Draws& draws) { return 1 + draws.below(kSizeCount); }

Disk recoloured(const Disk& d, int colour) { return Disk(d.size, colour, kColourNames[colour]); }

// Classes 2 and 3: a stack with repeats, shuffled, the smaller disks below removed; redrawn
// while more than a third of the disks went.
bool repeatedStack(const QuestionShape& shape, Draws& draws, Question& q, std::vector<int>& colours, const Trace& trace,
                   bool classTwoLines) {
    // classTwoLines affects only the trace; sizes, colours and shuffle are drawn alike for both
    // classes.
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        if (classTwoLines) say(trace, format("随机%d个可重复的元件尺寸", shape.units));
        std::vector<int> sizes;
        for (int i = 0; i < shape.units; ++i) {
            sizes.push_back(drawSize(draws));
            if (classTwoLines && trace)
                trace("随机第" + std::to_string(i) + "个尺寸  Value :" + std::to_string(sizes.back()));
        }
        // Colours are drawn anew on each attempt, so on return `colours` belongs to the accepted
        // stack. Class 2 relies on that when it looks for a colour the question does not use.
        if (!drawColours(draws, shape.colors, colours)) return fail(q, "drawing distinct colours");
        DiskList stack = dealDisks(sizes, colours);
        sayList(trace, "随机排序前 : ", stack);
        shuffleDisks(stack, draws);
        sayList(trace, "随机排序后 : ", stack);
        int removals = removeUnderPasses(stack);
        sayList(trace, "删除下面的小的...", stack);
        // Takeovers would be added to removals, but after removeUnderPasses the sizes strictly
        // fall from bottom to top, so no later disk is larger and the count stays as it was.
        DiskList view = topView(stack, &removals);
        q.stackDraws = attempt;
        // Integer division sets the limit: 8 units allow 2 removals, 5 allow 1, and 2 allow none.
        if (removals <= shape.units / 3) {
            q.stack = stack;
            q.topView = view;
            q.removals = removals;
            return true;
        }
    }
    return fail(q, "redrawing a stack with at most a third of its disks removed");
}

// Makes options - 1 wrong views with `modify`, then places the right one.
template <typename Modify>
bool makeOptions(const QuestionShape& shape, Draws& draws, Question& q, bool rejectCorrectByLook, bool rejectCorrect,
                 Modify modify, const Trace& trace) {
    const int wanted = shape.options - 1;
    say(trace, format("创建 %d 个迷惑项 ...", wanted));
    std::vector<DiskList> accepted;
    // The bound covers all tries for the whole set, accepted and rejected alike, not the tries for
    // each view.
    for (int attempt = 0; static_cast<int>(accepted.size()) < wanted; ++attempt) {
        if (attempt >= kMaxAttempts) {
            return fail(q, "making " + std::to_string(wanted) + " distinct wrong views (found " +
                               std::to_string(accepted.size()) + ")");
        }
        DiskList candidate = q.topView;
        // A false from modify means it has already written q.stuck, so the reason is passed on
        // untouched.
        if (!modify(candidate)) return false;
        // Changes can give two disks one colour. Dropping the later one has to precede the
        // comparisons, since two different candidates may become equal by it.
        candidate = keepFirstOfEachColour(candidate);
        if (checkVectorHaveVector(accepted, candidate)) continue;
        // Changes can cancel out or alter nothing, for example 5 resized to 6 and back to 5, which
        // would offer the right view as a wrong one.
        if (rejectCorrect && checkVectorEquals(candidate, q.topView)) continue;
        // Showing the right picture twice would make both options right.
        if (rejectCorrectByLook && sameLook(candidate, q.topView)) continue;
        accepted.push_back(candidate);
    }
    // The right view goes into `accepted` itself, which thereby grows from options - 1 to options
    // entries before it is moved out.
    q.correct = placeCorrect(accepted, q.topView, draws);
    q.options = std::move(accepted);
    say(trace, format("创建迷惑项后 正确答案位置: %d", q.correct));
    return true;
}

}  // namespace

std::vector<std::string> shapeLimits(const QuestionShape& shape) {
    std::vector<std::string> out;
    if (shape.questionClass < 1 || shape.questionClass > 3)
        out.push_back("stage_class " + std::to_string(shape.questionClass) + " has no question generator");
    if (shape.units < 1) out.push_back("units " + std::to_string(shape.units) + " makes no stack");
    if (shape.options < 1) out.push_back("options " + std::to_string(shape.options) + " shows nothing");
    if (shape.questionClass == 1 && shape.units > kSizeCount)
        out.push_back("class 1 needs distinct sizes: units " + std::to_string(shape.units) + " > 10");
    if (shape.colors < 1 || shape.colors > kColourCount)
        out.push_back("stage_color " + std::to_string(shape.colors) + " is outside 1..7");
    // Limits can overlap: class 2 with 8 colours is listed both for the range and for having no
    // spare colour.
    if (shape.questionClass == 2 && shape.colors >= kColourCount)
        out.push_back("class 2 recolours with an unused colour: stage_color must be below 7");
    return out;
}

bool drawColours(Draws& draws, int count, std::vector<int>& colours) {
    colours.clear();
    // Without this check an eighth distinct colour would be sought until the redraws ran out.
    if (count < 1 || count > kColourCount) return false;
    for (int i = 0; i < count; ++i) {
        int c = draws.below(kColourCount);
        // A repeated colour is drawn again rather than replaced by a neighbour, so the free
        // colours stay equally likely. For the seventh colour only about one draw in seven fits,
        // and the redraw count starts afresh for each colour.
        for (int redraws = 0; checkVectorHaveValue(colours, c); ++redraws) {
            if (redraws >= kMaxAttempts) return false;
            c = draws.below(kColourCount);
        }
        colours.push_back(c);
    }
    return true;
}

DiskList dealDisks(const std::vector<int>& sizes, const std::vector<int>& colours) {
    DiskList disks;
    // An empty list would be indexed below and used as a zero divisor. With two colours, five
    // disks get entries 0, 1, 0, 1, 0.
    if (colours.empty()) return disks;
    size_t j = 0;
    for (int s : sizes) {
        disks.emplace_back(s, colours[j], kColourNames[colours[j]]);
        j = (j + 1) % colours.size();
    }
    return disks;
}

// Swapping a disk with itself is allowed, as the index runs over 0..i-1. A list of n disks uses n
// - 1 draws, and an empty or single one uses none.
void shuffleDisks(DiskList& disks, Draws& draws) {
    for (size_t i = disks.size(); i > 1; --i)
        std::swap(disks[i - 1], disks[static_cast<size_t>(draws.next() % static_cast<long>(i))]);
}

// Each pass marks disks against the stack as it stood at the start of the pass. Sizes 5, 3, 4, 6
// from the bottom lose 3 and 4 first, then 5 because it now lies under 6; the result is 3 removed
// and 6 left. The top disk is never marked, so a stack with disks cannot become empty.
int removeUnderPasses(DiskList& stack) {
    int removed = 0;
    for (;;) {
        std::vector<size_t> under;
        for (size_t i = 0; i + 1 < stack.size(); ++i)
            if (stack[i].size <= stack[i + 1].size) under.push_back(i);
        if (under.empty()) return removed;
        // Erasing from the highest index down keeps the remaining marked indexes valid.
        for (auto it = under.rbegin(); it != under.rend(); ++it) stack.erase(stack.begin() + static_cast<long>(*it));
        removed += static_cast<int>(under.size());
    }
}

// For 9-red, 7-red, 5-blue the second red finds w = 0 at i = 1, merges and is not larger, so the
// view is 9-red, 5-blue. For red, blue, red the distance is 2 and the last red is appended. w
// counts places in the view and i places in the stack, so the two drift apart after a merge.
DiskList topView(const DiskList& stack, int* takeovers) {
    DiskList view;
    for (size_t i = 0; i < stack.size(); ++i) {
        const int w = checkVectorHaveColorValue(view, stack[i]);
        if (w == -1 || std::abs(w - static_cast<int>(i)) != 1) {
            view.push_back(stack[i]);
        } else if (view[static_cast<size_t>(w)].size < stack[i].size) {
            view[static_cast<size_t>(w)] = stack[i];
            if (takeovers) ++*takeovers;
        }
    }
    return view;
}

// For sizes 1 to 10 the result differs from the input and stays in 1..10: the extremes of the
// general case are 3 - 2 = 1 and 8 + 2 = 10. Sizes 1, 2, 9 and 10 use one draw, the others two.
int resizedSize(int size, Draws& draws) {
    switch (size) {
    case 1:
        return draws.coin() == 0 ? 2 : 3;
    case 2:
        return draws.coin() == 0 ? 3 : 1;
    case 9:
        return draws.coin() == 0 ? 10 : 8;
    case 10:
        return draws.coin() == 0 ? 9 : 8;
    default:
        break;
    }
    const bool up = draws.coin() == 0;
    const int step = draws.coin() == 0 ? 1 : 2;
    return up ? size + step : size - step;
}

DiskList keepFirstOfEachColour(const DiskList& view) {
    DiskList kept;
    for (const Disk& d : view)
        if (checkVectorHaveColorValue(kept, d) == -1) kept.push_back(d);
    return kept;
}

int placeCorrect(std::vector<DiskList>& options, const DiskList& correct, Draws& draws) {
    // With three wrong views g is 0..3, and 3 appends at the end. With no wrong views below(1)
    // returns 0 without a draw.
    const int g = draws.below(static_cast<int>(options.size()) + 1);
    options.insert(options.begin() + g, correct);
    return g;
}

bool createQuestion(const QuestionShape& shape, Draws& draws, Question& question, const Trace& trace) {
    switch (shape.questionClass) {
    case 1:
        return createQuestion1(shape, draws, question, trace);
    case 2:
        return createQuestion2(shape, draws, question, trace);
    case 3:
        return createQuestion3(shape, draws, question, trace);
    default:
        break;
    }
    // A class outside 1..3 is itself a limit, so this returns false and sets stuck.
    return shapeUsable(shape, question);
}

bool createQuestion1(const QuestionShape& shape, Draws& draws, Question& q, const Trace& trace) {
    // Clears what an earlier question left in q, including an old stuck text.
    q = Question();
    if (!shapeUsable(shape, q)) return false;
    say(trace, format("随机%d个不重复的元件尺寸", shape.units));
    std::vector<int> sizes;
    for (int i = 0; i < shape.units; ++i) {
        int s = drawSize(draws);
        // shapeUsable has capped units at 10, so a free size exists; for the tenth disk about one
        // draw in ten hits it.
        for (int redraws = 0; checkVectorHaveValue(sizes, s); ++redraws) {
            if (redraws >= kMaxAttempts) return fail(q, "drawing distinct sizes");
            s = drawSize(draws);
        }
        sizes.push_back(s);
        if (trace) trace("随机第" + std::to_string(i) + "个尺寸  Value :" + std::to_string(s));
    }
    std::vector<int> colours;
    if (!drawColours(draws, shape.colors, colours)) return fail(q, "drawing distinct colours");
    for (size_t i = 0; trace && i < colours.size(); ++i)
        trace("随机第" + std::to_string(i) + "个颜色  Value :" + kColourNames[colours[i]]);
    DiskList disks = dealDisks(sizes, colours);
    for (const Disk& d : disks)
        if (trace) trace("上色 :  " + std::to_string(d.size) + " - " + d.color);
    sayList(trace, "排序前 : ", disks);
    // Colours were dealt in drawing order, so sorting by size afterwards breaks up their regular
    // turn in the stack.
    std::stable_sort(disks.begin(), disks.end(), compare_values);
    sayList(trace, "排序后 : ", disks);
    q.stack = disks;
    q.topView = topView(q.stack);
    sayList(trace, "最后得出的圆盘结果 : ", q.topView);

    auto modify = [&](DiskList& candidate) {
        // One or two disks get a colour from the question's own set, possibly the one they have.
        // With a single colour every candidate comes out the same, so at most one wrong view is
        // found and three options cannot be filled.
        const int n = 1 + draws.below(2);
        for (int r = 0; r < n; ++r) {
            const size_t k = static_cast<size_t>(draws.below(static_cast<int>(candidate.size())));
            const int m = draws.below(shape.colors);
            candidate[k] = recoloured(candidate[k], colours[static_cast<size_t>(m)]);
        }
        return true;
    };
    return makeOptions(shape, draws, q, false, true, modify, trace);
}

bool createQuestion2(const QuestionShape& shape, Draws& draws, Question& q, const Trace& trace) {
    q = Question();
    if (!shapeUsable(shape, q)) return false;
    std::vector<int> colours;
    if (!repeatedStack(shape, draws, q, colours, trace, true)) return false;
    sayList(trace, "最后得出的正确圆盘结果 : ", q.topView);

    // Both rounds may pick the same disk. The kind is drawn before the disk, and a resize uses
    // different draws from a recolouring, so the number of draws varies per candidate.
    auto modify = [&](DiskList& candidate) {
        for (int r = 0; r < 2; ++r) {
            const int kind = draws.coin();
            Disk& d = candidate[static_cast<size_t>(draws.below(static_cast<int>(candidate.size())))];
            if (kind == 0) {
                d.size = resizedSize(d.size, draws);
                continue;
            }
            // A colour number the question does not use; keys are colour numbers throughout.
            int c = static_cast<int>(draws.next() % kColourCount);
            for (int redraws = 0; checkVectorHaveValue(colours, c); ++redraws) {
                if (redraws >= kMaxAttempts) return fail(q, "finding a colour outside the question's");
                c = static_cast<int>(draws.next() % kColourCount);
            }
            d = recoloured(d, c);
        }
        return true;
    };
    return makeOptions(shape, draws, q, false, true, modify, trace);
}

bool createQuestion3(const QuestionShape& shape, Draws& draws, Question& q, const Trace& trace) {
    q = Question();
    if (!shapeUsable(shape, q)) return false;
    std::vector<int> colours;
    if (!repeatedStack(shape, draws, q, colours, trace, false)) return false;
    sayList(trace, "最后得出的圆盘结果 : ", q.topView);

    // Setting style 2 twice on one disk equals setting it once. No step here can fail, so only the
    // bound in makeOptions ends an unsuccessful search.
    auto modify = [&](DiskList& candidate) {
        for (int r = 0; r < 2; ++r) {
            const int kind = draws.coin();
            Disk& d = candidate[static_cast<size_t>(draws.below(static_cast<int>(candidate.size())))];
            if (kind == 0)
                d.size = resizedSize(d.size, draws);
            else
                d.style = 2;
        }
        return true;
    };
    // The flags are the reverse of classes 1 and 2: candidates are held against the right view
    // with sameLook, not checkVectorEquals.
    return makeOptions(shape, draws, q, true, false, modify, trace);
}

}  // namespace g4
