// Files, images, fonts and the nodes made from them, including what happens when they are missing.
#include "tests/kit/EngineTest.h"

#include <png.h>

#include <fstream>

#include "engine/io/PngCodec.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using enginetest::EngineTest;

// Follows the way from a file name to something drawable: FileUtils resolves the name, the PNG
// decoder turns bytes into an Image, TextureCache shares the texture, and sprites, nine-slices,
// progress timers and labels are built on top. Missing or damaged input is expected to give null,
// false or empty results, mostly with a log line that the tests look up. FileUtils, TextureCache
// and FontLookup are shared instances, so a test that loads images by relative name sets the
// search paths first.
TEST_F(EngineTest, SearchPathsAreTriedInOrder) {
    std::string root = scratch();
    writePng("first/a.png", 2, 2);
    writePng("second/a.png", 4, 4);
    writePng("second/b.png", 4, 4);
    FileUtils* files = FileUtils::getInstance();
    // Only the second folder ends in a slash, and the results below show that both forms must join
    // to a name with exactly one.
    files->setSearchPaths({root + "/first", root + "/second/"});
    EXPECT_EQ(files->fullPathForFilename("a.png"), root + "/first/a.png");
    EXPECT_EQ(files->fullPathForFilename("b.png"), root + "/second/b.png");
    EXPECT_EQ(files->fullPathForFilename("c.png"), "");
    // An absolute path is returned as it is, without going through the search folders.
    EXPECT_EQ(files->fullPathForFilename(root + "/second/a.png"), root + "/second/a.png");
    // Passing true puts the folder in front of the others, so a.png now resolves to the second
    // copy. An answer remembered from the earlier lookup would fail the next line.
    files->addSearchPath(root + "/second", true);
    EXPECT_EQ(files->fullPathForFilename("a.png"), root + "/second/a.png");
    EXPECT_TRUE(files->isFileExist("b.png"));
    EXPECT_FALSE(files->isFileExist("first"));  // folders are not files
    EXPECT_EQ(files->getStringFromFile("missing.json"), "");
    EXPECT_TRUE(logged("FILE: 'missing.json' not found"));
    EXPECT_TRUE(files->getDataFromFile("missing.json").empty());
}

