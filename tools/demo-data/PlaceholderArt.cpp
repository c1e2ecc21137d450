#include "tools/demo-data/PlaceholderArt.h"

#include <algorithm>
#include <cmath>

namespace demodata {
namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t argb(double a, double r, double g, double b) {
    auto c = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

double channel(uint32_t v, int shift) { return ((v >> shift) & 0xFF) / 255.0; }

// The colour's RGB with the given alpha.
uint32_t withAlpha(uint32_t color, double a) {
    return argb(a, channel(color, 16), channel(color, 8), channel(color, 0));
}

uint32_t lighter(uint32_t color, double amount) {
    auto mix = [&](int shift) { return channel(color, shift) + (1 - channel(color, shift)) * amount; };
    return argb(channel(color, 24), mix(16), mix(8), mix(0));
}

// From a to b by t (straight ARGB, channel by channel).
uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto m = [&](int shift) { return channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t; };
    return argb(m(24), m(16), m(8), m(0));
}

double smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The journal page: paper margins (a seventh of the width each side), a frame line at the outer and
// inner edges of each margin, and nothing over the middle, where the text shows through.
uint32_t pagePixel(uint32_t color, int x, int y, int w, int h) {
    const int margin = w / 7;
    const bool inMiddle = x >= margin && x < w - margin;
    const int fromSide = std::min(x, w - 1 - x);
    const int fromInner = std::min(std::abs(x - margin), std::abs(x - (w - margin)));
    const bool line = fromSide >= 8 && fromSide < 11;
    const bool innerLine = fromInner < 2;
    if (inMiddle && !innerLine) return 0;
    if (line || innerLine) return lighter(color, 0.45);
    // Slight grain along the rows, darker at the outer edge, so the margins read as paper.
    const double grain = 0.04 * std::sin(y * 0.9 + std::sin(y * 0.13) * 3) + 0.06 * (1 - fromSide / double(margin));
    const uint32_t base = lighter(color, 0.12);
    auto shade = [&](int shift) { return channel(base, shift) * (1 - grain); };
    (void)h;
    return argb(1, shade(16), shade(8), shade(0));
}

} // namespace

uint32_t PlaceholderArt::colorFor(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Hue from the hash, moderate saturation and value: readable under white or black text.
    const double hue = (h % 360) / 60.0;
    const double s = 0.45, v = 0.78;
    const double c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return argb(1, r + m, g + m, b + m);
}

uint32_t PlaceholderArt::textColorOn(uint32_t color) {
    const double luma = 0.299 * channel(color, 16) + 0.587 * channel(color, 8) + 0.114 * channel(color, 0);
    return luma > 0.55 ? 0xFF1E1E1Eu : 0xFFF4F0E6u;
}

uint32_t PlaceholderArt::premultiply(uint32_t c) {
    const uint32_t a = c >> 24;
    auto mul = [a](uint32_t v) { return (v * a + 127) / 255; };
    return a << 24 | mul((c >> 16) & 0xFF) << 16 | mul((c >> 8) & 0xFF) << 8 | mul(c & 0xFF);
}

