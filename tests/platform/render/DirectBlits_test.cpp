// Images and one-colour areas that land 1:1 on whole pixels are composited straight onto the
// target's pixels; everything they draw must equal what cairo draws for them.
#include "RenderFixture.h"

#include "platform/flash/display/Bitmap.h"
#include "platform/flash/display/Shape.h"
#include "platform/flash/display/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

using namespace flash::display;
using flash::geom::ColorTransform;
using flash::geom::Matrix;
using flash::geom::Point;
using platform::render::Renderer;
using platform::render::RenderOptions;
using platform::render::RenderTarget;

namespace {
constexpr int kW = 200, kH = 150;

uint32_t hash(uint32_t x, uint32_t y, uint32_t salt) {
    uint32_t h = x * 73856093u ^ y * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    return h * 0x5bd1e995u;
}

// A straight-ARGB picture of w x h made by `pixel`.
std::shared_ptr<BitmapData> picture(int w, int h, bool transparent, const std::function<uint32_t(int, int)>& pixel) {
    auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->setPixel32(x, y, pixel(x, y));
    return b;
}

// What the images are drawn over: varied colours, partly translucent, so every rounding shows.
std::shared_ptr<Bitmap> backdrop() {
    return std::make_shared<Bitmap>(picture(kW, kH, true, [](int x, int y) {
        const uint32_t a = 128 + hash(uint32_t(x), uint32_t(y), 1) % 128;
        return a << 24 | (hash(uint32_t(x), uint32_t(y), 2) & 0xFFFFFF);
    }));
}

// The pictures: regions of 64 x 64 that are all clear, all opaque or mixed, at sizes that are and
// are not multiples of the block and row steps.
struct Subject {
    const char* name;
    std::function<std::shared_ptr<BitmapData>()> make;
};
const Subject kSubjects[] = {
    {"clear 67x45", [] { return std::make_shared<BitmapData>(67, 45, true, 0); }},
    {"opaque 130x70 (transparent kind)",
     [] {
         return picture(130, 70, true, [](int x, int y) { return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 3); });
     }},
    {"opaque bitmap 70x33",
     [] {
         return picture(70, 33, false, [](int x, int y) { return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 4); });
     }},
    {"blocks 150x100",
     [] {
         // Left third clear, middle opaque, right translucent ramps, with sparse specks (text-like)
         // across the clear part.
         return picture(150, 100, true, [](int x, int y) -> uint32_t {
             if (x < 64) return (x % 9 == 0 && y % 7 == 0) ? 0xC0ECE1CD : 0;
             if (x < 128) return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 5);
             return uint32_t(x * 11 + y * 2) % 256 << 24 | (hash(uint32_t(x), uint32_t(y), 6) & 0xFFFFFF);
         });
     }},
    {"page with see-through middle 139x77",
     [] {
         return picture(139, 77, true, [](int x, int y) -> uint32_t {
             const bool frame = x < 20 || x >= 119 || y < 12 || y >= 65;
             const bool rim = x < 23 || x >= 116 || y < 15 || y >= 62;
             if (frame) return 0xFF3A2A1C | (hash(uint32_t(x), uint32_t(y), 7) & 0x0F0F0F);
             return rim ? 0x803A2A1C : 0;
         });
     }},
    {"tiny 3x2",
     [] {
         return picture(3, 2, true, [](int x, int y) {
             return std::array<uint32_t, 3>{0, 0xFF102030, 0x40FFFFFF}[size_t(x)] + uint32_t(y);
         });
     }},
};

// How a picture is put on the stage.
struct Placement {
    const char* name;
    double x, y;
    double alpha = 1;
    bool tint = false;
    bool clipped = false; // drawn through a clip rectangle of the target
};
const Placement kPlacements[] = {
    {"inside", 17, 9},
    {"off the top left", -23, -31},
    {"off the bottom right", kW - 40, kH - 20},
    {"under alpha", 30, 20, 0.5},
    {"tinted", 5, 40, 1, true},
    {"through a clip", 10, 10, 1, false, true},
    {"on part of a pixel", 12.4, 7.6},
};