TEST_F(EngineTest, ImagesAreDecodedOnceAndFailuresAreNamed) {
    FileUtils::getInstance()->setSearchPaths({scratch()});
    writePng("img/ok.png", 8, 4);
    {
        std::ofstream out(scratch() + "/img/bad.png");
        out << "not a png at all";
    }
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* first = cache->addImage("img/ok.png");
    ASSERT_NE(first, nullptr);
    // The same pointer means that the second request was answered from the cache.
    EXPECT_EQ(cache->addImage("img/ok.png"), first);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->height(), 4);

    EXPECT_EQ(Sprite::create("img/missing.png"), nullptr);
    // Exactly one line also proves that the successful loads above logged nothing. The size is
    // asserted because the next line indexes the list.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "IMAGE: cannot load 'img/missing.png': file not found");
    EXPECT_EQ(Sprite::create("img/bad.png"), nullptr);
    ASSERT_EQ(logLines.size(), 2u);
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the wording of the decoder's reason open.
    EXPECT_EQ(logLines[1].rfind("IMAGE: cannot load 'img/bad.png': ", 0), 0u);
    EXPECT_EQ(Scale9Sprite::create("img/missing.png"), nullptr);
    // Factories given no texture or no sprite return null too, so failed loads can be passed on
    // and checked once at the end.
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(EngineTest, SpritesKeepTheirImageNameAndRectangle) {
    FileUtils::getInstance()->setSearchPaths({scratch()});
    writePng("main/progress.png", 400, 20);
    Sprite* whole = Sprite::create("main/progress.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getImagePath(), "main/progress.png");
    EXPECT_FALSE(whole->hasCustomTextureRect());
    EXPECT_EQ(whole->getContentSize(), Size(400, 20));
    Texture2D* tex = TextureCache::getInstance()->addImage("main/progress.png");
    Sprite* cap = Sprite::createWithTexture(tex, Rect(300, 0, 16, 20));
    EXPECT_TRUE(cap->hasCustomTextureRect());
    EXPECT_EQ(cap->getContentSize(), Size(16, 20));
    // This sprite was given only a texture, so the image name has to come from the texture itself.
    EXPECT_EQ(cap->getImagePath(), "main/progress.png");
    // A failed swap keeps the old image.
    EXPECT_FALSE(whole->setTexture("main/nothing.png"));
    EXPECT_EQ(whole->getImagePath(), "main/progress.png");
    // The cache's reference goes, the sprite's stays.
    whole->retain();
    TextureCache::getInstance()->removeAllTextures();
    // The texture must outlive its place in the cache, which holds only if the sprite keeps a
    // reference of its own.
    EXPECT_EQ(whole->getTexture()->width(), 400);
    whole->release();
}

TEST_F(EngineTest, FontsAlwaysHaveChineseGlyphsAndObliqueFamiliesSlant) {
    FontFace plain, oblique, unknown;
    ASSERT_TRUE(FontLookup::getInstance()->find("Helvetica", plain));
    ASSERT_TRUE(FontLookup::getInstance()->find("Helvetica-Oblique", oblique));
    ASSERT_TRUE(FontLookup::getInstance()->find("Thonburi", unknown));
    EXPECT_FALSE(plain.italic);
    EXPECT_TRUE(oblique.italic);
    // Both names lead to the same font file; the slant is carried by the italic flag of the face
    // and not by a separate font.
    EXPECT_EQ(plain.path, oblique.path);
    EXPECT_FALSE(unknown.path.empty());
}

TEST_F(EngineTest, LabelsMeasureChineseTextAndBreakLines) {
    Label* one = Label::createWithSystemFont("开   始", "Thonburi", 40);
    ASSERT_NE(one, nullptr);
    // The sizes are loose lower bounds instead of exact figures, so small differences in glyph
    // metrics do not matter.
    EXPECT_GT(one->getContentSize().width, 60);
    EXPECT_GT(one->getContentSize().height, 30);
    Label* two = Label::createWithSystemFont("第 一 关\n游戏暂停", "Arial", 40);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getLines().size(), 2u);
    // Two lines at the same font size should be about twice as high as one; the factor 1.5 leaves
    // room for line spacing.
    EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.5f);
    float before = one->getContentSize().width;
    // Eight characters replace two characters and three spaces, so the label must measure itself
    // again to grow wider.
    one->setString("开始游戏开始游戏");
    EXPECT_GT(one->getContentSize().width, before);
    EXPECT_EQ(one->getString(), "开始游戏开始游戏");
    EXPECT_EQ(one->getSystemFontName(), "Thonburi");
    EXPECT_FLOAT_EQ(one->getSystemFontSize(), 40);
    one->setTextColor(Color3B::BLACK);
    EXPECT_EQ(one->getEffectiveColor(), Color3B::BLACK);
    // Fixed dimensions: the text wraps to the width.
    Label* boxed = Label::createWithSystemFont("本关目标超过题目数量，无法开始", "Thonburi", 30, Size(200, 0),
                                               TextHAlignment::CENTER);
    ASSERT_NE(boxed, nullptr);
    EXPECT_GT(boxed->getLines().size(), 1u);
    // The label reports the width of its box and not that of its longest line. The height was
    // given as 0 and is left to the text.
    EXPECT_FLOAT_EQ(boxed->getContentSize().width, 200);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(EngineTest, EveryFamilyIsTheShippedFontAndACharacterItLacksIsNamedOnce) {
    FontFace thonburi, arial;
    ASSERT_TRUE(FontLookup::getInstance()->find("Thonburi", thonburi));
    ASSERT_TRUE(FontLookup::getInstance()->find("Arial", arial));
    // Whichever family is asked for, the lookup ends at the same bundled file, so text looks alike
    // on every machine.
    EXPECT_EQ(thonburi.path, arial.path);
    EXPECT_NE(thonburi.path.find(FontLookup::kBundledFont), std::string::npos) << thonburi.path;
    // U+0416 is no character the game shows, so the subset has no glyph for it.
    Label* label = Label::createWithSystemFont("Ж开Ж", "Thonburi", 24);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    // The character stands twice in the text and two frames are run, which gives several chances
    // to log it more than once.
    frames(2);
    int named = 0;
    // Each comparison adds 1 for a matching line and 0 for the others, so unrelated log lines do
    // not disturb the count.
    for (const std::string& line : logLines) named += line.find("FONT: no glyph for U+0416") != std::string::npos;
    EXPECT_EQ(named, 1) << "one line for the missing character, however often it is drawn";
}