std::vector<uint32_t> PlaceholderArt::render(const BitmapSpec& spec) {
    const int w = std::max(1, spec.width), h = std::max(1, spec.height);
    std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel centre in -1..1 on both axes.
            const double u = (x + 0.5) / w * 2 - 1, v = (y + 0.5) / h * 2 - 1;
            const double r = std::sqrt(u * u + v * v);
            uint32_t out = 0;
            switch (spec.pattern) {
                case Pattern::Plate: {
                    const int border = std::max(1, std::min(w, h) / 24);
                    const bool edge = x < border || y < border || x >= w - border || y >= h - border;
                    // A gentle top-to-bottom shade, so a plate does not look like a hole.
                    const uint32_t base =
                        edge ? lighter(spec.color, 0.5) : lighter(spec.color, 0.15 * (1 - (v + 1) / 2));
                    out = base;
                    break;
                }
                case Pattern::RadialGlow: {
                    const double a = std::pow(std::max(0.0, 1 - r), 2.2) * channel(spec.color, 24);
                    out = withAlpha(spec.color, a);
                    break;
                }
                case Pattern::Star: {
                    const double core = std::pow(std::max(0.0, 1 - r), 3);
                    const double rayX = std::max(0.0, 1 - std::abs(v) * 8) * std::max(0.0, 1 - std::abs(u));
                    const double rayY = std::max(0.0, 1 - std::abs(u) * 8) * std::max(0.0, 1 - std::abs(v));
                    out = withAlpha(spec.color, std::min(1.0, core + 0.8 * (rayX + rayY)) * channel(spec.color, 24));
                    break;
                }
                case Pattern::Fog: {
                    const double band = std::pow(std::sin(kPi * (v + 1) / 2), 2);
                    const double lumps = 0.65 + 0.2 * std::sin(kPi * (3 * u + 0.4 * std::sin(kPi * 2 * v))) +
                                         0.15 * std::sin(kPi * 7 * u + 1.3);
                    // Faded at the left and right too, so overlapping copies show no seam.
                    const double sides = std::sin(kPi * (u + 1) / 2);
                    out = withAlpha(spec.color, band * lumps * sides * channel(spec.color, 24));
                    break;
                }
                case Pattern::Emblem: {
                    // Distances in pixels of the shorter side, so the ring stays round.
                    const double side = std::min(w, h) / 2.0;
                    const double px0 = u * w / 2 / side, py0 = v * h / 2 / side;
                    const double d = std::sqrt(px0 * px0 + py0 * py0);
                    const double ring = 1 - smooth(0.015, 0.03, std::abs(d - 0.42));
                    // The quill: a slanted stroke through the ring, thinning towards its tip.
                    const double along = (px0 + py0) / std::sqrt(2.0), across = (px0 - py0) / std::sqrt(2.0);
                    const double width = 0.05 * std::max(0.0, 1 - std::abs(along + 0.1) / 0.45);
                    const double quill = std::abs(along) < 0.5 ? 1 - smooth(width * 0.6, width, std::abs(across)) : 0;
                    const double gold = std::min(1.0, ring + quill);
                    const uint32_t plate = lighter(spec.color, 0.12 * std::max(0.0, 1 - r));
                    out = mix(plate, 0xFFD9B45A, gold);
                    break;
                }
                case Pattern::DustMap: {
                    // Bright (red above 128) inside a wide ellipse in the upper middle, dark elsewhere.
                    const double d = std::sqrt(u * u / 0.64 + (v + 0.2) * (v + 0.2) / 0.36);
                    const double g = 1 - smooth(0.8, 1.0, d);
                    out = argb(1, g, g, g);
                    break;
                }
                case Pattern::Page: out = pagePixel(spec.color, x, y, w, h); break;
                case Pattern::FadeDown:
                case Pattern::FadeUp: {
                    // Opaque over the outer third (the screen's edge), then fading out towards the page.
                    const double t = (y + 0.5) / h;
                    const double fromEdge = spec.pattern == Pattern::FadeDown ? t : 1 - t;
                    out = withAlpha(spec.color, (1 - smooth(0.35, 1.0, fromEdge)) * channel(spec.color, 24));
                    break;
                }
                case Pattern::ArrowUp:
                case Pattern::ArrowDown: {
                    // A disc with a triangle pointing up or down; both antialiased by their distance.
                    const double dir = spec.pattern == Pattern::ArrowUp ? 1 : -1;
                    const double disc = smooth(0.0, 2.0 / w, 0.92 - r);
                    const double tv = v * dir; // the tip at tv = -0.5, the base at tv = 0.35
                    const double half = w / 2.0;
                    const double toBase = (0.35 - tv) * half;
                    const double toSide = ((tv + 0.5) * 0.53 - std::abs(u)) * half * 0.88;
                    const double tri = std::clamp(std::min(toBase, toSide) + 0.5, 0.0, 1.0);
                    const uint32_t plate = lighter(spec.color, 0.1 * (1 - (v + 1) / 2));
                    const uint32_t ink = 0xFF2A1D12;
                    const double k = std::clamp(tri, 0.0, 1.0);
                    auto mix = [&](int shift) { return channel(plate, shift) * (1 - k) + channel(ink, shift) * k; };
                    out = argb(disc, mix(16), mix(8), mix(0));
                    break;
                }
            }
            px[static_cast<std::size_t>(y) * w + x] = out;
        }
    }
    return px;
}

} // namespace demodata
