// What a frame hands to the renderer: drawing order, tints, and when text is rasterised.
#include "tests/kit/EngineTest.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "tests/kit/Images.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// Checks the draw lists that the director hands to its renderer, without showing anything on a
// screen. RecordingRenderer takes the renderer's place: it counts the calls and keeps the last
// list and size, so a test installs it, runs some frames and then reads what was recorded. Each
// quad takes four vertices in a row, and both widths and the direct vertex checks rely on that.
// One test installs no renderer and expects the director's own list to stay empty.
class RecordingRenderer : public Renderer {
public:
    void render(const DrawList& list, float w, float h) override {
        ++frames;
        width = w;
        height = h;
        // The list is copied, so a test can read it after the call that lent the reference has
        // returned.
        last = list;
    }
    int frames = 0;
    float width = 0, height = 0;
    DrawList last;
};

// Width of each quad in the order drawn.
std::vector<float> widths(const DrawList& list) {
    std::vector<float> out;
    // Vertex v + 2 is the corner opposite v, so the difference in x is the width of an unrotated
    // quad: 150 - 100 = 50. The bound on v + 3 skips an incomplete last group.
    for (size_t v = 0; v + 3 < list.vertices().size(); v += 4)
        out.push_back(list.vertices()[v + 2].x - list.vertices()[v].x);
    return out;
}
}  // namespace

TEST_F(EngineTest, FramesDrawChildrenBelowZeroThenTheNodeThenTheRest) {
    RecordingRenderer renderer;
    director->setRenderer(&renderer);
    LayerColor* parent = LayerColor::create(Color4B::WHITE, 100, 100);
    parent->addChild(LayerColor::create(Color4B::RED, 30, 10), 1);
    parent->addChild(LayerColor::create(Color4B::GREEN, 20, 10), -1);
    LayerColor* hidden = LayerColor::create(Color4B::BLUE, 40, 10);
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    scene->addChild(parent);
    frames(1);
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_FLOAT_EQ(renderer.width, 750);
    EXPECT_FLOAT_EQ(renderer.height, 1334);
    // Every layer has its own width, so widths alone identify them: 20 at z -1, then the parent's
    // 100, then 30 at z 1. The hidden 40 is absent although its z is highest.
    EXPECT_EQ(widths(renderer.last), (std::vector<float>{20, 100, 30}));
}

TEST_F(EngineTest, DrawnQuadsCarryPositionAndCascadedOpacity) {
    RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Node* holder = Node::create();
    holder->setOpacity(128);
    holder->setPosition(100, 200);
    scene->addChild(holder);
    LayerColor* box = LayerColor::create(Color4B(255, 255, 255, 255), 50, 40);
    holder->addChild(box);
    frames(1);
    const auto& v = renderer.last.vertices();
    // The size is asserted first because the lines below index the vertices directly.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 100);
    EXPECT_FLOAT_EQ(v[0].y, 200);
    EXPECT_FLOAT_EQ(v[2].x, 150);
    EXPECT_FLOAT_EQ(v[2].y, 240);
    // The box is fully opaque itself, so the 128 can only come from its holder: 255 * 128 / 255.
    EXPECT_EQ(v[0].a, 128);
}

TEST_F(EngineTest, HeadlessFramesDrawNothing) {
    Label* label = Label::createWithSystemFont("文字", "Thonburi", 30);
    scene->addChild(label);
    frames(3);
    // With no renderer set, even a visible label in the running scene must leave the list empty.
    EXPECT_TRUE(director->getDrawList().empty());
}

TEST_F(EngineTest, LabelsRasteriseOnlyWhenTheirTextChanges) {
    RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Label* label = Label::createWithSystemFont("三", "Thonburi", 40);
    label->setPosition(375, 667);
    scene->addChild(label);
    frames(1);
    ASSERT_EQ(renderer.last.commands().size(), 1u);
    Texture2D* text = renderer.last.commands()[0].texture;
    ASSERT_NE(text, nullptr);
    // The generation goes up when the texture gets new pixels, so comparing it tells a fresh
    // rasterisation from a mere move or tint.
    uint32_t generation = text->generation();
    label->setTextColor(Color3B(0, 0, 0));  // a tint, no new pixels
    label->setPosition(10, 10);
    frames(10);
    EXPECT_EQ(text->generation(), generation);
    // The black text colour travels in the vertices, which is why the white glyph pixels can stay
    // as they are.
    EXPECT_EQ(renderer.last.vertices()[0].r, 0);
    label->setString("二");
    frames(1);
    // The label refills the same texture object, so the pointer taken earlier sees the new
    // generation. Exactly one step up means one rasterisation for one change.
    EXPECT_EQ(text->generation(), generation + 1);
    label->setString("二");  // same text: nothing to do
    frames(1);
    EXPECT_EQ(text->generation(), generation + 1);
    // The glyphs are white coverage: some pixels are opaque, some are clear.
    const mgtest::Frame glyphs(text->image());
    ASSERT_TRUE(glyphs.valid());
    int opaque = 0, clear = 0;
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            const int a = glyphs.at(x, y).a;
            // Alpha from 1 to 200 belongs to smoothed edges and counts for neither side.
            if (a > 200) ++opaque;
            if (a == 0) ++clear;
        }
    }
    EXPECT_GT(opaque, 20);
    EXPECT_GT(clear, 20);
}

TEST_F(EngineTest, SpritesDrawTheirTextureRectangle) {
    RecordingRenderer renderer;
    director->setRenderer(&renderer);
    std::string png = writePng("strip.png", 400, 20);
    Texture2D* tex = TextureCache::getInstance()->addImage(png);
    Sprite* cap = Sprite::createWithTexture(tex, Rect(300, 0, 16, 20));
    // With the anchor in the lower left corner the quad starts at x = 0, so its right edge lies at
    // the rectangle's width, 16.
    cap->setAnchorPoint(Vec2(0, 0));
    scene->addChild(cap);
    frames(1);
    const auto& v = renderer.last.vertices();
    ASSERT_EQ(v.size(), 4u);
    // The rectangle spans pixels 300 to 316 of a 400 wide image: 300 / 400 = 0.75 on the left and
    // 316 / 400 = 0.79 on the right.
    EXPECT_FLOAT_EQ(v[0].u, 0.75f);
    EXPECT_FLOAT_EQ(v[1].u, 316.f / 400.f);
    EXPECT_FLOAT_EQ(v[2].x, 16);
    EXPECT_EQ(renderer.last.commands()[0].texture, tex);
}