TEST_F(EngineTest, AMissingFontGivesNoLabelAndALogLine) {
    // The lookup itself succeeds, since the override names a file; the failure comes only when
    // that file is opened.
    FontLookup::getInstance()->setOverride("Broken", FontFace{scratch() + "/none.ttf", 0, false});
    EXPECT_EQ(Label::createWithSystemFont("x", "Broken", 20), nullptr);
    EXPECT_TRUE(logged("FONT: cannot open"));
    EXPECT_TRUE(logged("LABEL: cannot open font 'Broken'"));
    // A size of 0 is refused even though this font can be opened.
    EXPECT_EQ(Label::createWithSystemFont("x", "Thonburi", 0), nullptr);
    // The font lookup is shared between tests, so its cache is emptied before leaving.
    FontLookup::getInstance()->clearCache();
}

TEST_F(EngineTest, NineSliceDefaultsToThirdsAndStretches) {
    FileUtils::getInstance()->setSearchPaths({scratch()});
    writePng("panel.png", 90, 60);
    Scale9Sprite* panel = Scale9Sprite::create("panel.png");
    ASSERT_NE(panel, nullptr);
    // A third of 90 by 60 is 30 by 20, which gives both the offset and the size of the middle
    // part.
    EXPECT_EQ(panel->getCapInsets(), Rect(30, 20, 30, 20));
    panel->setContentSize(Size(600, 800));
    panel->setPosition(375, 667);
    scene->addChild(panel);
    Rect box = panel->getBoundingBoxInWorld();
    // The panel is centred on its position, so its left edge lies at 375 - 600 / 2 = 75.
    EXPECT_FLOAT_EQ(box.origin.x, 75);
    EXPECT_FLOAT_EQ(box.size.height, 800);
    DrawList list;
    director->drawScene(list);
    // Each of the nine parts is a quad of two triangles with six indices, 54 in all, and nothing
    // else in the scene may add to them.
    EXPECT_EQ(list.indices().size(), 9u * 6u);
}

namespace {
// Adds up the area of a triangle list, taking three points at a time as half the cross product of
// two edges. The absolute value makes the winding irrelevant, and overlapping triangles would
// count twice. For example, (0,0), (50,0), (0,100) gives 50 * 100 / 2 = 2500.
float area(const std::vector<Vec2>& p) {
    float sum = 0;
    for (size_t i = 0; i + 2 < p.size(); i += 3) {
        sum +=
            std::fabs((p[i + 1].x - p[i].x) * (p[i + 2].y - p[i].y) - (p[i + 2].x - p[i].x) * (p[i + 1].y - p[i].y)) /
            2;
    }
    return sum;
}
}  // namespace