// The ways a picture is drawn: a Bitmap, or a shape filling a rectangle with it.
enum class Kind { Bitmap, WholeFill, PartFill, RepeatedFill };
const std::pair<Kind, const char*> kKinds[] = {{Kind::Bitmap, "bitmap"},
                                               {Kind::WholeFill, "fill of the whole bitmap"},
                                               {Kind::PartFill, "fill of part of it"},
                                               {Kind::RepeatedFill, "fill repeating it"}};

std::shared_ptr<DisplayObject> drawn(const std::shared_ptr<BitmapData>& data, Kind kind) {
    if (kind == Kind::Bitmap) return std::make_shared<Bitmap>(data);
    auto s = std::make_shared<Shape>();
    const double w = data->width(), h = data->height();
    s->graphics().beginBitmapFill(data, nullptr, true);
    if (kind == Kind::WholeFill) s->graphics().drawRect(0, 0, w, h);
    if (kind == Kind::PartFill) s->graphics().drawRect(1, 1, std::max(1.0, w - 3), std::max(1.0, h - 1));
    if (kind == Kind::RepeatedFill) s->graphics().drawRect(-5, -3, w * 2 + 7, h + 9);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Sprite> stageWith(const std::shared_ptr<DisplayObject>& subject, const Placement& p) {
    auto root = std::make_shared<Sprite>();
    root->addChild(backdrop());
    subject->set_x(p.x);
    subject->set_y(p.y);
    subject->set_alpha(p.alpha);
    if (p.tint) subject->set_colorTransform(ColorTransform(0.5, 1, 0.8, 1, 40, -20, 0, 0));
    root->addChild(subject);
    return root;
}

std::shared_ptr<BitmapData> render(Renderer& r, const DisplayObject& root, bool clipped) {
    RenderOptions o;
    if (clipped) o.clipRect = flash::geom::Rectangle(33, 21, 101, 57);
    return render_test::renderInto(r, root, kW, kH, 0xFF203040, o);
}

// The first pixel where two renderings differ, or success.
::testing::AssertionResult samePixels(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.data()[size_t(y) * size_t(a.width()) + size_t(x)] !=
                b.data()[size_t(y) * size_t(b.width()) + size_t(x)])
                return ::testing::AssertionFailure() << "differ at (" << x << ", " << y << "): " << std::hex
                                                     << a.data()[size_t(y) * size_t(a.width()) + size_t(x)] << " vs "
                                                     << b.data()[size_t(y) * size_t(b.width()) + size_t(x)];
    return ::testing::AssertionSuccess();
}

// Each stage is drawn three times: the first draws meet a picture whose blocks are not learnt yet,
// the last one uses them.
TEST(DirectBlits, PicturesDrawWhatCairoDraws) {
    Renderer reference;
    reference.setDirectPaths(false);
    for (const Subject& subject : kSubjects)
        for (const auto& [kind, kindName] : kKinds)
            for (const Placement& p : kPlacements) {
                Renderer direct;
                const auto root = stageWith(drawn(subject.make(), kind), p);
                const auto slow = render(reference, *root, p.clipped);
                for (int frame = 0; frame < 3; ++frame) {
                    const auto fast = render(direct, *root, p.clipped);
                    EXPECT_TRUE(samePixels(*fast, *slow))
                        << subject.name << ", " << kindName << ", " << p.name << ", frame " << frame;
                }
            }
}

