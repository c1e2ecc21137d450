#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

// Four overlapping copies of a fog image ("effect_assets_flash:" + __image1) scrolling to the
// right with soft edges, each wrapping back to the left once past the right bound; the whole
// may pulsate along a sum of sines.
//
// Made with flash::display::create<CRollingFogEffect>(): init() registers the per-frame
// callback "CRollingFogEffect". The owner sets the "__" fields and the effect's size, then calls
// dynamicallyCreateImage.
class CRollingFogEffect : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    CRollingFogEffect();
    void init();

    // The number clamped to 0..1.
    virtual double checkAlphaBounds(double value);
    virtual void updatePulsate();
    virtual void update();
    virtual void addFogClip(double x, const std::string& imageName, double peakAlpha);
    virtual void dynamicallyCreateImage();
    // Removes the callback; safe to call twice.
    virtual void destructor();
    virtual void ChooseUpdateMethod();

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::MovieClip> m_mcBase;
    std::vector<std::shared_ptr<flash::display::DisplayObject>> m_mcFogClips;
    double m_nCurAlpha = 1;
    std::vector<double> m_aAlphaAdjusts;
    double m_nSpeed = 0.8;
    double m_nBoundLeft = 0;
    double m_nBoundRight = 0;
    double m_nSpeedn = 0.002;
    double m_nSpeedm = 0.003;
    double m_nOffset1 = 0;
    double m_nOffset2 = 0;
    std::string __image1 = "CRollingFogImg1";
    std::string __image2 = "CRollingFogImg2";
    double __speed = 0.8;
    bool __additiveBlend = true;
    double __alpha = 1;
    bool __pulsates = false;
    double __pulsate_speed = 1;
    double __pulsate_addToCurve = 3;
    double __pulsate_divideCurveBy = 6;

private:
    bool m_bDestroyed = false;
};