TEST_F(EngineTest, ProgressTimerGeometry) {
    std::string png = writePng("fill.png", 200, 100);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(png));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    std::vector<Vec2> pts, uvs;
    bar->geometry(pts, uvs);
    EXPECT_TRUE(pts.empty());  // 0 %
    bar->setPercentage(25);
    bar->geometry(pts, uvs);
    float maxX = 0, maxU = 0;
    for (const Vec2& p : pts) maxX = std::max(maxX, p.x);
    for (const Vec2& uv : uvs) maxU = std::max(maxU, uv.x);
    // A quarter of the 200 wide image is 50, and the texture coordinate must stop at the same
    // quarter, so the picture is cut off and not squeezed.
    EXPECT_FLOAT_EQ(maxX, 50);
    EXPECT_FLOAT_EQ(maxU, 0.25f);
    EXPECT_FLOAT_EQ(area(pts), 50 * 100);
    // Values above 100 are limited to 100 instead of being stored as given.
    bar->setPercentage(250);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);

    // No type is set here, so this timer uses the default kind, which sweeps around the centre.
    ProgressTimer* radial = ProgressTimer::create(Sprite::create(png));
    for (float percent : {12.5f, 25.f, 50.f, 90.f, 100.f}) {
        radial->setPercentage(percent);
        // The same two vectors are passed each time, so geometry has to replace their contents;
        // appending would make the area grow from one percentage to the next.
        radial->geometry(pts, uvs);
        // The tolerance is 2 percent of the full 20000, which is 400. At 12.5 percent the expected
        // area is 2500.
        EXPECT_NEAR(area(pts), 200 * 100 * percent / 100, 200 * 100 * 0.02f) << percent;
    }
    radial->setPercentage(25);
    radial->geometry(pts, uvs);
    for (const Vec2& p : pts) {  // the first quarter clockwise from 12 o'clock is the top-right
        // The centre of the 200 by 100 image is (100, 50), and the small margin absorbs rounding
        // in the sweep's corners.
        EXPECT_GE(p.x, 100 - 1e-3);
        EXPECT_GE(p.y, 50 - 1e-3);
    }
}

namespace {
// `image` written by libpng in another layout (gray, gray + alpha, RGB, a colour map).
std::vector<uint8_t> pngBytes(const engine::Image& image, png_uint_32 format) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = format;
    // libpng converts from RGBA when the layouts differ: read our RGBA as its own first.
    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> rgbaPng;
    png_alloc_size_t size = 0;
    // The first write works on a copy, so png keeps the requested format for the second one.
    png_image out = png;
    out.format = PNG_FORMAT_RGBA;
    // This call only works out the number of bytes and stores it in size. A row stride of 0 stands
    // for tightly packed rows.
    png_image_write_get_memory_size(out, size, 0, image.pixels.data(), 0, nullptr);
    rgbaPng.resize(size);
    png_image_write_to_memory(&out, rgbaPng.data(), &size, 0, image.pixels.data(), 0, nullptr);
    if (format == PNG_FORMAT_RGBA) return rgbaPng;
    png_image_begin_read_from_memory(&in, rgbaPng.data(), size);
    // The format has to be set between the two read calls: the first fills in the file's own, and
    // both the size macros and the second read go by the value found here.
    in.format = format;
    std::vector<uint8_t> converted(PNG_IMAGE_SIZE(in));
    std::vector<uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(in));
    // Without a background colour, a layout that drops alpha is blended over what the buffer
    // holds, here zeros. The test compares only the opaque top left pixel, which this leaves
    // unchanged.
    png_image_finish_read(&in, nullptr, converted.data(), 0, colourMap.data());
    png_alloc_size_t outSize = 0;
    // The number of colours is known only after the read, and writing a colour map needs it.
    png.colormap_entries = in.colormap_entries;
    png_image_write_get_memory_size(png, outSize, 0, converted.data(), 0, colourMap.data());
    std::vector<uint8_t> bytes(outSize);
    png_image_write_to_memory(&png, bytes.data(), &outSize, 0, converted.data(), 0, colourMap.data());
    // The write sets outSize to the number of bytes it produced, so the vector is cut to match.
    bytes.resize(outSize);
    return bytes;
}
}  // namespace

