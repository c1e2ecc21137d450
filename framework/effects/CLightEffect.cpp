/*
 * Sets this clip's alpha every frame from two phases that advance at different rates through a sum
 * of sines. dynamicallyCreateImage supplies the glow child, and update does nothing until there is
 * one.
 */
#include "framework/effects/CLightEffect.h"

#include "engine/CMainTimer.h"
#include "engine/app/CG.h"
#include "framework/effects/EffectRandom.h"
#include "swf/CAssetLoader.h"
#include "swf/timeline/MovieClip2.h"

#include <cmath>

CORECODE_METHODS(CLightEffect, corecode::IReflect, {"update", corecode::method(&CLightEffect::update)},
                 {"destructor", corecode::method(&CLightEffect::destructor)})

using framework::effects::unitRandom;

// Random starting phases of up to about a full turn keep several lights out of step.
CLightEffect::CLightEffect() : m_nOffset1(unitRandom() * 6.28), m_nOffset2(unitRandom() * 6.28) {}

void CLightEffect::init() { ChooseUpdateMethod(); }

void CLightEffect::ChooseUpdateMethod() {
    // A repeated call registers only once, and a destroyed light never registers again.
    if (m_pTimerCB || m_bDestroyed) return;
    m_pTimerCB = corecode::CMainTimer::addCallback(
        "CLightEffect", std::static_pointer_cast<CLightEffect>(shared_from_this()), &CLightEffect::update);
}

void CLightEffect::update() {
    if (!m_pBaseMC) return;
    m_nOffset1 += m_nSpeedn * __speed;
    m_nOffset2 += __speed * m_nSpeedm;
    const double o1 = m_nOffset1;
    const double o2 = m_nOffset2;
    // The three sines sum to between -3 and 3, so the defaults (+3, /6) keep f within 0 to 1. At
    // phases 0 and 0, f is 0.5, which flicker mode turns off because it needs more than 0.5.
    double f = (std::sin(3 * o2) + std::sin(o1) + std::sin(2 * o1) + __addToCurve) / __divideCurveBy;
    if (__flicker) f = f > 0.5 ? 1 : 0;
    set_alpha(f * __alpha);
}

void CLightEffect::dynamicallyCreateImage() {
    // Removing the old child first lets a second call replace the glow instead of stacking it.
    if (m_pBaseMC) removeChild(m_pBaseMC.get());
    m_pBaseMC = nullptr;
    if (!CG::assetLoader) return;
    std::shared_ptr<flash::display::MovieClip> glow =
        CG::assetLoader->getMovieClip("effect_assets_flash:" + __light_image);
    if (!glow) glow = CG::assetLoader->getMovieClip("assets:" + __light_image);
    if (!glow) return;
    m_pBaseMC = glow;
    addChild(m_pBaseMC);
    m_pBaseMC->set_blendMode(__additiveBlend ? flash::display::BlendMode::ADD : flash::display::BlendMode::NORMAL);
    // Applies the alpha at once rather than waiting for the next frame.
    update();
}

void CLightEffect::destructor() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    // Setting m_bDestroyed above also stops ChooseUpdateMethod from registering again.
    if (m_pTimerCB) corecode::CMainTimer::removeCallback(m_pTimerCB);
    m_pTimerCB = nullptr;
}
