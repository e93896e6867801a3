// The GLES2 renderer on its own, in an offscreen EGL context on Mesa: draw lists in, pixels out,
// exact fit, batching by texture, texture copies kept in step with their pixels, dropped once
// nobody shows them, and all made again after the context is lost.

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OffscreenTarget.h"
#include "demo/DemoApp.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/Images.h"

namespace {

engine::Texture2D* solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    return engine::Texture2D::createFromImage(mgtest::solidImage(w, h, {r, g, b, 255}));
}

// A quad covering x0..x1, y0..y1 in design points.
void quad(engine::DrawList& list, engine::Texture2D* tex, float x0, float y0, float x1, float y1, uint8_t r = 255,
          uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    const float corners[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    list.addQuad(tex, corners, 0, 0, 1, 1, r, g, b, a);
}

std::unique_ptr<player::OffscreenTarget> target(int w, int h) {
    std::string reason;
    std::unique_ptr<player::OffscreenTarget> t = player::OffscreenTarget::create(w, h, reason);
    EXPECT_TRUE(t) << "no offscreen EGL context: " << reason;
    return t;
}

mgtest::Frame read(player::OffscreenTarget& t) {
    engine::Image image;
    EXPECT_TRUE(t.readPixels(image));
    return mgtest::Frame(std::move(image));
}

TEST(GLES2Renderer, StretchesTheDesignAreaOverTheOutputWithYUp) {
    auto t = target(50, 200);
    ASSERT_TRUE(t);
    engine::DrawList list;
    quad(list, nullptr, 0, 0, 50, 50, 255, 0, 0);      // bottom-left quarter of a 100 x 100 design
    quad(list, nullptr, 50, 50, 100, 100, 0, 0, 255);  // top-right quarter
    t->render(list, 100, 100);
    mgtest::Frame f = read(*t);
    EXPECT_TRUE(mgtest::colourNear(f.at(5, 190), {255, 0, 0}));  // bottom-left pixel area
    EXPECT_TRUE(mgtest::colourNear(f.at(45, 10), {0, 0, 255}));  // top-right
    EXPECT_TRUE(mgtest::colourNear(f.at(45, 190), {0, 0, 0}));
    EXPECT_TRUE(mgtest::colourNear(f.at(5, 10), {0, 0, 0}));
    // Exact fit to the pixel: the red quarter ends at x = 25 and starts at y = 100.
    EXPECT_TRUE(mgtest::colourNear(f.at(24, 100), {255, 0, 0}));
    EXPECT_TRUE(mgtest::colourNear(f.at(25, 100), {0, 0, 0}));
    EXPECT_TRUE(mgtest::colourNear(f.at(24, 99), {0, 0, 0}));
}

TEST(GLES2Renderer, TintsTexturesBlendsByAlphaAndSamplesTheImageTheRightWayUp) {
    auto t = target(100, 100);
    ASSERT_TRUE(t);
    engine::Texture2D* white = solid(4, 4, 255, 255, 255);
    // Red top half, blue bottom half: v = 0 is the image's top row.
    engine::Image halves = mgtest::solidImage(2, 2, {0, 0, 255, 255});
    halves.at(0, 0)[0] = halves.at(1, 0)[0] = 255;
    halves.at(0, 0)[2] = halves.at(1, 0)[2] = 0;
    engine::Texture2D* split = engine::Texture2D::createFromImage(halves);
    ASSERT_TRUE(white && split);
    engine::DrawList list;
    quad(list, white, 0, 0, 50, 100, 255, 128, 0);            // white image tinted orange
    quad(list, nullptr, 50, 0, 100, 50, 255, 255, 255, 128);  // half-transparent white on black
    quad(list, split, 50, 50, 100, 100);                      // the top-right quarter
    t->render(list, 100, 100);
    mgtest::Frame f = read(*t);
    EXPECT_TRUE(mgtest::colourNear(f.at(25, 50), {255, 128, 0}, 3));
    EXPECT_TRUE(mgtest::colourNear(f.at(75, 75), {128, 128, 128}, 3));
    EXPECT_TRUE(mgtest::colourNear(f.at(75, 5), {255, 0, 0}, 3)) << "the image's top row is at the top";
    EXPECT_TRUE(mgtest::colourNear(f.at(75, 45), {0, 0, 255}, 3));
    white->release();
    split->release();
}

// Quads of the listed textures, in order ('.' untextured, a letter one image per letter).
struct BatchCase {
    const char* name;
    std::string textures;
    int drawCalls;
};

TEST(GLES2Renderer, FlushesOnlyWhenTheTextureChanges) {
    const std::vector<BatchCase> cases = {
        {"one image", "AAAA", 1},
        {"untextured only", "....", 1},
        {"two images alternating", "ABAB", 4},
        {"runs of two images", "AABBB", 2},
        {"untextured between images", "A.A", 3},
        {"empty frame", "", 0},
    };
    auto t = target(20, 20);
    ASSERT_TRUE(t);
    engine::Texture2D* a = solid(2, 2, 255, 0, 0);
    engine::Texture2D* b = solid(2, 2, 0, 255, 0);
    for (const BatchCase& c : cases) {
        engine::DrawList list;
        float x = 0;
        for (char which : c.textures) {
            quad(list, which == 'A' ? a : which == 'B' ? b : nullptr, x, 0, x + 1, 1);
            x += 1;
        }
        t->render(list, 20, 20);
        EXPECT_EQ(t->gles().drawCallsLastFrame(), c.drawCalls) << c.name;
    }
    // More quads than 16-bit indices reach: a second batch, every quad still drawn.
    engine::DrawList big;
    for (int i = 0; i < 20000; ++i) quad(big, a, 0, 0, 20, 20);
    quad(big, nullptr, 10, 10, 20, 20, 0, 0, 255);
    t->render(big, 20, 20);
    EXPECT_EQ(t->gles().drawCallsLastFrame(), 3) << "80000 vertices: two batches of the image, one untextured";
    mgtest::Frame f = read(*t);
    EXPECT_TRUE(mgtest::colourNear(f.at(2, 2), {255, 0, 0}));
    EXPECT_TRUE(mgtest::colourNear(f.at(15, 5), {0, 0, 255}));
    a->release();
    b->release();
}

TEST(GLES2Renderer, UploadsOncePerGenerationAndAgainWhenThePixelsChange) {
    auto t = target(10, 10);
    ASSERT_TRUE(t);
    engine::Texture2D* tex = solid(2, 2, 255, 0, 0);
    engine::DrawList list;
    quad(list, tex, 0, 0, 10, 10);
    t->render(list, 10, 10);
    t->render(list, 10, 10);
    EXPECT_TRUE(mgtest::colourNear(read(*t).at(5, 5), {255, 0, 0}));
    EXPECT_EQ(t->gles().uploadCount(), 1u) << "two frames, one upload";
    EXPECT_EQ(t->gles().cachedTextureCount(), 1u);

    tex->replaceImage(mgtest::solidImage(3, 1, {0, 255, 0, 255}));  // a new size, too
    t->render(list, 10, 10);
    EXPECT_TRUE(mgtest::colourNear(read(*t).at(5, 5), {0, 255, 0}));
    EXPECT_EQ(t->gles().uploadCount(), 2u);
    EXPECT_EQ(t->gles().cachedTextureCount(), 1u);
    tex->release();
}

TEST(GLES2Renderer, LetsGoOfTexturesNobodyShows) {
    auto t = target(10, 10);
    ASSERT_TRUE(t);
    engine::Texture2D* kept = solid(2, 2, 255, 0, 0);
    engine::Texture2D* dropped = solid(2, 2, 0, 0, 255);
    engine::DrawList list;
    quad(list, kept, 0, 0, 5, 10);
    quad(list, dropped, 5, 0, 10, 10);
    t->render(list, 10, 10);
    EXPECT_EQ(t->gles().cachedTextureCount(), 2u);
    EXPECT_EQ(dropped->getReferenceCount(), 2u);  // ours and the renderer's

    dropped->release();  // the last outside holder lets go; the renderer frees its copy this frame
    engine::DrawList next;
    quad(next, kept, 0, 0, 10, 10);
    t->render(next, 10, 10);
    EXPECT_EQ(t->gles().cachedTextureCount(), 1u);
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    t.reset();  // deletes the GL copies and lets go of the last reference
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST(GLES2Renderer, ALostContextIsForgottenAndTheNextFrameUploadsEverythingAgain) {
    auto t = target(40, 40);
    ASSERT_TRUE(t);
    engine::Texture2D* tex = solid(2, 2, 255, 0, 0);
    engine::DrawList list;
    quad(list, tex, 0, 0, 20, 40);
    quad(list, nullptr, 20, 0, 40, 40, 0, 255, 0);
    t->render(list, 40, 40);
    mgtest::Frame before = read(*t);
    ASSERT_TRUE(t->loseContext());
    EXPECT_EQ(t->gles().cachedTextureCount(), 0u) << "a lost context keeps no texture";
    EXPECT_EQ(tex->getReferenceCount(), 1u);
    t->render(list, 40, 40);
    mgtest::Frame after = read(*t);
    EXPECT_TRUE(mgtest::samePixels(before, after)) << "the same picture in the new context";
    EXPECT_EQ(t->gles().uploadCount(), 2u);
    tex->release();
}

TEST(GLES2Renderer, LeavesNoBindingBehindAndIgnoresTheHostsScissorAndDepth) {
    auto t = target(10, 10);
    ASSERT_TRUE(t);
    glEnable(GL_SCISSOR_TEST);  // a host's own drawing left these on
    glScissor(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    engine::DrawList list;
    quad(list, nullptr, 0, 0, 10, 10, 0, 0, 255);
    t->render(list, 10, 10);
    EXPECT_TRUE(mgtest::colourNear(read(*t).at(8, 1), {0, 0, 255}));
    GLint buffer = -1, elements = -1, program = -1, enabled = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    EXPECT_EQ(buffer, 0);
    EXPECT_EQ(elements, 0);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE) << "a host's opaque drawing stays opaque";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GLES2Renderer, BadTrianglesAndEmptyFramesDrawNothingAndDoNotCrash) {
    auto t = target(10, 10);
    ASSERT_TRUE(t);
    engine::DrawList list;
    engine::DrawVertex v[3] = {
        {0, 0, 255, 0, 0, 255, 0, 0}, {10, 0, 255, 0, 0, 255, 1, 0}, {0, 10, 255, 0, 0, 255, 0, 1}};
    int bad[3] = {0, 1, 7};  // 7 is not a vertex
    list.addTriangles(nullptr, v, 3, bad, 3);
    t->render(list, 10, 10);
    EXPECT_EQ(t->gles().drawCallsLastFrame(), 0);
    EXPECT_TRUE(mgtest::colourNear(read(*t).at(1, 8), {0, 0, 0})) << "nothing drawn";
    t->render(engine::DrawList(), 0, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GLES2Renderer, ResizesTheOffscreenTargetAndKeepsTheFit) {
    auto t = target(10, 10);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->resize(30, 20));
    EXPECT_EQ(t->width(), 30);
    EXPECT_EQ(t->height(), 20);
    EXPECT_FALSE(t->resize(0, 20));
    EXPECT_EQ(t->width(), 30);
    engine::DrawList list;
    quad(list, nullptr, 50, 0, 100, 100, 255, 255, 255);  // the right half of the design
    t->render(list, 100, 100);
    mgtest::Frame f = read(*t);
    EXPECT_EQ(f.width(), 30);
    EXPECT_TRUE(mgtest::colourNear(f.at(16, 10), {255, 255, 255}));
    EXPECT_TRUE(mgtest::colourNear(f.at(14, 10), {0, 0, 0}));
    std::string reason;
    EXPECT_FALSE(player::OffscreenTarget::create(-1, 5, reason));
    EXPECT_FALSE(reason.empty());
}

TEST(GLES2Renderer, AWholeSceneLooksTheSameInANewContextAndAfterAResize) {
    mgtest::HeadlessApp app([] { return std::make_unique<demo::DemoApp>(); }, 375, 667, demo::resourceDir());
    app.withRenderer();
    ASSERT_TRUE(app.start());
    app.frames(3);
    const mgtest::Frame before = app.capture();
    ASSERT_TRUE(before.valid());
    const unsigned uploads = app.renderer()->gles().uploadCount();
    // The trip to the background a phone makes: the context goes, a new one comes.
    ASSERT_TRUE(app.renderer()->loseContext());
    const mgtest::Frame after = app.capture();
    EXPECT_TRUE(mgtest::samePixels(before, after)) << "the picture in the new context";
    EXPECT_EQ(app.renderer()->gles().uploadCount(), 2 * uploads) << "every texture uploaded again, once";
    // Twice the size: the same picture scaled, exact fit.
    ASSERT_TRUE(app.renderer()->resize(750, 1334));
    const mgtest::Frame big = app.capture();
    ASSERT_EQ(big.width(), 750);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{60, 230}, {250, 230}, {580, 230}, {375, 1000}}) {
        EXPECT_TRUE(mgtest::colourNear(big.at(x, y), before.at(x / 2, y / 2), 24)) << x << "," << y;
    }
}

}  // namespace