// Regression: a picture drawn a few times and then changed in place (fillRect, setPixel32, its pixels
// written directly) must show its new pixels on the next frame, not what was learnt of the old ones.
TEST(DirectBlits, APictureChangedAfterItsFirstDrawShowsItsNewPixels) {
    const std::pair<const char*, std::function<void(BitmapData&)>> changes[] = {
        {"cleared where it was opaque", [](BitmapData& b) { b.fillRect(flash::geom::Rectangle(64, 0, 64, 100), 0); }},
        {"painted where it was clear",
         [](BitmapData& b) { b.fillRect(flash::geom::Rectangle(0, 0, 64, 64), 0xFF00FF00); }},
        {"one translucent pixel where it was clear", [](BitmapData& b) { b.setPixel32(5, 70, 0x80FF0000); }},
        {"made translucent", [](BitmapData& b) { b.fillRect(b.rect(), 0x80FF0000); }},
        {"one clear pixel where it was opaque", [](BitmapData& b) { b.setPixel32(70, 70, 0x00000000); }},
        {"written directly",
         [](BitmapData& b) {
             for (int i = 0; i < b.width() * 10; ++i) b.data()[i] = 0xFF0000FFu;
             b.markChanged();
         }},
    };
    for (const auto& [name, change] : changes)
        for (Kind kind : {Kind::Bitmap, Kind::WholeFill}) {
            Renderer direct, reference;
            reference.setDirectPaths(false);
            // Blocks of 64: a clear column, an opaque one and a mixed one.
            const auto data = picture(192, 128, true, [](int x, int y) -> uint32_t {
                if (x < 64) return 0;
                if (x < 128) return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 8);
                return uint32_t(x + y) % 256 << 24 | 0x406080;
            });
            const auto root = stageWith(drawn(data, kind), kPlacements[0]);
            for (int frame = 0; frame < 3; ++frame) render(direct, *root, false);
            change(*data);
            const auto fast = render(direct, *root, false), slow = render(reference, *root, false);
            EXPECT_TRUE(samePixels(*fast, *slow)) << name << (kind == Kind::Bitmap ? " (bitmap)" : " (fill)");
        }
}

// A one-pixel bitmap stretched over an area (a dimmed background): filled directly where it covers
// pixels whole, by cairo where it covers them in part.
TEST(DirectBlits, StretchedPixelsDrawWhatCairoDraws) {
    const struct {
        const char* name;
        uint32_t argb;
        double x, y, w, h;
        double alpha = 1;
        bool clipped = false;
    } cases[] = {
        {"dim on whole pixels", 0xAA000000, 10, 5, 150, 120},
        {"coloured, translucent", 0x80FF8040, 0, 0, kW, kH},
        {"opaque", 0xFF336699, 20, 30, 64, 65},
        {"on parts of pixels", 0xAA000000, 3.3, 4.75, 120.5, 99.2},
        {"the game's scaling noise", 0xAA000000, 1.0 + 1e-10, -1e-11, 197.99999999999, 150.00000000001},
        {"under alpha", 0xAA000000, 0, 0, kW, kH, 0.3},
        {"through a clip", 0xC0102030, -10, -10, kW + 20, kH + 20, 1, true},
        {"thinner than a pixel", 0xAA000000, 5.2, 5.1, 0.5, 80},
        {"off the target", 0xAA000000, -50, -40, 60, 45},
    };
    Renderer direct, reference;
    reference.setDirectPaths(false);
    for (const auto& c : cases) {
        auto cover = std::make_shared<Bitmap>(render_test::filled(1, 1, c.argb));
        cover->set_x(c.x);
        cover->set_y(c.y);
        cover->set_width(c.w);
        cover->set_height(c.h);
        cover->set_alpha(c.alpha);
        auto root = std::make_shared<Sprite>();
        root->addChild(backdrop());
        root->addChild(cover);
        const auto fast = render(direct, *root, c.clipped), slow = render(reference, *root, c.clipped);
        EXPECT_TRUE(samePixels(*fast, *slow)) << c.name;
    }
}

} // namespace

namespace {
// Renders with the target holding old pixels first, so any pixel the stage fill missed shows.
std::shared_ptr<BitmapData> renderOverOldPixels(Renderer& r, const DisplayObject& root, bool clipped) {
    auto target = picture(kW, kH, true, [](int x, int y) { return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 9); });
    RenderOptions o;
    o.clearColor = 0xFF405060;
    if (clipped) o.clipRect = flash::geom::Rectangle(33, 21, 101, 57);
    r.render(root, RenderTarget::of(*target), o);
    return target;
}
} // namespace

