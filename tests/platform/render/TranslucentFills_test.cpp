/*
 * Checks that the renderer's translucent fills give exactly the pixels cairo's own even-odd fill
 * gives. Each case draws into a Shape's Graphics and renders it with a matrix, an optional clip
 * and an object alpha into a copy of one of three backgrounds. cairoFill replays the same stored
 * path commands through cairo on another copy of that background. The two results are compared as
 * raw words, and the render must also have changed something.
 */
#include "RenderFixture.h"

#include "platform/flash/display/Shape.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>

using namespace flash::display;
using flash::geom::Matrix;
using platform::render::Renderer;
using platform::render::RenderOptions;
using platform::render::RenderTarget;

namespace {
constexpr int kW = 120, kH = 90;

// A five-pointed star drawn in one stroke: its lines cross, so the even-odd rule leaves a hole.
void pentagram(Graphics& g, double cx, double cy, double r) {
    for (int k = 0; k <= 5; ++k) {
        // Each step turns by 4π/5, so every vertex skips one point of the pentagon; starting at
        // -π/2 puts the first point at the top, and k = 5 returns to it, closing the star.
        const double a = k * 4 * M_PI / 5 - M_PI / 2;
        k ? g.lineTo(cx + r * std::cos(a), cy + r * std::sin(a)) : g.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// Backgrounds the fills are drawn over: the rounding of a translucent fill depends on what is below.
std::shared_ptr<BitmapData> background(int kind) {
    auto b = std::make_shared<BitmapData>(kW, kH, true, 0);
    if (kind == 0) return b; // transparent
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Kind 1 is opaque; kind 2 gives alphas from 40 to 255, because (x*7+y*3)%216 runs
            // from 0 to 215.
            const uint32_t a = kind == 1 ? 0xFF : uint32_t(40 + (x * 7 + y * 3) % 216);
            b->setPixel32(x, y, a << 24 | uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | uint32_t((x ^ y) & 0xFF));
        }
    return b;
}

// The reference: the shape's outline filled by cairo itself on a copy of the background.
std::shared_ptr<BitmapData> cairoFill(const Shape& s, const BitmapData& under, const Matrix& m,
                                      const std::optional<flash::geom::Rectangle>& clip, double alphaFactor) {
    auto out = std::make_shared<BitmapData>(kW, kH, true, 0);
    // The reference starts from the same pixels the renderer's target starts from, so only the
    // fill itself can differ.
    out->copyPixels(under, under.rect(), {0, 0});
    // Cairo draws straight into out's buffer, using out's stride, so its results land in the
    // BitmapData that is returned.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out->data()),
                                                                   CAIRO_FORMAT_ARGB32, kW, kH, out->stride());
    cairo_t* cr = cairo_create(surface);
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    // Even-odd matches the hole the crossing pentagram is meant to leave.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // std::get throws if an item is not a FillPath, so every case may only record fills.
    for (const auto& item : s.graphics().data()->items) {
        const auto& f = std::get<FillPath>(item);
        cairo_new_path(cr);
        // Starts at the transformed origin, so a curve issued before any moveTo begins there.
        flash::geom::Point cur = m.transformPoint({0, 0});
        for (const PathCommand& c : f.commands) {
            const auto p = m.transformPoint({c.x, c.y});
            if (c.op == PathCommand::MoveTo) {
                cairo_move_to(cr, p.x, p.y);
            } else if (c.op == PathCommand::CurveTo) {
                const auto q = m.transformPoint({c.cx, c.cy});
                // Raises the quadratic to a cubic with control points two thirds of the way to q.
                // For example, cur (0,0), q (3,0) and p (3,3) give (2,0) and (3,1).
                cairo_curve_to(cr, cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y),
                               p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y), p.x, p.y);
            } else {
                cairo_line_to(cr, p.x, p.y);
            }
            // Every command moves cur, so the next curve starts at this end point.
            cur = p;
        }
        const uint32_t rgb = f.style.rgb;
        // The style alpha is scaled by the object's alpha. For example, the opaque orange ellipse
        // under 0.35 is filled at 0.35.
        cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                              f.style.alpha * alphaFactor);
        cairo_fill(cr);
    }
    // The context and surface are released before returning; out still owns the pixels.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

