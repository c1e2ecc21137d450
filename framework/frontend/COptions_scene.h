#pragma once
#include "engine/input/MouseFunc.h"
#include "framework/CBaseLocation.h"

#include <memory>
#include <vector>

class CLink;
class CSlider;
class CTitleTextEffect;
class CTweenObject;
namespace flash::display {
class MovieClip;
}

// The options screen: music and effects volume sliders, the full-screen tick box (it switches the
// real window and is remembered), a way back to the title, and a reset of the whole game behind a
// confirmation that cross-fades with the reset entry. The GUI bar is hidden while it shows.
class COptions_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    COptions_scene();
    void init() override;

    void SwitchFrom() override;
    void SwitchTo() override;
    void destructor() override;
    // Yes on the confirmation: clears the game (the options stay) and goes to the title. Only
    // while the confirmation is fully shown.
    virtual void onReset(const corecode::SelectedItem& ignored = std::nullopt);
    // The end of one of the cross-fade's tweens: both texts snap to fully shown or hidden.
    virtual void onTweenResetDone(double ignored = 0);
    // Reset and no: swaps the reset entry and the confirmation, unless a swap is under way.
    virtual void switchResetOption();
    virtual void fullscreenOption();
    virtual void onMenu(const corecode::SelectedItem& ignored = std::nullopt);
    virtual void onSfxChange(double value);
    virtual void tickboxFlip(bool on);
    virtual void onMusicChange(double value);

    // Seconds of each half of the cross-fade; the incoming text waits for the outgoing one.
    static constexpr double RESET_FADE_SECONDS = 0.6;

    std::shared_ptr<CSlider> m_pMusicSlider;
    std::shared_ptr<CSlider> m_pSfxSlider;
    std::shared_ptr<flash::display::MovieClip> m_pMusicTxt;
    std::shared_ptr<flash::display::MovieClip> m_pSfxTxt;
    std::shared_ptr<flash::display::MovieClip> m_pMenuTxt;
    std::shared_ptr<flash::display::MovieClip> m_pResetTxt;
    std::shared_ptr<flash::display::MovieClip> m_pSureTxt;
    std::shared_ptr<flash::display::MovieClip> m_pFullScreenTxt;
    std::shared_ptr<flash::display::MovieClip> m_pFullScreenTickBox;
    std::shared_ptr<CLink> m_pFullScreenLink;
    std::shared_ptr<CLink> m_pMenuLink;
    std::shared_ptr<CLink> m_pResetLink;
    std::shared_ptr<CLink> m_pSureYesLink;
    std::shared_ptr<CLink> m_pSureNoLink;
    std::shared_ptr<CTitleTextEffect> m_pMusicBlur;
    std::shared_ptr<CTitleTextEffect> m_pSfxBlur;
    std::shared_ptr<CTitleTextEffect> m_pMenuBlur;
    std::shared_ptr<CTitleTextEffect> m_pResetBlur;

private:
    // The cross-fades' tweens, stopped when the screen goes.
    std::vector<std::shared_ptr<CTweenObject>> m_aFades;
};