TEST_F(EngineTest, PngFilesOfEveryLayoutDecodeToStraightRgbaAndBrokenOnesAreRefused) {
    // Opaque red, half-transparent green, and a clear pixel that still carries a colour.
    engine::Image picture(3, 2, 0, 0, 255, 255);
    const uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 128}, clear[4] = {10, 20, 30, 0};
    std::copy(red, red + 4, picture.at(0, 0));
    std::copy(green, green + 4, picture.at(1, 0));
    std::copy(clear, clear + 4, picture.at(2, 1));
    engine::Image decoded;
    std::string reason;
    const std::vector<uint8_t> rgba = pngBytes(picture, PNG_FORMAT_RGBA);
    ASSERT_TRUE(engine::decodePngBytes(rgba.data(), rgba.size(), decoded, reason)) << reason;
    // Multiplying alpha in would turn the clear pixel's 10, 20, 30 into zeros and the green 255
    // into 128.
    EXPECT_EQ(decoded.pixels, picture.pixels) << "straight alpha, nothing premultiplied";

    struct Layout {
        const char* name;
        png_uint_32 format;
        uint8_t topLeft[4];
    };
    // Full red has about 0.21 of white's brightness in linear light, which becomes roughly 127
    // when encoded as sRGB, within the tolerance of 2 used below.
    const std::vector<Layout> layouts = {
        {"gray", PNG_FORMAT_GRAY, {126, 126, 126, 255}},  // red as libpng sees its brightness
        {"gray and alpha", PNG_FORMAT_GA, {126, 126, 126, 255}},
        {"rgb", PNG_FORMAT_RGB, {255, 0, 0, 255}},
        {"colour map", PNG_FORMAT_RGBA_COLORMAP, {255, 0, 0, 255}},
    };
    for (const Layout& layout : layouts) {
        const std::vector<uint8_t> bytes = pngBytes(picture, layout.format);
        engine::Image image;
        ASSERT_TRUE(engine::decodePngBytes(bytes.data(), bytes.size(), image, reason)) << layout.name << ": " << reason;
        ASSERT_EQ(image.width, 3) << layout.name;
        ASSERT_EQ(image.height, 2) << layout.name;
        // Conversion rounds, so the channels may be off by up to 2.
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(image.at(0, 0)[c], layout.topLeft[c], 2) << layout.name << " " << c;
    }

    std::vector<uint8_t> truncated(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(rgba.size() / 2));
    std::vector<uint8_t> corrupt = rgba;
    // The signature takes 8 bytes and the chunk's length and type another 8, so the width occupies
    // bytes 16 to 19. Flipping bits in byte 18 turns 3 into 0x7F03, or 32515.
    corrupt[18] ^= 0x7F;  // the width inside the header chunk: its checksum no longer holds
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> broken = {
        {"empty", {}}, {"not a PNG", text}, {"cut in half", truncated}, {"damaged header", corrupt}};
    for (const auto& [name, bytes] : broken) {
        // The image starts as a recognisable 1 by 1, so a decoder that touched it before failing
        // would be noticed.
        engine::Image image(1, 1, 1, 2, 3, 4);
        // Clearing the text makes sure that the reason found afterwards belongs to this refusal
        // and not to an earlier one.
        reason.clear();
        EXPECT_FALSE(engine::decodePngBytes(bytes.data(), bytes.size(), image, reason)) << name;
        EXPECT_FALSE(reason.empty()) << name << ": a refusal says why";
        EXPECT_EQ(image.width, 1) << name << ": the image handed in is left as it was";
    }
    // A file on disk: the same decoder, and a writer that refuses what it cannot write.
    const std::string path = scratch() + "/picture.png";
    ASSERT_TRUE(engine::encodePngFile(picture, path, reason)) << reason;
    ASSERT_TRUE(engine::decodePngFile(path, decoded, reason)) << reason;
    EXPECT_EQ(decoded.pixels, picture.pixels);
    // The writer does not create missing folders; it reports failure instead.
    EXPECT_FALSE(engine::encodePngFile(picture, scratch() + "/no/such/folder/x.png", reason));
    // An image without pixels is refused even though the path itself could be written a moment
    // ago.
    EXPECT_FALSE(engine::encodePngFile(engine::Image(), path, reason));
    EXPECT_FALSE(engine::decodePngFile(scratch() + "/missing.png", decoded, reason));
}
