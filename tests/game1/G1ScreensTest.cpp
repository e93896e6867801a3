// Game 1's screens drawn offscreen: the faces shown, the mission banner, a wrong pick revealed, and
// the result card, with a few pixels checked. (Pictures for people come from mg-screens.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameApplication.h"
#include "OffscreenTarget.h"
#include "PlatformInterface.h"
#include "engine/core/Director.h"
#include "engine/platform/Glue.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/Progress.h"
#include "tests/kit/RecordingHostChannel.h"
#include "tests/kit/bots/G1Bot.h"

using engine::DumpNode;

namespace {

std::string resourceDir() {
    const char* env = std::getenv("MG_RESOURCES");
    return env && *env ? env : "Resources";
}

class G1ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformInterface::setHostChannel(&m_host);
        m_host.replyOnDemand();
        PlatformInterface::setGameId(1);
        PlatformInterface::setGameData(mgtest::allOpen().c_str());
        m_app = std::make_unique<mgtest::HeadlessApp>([] { return std::make_unique<GameApplication>(); }, 375, 667,
                                                      resourceDir());
        // Frames run headless; the renderer draws only the frames we keep (drawing every frame
        // offscreen costs far more than the game).
        std::string reason;
        m_renderer = player::OffscreenTarget::create(375, 667, reason);
        ASSERT_NE(m_renderer, nullptr) << reason;
        ASSERT_TRUE(m_app->start());
        m_app->frames(2);
    }
    void TearDown() override {
        m_app.reset();
        m_renderer.reset();
        PlatformInterface::setDelegate(nullptr);
        PlatformInterface::setHostChannel(nullptr);
    }

    mgtest::BotDriver driver() { return m_app->botDriver(); }

    bool openGate(int gate) {
        for (const DumpNode& n : m_app->nodes()) {
            if (n.has("enabled") && n.tag() == gate && n.visible()) {
                float x = 0.f, y = 0.f;
                n.centre(x, y);
                m_app->tap(x, y);
                m_app->advance(0.5f);
                return m_app->tapLabel("开   始");
            }
        }
        return false;
    }

    // The scene as it stands, drawn offscreen.
    mgtest::Frame capture() {
        engine::Image picture;
        if (!m_renderer->capture(picture)) return mgtest::Frame();
        mgtest::Frame frame(std::move(picture));
        const engine::Size design = engine::Director::getInstance()->getWinSize();
        frame.setDesignSize(design.width, design.height);
        return frame;
    }

    mgtest::Frame shoot(const std::string& name) {
        mgtest::Frame frame = capture();
        EXPECT_TRUE(frame.valid()) << name << ": nothing drawn";
        return frame;
    }

    mgtest::RecordingHostChannel m_host;
    std::unique_ptr<player::OffscreenTarget> m_renderer;
    std::unique_ptr<mgtest::HeadlessApp> m_app;
};

TEST_F(G1ScreensTest, FacesBannerWrongRevealAndResultCard) {
    ASSERT_TRUE(openGate(30));
    const mgtest::BotDriver d = driver();

    // The faces, all up at once.
    std::vector<g1bot::SeenBlock> blocks;
    for (int i = 0; i < 600; ++i) {
        blocks = g1bot::readBlocks(m_app->nodes());
        int faces = 0;
        for (const auto& b : blocks) faces += g1bot::faceOf(b.image) >= 0 && g1bot::faceOf(b.image) < 6 ? 1 : 0;
        if (faces > 0 && !g1bot::boardMoving(blocks)) break;
        m_app->frames(6);
    }
    ASSERT_FALSE(blocks.empty());
    {
        const mgtest::Frame frame = shoot("game1_faces.png");
        for (const auto& b : blocks) {
            if (b.image != "game1/green.png") continue;
            const mgtest::Rgba c = frame.atDesign(b.x, b.y);
            EXPECT_GT(c.g, c.r + 40) << "green face at " << b.x << "," << b.y;
            EXPECT_GT(c.g, c.b + 40) << "green face at " << b.x << "," << b.y;
            break;
        }
    }

    // The banner once it has faded in over the covered board.
    g1bot::Memory memory;
    g1bot::TaskSeen seen;
    int framesRun = 0;
    // Remember what is up now, then let the bot follow the cover.
    ASSERT_TRUE(g1bot::watchTask(d, memory, seen, 900, &framesRun));
    m_app->advance(1.5f);
    int opacity = 0;
    ASSERT_GE(g1bot::bannerKind(m_app->nodes(), &opacity), 0);
    EXPECT_EQ(opacity, 255);
    shoot("game1_banner.png");

    // A wrong pick, then the reveal: the mark stays on it, the asked blocks turn face up.
    std::pair<int, int> wrong{-1, -1};
    for (const auto& b : g1bot::readBlocks(m_app->nodes())) {
        const auto key = g1bot::cellKey(b);
        if (!memory.count(key) || memory[key] != seen.kind) {
            wrong = key;
            break;
        }
    }
    ASSERT_GE(wrong.first, 0);
    ASSERT_TRUE(g1bot::pickBlock(d, wrong, &framesRun));
    m_app->advance(1.5f);
    {
        const mgtest::Frame frame = shoot("game1_wrong_reveal.png");
        // The error mark is red at the wrong block's centre.
        const mgtest::Rgba c = frame.atDesign(static_cast<float>(wrong.first), static_cast<float>(wrong.second));
        EXPECT_GT(c.r, c.g + 40);
    }
    ASSERT_TRUE(g1bot::waitBoardGone(d, 600, &framesRun));

    // The rest of the level, then the host's reply and the card.
    const g1bot::LevelPlay play = g1bot::playLevel(d, {}, 300.f, 1);
    ASSERT_TRUE(play.ok) << play.error;
    m_app->advance(0.5f);
    ASSERT_EQ(m_host.requests().size(), 1u);
    EXPECT_EQ(m_host.requests()[0].stars, 1);
    m_host.reply("ok");
    m_app->advance(3.f);
    EXPECT_TRUE(m_app->hasLabel("已过关"));
    EXPECT_TRUE(m_app->hasLabel("6/7题正确"));
    shoot("game1_result.png");
}

}  // namespace
