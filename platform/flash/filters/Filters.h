/*
 * Concrete filters as plain parameter holders. Each reports its kind so equals can check it before
 * casting, clone copies the whole object, and extent reports how far its output reaches. The
 * constructors store values exactly as given, without range checks.
 */
#pragma once
#include "platform/flash/filters/BitmapFilter.h"

#include <array>
#include <cstdint>

namespace flash::filters {

// Flash semantics: quality is the number of box-blur passes; blurX/blurY are the box widths in pixels.
class BlurFilter : public BitmapFilter {
public:
    // Defaults: a 4 by 4 box with a single pass.
    BlurFilter(double bx = 4, double by = 4, int q = 1) : blurX(bx), blurY(by), quality(q) {}
    double blurX, blurY;
    int quality;

    FilterKind kind() const override { return FilterKind::Blur; }
    // A full copy, so editing the clone leaves the original unchanged.
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<BlurFilter>(*this); }
    void extent(double& l, double& t, double& r, double& b) const override;
    bool equals(const BitmapFilter& o) const override;
};

class GlowFilter : public BitmapFilter {
public:
    GlowFilter(uint32_t c = 0xFF0000, double a = 1, double bx = 6, double by = 6, double s = 2, int q = 1,
               bool in = false, bool ko = false)
        : color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in), knockout(ko) {}
    uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    // With inner set extent reports no margin; equals compares both flags.
    bool inner, knockout;

    FilterKind kind() const override { return FilterKind::Glow; }
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<GlowFilter>(*this); }
    void extent(double& l, double& t, double& r, double& b) const override;
    bool equals(const BitmapFilter& o) const override;
};

class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter(double dist = 4, double ang = 45, uint32_t c = 0, double a = 1, double bx = 4, double by = 4,
                     double s = 1, int q = 1, bool in = false, bool ko = false, bool hide = false)
        : distance(dist), angle(ang), color(c), alpha(a), blurX(bx), blurY(by), strength(s), quality(q), inner(in),
          knockout(ko), hideObject(hide) {}
    // Together they give the shadow offset that extent adds to the blur margin on the side the
    // offset points toward.
    double distance, angle; // angle in degrees
    uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    // extent reads inner only; equals compares all three flags.
    bool inner, knockout, hideObject;

    FilterKind kind() const override { return FilterKind::DropShadow; }
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<DropShadowFilter>(*this); }
    void extent(double& l, double& t, double& r, double& b) const override;
    bool equals(const BitmapFilter& o) const override;
};

// 4x5 matrix on straight RGBA, offsets in 0..255 units.
class ColorMatrixFilter : public BitmapFilter {
public:
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const std::array<double, 20>& m) : matrix(m) {}
    // Four rows of five values: weights for R, G, B and A, then an offset.
    std::array<double, 20> matrix;

    FilterKind kind() const override { return FilterKind::ColorMatrix; }
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
    // No margin: the matrix only changes pixel colours.
    void extent(double& l, double& t, double& r, double& b) const override { l = t = r = b = 0; }
    bool equals(const BitmapFilter& o) const override;
};

} // namespace flash::filters
