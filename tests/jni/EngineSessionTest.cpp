// The session the natives of EngineView and HostActivity drive: a game started on the host's GL
// surface, drawn again in a new context, ended and followed by the next game in the same process,
// and the calls it refuses.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "ContentFolder.h"
#include "EngineSession.h"
#include "OffscreenGL.h"
#include "PlatformInterface.h"
#include "engine/base/Image.h"
#include "engine/platform/Glue.h"
#include "engine/render/GLES2Renderer.h"
#include "tests/kit/Progress.h"
#include "tests/kit/TempDir.h"

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 667;
constexpr float kFrame = 1.f / 60.f;

// The banner's title of each game's map.
const char* const kTitles[] = {"",           "强力记忆", "滚球",       "颜色混淆", "堆叠圆盘",  "管道工",
                               "连线避炸弹", "符号识别", "数字与字母", "消除方块", "数字排排坐"};

bool showsTitle(int game) {
    return engine::glue::dump().find(std::string("text=\"") + kTitles[game] + "\"") != std::string::npos;
}

class EngineSessionTest : public ::testing::Test {
protected:
    void TearDown() override { session.stop(); }

    bool start(int game) {
        PlatformInterface::setGameId(game);
        PlatformInterface::setGameData(mgtest::progressText({2, 4, 3}).c_str());
        return session.start(kWidth, kHeight, player::builtinResourceDir(), data.path());
    }

    int frames(int n) {
        int changed = 0;
        for (int i = 0; i < n; ++i) changed += session.frame(kFrame) ? 1 : 0;
        return changed;
    }

    mgtest::TempDir data;
    mgjni::EngineSession session;
};

engine::Image readBack() {
    engine::Image image;
    EXPECT_TRUE(engine::readPixelsRGBA(kWidth, kHeight, image));
    return image;
}

// Pixels whose channels differ by more than 8 somewhere.
int differingPixels(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(p[c] - q[c]) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

TEST_F(EngineSessionTest, DrawsIntoTheHostsContextAndTheSamePictureInANewOne) {
    std::string why;
    std::unique_ptr<player::OffscreenGL> gl = player::OffscreenGL::create(kWidth, kHeight, why);
    ASSERT_TRUE(gl) << why;
    session.surfaceCreated();
    session.surfaceChanged(kWidth, kHeight);
    ASSERT_TRUE(start(3));
    EXPECT_GT(frames(40), 0);
    while (session.frame(kFrame)) {
    }
    // A frame that changes nothing still draws the whole picture: the host presents every frame.
    const engine::Image first = readBack();
    glClearColor(1.f, 0.f, 1.f, 1.f);  // what a presented back buffer may hold
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_FALSE(session.frame(kFrame));
    const engine::Image standing = readBack();
    EXPECT_EQ(differingPixels(first, standing), 0);

    // The context goes (a trip to the background) and a new one comes: every object is made
    // and uploaded again, and the picture is the same.
    ASSERT_TRUE(gl->recreateContext());
    session.surfaceCreated();
    session.surfaceChanged(kWidth, kHeight);
    EXPECT_TRUE(session.frame(kFrame));
    EXPECT_EQ(differingPixels(first, readBack()), 0);
}

struct Relaunch {
    int first;
    int next;
    bool withSurface;
};

void PrintTo(const Relaunch& r, std::ostream* out) {
    *out << "game " << r.first << " then game " << r.next << (r.withSurface ? " on a surface" : " headless");
}

class EngineSessionRelaunch : public EngineSessionTest, public ::testing::WithParamInterface<Relaunch> {};

TEST_P(EngineSessionRelaunch, TheNextGameStartsOnceTheLastHasEnded) {
    const Relaunch r = GetParam();
    std::string why;
    std::unique_ptr<player::OffscreenGL> gl;
    if (r.withSurface) {
        gl = player::OffscreenGL::create(kWidth, kHeight, why);
        ASSERT_TRUE(gl) << why;
        session.surfaceCreated();
        session.surfaceChanged(kWidth, kHeight);
    }
    ASSERT_TRUE(start(r.first));
    frames(30);
    ASSERT_TRUE(showsTitle(r.first));

    // While it runs, another start is refused and the game goes on.
    EXPECT_FALSE(start(r.next));
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(showsTitle(r.first));

    session.end();
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.frame(kFrame));

    ASSERT_TRUE(start(r.next));
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(session.frame(kFrame));
    frames(30);
    EXPECT_TRUE(showsTitle(r.next));
    if (r.next != r.first) {
        EXPECT_FALSE(showsTitle(r.first));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, EngineSessionRelaunch,
                         ::testing::Values(Relaunch{3, 5, true}, Relaunch{5, 3, false}, Relaunch{10, 1, true},
                                           Relaunch{2, 2, false}),
                         [](const ::testing::TestParamInfo<Relaunch>& info) {
                             return "game" + std::to_string(info.param.first) + "_then_game" +
                                    std::to_string(info.param.next) + (info.param.withSurface ? "_drawn" : "_headless");
                         });

TEST_F(EngineSessionTest, RefusedCallsLeaveTheNextStartWhole) {
    // An end before any game: nothing to end, and the first game must not start ended.
    session.end();
    EXPECT_FALSE(session.ended());
    ASSERT_TRUE(start(3));
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(session.frame(kFrame));
    session.stop();

    // A launch that fails leaves nothing half started: the next one starts.
    EXPECT_FALSE(session.start(0, kHeight, player::builtinResourceDir(), data.path()));
    EXPECT_FALSE(engine::glue::isStarted());
    ASSERT_TRUE(start(3));
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(showsTitle(3));

    // A surface size that is not positive is ignored.
    session.surfaceChanged(0, -3);
    EXPECT_TRUE(session.running());
    EXPECT_TRUE(session.frame(kFrame));
}

}  // namespace
