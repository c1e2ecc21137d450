/*
 * Builds a scrolling fog band from four copies of one image inside a container clip and animates
 * it from the main timer. Each frame, every copy moves right and wraps from the right bound back
 * to the left. Each copy's alpha is shaped by how near it is to the edges. An optional pulsation
 * drives the container's alpha from a sum of sines. init registers the callback once,
 * dynamicallyCreateImage builds or rebuilds the copies, and destructor removes the callback and
 * blocks any later registration.
 */
#include "framework/effects/CRollingFogEffect.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "framework/effects/EffectRandom.h"
#include "platform/flash/utils/Trace.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <algorithm>
#include <cmath>

CORECODE_METHODS(CRollingFogEffect, corecode::IReflect, {"update", corecode::method(&CRollingFogEffect::update)},
                 {"destructor", corecode::method(&CRollingFogEffect::destructor)})

using framework::effects::unitRandom;

namespace {
std::shared_ptr<swfnew::movieclip2::MovieClip2> fogImage(const std::string& name) {
    return CG::assetLoader ? CG::assetLoader->getMovieClip("effect_assets_flash:" + name) : nullptr;
}
} // namespace

// Random starting phases of up to about 2π, so fogs created together do not pulsate in step.
CRollingFogEffect::CRollingFogEffect() : m_nOffset1(unitRandom() * 6.28), m_nOffset2(unitRandom() * 6.28) {}

void CRollingFogEffect::init() { ChooseUpdateMethod(); }

void CRollingFogEffect::ChooseUpdateMethod() {
    // A second init adds no second callback, and a destroyed effect never registers again.
    if (m_pTimerCB || m_bDestroyed) return;
    m_pTimerCB = corecode::CMainTimer::addCallback("CRollingFogEffect",
                                                   std::static_pointer_cast<CRollingFogEffect>(shared_from_this()),
                                                   &CRollingFogEffect::update);
}

double CRollingFogEffect::checkAlphaBounds(double value) { return std::clamp(value, 0.0, 1.0); }

void CRollingFogEffect::updatePulsate() {
    if (!__pulsates || !m_mcBase) return;
    m_nOffset1 += m_nSpeedn * __pulsate_speed;
    m_nOffset2 += m_nSpeedm * __pulsate_speed;
    const double o1 = m_nOffset1;
    const double o2 = m_nOffset2;
    // With the defaults (add 3, divide by 6), the sine sum, which lies within -3..3, maps into
    // 0..1; other settings depend on the clamp.
    m_mcBase->set_alpha(checkAlphaBounds((std::sin(2 * o1) + std::sin(o1) + std::sin(3 * o2) + __pulsate_addToCurve) /
                                         __pulsate_divideCurveBy));
}

void CRollingFogEffect::update() {
    if (m_mcBase) {
        const auto& children = m_mcBase->children();
        // Children are paired with m_aAlphaAdjusts by index, so the copies must be the container's
        // only children and must be added in the same order.
        for (std::size_t i = 0; i < children.size() && i < m_aAlphaAdjusts.size(); ++i) {
            flash::display::DisplayObject& copy = *children[i];
            const double width = copy.width();
            const double half = width / 2;
            // The wrap drops the overshoot, so the copies keep their cyclic order.
            if (copy.x() > m_nBoundRight) copy.set_x(m_nBoundLeft - width);
            const double x = copy.x();
            double f = 1;
            if (half > 0) {
                // Left fade: a copy at x = -half gets alpha 0, and one at x = 0 gets 1.
                if (x < 0) f = 1 - (-x) / half;
                // Right fade: alpha falls linearly from 1 at bound - half to 0 at the bound.
                if (x + half > m_nBoundRight) f = (m_nBoundRight - x) / half;
            }
            copy.set_alpha(checkAlphaBounds(f * m_aAlphaAdjusts[i]));
            // Moves after the alpha is set. The step is __speed / 1.3, so 0.8 gives about 0.615
            // pixels per frame.
            copy.set_x(x + __speed / 1.3);
        }
    }
    updatePulsate();
}

void CRollingFogEffect::addFogClip(double x, const std::string& imageName, double peakAlpha) {
    auto image = fogImage(imageName);
    // A missing asset is traced and skipped, so fewer than four copies may exist.
    if (!image) {
        flash::utils::trace("CRollingFogEffect - can't find image : " + imageName);
        return;
    }
    m_mcBase->addChild(image);
    m_mcFogClips.push_back(image);
    m_aAlphaAdjusts.push_back(peakAlpha);
    image->set_x(x);
}

void CRollingFogEffect::dynamicallyCreateImage() {
    if (m_mcBase) removeChild(m_mcBase.get());
    m_mcBase = flash::display::create<flash::display::MovieClip>();
    m_mcFogClips.clear();
    m_aAlphaAdjusts.clear();
    addChild(m_mcBase);
    // The first copy measures the art. (A clip made only to be measured and dropped would also
    // drop the drawing the library shares with the next clips of the same art, so every fog would
    // get its own copy of the pixels to draw from instead of one for all.)
    addFogClip(0, __image1, 0.7);
    // Example: w = 400 places the copies at -200, 0, 200 and 400, with bounds 200 and 600; a copy
    // past 600 jumps to 200 - 400 = -200.
    const double w = m_mcFogClips.empty() ? 0 : m_mcFogClips.front()->width();
    if (!m_mcFogClips.empty()) m_mcFogClips.front()->set_x(-w / 2);
    addFogClip(0, __image1, 0.5);
    addFogClip(w / 2, __image1, 0.6);
    addFogClip(w, __image1, 0.4);
    // With no copies, the blend mode, bounds and size are left as they were.
    if (m_mcFogClips.empty()) return;
    set_blendMode(__additiveBlend ? flash::display::BlendMode::ADD : flash::display::BlendMode::NORMAL);
    m_nBoundLeft = w * 0.5;
    m_nBoundRight = w * 0.5 * 3;
    const double ownWidth = width();
    const double ownHeight = height();
    // The container is stretched to the effect's width and height only when those measure above
    // zero.
    if (ownWidth > 0) m_mcBase->set_width(ownWidth);
    if (ownHeight > 0) m_mcBase->set_height(ownHeight);
    // One update right away gives the copies their edge alphas before the first timer frame.
    update();
}

void CRollingFogEffect::destructor() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    // m_bDestroyed stays set, so ChooseUpdateMethod will not register the callback again.
    if (m_pTimerCB) corecode::CMainTimer::removeCallback(m_pTimerCB);
    m_pTimerCB = nullptr;
    flash::utils::trace("DESTROY Rolling fog");
}
