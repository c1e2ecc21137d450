#pragma once
#include "framework/CBaseLocation.h"

#include <memory>

class CLink;

// The opening video, before the first location of a new game. A press anywhere skips it. The end
// of the video and a skip both lead to the first location, once: whichever comes first wins, and
// a change of scene still running is let finish first.
class CIntroVideo_scene : public CBaseLocation {
    CORECODE_REFLECT
public:
    CIntroVideo_scene();
    void init() override;
    void destructor() override;
    void SwitchTo() override;
    void SwitchFrom() override;

    virtual void sceneSwitch();
    virtual void onIntroPlayed();
    virtual void onSkipClick();

    std::shared_ptr<CLink> m_pSkipClip;
    int m_nClickCount = 0;
    bool m_bBannerShown = false;

private:
    // The end of the video or a skip has been handled; a second one (a player reporting the end
    // after a skip, a press during the fade out) does nothing.
    bool m_bFinished = false;
};