struct Case {
    std::string name;
    std::function<void(Graphics&)> draw;
    Matrix matrix;
    std::optional<flash::geom::Rectangle> clip;
    // Cases that leave this out are drawn at their fill's own alpha.
    double objectAlpha = 1;
};
} // namespace

// Translucent colours are filled through a coverage mask for speed; the pixels must stay exactly
// what cairo's own fill gives, over every kind of background, at any position, under any clip.
TEST(TranslucentFills, AreExactlyWhatCairoFillsOverAnyBackground) {
    const std::vector<Case> cases = {
        {"crossing star at a fractional place",
         [](Graphics& g) {
             g.beginFill(0x3366CC, 0.7);
             pentagram(g, 0, 0, 30);
         },
         Matrix(1, 0, 0, 1, 40.3, 41.7),
         {}},
        {"circle of curves",
         [](Graphics& g) {
             g.beginFill(0xE0A020, 0.45);
             g.drawCircle(0, 0, 22);
         },
         Matrix(1, 0, 0, 1, 60.55, 45.2),
         {}},
        {"two overlapping fills, turned and scaled",
         [](Graphics& g) {
             g.beginFill(0x20C040, 0.6);
             g.drawEllipse(-20, -10, 40, 20);
             g.beginFill(0xC02040, 0.3);
             g.drawRect(-5, -15, 10, 30);
             g.moveTo(-25, -5);
             g.lineTo(25, 5);
             g.lineTo(-25, 12);
         },
         Matrix(1.2, 0.5, -0.4, 1.1, 58.1, 44.9),
         {}},
        {"partly outside the target",
         [](Graphics& g) {
             g.beginFill(0x8040FF, 0.8);
             // Centred at (5.5, 82.25) with radius 30, the circle spans x from -24.5 to 35.5 and y
             // from 52.25 to 112.25, so it crosses the left and bottom edges.
             g.drawCircle(0, 0, 30);
         },
         Matrix(1, 0, 0, 1, 5.5, 82.25),
         {}},
        {"under a clip crossing it",
         [](Graphics& g) {
             g.beginFill(0x102030, 0.5);
             pentagram(g, 0, 0, 35);
         },
         Matrix(1, 0, 0, 1, 60.4, 45.6), flash::geom::Rectangle(30, 20, 45, 37)},
        {"opaque fill made translucent by the object's alpha",
         [](Graphics& g) {
             g.beginFill(0xFF8000);
             g.drawEllipse(0, 0, 70, 40);
         },
         Matrix(1, 0, 0, 1, 20.25, 20.75),
         {},
         0.35},
        {"a huge shape the target shows a part of",
         [](Graphics& g) {
             g.beginFill(0x4080C0, 0.55);
             // Centred at y 845.25 with radius 800, its top reaches y 45.25, so the 90-row target
             // shows only a shallow arc.
             g.drawCircle(0, 0, 800);
         },
         Matrix(1, 0, 0, 1, 60.5, 845.25),
         {}},
    };
    for (const Case& c : cases)
        for (int bg = 0; bg < 3; ++bg) {
            SCOPED_TRACE(c.name + ", background " + std::to_string(bg));
            Shape s;
            c.draw(s.graphics());
            s.set_alpha(c.objectAlpha);
            const auto under = background(bg);
            // The renderer blends over the same background the reference copies.
            BitmapData out(kW, kH, true, 0);
            out.copyPixels(*under, under->rect(), {0, 0});
            Renderer r;
            RenderOptions o;
            o.matrix = c.matrix;
            o.clipRect = c.clip;
            r.render(s, RenderTarget::of(out), o);
            const auto expected = cairoFill(s, *under, c.matrix, c.clip, c.objectAlpha);
            // Premultiplied words, as drawn: no rounding of un-premultiplying hides a difference.
            int differing = 0;
            // Every differing pixel is counted, but only the first three are reported.
            for (int i = 0; i < kW * kH; ++i)
                if (out.data()[i] != expected->data()[i] && differing++ < 3)
                    ADD_FAILURE() << "pixel (" << i % kW << ", " << i / kW << "): " << std::hex << out.data()[i]
                                  << ", cairo " << expected->data()[i];
            EXPECT_EQ(differing, 0);
            // Something was drawn at all.
            EXPECT_NE(out.getPixels(out.rect()), under->getPixels(under->rect()));
        }
}
