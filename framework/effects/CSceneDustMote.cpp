/*
 * Animates one dust mote each frame. Its scale grows with depth, and it drifts along its random
 * heading at a depth-dependent speed. It steps through four states: fade-in, hold, fade-out and
 * done. Then it is tinted and displaced by the emitter's wind, gravity and turbulence. The logical
 * position lives in m_x and m_y, and the drawn position adds a sine wobble on top without feeding
 * it back.
 */
#include "framework/effects/CSceneDustMote.h"

#include "engine/app/CG.h"
#include "framework/effects/CSceneDustEffect.h"
#include "framework/effects/EffectRandom.h"
#include "platform/flash/geom/ColorTransform.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <cmath>

CORECODE_METHODS(CSceneDustMote, corecode::IReflect)

using framework::effects::unitRandom;

namespace {
constexpr double kAlphaStep = 0.005;
}

CSceneDustMote::CSceneDustMote(const std::shared_ptr<CSceneDustEffect>& emitter)
    : m_fSpeed(0.02 + unitRandom() * 0.02), m_fAngle(unitRandom() * 6.28), m_nLife(50 + unitRandom() * 50),
      m_nMaxAlpha(0.6 + unitRandom() * 0.4), m_nNoiseCount(unitRandom() * 7), m_ptrDustEmitter(emitter) {}

void CSceneDustMote::init() {
    // Without the glow image the mote is invisible but still runs.
    if (CG::assetLoader) {
        if (auto glow = CG::assetLoader->getMovieClip("effect_assets_flash:CParticle_img_glow2_mc")) {
            glow->set_scaleX(0.1);
            glow->set_scaleY(0.1);
            addChild(glow);
        }
    }
    // Starts invisible. The random scale set here lasts only until the first update, which sets
    // the scale from depth.
    set_alpha(0);
    const double scale = 0.8 + unitRandom() * 0.4;
    set_scaleX(scale);
    set_scaleY(scale);
}

void CSceneDustMote::applyTurbulence() {
    const auto emitter = m_ptrDustEmitter.lock();
    if (!emitter) return;
    const double n = m_nNoiseCount;
    const double s = emitter->__TurbulenceScale;
    // Deeper motes swirl wider: depth 200 doubles the amplitude.
    const double k = m_fZVal / 200 + 1;
    m_nNoiseCount += emitter->__TurbulenceSpeed;
    m_x += m_fZVal / 400 + emitter->__WindXAmt;
    m_y += emitter->__GravityAmt;
    // The wobble uses the noise value from before this frame's advance and goes only into the
    // drawn position, so m_x and m_y never accumulate it.
    set_x(m_x + (std::sin(n) + std::sin(2 * n) + std::sin(3 * n)) * s * k);
    set_y(m_y + (2 * std::sin(n + 3.14) + std::sin(2 * (n + 3.14))) * s * k);
}

void CSceneDustMote::applyColorTransform() {
    const auto emitter = m_ptrDustEmitter.lock();
    if (!emitter || emitter->__ColorRGB.isWhite()) return;
    const corecode::Cargb& c = emitter->__ColorRGB;
    // Multipliers 0 and the colour as offsets: the mote is painted in that colour.
    set_colorTransform(flash::geom::ColorTransform(0, 0, 0, alpha(), c.r, c.g, c.b, 0));
}

void CSceneDustMote::update() {
    if (m_bDestroyed) return;
    // Example: depth 45 with speed 0.03 moves 0.13 per frame at a scale of about 2.29.
    const double v = m_fZVal / 450 + m_fSpeed;
    const double scale = m_fZVal / 35 + 1;
    set_scaleX(scale);
    set_scaleY(scale);
    m_x += std::cos(m_fAngle) * v;
    m_y += std::sin(m_fAngle) * v;

    switch (m_nState) {
        // Fades in by 0.005 per frame, so a peak of 0.6 takes about 120 frames.
        case 0:
            set_alpha(alpha() + kAlphaStep);
            if (alpha() >= m_nMaxAlpha) {
                set_alpha(m_nMaxAlpha);
                m_nState = 1;
            }
            break;
        case 1:
            m_fCount += 1;
            // m_fCount counts hold frames until it reaches m_nLife.
            if (m_fCount >= m_nLife) m_nState = 2;
            break;
        case 2:
            set_alpha(alpha() - kAlphaStep);
            if (alpha() <= 0) {
                set_alpha(0);
                m_nState = 3;
                // m_bDestroy is the flag the effect polls. State 3 matches no case, so later
                // updates leave alpha alone.
                m_bDestroy = true;
            }
            break;
        default: break;
    }
    applyColorTransform();
    applyTurbulence();
}

void CSceneDustMote::destructor() {
    m_bDestroyed = true;
    m_ptrDustEmitter.reset();
}