// The fill of the whole target is left out only where the first thing drawn is an opaque picture
// placed 1:1 (it would paint those pixels over anyway): never under anything translucent, scaled,
// tinted, blended or filtered, and never outside the clip.
TEST(DirectBlits, TheTargetFillIsLeftOutOnlyUnderAnOpaqueBackdrop) {
    const auto opaque = [] {
        return picture(150, 100, false, [](int x, int y) { return 0xFF000000u | hash(uint32_t(x), uint32_t(y), 10); });
    };
    const auto asFill = [](const std::shared_ptr<BitmapData>& b) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginBitmapFill(b, nullptr, false);
        s->graphics().drawRect(0, 0, b->width(), b->height());
        s->graphics().endFill();
        return std::static_pointer_cast<DisplayObject>(s);
    };
    const struct {
        const char* name;
        std::function<std::shared_ptr<DisplayObject>()> first;
        bool clipped = false;
    } cases[] = {
        {"opaque bitmap", [&] { return std::make_shared<Bitmap>(opaque()); }},
        {"opaque bitmap through a clip", [&] { return std::make_shared<Bitmap>(opaque()); }, true},
        {"opaque bitmap fill", [&] { return asFill(opaque()); }},
        {"opaque bitmap under alpha",
         [&] {
             auto b = std::make_shared<Bitmap>(opaque());
             b->set_alpha(0.5);
             return std::static_pointer_cast<DisplayObject>(b);
         }},
        {"opaque bitmap scaled",
         [&] {
             auto b = std::make_shared<Bitmap>(opaque());
             b->set_scaleX(1.5);
             return std::static_pointer_cast<DisplayObject>(b);
         }},
        {"opaque bitmap tinted",
         [&] {
             auto b = std::make_shared<Bitmap>(opaque());
             b->set_colorTransform(ColorTransform(0.5, 1, 1, 1, 10, 0, 0, 0));
             return std::static_pointer_cast<DisplayObject>(b);
         }},
        {"opaque bitmap added",
         [&] {
             auto b = std::make_shared<Bitmap>(opaque());
             b->set_blendMode(BlendMode::ADD);
             return std::static_pointer_cast<DisplayObject>(b);
         }},
        {"see-through bitmap", [&] { return std::make_shared<Bitmap>(kSubjects[3].make()); }},
        {"opaque one-pixel bitmap",
         [&] { return std::make_shared<Bitmap>(render_test::filled(1, 1, 0xFF00FF00, false)); }},
        {"translucent shape",
         [&] { return std::static_pointer_cast<DisplayObject>(render_test::box(0, 0, 90, 60, 0x00FF00, 0.5)); }},
        {"nothing at all", [&] { return std::make_shared<Sprite>(); }},
    };
    Renderer reference;
    reference.setDirectPaths(false);
    for (const auto& c : cases)
        for (const Point& at : {Point(20, 10), Point(-30, -20), Point(0, 0)}) {
            // In a container moved by whole pixels, with a second picture over it.
            auto root = std::make_shared<Sprite>();
            auto holder = std::make_shared<Sprite>();
            holder->set_x(3);
            holder->set_y(2);
            auto first = c.first();
            first->set_x(at.x);
            first->set_y(at.y);
            holder->addChild(first);
            root->addChild(holder);
            auto over = std::make_shared<Bitmap>(kSubjects[4].make());
            over->set_x(40);
            over->set_y(30);
            root->addChild(over);
            Renderer direct;
            for (int frame = 0; frame < 2; ++frame)
                EXPECT_TRUE(samePixels(*renderOverOldPixels(direct, *root, c.clipped),
                                       *renderOverOldPixels(reference, *root, c.clipped)))
                    << c.name << " at " << at.x << ", " << at.y << ", frame " << frame;
        }
}
