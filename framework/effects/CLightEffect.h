#pragma once
#include "engine/CTimerCallback.h"
#include "engine/reflect/IReflect.h"
#include "platform/flash/display/MovieClip.h"

#include <memory>
#include <string>

// A light glow that breathes along a sum of sines, or flickers fully on and off.
//
// Made with flash::display::create<CLightEffect>(): init() registers the per-frame callback
// "CLightEffect". The owner sets the "__" fields, then calls dynamicallyCreateImage.
class CLightEffect : public flash::display::MovieClip, public corecode::IReflect {
    CORECODE_REFLECT
public:
    CLightEffect();
    void init();

    virtual void update();
    // The glow "effect_assets_flash:" + __light_image, else "assets:" + __light_image.
    virtual void dynamicallyCreateImage();
    // Removes the callback; safe to call twice.
    virtual void destructor();
    virtual void ChooseUpdateMethod();

    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    std::shared_ptr<flash::display::MovieClip> m_pBaseMC;
    double m_nSpeedn = 0.002;
    double m_nSpeedm = 0.003;
    double m_nOffset1 = 0;
    double m_nOffset2 = 0;
    std::string __light_image = "default";
    bool __enable_live_prev = true;
    double __speed = 1;
    double __addToCurve = 3;
    double __divideCurveBy = 6;
    bool __additiveBlend = true;
    bool __flicker = false;
    double __alpha = 1;

private:
    bool m_bDestroyed = false;
};
