#pragma once
#include "engine/CMainTimer.h"
#include "engine/CTimerCallback.h"
#include "framework/CBaseLocation.h"
#include "platform/flash/geom/Point.h"

#include <memory>
#include <vector>

class CBirdController;
class CLightEffect;
class CRollingFogEffect;
class CSceneDustEffect;
class CScrollingClouds;
class CTitleText;
class CWindController;
namespace platform::tween {
class Tween;
}

// The title screen: a painted landscape with reeds swaying in the wind, clouds and birds crossing
// the sky, dust, fog and a light glow. The landscape drifts on a sum of three slow sines while the
// title text in its middle holds still on the screen. The GUI bar is hidden while it shows.
class CTitle_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    CTitle_scene();

    void SwitchFrom() override;
    // Builds the art (unless built ahead), then starts it: its per-frame callbacks and tweens, in
    // the order they were made, and the title text's press.
    void SwitchTo() override;
    // Builds what the screen shows (reeds, title text and its glows, clouds, birds, effects) without
    // starting it: nothing runs and no press is taken until SwitchTo. Once; SwitchTo calls it when
    // the screen was not built ahead.
    void buildArt();
    bool artBuilt() const { return m_bArtBuilt; }
    void destructor() override;
    // The per-frame callback "titleScene": the drift.
    virtual void update();
    virtual void addEffects();
    virtual void addTitleTextEffects();
    virtual void addReedAnimations();

    // The drift's sum of sines at clock t (the landscape moves 10 x it across, 3.6 x it down).
    static double driftAt(double t);

    std::shared_ptr<CWindController> m_pReedController1;
    std::shared_ptr<CWindController> m_pReedController2;
    std::shared_ptr<CWindController> m_pReedController3;
    std::shared_ptr<CWindController> m_pReedController4;
    std::shared_ptr<CWindController> m_pReedController5;
    std::shared_ptr<CWindController> m_pReedController6;
    std::shared_ptr<CWindController> m_pReedController7;
    std::shared_ptr<CWindController> m_pReedController8;
    std::shared_ptr<CTitleText> m_pTitleText;
    std::shared_ptr<CScrollingClouds> m_pScrollingClouds;
    std::shared_ptr<CBirdController> m_pBirdController;
    std::shared_ptr<corecode::CTimerCallback> m_pTimerCB;
    double m_updateCount = 0;
    flash::geom::Point m_ptTitleStartPos;

private:
    bool m_bArtBuilt = false;
    // The per-frame callbacks and tweens made by buildArt, waiting for SwitchTo.
    std::vector<corecode::CMainTimer::CallbackPtr> m_aHeldCallbacks;
    std::vector<std::shared_ptr<platform::tween::Tween>> m_aHeldTweens;
    // The effects live in the scene clip; they are stopped with the scene, so none keeps running
    // while something else still holds the clip.
    std::vector<std::shared_ptr<CRollingFogEffect>> m_aFogs;
    std::shared_ptr<CSceneDustEffect> m_pDust;
    std::shared_ptr<CLightEffect> m_pLight;
};
