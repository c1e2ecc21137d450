#pragma once
#include "engine/input/MouseFunc.h"
#include "engine/reflect/Value.h"
#include "framework/CBaseLocation.h"

#include <memory>

class CPause;

// The publisher's splash: one picture ("assets_windows/publ_splash.png") for three seconds, or
// until a press, then the title screen. Without the picture the game goes on to the title.
class CSplash_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    CSplash_scene();
    // The splash has no library art of its own: its clip is a new, empty one.
    void init() override;

    // Shows the picture and starts the delay and the press listener (the location's own
    // SwitchTo is replaced: no trace, no effects).
    void SwitchTo() override;
    void destructor() override;
    // The end of the delay: on to the title.
    virtual void onFadeOut(const corecode::Value& ignored = {});
    // A press skips the rest of the delay.
    virtual void onMouseDown(const corecode::SelectedItem& ignored = std::nullopt);
    // "CTitle_scene" with the default fade; when a scene change is still running (the splash's
    // own arrival), as soon as it has ended.
    virtual void goToTitle();
    virtual void enterTitle();

    static constexpr double SPLASH_MS = 3000;
    static constexpr const char* PICTURE = "assets_windows/publ_splash.png";

    std::shared_ptr<CPause> m_pPause;

private:
    corecode::MouseFunc pressFunc();
    bool m_bLeaving = false;
};
