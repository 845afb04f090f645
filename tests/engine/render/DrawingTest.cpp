/*
 * Checks rendering from the scene down to single triangles, letters and glyph pages. Most tests
 * build objects from JSON with Make, then read single pixels of a captured picture through ColorAt
 * and compare them with worked-out colours. The fills, text layout, grey sprite and glyph tests
 * skip the screen and ask the painter, layout, texture or font cache directly. The display is
 * opened by the first ColorAt, so a test can also render before there is one.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Compares all four channels, alpha included, and allows each to be off by 3, since blending and
// filtering round.
auto IsAbout(Pixel wanted) {
    return testing::Truly([wanted](Pixel actual) {
        return std::ranges::equal(actual, wanted, [](int a, int b) { return std::abs(a - b) <= 3; });
    });
}

// The main camera shows 100 pixels to the unit around the origin.
class DrawingTest : public EngineTest {
protected:
    // The name "test.json" is what a fault in the JSON is reported under;
    // FaultsNameTheFileAndThePlace looks for it.
    Handle<Object> Make(std::string_view json) { return Template::Parse("test.json", json).Instantiate(); }

    // Takes a new picture on each call, so a change made between two calls shows without stepping
    // a frame. The point has to lie in the main camera's view, or the pixel asked for would be
    // outside the picture.
    Pixel ColorAt(Vec2 world) {
        if (!display)
            display.emplace("test", true);
        const Bitmap picture = display->Capture(216);
        // Viewport points run from 0 to 1 with y up, while picture rows run down, hence 1 - y: a
        // point at y 0.75 is a quarter of the way down.
        const Vec2 point = camera->WorldToViewportPoint(world);
        return picture.At(static_cast<int>(point.x * picture.width), static_cast<int>((1 - point.y) * picture.height));
    }

    // Draws layer 0 alone, so tests put an object on another layer to keep it out of the main
    // picture.
    Handle<Camera> camera =
        Make(R"({"Camera": {"main": true, "clearColor": "#000000", "layers": [0]}})")->Get<Camera>();
    std::optional<Display> display;
};

// The screen is 1080 by 1920. With a half height of 4.8 units the view is 5.4 by 9.6 units, so a
// unit is 200 pixels: one unit right and two up from the centre (540, 960) gives (740, 1360), and
// the lower left corner is (-200 - 2.7, 10 - 4.8).
TEST_F(DrawingTest, CamerasConvertPointsWithYUp) {
    camera->Owner().SetPosition({-200, 10});
    camera->SetOrthographicSize(4.8f);
    EXPECT_EQ(Camera::Main(), camera.Get());
    EXPECT_LT(Distance(camera->WorldToScreenPoint({-199, 12}), {740, 1360}), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({0, 0}), {-202.7f, 5.2f}), 0.001f);
    // Destroy takes effect in the next frame, so a step is needed before Main can be null.
    camera->Owner().Destroy();
    StepFrames();
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The squares lie on one centre and reach 0.5, 1.5 and 2.5 units out, so the points 0, 1, 2 and 3
// each show the next one down, and at last the background. Blue wins by its sorting layer in spite
// of order -9, and the unseen square is on a layer the camera does not draw.
TEST_F(DrawingTest, LayersComeBeforeOrdersAndAGroupSortsAsOne) {
    const auto scene = Make(R"({"children": {
        "top": {"SpriteRenderer": {"size": 1, "color": "#0000ff", "sortingLayer": "EUI", "order": -9}},
        "middle": {"SpriteRenderer": {"size": 3, "color": "#00ff00", "order": 1}},
        "group": {"SortingGroup": {}, "children": {"a": {"SpriteRenderer": {"size": 5, "color": "#ff0000", "order": 50}}}},
        "unseen": {"layer": 2, "SpriteRenderer": {"size": 9, "sortingLayer": "Top"}}}})");
    EXPECT_EQ(ColorAt({0, 0}), Blue);
    EXPECT_EQ(ColorAt({1, 0}), Green);
    EXPECT_EQ(ColorAt({2, 0}), Red);
    EXPECT_EQ(ColorAt({3, 0}), Black);
    // Inside the group, order 50 counts only among the group's own members. Without the group it
    // competes with the green square's order 1 and wins.
    scene->Find("group")->Get<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(ColorAt({1, 0}), Red);
}

TEST_F(DrawingTest, MaterialsChangeTheColour) {
    // The sprite's red is 128. Additive keeps the blue behind it, the grey shader weighs red at
    // about 0.22 (128 * 0.22 = 28), and a brightness of 0.5 adds half again (128 + 64 = 192).
    const std::pair<std::string, Pixel> cases[] = {{"null", {128, 0, 0, 255}},
                                                   {R"("additive")", {128, 0, 255, 255}},
                                                   {R"("UI/ImageGray")", {28, 28, 28, 255}},
                                                   {R"({"shader": "brighten", "_Bright": 0.5})", {192, 0, 0, 255}}};
    camera->SetClearColor(Color{0, 0, 1, 1});
    for (const auto& [material, wanted] : cases) {
        const auto dot =
            Make(R"({"scale": 9, "SpriteRenderer": {"sprite": "effects/dot", "color": "#800000", "material": )" +
                 material + "}}");
        EXPECT_THAT(ColorAt({0, 0}), IsAbout(wanted)) << material;
        // The dots all lie at the origin, so one left over would mix into the next case.
        dot->DestroyNow();
    }
}

// The lit square covers x 1 to 3 and y 2 to 4. It is drawn into a texture of 108 by 192 while no
// display is open, and the picture read back is then used in two ways: as the sprite of a
// SpriteMask and as the mask texture of a material.
TEST_F(DrawingTest, AnImageRenderedBeforeThereIsADisplayStillMasks) {
    const auto cells = Make(R"({"layer": 2, "position": [2, 3], "SpriteRenderer": {"size": 2}})");
    const auto maskCamera = Make(R"({"Camera": {"layers": [2]}})")->Get<Camera>();
    const auto target = std::make_shared<RenderTexture>(108, 192);
    maskCamera->SetTargetTexture(target);
    maskCamera->Render();
    cells->DestroyNow();
    const Sprite lit = target->ReadBack();
    EXPECT_EQ(lit.Size(), Vec2(108, 192));
    // The square is gone by now, so this draws an empty picture into the target. The sprite read
    // back before must keep the old one.
    maskCamera->Render();

    // At 100 pixels to the unit the picture is 1.08 by 1.92 units, and ten times that is the
    // camera's whole view, so each lit pixel falls back on the place it was taken from.
    Make(R"({"scale": 10, "SpriteMask": {}})")->Get<SpriteMask>()->SetSprite(lit);
    const auto sheet = Make(R"({"SpriteRenderer": {"size": 10, "color": "#ff0000", "maskInteraction": "Inside"}})")
                           ->Get<SpriteRenderer>();
    // Just inside the lit square, just above it, and at its mirror image below the middle, which
    // would be red if the picture were read back upside down.
    EXPECT_EQ(ColorAt({2.9f, 3.9f}), Red);
    EXPECT_EQ(ColorAt({2, 4.1f}), Black);
    EXPECT_EQ(ColorAt({2, -3}), Black);

    // The opposite of the first check: the sheet is missing where the square was lit and whole
    // just left of its edge at x 1.
    const auto expectHole = [&] {
        EXPECT_EQ(ColorAt({2, 3}), Black);
        EXPECT_EQ(ColorAt({0.9f, 3}), Red);
    };
    sheet->SetMaskInteraction(MaskInteraction::Outside);
    expectHole();
    sheet->SetMaskInteraction(MaskInteraction::None);
    sheet->SetMaterial(Material(Shader::Mask));
    sheet->OwnMaterial().SetMaskTexture(lit);
    expectHole();
}

// Where the square at y 2 to 4 was drawn, the image must end up clear; elsewhere it must be black
// at alpha 0.75. The square is on layer 4, so the main camera never shows it directly.
TEST_F(DrawingTest, TheMaskPassCutsHolesOnceHoweverOftenItRuns) {
    Make(R"({"layer": 4, "position": [0, 3], "SpriteRenderer": {"size": 2}})");
    const auto maskCamera = Make(R"({"Camera": {"layers": [4], "clearColor": "#000000"}})")->Get<Camera>();
    maskCamera->SetTargetTexture(std::make_shared<RenderTexture>(108, 192));
    maskCamera->Render();
    Material material(Shader::Mask);
    material.SetColor({0, 0, 0, 0.75f});
    RenderTexture image(108, 192);
    image.Blit(*maskCamera->TargetTexture(), material);
    // Source and target are the same image here, and the second run must leave the first one's
    // result as it is.
    image.Blit(image, material);

    camera->SetClearColor(Color{1, 0, 0, 1});
    Make(R"({"scale": 10, "SpriteRenderer": {}})")->Get<SpriteRenderer>()->SetSprite(image.ReadBack());
    EXPECT_EQ(ColorAt({0, 3}), Red);
    // Black at alpha 0.75 leaves a quarter of the red, 255 * 0.25 = 64. Had the second run
    // darkened again, about 16 would be left.
    EXPECT_THAT(ColorAt({0, -3}), IsAbout({64, 0, 0, 255}));
}

TEST_F(DrawingTest, FaultsNameTheFileAndThePlace) {
    using testing::AllOf, testing::HasSubstr;
    // A wrong name throws at once while the object is made, and the message has to carry both the
    // file and the field.
    for (const std::string field : {"sprite", "material", "sortingLayer"})
        EXPECT_THAT([&] { Make(R"({"SpriteRenderer": {")" + field + R"(": "effects/nothing"}})"); },
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("test.json"), HasSubstr(field))));

    // A picture that exists but can't be decoded is treated more mildly than a wrong name: the
    // error is logged, the object is still made, and nothing of it is drawn over the black
    // background.
    Assets::Override("atlases/effects-0.png", "not a picture");
    ExpectError("atlases/effects-0.png");
    Make(R"({"SpriteRenderer": {"sprite": "effects/dot"}})");
    EXPECT_EQ(ColorAt({0, 0}), Black);
}

// The area of all triangles, and the box around them.
std::pair<float, Rect> Measure(const DrawList& list) {
    float area = 0;
    // Starts inside out, with the minimum at the screen's far corner and the maximum at zero, so
    // the first vertex sets both. An empty list keeps this inverted box.
    Rect bounds{ScreenSize, {}};
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        // Vertices are shared through the indices, three to a triangle, so corners have to be
        // looked up through them.
        const auto corner = [&](int n) { return list.vertices[list.indices[i + n]].position; };
        const Vec2 u = corner(1) - corner(0), v = corner(2) - corner(0);
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // and overlapping triangles count twice, so a part painted doubly shows up as too large an
        // area.
        area += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    // Rounded to whole pixels, so that the box can be compared exactly in spite of small float
    // errors.
    for (const DrawList::Vertex& vertex : list.vertices)
        bounds = {glm::min(bounds.min, glm::round(vertex.position)), glm::max(bounds.max, glm::round(vertex.position))};
    return {area, bounds};
}

// Area and box are checked together: the box alone would miss gaps and overlaps, and the area
// alone would miss a part in the wrong place.
TEST_F(DrawingTest, FillsAndClipsCoverExactlyTheirPartInOneBatch) {
    const Rect square{{100, 100}, {300, 300}};
    const Sprite dot = Sprite::Load("effects/dot");
    const Sprite framed("framed", dot.GetTexture(), dot.Uv(), {300, 300}, {140, 20, 140, 20});
    struct Case {
        std::function<void(Painter&)> paint;
        float area;
        Rect bounds;
    };
    // The square is 200 by 200, so 40000 in full. A quarter across is a strip 50 wide, and the
    // reversed vertical quarter lies at the far end, y 250 to 300. A radial quarter is the corner
    // box from the centre to (300, 300). Reversed with 0.375, it sweeps 135 degrees the other way:
    // a whole quarter of 10000 and half the next, 5000.
    const Case cases[] = {{[&](Painter& p) { p.DrawSliced(framed, square, {}); }, 40000, square},
                          {[&](Painter& p) { p.DrawTiled(dot, square, {}); }, 40000, square},
                          {[&](Painter& p) { p.DrawFilled(framed, square, {}, {FillMethod::Horizontal, 0.25f}); },
                           10000,
                           {{100, 100}, {150, 300}}},
                          {[&](Painter& p) { p.DrawFilled(dot, square, {}, {FillMethod::Vertical, 0.25f, true}); },
                           10000,
                           {{100, 250}, {300, 300}}},
                          {[&](Painter& p) { p.DrawFilled(dot, square, {}, {FillMethod::Radial, 0.25f}); },
                           10000,
                           {{200, 200}, {300, 300}}},
                          {[&](Painter& p) { p.DrawFilled(dot, square, {}, {FillMethod::Radial, 0.375f, true}); },
                           15000,
                           {{100, 100}, {200, 300}}},
                          {[&](Painter& p) {
                               // Nested clips intersect: x up to 200 and y from 250 leave 100 by
                               // 50 of the square, which is 5000.
                               p.PushClip({{0, 0}, {200, 900}});
                               p.PushClip({{0, 250}, {900, 900}});
                               p.DrawSprite(dot, square, {});
                           },
                           5000,
                           {{100, 250}, {200, 300}}}};
    for (const Case& test : cases) {
        // Adds the index of the case to a failure, since the cases have no names.
        SCOPED_TRACE(&test - cases);
        DrawList list;
        Painter painter(list, {});
        test.paint(painter);
        EXPECT_NEAR(Measure(list).first, test.area, 1);
        EXPECT_EQ(Measure(list).second, test.bounds);
        EXPECT_EQ(list.batches.size(), 1u);
    }
}

TEST_F(DrawingTest, TextWrapsShrinksAndFallsBack) {
    // Shrinking is off, so a text too wide has to wrap. The measured width of one word then serves
    // as the limit.
    const TextFormat fixed{.fontSize = 50, .align = TextAlign::Left, .shrink = false};
    const float word = TextLayout("orchard", fixed).Size().x;
    EXPECT_EQ(TextLayout("orchard orchard\norchard", fixed, {word, 0}).LineCount(), 3);
    // The space at which the line breaks must not count towards the width.
    EXPECT_NEAR(TextLayout("orchard orchard", fixed, {word, 0}).Size().x, word, 0.01f);

    // About three full-width letters of 50 fit into 155. A plain break after the third would put
    // the full stop first on line two and give two lines. Instead the third letter moves down with
    // it, which makes lines of two, three and one.
    const TextLayout japanese("あいう。えお", fixed, {155, 0});
    EXPECT_EQ(japanese.LineCount(), 3);
    EXPECT_EQ(japanese.Letters()[2].position.y, japanese.Letters()[3].position.y) << "a full stop never starts a line";

    // Half the width needs about half the size, so a little under 25. The word must shrink rather
    // than be broken in two.
    const TextLayout shrunk("orchard", {.fontSize = 50}, {word / 2, 500});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.FontSize(), 24.5f, 0.6f);
    // Even at the smallest size of 40, two words need 1.6 times the width allowed. They take two
    // lines, which are higher than 50.
    EXPECT_FALSE(TextLayout("orchard orchard", {.minFontSize = 40}, {word, 50}).Fits());

    EXPECT_TRUE(TextLayout::CanShow("Größe ação ¿Qué? Сад 果园 フルーツ 과수원"));
    EXPECT_FALSE(TextLayout::CanShow("\U0001F34E"));
    // The second byte is not valid UTF-8, and such text must still be laid out.
    EXPECT_EQ(TextLayout("a\xff", fixed).LineCount(), 1);
}

// The part covers columns 32 to 47 and rows 16 to 31 of the page, so the painted row 20 becomes
// row 4 of the copy. Its first column was red and its last one, page column 47, blue.
TEST_F(DrawingTest, AGreySpriteTakesOnlyItsOwnPartOfThePage) {
    Texture page([](Detail) {
        Bitmap bitmap(64, 32);
        for (int x = 0; x < 64; ++x)
            bitmap.At(x, 20) = x < 40 ? Red : Blue;
        return bitmap;
    });
    const Rect part{{0.5f, 0.5f}, {0.75f, 1}};
    const Bitmap grey = page.Grey(part)->Pixels();
    // Asserted before any pixel is read, since a smaller bitmap would be read outside its bounds.
    ASSERT_EQ(grey.width, 16);
    ASSERT_EQ(grey.height, 16);
    EXPECT_THAT(grey.At(0, 4), IsAbout({56, 56, 56, 255})) << "red, without colour";
    EXPECT_THAT(grey.At(15, 4), IsAbout({19, 19, 19, 255}));
    // Compares the pointers, not the pixels: asking again for the same part must return the same
    // texture.
    EXPECT_EQ(page.Grey(part), page.Grey(part)) << "made once";
}

TEST_F(DrawingTest, APictureFarBelowItsSizeShowsItsAverageColour) {
    // Columns of red and blue a pixel wide. A texture whose smaller levels are missing would draw black.
    const auto stripes = std::make_shared<Texture>(
        [](Detail) {
            // The height is odd on purpose: 255 does not halve evenly on the way down to the
            // smaller levels.
            Bitmap bitmap(256, 255);
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = 0; x < bitmap.width; ++x)
                    bitmap.At(x, y) = x % 2 == 0 ? Red : Blue;
            return bitmap;
        },
        true);
    // One unit is 100 screen pixels for 256 columns, so the columns can't be told apart and red
    // and blue have to blend to half of each.
    Make(R"({"SpriteRenderer": {"size": 1}})")
        ->Get<SpriteRenderer>()
        ->SetSprite(Sprite("test/stripes", stripes, {{0, 0}, {1, 1}}, {256, 255}));
    EXPECT_THAT(ColorAt({0, 0}), IsAbout({128, 0, 128, 255}));
}

TEST_F(DrawingTest, AGrowingWordTakesItsLargerGlyphsAFewAFrame) {
    // Global, so glyph sizes are remembered from one call of show to the next, and the steps below
    // depend on their order.
    Fonts& fonts = Global<Fonts>();
    const std::u32string word = U"Delicious, sweet";
    // Asks for each letter in the wanted size, returns the sizes really given, and ends the frame.
    // RenderSoon takes the size by reference and lowers it when a smaller glyph stands in.
    const auto show = [&](int wanted) {
        std::vector<int> sizes;
        for (const char32_t code : word) {
            int size = wanted;
            fonts.RenderSoon(code, size, 0.1f);
            sizes.push_back(size);
        }
        StepFrames();
        return sizes;
    };
    const auto countOf = [](const std::vector<int>& sizes, int size) { return std::ranges::count(sizes, size); };

    EXPECT_EQ(countOf(show(90), 90), std::ssize(word)) << "with nothing to stand in, all at once";
    std::vector<int> sizes = show(128);
    EXPECT_GT(countOf(sizes, 90), 0) << "the smaller size stands in";
    EXPECT_GT(countOf(sizes, 128), 0);
    EXPECT_EQ(countOf(sizes, 90) + countOf(sizes, 128), std::ssize(word));
    // Each further frame must bring at least one more letter, and two further frames at most may
    // be needed.
    for (int frame = 1; countOf(sizes, 128) < std::ssize(word); ++frame) {
        ASSERT_LT(frame, 3) << "in a few frames all are there";
        const auto before = countOf(sizes, 128);
        sizes = show(128);
        EXPECT_GT(countOf(sizes, 128), before);
    }
    sizes = show(181);
    EXPECT_EQ(countOf(sizes, 128) + countOf(sizes, 181), std::ssize(word)) << "the nearest size stands in";
}

TEST_F(DrawingTest, GlyphPagesAreClearedInTurnButNeverUnderWhatThisFrameDrew) {
    Fonts& fonts = Global<Fonts>();
    // Copies the pixels inside the glyph's place on its page, so that a later comparison shows
    // whether they were cleared or drawn over.
    const auto inkOf = [](const Glyph& glyph) {
        const AlphaBitmap& page = *glyph.texture->HeldPixels();
        std::vector<std::uint8_t> ink;
        for (int y = static_cast<int>(glyph.uv.min.y * page.height); y < glyph.uv.max.y * page.height; ++y)
            for (int x = static_cast<int>(glyph.uv.min.x * page.width); x < glyph.uv.max.x * page.width; ++x)
                ink.push_back(page.At(x, y));
        return ink;
    };
    const auto drawAlphabet = [&](int size) {
        for (char32_t code = U'A'; code <= U'Z'; ++code)
            fonts.Render(code, size, 4);
    };

    // A new size in each frame makes every glyph a new one: 30 frames of 26 letters, far more than
    // is kept. Old pages have to be reused.
    for (int frame = 0; frame < 30; ++frame) {
        drawAlphabet(150 + frame);
        StepFrames();
    }
    EXPECT_LE(fonts.PageCount(), 6) << "a frame that needs no more pages than usual gets none";

    const Glyph painted = fonts.Render(U'q', 120, 0);
    const std::vector<std::uint8_t> ink = inkOf(painted);
    // Four alphabets without a step in between, so they all belong to the frame that drew the q.
    // Its page can't be reused yet, and new ones are needed instead.
    for (int size = 200; size < 204; ++size)
        drawAlphabet(size);
    EXPECT_TRUE(inkOf(painted) == ink) << "a glyph drawn in this frame was cleared";
    EXPECT_GT(fonts.PageCount(), 6);
    EXPECT_LE(fonts.PageCount(), 12);

    // Busy frames and plain ones in turn, all needing new pages, with a glyph drawn in every frame that must stay put
    // while the pages before its own are given up.
    const std::vector<std::uint8_t> lastInk = inkOf(fonts.Render(U'r', 120, 0));
    // The size goes up with every alphabet, so none is found ready. Every fifth frame draws four
    // alphabets, and the last frame, 30, is one of them, which leaves many pages for the check
    // after the loop.
    for (int frame = 1, size = 204; frame <= 30; ++frame) {
        StepFrames();
        // Comes first in the frame, before the alphabets: it checks what the last frame left and
        // marks the r as in use for this one.
        ASSERT_TRUE(inkOf(fonts.Render(U'r', 120, 0)) == lastInk) << "frame " << frame;
        const bool busy = frame % 5 == 0;
        for (int alphabet = 0; alphabet < (busy ? 4 : 1); ++alphabet)
            drawAlphabet(size++);
        if (!busy) {
            EXPECT_LE(fonts.PageCount(), 6) << "the pages that a busy frame took are given up by the next";
        }
    }
    ASSERT_GT(fonts.PageCount(), 6);
    // Only the r is drawn now, so no request for a new page can set off the giving up; passing
    // frames must do it.
    for (int frame = 0; frame < 2; ++frame) {
        StepFrames();
        EXPECT_TRUE(inkOf(fonts.Render(U'r', 120, 0)) == lastInk);
    }
    EXPECT_LE(fonts.PageCount(), 6) << "and by a frame that needs no new page";
}

// For people to look at: screenshots/drawing.png in the build folder.
TEST_F(DrawingTest, TheSampleSheetShowsEveryKindOfDrawing) {
    // Read from the source folder, not from the game's assets. The half second gives whatever
    // moves on the sheet time to get going before the picture is taken.
    const auto sheet = Make(Files::ReadText(SourceFolder() + "/tests/engine/render/sample_sheet.json"));
    sheet->Find("scrolled")->Get<SpriteRenderer>()->OwnMaterial().SetTextureOffset({0.5f, 0.25f});
    StepSeconds(0.5f);
    EXPECT_TRUE(Files::Exists(Screenshot("drawing", 810)));
}

} // namespace
} // namespace engine::test
