/*
 * Tests RowCompositor, which adds premultiplied pieces of art into a destination bitmap one row at
 * a time, and the Renderer path that uses it for ADD-blended sprites. The first test runs each
 * case on copies of one destination, with every wide step width this processor offers and with
 * one-pixel steps. It requires identical pixels and nothing changed outside the clip. The second
 * checks that addGroups, laying several groups in one pass, matches calling add once per group
 * with the clip narrowed to that group's area. The third renders fog-like ADD sprites through a
 * Renderer that may take the row path and through one with direct paths off. It requires equal
 * pixels and a rowComposedAdds count that is positive exactly for the cases expected to go by
 * rows.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"
#include "platform/flash/filters/Filters.h"
#include "platform/render/RowCompositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace flash::display;
using platform::render::IntRect;
using platform::render::Renderer;
using platform::render::RowCompositor;
using render_test::nameOf;
using render_test::renderInto;
using render_test::wideStepsHere;
using Steps = platform::render::Steps;

namespace {
// Opaque, with every channel above zero, so added light shows as a change in each channel.
constexpr uint32_t kBackground = 0xFF203040;

// Premultiplied pixels of a soft band (a fog's art): clear at the top and bottom and at a few
// columns, translucent elsewhere, with colour in every channel.
std::vector<uint32_t> band(int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = std::sin(M_PI * (y + 0.5) / h) * (0.6 + 0.4 * std::sin(x * 0.37 + seed));
            const uint32_t a = x % 11 == 3 ? 0 : uint32_t(std::clamp(v, 0.0, 1.0) * 255);
            // Each colour is scaled by a / 255, so no channel exceeds alpha, as premultiplied
            // pixels require; with a = 200 the green is 200 * 192 / 255 = 150.
            px[size_t(y) * w + x] = (a << 24) | ((a * ((seed * 53) & 0xFF) / 255) << 16) | ((a * 0xC0 / 255) << 8) |
                                    (a * ((x * 7) & 0xFF) / 255);
        }
    return px;
}
} // namespace

// Eight pixels to a step must give the very pixels one at a time gives (which hold the compositor's
// rounding: bytes clamped after each piece, as a layer keeps them).
TEST(RowCompositor, EightPixelStepsAddWhatOnePixelStepsAdd) {
    // Odd sizes leave a remainder for any step width wider than one pixel.
    constexpr int kW = 67, kH = 23;
    const std::vector<uint32_t> a = band(29, 13, 1), b = band(29, 13, 2), opaque = band(21, 9, 3);
    // Each piece carries its pixels, its row width in pixels, the destination rectangle it covers
    // as x0, y0, x1, y1, its own alpha and whether its art is opaque.
    auto piece = [](const std::vector<uint32_t>& px, int w, int h, int x, int y, uint32_t alpha, bool isOpaque) {
        return RowCompositor::Piece{px.data(), w, {x, y, x + w, y + h}, alpha, isOpaque};
    };
    const struct {
        const char* name;
        std::vector<RowCompositor::Piece> pieces;
        uint32_t groupAlpha;
        // Half-open: x1 and y1 lie just outside, as the check below counts them.
        IntRect clip;
    } cases[] = {
        {"one piece", {piece(a, 29, 13, 5, 4, 255, false)}, 255, {0, 0, kW, kH}},
        {"overlapping, faded",
         {piece(a, 29, 13, 5, 4, 180, false), piece(b, 29, 13, 17, 7, 90, false)},
         255,
         {0, 0, kW, kH}},
        {"three deep, group faded",
         {piece(a, 29, 13, 3, 2, 255, false), piece(b, 29, 13, 11, 5, 128, false), piece(a, 29, 13, 19, 8, 64, false)},
         140,
         {0, 0, kW, kH}},
        {"an opaque piece under a translucent one",
         {piece(opaque, 21, 9, 9, 3, 200, true), piece(b, 29, 13, 15, 1, 255, false)},
         255,
         {0, 0, kW, kH}},
        {"a clear piece among others",
         {piece(a, 29, 13, 5, 4, 0, false), piece(b, 29, 13, 12, 6, 77, false)},
         255,
         {0, 0, kW, kH}},
        {"cut by a clip",
         {piece(a, 29, 13, 5, 4, 210, false), piece(b, 29, 13, 20, 6, 150, false)},
         200,
         {9, 5, 38, 15}},
        {"past the edges",
         {piece(a, 29, 13, -11, -6, 255, false), piece(b, 29, 13, 50, 15, 190, false)},
         255,
         {0, 0, kW, kH}},
    };
    const std::vector<Steps> widths = wideStepsHere();
    // Without wide steps there is nothing to compare the one-pixel steps against.
    if (widths.empty()) GTEST_SKIP() << "this processor has no wide steps";
    for (const auto& c : cases)
        for (const Steps width : widths) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(width));
            std::vector<uint32_t> before(size_t(kW) * kH);
            for (size_t i = 0; i < before.size(); ++i)
                before[i] = i % 5 == 0 ? 0xFFF0F0F0 : 0xFF000000 | uint32_t(i * 2654435761u >> 8);
            // Both compositors start from the same bytes, so any difference comes from the step
            // width alone.
            std::vector<uint32_t> wide = before, single = before;
            RowCompositor w, s;
            w.setSteps(width);
            s.setSteps(Steps::One);
            // The target is the middle of a larger bitmap, as a layer's clip is.
            w.add(wide.data(), kW, c.clip, c.pieces, c.groupAlpha);
            // Same pieces, clip and group alpha as the wide run; only the step width differs.
            s.add(single.data(), kW, c.clip, c.pieces, c.groupAlpha);
            int changed = 0, outside = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const size_t i = size_t(y) * kW + x;
                    EXPECT_EQ(wide[i], single[i]) << "at (" << x << ", " << y << ")";
                    // changed proves the case drew something, so two untouched copies cannot pass
                    // as equal, while outside must stay zero.
                    changed += single[i] != before[i];
                    const bool inClip = x >= c.clip.x0 && x < c.clip.x1 && y >= c.clip.y0 && y < c.clip.y1;
                    outside += !inClip && single[i] != before[i];
                }
            EXPECT_GT(changed, 0);
            EXPECT_EQ(outside, 0) << "pixels outside the clip stay";
        }
}

// Groups added in one pass down the rows (sibling fogs) must give the very pixels of adding each
// group on its own, one after another: each group is still laid up from clear and added under its
// own alpha, only inside its own area, in order.
TEST(RowCompositor, GroupsInOnePassAddWhatTheyAddOneAfterAnother) {
    constexpr int kW = 71, kH = 29;
    const std::vector<uint32_t> a = band(29, 13, 1), b = band(23, 11, 2), opaque = band(21, 9, 3);
    using Piece = RowCompositor::Piece;
    using Group = RowCompositor::Group;
    // Intersected with any clip, it leaves the clip as it is, so a group with this area is bounded
    // by the clip alone.
    const IntRect anywhere{-1000, -1000, 1000, 1000};
    // Shared by every case; each group names a run of these by first index and count. The last two
    // reach past the bitmap's left, right and bottom edges.
    const std::vector<Piece> pieces = {
        {a.data(), 29, {3, 2, 32, 15}, 200, false},       {b.data(), 23, {14, 6, 37, 17}, 90, false},
        {a.data(), 29, {20, 9, 49, 22}, 255, false},      {b.data(), 23, {25, 1, 48, 12}, 140, false},
        {opaque.data(), 21, {30, 12, 51, 21}, 180, true}, {a.data(), 29, {-9, 18, 20, 31}, 230, false},
        {b.data(), 23, {55, 14, 78, 25}, 60, false},
    };
    const struct {
        const char* name;
        // Each group is its first piece, its piece count, its group alpha, then the area it may
        // change.
        std::vector<Group> groups;
        IntRect clip;
    } cases[] = {
        {"two overlapping groups", {{0, 2, 255, anywhere}, {2, 2, 255, anywhere}}, {0, 0, kW, kH}},
        {"three groups, faded, one through another",
         {{0, 3, 170, anywhere}, {3, 2, 255, anywhere}, {5, 2, 90, anywhere}},
         {0, 0, kW, kH}},
        {"groups kept to their areas", {{0, 3, 255, {5, 4, 30, 20}}, {2, 3, 200, {18, 0, 60, 14}}}, {0, 0, kW, kH}},
        {"cut by a clip", {{0, 4, 230, anywhere}, {4, 3, 255, anywhere}}, {11, 5, 44, 19}},
        {"a clear group between others",
         {{0, 2, 255, anywhere}, {2, 2, 0, anywhere}, {4, 3, 120, anywhere}},
         {0, 0, kW, kH}},
    };
    for (const auto& c : cases) {
        std::vector<Steps> widths = wideStepsHere();
        // Unlike the first test, this one always runs, since one-pixel steps join the widths.
        widths.push_back(Steps::One);
        for (const Steps width : widths) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(width));
            std::vector<uint32_t> before(size_t(kW) * kH);
            // No light-grey pixels this time; every pixel is opaque with scrambled colour bits.
            for (size_t i = 0; i < before.size(); ++i) before[i] = 0xFF000000 | uint32_t(i * 2654435761u >> 8);
            std::vector<uint32_t> together = before, apart = before;
            // Each compositor is reused for all of its calls in turn.
            RowCompositor one, each;
            one.setSteps(width);
            each.setSteps(width);
            // One call lays every group, in order, over the shared piece list.
            one.addGroups(together.data(), kW, c.clip, pieces, c.groups);
            for (const Group& g : c.groups) {
                // Copies this group's slice of pieces; the long casts give the iterator offsets a
                // signed type.
                const std::vector<Piece> own(pieces.begin() + long(g.first), pieces.begin() + long(g.first + g.count));
                // The expected result: each group added alone, in order, with its clip narrowed to
                // the group's area.
                each.add(apart.data(), kW, c.clip.intersect(g.area), own, g.alpha);
            }
            int changed = 0;
            for (size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(together[i], apart[i]) << "at (" << i % kW << ", " << i / kW << ")";
                changed += together[i] != before[i];
            }
            EXPECT_GT(changed, 0);
        }
    }
}

namespace {
// The fog's make-up: copies of one piece of art shown twice its size, overlapping, each faded on
// its own, inside a sprite drawn with ADD.
std::shared_ptr<Sprite> fog(const std::shared_ptr<BitmapData>& art, double shift, std::vector<double> alphas) {
    // Copies stand w apart but are 2w wide, so each overlaps the next by half; with w = 24 and
    // shift 3 they start at x = 3, 27, 51 and 75.
    auto group = std::make_shared<Sprite>();
    group->set_blendMode(BlendMode::ADD);
    const int w = art->width(), h = art->height();
    for (size_t i = 0; i < alphas.size(); ++i) {
        auto copy = std::make_shared<Shape>();
        flash::geom::Matrix twice(2, 0, 0, 2, 0, 0);
        // No repeat, smoothing on, in the Flash argument order.
        copy->graphics().beginBitmapFill(art, &twice, false, true);
        copy->graphics().drawRect(0, 0, 2 * w, 2 * h);
        copy->graphics().endFill();
        copy->set_x(shift + double(i) * w);
        copy->set_alpha(alphas[i]);
        group->addChild(copy);
    }
    return group;
}

std::shared_ptr<BitmapData> fogArt(int w, int h) {
    auto art = std::make_shared<BitmapData>(w, h, true, 0);
    const std::vector<uint32_t> px = band(w, h, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) art->setPixel32(x, y, BitmapData::unpremultiply(px[size_t(y) * w + x]));
    return art;
}
} // namespace

// An ADD group composed row by row must draw what its layer draws, pixel for pixel; a group the
// rows cannot take (a tint, a child that is not placed 1:1) still goes through its layer.
TEST(RowCompositor, AddedGroupsLookAsTheirLayerMakesThem) {
    // 24 x 10 art, so each fog copy covers 48 x 20.
    const auto art = fogArt(24, 10);
    const struct {
        const char* name;
        std::function<std::shared_ptr<Sprite>()> build;
        // Whether the Renderer is expected to count any row-composed add for this case.
        bool byRows;
    } cases[] = {
        {"fog copies, faded",
         [&] {
             return fog(art, 3, {0.7, 0.5, 0.6, 0.4});
         },
         true},
        {"fog copies past the frame's edge",
         [&] {
             return fog(art, -30, {1, 0.8, 0.3, 0.9});
         },
         true},
        {"the group faded too",
         [&] {
             auto g = fog(art, 5, {0.9, 0.6});
             // Fading the sprite itself, which the row path must also honour.
             g->set_alpha(0.55);
             return g;
         },
         true},
        {"bitmaps on whole pixels",
         [&] {
             auto g = std::make_shared<Sprite>();
             g->set_blendMode(BlendMode::ADD);
             for (int i = 0; i < 3; ++i) {
                 auto b = std::make_shared<Bitmap>(art);
                 // Bitmaps at whole-pixel positions, unscaled and unturned, 13 apart, so they
                 // overlap across their 24-pixel width.
                 b->set_x(4 + i * 13);
                 b->set_y(6 + i * 3);
                 b->set_alpha(0.35 + 0.25 * i);
                 g->addChild(b);
             }
             return g;
         },
         true},
        {"a tinted copy",
         [&] {
             auto g = fog(art, 3, {0.7, 0.5});
             // A colour transform on one copy; the case expects the whole group to go through its
             // layer.
             g->getChildAt(1)->set_colorTransform(flash::geom::ColorTransform(1, 0.5, 0.5, 1));
             return g;
         },
         false},
        {"a turned copy (its raster is made turned, then placed)",
         [&] {
             auto g = fog(art, 3, {0.7, 0.5});
             // A rotation on one copy; the case still expects the row path.
             g->getChildAt(0)->set_rotation(10);
             return g;
         },
         true},
        {"a copy with a blend mode of its own",
         [&] {
             auto g = fog(art, 3, {0.7, 0.5});
             // A child with SCREEN of its own; the case expects the layer path.
             g->getChildAt(1)->set_blendMode(BlendMode::SCREEN);
             return g;
         },
         false},
        // Sibling fogs are added in one pass; whatever else lies among them keeps its place.
        {"sibling fogs, one faded as a whole",
         [&] {
             auto scene = std::make_shared<Sprite>();
             for (int i = 0; i < 3; ++i) {
                 auto f = fog(art, 2 + 5 * i, {0.7, 0.5, 0.6, 0.4});
                 f->set_y(3 + 6 * i);
                 // Only the middle fog is faded as a whole.
                 if (i == 1) f->set_alpha(0.6);
                 scene->addChild(f);
             }
             return scene;
         },
         true},
        {"sibling fogs around a plain shape, a hidden fog and a tinted fog",
         [&] {
             auto scene = std::make_shared<Sprite>();
             scene->addChild(fog(art, 1, {0.8, 0.6}));
             auto plate = std::make_shared<Shape>();
             plate->graphics().beginFill(0x3080C0, 0.7);
             plate->graphics().drawRect(10, 4, 30, 12);
             plate->graphics().endFill();
             scene->addChild(plate);
             auto hidden = fog(art, 9, {1, 1});
             // A hidden fog must add nothing.
             hidden->set_visible(false);
             scene->addChild(hidden);
             auto later = fog(art, 6, {0.5, 0.9});
             later->set_y(7);
             scene->addChild(later);
             auto tinted = fog(art, 12, {0.9, 0.7});
             // A tint on one whole fog; the other fogs still give the case a row path.
             tinted->set_colorTransform(flash::geom::ColorTransform(1, 0.4, 0.4, 1));
             scene->addChild(tinted);
             scene->addChild(fog(art, 15, {0.6, 0.6}));
             return scene;
         },
         true},
    };
    for (const auto& c : cases) {
        // Each case runs on the stage as it is, and again inside a filtered layer.
        for (const bool inLayer : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inLayer ? ", inside a layer" : ""));
            Sprite root;
            root.addChild(c.build());
            if (inLayer) {
                // A filter that draws nothing outside the group still puts it on a layer of its own.
                root.set_filters({std::make_shared<flash::filters::GlowFilter>(0xFFFFFF, 0, 2, 2)});
                // Shifts the root, so the layer and target origins differ by (2, 1).
                root.set_x(2);
                root.set_y(1);
            }
            Renderer rows, reference;
            // The reference turns direct paths off, giving the layer rendering that every row
            // result is judged by.
            reference.setDirectPaths(false);
            std::shared_ptr<BitmapData> a, b;
            // The copies' rasters are made once they hold still for a frame; then they are placed.
            for (int frame = 0; frame < 4; ++frame) {
                rows.nextFrame();
                reference.nextFrame();
                // A new glow each frame with blurY 2 + frame; its alpha stays 0, so it still draws
                // nothing outside the group.
                if (inLayer)
                    root.set_filters({std::make_shared<flash::filters::GlowFilter>(0xFFFFFF, 0, 2, 2 + frame)});
                // Both renderers draw the same tree over the same background; only the last
                // frame's bitmaps are compared.
                a = renderInto(rows, root, 80, 36, kBackground);
                b = renderInto(reference, root, 80, 36, kBackground);
            }
            EXPECT_EQ(rows.stats().rowComposedAdds > 0, c.byRows);
            int worst = 0;
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 80; ++x) {
                    const uint32_t p = a->getPixel32(x, y), q = b->getPixel32(x, y);
                    for (int s = 0; s < 32; s += 8)
                        worst = std::max(worst, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
                }
            EXPECT_EQ(worst, 0);
        }
    }
}
