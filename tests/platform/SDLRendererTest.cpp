// The SDL backend on its own: draw lists in, pixels out, texture copies kept in step with
// their pixels and dropped once nobody shows them.

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/kit/HeadlessApp.h"
#include "tests/kit/Images.h"

namespace {

SDL_Surface* solidSurface(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    return mgtest::solidSurface(w, h, {r, g, b, 255});
}

// A quad covering x0..x1, y0..y1 in design points.
void quad(engine::DrawList& list, engine::Texture2D* tex, float x0, float y0, float x1, float y1, uint8_t r = 255,
          uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    const float corners[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    list.addQuad(tex, corners, 0, 0, 1, 1, r, g, b, a);
}

mgtest::Frame read(engine::SDLRenderer& r, float designW, float designH) {
    mgtest::Frame f(r.readPixels());
    f.setDesignSize(designW, designH);
    return f;
}

TEST(SDLRenderer, StretchesTheDesignAreaOverTheOutputWithYUp) {
    auto r = engine::SDLRenderer::createOffscreen(50, 200);
    ASSERT_TRUE(r);
    r->setClearColor(0, 0, 0);
    engine::DrawList list;
    quad(list, nullptr, 0, 0, 50, 50, 255, 0, 0);      // bottom-left quarter of a 100 x 100 design
    quad(list, nullptr, 50, 50, 100, 100, 0, 0, 255);  // top-right quarter
    r->render(list, 100, 100);
    mgtest::Frame f = read(*r, 100, 100);
    EXPECT_TRUE(mgtest::colourNear(f.at(5, 190), {255, 0, 0}));  // bottom-left pixel area
    EXPECT_TRUE(mgtest::colourNear(f.at(45, 10), {0, 0, 255}));  // top-right
    EXPECT_TRUE(mgtest::colourNear(f.at(45, 190), {0, 0, 0}));
    EXPECT_TRUE(mgtest::colourNear(f.at(5, 10), {0, 0, 0}));
}

TEST(SDLRenderer, TintsTexturesAndBlendsByAlpha) {
    auto r = engine::SDLRenderer::createOffscreen(100, 100);
    ASSERT_TRUE(r);
    engine::Texture2D* tex = engine::Texture2D::createFromSurface(solidSurface(4, 4, 255, 255, 255));
    ASSERT_NE(tex, nullptr);
    engine::DrawList list;
    quad(list, tex, 0, 0, 50, 100, 255, 128, 0);               // white image tinted orange
    quad(list, nullptr, 50, 0, 100, 100, 255, 255, 255, 128);  // half-transparent white on black
    r->render(list, 100, 100);
    mgtest::Frame f = read(*r, 100, 100);
    EXPECT_TRUE(mgtest::colourNear(f.at(25, 50), {255, 128, 0}, 3));
    EXPECT_TRUE(mgtest::colourNear(f.at(75, 50), {128, 128, 128}, 3));
    tex->release();
}

TEST(SDLRenderer, UploadsAgainWhenThePixelsChange) {
    auto r = engine::SDLRenderer::createOffscreen(10, 10);
    ASSERT_TRUE(r);
    engine::Texture2D* tex = engine::Texture2D::createFromSurface(solidSurface(2, 2, 255, 0, 0));
    engine::DrawList list;
    quad(list, tex, 0, 0, 10, 10);
    r->render(list, 10, 10);
    EXPECT_TRUE(mgtest::colourNear(read(*r, 10, 10).at(5, 5), {255, 0, 0}));
    EXPECT_EQ(r->cachedTextureCount(), 1u);

    tex->replaceSurface(solidSurface(3, 1, 0, 255, 0));  // a new size, too
    r->render(list, 10, 10);
    EXPECT_TRUE(mgtest::colourNear(read(*r, 10, 10).at(5, 5), {0, 255, 0}));
    EXPECT_EQ(r->cachedTextureCount(), 1u);
    tex->release();
}

TEST(SDLRenderer, LetsGoOfTexturesNobodyShows) {
    auto r = engine::SDLRenderer::createOffscreen(10, 10);
    ASSERT_TRUE(r);
    engine::Texture2D* kept = engine::Texture2D::createFromSurface(solidSurface(2, 2, 255, 0, 0));
    engine::Texture2D* dropped = engine::Texture2D::createFromSurface(solidSurface(2, 2, 0, 0, 255));
    engine::DrawList list;
    quad(list, kept, 0, 0, 5, 10);
    quad(list, dropped, 5, 0, 10, 10);
    r->render(list, 10, 10);
    EXPECT_EQ(r->cachedTextureCount(), 2u);
    EXPECT_EQ(dropped->getReferenceCount(), 2u);  // ours and the renderer's

    dropped->release();  // the last outside holder lets go; the renderer frees its copy next frame
    engine::DrawList next;
    quad(next, kept, 0, 0, 10, 10);
    r->render(next, 10, 10);
    EXPECT_EQ(r->cachedTextureCount(), 1u);
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    kept->release();
    r.reset();  // frees the last copy and reference; ASan reports anything left behind
}

TEST(SDLRenderer, BadTrianglesAndEmptyFramesDrawNothingAndDoNotCrash) {
    auto r = engine::SDLRenderer::createOffscreen(10, 10);
    ASSERT_TRUE(r);
    engine::DrawList list;
    engine::DrawVertex v[3] = {
        {0, 0, 255, 0, 0, 255, 0, 0}, {10, 0, 255, 0, 0, 255, 1, 0}, {0, 10, 255, 0, 0, 255, 0, 1}};
    int bad[3] = {0, 1, 7};  // 7 is not a vertex
    list.addTriangles(nullptr, v, 3, bad, 3);
    r->render(list, 10, 10);  // refused by SDL or skipped, never drawn out of bounds
    r->render(engine::DrawList(), 0, 0);
    SUCCEED();
}

TEST(SDLRenderer, ResizesTheOffscreenTarget) {
    auto r = engine::SDLRenderer::createOffscreen(10, 10);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->resizeOffscreen(30, 20));
    EXPECT_EQ(r->outputWidth(), 30);
    EXPECT_EQ(r->outputHeight(), 20);
    EXPECT_FALSE(r->resizeOffscreen(0, 20));
    EXPECT_EQ(r->outputWidth(), 30);
    EXPECT_FALSE(engine::SDLRenderer::createOffscreen(-1, 5));
}

}  // namespace
